// What blocks a single cell. Each drawing shows how many hits are left in it.
import { random, text, times } from '#draw';
import {
    around, bearing, blob, box, clamp, closed, cord, each, fade, flat, gloss, halo, leaf, leafShape, lerp, lifted, line,
    mirrored, oval, put, slab, solid, tone, TONES, twinkle,
} from '../brush.js';
import { bubble, crack, lamps } from './items.js';
import { piece, PIECE_TONES } from './pieces.js';

export const HITS_TO_FIRE = 3;
export const GOO = tone('#5b4a9e', '#9c8ae0', '#362a6c', '#170f38');

export const snowflake = (radius, colour) =>
    put(0, 0, around(6, line('M0 0V-10M-2.8 -8.200L0 -5.600L2.8 -8.2', colour, 1.5)), radius / 10);

export function iceBlock(layers) {
    const facets =
        flat(box(0, 0, 48, 48, 6), '#ffffff', 0.28) +
        line('M-20 8L8 -20M-18 18L18 -18', '#ffffff', 4, 0.45) +
        line('M-26 27H22Q27 27 27 22V-24', TONES.ice.dark, 3, 0.7);
    const block = solid(
        box(0, 0, 63, 63, 10),
        layers > 1 ? tone('#6cc8f4', '#d2f6ff', '#3b94dc', '#1d5a9a') : TONES.ice,
        facets,
    );
    const cap = slab(
        'M-32 -21Q-32 -32 -21 -32H21Q32 -32 32 -21V-15Q27 -8 21 -16Q15 -6 7 -16Q0 -11 -6 -17Q-14 -5 -21 -16Q-28 -10 -32 -15Z',
        TONES.snow,
        '',
        1.4,
    );
    const wear =
        layers > 1
            ? cap + put(0, 9, snowflake(15, '#ffffff'))
            : crack('M6 -31L0 -14L9 -4L-3 8L2 19M0 -14L-14 -9M9 -4L22 2M-3 8L-17 15', '#3f8fca');
    return lifted(block + wear + twinkle(-20, layers > 1 ? 20 : -20, 6));
}

/** A rough stone about 2 x `radius` across. */
export function boulder(x, y, radius, seed, paint = TONES.stone) {
    const roll = random(seed);
    const corners = times(8).map((index) => bearing(radius * roll(1.02, 1.16), index * 45 + 22 + roll(-8, 8)));
    const top = closed([
        corners[5],
        corners[6],
        corners[7],
        corners[0],
        [radius * 0.3, -radius * 0.15],
        [-radius * 0.35, radius * 0.1],
    ]);
    const side = closed([
        corners[1],
        corners[2],
        corners[3],
        corners[4],
        [radius * 0.1, radius * 0.55],
        [radius * 0.55, radius * 0.2],
    ]);
    const towards = (from, to) => from.map((value, axis) => lerp(value, to[axis], 0.25));
    const chamfered = corners.flatMap((corner, index) => [
        towards(corner, corners.at(index - 1)),
        corner,
        towards(corner, corners[(index + 1) % 8]),
    ]);
    return put(x, y, solid(blob(chamfered), paint, flat(top, '#ffffff', 0.3) + flat(side, paint.line, 0.2)));
}

const CAIRNS = [
    [[0, 2, 27]],
    [
        [9, -10, 20],
        [-8, 11, 20],
    ],
    [
        [0, -13, 18],
        [-15, 14, 16.5],
        [15, 14, 16.5],
    ],
    [
        [-15, -15, 16],
        [15, -15, 16],
        [-15, 15, 16],
        [15, 15, 16],
    ],
    [
        [-16, -16, 15.5],
        [16, -16, 15.5],
        [-16, 16, 15.5],
        [16, 16, 15.5],
        [0, 0, 15],
    ],
];

/** A pile of as many stones as it has layers, darker the higher the pile. */
export function stones(layers) {
    const paint = tone(
        ['#c3c2c0', '#b3b4b8', '#a3a6b0', '#9598a6', '#898c9e'][layers - 1],
        undefined,
        undefined,
        TONES.stone.line,
    );
    const pile = each(CAIRNS[layers - 1], ([x, y, radius], index) => boulder(x, y, radius, index + layers, paint));
    return lifted(pile + (layers === 1 ? crack('M4 -24L-2 -9L7 0L0 13M7 0L17 4', TONES.stone.line) : ''));
}

const rivet = (x, y, paint = TONES.steel) => solid(oval(x, y, 2.8), paint, '', 0.9);
const cornerRivets = (at, paint) => each([-at, at], (y) => rivet(-at, y, paint) + rivet(at, y, paint));

export function ironBlock(layers) {
    const bevel =
        flat('M-32 -32H32L22 -22H-22V22L-32 32Z', '#ffffff', 0.22) +
        flat('M32 32H-32L-22 22H22V-22L32 -32Z', '#000000', 0.25);
    const braces = cord('M-23 -23L23 23', TONES.gold, 7) + cord('M23 -23L-23 23', TONES.gold, 7) + rivet(0, 0);
    const wear =
        layers > 1 ? braces : crack('M-6 -31L2 -14L-7 -2L6 9L1 24M2 -14L16 -10M-7 -2L-19 5', TONES.iron.line, 2);
    return lifted(solid(box(0, 0, 63, 63, 7), TONES.iron, bevel) + wear + cornerRivets(24));
}

