// The things that the player wins and spends. Each is a picture of 100 x 100: `place` it in a drawing, or make a
// frame of it with `sprite` or `layoutSprite`.
import { circle, clip, ellipse, group, icon, linear, path, polar, polygon, rect, starPoints, times } from '#draw';
import { rainbowFlower } from '../art/board/pieces.js';
import { glyph } from './buttons.js';
import { bevelled, emblem, glint, highlight, solid } from './paint.js';
import { COLORS, TONES } from './palette.js';
import { leaf } from './surfaces.js';

const { gold, red, blue, green, orange, purple, wood, cream, grey } = TONES;

/** The face of a coin round the origin, 86 across. It bears a sprouting seed. */
const coinFace = [
    circle(0, 4, 41, { fill: '#d9800a', stroke: gold.line, strokeWidth: 4 }),
    circle(0, -1, 41, solid(gold, 3.5)),
    circle(0, -1, 30, { fill: linear(['#f5a312', '#ffd84a']), stroke: '#d9860c', strokeWidth: 2.5 }),
    [
        [2, '#c4740a'],
        [0, '#fff6b0'],
    ].map(([y, fill]) =>
        group(
            { y },
            path('M0 18V0', { stroke: fill, strokeWidth: 5.5 }),
            path('M0 4C-16 6 -22 -4 -21 -14C-8 -15 0 -8 0 4ZM0 -1C0 -15 8 -21 21 -20C22 -8 15 1 0 -1Z', fill),
        ),
    ),
    highlight('M-33 -13A35 35 0 0 1 -12 -34', 4),
];

export const coin = emblem(group({ x: 50, y: 47 }, coinFace));

const lyingCoin = (x, y) =>
    group(
        { x, y },
        path('M-21 0V7A21 9 0 0 0 21 7V0Z', {
            fill: linear([gold.base, gold.dark, '#d9800a'], [0, 0, 1, 0]),
            stroke: gold.line,
            strokeWidth: 2.2,
        }),
        ellipse(0, 0, 21, 9, { fill: linear([gold.light, gold.base]), stroke: gold.line, strokeWidth: 2.2 }),
        ellipse(0, 0, 13.5, 5, { stroke: gold.dark, strokeWidth: 1.8 }),
    );

/** `count` coins lying on one another, the lowest at (x, y); 42 wide. */
export const coinStack = (x, y, count) => times(count, (index) => lyingCoin(x + (index % 2) * 1.5, y - index * 8.5));

export const coinPile = emblem(
    coinStack(52, 58, 6),
    coinStack(26, 72, 4),
    group({ x: 68, y: 66, scale: 0.6 }, coinFace),
    glint(80, 24, 10),
);

/** A star's outline with rounded points. */
function roundedStar(style) {
    const corners = starPoints(50, 52, 51, 26);
    const towards = ([x, y], [toX, toY], share) => `${x + (toX - x) * share} ${y + (toY - y) * share}`;
    const data = corners.map((corner, index) => {
        const share = index % 2 ? 0.08 : 0.3;
        return `${index ? 'L' : 'M'}${towards(corner, corners.at(index - 1), share)}Q${corner.join(' ')} ${towards(corner, corners[(index + 1) % 10], share)}`;
    });
    return path(`${data.join('')}Z`, style);
}

const starFacets = times(5, (index) =>
    polygon([[50, 52], polar(50, 52, 51, index * 72 - 90), polar(50, 52, 26, index * 72 - 54)], {
        fill: '#e87c00',
        opacity: 0.24,
    }),
);

export const star = emblem(
    bevelled(roundedStar, gold, 3.2, 2.6),
    clip(roundedStar('#fff'), starFacets),
    highlight('M41 31L48 17', 3.5),
    glint(27, 43, 6),
);

export const emptyStar = emblem(
    roundedStar({ fill: '#6f4520', stroke: '#6f4520', strokeWidth: 6.4 }),
    roundedStar(linear(['#96693c', '#c7a06c'])),
);

