// What grows beside the road. Each stands on the origin, and the wild ones take a generator for their differences.
import { times } from '#draw';
import {
    around, bloom, cord, each, flat, halo, leaf, line, mirrored, oval, pick, put, solid, tone, TONES, turn,
} from '../brush.js';
import { boulder } from '../board/obstacles.js';

export const FOLIAGE = {
    green: tone('#4fb53a', '#9be25a', '#2f8c38', '#1f6230'),
    lime: tone('#86c838', '#cdf070', '#569c2c', '#3a6c20'),
    deep: tone('#26885a', '#5cc070', '#186448', '#0e4234'),
    blossom: tone('#ffa6c8', '#ffe2ee', '#ee74a8', '#b84a80'),
    white: tone('#ffe6ee', '#ffffff', '#f4b8d0', '#c07898'),
    amber: tone('#f7a428', '#ffd868', '#dc741c', '#964814'),
    rust: tone('#e4562c', '#ff9a54', '#b43426', '#76201a'),
    olive: tone('#8ea43c', '#c8d468', '#667e30', '#435420'),
    violet: tone('#8a62d8', '#c8a4ff', '#5e42b0', '#382478'),
    lagoon: tone('#28b0a8', '#7cecd0', '#187c8c', '#0e4c60'),
};

/** The shadow that a thing casts on the ground. */
export const footShadow = (radius) => flat(oval(radius * 0.12, 0, radius, radius * 0.26), '#1c2a30', 0.2);

/** Overlapping balls of leaves with one line around them all. */
function crown(balls, paint) {
    const shape = ([x, y, radius]) => oval(x, y, radius);
    const dapple = ([x, y, radius]) =>
        line(
            `M${x - radius * 0.5} ${y - radius * 0.3}q${radius * 0.2} ${-radius * 0.35} ${radius * 0.55} ${-radius * 0.3}`,
            paint.light,
            2.4,
            0.8,
        );
    return (
        line(each(balls, shape), paint.line, 3.2) +
        each(balls, (ball) => solid(shape(ball), paint, '', 0) + dapple(ball))
    );
}

const trunk = (height, width) =>
    solid(
        `M${-width} 0Q${-width * 0.5} -8 ${-width * 0.55} ${-height}H${width * 0.55}Q${width * 0.5} -8 ${width} 0Q0 3 ${-width} 0Z`,
        TONES.bark,
        '',
        1.4,
    );
const FRUIT_SPOTS = [
    [-22, -44],
    [-6, -36],
    [18, -42],
    [6, -58],
    [-13, -66],
    [24, -56],
    [8, -76],
];

export const tree = (paint, fruit) => (roll) =>
    footShadow(32) +
    trunk(34, 8) +
    crown(
        [
            [roll(-4, 4), -70, 21],
            [-19, -52, roll(17, 21)],
            [19, -53, roll(17, 21)],
            [0, -45, 20],
        ],
        paint,
    ) +
    (fruit ? each(FRUIT_SPOTS, ([x, y]) => solid(oval(x + roll(-2, 2), y, 4), tone(fruit), '', 0.9)) : '');

export const poplar = (paint) => (roll) =>
    footShadow(18) +
    trunk(16, 5) +
    put(
        0,
        -10,
        solid(
            'M0 0C-24 -2 -16 -56 0 -88C16 -56 24 -2 0 0Z',
            paint,
            line('M-7 -24q-2 -12 1 -22', paint.light, 2.4, 0.8),
            1.6,
        ),
        [1, roll(0.85, 1.1)],
    );

export const pine =
    (paint, snowy = false) =>
    (roll) => {
        const tier = (index) => {
            const [half, y] = [32 - index * 7.5, -12 - index * 22];
            const cap = snowy
                ? flat(`M-40 ${y - 44}H40V${y - 16}q-8 10 -16 0t-16 2t-16 -2t-16 2t-16 -2Z`, '#ffffff')
                : '';
            return solid(
                `M0 ${y - 42}Q${half * 0.4} ${y - 16} ${half} ${y - 2}Q0 ${y + 9} ${-half} ${y - 2}Q${-half * 0.4} ${y - 16} 0 ${y - 42}Z`,
                paint,
                cap,
                1.6,
            );
        };
        return footShadow(28) + trunk(16, 6) + put(0, 0, each(times(3), tier), [1, roll(0.9, 1.12)]);
    };

export function palm(roll) {
    const lean = roll(-18, 18);
    const frond = (degrees) => turn(degrees, solid('M0 0C12 -22 38 -18 48 6C34 -2 16 -3 0 0Z', FOLIAGE.green, '', 1.3));
    return (
        footShadow(28) +
        cord(`M0 -2Q${-lean * 0.3} -40 ${lean} -76`, TONES.wood, 8) +
        put(lean, -78, mirrored(each([-48, -12, 26], frond)) + mirrored(solid(oval(4.5, 4, 5), TONES.bark, '', 1)))
    );
}

