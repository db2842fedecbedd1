// The first thirty levels, drawn one by one. Their goals are as written; only limits and star marks are tuned.
import { Board, COVER, GOAL, OBSTACLE, PIECE, seeded, TILE } from './board.js';

const COLOUR_MARKS = 'bgrymn';
const [BLUE, GREEN, RED, YELLOW, MAGENTA] = [0, 1, 2, 3, 4];

/** Beside these, "." is any piece, "#" no cell, a letter of COLOUR_MARKS that colour, and 1 to 5 a stone. */
const MARKS = {
    i: { cover: COVER.ice },
    I: { cover: COVER.ice + 1 },
    w: { cover: COVER.grass },
    k: { obstacle: OBSTACLE.iceBlock },
    K: { obstacle: OBSTACLE.iceBlock + 1 },
    c: { obstacle: OBSTACLE.cage },
    C: { obstacle: OBSTACLE.cage + 1 },
    A: { piece: PIECE.cow },
    d: { piece: PIECE.chick },
    '-': { special: 1 },
    '|': { special: 2 },
    o: { special: 3 },
    '*': { special: 4 },
};

// `hand` is the swap that the tutorial shows. Stones and cages that have no count are all to be broken.
const LEVELS = [
    {
        teaches: 'Swapping',
        colours: 4,
        goals: { [RED]: 25 },
        hand: [
            [3, 4],
            [3, 3],
        ],
        rows: `
        .......
        .......
        ...r...
        ..rbr..
        .......
        .......
        .......`,
    },
    {
        teaches: 'Stripes',
        colours: 4,
        goals: { [GREEN]: 35, [YELLOW]: 35 },
        hand: [
            [3, 4],
            [3, 3],
        ],
        rows: `
        #......#
        ........
        ...g....
        .ggyg...
        ........
        ........
        #......#`,
    },
    {
        teaches: 'Area bombs',
        colours: 4,
        goals: { [BLUE]: 45, [RED]: 45 },
        hand: [
            [4, 2],
            [4, 3],
        ],
        rows: `
        ##.....##
        #.......#
        ....b....
        ....b....
        ..bbr....
        ....b....
        #.......#
        ##.....##`,
    },
    {
        teaches: 'Rainbow flowers',
        colours: 5,
        goals: { [YELLOW]: 25, [MAGENTA]: 25 },
        hand: [
            [4, 5],
            [4, 4],
        ],
        rows: `
        #...#...#
        .........
        ....y....
        ..yygyy..
        .........
        #.......#
        ##.....##
        ###...###`,
    },
    {
        teaches: 'Two specials together',
        colours: 4,
        goals: { [GOAL.specials]: 14, [GREEN]: 60 },
        hand: [
            [3, 4],
            [4, 4],
        ],
        rows: `
        .........
        .|.....|.
        #.......#
        #..-o...#
        #.......#
        .........
        .o.....*.
        .........`,
    },
    {
        colours: 5,
        goals: { [BLUE]: 25, [GREEN]: 25, [RED]: 25 },
        rows: `
        ###...###
        ##.....##
        #.......#
        .........
        .........
        .........
        #.......#
        ##.....##
        ###...###`,
    },
    {
        teaches: 'Ice',
        colours: 5,
        goals: { [BLUE]: 20 },
        rows: `
        ........
        ........
        ..iiii..
        ..iiii..
        ..iiii..
        ..iiii..
        ........
        ........`,
    },
    {
        colours: 5,
        goals: { [RED]: 30 },
        rows: `
        #.......#
        ..ii.ii..
        .iiiiiii.
        .iiiiiii.
        ..iiiii..
        ...iii...
        #...i...#
        ##.....##`,
    },
    {
        colours: 5,
        goals: { [MAGENTA]: 22, [GOAL.specials]: 4 },
        rows: `
        ..#...#..
        .........
        .........
        ...###...
        ...###...
        .........
        .-.....-.
        ..#...#..`,
    },
    {
        colours: 5,
        goals: { [YELLOW]: 30 },
        rows: `
        #.........#
        ....iii....
        ...ii.ii...
        ..ii.*.ii..
        ...ii.ii...
        ....iii....
        #.........#`,
    },
    {
        teaches: 'Stones',
        colours: 5,
        goals: { [GOAL.stones]: 0 },
        rows: `
        .........
        .........
        .........
        .........
        ....1....
        ...111...
        ..11111..
        .1111111.`,
    },
    {
        colours: 5,
        goals: { [GOAL.stones]: 0, [GREEN]: 25 },
        rows: `
        ##.....##
        #.......#
        .........
        1.......1
        11.....11
        121...121
        #21...12#
        ##.....##`,
    },
    {
        colours: 5,
        goals: { [GOAL.stones]: 0 },
        rows: `
        #.......#
        .........
        .........
        .11...11.
        .12...21.
        ...iii...
        ..iiiii..
        #.iiiii.#`,
    },
    {
        teaches: 'Thick ice',
        colours: 5,
        goals: { [BLUE]: 30 },
        rows: `
        ##....##
        #......#
        ..iiii..
        .iiIIii.
        .iiIIii.
        ..iiii..
        #......#
        ##....##`,
    },
    {
        colours: 5,
        goals: { [GOAL.stones]: 0, [RED]: 30 },
        rows: `
        .........
        .........
        .........
        ..1...1..
        .121.121.
        ..1...1..
        .........
        ...232...
        ..#####..`,
    },
    {
        teaches: 'Cows',
        colours: 5,
        goals: { [PIECE.cow]: 2 },
        rows: `
        ..A.A..
        .......
        .......
        .......
        .......
        .......
        .......
        #.....#`,
    },
    {
        colours: 4,
        goals: { [PIECE.cow]: 3, [YELLOW]: 40 },
        rows: `
        #.A.A.A.#
        .........
        .........
        .........
        .........
        ..11111..
        .........
        ##.....##`,
    },
    {
        colours: 5,
        goals: { [MAGENTA]: 30 },
        rows: `
        ....#....
        ....#....
        .........
        .iii.iii.
        .iIi.iIi.
        .iii.iii.
        .........
        ....#....`,
    },
    {
        teaches: 'Ice blocks',
        colours: 4,
        goals: { [GREEN]: 60, [BLUE]: 60 },
        rows: `
        .........
        .........
        .........
        .........
        kk.....kk
        Kkkk.kkkK
        KKKkkkKKK
        #KKKKKKK#`,
    },
    {
        colours: 5,
        goals: { [PIECE.cow]: 2 },
        rows: `
        ###A.A###
        ##.....##
        #.......#
        .........
        .........
        .kkkkkkk.
        ..iiiii..
        ..iiiii..
        ##.....##`,
    },
    {
        teaches: 'Chicks',
        colours: 5,
        goals: { [PIECE.chick]: 18 },
        weights: { [PIECE.chick]: 55 },
        rows: `
        #......#
        ........
        .d....d.
        ........
        ...dd...
        ........
        .d....d.
        #......#`,
    },
    {
        colours: 5,
        goals: { [PIECE.chick]: 12, [GOAL.stones]: 0 },
        weights: { [PIECE.chick]: 45 },
        rows: `
        ...###...
        ....#....
        .........
        ..d...d..
        .........
        ....2....
        ...2d2...
        ..21112..`,
    },
    {
        colours: 5,
        goals: { [BLUE]: 35, [YELLOW]: 35, [GOAL.specials]: 8 },
        rows: `
        ...#...#...
        ...........
        ..o.....o..
        #....k....#
        #...kKk...#
        .....k.....
        ...........
        ...#...#...`,
    },
    {
        teaches: 'Cages',
        colours: 5,
        goals: { [GOAL.cages]: 0 },
        rows: `
        ........
        ........
        ........
        ..c..c..
        ...cc...
        ...cc...
        ..c..c..
        ........`,
    },
    {
        colours: 5,
        goals: { [GOAL.cages]: 0, [RED]: 50 },
        rows: `
        ##.....##
        .........
        .........
        ....C....
        ...cic...
        ..ciiic..
        .ciiiiic.
        .........
        ##.....##`,
    },
    {
        colours: 4,
        goals: { [PIECE.cow]: 2, [PIECE.chick]: 20 },
        weights: { [PIECE.chick]: 35 },
        rows: `
        ..A...A..
        .........
        ....d....
        #...#...#
        #...#...#
        ....d....
        ..k...k..
        .........`,
    },
    {
        teaches: 'Grass',
        colours: 5,
        goals: { [GREEN]: 50, [MAGENTA]: 50 },
        rows: `
        ###...###
        #.......#
        .........
        .........
        ..wwwww..
        .wwwwwww.
        wwwwwwwww
        #wwwwwww#`,
    },
    {
        colours: 5,
        goals: { [GOAL.stones]: 0, [YELLOW]: 45 },
        rows: `
        #...#...#
        .........
        .........
        ..w.2.w..
        .www3www.
        .www3www.
        ..w.2.w..
        .........
        #...#...#`,
    },
    {
        teaches: 'The clock',
        colours: 4,
        isTimed: true,
        goals: { [RED]: 70, [BLUE]: 70 },
        rows: `
        ....#....
        .........
        ##.....##
        ##..*..##
        ##.....##
        #.......#
        .........
        .........`,
    },
    {
        colours: 5,
        goals: { [PIECE.cow]: 1, [GOAL.stones]: 0, [GOAL.cages]: 0 },
        rows: `
        ##..A..##
        #.......#
        .........
        .........
        ..c...c..
        ...iii...
        1.iiIii.1
        21.iii.12
        #2..1..2#`,
    },
];

