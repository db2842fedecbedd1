// What stands on the horizon. A skyline is drawn across one picture's width, with its foot on y = 0.
import { mix, times } from '#draw';
import { box, downward, each, fade, flat, line, oval, pick, put, tone, within } from '../brush.js';
import { pyramid, sailboat } from './buildings.js';
import { ripple } from './scenes.js';

const SPOTS = [
    [90, 0.7],
    [560, 0.85],
    [1040, 0.75],
    [310, 1],
    [810, 1.05],
];
const spread = (draw) => (roll) =>
    each(SPOTS, ([x, size]) => put(x + roll(-40, 40), 0, draw(roll), [size, size * 0.82]));

export const mountains = (colour, snowy = true) =>
    spread((roll) => {
        const peak = roll(-20, 20);
        const outline = `M-200 0L-90 -78L-62 -70L${peak - 8} -142Q${peak} -149 ${peak + 8} -142L74 -78L100 -84L200 0Z`;
        const cap = snowy ? flat('M-90 -160H90V-96L44 -108L26 -88L4 -106L-20 -86L-36 -106L-90 -94Z', '#ffffff') : '';
        const shade = flat(`M${peak} -150L${peak + 16} -96L${peak - 4} -60L30 0H200V-150Z`, '#28305a', 0.16);
        return downward(outline, [colour, mix(colour, '#ffffff', 0.45)]) + within(outline, cap + shade);
    });

export const mesas = (colour) =>
    spread((roll) => {
        const half = roll(36, 80);
        const outline = `M${-half - 70} 0L${-half - 14} -60L${-half - 6} -118Q0 -128 ${half + 6} -118L${half + 14} -60L${half + 70} 0Z`;
        const strata = each([-102, -80, -58], (y) => line(`M-160 ${y}H160`, '#fff0d0', 6, 0.25));
        return (
            downward(outline, [colour, mix(colour, '#ffe8c0', 0.5)]) +
            within(outline, strata + flat(`M${half * 0.4} -130L${half * 0.7} 0H200V-130Z`, '#401830', 0.16))
        );
    });

/** Round hills, striped with fields. */
export const downs = (...colours) =>
    spread((roll) => {
        const outline = 'M-250 0C-130 -30 -110 -108 0 -108S130 -30 250 0Z';
        const field = (index) =>
            flat(
                `M${index * 46 - 140} -120h46Q${index * 76 - 120} -60 ${index * 100 - 200} 0h-100Q${index * 76 - 196} -60 ${index * 46 - 140} -120Z`,
                pick(roll, colours),
            );
        return flat(outline, colours[0]) + within(outline, each(times(6), field)) + flat(outline, '#e4f6ff', 0.35);
    });

export const pinnacles = (colour) =>
    spread((roll) =>
        each(
            [
                [-70, 0.72],
                [76, 0.6],
                [0, 1],
            ],
            ([x, size]) =>
                put(
                    x,
                    0,
                    downward(`M-70 0C-44 -40 -50 -140 ${roll(-8, 8)} -140S44 -40 70 0Z`, [
                        colour,
                        mix(colour, '#ffffff', 0.6),
                    ]),
                    size,
                ),
        ),
    );

export const pyramids = spread(() =>
    fade(0.75, put(0, -26, pyramid(tone('#f4cc8c', undefined, undefined, '#d8a468')), 0.9)),
);

/** The open sea. It runs on behind the hills of the lands at either side. */
export const sea = (roll) =>
    downward('M-260 -42H1396V20H-260Z', ['#2c98e0', '#6ce0ec']) +
    each(times(22), () => ripple(roll(0, 1136), roll(-34, -8))) +
    put(330, -24, sailboat('#e8382f'), 0.6) +
    put(760, -30, sailboat('#ffc527'), 0.42);

export const cloud = (opacity) =>
    fade(
        opacity,
        downward(`${box(0, 0, 130, 26, 13)}`, ['#ffffff', '#e2f0fc']) +
            each(
                [
                    [-28, -13, 21],
                    [6, -22, 28],
                    [36, -10, 18],
                ],
                ([x, y, radius]) => flat(oval(x, y, radius), '#ffffff'),
            ),
    );
