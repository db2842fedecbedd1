// Paints a chapter as one long landscape and cuts it into pictures, so that they join without a seam.
//
// The landscape is a list of strokes, from the back to the front. Each knows the stretch of x that it touches, and a
// picture is made of those that reach into it.
import { define, element, mix, random, times } from '#draw';
import {
    box, clamp, closed, each, easeOut, flat, lerp, line, oval, pick, polyline, put, slab, tone, TONES, twinkle,
} from '../brush.js';
import { fence, scarecrow } from './buildings.js';
import { distance, isUnderAGift, LEVEL_BUTTON, PAGE, spaceEvenly } from './route.js';
import { ripple, water } from './scenes.js';
import { cloud } from './skylines.js';

const HORIZON = 238;
const FOREGROUND = 668;
const ROAD_WIDTH = 46;
const RIVER_WIDTH = 62;

// Neighbouring lands blend over this distance at either side of their border.
const BLEND = 190;

// The game puts the chapter controls here, measured from either end of the strip, and nothing grows behind them.
const CONTROLS = { reach: 290, top: 330, bottom: 560 };

// The room that a scene's figure, tree or building takes over its foot, and how far it may step aside for the road.
const PROP = { radius: 34, height: 70, step: 4, furthest: 64 };

// A pond keeps this far off the road, and is drawn no narrower than this share of itself to do so.
const WATER_GAP = 6;
const LEAST_SQUEEZE = 0.6;

// What stands at either end of the road, above the controls.
const GATEWAY = { inset: 130, y: 250 };

const everywhere = (markup) => ({ from: -Infinity, to: Infinity, markup });
const near = (x, reach, markup) => ({ from: x - reach, to: x + reach, markup });
const standing = (x, y, markup, scale = 1) => ({ ...near(x, 170, put(x, y, markup, scale)), y });

/** Things look smaller towards the horizon. */
const perspective = (y) => lerp(0.6, 1.3, (y - HORIZON) / (PAGE.height - HORIZON));

/** A slow, uneven wave between -1 and 1. */
const swell = (x, phase) => 0.6 * Math.sin(x / 173 + phase) + 0.4 * Math.sin(x / 97 + 2.3 * phase);

const horizonAt = (x) => HORIZON + 7 * swell(x, 1);
const riverAt = (bend, y) => bend.x + 20 * Math.sin((y - bend.y) / 62) * clamp(Math.abs(y - bend.y) / 90);

/** The shore of a bay, which comes in from below its land's picture and leaves that way again. */
function shoreAt(x) {
    const fromEdge = Math.min(x % PAGE.width, PAGE.width - (x % PAGE.width));
    return lerp(PAGE.height + 30, FOREGROUND - 8 + 12 * swell(x * 2, 4), easeOut(fromEdge / 300));
}

class Landscape {
    constructor(chapter, route, seed) {
        Object.assign(this, { chapter, lands: chapter.lands, route, roll: random(seed) });
        this.rivers = route.bends.filter(({ scene }) => scene.isRiver);
        this.scenes = [
            ...route.bends,
            { scene: chapter.gateway, centre: [GATEWAY.inset, GATEWAY.y] },
            { scene: chapter.goal, centre: [route.width - GATEWAY.inset, GATEWAY.y] },
        ];
    }

    landAt(x) {
        return this.lands[clamp(Math.floor(x / PAGE.width), 0, this.lands.length - 1)];
    }

    /** A paint that takes each land's own colour, and blends at the borders. */
    across(colourOf) {
        const stops = this.lands.flatMap((land, index) =>
            [index * PAGE.width + BLEND, (index + 1) * PAGE.width - BLEND].map((x) =>
                element('stop', { offset: (x / this.route.width).toFixed(5), stopColor: colourOf(land) }),
            ),
        );
        return define(
            'linearGradient',
            { gradientUnits: 'userSpaceOnUse', x1: 0, x2: this.route.width, y1: 0, y2: 0 },
            stops,
        );
    }

    /** The ground's colour, taken towards another. */
    ground(towards = '#ffffff', share = 0) {
        return this.across((land) => mix(land.ground, towards, share));
    }

    /** The outline of everything below a curve. */
    below(heightAt, from = -20, to = this.route.width + 20) {
        const crest = times(Math.ceil((to - from) / 12) + 1, (step) => [from + step * 12, heightAt(from + step * 12)]);
        return closed([...crest, [to, PAGE.height + 40], [from, PAGE.height + 40]]);
    }

    /** Strokes for every land; `draw` gets the land and the x of its left edge. */
    eachLand(draw) {
        return this.lands.flatMap((land, index) => draw(land, index * PAGE.width));
    }

