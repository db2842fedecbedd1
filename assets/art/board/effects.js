// Explosions and light. An animated one is a function of t, which runs from 0 to 1 over its frames.
import { blur, mix, random, times } from '#draw';
import {
    around, bearing, box, centred, clamp, each, easeOut, fade, flat, halo, line, outward, oval, polyline, put, solid,
    starShape, TONES, turn, twinkle,
} from '../brush.js';

export const BOLT_COLOURS = ['#58c8ff', '#ff6ae8', '#ffd84a', '#7dff6a', '#ff8a5a'];

export const shockwave = (radius, colour) =>
    outward(oval(0, 0, radius), [
        [0.55, colour, 0],
        [0.86, colour, 0.7],
        [0.94, '#ffffff', 1],
        [1, colour, 0],
    ]);

export const rays = (count, radius, colour) =>
    outward(starShape(count, radius, radius * 0.16), [
        [0, '#ffffff', 1],
        [0.4, colour, 0.9],
        [1, colour, 0.1],
    ]);

/** The pop of a cleared piece, 64 units across. */
export function pop(t) {
    const spread = easeOut(t * 1.5);
    const flash = fade(1 - t * 3.5, halo(14 + 14 * spread, '#fffbe0') + rays(8, 14 + 17 * spread, '#fff0a0'));
    const ring = fade(1 - t * 1.9, line(oval(0, 0, 7 + 17 * spread), '#ffffff', 3.6 * (1 - spread) + 0.5));
    const sparks = around(6, (index) =>
        twinkle(
            0,
            -(8 + (index % 2 ? 14 : 19) * easeOut(t)),
            0.3 + 4.4 * Math.sin(Math.PI * Math.sqrt(t)),
            index % 2 ? '#ffffff' : '#ffe98a',
        ),
    );
    return flash + ring + turn(15 + 25 * t, sparks);
}

/** The blast of an area special, 130 units across: a flash, a fireball, then a ring of puffs. */
export function blast(t) {
    const roll = random(3);
    const spread = easeOut(t * 1.6);
    const cooling = clamp(t * 2.2);
    const paint = {
        light: '#fffef0',
        base: mix('#ffd23c', '#fff4e0', cooling),
        dark: mix('#ff6a1c', '#e0c0a8', cooling),
    };
    const puff = (index) => {
        const [x, y] = bearing((index % 2 ? 30 : 41) * spread, index * 25.7 + roll(-8, 8));
        const radius = roll(11, 17) * clamp(0.35 + t * 5) * clamp((roll(0.7, 1) - t) * 1.7);
        const lobes =
            around(5, flat(oval(0, -radius * 0.5, radius * 0.6), paint.dark)) +
            put(-radius * 0.1, -radius * 0.16, around(5, flat(oval(0, -radius * 0.42, radius * 0.52), paint.base)));
        return radius > 0.3
            ? put(x, y, lobes + flat(oval(-radius * 0.2, -radius * 0.3, radius * 0.45), paint.light, 0.7))
            : '';
    };
    const star = (radius, colour) => flat(starShape(11, radius, radius * 0.58), colour);
    const fireball = fade(
        1.6 - t * 4.5,
        put(0, 0, star(58, '#ff7a1c') + star(47, '#ffd23c') + star(32, '#ffffff'), 0.3 + 0.75 * easeOut(t * 4), t * 40),
    );
    const embers = around(10, (index) =>
        twinkle(0, -(index % 2 ? 46 : 57) * easeOut(t * 1.2), 0.3 + 6 * (1 - t) * clamp(t * 6), '#ffe98a'),
    );
    return (
        fade(1 - t * 2, halo(64, '#ffc84a') + shockwave(18 + 46 * easeOut(t * 2.6), '#ffe9a0')) +
        each(times(14), puff) +
        fireball +
        embers
    );
}

/** Where lightning strikes, 80 units across. */
export const strike = (colour, t) =>
    halo(26 + 12 * t, colour, 1 - 0.45 * t) +
    turn(t * 24, rays(8, 28 + 11 * t, colour)) +
    shockwave(16 + 20 * t, colour) +
    twinkle(0, 0, 24 - 12 * t);

/** A bolt that runs from left to right. */
export function bolt(length, colour, seed) {
    const roll = random(seed + 11);
    const joints = 14;
    const strand = (sway) =>
        polyline(
            times(joints + 1).map((joint) => [
                (joint / joints - 0.5) * (length - 12),
                joint % joints ? roll(0.2, 1) * sway * (joint % 2 ? 1 : -1) : 0,
            ]),
        );
    const [main, side] = [strand(9), strand(-14)];
    return (
        blur(line(main, colour, 12), 3.4) +
        line(side, colour, 1.8, 0.9) +
        line(main, colour, 5.5) +
        line(main, '#ffffff', 2.6)
    );
}

/** The upright beam along a cleared line. */
export const beam = (width, length) =>
    outward(oval(0, 0, width / 2, length / 2), [
        [0, '#ffffff', 1],
        [0.3, '#fff6c0', 0.95],
        [0.6, '#ffc84a', 0.55],
        [1, '#ff9a2a', 0],
    ]);

/** The small pictures that particles are made of, each 32 units across. The white ones take their emitter's colours. */
const MOTES = {
    glow: () => halo(16, '#ffffff'),
    twinkle: () => halo(11, '#ffffff', 0.7) + twinkle(0, 0, 16),
    star: () => line(starShape(5, 13, 6.4), '#ffffff', 3) + flat(starShape(5, 13, 6.4), '#ffffff'),
    juice: () =>
        solid(oval(0, 0, 13), { light: '#ffffff', base: '#f0f0f0', dark: '#b8b8b8', line: '#909090' }, '', 1.5),
    shard: () => flat('M-4 -15L11 -3L3 15L-10 5Z', '#d0d0d0') + flat('M-4 -15L11 -3L-1 2L-10 5Z', '#ffffff'),
    rubble: () =>
        solid('M-9 -12L6 -14L14 -2L9 12L-6 14L-14 2Z', {
            ...TONES.stone,
            base: '#e0e0e0',
            light: '#ffffff',
            dark: '#a0a0a0',
        }),
    splinter: () => flat(box(0, 0, 7, 30, 2), '#b8b8b8') + flat(box(-1, -1, 4, 27, 2), '#ffffff'),
    petal: () =>
        solid(
            'M0 14C-15 2 -11 -13 -3 -14L0 -10L3 -14C11 -13 15 2 0 14Z',
            { light: '#ffffff', base: '#ffffff', dark: '#dcdcdc' },
            '',
            0,
        ),
};

export const mote = (kind) => centred(32, 32, MOTES[kind](), { trim: false });
