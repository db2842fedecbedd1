// What people have built along the road. Each stands on the origin.
import { icon, times } from '#draw';
import {
    around, box, cord, each, flat, halo, line, mirrored, oval, put, rimmed, sideways, slab, solid, tone, TONES, turn,
} from '../brush.js';
import { footShadow } from './plants.js';
import { PIECE_TONES } from '../board/pieces.js';

const GLASS = tone('#8fd8f8', '#fff6c8', '#4aa4e8', '#5f3212');
const PLASTER = tone('#fff0d0', '#fffaea', '#f0d4a0', '#7d5630');

const pane = (x, y, size = 14) =>
    slab(
        box(x, y, size, size, 2),
        GLASS,
        line(`M${x} ${y - size}v${2 * size}M${x - size} ${y}h${2 * size}`, '#ffffff', 1.4),
        1.5,
    );
export const door = (x, width, height) =>
    slab(
        `M${x - width / 2} 0V${width / 2 - height}a${width / 2} ${width / 2} 0 0 1 ${width} 0V0Z`,
        TONES.bark,
        '',
        1.4,
    );
const pennant = (colour) => line('M0 0V-20', TONES.bark.line, 1.6) + slab('M0 -20L15 -15L0 -10Z', tone(colour), '', 1);
const boards = (colour) => each(times(13), (index) => line(`M${index * 10 - 60} 0V-130`, colour, 1, 0.35));

/** An animal or thing from the icon set, with a line round it like everything else on the map. */
export const sticker = (name, size, flip = false) => rimmed('#4a3028', 1.1, icon(name, 0, 0, size, { flip }));

/** The same, standing on the origin. */
export const figure = (name, size, flip = false) =>
    footShadow(size * 0.42) + put(0, -size * 0.44, sticker(name, size, flip));

export const tent = () =>
    footShadow(60) +
    slab('M-16 -62L30 -66L58 -6L22 0Z', tone('#e8642a')) +
    slab('M-54 0L-16 -62L22 0Z', tone('#ffa83c'), flat('M-32 0Q-20 -20 -16 -44Q-12 -20 0 0Z', TONES.bark.line)) +
    put(-16, -62, pennant('#2fb0f8'));

export function barn() {
    const gable = 'M-54 -50L-38 -86L0 -106L38 -86L54 -50';
    const gate =
        slab(box(0, -22, 48, 44), tone('#b8282a')) +
        line('M-24 0V-44H24V0M0 0V-44M-24 -44L0 0L24 -44M-24 0L0 -44L24 0', '#fff8ea', 3);
    const silo = put(
        66,
        -2,
        sideways(box(0, -42, 38, 84), [TONES.steel.light, TONES.steel.base, TONES.steel.dark]) +
            line(`${box(0, -42, 38, 84)}M-19 -21h38M-19 -42h38M-19 -63h38`, TONES.steel.line, 1.3) +
            solid('M-21 -84a21 20 0 0 1 42 0Z', TONES.teal),
    );
    return put(
        -14,
        0,
        put(16, 0, footShadow(84)) +
            silo +
            slab('M-50 0V-52L-36 -84L0 -102L36 -84L50 -52V0Z', tone('#dc3c34'), boards('#640c16')) +
            cord(gable, TONES.cream, 7) +
            gate +
            solid(oval(0, -70, 11), TONES.straw) +
            line(oval(0, -70, 11), '#fff8ea', 3),
    );
}

export function cottage(roofColour, { snowy = false, walls = PLASTER } = {}) {
    const paint = tone(roofColour);
    const tiles = each(times(3), (row) =>
        line(`M${-60 + (row % 2) * 6} ${-72 + row * 11}${'q6 7 12 0'.repeat(10)}`, paint.line, 1, 0.45),
    );
    const snow = snowy ? flat(`M-60 -90H60V-56${'q-7 10 -15 0'.repeat(8)}Z`, '#ffffff') : '';
    const smoke = each(
        [
            [26, -102, 5],
            [32, -113, 7],
        ],
        ([x, y, radius]) => flat(oval(x, y, radius), '#ffffff', 0.7),
    );
    return (
        footShadow(56) +
        smoke +
        slab(box(22, -80, 13, 26, 1), TONES.clay, '', 1.4) +
        slab(box(0, -23, 82, 46, 2), walls) +
        slab('M-51 -40L-34 -82H34L51 -40Z', paint, tiles + snow) +
        door(0, 18, 31) +
        pane(-25, -22) +
        pane(25, -22)
    );
}

export const logCabin = (snowy) => cottage(snowy ? '#c83c34' : '#3f7a5a', { snowy, walls: TONES.wood });

