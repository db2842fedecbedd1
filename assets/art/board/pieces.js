// The seven fruits, their specials and their dirt. A drawing fills one cell, around the origin.
import { adjust, mask, random, times } from '#draw';
import {
    around, bearing, blob, box, clamp, closed, cord, each, fade, flat, gloss, halo, leaf, lifted, line, mirrored, oval,
    put, rimmed, sideways, slab, solid, starShape, tone, TONES, turn, twinkle,
} from '../brush.js';

export const CELL = 70;
export const DIRTIEST = 8;

/** The paint of each piece type. The six plain ones are spaced apart in lightness as well as in hue. */
export const PIECE_TONES = [
    tone('#2fb0f8', '#a8ecff', '#1272dc', '#0b3c88'),
    tone('#7fd92c', '#d8fa7c', '#3fa51c', '#1d5a12'),
    tone('#f02a35', '#ff7d68', '#b80f2a', '#640818'),
    tone('#ffe433', '#fffbc0', '#f9b412', '#94560a'),
    tone('#bb27c4', '#f583f2', '#7c1398', '#430858'),
    tone('#c47c38', '#efb772', '#94501f', '#47220c'),
    tone('#ff8a1c', '#ffc670', '#e85c0c', '#852e06'),
];

const INK = '#35141c';
const MUD = tone('#6b5636', '#8d7850', '#4a3922', '#2c2012');

const MOUTHS = {
    happy:
        flat('M-4.2 4.6Q0 5.8 4.2 4.6Q3.6 10.4 0 10.4Q-3.6 10.4 -4.2 4.6Z', INK) +
        flat(oval(0, 8.7, 2.2, 1.3), '#ff7f8e'),
    sad: line('M-4 9Q0 4.6 4 9', INK, 1.8),
};

function face(x, y, mood) {
    const eye = flat(oval(7.4, 0, 4.5, 5.2), '#ffffff') + flat(oval(7, 0.5, 3.1, 3.8), INK);
    const lid = mood === 'sad' ? line('M3 -7.5L11.5 -4', INK, 1.8) : flat(oval(13, 6.4, 3.2, 2), '#ff5d7a', 0.4);
    const glints = each([-8, 6], (at) => flat(oval(at, -1.1, 1.25), '#ffffff'));
    return put(x, y, mirrored(eye + lid) + glints + MOUTHS[mood]);
}

/** Light that bounces back onto a fruit's lower edge. */
const bounce = (outline, paint) => put(-1.4, -2.2, line(outline, paint.light, 1.8, 0.3));
const flesh = (outline, paint, marks = '') => solid(outline, paint, bounce(outline, paint) + marks, 2);

const DROP = 'M1 -31C7 -19 24 -8 24 8C24 21 13 30 0 30C-13 30 -24 21 -24 8C-24 -8 -6 -17 1 -31Z';
const APPLE =
    'M0 -17C8 -24 28 -22 28 1C28 17 17 30 8 29.500C4 29.3 3 28 0 28C-3 28 -4 29.3 -8 29.500C-17 30 -28 17 -28 1C-28 -22 -8 -24 0 -17Z';
const BERRY = 'M0 -20C12 -24 27 -20 27 -5C27 11 10 31 0 31C-10 31 -27 11 -27 -5C-27 -20 -12 -24 0 -20Z';
const LEMON =
    'M-33 0C-33 -4 -29 -5 -27 -8C-16 -27 16 -27 27 -8C29 -5 33 -4 33 0C33 4 29 5 27 8C16 27 -16 27 -27 8C-29 5 -33 4 -33 0Z';
const NUT = 'M-21 -8H21C23 12 14 24 4 28C2 32 -2 32 -4 28C-14 24 -23 12 -21 -8Z';
const NUT_CAP = 'M-26 -8C-26 -21 -12 -25 0 -25C12 -25 26 -21 26 -8C26 -2 18 -5 0 -5C-18 -5 -26 -2 -26 -8Z';
const CARROT = 'M0 -19C11 -19 19 -15 18 -4C17 10 7 34 0 35C-7 34 -17 10 -18 -4C-19 -15 -11 -19 0 -19Z';
const SEEDS = [
    [-20, -6],
    [20, -6],
    [-15, 12],
    [15, 12],
    [-6, 20],
    [6, 20],
    [0, 26],
];
const GRAPES = [
    [0, 21, 10],
    [-12, 13, 10.5],
    [12, 13, 10.5],
    [-19, -1, 10.5],
    [19, -1, 10.5],
    [-12, -14, 10.5],
    [12, -14, 10.5],
];