    sky() {
        const { roll } = this;
        const bands = 40;
        const band = (index) =>
            flat(
                `M0 ${(index * HORIZON) / bands}H${this.route.width}v20H0Z`,
                this.across(({ sky }) => mix(...sky, (index / bands) ** 1.5)),
            );
        const stars = (left) =>
            times(46, () => standing(left + roll(60, 1080), roll(10, 170), twinkle(0, 0, roll(1.5, 5), '#fff8d0')));
        const clouds = (left) =>
            times(5, (index) =>
                standing(
                    left + (index + roll(0.1, 0.9)) * 227,
                    index % 2 ? roll(130, 165) : roll(45, 115),
                    cloud(0.9),
                    roll(0.5, 1),
                ),
            );
        return [
            everywhere(each(times(bands), band)),
            ...this.eachLand((land, left) => (land.starry ? stars(left) : clouds(left))),
        ];
    }

    // Hills and skylines only: on a wide screen the top bar lies over the sky, and as the map scrolls it would pass
    // over anything that floated there.
    distance() {
        const hillHeight = (x) =>
            times(9, (step) => this.landAt(x + (step - 4) * 45).hills).reduce((sum, height) => sum + height) / 9;
        const ridge = (share, phase) =>
            this.below((x) => HORIZON + 12 - hillHeight(x) * share * (0.78 + 0.22 * swell(x, phase)));
        const skyline = (land, left) =>
            near(left + PAGE.width / 2, PAGE.width, put(left, HORIZON, land.skyline(this.roll)));
        return [
            ...this.eachLand((land, left) => (land.hills ? [] : skyline(land, left))),
            ...this.eachLand((land, left) => (land.hills ? skyline(land, left) : [])),
            everywhere(
                flat(ridge(0.9, 2), this.ground('#b8e0f0', 0.42)) + flat(ridge(0.58, 5), this.ground('#3c7890', 0.2)),
            ),
        ];
    }

    /** The ground, in folds that darken towards the viewer. */
    meadows() {
        const fold = (y, height, phase, shade) => {
            const outline = this.below((x) => y + height * swell(x, phase));
            return put(0, -3, flat(outline, '#ffffff', 0.16)) + flat(outline, this.ground('#14506a', shade));
        };
        const folds =
            fold(350, 26, 3, 0) + fold(500, 34, 7, 0.05) + fold(FOREGROUND - 20, 22, 4, 0.12) + fold(770, 24, 9, 0.2);
        return [everywhere(flat(this.below(horizonAt), this.ground('#fffbd0', 0.18)) + folds)];
    }

    /** Strips of ploughed and ripening land in the foreground. */
    fields(land, left) {
        const [soil, growth] = land.fields ?? ['#e8c858', '#c89c34'];
        return times(3, (index) => {
            const outline =
                'M-108 -36H108Q118 -36 122 -26L146 60Q148 70 136 70H-136Q-148 70 -146 60L-122 -26Q-118 -36 -108 -36Z';
            const [base, rows] = index === 1 ? ['#9a6638', land.fields ? growth : '#6cc040'] : [soil, growth];
            const furrow = (row) =>
                line(`M${row * 24 - 108} -26L${row * 29 - 130} 60`, rows, 10) +
                line(`M${row * 24 - 110} -27L${row * 29 - 132} 59`, '#ffffff', 3, 0.25);
            const x = left + 250 + index * 318;
            if (this.rivers.some((bend) => Math.abs(bend.x - x) < 190)) return near(x, 0, '');
            return near(
                x,
                170,
                put(
                    x,
                    FOREGROUND + 46,
                    slab(outline, tone(base), each(times(10), furrow), 1.6) +
                        put(0, -38, fence(220, TONES.wood)) +
                        (index === 1 ? put(0, 22, scarecrow()) : ''),
                ),
            );
        });
    }

    bay(land, left) {
        const { roll } = this;
        const ripples = each(times(26), () => ripple(left + roll(230, 900), roll(FOREGROUND + 30, PAGE.height)));
        const afloat = each(land.afloat, (markup, index) =>
            put(left + 320 + index * 240, FOREGROUND + roll(50, 66), markup + ripple(0, 2)),
        );
        return near(
            left + PAGE.width / 2,
            PAGE.width,
            water(this.below(shoreAt, left + 1, left + PAGE.width - 13), land.bank ?? '#ecd9a0') + ripples + afloat,
        );
    }

    fronts() {
        return this.eachLand((land, left) =>
            ({ fields: () => this.fields(land, left), bay: () => this.bay(land, left), grove: () => [] })[land.front](),
        );
    }

    river(bend) {
        const top = horizonAt(bend.x) + 2;
        const heights = times(54, (step) => top + step * 12);
        const bank = (side) =>
            heights.map((y) => [
                riverAt(bend, y) + (side * RIVER_WIDTH * perspective(y) * clamp((y - top + 14) / 70)) / 2,
                y,
            ]);
        const ripples = each(
            heights.filter((_, step) => step > 5 && step % 4 === 0),
            (y) => ripple(riverAt(bend, y) + this.roll(-8, 8), y),
        );
        return near(bend.x, 120, water(closed([...bank(-1), ...bank(1).reverse()]), '#ecd9a0') + ripples);
    }