const gem = (x, y, radius, tone) => [
    circle(x, y, radius, solid(tone, 2)),
    circle(x - radius * 0.3, y - radius * 0.35, radius * 0.28, COLORS.white),
];

export const crown = emblem(
    path('M24 66Q24 34 50 34Q76 34 76 66Z', solid(red)),
    bevelled(
        (style) => path('M19 74L10 32Q26 52 33 50Q42 44 50 20Q58 44 67 50Q74 52 90 32L81 74Z', style),
        gold,
        3,
        2.4,
    ),
    rect(15, 69, 70, 16, 7, solid(gold)),
    highlight('M23 73.5H50', 2.5),
    gem(11, 29, 6.5, gold),
    gem(89, 29, 6.5, gold),
    gem(50, 16, 7.5, gold),
    gem(50, 56, 8, red),
    gem(30, 61, 4.5, blue),
    gem(70, 61, 4.5, blue),
);

const ticketShape = (style) =>
    path(
        'M-37 -26H37Q43 -26 43 -20V-9A9 9 0 0 0 43 9V20Q43 26 37 26H-37Q-43 26 -43 20V9A9 9 0 0 0 -43 -9V-20Q-43 -26 -37 -26Z',
        style,
    );

export const ticket = emblem(
    group(
        { x: 50, y: 48, rotate: -18, scale: 0.95 },
        bevelled(ticketShape, { light: '#ffa6c8', base: '#f8589a', dark: '#d42c74', line: '#7d1243' }, 3, 2.4),
        rect(-27, -18, 54, 36, 6, { fill: linear([cream.light, cream.dark]), stroke: '#a81c58', strokeWidth: 2 }),
        polygon(starPoints(0, 1, 14.5, 7), solid(gold, 2.2)),
        [-20, 20].map((x) => circle(x, 0, 2.4, '#f8589a')),
    ),
);

const heartShape = (style) => path('M50 88C20 68 8 52 8 34C8 10 40 6 50 28C60 6 92 10 92 34C92 52 80 68 50 88Z', style);

export const heart = emblem(bevelled(heartShape, red, 3.5, 3), highlight('M19 34Q20 23 31 22', 5));
export const lostHeart = emblem(
    heartShape({ fill: linear(['#4b3a3a', '#7a6660']), stroke: '#2e2020', strokeWidth: 6 }),
);

export const padlock = emblem(
    [
        [17, grey.line],
        [10, grey.light],
    ].map(([strokeWidth, stroke]) => path('M32 48V33A18 19 0 0 1 68 33V48', { stroke, strokeWidth })),
    bevelled((style) => rect(18, 44, 64, 45, 12, style), gold, 3, 2.6),
    circle(50, 62, 7, gold.line),
    rect(46.5, 62, 7, 17, 3.5, gold.line),
);

export const tick = emblem(
    [
        [25, green.line],
        [18, linear([green.light, green.dark])],
    ].map(([strokeWidth, stroke]) => path('M18 52L40 74L82 24', { stroke, strokeWidth })),
    highlight('M43 62L78 21', 3, 0.6),
);

/** Its handle ends at the lower left, where the game takes hold of it to swing it. */
export const mallet = emblem(
    group(
        { x: 53, y: 46, rotate: 32 },
        rect(-6.5, -14, 13, 64, 6, {
            fill: linear([wood.light, wood.dark], [0, 0, 1, 0]),
            stroke: wood.line,
            strokeWidth: 3,
        }),
        rect(-8, 28, 16, 23, 6, solid(blue)),
        path('M-7 36H7M-7 43H7', { stroke: blue.line, strokeWidth: 1.6, opacity: 0.6 }),
        rect(-27, -34, 54, 36, 7, solid(red)),
        [-35, 21].map((x) => rect(x, -37, 14, 42, 6, solid(gold))),
        polygon(starPoints(0, -14, 10, 4.8), COLORS.white),
        highlight('M-15 -28H15', 3, 0.7),
    ),
);