export function windmill() {
    const sail =
        line('M0 0V-62', TONES.bark.line, 3) +
        slab(
            box(9, -39, 16, 44, 1),
            TONES.cream,
            line('M1 -50h16M1 -39h16M1 -28h16M9 -61v44', TONES.wood.dark, 1),
            1.3,
        );
    return (
        footShadow(44) +
        solid('M-32 0L-20 -84H20L32 0Q0 6 -32 0Z', PLASTER) +
        door(0, 18, 28) +
        pane(0, -46, 11) +
        solid('M-25 -82Q-18 -112 0 -114Q18 -112 25 -82Z', TONES.red) +
        put(0, -88, around(4, sail) + solid(oval(0, 0, 5.5), TONES.wood), 1, 38)
    );
}

export function lighthouse() {
    const bands = each([-22, -62], (y) => flat(box(0, y, 70, 20), TONES.red.base));
    return (
        footShadow(36) +
        solid('M-25 0L-15 -96H15L25 0Q0 6 -25 0Z', TONES.snow, bands) +
        door(0, 13, 20) +
        put(0, -108, halo(34, '#fff6b0')) +
        slab(box(0, -107, 22, 20), TONES.gold) +
        slab(box(0, -96, 40, 6, 2), TONES.iron) +
        solid('M-17 -116L0 -132L17 -116Z', TONES.red)
    );
}

export const igloo = () =>
    footShadow(56) +
    solid(
        'M-50 0C-50 -74 50 -74 50 0Q0 8 -50 0Z',
        TONES.snow,
        line(
            'M-50 -18Q0 -8 50 -18M-44 -38Q0 -28 44 -38M-28 -15l3 -19M30 -15l-3 -19M0 -33v-22M-38 2v-18M38 2v-18',
            TONES.snow.line,
            1.1,
            0.7,
        ),
    ) +
    solid('M-20 5V-10a20 20 0 0 1 40 0V5Z', TONES.snow) +
    flat('M-12 5V-8a12 12 0 0 1 24 0V5Z', '#2f5a8c');

export function pagoda() {
    const storey = (level) =>
        put(
            0,
            -level * 35,
            slab(
                box(0, -15, 62, 30),
                TONES.red,
                flat(box(0, -12, 34, 20), '#fff0d0') + line('M-6 -22v20M6 -22v20', TONES.red.dark, 2),
            ) + slab('M-52 -34Q-34 -30 -22 -46H22Q34 -30 52 -34Q46 -24 34 -25H-34Q-46 -24 -52 -34Z', TONES.teal),
            1 - level * 0.13,
        );
    return footShadow(52) + cord('M0 -100V-120', TONES.gold, 3) + each(times(3), storey);
}

export function pyramid(paint = tone('#f0c070')) {
    const courses = each(times(6), (row) => line(`M-90 ${-14 * (row + 1)}H90`, paint.line, 1, 0.3));
    return (
        footShadow(84) +
        slab('M-80 0L0 -98L80 0Q20 10 -80 0Z', paint, courses + flat('M0 -98L26 10H90V0Z', paint.line, 0.25)) +
        put(-14, 2, door(0, 16, 24))
    );
}

export function temple() {
    const paint = tone('#a8b498');
    const steps = each(times(4), (level) => slab(box(0, -9 - level * 18, 130 - level * 24, 18, 2), paint, '', 1.4));
    return (
        footShadow(76) +
        steps +
        slab(
            'M-16 0L-10 -72H10L16 0Z',
            TONES.cream,
            each(times(8), (step) => line(`M-16 ${-8 * (step + 1)}h32`, paint.line, 1, 0.6)),
            1.3,
        ) +
        slab(box(0, -85, 38, 26, 2), paint) +
        put(0, -72, door(0, 14, 19))
    );
}

export function stall(colour) {
    const stripes = each(times(3), (index) => flat(box(index * 24 - 24, -56, 12, 40), colour));
    const wares = each([2, 3, 1], (type, index) =>
        put(index * 19 - 19, -27, solid(oval(0, 0, 8, 7), PIECE_TONES[type], '', 1)),
    );
    return (
        footShadow(42) +
        mirrored(cord('M29 -2V-52', TONES.wood, 3, 1)) +
        wares +
        slab(box(0, -12, 66, 24, 2), TONES.wood, boards(TONES.wood.line)) +
        slab(`M-28 -70H28L36 -50${'a6 6 0 0 1 -12 0'.repeat(6)}Z`, TONES.cream, stripes, 1.4) +
        put(0, -70, pennant(colour))
    );
}

export const well = () =>
    footShadow(26) +
    mirrored(cord('M16 -14V-42', TONES.wood, 3, 1)) +
    slab(
        'M-20 -18V-2Q0 6 20 -2V-18Z',
        TONES.stone,
        line('M-20 -9Q0 -2 20 -9M-7 -14v8M8 -6v8', TONES.stone.line, 1, 0.6),
        1.4,
    ) +
    solid(oval(0, -18, 20, 6), TONES.stone, flat(oval(0, -18, 14, 3.4), '#2a72ac'), 1.3) +
    slab('M-26 -38L-16 -54H16L26 -38Z', TONES.clay, '', 1.4);

