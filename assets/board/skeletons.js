// The board's skeletal animations: portals, the gem cart, the bubble tub and the blast that clears the whole board.
import { times } from '#draw';
import { centred, numbered, tone, twinkle } from '../art/brush.js';
import { BOLT_COLOURS, rays, shockwave } from '../art/board/effects.js';
import { portalRing, portalVeil } from '../art/board/ground.js';
import { bubble } from '../art/board/items.js';
import { gemCart, HITS_TO_FIRE, washTub } from '../art/board/obstacles.js';
import { CELL } from '../art/board/pieces.js';

const PORTAL_PAINTS = { exit: tone('#ff9a2a'), entrance: tone('#a86aff') };
const CLEAR_SECONDS = 1.5;

/** Keys spread evenly over a duration. */
const evenly = (duration, keys) =>
    keys.map((key, index) => ({ time: (duration * index) / (keys.length - 1), ease: 'sine', ...key }));
const uniform = (scale) => [scale, scale];
const loop = (name, duration, parts) => ({ name, duration, loop: true, parts });

/** A portal's light falls into the cell: upwards from an entrance on its floor, downwards from an exit on its ceiling. */
function portalMovement(name, rotation) {
    const seconds = 1.4;
    const veil = [
        { rotation, scale: [1, 0.6], opacity: 150 },
        { scale: [1, 1], opacity: 255 },
        { scale: [1, 0.6], opacity: 150 },
    ];
    return loop(name, seconds, [
        { frame: `portal_${name}_veil.png`, keys: evenly(seconds, veil) },
        {
            frame: `portal_${name}_ring.png`,
            keys: evenly(seconds, [{ scale: [1, 1] }, { scale: [1.04, 1.2] }, { scale: [1, 1] }]),
        },
    ]);
}

const portals = () => ({
    size: [CELL, CELL],
    frames: Object.fromEntries(
        Object.entries(PORTAL_PAINTS).flatMap(([name, paint]) => [
            [`portal_${name}_ring.png`, centred(CELL, 20, portalRing(paint))],
            [`portal_${name}_veil.png`, centred(CELL, 56, portalVeil(paint))],
        ]),
    ),
    movements: [portalMovement('exit', 180), portalMovement('entrance', 0)],
});

function gems() {
    const seconds = 2.4;
    const glint = (position, index) => ({
        frame: 'gem_glint.png',
        keys: evenly(
            seconds,
            times(7, (step) => ({ position, scale: uniform(step === 2 * index + 1 ? 1 : 0), rotation: step * 45 })),
        ),
    });
    return {
        size: [CELL, CELL],
        frames: { 'gem_cart.png': centred(CELL, CELL, gemCart()), 'gem_glint.png': centred(24, 24, twinkle(0, 0, 11)) },
        movements: [
            loop('glint', seconds, [
                { frame: 'gem_cart.png', keys: [{ time: 0 }] },
                ...[
                    [-8, 24],
                    [22, 12],
                    [-22, 10],
                ].map(glint),
            ]),
        ],
    };
}

/** The fuller the tub, the faster it heaves. */
function tubMovement(hits) {
    const seconds = 2 - 0.45 * hits;
    const rising = (x) => ({
        frame: 'tub_bubble.png',
        keys: evenly(seconds, [
            { position: [x, 6], scale: uniform(0.2), opacity: 255 },
            { position: [x * 1.5, 22], scale: uniform(0.9) },
            { position: [x, 34], scale: uniform(1.1), opacity: 0 },
        ]),
    });
    const heave = evenly(seconds, [{ scale: [1, 1] }, { scale: [0.98, 1.02 + 0.015 * hits] }, { scale: [1, 1] }]);
    return loop(`hits${hits}`, seconds, [
        { frame: `tub_${hits}.png`, keys: heave },
        ...[-15, 8, -3].slice(0, hits + 1).map(rising),
    ]);
}

const bubbleTub = () => ({
    size: [CELL, CELL],
    frames: {
        ...numbered('tub_', HITS_TO_FIRE + 1, (hits) => centred(CELL, CELL, washTub(hits))),
        'tub_bubble.png': centred(16, 16, bubble(7.5)),
    },
    movements: times(HITS_TO_FIRE + 1, tubMovement),
});

/** The flower winds up for half a second; then rings leave it at the pace at which the board clears. */
function clearAll() {
    const burstAt = 0.5;
    const ring = (colour, index) => ({
        frame: `clear_ring_${index}.png`,
        additive: true,
        keys: [
            { time: 0, scale: uniform(0), opacity: 255 },
            { time: burstAt - 0.05 + index * 0.07 },
            { time: 1.1 + index * 0.07, scale: uniform(6.5), opacity: 120 },
            { time: CLEAR_SECONDS, scale: uniform(10), opacity: 0 },
        ],
    });
    const beams = (spin) => ({
        frame: 'clear_rays.png',
        additive: true,
        keys: [
            { time: 0, scale: uniform(0), rotation: 0, opacity: 255 },
            { time: burstAt, scale: uniform(2), rotation: spin },
            { time: 0.8, scale: uniform(5), rotation: spin * 1.5, opacity: 80 },
            { time: CLEAR_SECONDS, scale: uniform(6), rotation: spin * 2, opacity: 0 },
        ],
    });
    const flower = {
        frame: 'fruit_7_0.png',
        keys: [
            { time: 0, scale: uniform(0.8), ease: 'sine' },
            { time: 0.35, scale: uniform(2.2), rotation: 300 },
            { time: burstAt, scale: uniform(1.5), rotation: 540, opacity: 255 },
            { time: 0.8, scale: uniform(5), rotation: 720, opacity: 0 },
        ],
    };
    const colours = BOLT_COLOURS.slice(0, 3);
    return {
        size: [2 * CELL, 2 * CELL],
        frames: {
            ...numbered('clear_ring_', colours.length, (index) =>
                centred(160, 160, shockwave(80, colours[index]), { density: 1.5 }),
            ),
            'clear_rays.png': centred(200, 200, rays(14, 100, '#ffd84a')),
        },
        movements: [
            {
                name: 'ClearAllArmature',
                duration: CLEAR_SECONDS,
                loop: false,
                parts: [beams(70), beams(-50), ...colours.map(ring), flower],
            },
        ],
    };
}

export default (out) => {
    out.skeleton('PotalsArmature', portals());
    out.skeleton('GemsArmature', gems());
    out.skeleton('paopaoArmature', bubbleTub());
    out.skeleton('ClearAllArmature', clearAll());
};
