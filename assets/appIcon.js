import { clip, ellipse, group, linear, picture, rect } from '#draw';
import { COLORS, sunburst, TONES } from '#kit';
import { piece } from './art/board/pieces.js';

const SIZE = 256;
const [APPLE, STRAWBERRY, LEMON] = [1, 2, 3];

const tile = (style) => rect(8, 8, SIZE - 16, SIZE - 16, 54, style);

const scene = [
    tile(linear([TONES.blue.base, COLORS.horizon])),
    group({ x: -42, y: -60 }, sunburst(340)),
    ellipse(SIZE / 2, SIZE, 200, 76, linear([COLORS.meadow, TONES.green.dark])),
    group({ x: 60, y: 178, scale: 1.4, rotate: -14 }, piece(APPLE)),
    group({ x: 198, y: 182, scale: 1.4, rotate: 12 }, piece(LEMON)),
    group({ x: 128, y: 122, scale: 2.7, rotate: 5 }, piece(STRAWBERRY)),
];

export default (out) =>
    out.picture(
        'app_icon.png',
        picture(
            SIZE,
            SIZE,
            [
                clip(tile('#fff'), scene),
                tile({ stroke: TONES.wood.line, strokeWidth: 13 }),
                tile({ stroke: linear([TONES.gold.light, TONES.gold.dark]), strokeWidth: 8 }),
            ],
            { density: 1 },
        ),
    );