export const haystack = () =>
    footShadow(28) +
    solid(
        'M-25 0C-28 -52 28 -52 25 0Q0 6 -25 0Z',
        TONES.straw,
        line('M-14 -6l2 -12M0 -3v-12M14 -6l-2 -12M-7 -22l2 -9M7 -22l-2 -9', TONES.straw.line, 1.1, 0.55),
        1.5,
    );

export const beehive = () =>
    footShadow(18) +
    each(
        [
            [-6, 32],
            [-15, 32],
            [-23, 26],
            [-30, 16],
        ],
        ([y, width]) => solid(box(0, y, width, 11, 5.5), TONES.gold, '', 1.2),
    ) +
    flat(oval(0, -8, 4), TONES.bark.line);

/** A fence of the given length, centred on the origin. */
export function fence(length, paint = TONES.cream) {
    const gaps = Math.round(length / 22);
    const post = (index) => put((index / gaps - 0.5) * length, 0, slab('M-3 0V-19L0 -23L3 -19V0Z', paint, '', 1.1));
    return each([-7, -15], (y) => cord(`M${-length / 2} ${y}h${length}`, paint, 2.4, 1)) + each(times(gaps + 1), post);
}

export function bunting(length) {
    const flag = (index) => {
        const share = (index + 0.5) / 9;
        return put(
            (share - 0.5) * length,
            -62 + 60 * share * (1 - share),
            slab('M-6 0H6L0 14Z', PIECE_TONES[index % 5], '', 0.9),
        );
    };
    return (
        mirrored(cord(`M${length / 2} 0V-64`, TONES.wood, 3, 1)) +
        line(`M${-length / 2} -62Q0 -32 ${length / 2} -62`, TONES.bark.line, 1.2) +
        each(times(9), flag)
    );
}

export const lantern = () =>
    footShadow(10) +
    put(0, -46, halo(30, '#ffe680', 0.8)) +
    cord('M0 -1V-38', TONES.iron, 2.6, 1) +
    slab('M-5 -38L-7 -52H7L5 -38Z', TONES.gold, '', 1.2) +
    slab('M-9 -52L0 -59L9 -52Z', TONES.iron, '', 1.2);

export const campfire = () =>
    put(0, -8, halo(34, '#ffd060', 0.6)) +
    cord('M-13 2L13 -4M13 2L-13 -4', TONES.bark, 4, 1) +
    icon('fire', 0, -16, 30);

export const parasol = (colour) =>
    footShadow(34) +
    put(14, 0, slab(box(0, 0, 44, 14, 2), TONES.teal, '', 1)) +
    turn(
        -10,
        cord('M0 0V-44', TONES.cream, 2.4, 1) +
            solid(
                'M-36 -40C-30 -70 30 -70 36 -40Q0 -46 -36 -40Z',
                tone(colour),
                flat('M0 -64Q-14 -56 -14 -40H14Q14 -56 0 -64Z', '#fff8ea'),
                1.4,
            ),
    );

export const sailboat = (colour) =>
    line('M-34 2q8 4 17 0t17 0t17 0t17 0', '#ffffff', 2, 0.8) +
    slab('M2 -14V-64Q24 -40 27 -14Z', TONES.snow, '', 1.3) +
    slab('M-2 -14V-54L-24 -14Z', tone(colour), '', 1.3) +
    slab('M-30 -11H30Q26 2 16 2H-16Q-26 2 -30 -11Z', TONES.wood, '', 1.4);

export const balloon = (colour) =>
    line('M-9 -20L-5 -8M9 -20L5 -8', TONES.bark.line, 1) +
    slab(box(0, -4, 13, 10, 2), TONES.wood, '', 1.1) +
    solid(
        'M-9 -20C-46 -48 -26 -80 0 -80C26 -80 46 -48 9 -20Z',
        tone(colour),
        flat('M-3 -20C-18 -48 -12 -80 0 -80C12 -80 18 -48 3 -20Z', '#fff8ea'),
        1.3,
    );

export const scarecrow = () =>
    cord('M0 0V-30M-24 -36H24', TONES.straw, 3, 1) +
    slab('M-19 -41H19V-31H9L11 -14H-11L-9 -31H-19Z', tone('#3a86e0'), flat(box(4, -22, 6, 6), TONES.red.base), 1.2) +
    solid(
        oval(0, -49, 9),
        TONES.cream,
        mirrored(flat(oval(3.2, -49, 1.2), TONES.bark.line)) + line('M-3 -45q3 2.4 6 0', TONES.bark.line, 1),
        1.2,
    ) +
    solid('M-16 -53Q-8 -56 -7 -64H7Q8 -56 16 -53Z', TONES.straw, '', 1.2);
