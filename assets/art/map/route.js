// Where things lie on a chapter's page, in design units with y pointing down. The pictures and the layout are both
// made from this, which is why the road runs through every button and the crops stand on their plots.
import { random, times } from '#draw';
import { lerp } from '../brush.js';

export const PAGE = { width: 1136, height: 852 };

// The road leaves room for the chapter controls at both ends of the strip.
const FIRST_BEND_X = 330;
const END_MARGIN = 360;

// Crests and troughs keep a button, its stars and the avatar between the map screen's two bars on a 16:9 screen. They
// vary little, for the buttons need all the length that the road's ups and downs give it.
const CREST = [278, 284];
const TROUGH = [588, 594];
// The first crest lies lower: a chapter opens with its start in view, where the coin bar hangs down from the top bar
// over the road, and the avatar over the first levels up there would stand behind it.
const FIRST_CREST = CREST.map((y) => y + 80);

// How far a scene's centre lies from the bend that wraps it.
const SCENE_DEPTH = { underCrest: 158, overTrough: -160 };

// The road runs level over and under the scenes and winds up and down between them, round corners of this radius.
// Level it holds a button at every step; up and down, where the avatar over one button could hide another, the
// buttons lie further apart, and the road is made as long as the scenes let it be.
const CORNER_RADIUS = 60;
// Up and down, the road winds from side to side, a bend every so far and this far out, so that each button there
// stands beside the one before and the avatar over either leaves the other in sight.
const SWITCHBACK_LENGTH = 100;
const SWITCHBACK_SWAY = 60;
const STEPS_PER_CORNER = 12;
const STEPS_PER_STRAIGHT = 12;

// A farm's plot with its fence, around its centre, and how far a button keeps from it.
const PLOT = { halfWidth: 96, top: 82, bottom: 74, margin: 4, widening: 2 };

// Closer than this, a button would touch the stars of the one below.
const LEAST_BUTTON_DISTANCE = 80;

/**
 * What the game draws: a level button, and the avatar's pin with its foot on the middle of its lower edge. The game
 * lays the player's head on the pin `head` units from its lower left corner, so the pin keeps that width, but only a
 * frame of `frame` units round the head and a pointer down to `tip` over the foot have pixels, with their edge and
 * shadow `rim` further out, and only those can cover another level.
 */
export const LEVEL_BUTTON = { width: 76, height: 72 };
export const AVATAR_PIN = { width: 70, height: 90, head: [35, 57], frame: 56, tip: 4, rim: 3.5 };

// The game stands the pin 50 or 80 canvas units over the current level's button, by whether the level is won, and
// bobs it 25 up and down. Those are authored at 2048 across, for a page 1136 across, and the layout puts buttons on
// whole canvas units, which moves each by up to half of one.
const CANVAS_UNIT = PAGE.width / 2048;
const AVATAR_REACH = {
    halfWidth: AVATAR_PIN.frame / 2 + AVATAR_PIN.rim + LEVEL_BUTTON.width / 2 + CANVAS_UNIT,
    // The edge of the pointer's sharp tip reaches further than the rim.
    fromFoot: (50 - 25 - 1) * CANVAS_UNIT + AVATAR_PIN.tip - 2 * AVATAR_PIN.rim - LEVEL_BUTTON.height / 2,
    toHead:
        (80 + 25 + 1) * CANVAS_UNIT +
        AVATAR_PIN.head[1] +
        AVATAR_PIN.frame / 2 +
        AVATAR_PIN.rim +
        LEVEL_BUTTON.height / 2,
};