/** Each takes its paint and a mood. */
const FRUITS = [
    (paint, mood) => flesh(DROP, paint) + gloss(-9, -8, 8, 3.2, -52) + face(0, 9, mood),
    (paint, mood) =>
        cord('M0 -15Q-1 -24 -5 -28', TONES.bark, 3) +
        flesh(APPLE, paint) +
        leaf(0, -19, 20, 62, tone('#2f9c2c')) +
        gloss(-15, -10, 7, 3.6) +
        face(0, 5, mood),
    (paint, mood) =>
        flesh(
            BERRY,
            paint,
            each(SEEDS, ([x, y]) => flat(oval(x, y, 1.2, 1.9), '#ffe9a0')),
        ) +
        gloss(-17, -11, 5.5, 2.8) +
        cord('M0 -21Q0 -27 3 -30', TONES.leaf, 2.6) +
        each(
            [
                [-100, 19],
                [100, 19],
                [-140, 15],
                [140, 15],
                [180, 13],
            ],
            ([degrees, length]) => leaf(0, -22, length, degrees),
        ) +
        face(0, 2, mood),
    (paint, mood) =>
        leaf(8, -16, 18, -48) + put(0, 2, flesh(LEMON, paint), 1, -24) + gloss(-11, -10, 8, 3.2) + face(0, 3, mood),
    (paint, mood) =>
        cord('M0 -16Q0 -25 -5 -29', TONES.bark, 3) +
        leaf(0, -21, 19, 66) +
        each(GRAPES, ([x, y, radius]) => solid(oval(x, y, radius), paint, gloss(x - 3.5, y - 4.5, 3.2, 1.8))) +
        solid(oval(0, 0, 16.5, 15), paint, '', 0) +
        face(0, -1, mood),
    (paint, mood) =>
        cord('M0 -23Q1 -28 5 -30', TONES.bark, 3.4) +
        flesh(NUT, paint) +
        solid(
            NUT_CAP,
            tone('#6f3c1b', '#a06634', '#4c2510', paint.line),
            each(times(9), (index) => line(`M${index * 9 - 46} -27l22 26m0 -26l-22 26`, '#3d1d0b', 0.9, 0.55)),
            2,
        ) +
        gloss(-12, -18, 6, 2, -20, 0.5) +
        face(0, 7, mood),
    (paint, mood) =>
        put(
            0,
            0,
            each([-36, 36, 0], (degrees) => leaf(0, -15, 19, degrees)) +
                flesh(CARROT, paint, line('M-15 15h8M12 21h-7M-8 27h5', paint.dark, 1.6)) +
                gloss(-9, -12, 4.5, 2.2) +
                put(0, -2, face(0, 0, mood), 0.9),
            1,
            22,
        ),
];

const bareFruit = (type, mood = 'happy') => FRUITS[type](PIECE_TONES[type], mood);

const SPLASHES = [
    [-11, -13, 8],
    [13, 13, 7],
    [-12, 15, 6],
    [14, -9, 5],
];

function splash([x, y, radius], index) {
    const roll = random(index);
    const patch = blob(times(7, (step) => bearing(radius * roll(0.8, 1.3), step * 51)));
    const drip = box(roll(-3, 3), radius * 0.8, 4, radius * 1.4, 2);
    const fleck = oval(...bearing(radius * 1.5, roll(0, 360)), 1.7);
    return put(x, y, flat(drip, MUD.base) + flat(fleck, MUD.base) + solid(patch, MUD, '', 0));
}

/** Any drawing at a stage of dirt: its colour dulls, and mud lands on it splash by splash. */
export function soiled(markup, stage) {
    if (stage === 0) return markup;
    const amount = stage / DIRTIEST;
    const dull = adjust(markup, { saturation: 1 - 0.36 * amount, brightness: 1 - 0.22 * amount });
    return dull + each(SPLASHES, (spot, index) => fade(clamp(amount * SPLASHES.length - index), splash(spot, index)));
}

/** A plain piece of type 0 to 6 at a stage of dirt. */
export const piece = (type, stage = 0) =>
    lifted(soiled(bareFruit(type, stage > DIRTIEST / 3 ? 'sad' : 'happy'), stage));

const haloed = (type, scale) => rimmed('#ffffff', 2, put(0, 0, bareFruit(type), scale));

/** A piece that clears its row, or its column when `upright`. */
export function stripedPiece(type, upright) {
    const degrees = upright ? 90 : 0;
    const paint = PIECE_TONES[type];
    const band = (y) => line(`M-35 ${y}Q0 ${y * 1.25} 35 ${y}`, '#ffffff', 3.6, 0.9);
    const stripes = mask(
        put(0, 0, bareFruit(type), 0.74),
        turn(degrees, each(upright ? [-11.5, 11.5] : [-9, 14], band)),
    );
    const beam = sideways(box(0, 0, CELL, 34, 17), [
        [0, paint.light, 0.1],
        [0.25, '#ffffff', 0.9],
        [0.75, '#ffffff', 0.9],
        [1, paint.light, 0.1],
    ]);
    const tip = closed([
        [33, 0],
        [22, -12],
        [24, 0],
        [22, 12],
    ]);
    const arrows = mirrored(line(tip, '#ffffff', 3.6) + slab(tip, paint, '', 1.2));
    return halo(35, paint.light, 0.9) + turn(degrees, beam) + haloed(type, 0.8) + stripes + turn(degrees, arrows);
}

/** A piece that clears the block around it. */
export function burstPiece(type) {
    const paint = PIECE_TONES[type];
    const rays = slab(starShape(12, 33.5, 25), TONES.gold, '', 1.4);
    return (
        halo(35, '#fff2a8') +
        rays +
        flat(oval(0, 0, 23), paint.light) +
        haloed(type, 0.74) +
        twinkle(22, -22, 8) +
        twinkle(-23, 19, 5.5)
    );
}

/** The rainbow flower, which clears one colour. */
export function rainbowFlower() {
    const petal = 'M0 -6C-19 -16 -14 -32 0 -32C14 -32 19 -16 0 -6Z';
    const order = [2, 6, 3, 1, 0, 4];
    const petals = around(order.length, (index) =>
        solid(petal, PIECE_TONES[order[index]], gloss(-3, -26, 4.5, 2.2, -20), 1.6),
    );
    return (
        halo(35, '#ffffff') +
        rimmed('#ffffff', 1.8, petals) +
        solid(oval(0, 0, 14), TONES.cream, '', 1.6) +
        put(0, -1.5, face(0, 0, 'happy'), 0.72) +
        twinkle(24, -24, 8) +
        twinkle(-25, 23, 6)
    );
}
