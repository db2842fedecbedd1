// What the pieces lie on: the chequered cells, the wooden frame, covers, belts and the marks of exits and portals.
import { random, times } from '#draw';
import {
    bearing, blob, bloom, box, closed, cord, downward, each, flat, gloss, line, mirrored, oval, pick, put, slab, solid,
    tone, TONES, turn, twinkle,
} from '../brush.js';
import { snowflake } from './obstacles.js';
import { CELL } from './pieces.js';

const HALF = CELL / 2;

/** How far the frame's pictures reach beyond a bordered side. */
export const FRAME_MARGIN = 14;

// The cells are dark so that the fruit, and the light that effects add, stand out.
export const cellTile = (parity) => flat(box(0, 0, CELL + 2, CELL + 2), parity ? '#35607f' : '#3f6e8e');

/** The frame's bands from the outside in: how far each reaches from the cells, and its colour. */
const FRAME_BANDS = [
    [12, '#6b3a14'],
    [10.4, '#d98a32'],
    [8.6, '#ffd58a'],
    [7, '#f2ac4a'],
    [3.4, '#cf7f2c'],
    [1.6, '#6b3a14'],
];

/** The frame around a cell at the origin; it runs on out of the picture where a side is not among `sides`. */
export function frameAround(sides) {
    const edge = (side, reach) => (sides.includes(side) ? HALF + reach : 2 * CELL);
    return each(FRAME_BANDS, ([reach, colour]) => {
        const [left, right, up, down] = ['left', 'right', 'up', 'down'].map((side) => edge(side, reach));
        return flat(box((right - left) / 2, (down - up) / 2, left + right, up + down, reach + 1), colour);
    });
}

/** The mitre in the top-left corner of a hole, where two borders meet. */
export function innerCorner() {
    const span = 17;
    const band = ([reach, colour]) => {
        const fillet = reach / 3;
        return flat(
            `M0 0H${span}V${reach}H${reach + fillet}Q${reach} ${reach} ${reach} ${reach + fillet}V${span}H0Z`,
            colour,
        );
    };
    return put(-HALF, -HALF, each(FRAME_BANDS, band));
}

const TILE = box(0, 0, CELL - 3, CELL - 3, 8);
const CORNERS = [
    [-25, -25],
    [25, 25],
    [25, -25],
    [-25, 25],
];

/** Frost under a piece. It whitens with each layer and shows one flake in a corner for each. */
export function frost(layers) {
    const paint = [
        tone('#86c8ea', '#b4e4f8', '#68aedc', '#d8f4ff'),
        tone('#b4e6fa', '#dcf6ff', '#8cccf0', '#ffffff'),
        tone('#eefaff', '#ffffff', '#c8e8fa', '#ffffff'),
    ][layers - 1];
    const streaks = line('M-36 4L4 -36M-30 22L22 -30M0 36L36 0', '#ffffff', 5, 0.3);
    const rings = each(times(layers - 1), (ring) =>
        line(box(0, 0, 59 - ring * 8, 59 - ring * 8, 6), '#5aaede', 1.5, 0.75),
    );
    return (
        slab(TILE, paint, streaks + rings, 2) +
        each(CORNERS.slice(0, layers), ([x, y]) => put(x, y, snowflake(7, layers > 1 ? '#2f86c8' : '#ffffff')))
    );
}

export function lawn() {
    const roll = random(4);
    const tufts = each(times(22), () =>
        put(roll(-31, 31), roll(-28, 33), line('M-3 -4L-1 0M0 -6V0M3 -4L1 0', pick(roll, ['#a4ea54', '#2c8a25']), 1.2)),
    );
    return (
        slab(TILE, tone('#4fae34', '#6cc840', '#3c962c', '#256c1e'), tufts, 1.5) +
        put(-26, 26, bloom(6)) +
        put(26, -26, bloom(5))
    );
}

