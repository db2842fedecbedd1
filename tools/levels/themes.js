// Every mechanic as a theme: the level that introduces it, and how it is put on a board.
//
// `apply` gets a Site and answers false when the theme doesn't fit. Themes of one `kind` are never mixed.
import { BELT, COVER, GOAL, OBSTACLE, PIECE, TILE } from './board.js';
import { measures, PATCHES, SPOTS, WALLS } from './shapes.js';

/** A board with the means to decorate it. `strength` runs from 0, for a gentle level, to 1. */
export class Site {
    constructor(board, random, strength) {
        Object.assign(this, { board, random, strength });
    }

    /** The bare cells of one of the figures, between `least` and `most` of them; none if no figure gives that. */
    figure(figures, least, most) {
        const { board } = this;
        const limit = Math.max(least, Math.round(most * (0.65 + 0.35 * this.strength)));
        for (const belongs of this.random.shuffled(figures)) {
            const inside = board.cells.filter((cell) => belongs(measures(board, cell)) && cell.tile !== TILE.entrance);
            const cells = inside.filter((cell) => board.isBare(cell));
            if (cells.length >= Math.max(least, inside.length * 0.8) && cells.length <= limit) return cells;
        }
        return [];
    }

    /** From 0 to `most` - 1 further layers for each cell: more towards the figure's heart. */
    layers(cells, most) {
        const deepest = Math.min(most - 1, Math.floor(this.strength * most + 0.2));
        const neighbours = (cell) =>
            cells.filter(({ x, y }) => Math.abs(x - cell.x) + Math.abs(y - cell.y) === 1).length;
        const depths = [...new Set(cells.map(neighbours))].sort((a, b) => b - a);
        return cells.map((cell) => Math.max(0, deepest - depths.indexOf(neighbours(cell))));
    }

    /** Lays an obstacle or a cover of up to `most` layers out, with `put(cell, extraLayers)`. Answers how many. */
    lay(cells, most, put) {
        this.layers(cells, most).forEach((extra, index) => put(cells[index], extra));
        return cells.length;
    }

    block(cells, obstacle, most = 1) {
        return this.lay(cells, most, (cell, extra) => this.board.block(cell, obstacle + extra));
    }

    cover(cells, cover, most = 1) {
        return this.lay(cells, most, (cell, extra) => (cell.cover = cover + extra));
    }

    /** The bare cells of a rectangle and of its mirror image, or nothing when they don't both fit. */
    pair(x, y, width, height) {
        const { board } = this;
        const rectangle = (left) =>
            Array.from({ length: width * height }, (_, i) => board.at(left + (i % width), y + Math.floor(i / width)));
        const mirrored = board.width - x - width;
        if (mirrored !== x && mirrored < x + width) return [];
        const both = [...new Set([x, mirrored])].map(rectangle);
        return both.flat().every((cell) => board.isBare(cell) && cell.tile !== TILE.entrance) ? both : [];
    }

    somePair(width, height, highest) {
        for (const { x, y } of this.random.shuffled(this.board.cells)) {
            const both = y <= highest && x > 0 ? this.pair(x, y, width, height) : [];
            if (both.length) return both;
        }
        return [];
    }

    /** Sets 2x2 objects, and answers how many. */
    blockLarge(obstacle) {
        const both = this.somePair(2, 2, 3);
        this.block(both.flat(), obstacle);
        return both.length;
    }

    wantColour(colour = this.random.below(Math.min(this.board.colours, 6))) {
        this.board.addGoal(colour, 30, 150);
        return true;
    }

    want(code, count, most) {
        if (count > 0) this.board.addGoal(code, count, most);
        return count > 0;
    }

    /** Things that fall in among the pieces. A few are there from the start. */
    drop(piece, weight, goal, count) {
        this.board.weights[piece] = weight;
        for (const cell of this.figure(SPOTS, 2, 6)) cell.piece = piece;
        return this.want(goal, count, 3 * count);
    }

    /** Puts animals at the top, and exits under every column. Answers how many. */
    animals(piece, count) {
        const columns = this.board.columns();
        const middle = (this.board.width - 1) / 2;
        const apart = count === 1 ? 0 : this.random.pick([1, 2]);
        const tops = columns.map(([top]) => top).filter((top) => Math.floor(Math.abs(top.x - middle)) === apart);
        for (const top of tops) top.piece = piece;
        for (const column of columns) column.at(-1).tile = TILE.exit;
        return tops.length;
    }
}

/** Gnomes by their code: columns and rows. */
const GNOMES = { 1: [1, 1], 2: [2, 1], 3: [1, 2], 4: [2, 2], 5: [3, 2], 6: [2, 3] };

function hideGnomes(site) {
    let count = 0;
    for (const code of site.random.shuffled(Object.keys(GNOMES)).slice(0, site.strength > 0.3 ? 3 : 2)) {
        for (const cells of site.somePair(...GNOMES[code], 4)) {
            cells[0].bottom = Number(code);
            site.cover(cells, COVER.straw + (site.strength > 0.4 && cells.length <= 4 ? 1 : 0));
            count++;
        }
    }
    return site.want(GOAL.gnomes, count);
}

