// What falls with the fruit without being fruit: animals, eggs, barrels and rockets, and the overlays on a piece.
import { icon, times } from '#draw';
import {
    box, closed, cord, each, flat, gloss, halo, leaf, lifted, line, mirror, mirrored, outward, oval, put, rimmed,
    sideways, slab, solid, starShape, tone, TONES, turn, twinkle,
} from '../brush.js';
import { piece } from './pieces.js';

/** A row of lamps that counts hits: `lit` of `count` shine. */
export function lamps(y, count, lit, paint = TONES.gold) {
    const lamp = (index) =>
        solid(oval((index - (count - 1) / 2) * 10, y, 3.7), index < lit ? paint : TONES.iron, '', 0.8);
    return flat(box(0, y, count * 10 + 3, 11.5, 5.7), '#241a24', 0.9) + each(times(count), lamp);
}

const creature = (name, size) => lifted(rimmed('#ffffff', 1.8, icon(name, 0, 0, size)));

export const cow = () => creature('cow-face', 64);
export const bee = () => creature('honeybee', 62);

export function basket() {
    const weave =
        each(times(4), (row) =>
            line(`M-30 ${7 + row * 6}Q0 ${12 + row * 6} 30 ${7 + row * 6}`, TONES.straw.line, 1, 0.6),
        ) + each(times(7), (rib) => line(`M${rib * 8 - 24} 0L${rib * 6 - 18} 32`, TONES.straw.line, 1, 0.45));
    return lifted(
        rimmed(
            '#ffffff',
            1.6,
            cord('M-22 2C-24 -38 24 -38 22 2', TONES.wood, 3.6) +
                put(-10, -7, piece(5), 0.42, -18) +
                put(10, -7, piece(5), 0.42, 16) +
                slab('M-26 2H26L21 24Q20 29 14 29H-14Q-20 29 -21 24Z', TONES.straw, weave) +
                slab(box(0, 3, 58, 8, 4), TONES.wood),
        ),
    );
}

function nest() {
    const straws = each(times(8), (index) =>
        line(`M${index * 7 - 29} ${15 + (index % 3) * 4}q6 6 14 ${index % 2 ? 5 : -1}`, TONES.straw.line, 1, 0.6),
    );
    return slab('M-29 12Q0 22 29 12Q30 30 0 31Q-30 30 -29 12Z', TONES.straw, straws);
}

/** An egg needs two hits; after the first its chick looks out. */
export function egg(hitsLeft) {
    if (hitsLeft === 1) return lifted(rimmed('#6a4420', 1.5, put(0, -3, icon('hatching-chick', 0, 0, 58))) + nest());
    const speckles = each(
        [
            [8, -12, 2.4],
            [13, 2, 1.8],
            [-10, 6, 2.2],
            [2, 1, 1.4],
            [3, 11, 2],
        ],
        ([x, y, radius]) => flat(oval(x, y, radius), '#cf9f6c', 0.7),
    );
    return lifted(
        solid(
            'M0 -30C13 -30 22 -8 22 5C22 19 12 26 0 26C-12 26 -22 19 -22 5C-22 -8 -13 -30 0 -30Z',
            TONES.cream,
            speckles,
        ) +
            gloss(-9, -15, 6, 3, -55) +
            nest(),
    );
}

export const crack = (outline, colour, width = 1.6) =>
    put(0.7, 0.9, line(outline, '#ffffff', width * 0.7, 0.45)) + line(outline, colour, width);

/** A barrel with one hoop for each blast that it still needs. */
export function barrel(hoops) {
    const body = 'M-19 -26Q-33 1 -19 27Q0 33 19 27Q33 1 19 -26Z';
    const staves = mirrored(line('M6 -26Q9 2 6 31M14 -26Q22 2 14 30', TONES.bark.line, 1, 0.55));
    const hoop = (y) =>
        sideways(`M-30 ${y - 3}Q0 ${y + 4} 30 ${y - 3}v7Q0 ${y + 11} -30 ${y + 4}Z`, [
            TONES.steel.dark,
            TONES.steel.light,
            TONES.steel.base,
            TONES.steel.dark,
        ]) +
        line(`M-30 ${y - 3}Q0 ${y + 4} 30 ${y - 3}v7Q0 ${y + 11} -30 ${y + 4}Z`, TONES.steel.line, 1) +
        flat(oval(0, y + 4, 1.4), TONES.steel.line);
    const heights = [[0], [-12, 13], [-15, 0, 16]][hoops - 1];
    const split = hoops === 1 ? crack('M-8 -21l4 7l-5 5l3 6M12 29l-3 -8l4 -5', TONES.bark.line) : '';
    const paint = tone('#a8482e', '#dc8454', '#742a1e', '#3c120e');
    return lifted(
        solid(body, paint, staves + split + each(heights, hoop)) + slab(oval(0, -25.5, 19, 5), TONES.wood, '', 1.6),
    );
}

