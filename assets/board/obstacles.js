// The sheet "fruit2": what stands on the board or lies under it, and the obstacles that move by themselves.
import { icon, times } from '#draw';
import { box, centred, flat, lifted, numbered, put, rimmed } from '../art/brush.js';
import { cornerBelt, exitMark, straightBelt } from '../art/board/ground.js';
import {
    buriedGnome, fireworkWheel, gooKing, lifeBarFill, lifeBarTrough, litWheelSegment, melonDish,
} from '../art/board/large.js';
import {
    burstingGoo, cage, fruitMachine, fruitSack, goo, HITS_TO_FIRE, iceBlock, iceMachine, ironBlock, movesBox,
    pottedFlower, stones,
} from '../art/board/obstacles.js';
import { CELL } from '../art/board/pieces.js';

const FLOWER_FRAMES = 12;
const VANISH_FRAMES = 21;
const FIRST_SACK = 30;
const PLAIN_COLOURS = 6;

/** The piece type that each machine throws, by the number in its frames' names. */
const MACHINE_LOADS = { 4: 3, 5: 4, 6: 5, 7: 6 };

const cell = (markup) => centred(CELL, CELL, markup);
const block = (markup) => centred(2 * CELL, 2 * CELL, markup);
const buried = (columns, rows) => centred(columns * CELL, rows * CELL, buriedGnome(columns, rows));

/** The flower rests on frames 1, 4, 8 and 12, a third of its growth apart. */
const flowerGrowth = (frame) => (frame < 4 ? (frame - 1) / 9 : frame / FLOWER_FRAMES);

function addObstacles(out) {
    const series = (prefix, count, draw) =>
        out.frames(
            'fruit2',
            numbered(prefix, count, (index) => cell(draw(index))),
        );
    series('obstruct_ice_', 2, (index) => iceBlock(index + 1));
    series('obstruct_stone_', 5, (index) => stones(index + 1));
    series('obstruct_stone_hard_', 2, (index) => ironBlock(index + 1));
    series('obstruct_cage_', 2, (index) => cage(index + 1));
    series('obstruct_add_move_', HITS_TO_FIRE, movesBox);
    series('obstruct_icemachine_', HITS_TO_FIRE, iceMachine);
    for (const [number, type] of Object.entries(MACHINE_LOADS))
        series(`obstruct_${number}_`, HITS_TO_FIRE, (hits) => fruitMachine(type, hits));
    for (const type of times(PLAIN_COLOURS))
        series(`obstruct_${FIRST_SACK + type}_`, HITS_TO_FIRE, (hits) => fruitSack(type, hits));
    for (let frame = 1; frame <= FLOWER_FRAMES; frame++)
        out.frame('fruit2', `flw${frame}.png`, cell(pottedFlower(flowerGrowth(frame))));
    out.frames('fruit2', {
        ...numbered('monster_vanish_', VANISH_FRAMES, (_, t) => centred(96, 96, burstingGoo(t), { density: 1.4 })),
        'obstruct_monster.png': cell(goo()),
        'min_dots.png': centred(2, 2, flat(box(0, 0, 2, 2), '#ffffff', 0.01)),
    });
}

function addLargeThings(out) {
    out.frames('fruit2', {
        'monster_boss_n.png': block(gooKing()),
        'monster_boss_d_0.png': block(gooKing(-1)),
        'monster_boss_d_1.png': block(gooKing(1)),
        'monster_life_bg.png': centred(86, 18, lifeBarTrough()),
        'monster_life.png': centred(76, 9, lifeBarFill(), { trim: false }),
        'obstruct_big_bomb.png': block(fireworkWheel()),
        'obstruct_big_bomb_color.png': block(litWheelSegment()),
        'obstruct_fruit_dish.png': block(melonDish()),
        'bottom_tile_one.png': buried(1, 1),
        'bottom_tile_two.png': buried(1, 2),
        'bottom_tile_four.png': buried(2, 2),
        'bottom_tile_six.png': buried(2, 3),
    });
}

export default (out) => {
    addObstacles(out);
    addLargeThings(out);
    out.frames('fruit2', {
        'conveyer_belt_0.png': cell(straightBelt()),
        'conveyer_belt_angle.png': cell(cornerBelt()),
        'exitIndict.png': centred(34, 20, put(0, 0, exitMark(), 0.8)),
    });
    // The game centres the hand 21 units right of the cell's centre and 39 below, which puts the fingertip on the fruit.
    out.frame(
        'help',
        'tutorial_hand.png',
        centred(
            104,
            104,
            lifted(rimmed('#ffffff', 2.4, icon('backhand-index-pointing-up', 0, 0, 84, { rotate: -18 }))),
        ),
    );
};
