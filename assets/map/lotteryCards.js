// The sheet "cloud_value": the cards of both lotteries.
import { icon, times } from '#draw';
import { coinPile, sprite } from '#kit';
import {
    around, box, centred, each, flat, halo, lifted, line, oval, put, slab, solid, tone, TONES, twinkle, within,
} from '../art/brush.js';
import { rays } from '../art/board/effects.js';
import { sunflowerHead } from '../art/board/obstacles.js';

const CARD = { width: 86, height: 126 };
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

export default (out) =>
    out.frames('cloud_value', {
        'poker_front.png': card(
            within(inset, put(0, -12, around(12, flat('M0 0L-12 -90H12Z', '#ffd84a', 0.2)))) +
                line(inset, TONES.gold.dark, 1.8),
        ),
        'poker_reverse.png': back(),
        'poker_gold.png': sprite(coinPile, 62, 2.6),
        'poker_firecracker.png': centred(76, 76, halo(38, '#ff7a5a', 0.6) + lifted(icon('bomb', 0, 0, 64)), {
            density: 2.6,
        }),
        'light.png': centred(240, 240, halo(110, '#ffe680', 0.7) + rays(12, 120, '#ffe680'), { density: 1 }),
    });
