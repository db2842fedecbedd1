// The sheet "fruit3": the cells and the frame, from which the board draws its background in one batch.
import { picture } from '#draw';
import { centred, numbered, put, turn } from '../art/brush.js';
import { cellTile, FRAME_MARGIN, frameAround, innerCorner } from '../art/board/ground.js';
import { CELL } from '../art/board/pieces.js';

/** The sides that each picture borders. Those with three borders are named for the side that is open. */
const BORDERS = {
    bg_1_left: ['left'],
    bg_1_right: ['right'],
    bg_1_up: ['up'],
    bg_1_down: ['down'],
    bg_2_left_up: ['left', 'up'],
    bg_2_left_down: ['left', 'down'],
    bg_2_right_up: ['right', 'up'],
    bg_2_right_down: ['right', 'down'],
    bg_2_left_right: ['left', 'right'],
    bg_2_up_down: ['up', 'down'],
    bg_3_d: ['left', 'right', 'up'],
    bg_3_up: ['left', 'right', 'down'],
    bg_3_right: ['left', 'up', 'down'],
    bg_3_left: ['right', 'up', 'down'],
    bg_4: ['left', 'right', 'up', 'down'],
};

const CORNER_TURNS = { left_up: 0, right_up: 90, right_down: 180, left_down: 270 };

// The board places corner pieces half a unit right of and below the hole's centre.
const CORNER_NUDGE = -0.5;

function border(sides) {
    const [left, right, up, down] = BORDERS.bg_4.map((side) => CELL / 2 + (sides.includes(side) ? FRAME_MARGIN : 0));
    return picture(left + right, up + down, put(left, up, frameAround(sides)), { trim: false });
}

export default (out) => {
    for (const [name, sides] of Object.entries(BORDERS)) out.frame('fruit3', `${name}.png`, border(sides));
    for (const [name, degrees] of Object.entries(CORNER_TURNS)) {
        out.frame(
            'fruit3',
            `bg_null_${name}.png`,
            centred(CELL + 2, CELL + 2, put(CORNER_NUDGE, CORNER_NUDGE, turn(degrees, innerCorner()))),
        );
    }
    out.frames(
        'fruit3',
        numbered('bgColor_', 2, (parity) => centred(CELL, CELL, cellTile(parity))),
    );
};