// The lottery's gift box waits on every eighth level, from the eighth. Drawn this size, it stands on its button with
// its foot `over` the button's middle, clear of the number, and its lid bounces 30 of the box's units (drawn at one and
// a half times their size) higher. No other button may lie in that room, or the box would hide some of it.
const GIFT_EVERY = 8;
export const GIFT = { width: 52, height: 52, over: 20, bounce: 45 };
const GIFT_ROOM = {
    halfWidth: GIFT.width / 2 + LEVEL_BUTTON.width / 2 + CANVAS_UNIT,
    below: GIFT.over - LEVEL_BUTTON.height / 2,
    above: GIFT.over + GIFT.height + GIFT.bounce + LEVEL_BUTTON.height / 2 + CANVAS_UNIT,
};
const hasGift = (index) => (index + 1) % GIFT_EVERY === 0;

/** Where the gift box and its lid at the top of its bounce draw, on a button at (x, y): x, and y from top to foot. */
const giftDrawn = ([x, y]) => ({
    x,
    top: y - GIFT.over - GIFT.height - GIFT.bounce,
    foot: y - GIFT.over,
});

/** Whether a thing `height` high, reaching `halfWidth` either side of its foot at (x, y), lies where a gift draws. */
export const isUnderAGift = (gifts, x, y, halfWidth, height) =>
    gifts.some((gift) => Math.abs(gift.x - x) < GIFT.width / 2 + halfWidth && y > gift.top && y - height < gift.foot);

// Buttons are sought along the road at this step, and kept a canvas unit further apart than they need be, for the
// layout's rounding.
const SEARCH_STEP = 2;
const BUTTON_SPACING = LEAST_BUTTON_DISTANCE + CANVAS_UNIT;

export const distance = ([ax, ay], [bx, by]) => Math.hypot(ax - bx, ay - by);

/** One bend for each scene, by turns above and below it. With an odd number, both ends of the road lie low. */
function layBends(lands, roll) {
    const bends = [];
    lands.forEach(({ scenes }, index) => {
        const left = index === 0 ? FIRST_BEND_X : index * PAGE.width;
        const right = (index + 1) * PAGE.width - (index === lands.length - 1 ? END_MARGIN - 60 : 0);
        scenes.forEach((scene, slot) => {
            const isCrest = bends.length % 2 === 0;
            const x = lerp(left, right, (slot + 0.5) / scenes.length);
            const y = roll(...(bends.length === 0 ? FIRST_CREST : isCrest ? CREST : TROUGH));
            bends.push({ scene, x, y, centre: [x, y + (isCrest ? SCENE_DEPTH.underCrest : SCENE_DEPTH.overTrough)] });
        });
    });
    return bends;
}

/** The corners of a road that keeps level at each knot and turns up or down halfway to the next. */
function squareCourse(knots) {
    const corners = [knots[0]];
    knots.slice(1).forEach(([x, y], index) => {
        const [fromX, fromY] = knots[index];
        if (y !== fromY) corners.push([(fromX + x) / 2, fromY], [(fromX + x) / 2, y]);
        corners.push([x, y]);
    });
    return corners.filter((corner, index) => index === 0 || distance(corner, corners[index - 1]) > 0.5);
}

/** Points along straight runs between corners, each corner rounded. */
function rounded(corners, swayAt) {
    const towards = (from, to, length) => {
        const share = length / distance(from, to);
        return from.map((value, axis) => lerp(value, to[axis], share));
    };
    const points = [corners[0]];
    const runTo = (end) => {
        const start = points.at(-1);
        const length = distance(start, end);
        const isSteep = Math.abs(end[1] - start[1]) > Math.abs(end[0] - start[0]);
        const waves = isSteep ? Math.max(1, Math.round(length / SWITCHBACK_LENGTH)) : 0;
        const steps = STEPS_PER_STRAIGHT * Math.max(1, waves * 2);
        points.push(
            ...times(steps, (step) => {
                const [x, y] = towards(start, end, ((step + 1) * length) / steps);
                return [x + swayAt([x, y], SWITCHBACK_SWAY * Math.sin((Math.PI * waves * (step + 1)) / steps)), y];
            }),
        );
    };
    corners.slice(1, -1).forEach((corner, index) => {
        const [before, after] = [corners[index], corners[index + 2]];
        const radius = Math.min(CORNER_RADIUS, distance(before, corner) / 2, distance(corner, after) / 2);
        const [enter, leave] = [towards(corner, before, radius), towards(corner, after, radius)];
        runTo(enter);
        points.push(
            ...times(STEPS_PER_CORNER, (step) => {
                const t = (step + 1) / STEPS_PER_CORNER;
                return enter.map(
                    (value, axis) => (1 - t) ** 2 * value + 2 * (1 - t) * t * corner[axis] + t ** 2 * leave[axis],
                );
            }),
        );
    });
    runTo(corners.at(-1));
    return points;
}

