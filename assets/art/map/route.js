// Where things lie on a chapter's page, in design units with y pointing down. The pictures and the layout are both
// made from this, which is why the road runs through every button and the crops stand on their plots.
import { random, times } from '#draw';
import { lerp } from '../brush.js';

export const PAGE = { width: 1136, height: 852 };

// The road leaves room for the chapter controls at both ends of the strip.
const FIRST_BEND_X = 330;
const END_MARGIN = 360;

// Crests and troughs keep a button, its stars and the avatar between the map screen's two bars on a 16:9 screen.
const CREST = [282, 298];
const TROUGH = [580, 594];

// How far a scene's centre lies from the bend that wraps it.
const SCENE_DEPTH = { underCrest: 158, overTrough: -160 };

// How far the road keeps level before it turns, as a share of the way to the next bend. Larger is squarer.
const SQUARENESS = 0.95;
const STEPS_PER_CURVE = 48;

// Closer than this, a button would touch the stars of the one below.
const LEAST_BUTTON_DISTANCE = 80;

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
            const y = roll(...(isCrest ? CREST : TROUGH));
            bends.push({ scene, x, y, centre: [x, y + (isCrest ? SCENE_DEPTH.underCrest : SCENE_DEPTH.overTrough)] });
        });
    });
    return bends;
}

/** Points along an S-curve that leaves one knot and meets the next horizontally. */
function curve([ax, ay], [bx, by]) {
    const reach = (bx - ax) * SQUARENESS;
    const cubic = (a, b, c, d, t) =>
        (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c + t ** 3 * d;
    return times(STEPS_PER_CURVE, (step) => [
        cubic(ax, ax + reach, bx - reach, bx, step / STEPS_PER_CURVE),
        cubic(ay, ay, by, by, step / STEPS_PER_CURVE),
    ]);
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

/** A chapter's `bends`, the points of its `road`, its `buttons` and the centres of its farms' `plots`. */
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
    const road = knots.slice(1).flatMap((knot, index) => curve(knots[index], knot));
    const levels = Object.values(farms).reduce((sum, count) => sum + count);
    const buttons = spaceEvenly(
        road.filter(([x]) => x > FIRST_BEND_X - 10 && x < width - END_MARGIN + 60),
        levels,
    );
    checkApart(buttons);
    const plots = bends.filter(({ scene }) => scene.isFarm).map(({ centre }) => centre);
    if (plots.length !== Object.keys(farms).length)
        throw new Error(`a chapter has ${plots.length} plots for ${Object.keys(farms).length} farms`);
    return { width, bends, road, buttons, plots };
}