/** A ring, or two rows that run against each other, each round by itself or into the other. */
function layBelts({ board, random }) {
    const style = random.pick(['ring', 'rows', 'joined']);
    const [left, low] = [random.below(3), 1 + random.below(2)];
    const [right, high] = [board.width - 1 - left, low + 2 + random.below(2)];
    const direction = ({ x, y }) => {
        if (x < left || x > right || y < low || y > high) return 0;
        if (style === 'ring' && x === right && y < high) return BELT.up;
        if (style === 'ring' && x === left && y > low) return BELT.down;
        return y === low ? BELT.right : y === high ? BELT.left : 0;
    };
    const cells = board.all.filter(direction);
    if (!cells.every((cell) => board.isBare(cell) && cell.tile === TILE.plain)) return false;
    for (const cell of cells) cell.belt = direction(cell);
    if (style === 'joined') {
        board.extras.conveyorBeltsIn = [
            [right, low],
            [left, high],
        ];
        board.extras.conveyorBeltsOut = [
            [right, high],
            [left, low],
        ];
    }
    return true;
}

/** What leaves the outer columns of one side at the bottom comes in at the top of the other side's. */
function openPortals({ board, random }) {
    const columns = random.chance(0.5) ? board.columns() : board.columns().reverse();
    const pairs = columns
        .slice(0, 2 + random.below(2))
        .map((column, index) => [column.at(-1), columns.at(-1 - index)[0]]);
    for (const [from, to] of pairs) [from.tile, to.tile] = [TILE.portalIn, TILE.portalOut];
    board.extras.portalsIn = pairs.map(([{ x, y }]) => [x, y]);
    board.extras.portalsOut = pairs.map(([, { x, y }]) => [x, y]);
    return true;
}

function fruitMachines(site) {
    const colour = 3 + site.random.below(site.strength > 0.3 ? 3 : 2);
    site.board.colours = Math.max(site.board.colours, colour);
    return site.block(site.figure(SPOTS, 2, 4), OBSTACLE.fruitMachine + colour - 3) && site.want(colour, 30, 150);
}

function sacks(site) {
    const cells = site.figure(SPOTS, 2, 6);
    const first = site.random.below(6);
    const colourOf = (cell) => (first + cell.y) % 6;
    for (const cell of cells) site.board.block(cell, OBSTACLE.sack + colourOf(cell));
    return cells.length > 0 && site.wantColour(Math.min(colourOf(cells[0]), site.board.colours - 1));
}

function boss(site) {
    site.board.extras.bloodOfMonster = 14 + Math.round(site.strength * 14);
    return site.want(GOAL.boss, site.blockLarge(OBSTACLE.boss));
}

function jam(site) {
    const open = site.board.cells.filter((cell) => site.board.isBare(cell)).length;
    const covered = site.cover(site.figure(PATCHES, 6, 16), COVER.jam);
    return covered > 0 && site.want(GOAL.jam, 30, Math.round((open - covered) * 0.9));
}

/** Drop items of several stages: one of them falls, and that or the last one is asked for. */
function staged(site, stages, weight, count) {
    const first = site.strength === 0 ? stages.length - 2 : site.random.below(stages.length - 1);
    return site.drop(
        stages[first],
        weight,
        site.strength > 0 && site.random.chance(0.5) ? stages[first] : stages.at(-1),
        count,
    );
}

const overlay = (site, value, most) =>
    site.lay(site.figure(PATCHES, 8, 22), most, (cell, extra) => (cell.overlay = value + extra));
const ice = (site, most) => site.cover(site.figure(PATCHES, 10, 34), COVER.ice, most);
const stones = (site) => site.want(GOAL.stones, site.block(site.figure(WALLS, 8, 24), OBSTACLE.stone, 5));
const machines = (site, obstacle) => site.block(site.figure(SPOTS, 2, 4), obstacle);

function setting(site, name) {
    site.board[name] = true;
    return true;
}

const theme = (name, from, kind, apply) => ({ name, from, kind, apply });

