// A level under construction, and its file. x counts from the left and y from the bottom.

export const TILE = { hole: 0, plain: 1, entrance: 2, exit: 3, gap: 4, portalIn: 5, portalOut: 6 };
export const PIECE = { none: 0, any: 7, cow: 8, chick: 9, egg: 10, basket: 13, bee: 14, barrel: 29, rocket: 60 };
export const COVER = { ice: 1, grass: 4, mud: 5, jam: 6, straw: 7 };
export const OBSTACLE = {
    iceBlock: 1,
    carrotMachine: 3,
    stone: 4,
    fruitMachine: 9,
    iceMachine: 12,
    goo: 13,
    boss: 14,
    wheel: 15,
    gems: 16,
    tub: 17,
    hardStone: 18,
    movesBox: 22,
    flower: 25,
    sack: 30,
    cage: 41,
    dish: 46,
};
export const GOAL = {
    carrot: 6,
    boss: 12,
    gems: 15,
    bubbles: 16,
    jam: 17,
    gnomes: 18,
    flowers: 25,
    stones: 40,
    cages: 41,
    slices: 46,
    rockets: 64,
    specials: 70,
};
export const BELT = { up: 1, down: 2, left: 3, right: 4 };

const WEIGHT_KEYS = {
    9: 'ProbDrop_1',
    10: 'ProbDrop_2',
    29: 'ProbDropHard_1',
    30: 'ProbDropHard_2',
    31: 'ProbDropHard_3',
    60: 'ProbDropFireCrack_0',
    61: 'ProbDropFireCrack_1',
    62: 'ProbDropFireCrack_2',
};
const GRID_KEYS = {
    tile: 'tile_bg',
    piece: 'tile_candy',
    cover: 'tile_jelly',
    obstacle: 'tile_lock',
    overlay: 'tile_buff',
    bottom: 'tile_bottom',
    belt: 'tile_special',
};
const LASTING = new Set([3, 9, 10, 11, 12, 15, 16, 17]);

const isCage = (obstacle) => obstacle === OBSTACLE.cage || obstacle === OBSTACLE.cage + 1;
export const isIce = (cover) => cover >= COVER.ice && cover < COVER.grass;

export class Board {
    goals = [];
    weights = {};
    /** Further members of the file, as they are. */
    extras = {};
    colours = 5;
    isTimed = false;
    isDirty = false;

    /** `rows` run from the top down, and "#" is no cell. Pieces come in at the top of every column. */
    constructor(rows) {
        this.height = rows.length;
        this.width = rows[0].length;
        this.all = rows.flatMap((row, index) =>
            [...row].map((mark, x) => ({
                x,
                y: this.height - 1 - index,
                mark,
                tile: TILE.hole,
                piece: 0,
                cover: 0,
                obstacle: 0,
                overlay: 0,
                bottom: 0,
                belt: 0,
            })),
        );
        this.cells = this.all.filter((cell) => cell.mark !== '#');
        for (const cell of this.cells) Object.assign(cell, { tile: TILE.plain, piece: PIECE.any });
        for (const column of this.columns()) {
            column[0].tile = TILE.entrance;
            for (let y = column.at(-1).y; y < column[0].y; y++) this.at(column[0].x, y).tile ||= TILE.gap;
        }
    }

    at(x, y) {
        return x >= 0 && x < this.width && y >= 0 && y < this.height
            ? this.all[(this.height - 1 - y) * this.width + x]
            : undefined;
    }

    /** Each from the top down. */
    columns() {
        return Array.from({ length: this.width }, (_, x) => this.cells.filter((cell) => cell.x === x)).filter(
            (column) => column.length,
        );
    }

    mirrorOf(cell) {
        return this.at(this.width - 1 - cell.x, cell.y);
    }

    /** Whether nothing has been put on the cell yet. */
    isBare(cell) {
        return cell?.piece === PIECE.any && !cell.obstacle && !cell.cover && !cell.overlay && !cell.belt;
    }

    block(cell, obstacle) {
        cell.obstacle = obstacle;
        if (!isCage(obstacle)) cell.piece = PIECE.none;
    }

    /** A goal with a `most` can be set to any count up to that. */
    addGoal(code, count, most) {
        if (!this.goals.some((goal) => goal.code === code)) this.goals.push({ code, count, most });
    }

    hasIce() {
        return this.cells.some((cell) => isIce(cell.cover));
    }