export const acacia = (roll) =>
    footShadow(40) +
    cord('M0 -2Q2 -26 -18 -52M0 -22Q8 -36 22 -50', TONES.bark, 5) +
    put(
        0,
        -58,
        crown(
            [
                [roll(-8, 8), -14, 26],
                [-30, 2, 21],
                [30, 4, 21],
                [0, 6, 22],
            ],
            FOLIAGE.olive,
        ),
        [1, 0.5],
    );

export const cactus = (roll) =>
    footShadow(20) +
    cord(`M0 -26H-10Q-17 -26 -17 -34V${roll(-54, -44)}M0 -18H10Q17 -18 17 -26V${roll(-48, -36)}`, FOLIAGE.green, 9) +
    cord('M0 -6V-62', FOLIAGE.green, 13) +
    put(2, -69, bloom(5, TONES.pink));

export function bamboo(roll) {
    const cane = (x) => {
        const height = roll(72, 104);
        const joints = each(times(4), (joint) => line(`M-3 ${(-height * (joint + 1)) / 5}h6`, FOLIAGE.lime.line, 1.3));
        const leaves = each([0.55, 0.8, 1], (share) =>
            leaf(0, -height * share, 19, roll(35, 80) * pick(roll, [-1, 1]), FOLIAGE.green, 1),
        );
        return put(x, 0, cord(`M0 -2V${-height}`, FOLIAGE.lime, 5, 1.2) + joints + leaves, 1, x * 0.4);
    };
    return footShadow(22) + each([-14, 13, 0], cane);
}

export const toadstool =
    (colour, size = 1) =>
    () => {
        const spots = each(
            [
                [-16, -46, 5],
                [4, -58, 6],
                [19, -43, 4.5],
            ],
            ([x, y, radius]) => flat(oval(x, y, radius, radius * 0.75), '#fffbe8'),
        );
        return put(
            0,
            0,
            footShadow(26) +
                solid('M-11 0Q-7 -16 -8 -38H8Q7 -16 11 0Q0 4 -11 0Z', TONES.cream, '', 1.5) +
                solid('M-34 -36C-30 -74 30 -74 34 -36Q0 -26 -34 -36Z', tone(colour), spots, 1.6),
            size,
        );
    };

export const bush = (paint, berries) => (roll) =>
    footShadow(24) +
    crown(
        [
            [roll(-3, 3), -17, 13],
            [-14, -9, 10],
            [14, -9, 10],
            [0, -8, 10],
        ],
        paint,
    ) +
    (berries
        ? each(
              [
                  [-14, -11],
                  [-3, -21],
                  [3, -9],
                  [14, -13],
              ],
              ([x, y]) => flat(oval(x, y, 2.5), berries),
          )
        : '');

export const fern = () => each([-72, 72, -38, 38, 0], (degrees) => leaf(0, 0, 26, degrees, FOLIAGE.deep, 1.1));

export const flowers =
    (...colours) =>
    (roll) => {
        const colour = pick(roll, colours);
        const head = around(5, flat(oval(0, -3, 2.3), colour)) + flat(oval(0, 0, 1.8), '#ffb81c');
        return each(
            [
                [-9, 1],
                [1, -5],
                [9, 3],
            ],
            ([x, y]) => put(x + roll(-2, 2), y, line('M0 0v-7', '#2f8c38', 1.3) + put(0, -9, head)),
        );
    };

export const rock =
    (paint = TONES.stone) =>
    (roll) =>
        footShadow(17) +
        put(0, -8, boulder(0, 0, 13, Math.floor(roll(0, 6)), paint) + boulder(14, 6, 7, 1, paint), [1, 0.8]);

export const reeds = () =>
    each(
        [-6, 0, 6],
        (x) =>
            line(`M${x / 2} 0L${x} ${-24 + Math.abs(x)}`, FOLIAGE.deep.base, 1.6) +
            line(`M${x} ${-22 + Math.abs(x)}v-6`, TONES.bark.dark, 3.6),
    );

export const crystals = (colour) => () =>
    put(0, -10, halo(26, colour, 0.5)) +
    each(
        [
            [-28, 0.7],
            [26, 0.8],
            [0, 1],
        ],
        ([degrees, size]) =>
            put(
                0,
                0,
                solid('M-4 0L-7 -20L0 -29L7 -20L4 0Z', tone(colour), flat('M0 0V-29H-8V0Z', '#ffffff', 0.35), 1.1),
                size,
                degrees,
            ),
    );