/** Wooden bars; the second layer is an iron grille across them. */
export function cage(layers) {
    const bars = each([-28, -12, 12, 28], (x) => cord(`M${x} -28V28`, TONES.wood, Math.abs(x) > 20 ? 5 : 3.4, 1.2));
    const rails = each([-28.5, 28.5], (y) => slab(box(0, y, 66, 8, 3), TONES.wood, '', 1.4));
    const grille = each([-12, 15], (y) => cord(`M-30 ${y}H30`, TONES.steel, 3.6, 1.2));
    const padlock =
        cord('M-4.5 20v-4a4.5 4.5 0 0 1 9 0v4', TONES.steel, 2, 1) +
        slab(box(0, 25, 16, 13, 3), TONES.gold, flat(oval(0, 25, 1.8, 2.6), TONES.gold.line), 1.3);
    return lifted(bars + rails + (layers > 1 ? grille + cornerRivets(28) + padlock : ''));
}

/** The box of three extra moves, with one lamp lit for each blast it has taken. */
export function movesBox(hits) {
    const lid = put(
        0,
        -20 - hits * 2,
        slab(box(0, 0, 62, 14, 5), TONES.teal, flat(box(0, 0, 12, 16), TONES.gold.base)),
        1,
        -hits * 5,
    );
    return (
        (hits ? put(0, -12, halo(22, '#fff2a8', hits / 2)) : '') +
        lifted(
            solid(box(0, 7, 55, 46, 6), TONES.teal) +
                lid +
                text('+3', 0, 4, 30, { stroke: TONES.teal.line }) +
                lamps(26, HITS_TO_FIRE, hits),
        )
    );
}

/** A glass-domed machine that shows what it throws and how many hits it has counted. */
function machine(paint, load, hits) {
    const dome = 'M-25 12V-6C-25 -38 25 -38 25 -6V12Z';
    return lifted(
        slab(
            dome,
            tone('#cfeefa', '#ffffff', '#94c8e4', '#3a6890'),
            put(0, -7, halo(26, paint.light, hits / 2) + load, 0.56 + 0.05 * hits),
        ) +
            line('M-19 -6Q-19 -19 -9 -23', '#ffffff', 3, 0.9) +
            slab('M-28 11H28L31 28Q31 32 27 32H-27Q-31 32 -31 28Z', paint) +
            slab(box(0, 11, 60, 6, 3), TONES.steel, '', 1.4) +
            lamps(23, HITS_TO_FIRE, hits, tone('#b6ff4a')),
    );
}

export const fruitMachine = (type, hits) => machine(PIECE_TONES[type], piece(type), hits);
export const iceMachine = (hits) => machine(tone('#4a86c8'), snowflake(29, '#2a8ad8'), hits);

/** A sack of one fruit that swells with each hit until it bursts. */
export function fruitSack(type, hits) {
    const cloth = tone('#e2c48e', '#f9e9c2', '#b8905a', '#5f4020');
    const paint = PIECE_TONES[type];
    const sack =
        solid('M-9 -17L-17 -30Q-8 -27 -5 -31Q0 -27 5 -31Q8 -27 17 -30L9 -17Z', cloth) +
        solid(
            'M-9 -19C-24 -12 -30 6 -29 19Q-29 30 -18 30H18Q29 30 29 19C30 6 24 -12 9 -19Z',
            cloth,
            flat(box(0, 27, 70, 14), paint.base),
        ) +
        cord('M-11 -18Q0 -15 11 -18', paint, 4) +
        put(0, 3, piece(type), 0.52);
    return lifted(put(0, 0, sack, `${0.92 + 0.08 * hits} 1`) + lamps(27, HITS_TO_FIRE, hits, tone('#b6ff4a')));
}

/** A pair of glaring eyes. */
export const glare = () =>
    mirrored(
        solid(
            oval(11, 0, 8, 8.5),
            tone('#ffe94a'),
            flat(oval(9.5, 1.5, 3.2, 4.4), GOO.line) + flat(oval(8.5, -0.3, 1.1), '#ffffff'),
            1.4,
        ) + line('M2 -5L20 -11', GOO.line, 4.2),
    );

export const fangs = () =>
    solid(
        'M-15 0Q0 5 15 0Q12 13 0 13Q-12 13 -15 0Z',
        tone('#4a1030'),
        mirrored(flat('M4 1L8 9L12 0Z', '#ffffff')),
        1.4,
    );

/** The goo that creeps from cell to cell. */
export function goo() {
    const body = blob([
        [-34, -33],
        [-12, -29],
        [0, -35],
        [14, -29],
        [34, -34],
        [30, -8],
        [35, 8],
        [31, 35],
        [12, 29],
        [0, 35],
        [-14, 29],
        [-33, 35],
        [-30, 10],
        [-35, -6],
    ]);
    const warts = each(
        [
            [22, 19, 3.4],
            [-23, 14, 2.6],
            [16, -23, 2.4],
            [-17, 24, 1.8],
        ],
        ([x, y, radius]) => flat(oval(x, y, radius), '#9be84a', 0.85),
    );
    return lifted(
        solid(body, GOO, warts) + gloss(-18, -22, 7, 3, -15, 0.55) + put(0, -5, glare()) + put(0, 9, fangs(), 0.85),
    );
}

