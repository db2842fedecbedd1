// Panels, ribbons, bars and badges. Each function draws into a box of the given size whose corner is the origin, and
// keeps its shadow inside that box. Details are sized for the layout canvas; `atDesignSize` suits them to sprites.
import {
    blur,
    circle,
    clip,
    darken,
    ellipse,
    group,
    linear,
    mix,
    path,
    picture,
    polar,
    polygon,
    radial,
    rect,
    shadow,
    starPoints,
    times,
} from '#draw';
import { bevelled, highlight, shaded, sheen, solid } from './paint.js';
import { COLORS, TONES } from './palette.js';

/** Design units to one unit of the layout canvas. */
export const LAYOUT_SCALE = 1136 / 2048;

/** A picture of `width` x `height` design units from one of the kit's (width, height) functions. */
export const atDesignSize = (width, height, draw, options) =>
    picture(width, height, group({ scale: LAYOUT_SCALE }, draw(width / LAYOUT_SCALE, height / LAYOUT_SCALE)), options);

const { wood, cream, gold } = TONES;

export const nail = (x, y, radius = 9) => [
    circle(x, y + 2, radius + 1, { fill: wood.line, opacity: 0.45 }),
    circle(x, y, radius, solid(gold, 2.5)),
    circle(x - radius * 0.3, y - radius * 0.35, radius * 0.3, COLORS.white),
];

/** Grain runs along each edge, so that it still looks like grain when the middle is stretched. */
function grain(width, height) {
    const style = { stroke: wood.dark, strokeWidth: 2.5, opacity: 0.4 };
    const along = (length, offset, from, to) =>
        `M${length * from} ${offset}Q${(length * (from + to)) / 2} ${offset + 5} ${length * to} ${offset}`;
    const streaks = (length, far) =>
        path(
            along(length, 27, 0.24, 0.5) +
                along(length, 38, 0.44, 0.76) +
                along(length, far - 62, 0.26, 0.6) +
                along(length, far - 50, 0.52, 0.75),
            style,
        );
    return [streaks(width, height), group({ rotate: 90, scale: [1, -1] }, streaks(height, width + 22))];
}

export function woodPanel(width, height, radius = 64) {
    const face = (style) => rect(12, 8, width - 24, height - 42, radius, style);
    return [
        blur(rect(11, 30, width - 22, height - 39, radius, { fill: COLORS.shade, opacity: 0.5 }), 4),
        rect(12, 8, width - 24, height - 27, radius, {
            fill: darken(wood.dark, 0.18),
            stroke: wood.line,
            strokeWidth: 9,
        }),
        face({ fill: linear([wood.light, wood.base, mix(wood.base, wood.dark, 0.35)]) }),
        clip(face('#fff'), grain(width, height)),
        rect(17, 13, width - 34, height - 52, radius - 5, {
            stroke: linear([
                [0, '#fff3cf', 0.95],
                [1, '#ffdf9e', 0.35],
            ]),
            strokeWidth: 5,
        }),
    ];
}

/** A hollow: shaded under its upper edge, lit along its lower one. */
export function hollow(width, height, radius, fill, line, depth) {
    const shape = (style) => rect(3, 3, width - 6, height - 10, radius, style);
    const lip = rect(-4, 1, width + 8, height + 20, radius + 6, { stroke: line, strokeWidth: 16, opacity: depth });
    return [
        rect(2, 6, width - 4, height - 7, radius + 1, { fill: '#fff2cc', opacity: 0.65 }),
        shape({ fill }),
        clip(shape('#fff'), blur(lip, 4)),
        shape({ stroke: line, strokeWidth: 4 }),
    ];
}

export const creamPanel = (width, height, radius = 40) =>
    hollow(width, height, radius, linear([cream.light, cream.base, '#fce8ba']), '#94561e', 0.35);

/** A dark hollow, for white numbers. */
export const well = (width, height, radius = 30) =>
    hollow(width, height, radius, linear(['#6a3713', '#8f5322']), '#4a240a', 0.6);

/** A sand-coloured hollow that groups things on a cream panel. */
export const tray = (width, height, radius = 30) =>
    hollow(width, height, radius, linear(['#efd39b', '#f6e1b2']), '#d3a860', 0.5);

/** A raised card, for one item of many. */
export function card(width, height, tone = cream, radius = 34) {
    return [
        blur(rect(7, 16, width - 14, height - 21, radius, { fill: COLORS.shade, opacity: 0.3 }), 2.5),
        rect(6, 4, width - 12, height - 14, radius, {
            fill: mix(tone.dark, tone.line, 0.25),
            stroke: tone.line,
            strokeWidth: 7,
        }),
        rect(6, 4, width - 12, height - 23, radius, linear([tone.light, tone.base])),
        rect(10, 8, width - 20, height - 31, radius - 4, { stroke: sheen(0.9, 0.25), strokeWidth: 4 }),
    ];
}

/** The width of a ribbon's folded end. */
export const RIBBON_END = 150;

