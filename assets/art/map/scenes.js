// The little scenes that the road bends around. A scene is drawn about its centre, in some 210 by 190 units:
// `ground` lies under the road, and `props` ([x, y, drawing], and how far a wide one reaches to either side) are sorted
// among everything else that stands.
import { random, times } from '#draw';
import {
    bearing, blob, bloom, box, downward, each, flat, leaf, line, mirrored, outward, oval, put, slab, solid, tone, TONES,
    within,
} from '../brush.js';
import { barn, bunting, campfire, fence, figure, haystack, stall, sticker, tent } from './buildings.js';
import { FOLIAGE, poplar, reeds, tree } from './plants.js';

const WATER = tone('#4cc0f0', '#a0e8fc', '#2c98e0', '#e8faff');
const SOIL = tone('#8f5a30', '#a56e3e', '#7a4826', '#55301a');

/** Where a farm's crops stand, from its centre. */
export const CROP_SPOTS = [-30, 10, 50].flatMap((y, row) =>
    [-1.5, -0.5, 0.5, 1.5].map((column) => [column * (40 + row * 2), y]),
);

const yard = () =>
    outward(oval(0, 40, 116, 62), [
        [0.6, '#fff4d4', 0.5],
        [1, '#fff4d4', 0],
    ]);

/** A kidney-shaped outline, a little different for each seed. */
function pondShape(seed) {
    const roll = random(seed);
    const dent = Math.floor(roll(0, 10));
    return blob(
        times(10, (index) => {
            const [x, y] = bearing(index === dent ? 0.7 : roll(0.94, 1.12), index * 36);
            return [x * 96, y * 72];
        }),
    );
}

export const ripple = (x, y) => line(`M${x - 12} ${y}q6 4 12 0t12 0`, '#ffffff', 1.6, 0.65);

/** A sheet of water with its bank. */
export const water = (outline, bank, paint = WATER) =>
    line(outline, bank, 16) +
    line(outline, '#1c2a30', 6, 0.14) +
    downward(outline, [paint.dark, paint.base]) +
    within(outline, line(outline, paint.light, 16, 0.55)) +
    line(outline, paint.line, 2.2);

/** A tilled plot. The game plants its crops, once the player has come this far. */
export function farm() {
    const plot = 'M-78 -58H78Q88 -58 89 -48L96 58Q96 68 86 68H-86Q-96 68 -96 58L-89 -48Q-88 -58 -78 -58Z';
    const ridge = (y) => line(`M-76 ${y + 3}H76`, SOIL.line, 22, 0.45) + line(`M-76 ${y - 2}H76`, SOIL.light, 20);
    const holes = each(CROP_SPOTS, ([x, y]) => flat(oval(x, y - 1, 7, 3), SOIL.line, 0.6));
    return {
        isFarm: true,
        ground: put(0, 6, flat(plot, SOIL.line)) + slab(plot, SOIL, each([-30, 10, 50], ridge) + holes, 2.4),
        props: [[0, -58, fence(168), 84]],
    };
}

/** A building in its yard, with a companion at either side. */
export const homestead = (building, left, right) => ({
    ground: yard(),
    props: [
        [0, 34, building],
        [-58, 72, left],
        [60, 76, right],
    ],
});

export const pasture = (animal, young = animal) => ({
    ground: flat(box(0, 12, 184, 128, 26), '#eaffb0', 0.3),
    props: [
        [0, -44, fence(170, TONES.wood), 85],
        [58, -14, haystack()],
        [-38, 8, figure(animal, 70, true)],
        [32, 58, figure(animal, 64)],
        [-52, 60, figure(young, 36, true)],
        [0, 80, fence(170, TONES.wood), 85],
    ],
});

/** Three creatures under a tree. */
export const wildlife = (shelter, [large, middle, small]) => ({
    props: [
        [36, -14, shelter(random(1))],
        [-36, 20, figure(large, 88, true)],
        [46, 62, figure(middle, 60)],
        [-34, 76, figure(small, 44, true)],
    ],
});