/** An upright rocket whose lowest `filled` thirds have their colours. */
export function rocket(filled = 3) {
    const paint = (third, colour) => (filled > third ? colour : TONES.stone);
    const stripes = each([-8, 4, 16], (y) => line(`M-14 ${y + 4}L14 ${y - 5}`, paint(1, TONES.red).base, 5));
    return (
        mirrored(solid('M9 4Q20 11 19 24L9 18Z', paint(0, TONES.teal))) +
        solid(box(0, 3, 22, 34, 3), filled > 1 ? TONES.cream : TONES.steel, stripes) +
        solid('M0 -33Q11 -25 15 -12H-15Q-11 -25 0 -33Z', paint(2, TONES.red)) +
        gloss(-4, -21, 4.5, 1.7, -58)
    );
}

export const spark = (radius) =>
    halo(radius * 1.5, '#ffd84a') + flat(starShape(8, radius, radius * 0.42), '#ffb01f') + twinkle(0, 0, radius * 0.8);

/** A rocket after `hits` hits; at three its fuse burns. */
export function firecracker(hits) {
    const fuse = cord('M0 20q0 6 -3 8', TONES.straw, 1.8, 0.9);
    if (hits === 3) return halo(35, '#ffe680') + lifted(put(1, -1, fuse + rocket() + put(-3, 28, spark(9)), 0.95, 35));
    return lifted(put(0, -3, fuse + rocket(hits + 1), 0.92, 35) + lamps(26, 3, hits));
}

export function bubble(radius = 33) {
    const film = outward(oval(0, 0, 33), [
        [0.55, '#d8f6ff', 0.06],
        [0.85, '#b8ecff', 0.38],
        [1, '#ffffff', 0.85],
    ]);
    return put(
        0,
        0,
        film +
            line(oval(0, 0, 33), '#8fdcff', 1.3) +
            line('M12 25A28 28 0 0 0 27 7', '#ffb8f2', 2.6, 0.9) +
            line('M-26 -8A27 27 0 0 1 -13 -24', '#ffffff', 3.6, 0.95) +
            flat(oval(-6, -27, 2), '#ffffff'),
        radius / 33,
    );
}

/** Creepers that tie a piece down, one for each layer. */
export function creepers(layers) {
    const paint = tone('#2a8a4a', '#7fd87a', '#1a6236', '#0b2f1a');
    const vine =
        cord('M-29 27C-8 24 -14 4 0 0S10 -24 29 -27', paint, 4.6) +
        leaf(-19, 24, 14, -30, paint) +
        leaf(19, -24, 14, 150, paint) +
        leaf(-8, 8, 12, 120, paint);
    return lifted(vine + (layers > 1 ? mirror(vine) + solid(oval(0, 0, 4.5), paint) : ''));
}

/** A slice of melon, eight of which lie on a dish. */
export function melonSlice() {
    const half = (radius) => `M${-radius} -12A${radius} ${radius} 0 0 0 ${radius} -12Z`;
    const pips = each(
        [
            [-12, -5],
            [-5, 2],
            [5, 2],
            [12, -5],
            [0, -6],
        ],
        ([x, y]) => flat(oval(x, y, 1.3, 2), '#35141c'),
    );
    return lifted(
        solid(
            half(27),
            tone('#2f9c3c'),
            flat(half(23.5), '#eafcc8') + slab(half(21), tone('#ff5566', '#ff8f90', '#f03a54'), pips, 0),
        ),
    );
}

/** The goal of firing specials: a burst with arrows to every side. */
export function anySpecial() {
    const arrow = slab(
        closed([
            [0, -34],
            [10, -22],
            [0, -24.5],
            [-10, -22],
        ]),
        TONES.cream,
        '',
        1.5,
    );
    return (
        halo(35, '#fff2a8') +
        each([0, 90, 180, 270], (degrees) => turn(degrees, arrow)) +
        solid(starShape(8, 24, 15), tone('#ff7a1c')) +
        solid(starShape(5, 14, 6.8), TONES.gold, '', 1.3) +
        twinkle(20, -20, 7)
    );
}
