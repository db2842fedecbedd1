// The sheet "cloud_value": the cards of both lotteries.
import { blur, circle, icon, mask, radial, times } from '#draw';
import { coinPile, sprite } from '#kit';
import {
    around, box, centred, each, flat, halo, lifted, line, oval, put, slab, solid, tone, TONES, twinkle,
} from '../art/brush.js';
import { sunflowerHead } from '../art/board/obstacles.js';

const CARD = { width: 86, height: 126 };
const FRONT = tone('#7a3fd0', '#a672f0', '#4a1f96');
const BACK = tone('#2f8fe0', '#62b8f8', '#1c62b8');

const card = (markup) =>
    centred(
        CARD.width,
        CARD.height,
        slab(box(0, 0, CARD.width - 2, CARD.height - 2, 10), TONES.cream, '', 1.6) + markup,
        { density: 2.6, trim: false },
    );
const inset = box(0, 0, CARD.width - 13, CARD.height - 13, 6);

function back() {
    const lattice = each(times(13), (index) =>
        line(`M${index * 18 - 170} -62l124 124m0 -124l-124 124`, '#ffffff', 1.2, 0.25),
    );
    return card(
        solid(inset, BACK, lattice, 1.4) +
            solid(oval(0, 0, 27), TONES.cream, '', 1.4) +
            sunflowerHead(23) +
            each([-43, 43], (y) => twinkle(0, y, 7, '#ffe98a')),
    );
}

/** They lie over the card, so they leave its middle free. */
function rays() {
    const ring = radial([
        [0.3, '#ffffff', 0],
        [0.52, '#ffffff', 0.9],
        [1, '#ffffff', 0],
    ]);
    const beams = flat(oval(0, 0, 120), '#ffc83d', 0.35) + blur(around(14, flat('M0 0L-14 -120H14Z', '#ffee9a')), 2);
    return mask(circle(0, 0, 118, { fill: ring }), beams);
}

export default (out) =>
    out.frames('cloud_value', {
        // Dark, since the game writes the amounts in yellow.
        'poker_front.png': card(solid(inset, FRONT, put(0, -12, around(12, flat('M0 0L-12 -90H12Z', '#ffffff', 0.14))), 1.4)),
        'poker_reverse.png': back(),
        'poker_gold.png': sprite(coinPile, 62, 2.6),
        'poker_firecracker.png': centred(76, 76, halo(38, '#ffd9a0', 1) + lifted(icon('firecracker', 0, 0, 66)), {
            density: 2.6,
        }),
        'light.png': centred(240, 240, rays(), { density: 1 }),
    });