/** In the order in which they are put on a board. The opening's levels introduce those up to 30. */
export const THEMES = [
    theme('Belts', 61, 'flow', layBelts),
    theme('Portals', 81, 'flow', openPortals),
    theme('Cows', 16, 'flow', (site) =>
        site.want(PIECE.cow, site.animals(PIECE.cow, 1 + site.random.below(2)) + site.random.below(2)),
    ),
    theme('Baskets', 171, 'flow', (site) => site.want(PIECE.basket, site.animals(PIECE.basket, 2))),
    theme('Bees', 191, 'flow', (site) => site.want(PIECE.bee, site.animals(PIECE.bee, 2))),

    theme('The boss', 91, 'machine', boss),
    theme('Melon dishes', 111, 'machine', (site) => site.want(GOAL.slices, 8 * site.blockLarge(OBSTACLE.dish))),
    theme('The firework wheel', 141, 'machine', (site) => site.blockLarge(OBSTACLE.wheel) && site.wantColour()),
    theme('Gem carts', 71, 'machine', (site) => machines(site, OBSTACLE.gems) && site.want(GOAL.gems, 24, 90)),
    theme('Fruit machines', 116, 'machine', fruitMachines),
    theme('Bubble tubs', 126, 'machine', (site) => machines(site, OBSTACLE.tub) && site.want(GOAL.bubbles, 12, 60)),
    theme('Sacks', 146, 'machine', sacks),
    theme('Ice machines', 161, 'machine', (site) => machines(site, OBSTACLE.iceMachine) && site.wantColour()),
    theme(
        'Carrot machines',
        181,
        'machine',
        (site) => machines(site, OBSTACLE.carrotMachine) && site.want(GOAL.carrot, 6, 24),
    ),
    theme('Boxes of moves', 76, 'machine', (site) =>
        site.block(site.figure(SPOTS, 2, 4), OBSTACLE.movesBox + (site.strength ? site.random.below(3) : 2)),
    ),

    theme('Stones', 11, 'wall', stones),
    theme('Ice blocks', 19, 'wall', (site) => site.block(site.figure(WALLS, 8, 24), OBSTACLE.iceBlock, 2)),
    theme('Cages', 24, 'wall', (site) =>
        site.want(GOAL.cages, site.block(site.figure(PATCHES, 8, 18), OBSTACLE.cage, 2)),
    ),
    theme('Flowers', 56, 'wall', (site) =>
        site.want(
            GOAL.flowers,
            site.lay(site.figure(WALLS, 5, 12), 4, (cell, extra) =>
                site.board.block(cell, OBSTACLE.flower + 3 - Math.max(extra, 3 * (site.strength === 0))),
            ),
        ),
    ),
    theme('Hard stones', 96, 'wall', (site) => site.block(site.figure(WALLS, 5, 14), OBSTACLE.hardStone, 2)),
    theme('Goo', 121, 'wall', (site) => site.block(site.figure(WALLS, 6, 18), OBSTACLE.goo)),

    theme('Gnomes', 51, 'ground', hideGnomes),
    theme('Ice', 7, 'ground', (site) => ice(site, 2)),
    theme('Deep ice', 46, 'ground', (site) => ice(new Site(site.board, site.random, Math.max(site.strength, 0.6)), 3)),
    theme('Ice against the clock', 106, 'ground', (site) => ice(site, 2) && setting(site, 'isTimed')),
    theme('Grass', 27, 'ground', (site) => site.cover(site.figure(PATCHES, 12, 34), COVER.grass) && site.wantColour()),
    theme(
        'Mud',
        86,
        'ground',
        (site) =>
            site.cover(site.figure(WALLS, 8, 18), COVER.mud) &&
            site.cover(site.figure(PATCHES, 4, 14), COVER.grass) >= 0 &&
            site.wantColour(),
    ),
    theme(
        'Muddy pieces',
        151,
        'ground',
        (site) => site.cover(site.figure(PATCHES, 9, 20), COVER.grass) && setting(site, 'isDirty') && site.wantColour(),
    ),
    theme('Jam', 41, 'ground', jam),

    theme('Bubbles', 31, 'piece', (site) => site.want(GOAL.bubbles, overlay(site, 1, 1))),
    theme('Wraps', 66, 'piece', (site) => overlay(site, 2, 2)),
    theme('Chicks', 21, 'piece', (site) => site.drop(PIECE.chick, 50, PIECE.chick, 18)),
    theme('Eggs', 36, 'piece', (site) => site.drop(PIECE.egg, 40, site.random.pick([PIECE.egg, PIECE.chick]), 14)),
    theme('Barrels', 101, 'piece', (site) => staged(site, [31, 30, PIECE.barrel, PIECE.barrel], 22, 8)),
    theme('Rockets', 131, 'piece', (site) => staged(site, [PIECE.rocket, 61, 62, GOAL.rockets], 26, 10)),
    theme('Specials', 5, 'piece', (site) => site.want(GOAL.specials, 10, 30)),
    theme('The clock', 29, 'rule', (site) => setting(site, 'isTimed')),
];

/** Pairs that spoil each other: animals need a way down and a count of moves, and muddy pieces are a mode of their own. */
export function clash(a, b) {
    const isAnimal = ({ name }) => ['Cows', 'Baskets', 'Bees'].includes(name);
    const isTimed = ({ name }) => name.includes('clock');
    const spoils = (one, other) =>
        (isAnimal(one) &&
            (other.kind === 'machine' || isTimed(other) || ['Hard stones', 'Goo', 'Barrels'].includes(other.name))) ||
        (isTimed(one) && (isTimed(other) || ['Muddy pieces', 'Boxes of moves'].includes(other.name)));
    return a.kind === b.kind || spoils(a, b) || spoils(b, a);
}
