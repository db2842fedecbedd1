// Makes a level after the opening from a shape and a few themes, and says how hard each level should be.
import { Board, OBSTACLE, seeded } from './board.js';
import { OPENING_COUNT, openingLessons } from './opening.js';
import { SHAPES } from './shapes.js';
import { clash, Site, THEMES } from './themes.js';

export const LEVEL_COUNT = 400;
const MOST_GOALS = 4;
/** For this many levels after its own, a new theme is in every level. */
const PRACTICE = 2;

const introducedBy = (number) => THEMES.find(({ from }) => from === number && from > OPENING_COUNT);

/** Each mechanic with the level that introduces it, in order. */
export const lessons = () =>
    [
        ...openingLessons(),
        ...THEMES.filter(({ from }) => from > OPENING_COUNT).map(({ from, name }) => [from, name]),
    ].sort(([a], [b]) => a - b);

/** The share of its plays that the bot should win: a falling line, with an easy level after every hard one. */
export function targetWinRate(number) {
    if (number <= 10) return 1;
    const tooth = [0.2, 0.06, -0.04, 0.06, -0.2][(number - 1) % 5];
    // Every attempt costs, so the levels that a new player's first tickets must last for are kind.
    if (number <= OPENING_COUNT) return 0.9 + tooth * 0.4;
    if (introducedBy(number)) return 0.8;
    const along = (from, to, first, last) => from + ((to - from) * (number - first)) / (last - first);
    if (number <= 100) return along(0.52, 0.42, 31, 100) + tooth;
    if (number <= 200) return along(0.45, 0.4, 101, 200) + tooth * 0.85;
    return along(0.36, 0.32, 201, 400) + tooth * 0.55;
}

function chooseThemes(number, random) {
    if (introducedBy(number)) return [introducedBy(number)];
    const known = THEMES.filter(({ from }) => from < number);
    const wanted = number < 60 ? 2 : 2 + random.below(2) + (number > 200 && random.chance(0.25) ? 1 : 0);
    const chosen = known.filter(({ from }) => from > OPENING_COUNT && number - from <= PRACTICE);
    for (const theme of random.shuffled(known)) {
        const isRare = theme.name.includes('clock') && random.chance(0.5);
        if (chosen.length < wanted && !isRare && !chosen.some((other) => clash(theme, other))) chosen.push(theme);
    }
    return THEMES.filter((theme) => chosen.includes(theme));
}

/** The shapes come round in a shuffled order, so neighbours never share one. */
function shapeOf(number) {
    const shapes = seeded(7).shuffled(Object.values(SHAPES));
    const step = [1, 3, 5, 7, 9][Math.floor(number / shapes.length) % 5];
    return shapes[(number * step) % shapes.length];
}

/** Sets a board apart from another of its shape by a pair of ice blocks in the lower half. */
function setApart(site) {
    site.block(site.somePair(1, 1 + site.random.below(2), 3).flat(), OBSTACLE.iceBlock);
}

function tryToCompose(number, random, mercy, taken) {
    const board = new Board(shapeOf(number));
    const themes = chooseThemes(number, random);
    const strength = introducedBy(number)
        ? 0
        : Math.min(1, 0.25 + number / 330 + random.below(30) / 100) * (1 - Math.max(mercy, 0) * 0.6);
    board.colours = random.chance(0.15 + mercy) ? 4 : number > 120 && random.chance(0.2) ? 6 : 5;
    const site = new Site(board, random, strength);
    if (!themes.every((theme) => theme.apply(site))) return undefined;

    // A goal that can be scaled lets a level be made as long as it should be.
    if (!board.goals.some((goal) => goal.most) && board.goalCount() < MOST_GOALS) site.wantColour();
    if (board.goalCount() < 2 && !introducedBy(number)) site.wantColour();
    if (mercy < 0 && board.goalCount() < MOST_GOALS) site.wantColour();
    if (taken.has(board.fingerprint())) setApart(site);
    const isSound = board.goalCount() <= MOST_GOALS && !taken.has(board.fingerprint()) && board.fillsUp();
    return isSound && board.plantMove(random) ? board : undefined;
}

/** The `variant`th idea for a level, unlike all whose fingerprints are `taken`. `mercy` runs from -1 to 1. */
export function composeLevel(number, variant, mercy, taken) {
    const random = seeded(number * 1000 + variant);
    for (let tries = 0; tries < 2000; tries++) {
        const board = tryToCompose(number, random, mercy, taken);
        if (board) return board;
    }
    throw new Error(`found no board for level ${number}`);
}
