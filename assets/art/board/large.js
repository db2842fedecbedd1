// What spans several cells: the goo king, the firework wheel, the melon dish and the buried gnomes.
import { times } from '#draw';
import {
    around, bearing, blob, box, closed, each, flat, gloss, lifted, line, mirrored, oval, put, rimmed, slab, solid,
    starShape, tone, TONES,
} from '../brush.js';
import { fangs, glare, GOO } from './obstacles.js';

const SORE_GOO = tone('#b0508e', '#f0a0c8', '#742c68', GOO.line);

/** The goo king. `wince` is 0 at rest, and 1 or -1 for the two ways he flinches. */
export function gooKing(wince = 0) {
    const paint = wince ? SORE_GOO : GOO;
    const body = blob([
        [-44, -48],
        [0, -56],
        [44, -48],
        [62, -14],
        [58, 24],
        [72, 62],
        [40, 66],
        [24, 58],
        [2, 70],
        [-22, 58],
        [-40, 67],
        [-72, 62],
        [-58, 24],
        [-62, -14],
    ]);
    const warts = each(
        [
            [44, 42, 6],
            [-46, 44, 4.5],
            [48, -8, 4],
            [-50, 2, 5],
            [-28, 50, 3],
            [14, 48, 3.6],
        ],
        ([x, y, radius]) => flat(oval(x, y, radius), '#9be84a', 0.85),
    );
    const crown =
        slab(
            closed([
                [-22, -45],
                [-27, -64],
                [-12, -55],
                [0, -67],
                [12, -55],
                [27, -64],
                [22, -45],
            ]),
            TONES.gold,
        ) + solid(oval(0, -52, 3.6), TONES.red, '', 1);
    const eyes = wince ? mirrored(line('M19 -7L5 0L19 6', GOO.line, 3.6)) : glare();
    return lifted(
        put(
            0,
            0,
            solid(body, paint, warts, 2.4) +
                gloss(-36, -34, 12, 5, -40, 0.5) +
                crown +
                put(0, -24, eyes, 1.5) +
                put(0, -7, fangs(), wince ? '1.2 1.5' : '1.7 1.25'),
            wince ? 0.96 : 1,
            wince * 4,
        ),
    );
}

export const lifeBarTrough = () =>
    slab(box(0, 0, 82, 14, 7), tone('#241a34', '#140c20', '#3a2c50', '#f6dfa8'), '', 1.6);
export const lifeBarFill = () =>
    slab(box(0, 0, 76, 9, 4.5), TONES.red, flat(box(0, -2.2, 70, 2.2, 1.1), '#ffffff', 0.55), 0);

const WHEEL_SEGMENTS = 8;

/** The segment that ends at twelve o'clock: turned by one step it is the first. */
function wheelSegment() {
    const [inner, outer, from, to] = [25, 53, -42, -3];
    return `M${bearing(inner, from)}L${bearing(outer, from)}A${outer} ${outer} 0 0 1 ${bearing(outer, to)}L${bearing(inner, to)}A${inner} ${inner} 0 0 0 ${bearing(inner, from)}Z`;
}

export function fireworkWheel() {
    const studs = around(2 * WHEEL_SEGMENTS, solid(oval(0, -60.5, 2.6), TONES.gold, '', 0.8));
    return lifted(
        solid(oval(0, 0, 66), TONES.red, studs, 2.2) +
            solid(oval(0, 0, 56), TONES.gold) +
            around(WHEEL_SEGMENTS, solid(wheelSegment(), TONES.iron, '', 1.3)) +
            solid(oval(0, 0, 21), TONES.red) +
            solid(starShape(5, 16, 7.6), TONES.gold, '', 1.3),
    );
}

export const litWheelSegment = () => solid(wheelSegment(), tone('#5ff0ff', '#ffffff', '#20b4f0', '#ffffff'), '', 1.5);

export function melonDish() {
    const checks = each(
        times(4),
        (index) =>
            flat(box(index * 30 - 45, 0, 15, 120), '#4aa4e8', 0.3) +
            flat(box(0, index * 30 - 45, 120, 15), '#4aa4e8', 0.3),
    );
    return lifted(
        slab(box(0, 0, 133, 133, 20), TONES.wood, '', 2.2) +
            solid(box(0, 0, 117, 117, 13), { ...TONES.cream, line: TONES.wood.line }, checks, 1.5),
    );
}

/** A gnome's head with hat and beard, one cell in size. */
export function gnomeHead() {
    const eye = flat(oval(6.5, 1, 1.9, 2.4), '#35141c') + flat(oval(12, 6, 3.2, 2.2), '#ff7a7a', 0.6);
    return (
        mirrored(solid(oval(19, 2, 4), TONES.skin, '', 1.2)) +
        solid(
            'M-19 0C-24 18 -9 25 0 32C9 25 24 18 19 0Z',
            TONES.snow,
            line('M-8 17l2 6M8 17l-2 6M0 20v6', TONES.snow.dark, 1.2),
            1.3,
        ) +
        solid('M-17 -6H17V4Q12 12 0 9Q-12 12 -17 4Z', TONES.skin, '', 1) +
        mirrored(eye) +
        line('M-4 14Q0 17 4 14', '#a04040', 1.5) +
        solid(oval(0, 7, 4.6, 3.8), tone('#ff9f86'), '', 1) +
        solid(
            'M-21 -2C-18 -16 -8 -29 9 -32C7 -24 17 -14 21 -2Q0 -8 -21 -2Z',
            TONES.red,
            gloss(-7, -17, 6, 1.8, -55, 0.6),
            1.4,
        )
    );
}

/** A whole gnome, one cell wide and two high. */
export function gnome() {
    const coat = tone('#3a86e0');
    const limbs =
        solid(box(10, 50, 15, 20, 4), TONES.leaf, '', 1.4) +
        solid('M2 55H17Q28 56 27 64H2Z', TONES.bark, '', 1.4) +
        put(24, 16, solid(box(0, 0, 12, 32, 6), coat, '', 1.4) + solid(oval(0, 17, 5.5), TONES.skin, '', 1.2), 1, -8);
    const belt = flat(box(0, 32, 60, 8), TONES.bark.dark) + line(box(0, 32, 10, 9, 2), TONES.gold.base, 2.4);
    return (
        mirrored(limbs) +
        solid('M-18 -6H18Q26 20 23 45Q0 50 -23 45Q-26 20 -18 -6Z', coat, belt, 1.4) +
        put(0, -22, gnomeHead(), 1.32)
    );
}

/** The gnome that lies under a block of cells: whole where the block is tall, else his head. */
export function buriedGnome(columns, rows) {
    const figure =
        rows > columns
            ? put(0, 0, gnome(), `${Math.min(columns, rows * 0.58)} ${rows / 2}`)
            : put(0, 0, gnomeHead(), columns * 0.96);
    return rimmed('#ffe9a0', 1.8, figure);
}