/**
 * How far the road at `point` may sway from it towards `wanted`, so that a button on it stays off the farms' `plots`.
 * The room grows steadily away from a plot's top and bottom, so the road never jumps.
 */
function clearOfPlots(plots, [x, y], wanted) {
    return plots.reduce((sway, [plotX, plotY]) => {
        const outside = Math.max(
            plotY - PLOT.top - LEVEL_BUTTON.height / 2 - PLOT.margin - y,
            y - plotY - PLOT.bottom - LEVEL_BUTTON.height / 2 - PLOT.margin,
            0,
        );
        const room =
            Math.max(0, Math.abs(plotX - x) - PLOT.halfWidth - LEVEL_BUTTON.width / 2 - PLOT.margin) +
            outside * PLOT.widening;
        return plotX > x ? Math.min(sway, room) : Math.max(sway, -room);
    }, wanted);
}

/** `count` points at equal distances along a line of points, from its start to its end. */
export function spaceEvenly(points, count) {
    const travelled = [0];
    points.slice(1).forEach((point, index) => travelled.push(travelled[index] + distance(point, points[index])));
    return times(count, (index) => {
        const target = (travelled.at(-1) * index) / (count - 1);
        const next = Math.max(
            1,
            travelled.findIndex((length) => length >= target - 1e-6),
        );
        const share = (target - travelled[next - 1]) / (travelled[next] - travelled[next - 1]);
        return points[next].map((value, axis) => lerp(points[next - 1][axis], value, share));
    });
}

/** Whether the avatar, standing over a button at (x, y), would hide some of another at `other`. */
const isInAvatarsReach = ([x, y], [otherX, otherY]) =>
    Math.abs(otherX - x) < AVATAR_REACH.halfWidth &&
    y - otherY > AVATAR_REACH.fromFoot &&
    y - otherY < AVATAR_REACH.toHead;

/**
 * Whether the avatar over a button at `point` would hide one of those `placed`, or the avatar over one of them would
 * hide it. The road never turns back further than its switchbacks sway, so the search ends at the first button that
 * lies far enough to the left.
 */
function crowdsTheAvatar(placed, point) {
    for (let at = placed.length - 1; at >= 0; at--) {
        const other = placed[at];
        if (point[0] - other[0] >= AVATAR_REACH.halfWidth + 2 * SWITCHBACK_SWAY) return false;
        if (isInAvatarsReach(other, point) || isInAvatarsReach(point, other)) return true;
    }
    return false;
}

/** Whether a button at `other` would lie in the room of the gift box on a button at (x, y). */
const isInGiftsRoom = ([x, y], [otherX, otherY]) =>
    Math.abs(otherX - x) < GIFT_ROOM.halfWidth && y - otherY > GIFT_ROOM.below && y - otherY < GIFT_ROOM.above;

/** Whether a button with the given index, at `point`, would crowd a gift box of those `placed`, or its own. */
function crowdsAGift(placed, index, point) {
    for (let at = placed.length - 1; at >= 0; at--) {
        const other = placed[at];
        if (point[0] - other[0] >= GIFT_ROOM.halfWidth) return false;
        const crowds = (hasGift(at) && isInGiftsRoom(other, point)) || (hasGift(index) && isInGiftsRoom(point, other));
        if (crowds) return true;
    }
    return false;
}