    road() {
        const course = polyline(this.route.road);
        const paint = (towards, share) => this.across((land) => mix(land.road, towards, share));
        const pebbles = spaceEvenly(this.route.road, 1300).map(([x, y]) =>
            near(
                x,
                30,
                flat(
                    oval(x + this.roll(-16, 16), y + this.roll(-15, 15), this.roll(1.5, 4), this.roll(1.2, 2.4)),
                    '#7a5030',
                    0.16,
                ),
            ),
        );
        const bridge = ({ x, y }) =>
            near(
                x,
                80,
                put(
                    x,
                    y,
                    slab(
                        box(0, 1, 108, 58, 4),
                        TONES.wood,
                        each(times(9), (plank) => line(`M${plank * 12 - 48} -30v62`, TONES.wood.line, 1.1, 0.55)),
                    ) +
                        put(0, -24, fence(104, TONES.bark)) +
                        put(0, 40, fence(104, TONES.bark), [1, 0.7]),
                ),
            );
        return [
            everywhere(
                line(course, '#14303a', ROAD_WIDTH + 18, 0.08) +
                    put(0, 3, line(course, paint('#5a3418', 0.45), ROAD_WIDTH + 4)) +
                    line(course, paint('#8a5424', 0.3), ROAD_WIDTH + 4) +
                    line(course, paint('#ffffff', 0), ROAD_WIDTH - 2) +
                    line(course, paint('#ffffff', 0.25), ROAD_WIDTH / 2),
            ),
            ...pebbles,
            ...this.rivers.map(bridge),
        ];
    }

    /** Whether a thing of some radius and height can stand at (x, y) without hiding the road, a scene or water. */
    isFree(x, y, radius, height = 0) {
        const { front } = this.landAt(x);
        const body = [
            [x, y],
            [x, y - height / 2],
            [x, y - height + radius / 2],
        ];
        const hidesScene = ({ scene, centre }) =>
            !scene.isRiver &&
            body.some(([, up]) => Math.abs(x - centre[0]) < 92 + radius && Math.abs(up - centre[1] - 10) < 98);
        const behindControls =
            Math.min(x, this.route.width - x) < CONTROLS.reach && y > CONTROLS.top && y < CONTROLS.bottom;
        const inFields =
            front === 'fields' &&
            y > FOREGROUND - 16 &&
            y - height < FOREGROUND + 116 &&
            Math.abs((x % PAGE.width) - PAGE.width / 2) < 470 + radius / 2;
        return (
            !behindControls &&
            !inFields &&
            !isUnderAGift(this.route.gifts, x, y, radius, height) &&
            !(front === 'bay' && y > shoreAt(x) - 16) &&
            !this.scenes.some(hidesScene) &&
            this.rivers.every((bend) => Math.abs(x - riverAt(bend, y)) > RIVER_WIDTH * 0.7 + radius / 2) &&
            this.route.road.every(
                (point) =>
                    Math.abs(point[0] - x) > 100 ||
                    body.every((part) => distance(point, part) > ROAD_WIDTH / 2 + 8 + radius),
            )
        );
    }

    /** Tries `tries` places in a band of heights and plants where there is room and `thickness` (of x, 0 to 1) allows. */
    sow(planted, { kinds, tries, heights, radius, height, thickness = () => 1 }) {
        const { roll } = this;
        for (let attempt = 0; attempt < tries; attempt++) {
            const [x, y] = [roll(0, this.route.width), roll(...heights)];
            const scale = perspective(y) * roll(0.88, 1.12);
            const isCrowded = planted.some(
                (other) =>
                    Math.abs(other.x - x) < 60 &&
                    Math.hypot(other.x - x, (other.y - y) * 1.4) < (radius * scale + other.radius) * 0.75,
            );
            if (roll() > thickness(x) || isCrowded || !this.isFree(x, y, radius * scale, height * scale)) continue;
            const plant = pick(roll, this.landAt(x + roll(-BLEND, BLEND) / 2)[kinds]);
            planted.push({ ...standing(x, y, plant(roll), scale), x, radius: radius * scale });
        }
    }

    vegetation() {
        const planted = [];
        const groves = (phase) => (x) => clamp(0.35 + 1.3 * swell(x * 1.5, phase));
        const trees = { kinds: 'trees', radius: 32, height: 90 };
        this.sow(planted, { ...trees, tries: 900, heights: [HORIZON + 8, HORIZON + 62], thickness: groves(2) });
        this.sow(planted, { ...trees, tries: 700, heights: [FOREGROUND - 10, PAGE.height + 50], thickness: groves(6) });
        this.sow(planted, { ...trees, tries: 420, heights: [HORIZON + 70, FOREGROUND] });
        this.sow(planted, {
            kinds: 'undergrowth',
            radius: 19,
            height: 22,
            tries: 1300,
            heights: [HORIZON + 24, PAGE.height],
        });
        return planted;
    }