export function mudPuddle() {
    const roll = random(9);
    const edge = blob(times(16).map((index) => bearing(index % 4 === 2 ? 47 : roll(31, 36), index * 22.5)));
    const blisters = each(
        [
            [-23, 22, 4],
            [24, -21, 3.4],
            [25, 22, 2.4],
            [-24, -23, 2.2],
        ],
        ([x, y, radius]) => solid(oval(x, y, radius), tone('#9a7c4c'), '', 0.8),
    );
    return solid(
        edge,
        tone('#75593a', '#977a4e', '#5a4228', '#3a2a18'),
        line(oval(0, 2, 22, 19), '#4a3620', 2, 0.5) + blisters,
        1.5,
    );
}

export function jam() {
    const seeds = each(
        [
            [-26, 10],
            [-14, 27],
            [25, 14],
            [27, -12],
            [10, -27],
            [18, 27],
            [-27, -8],
        ],
        ([x, y]) => flat(oval(x, y, 1.1, 1.7), '#fff0c8', 0.9),
    );
    return (
        solid(
            box(0, 0, CELL - 2, CELL - 2, 13),
            tone('#f56aa6', '#ffaacc', '#dc3c88', '#a81e62'),
            seeds + line(box(0, 0, 61, 61, 10), '#ffd0e4', 1.6, 0.6),
            1.5,
        ) + gloss(-21, -25, 8, 3, -25)
    );
}

/** The straw that hides a gnome; the second layer is boards nailed over it. */
export function strawCover(layers) {
    const roll = random(7);
    const straws = each(times(60), () =>
        put(
            roll(-34, 34),
            roll(-34, 34),
            line('M-8 0H8', pick(roll, ['#f6dc8c', '#a87828', '#e8c468']), 1.3),
            1,
            roll(-50, 10),
        ),
    );
    const straw = slab(box(0, 0, CELL - 1, CELL - 1, 3), tone('#d0a446', '#dab254', '#c4963c', '#8a6020'), straws, 1);
    const board = (y) =>
        slab(
            box(0, y, 67, 20, 3),
            TONES.bark,
            line(`M-22 ${y - 3}h24M-4 ${y + 4}h24`, TONES.bark.line, 0.9, 0.45),
            1.3,
        ) + mirrored(solid(oval(28, y, 1.9), TONES.steel, '', 0.6));
    return straw + (layers > 1 ? each([-23, 0, 23], board) : '');
}

const BELT_BANDS = [
    [68, '#1a1e2c'],
    [65, '#f2b632'],
    [58, '#1a1e2c'],
    [55, '#596078'],
];
const beltAlong = (route) => each(BELT_BANDS, ([width, colour]) => line(route, colour, width));
const chevron = () =>
    line('M-4 -22L5 0L-4 22', '#b9c2da', 3.6) +
    each([-30.7, 30.7], (y) =>
        flat(
            closed([
                [-4, y - 3],
                [4, y],
                [-4, y + 3],
            ]),
            '#5a3208',
        ),
    );

/** A belt that runs to the right. */
export const straightBelt = () => beltAlong('M-40 0H40') + each([-26, -8.5, 9, 26.5], (x) => put(x, 0, chevron()));

/** A belt that enters from the left and leaves downwards. */
export const cornerBelt = () =>
    beltAlong(`M-40 0H${-HALF}A${HALF} ${HALF} 0 0 1 0 ${HALF}V40`) +
    put(
        -HALF,
        HALF,
        each([15, 45, 75], (degrees) => turn(degrees, put(0, -HALF, chevron()))),
    );

export const exitMark = () => rimmedArrow('M-8 -10H8V-3H17L0 10L-17 -3H-8Z');
const rimmedArrow = (outline) => line(outline, '#ffffff', 4.4) + slab(outline, TONES.leaf, '', 1.4);

/** A portal's mouth, seen edge on. */
export const portalRing = (paint) =>
    solid(oval(0, 0, 30, 6), { ...paint, light: '#ffffff', base: paint.light }, '', 0) +
    cord(oval(0, 0, 30, 6), paint, 3, 1.1);

/** The light that stands above a portal's mouth. */
export const portalVeil = (paint) =>
    downward('M-33 -26H33L29 0H-29Z', [
        [0, paint.base, 0],
        [1, paint.light, 0.85],
    ]) +
    twinkle(-15, -11, 3.5) +
    twinkle(17, -15, 2.6);