/** The goo bursting, as `t` runs from 0 to 1. */
export function burstingGoo(t) {
    const swell = t < 0.15 ? 1 + t * 0.6 : clamp(1.09 - (t - 0.15) * 3.6);
    const flight = clamp((t - 0.12) / 0.88);
    const drop = (index) => {
        const [x, y] = bearing((index % 2 ? 26 : 36) * Math.sqrt(flight), index * 36 + 10);
        return solid(oval(x, y + 10 * flight ** 2, (index % 2 ? 5 : 8) * (1 - flight)), GOO, '', 1.2 * (1 - flight));
    };
    return (
        (flight > 0 && flight < 1 ? each(times(10), drop) : '') +
        (swell > 0 ? put(0, 0, goo(), swell) : '') +
        twinkle(0, 0, 2 + 14 * Math.sin(Math.PI * flight), '#d8ccff')
    );
}

export function sunflowerHead(radius) {
    const seeds = around(7, flat(oval(0, -4.6, 0.9), '#e0a050'));
    return put(
        0,
        0,
        around(12, solid(leafShape(20, 7), TONES.gold, '', 1)) + solid(oval(0, 0, 8.5), TONES.bark, seeds, 1.2),
        radius / 20,
    );
}

/** A potted sunflower, from a sprout at growth 0 to full bloom at 1. */
export function pottedFlower(growth) {
    const top = lerp(0, -13, clamp(growth * 2));
    const bud = clamp((growth - 0.1) / 0.3);
    const open = clamp((growth - 0.4) / 0.6);
    const head =
        (open ? sunflowerHead(lerp(7, 21, open)) : '') +
        fade(
            open > 0.3 ? 0 : 1,
            solid(oval(0, 0, 7 * bud, 8 * bud), TONES.leaf, flat(oval(0, -6, 3.5, 5), TONES.gold.base), 1.3 * bud),
        );
    const leaves = mirrored(leaf(0, lerp(2, 9, clamp(growth * 3)), lerp(16, 24, growth), lerp(48, 72, growth)));
    return (
        (growth === 1 ? put(0, -10, halo(25, '#fff2a8')) : '') +
        lifted(
            cord(`M0 12V${top}`, TONES.leaf, 3) +
                leaves +
                put(0, top, head) +
                solid('M-18 16H18L14 32H-14Z', TONES.clay) +
                slab(box(0, 15, 42, 9, 3), TONES.clay) +
                lamps(26, 3, Math.round(growth * 3)),
        )
    );
}

const GEM = tone('#35e0d0', '#d6fff8', '#10a0b4', '#075066');

export function gem() {
    const facets =
        flat('M-10 -18L-14 -6H14L10 -18Z', '#ffffff', 0.5) +
        flat('M14 -6H28L0 25Z', GEM.line, 0.28) +
        line('M-28 -6H28M-10 -18L-14 -6L0 25L14 -6L10 -18', '#ffffff', 1, 0.8);
    return solid(
        closed([
            [-17, -18],
            [17, -18],
            [28, -6],
            [0, 25],
            [-28, -6],
        ]),
        GEM,
        facets,
    );
}

/** The cart that never runs out of gems. */
export function gemCart() {
    const planks = line('M-30 10H30M-30 18H30', TONES.bark.line, 1, 0.6);
    return lifted(
        put(-15, -6, gem(), 0.52, -24) +
            put(15, -6, gem(), 0.52, 24) +
            put(0, -14, gem(), 0.72) +
            slab('M-29 0H29L24 25H-24Z', TONES.bark, planks) +
            slab(box(0, 1, 63, 7, 3), TONES.steel, '', 1.4) +
            mirrored(solid(oval(14, 26, 6.5), TONES.iron) + rivet(14, 26)),
    );
}

/** The wash tub that blows bubbles; its foam rises with each hit. */
export function washTub(hits) {
    const foam = each(
        [
            [-18, 0, 9],
            [18, 0, 9],
            [-7, -4, 11],
            [8, -3, 10],
            [-14, -12, 8],
            [13, -13, 8],
            [0, -17, 10],
            [-7, -25, 6],
            [9, -25, 5],
        ].slice(0, [4, 6, 7, 9][hits]),
        ([x, y, radius]) => solid(oval(x, y, radius), TONES.snow, '', 1.1),
    );
    return lifted(
        foam +
            put(20, -18, bubble(9)) +
            solid('M-28 4H28L23 28Q22 32 17 32H-17Q-22 32 -23 28Z', TONES.pink) +
            slab(box(0, 5, 62, 8, 4), TONES.pink, '', 1.5) +
            lamps(21, HITS_TO_FIRE, hits, tone('#7fe8ff')),
    );
}