export const OPENING_COUNT = LEVELS.length;

export const openingLessons = () => LEVELS.flatMap(({ teaches }, index) => (teaches ? [[index + 1, teaches]] : []));

function drawCell(board, cell) {
    const { obstacle, special, ...rest } = MARKS[cell.mark] ?? {};
    Object.assign(cell, rest);
    if (COLOUR_MARKS.includes(cell.mark)) cell.piece = COLOUR_MARKS.indexOf(cell.mark) + 1;
    if (obstacle) board.block(cell, obstacle);
    if (Number(cell.mark)) board.block(cell, OBSTACLE.stone + Number(cell.mark) - 1);
    if (special) (board.extras.bomb ??= []).push([cell.x, cell.y, special]);
}

export function openingLevel(number) {
    const { rows, goals, hand, teaches, ...settings } = LEVELS[number - 1];
    const board = Object.assign(new Board(rows.trim().split(/\s+/)), settings);
    for (const cell of board.cells) drawCell(board, cell);

    const marked = (marks) => board.cells.filter((cell) => marks.includes(cell.mark)).length;
    const everyOne = { [GOAL.stones]: marked('12345'), [GOAL.cages]: marked('cC') };
    for (const [code, count] of Object.entries(goals)) board.addGoal(Number(code), count || everyOne[code]);
    if (goals[PIECE.cow]) for (const column of board.columns()) column.at(-1).tile = TILE.exit;

    if (hand) board.extras.teachingTile = hand;
    else board.plantMove(seeded(number));
    return board;
}