/** A carrot that flies to the right, with its leaves for a flame. */
export const carrotRocket = emblem(
    group(
        { y: 48 },
        leaf(36, -3, 36, -146),
        leaf(36, 3, 36, 146),
        leaf(38, 0, 35, 180),
        path('M36 -17L30 -33Q46 -32 56 -17ZM36 17L30 33Q46 32 56 17Z', solid(red)),
        bevelled(
            (style) => path('M30 0C30 -18 38 -22 50 -20Q78 -15 93 -3Q96 0 93 3Q78 15 50 20C38 22 30 18 30 0Z', style),
            orange,
            2.8,
            2.2,
        ),
        path('M68 -14Q71 -9 70 -5M76 11Q79 6 78 2M61 17Q64 13 64 9', {
            stroke: orange.line,
            strokeWidth: 2,
            opacity: 0.6,
        }),
        circle(49, 0, 10.5, solid(cream, 2.2)),
        gem(49, 0, 7, blue),
    ),
);

const swirlArrow = (tone) => [
    bevelled(
        (style) => path('M-39 -4A39.5 39.5 0 0 1 22 -32L30 -40L39 -5L4 -13L11 -20A23 23 0 0 0 -22 -4Z', style),
        tone,
        3,
        2.2,
    ),
];

export const shuffleArrows = emblem(
    group(
        { x: 50, y: 48, scale: 1.02 },
        swirlArrow(blue),
        group({ rotate: 180 }, swirlArrow(purple)),
        highlight('M-29 -16A33 33 0 0 1 -6 -32', 3),
        polygon(starPoints(0, 0, 11, 4.5, 4), solid(gold, 2)),
    ),
);

export const rainbowBloom = emblem(group({ x: 50, y: 48, scale: 1.32 }, rainbowFlower()));

/** In the order of the play screen's column. */
export const BOOSTERS = { digOne: mallet, digRow: carrotRocket, shuffle: shuffleArrows, color: rainbowBloom };

export const film = emblem(
    bevelled((style) => rect(8, 17, 84, 62, 14, style), purple, 3, 2.4),
    times(5, (index) => [23, 66].map((y) => rect(18 + index * 14, y, 8, 7, 2, cream.light))),
    glyph('play', 49, 48, 40, purple),
);

export const notebook = emblem(
    group(
        { x: 50, y: 48, rotate: -7 },
        rect(-30, -35, 66, 76, 8, { fill: cream.light, stroke: blue.line, strokeWidth: 3 }),
        path('M10 34V47L16 42L22 47V34Z', solid(red, 2)),
        bevelled((style) => rect(-33, -39, 65, 72, 8, style), blue, 2.6, 2),
        times(4, (index) => rect(-39, -29 + index * 15.5, 15, 6, 3, solid(gold, 2))),
        circle(4, -3, 21, solid(cream, 2)),
        path('M4 -4C12 -4 18 10 10 11Q4 9 -2 11C-10 10 -4 -4 4 -4Z', COLORS.ink),
        [
            [-8, -5],
            [-1, -12],
            [9, -12],
            [16, -5],
        ].map(([x, y]) => ellipse(x, y, 3.6, 4.6, COLORS.ink)),
    ),
);

/** The player who has chosen no pet. */
export const farmer = emblem(
    circle(50, 48, 44, { fill: linear([COLORS.sky, COLORS.horizon]) }),
    clip(circle(50, 48, 44, '#fff'), [
        ellipse(50, 96, 70, 28, COLORS.meadow),
        icon('woman-farmer-medium-light', 50, 54, 82, { detail: 160 }),
    ]),
    circle(50, 48, 44, { stroke: gold.line, strokeWidth: 7 }),
    circle(50, 48, 44, { stroke: linear([gold.light, gold.dark]), strokeWidth: 4 }),
);