    goalCount() {
        return this.goals.length + (this.hasIce() ? 1 : 0);
    }

    /** Whether pieces reach every cell, straight or aslant, once all that can be broken is broken. */
    fillsUp() {
        const fed = new Set();
        for (const cell of this.all) {
            const from = cell.tile === TILE.gap ? [0] : [-1, 0, 1];
            const sources = from
                .map((dx) => this.at(cell.x + dx, cell.y + 1))
                .filter((above) => above?.x === cell.x || above?.tile !== TILE.gap);
            const isSource = cell.tile === TILE.entrance || cell.tile === TILE.portalOut;
            if (
                cell.tile !== TILE.hole &&
                !LASTING.has(cell.obstacle) &&
                (isSource || sources.some((above) => fed.has(above)))
            )
                fed.add(cell);
        }
        return this.cells.every((cell) => fed.has(cell) || LASTING.has(cell.obstacle));
    }

    /** Fixes three pieces so that the level starts with a move, whatever the others turn out to be. */
    plantMove(random) {
        const isLoose = (cell) => cell?.piece === PIECE.any && !cell.obstacle && cell.overlay < 2;
        const places = this.cells
            .map(({ x, y }) => [this.at(x, y), this.at(x + 1, y), this.at(x + 2, y + 1), this.at(x + 2, y)])
            .filter((cells) => cells.every(isLoose));
        if (places.length === 0) return false;
        const colour = random.below(Math.min(this.colours, 6)) + 1;
        for (const cell of random.pick(places).slice(0, 3)) cell.piece = colour;
        return true;
    }

    /** The same for two levels with the same cells and obstacles. */
    fingerprint() {
        return `${this.width}:${this.all.map((cell) => `${Math.min(cell.tile, 1)}.${cell.obstacle}`).join()}`;
    }

    /** The level's file as an object, with a first guess at its limit and its star marks. */
    toLevel() {
        const level = {
            boxWidth: this.width,
            boxHeight: this.height,
            gameModeName: this.isDirty ? 5 : 1 + (this.isTimed ? 1 : 0) + (this.hasIce() ? 2 : 0),
            Limit: this.isTimed ? 120 : 30,
            numberOfColours: this.colours,
            candyTarget: this.goals.map(({ code, count }) => ({ candyType: code, candyNum: count })),
            gameScores: [1000, 10000, 20000],
        };
        for (const [piece, key] of Object.entries(WEIGHT_KEYS)) level[key] = this.weights[piece] ?? 0;
        for (const [member, key] of Object.entries(GRID_KEYS)) {
            if (!this.all.some((cell) => cell[member])) continue;
            level[key] = Array.from({ length: this.height }, (_, row) =>
                this.all.slice(row * this.width, (row + 1) * this.width).map((cell) => cell[member]),
            );
        }
        return { ...level, ...this.extras };
    }
}

export const isTimed = (level) => level.gameModeName === 2 || level.gameModeName === 4;

export const fileName = (number) => `ZUVOstage${String(number).padStart(3, '0')}.txt`;

/** JSON with one grid row to a line and its columns aligned. */
export function formatLevel(level) {
    const inline = (value) => JSON.stringify(value).replaceAll(/[,:]/g, '$& ');
    const grid = (rows) => {
        const width = Math.max(...rows.flat().map((number) => String(number).length));
        return `[\n${rows.map((row) => `    [${row.map((number) => String(number).padStart(width)).join(', ')}]`).join(',\n')}\n  ]`;
    };
    const members = Object.entries(level).map(
        ([key, value]) => `  "${key}": ${key.startsWith('tile_') ? grid(value) : inline(value)}`,
    );
    return `{\n${members.join(',\n')}\n}\n`;
}

/** A small generator that gives the same numbers on every machine. */
export function seeded(seed) {
    let state = Math.imul(seed, 0x9e3779b1) >>> 0;
    const below = (count) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return Math.floor(((Math.imul(state ^ (state >>> 15), 0x2c1b3c6d) >>> 0) / 2 ** 32) * count);
    };
    const shuffled = (items) =>
        items
            .map((item) => [below(1e6), item])
            .sort(([a], [b]) => a - b)
            .map(([, item]) => item);
    return {
        below,
        shuffled,
        pick: (items) => items[below(items.length)],
        chance: (share) => below(1000) < share * 1000,
    };
}
