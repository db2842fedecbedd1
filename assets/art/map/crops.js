// The crops of the farms: what each yields, and the plant in its three stages, standing on the origin.
import { icon, times } from '#draw';
import { bloom, cord, each, flat, leaf, line, mirrored, oval, put, solid, tone, TONES, turn } from '../brush.js';
import { FOLIAGE } from './plants.js';
import { sunflowerHead } from '../board/obstacles.js';
import { PIECE_TONES } from '../board/pieces.js';

const STEM = FOLIAGE.green;

/** An ear of grains or florets, centred on the origin. */
const ear = (paint) => (size) =>
    put(
        0,
        0,
        line('M0 30V-10', paint.dark, 2.4) +
            leaf(0, -12, 18, 0, paint, 1.2) +
            each(times(4), (row) => mirrored(leaf(0, row * 9 - 8, 18, 38, paint, 1.2))),
        size / 60,
    );

const fromIcon = (name) => (size) => icon(name, 0, 0, size);

const tulipHead = (size) =>
    put(
        0,
        0,
        solid(
            'M-17 -20L-8 -10L0 -23L8 -10L17 -20C28 28 -28 28 -17 -20Z',
            TONES.red,
            line('M-8 -10Q-8 8 0 16Q8 8 8 -10', TONES.red.dark, 1.6),
            2.4,
        ),
        size / 58,
    );
const roseHead = (size) =>
    put(0, 0, bloom(27, tone('#f8508c'), TONES.pink) + line('M0 0q5 -4 5 2t-9 3t0 -12', '#96234f', 1.8), size / 60);

const pumpkin = (size) =>
    put(
        0,
        0,
        cord('M0 -16q0 -8 6 -10', STEM, 4) +
            mirrored(solid(oval(13, 4, 15, 20), PIECE_TONES[6], '', 2)) +
            solid(oval(0, 4, 13, 22), PIECE_TONES[6], '', 2),
        size / 60,
    );

const turnip = (size) =>
    put(
        0,
        0,
        each([-30, 30, 0], (degrees) => leaf(0, -8, 22, degrees)) +
            solid(
                'M0 -12C26 -12 24 16 4 22L0 30L-4 22C-24 16 -26 -12 0 -12Z',
                TONES.cream,
                flat(oval(0, -10, 26, 14), '#c858c0'),
                2,
            ),
        size / 60,
    );

const rosette = (length, paint = STEM) =>
    each([-68, 68, -32, 32, 0], (degrees) => leaf(0, 0, length, degrees, paint, 1));

/** How plants grow. Each takes its produce, or nothing while it is unripe. */
const HABITS = {
    stalks: (produce) =>
        each([-22, 22, 0], (degrees) => {
            const height = (produce ? 32 : 24) - Math.abs(degrees) / 5;
            return turn(
                degrees,
                cord(`M0 0V${-height}`, STEM, 1.6, 0.8) +
                    (produce ? put(0, -height, produce(24)) : leaf(0, -height + 4, 11, 0, FOLIAGE.lime, 1)),
            );
        }) + mirrored(leaf(0, 0, 17, 50, STEM, 1)),
    tall: (produce) =>
        cord('M0 0V-28', STEM, 2.6, 1) +
        mirrored(leaf(0, -2, 20, 58, STEM, 1) + leaf(0, -13, 17, 46, STEM, 1)) +
        (produce ? put(0, -34, produce(32)) : leaf(0, -26, 11, 0, FOLIAGE.lime, 1)),
    shrub: (produce) =>
        put(0, -3, rosette(produce ? 28 : 22, FOLIAGE.deep) + rosette(produce ? 20 : 15)) +
        each(
            [
                [0, -27],
                [-11, -11],
                [11, -13],
            ],
            ([x, y]) => (produce ? put(x, y, produce(20)) : put(x * 0.7, y * 0.75, bloom(4))),
        ),
    low: (produce) =>
        rosette(produce ? 23 : 20) + (produce ? put(0, -14, produce(36)) : solid(oval(0, -5, 6), FOLIAGE.lime, '', 1)),
};

const crop = (habit, produce, sway) => ({ grow: HABITS[habit], produce, sway });

/** `produce` draws the harvest at a size, and `sway` is in degrees. A name may not hold a hyphen. */
export const CROPS = {
    wheat: crop('stalks', ear(TONES.gold), 7),
    carrot: crop('low', fromIcon('carrot'), 3),
    tulip: crop('stalks', tulipHead, 6),
    strawberry: crop('shrub', fromIcon('strawberry'), 3),
    corn: crop('tall', fromIcon('ear-of-corn'), 5),
    lavender: crop('stalks', ear(tone('#a878f0')), 7),
    pumpkin: crop('low', pumpkin, 2),
    blueberry: crop('shrub', fromIcon('blueberries'), 3),
    broccoli: crop('low', fromIcon('broccoli'), 2),
    kale: crop('low', fromIcon('leafy-green'), 3),
    turnip: crop('low', turnip, 3),
    rose: crop('stalks', roseHead, 5),
    pineapple: crop('low', fromIcon('pineapple'), 2),
    melon: crop('low', fromIcon('melon'), 2),
    sunflower: crop('tall', (size) => sunflowerHead(size / 2), 6),
    pepper: crop('shrub', fromIcon('hot-pepper'), 4),
    grape: crop('tall', fromIcon('grapes'), 3),
    tomato: crop('shrub', fromIcon('tomato'), 4),
};

const seedling = () =>
    cord('M0 0V-8', STEM, 1.8, 0.9) + leaf(0, -7, 14, -52, FOLIAGE.lime, 1) + leaf(0, -7, 16, 44, FOLIAGE.lime, 1);

/** A plant as a seedling, half grown and ripe. */
export const growthStages = ({ grow, produce }) => [seedling(), grow(), grow(produce)];