export function orchard(plant) {
    const roll = random('orchard');
    const spots = [
        [-58, -14],
        [0, -22],
        [58, -14],
        [-34, 52],
        [38, 56],
    ];
    return {
        ground: yard(),
        props: [...spots.map(([x, y]) => [x, y, put(0, 0, plant(roll), 0.82)]), [0, 84, figure('basket', 30)]],
    };
}

export function pond(swimmer, { frozen = false, shore = reeds() } = {}) {
    const pad = (x, y) =>
        put(x, y, solid(oval(0, 0, 10, 5), FOLIAGE.green, '', 1) + put(1, -3, bloom(4.5, TONES.pink)));
    const surface = frozen
        ? line('M-60 20L-24 -16M-36 30L4 -10M40 34L66 8', '#ffffff', 4, 0.6)
        : ripple(-34, -20) + ripple(30, 32) + pad(-44, 18) + pad(46, -12);
    return {
        // How far the water and its bank reach from the centre, at most.
        water: { halfWidth: 116, halfHeight: 90, y: 10 },
        ground:
            put(0, 10, water(pondShape(swimmer), frozen ? '#ffffff' : '#ecd9a0', frozen ? TONES.ice : WATER)) +
            put(0, 10, surface),
        props: [
            [0, 28, frozen ? figure(swimmer, 52) : put(0, -21, sticker(swimmer, 52)) + ripple(-12, 0) + ripple(12, 0)],
            [-80, -22, shore],
            [78, 60, shore],
        ],
    };
}

/** Rows of flowers, one row to a colour. */
export function flowerBeds(...colours) {
    const plant = (colour) =>
        line('M0 0V-12', FOLIAGE.deep.base, 2) +
        mirrored(leaf(0, 0, 11, 48, FOLIAGE.green, 0.8)) +
        solid('M-6 -23L-3 -19L0 -24L3 -19L6 -23C9 -8 -9 -8 -6 -23Z', tone(colour), '', 1);
    const rows = times(5, (row) => row * 27 - 40);
    return {
        ground: each(rows, (y) => line(`M-80 ${y - 2}H80`, SOIL.base, 15, 0.85)),
        props: rows.map((y, row) => [
            0,
            y,
            each(times(10), (index) => put(index * 17 - 76, 0, plant(colours[row % colours.length]))),
        ]),
    };
}

export const camp = (visitor) => ({
    ground: yard(),
    props: [
        [-22, 16, tent()],
        [44, 58, campfire()],
        [-46, 76, figure(visitor, 44, true)],
    ],
});

export const market = () => ({
    ground: yard(),
    props: [
        [0, -24, bunting(170), 85],
        [-42, 30, stall('#e8382f')],
        [46, 70, stall('#2fa0e8')],
        [-48, 84, figure('basket', 28)],
    ],
});

/** A river that runs from the horizon to the foreground; the road crosses it on a bridge. */
export const river = (swimmer) => ({
    isRiver: true,
    props: [
        [0, 30, put(0, -14, sticker(swimmer, 40)) + ripple(0, 1)],
        [-50, 4, reeds()],
        [50, 60, reeds()],
    ],
});

/** Where the journey starts. No chapter control stands here, so the yard reaches down to the road. */
export const homeFarm = () => ({
    ground: put(0, 170, yard(), [1.2, 1.9]),
    props: [
        [-92, 40, tree(FOLIAGE.green, '#f02a35')(random(2))],
        [-34, 22, poplar(FOLIAGE.green)(random(3))],
        [84, 30, tree(FOLIAGE.lime)(random(4))],
        [0, 184, put(0, 0, barn(), 1.35)],
        [-92, 212, haystack()],
        [66, 250, figure('tractor', 76, true)],
        [-58, 272, figure('rooster', 48, true)],
        [-16, 280, figure('baby-chick', 24, true)],
        [8, 288, figure('baby-chick', 24, true)],
        [-24, 308, fence(200), 100],
    ],
});
