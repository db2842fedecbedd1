// The outlines of boards, and the figures in which things are laid out on them. All are mirrored left to right.

/** Each row gives the left half and the middle column, from the top down. */
const odd = (rows) => rows.split(' ').map((half) => half + [...half.slice(0, -1)].reverse().join(''));
const even = (rows) => rows.split(' ').map((half) => half + [...half].reverse().join(''));

export const SHAPES = {
    field: odd('..... ..... ..... ..... ..... ..... ..... ..... .....'),
    plot: even('.... .... .... .... .... .... .... ....'),
    pillow: odd('#.... ..... ..... ..... ..... ..... ..... ..... #....'),
    wheel: odd('##... #.... ..... ..... ..... ..... ..... #.... ##...'),
    heart: odd('#...# ..... ..... ..... ..... ..... #.... ##... ###..'),
    barn: odd('###.. ##... #.... ..... ..... ..... ..... ..... .....'),
    basket: odd('..... ..... ..... ..... ..... #.... #.... ##... ##...'),
    hourglass: odd('..... ..... ..... #.... ##... #.... ..... ..... .....'),
    pond: odd('#.... ..... ..... ..... ....# ..... ..... ..... #....'),
    gate: odd('#.... ..... ..... ..... ..... ..... ..... ....# ...##'),
    butterfly: odd('...## ....# ..... ..... #.... ..... ..... ..... ....#'),
    castle: odd('..#.. ..... ..... ..... ..... ..... ..... ..... .....'),
    mushroom: odd('##... #.... ..... ..... ..... ..... ##... ##... ##...'),
    owl: odd('...## ..... ..... ..#.. ..... ..... ..... ..... #....'),
    clover: odd('#...# ..... ..... ..... #.... ..... ..... ..... #...#'),
    trough: odd('...### ....## ...... ...... ...... ...... ...... #.....'),
    meadow: odd('##.... #..... ...... ...... ...... ...... #..... ##....'),
    hill: odd('####.. ###... ##.... #..... ...... ...... ...... ......'),
    bridge: odd('#..... ...... ...... ...... ...... ...... .....# ....##'),
    boat: odd('####.. ###... ###... ...... ...... ...... #..... ##.... ###...'),
    twins: odd('#....# .....# ...... ...... ...... ...... .....# #....#'),
    loaf: even('##... #.... ..... ..... ..... ..... ..... .....'),
    window: even('#.... ..... ..... ....# ....# ..... ..... ..... #....'),
    tulip: even('.#... ..... ..... ..... ..... ..... #.... ##... ###..'),
    barrel: even('#... .... .... .... .... .... .... .... #...'),
    bowTie: even('..### ...## ..... ..... ..... ..... ...## ..###'),
};

// A figure says of a cell whether it belongs. `out` counts columns from the middle, `up` rows from the bottom, `off`
// rows from the middle one, and `side` columns from the nearer edge.

/** For what blocks the way: low down, or open enough for pieces to get by. */
export const WALLS = [
    ({ up }) => up <= 1,
    ({ up }) => up <= 2,
    ({ up, out }) => up + out <= 3,
    ({ up, out }) => up + out <= 4,
    ({ up, side }) => up + side <= 3,
    ({ up, side }) => side <= 1 && up <= 4,
    ({ up, side }) => side === 0 && up <= 6,
    ({ up, out }) => up <= 3 && out % 2 === 0,
    ({ up, out }) => up <= 2 && (up + out) % 2 === 0,
    ({ off, out }) => out <= 1 && off <= 1,
    ({ off, out }) => out + off === 2,
    ({ up, out }) => up === out || up === out - 1,
    ({ up, out }) => up === 2 && out >= 1,
    ({ up, out }) => out <= 2 && up <= 2,
    ({ up, out }) => up === 0 || (out === 0 && up <= 4),
    ({ up, out }) => out >= 2 && out <= 3 && up >= 1 && up <= 3,
];

/** For what lies under or on the pieces. */
export const PATCHES = [
    ({ off, out }) => out + off <= 3,
    ({ off, out }) => out + off <= 2,
    ({ off, out }) => out <= 2 && off <= 2,
    ({ off, out }) => Math.max(out, off) === 2,
    ({ off, out }) => out + off === 3 || out + off === 2,
    ({ off, out }) => (out <= 1 && off <= 3) || (off <= 1 && out <= 3),
    ({ off, out }) => Math.abs(out - off) <= 0 && out <= 3,
    ({ off, side }) => off <= 1 && side >= 1,
    ({ up, side }) => up >= 1 && up <= 3 && side >= 1,
    ({ up, out }) => out <= 1 && up <= 6,
    ({ off, out }) => out >= 1 && out <= 3 && off <= 1,
    ({ off, out }) => out <= 3 && off <= 2 && (out + off) % 2 === 0,
    ({ up, out }) => up >= 1 && up + out <= 5,
    ({ up, out }) => up >= out && up <= out + 2 && out <= 3,
];

/** For a few single things. */
export const SPOTS = [
    ({ up, out }) => up === 0 && out % 2 === 0 && out <= 2,
    ({ up, out }) => up === 3 && out === 2,
    ({ up, out }) => up === 4 && out === 3,
    ({ up, out }) => (up === 2 && out === 2) || (up === 4 && out === 0),
    ({ up, out }) => (up === 2 || up === 5) && out === 2,
    ({ up, out }) => up === 1 && (out === 1 || out === 3),
    ({ up, side }) => (up === 2 || up === 4) && side === 0,
    ({ up, out }) => up === 2 && out % 3 === 0,
];

export function measures(board, { x, y }) {
    return {
        up: y,
        out: Math.floor(Math.abs(x - (board.width - 1) / 2)),
        off: Math.floor(Math.abs(y - (board.height - 1) / 2)),
        side: Math.min(x, board.width - 1 - x),
    };
}