export function ribbon(width, height, tone = TONES.red) {
    const [top, bottom, drop, edge] = [8, height - 46, 30, 84];
    const line = { stroke: tone.line, strokeWidth: 6 };
    const tail = [
        path(`M${edge + 44} ${top + drop}H8L42 ${(top + bottom) / 2 + drop}L8 ${bottom + drop}H${edge + 44}Z`, {
            fill: linear([tone.base, tone.dark]),
            ...line,
        }),
        path(`M${edge + 4} ${bottom - 4}L${edge + 44} ${bottom + drop}V${bottom - 4}Z`, {
            fill: darken(tone.dark, 0.35),
            ...line,
        }),
    ];
    const trim = (y) =>
        path(`M${edge + 20} ${y}H${width - edge - 20}`, {
            stroke: tone === cream ? gold.dark : gold.light,
            strokeWidth: 4,
            opacity: 0.9,
        });
    return shadow(
        [
            tail,
            group({ x: width, scale: [-1, 1] }, tail),
            rect(edge, top, width - 2 * edge, bottom - top, 22, solid(tone, 6)),
            rect(edge + 8, top + 7, width - 2 * edge - 16, (bottom - top) * 0.4, 15, sheen(0.4, 0.06)),
            trim(top + 15),
            trim(bottom - 15),
        ],
        { dy: 5, blur: 3 },
    );
}

export const barTrack = (width, height) => well(width, height, (height - 10) / 2);

export const barFill = (width, height, tone = TONES.green) => [
    rect(1.5, 1.5, width - 3, height - 3, height / 2 - 1.5, solid(tone, 3)),
    rect(height * 0.28, height * 0.15, width - height * 0.56, height * 0.28, height * 0.14, sheen(0.85, 0.25)),
];

/** A round or oblong tag with a white ring, for a count or a word. */
export function badge(width, height, tone = TONES.red) {
    const pill = (inset, style) =>
        rect(inset, inset - 2, width - 2 * inset, height - 2 * inset, height / 2 - inset, style);
    return [
        shadow(pill(6, { fill: COLORS.white, stroke: tone.line, strokeWidth: 3 }), { dy: 3, blur: 1.5 }),
        pill(11, shaded(tone)),
        rect(height * 0.3, 12, width - height * 0.6, height * 0.22, height * 0.11, sheen(0.6, 0.1)),
    ];
}

/** A scalloped seal, for an offer. */
export function seal(size, tone = TONES.red) {
    const middle = size / 2;
    const scallops = (style) => polygon(starPoints(middle, middle - 2, size * 0.44, size * 0.38, 14), style);
    return [
        shadow(bevelled(scallops, tone, size / 45, size / 50), { dy: size / 45, blur: size / 90 }),
        circle(middle, middle - 2, size * 0.32, { stroke: gold.light, strokeWidth: size / 60, opacity: 0.85 }),
    ];
}

/** A cream disc in a golden ring, on which an emblem is shown. */
export function medallion(size) {
    const [middle, radius] = [size / 2, size * 0.45];
    return [
        shadow(circle(middle, size * 0.48, radius, solid(gold, size / 36)), { dy: size / 36, blur: size / 80 }),
        circle(middle, size * 0.48, radius * 0.82, {
            fill: radial([cream.light, cream.base, cream.dark], [0.5, 0.6, 0.62]),
            stroke: gold.line,
            strokeWidth: size / 70,
        }),
    ];
}

/** Beams of light that fade outwards, for behind a prize. */
export function sunburst(size, color = '#fff3a6') {
    const middle = size / 2;
    const beams = times(12, (index) =>
        polygon(
            [
                [middle, middle],
                polar(middle, middle, size, index * 30 - 8),
                polar(middle, middle, size, index * 30 + 8),
            ],
            '#fff',
        ),
    );
    const light = (opacity, radius) =>
        circle(
            middle,
            middle,
            radius,
            radial([
                [0, COLORS.white, opacity],
                [0.35, color, opacity * 0.8],
                [1, color, 0],
            ]),
        );
    return [clip(beams, light(0.9, middle)), light(0.8, middle * 0.7)];
}

/** A leaf that grows from (x, y) towards `rotate` degrees. */
export const leaf = (x, y, length, rotate, tone = TONES.green) =>
    group(
        { x, y, rotate, scale: length / 100 },
        path('M0 0C14 -36 66 -40 100 0C66 36 14 34 0 0Z', solid(tone, 5)),
        path('M6 0Q46 -5 80 0', { stroke: tone.dark, strokeWidth: 4 }),
        highlight('M24 -15Q42 -24 62 -18', 4, 0.6),
    );

export const daisy = (x, y, radius) =>
    group(
        { x, y, scale: radius / 30 },
        times(7, (index) =>
            group(
                { rotate: (index * 360) / 7 },
                ellipse(17, 0, 13, 9, { fill: COLORS.white, stroke: '#c9a06a', strokeWidth: 2 }),
            ),
        ),
        circle(0, 0, 10, solid(gold, 2)),
    );

/** Leaves and daisies for the corner of a frame, in a box of 220 x 200. */
export const sprig = () =>
    shadow(
        [
            leaf(72, 124, 104, -100),
            leaf(76, 128, 136, 6),
            leaf(72, 126, 96, -42),
            leaf(74, 126, 66, 150),
            leaf(78, 130, 78, 46),
            leaf(70, 124, 62, -160),
            daisy(72, 124, 38),
            daisy(124, 152, 23),
        ],
        { dy: 4, blur: 2.5 },
    );