    tufts() {
        return times(2200, () => {
            const [x, y] = [this.roll(0, this.route.width), this.roll(HORIZON + 20, PAGE.height)];
            const colour = mix(this.landAt(x).ground, pick(this.roll, ['#ffffff', '#14404a', '#14404a']), 0.3);
            return near(x, 12, put(x, y, line('M-5 -4L-3 0M0 -7V0M5 -4L3 0', colour, 1.5, 0.7), perspective(y)));
        });
    }

    /**
     * Whether a prop standing at (x, y) would stand on the road, under a level button or where a gift's lid bounces;
     * for the last, it reaches `halfWidth` to either side.
     */
    isOnTheRoad(x, y, halfWidth = PROP.radius) {
        const body = [
            [x, y],
            [x, y - PROP.height / 2],
        ];
        const [buttonX, buttonY] = [LEVEL_BUTTON.width / 2 + PROP.radius, LEVEL_BUTTON.height / 2 + PROP.height / 2];
        return (
            this.route.road.some(
                (point) =>
                    Math.abs(point[0] - x) < 100 &&
                    body.some((part) => distance(point, part) < ROAD_WIDTH / 2 + PROP.radius),
            ) ||
            this.route.buttons.some(
                ([atX, atY]) => Math.abs(atX - x) < buttonX && Math.abs(atY - (y - PROP.height / 2)) < buttonY,
            ) ||
            isUnderAGift(this.route.gifts, x, y, halfWidth, PROP.height)
        );
    }

    /**
     * Where a scene's prop stands: where its scene puts it, or, where the road winds into the scene, as little nearer
     * the scene's middle as leaves the road and its buttons in sight. A prop that would still stand where a gift's lid
     * bounces is left out.
     */
    propPlace(scene, [x, y], [dx, dy, , halfWidth = PROP.radius]) {
        const isClear = (atX) => !this.isOnTheRoad(atX, y + dy, halfWidth);
        const underAGift = (atX) => isUnderAGift(this.route.gifts, atX, y + dy, halfWidth, PROP.height);
        const found = (atX) => (underAGift(atX) ? undefined : [atX, y + dy]);
        if (scene.isFarm || isClear(x + dx)) return found(x + dx);
        const towards = dx > 0 ? -1 : 1;
        for (let shift = PROP.step; shift <= PROP.furthest; shift += PROP.step) {
            for (const side of dx === 0 ? [1, -1] : [towards]) {
                if (isClear(x + dx + side * shift)) return [x + dx + side * shift, y + dy];
            }
        }
        return found(x + dx);
    }

    /** How much narrower than drawn a scene's water must be to keep off the road where it winds past. */
    waterSqueeze({ water }, [x, y]) {
        if (!water) return 1;
        const squeeze = this.route.road.reduce((least, [atX, atY]) => {
            const across = (atY - y - water.y) / (water.halfHeight + ROAD_WIDTH / 2);
            if (Math.abs(across) >= 1) return least;
            const room = Math.abs(atX - x) - ROAD_WIDTH / 2 - WATER_GAP;
            return Math.min(least, room / (water.halfWidth * Math.sqrt(1 - across * across)));
        }, 1);
        return clamp(squeeze, LEAST_SQUEEZE, 1);
    }

    strokes() {
        const props = this.scenes.flatMap(({ scene, centre }) =>
            scene.props.flatMap((prop) => {
                const place = this.propPlace(scene, centre, prop);
                return place ? [standing(...place, prop[2])] : [];
            }),
        );
        return [
            ...this.sky(),
            ...this.distance(),
            ...this.meadows(),
            ...this.tufts(),
            ...this.fronts(),
            ...this.rivers.map((bend) => this.river(bend)),
            ...this.scenes.map(({ scene, centre }) =>
                standing(...centre, put(0, 0, scene.ground ?? '', `${this.waterSqueeze(scene, centre)} 1`)),
            ),
            ...this.road(),
            ...[...props, ...this.vegetation()].sort((a, b) => a.y - b.y),
        ];
    }
}

/** One drawing of the page's size for each of the chapter's lands. */
export function paintChapter(chapter, route, seed) {
    const strokes = new Landscape(chapter, route, seed).strokes();
    return chapter.lands.map((_, index) => {
        const left = index * PAGE.width;
        return put(
            -left,
            0,
            each(
                strokes.filter(({ from, to }) => to > left && from < left + PAGE.width),
                ({ markup }) => markup,
            ),
        );
    });
}
