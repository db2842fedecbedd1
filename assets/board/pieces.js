// The sheet "fruit": whatever falls, and the icon of every goal. It loads at start-up, because dialogs show its frames.
import { times } from '#draw';
import { box, centred, lifted, line, put, solid, tone } from '../art/brush.js';
import { frost, jam, lawn, mudPuddle, strawCover } from '../art/board/ground.js';
import {
    anySpecial, barrel, basket, bee, bubble, cow, creepers, egg, firecracker, melonSlice,
} from '../art/board/items.js';
import { gnomeHead, gooKing } from '../art/board/large.js';
import { cage, gem, movesBox, pottedFlower, stones } from '../art/board/obstacles.js';
import {
    burstPiece, CELL, DIRTIEST, piece, PIECE_TONES, rainbowFlower, soiled, stripedPiece,
} from '../art/board/pieces.js';

const ROW_BOMB = 1;
const COLUMN_BOMB = 2;
const AREA_BOMB = 0;

// Stages of dirt between clean and dirtiest are each seen for a twentieth of a second.
const PASSING = { density: 1.2 };

// The rainbow flower is also a reward, shown at up to three times its size.
const REWARD = { density: 4 };

const cell = (markup, options) => centred(CELL, CELL, markup, options);

/** Drop items, by piece type. They can be dirty, as fruit can. */
const DROP_ITEMS = {
    9: egg(1),
    10: egg(2),
    29: barrel(1),
    30: barrel(2),
    31: barrel(3),
    60: firecracker(0),
    61: firecracker(1),
    62: firecracker(2),
    63: firecracker(3),
};

/** Animals, overlays, and goals that are not pieces, by their code. */
const OTHER_CODES = {
    8: cow(),
    12: put(0, 0, gooKing(), 0.49),
    13: basket(),
    14: bee(),
    15: lifted(put(0, -2, gem(), 1.1)),
    16: bubble(),
    17: put(0, 0, jam(), 0.88),
    18: lifted(gnomeHead()),
    25: pottedFlower(1),
    26: creepers(1),
    27: creepers(2),
    40: stones(1),
    41: cage(1),
    46: melonSlice(),
    50: movesBox(0),
    64: firecracker(3),
    70: anySpecial(),
};

function dirtStages(type, drawStage, passing) {
    return Object.fromEntries(
        times(DIRTIEST + 1, (stage) => [
            `fruit_${type}_${stage}.png`,
            cell(drawStage(stage), stage % DIRTIEST ? passing : {}),
        ]),
    );
}

export default (out) => {
    PIECE_TONES.forEach((_, type) =>
        out.frames('fruit', {
            ...dirtStages(type, (stage) => piece(type, stage), PASSING),
            [`fruit_${type}_b_${ROW_BOMB}.png`]: cell(stripedPiece(type, false)),
            [`fruit_${type}_b_${COLUMN_BOMB}.png`]: cell(stripedPiece(type, true)),
            [`fruit_${type}_b_${AREA_BOMB}.png`]: cell(burstPiece(type)),
        }),
    );
    for (const [type, markup] of Object.entries(DROP_ITEMS)) {
        // Few items ever get dirty, so their stages share three pictures.
        const nearest = (stage) => (stage % DIRTIEST ? DIRTIEST / 2 : stage);
        out.frames(
            'fruit',
            dirtStages(type, (stage) => soiled(markup, nearest(stage)), PASSING),
        );
    }
    for (const [code, markup] of Object.entries(OTHER_CODES)) out.frame('fruit', `fruit_${code}_0.png`, cell(markup));
    out.frames('fruit', {
        'fruit_7_0.png': cell(rainbowFlower(), REWARD),
        'cover_ice.png': cell(frost(1)),
        'cover_ice1.png': cell(frost(1)),
        'cover_twice_ice.png': cell(frost(2)),
        'cover_thrice_ice.png': cell(frost(3)),
        'cover_grass.png': cell(lawn()),
        'cover_dust.png': cell(mudPuddle()),
        'cover_jelly.png': cell(jam()),
        'bottom_tile_cover_0.png': cell(strawCover(1)),
        'bottom_tile_cover_1.png': cell(strawCover(2)),
        // The game writes the number to the right of the plus.
        'valueboard.png': centred(
            34,
            24,
            solid(box(0, 0, 31, 21, 10), tone('#e8642a'), '', 1.4) + line('M-11 0h7m-3.5 -3.5v7', '#ffffff', 2.2),
        ),
    });
};