/**
 * `count` buttons along a line of points: each next one lies a step further on, or further still where that would be
 * too close to the last, in the reach of the avatar over it, as up a climb, or in the room of a gift box. Steps off
 * level ground are the longest with which all the buttons fit, and steps on level ground then grow until the buttons
 * reach the end of the line.
 */
function placeButtons(points, count) {
    const travelled = points.slice(1).reduce((sum, point, index) => sum + distance(point, points[index]), 0);
    const path = spaceEvenly(points, Math.ceil(travelled / SEARCH_STEP) + 1);
    const pathStep = travelled / (path.length - 1);
    const isLevel = (index) => {
        const [[fromX, fromY], [toX, toY]] = [path[index], path[Math.min(index + 4, path.length - 1)]];
        return Math.abs(toY - fromY) < Math.abs(toX - fromX);
    };
    let fitted = 0;
    const walk = (step, levelStep = step) => {
        const placed = [0];
        const spots = [path[0]];
        while (placed.length < count) {
            const here = spots.at(-1);
            let next = placed.at(-1) + Math.ceil((isLevel(placed.at(-1)) ? levelStep : step) / pathStep);
            while (
                next < path.length &&
                (distance(here, path[next]) < BUTTON_SPACING ||
                    crowdsTheAvatar(spots, path[next]) ||
                    crowdsAGift(spots, spots.length, path[next]))
            )
                next++;
            if (next >= path.length) {
                fitted = Math.max(fitted, placed.length);
                return undefined;
            }
            placed.push(next);
            spots.push(path[next]);
        }
        return spots;
    };
    /** The longest step from `shortest` on with which the buttons fit. */
    const longest = (shortest, fitsWith) => {
        let [fits, tooLong] = [shortest, travelled / (count - 1) + 1];
        while (tooLong - fits > 0.05) {
            const step = (fits + tooLong) / 2;
            if (fitsWith(step)) fits = step;
            else tooLong = step;
        }
        return fits;
    };
    if (!walk(BUTTON_SPACING)) {
        throw new Error(`a chapter's road holds ${fitted} of its ${count} levels; it needs more bends`);
    }
    const step = longest(BUTTON_SPACING, (tried) => walk(tried));
    return walk(step, longest(step, (tried) => walk(step, tried)));
}

function checkApart(buttons) {
    buttons.forEach((button, index) => {
        const other = buttons.findIndex(
            (candidate, at) => at > index && distance(button, candidate) < LEAST_BUTTON_DISTANCE,
        );
        if (other >= 0)
            throw new Error(
                `the level buttons ${index + 1} and ${other + 1} of a chapter are too close; the road needs more bends`,
            );
    });
}

/**
 * A chapter's `bends`, the points of its `road`, its `buttons`, the centres of its farms' `plots` and where the
 * lottery's `gifts` draw.
 */
export function planRoute({ lands, farms }, seed) {
    const width = lands.length * PAGE.width;
    const bends = layBends(lands, random(seed));
    const knots = [
        [-40, TROUGH[1]],
        [FIRST_BEND_X - 140, TROUGH[1]],
        ...bends.map(({ x, y }) => [x, y]),
        [width - 170, TROUGH[1]],
        [width + 40, TROUGH[1]],
    ];
    const plots = bends.filter(({ scene }) => scene.isFarm).map(({ centre }) => centre);
    const road = rounded(squareCourse(knots), (point, wanted) => clearOfPlots(plots, point, wanted));
    const levels = Object.values(farms).reduce((sum, count) => sum + count);
    const buttons = placeButtons(
        road.filter(([x]) => x > FIRST_BEND_X - 10 && x < width - END_MARGIN + 60),
        levels,
    );
    checkApart(buttons);
    if (plots.length !== Object.keys(farms).length)
        throw new Error(`a chapter has ${plots.length} plots for ${Object.keys(farms).length} farms`);
    const gifts = buttons.filter((_, index) => hasGift(index)).map(giftDrawn);
    return { width, bends, road, buttons, plots, gifts };
}
