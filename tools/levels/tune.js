// Fits goals, limits and star marks to what the bot achieves.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileName, formatLevel, isTimed, seeded } from './board.js';
import { composeLevel, targetWinRate } from './compose.js';
import { OPENING_COUNT, openingLevel } from './opening.js';

const MOVES = { least: 15, most: 40, generous: 55, step: 1 };
const SECONDS = { least: 60, most: 180, generous: 220, step: 5 };
/** After this many rounds of design, a level may be shorter or a little longer than it should. */
const PATIENCE = 8;
const rangeOf = (level) => (isTimed(level) ? SECONDS : MOVES);
const clamp = (value, least, most) => Math.min(most, Math.max(least, value));

/** Lets the bot play a Map of levels by number, and answers a Map of its reports. */
export function play(levels, runs, seed, { program, jobs }) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'levels-'));
    for (const [number, level] of levels) fs.writeFileSync(path.join(folder, fileName(number)), formatLevel(level));
    const range = `${Math.min(...levels.keys())}-${Math.max(...levels.keys())}`;
    const flags = ['--dir', folder, '--levels', range, '--runs', runs, '--seed', seed, '--jobs', jobs];
    const { stdout, status, error } = spawnSync(program, flags.map(String), {
        stdio: ['ignore', 'pipe', 'inherit'],
        maxBuffer: 1e8,
    });
    if (error || status > 1) throw new Error(`${program} did not run; build it with ./test`);
    // The replays of stuck plays need their levels.
    if (status === 0) fs.rmSync(folder, { recursive: true });
    return new Map(
        String(stdout)
            .trim()
            .split('\n')
            .map(JSON.parse)
            .map((report) => [report.level, report]),
    );
}

const mapValues = (map, change) => new Map([...map].map(([key, value]) => [key, change(value, key)]));
const sorted = (numbers) => [...numbers].sort((a, b) => a - b);

/** The limit with which that share of the plays would have been won; Infinity when fewer were. */
const limitFor = (report, share) => sorted(report.winning_spent)[Math.ceil(share * report.runs - 1e-9) - 1] ?? Infinity;

const withGenerousLimit = (level) => ({ ...level, Limit: rangeOf(level).generous });

/** Multiplies the goals that can be scaled. False when none of them changes. */
function scaleGoals(board, factor) {
    const before = JSON.stringify(board.goals);
    for (const goal of board.goals.filter(({ most }) => most)) {
        const count = clamp(goal.count * factor, goal.code <= 5 ? 15 : 4, goal.most);
        goal.count = Math.min(goal.most, count > 20 ? Math.round(count / 5) * 5 : Math.round(count));
    }
    return JSON.stringify(board.goals) !== before;
}

/** Composes the levels, and scales or replaces each until it takes a fitting number of moves. `taken` grows. */
export function design(numbers, taken, bot) {
    const drafts = new Map();
    const draft = (number, variant, mercy) => {
        taken.delete(drafts.get(number)?.board.fingerprint());
        const board = number <= OPENING_COUNT ? openingLevel(number) : composeLevel(number, variant, mercy, taken);
        taken.add(board.fingerprint());
        drafts.set(number, { board, variant, mercy, scalings: 0 });
    };
    numbers.forEach((number) => draft(number, 0, 0));

    let open = numbers.filter((number) => number > OPENING_COUNT);
    for (let round = 1; open.length > 0; round++) {
        console.error(`Designing, round ${round}: ${open.length} levels`);
        const levels = new Map(open.map((number) => [number, withGenerousLimit(drafts.get(number).board.toLevel())]));
        const reports = play(levels, 12, round, bot);
        open = open.filter((number) => {
            const current = drafts.get(number);
            const { least, most } = rangeOf(levels.get(number));
            const needed = limitFor(reports.get(number), targetWinRate(number));
            const wanted = least + (most - least) * (0.3 + seeded(number).below(40) / 100);
            const isSound = reports.get(number).stuck === 0;
            const isLongEnough = needed >= least * 1.2 || round >= PATIENCE;
            if (isSound && isLongEnough && needed <= most * (round >= PATIENCE ? 1.1 : 0.95)) return false;
            const canScale = isSound && current.scalings++ < (needed === Infinity ? 1 : 3);
            if (canScale && scaleGoals(current.board, clamp(wanted / needed, 0.5, 2.2))) return true;
            draft(number, current.variant + 1, clamp(current.mercy + (needed < wanted ? -0.3 : 0.3), -1, 1));
            return true;
        });
    }
    return mapValues(drafts, ({ board }) => board.toLevel());
}

function setLimit(level, limit) {
    const { least, generous, step } = rangeOf(level);
    level.Limit = clamp(Math.ceil(limit / step) * step, least, generous);
}

/** Two stars for most wins, and three for the best quarter. */
function setStarMarks(level, scores) {
    const at = (share) => Math.round((sorted(scores)[Math.floor(share * scores.length)] ?? 10000) / 100) * 100;
    const second = at(0.3);
    level.gameScores = [Math.max(100, Math.round(second / 300) * 100), second, Math.max(at(0.75), second + 100)];
}

/** Sets the limits and the star marks of a Map of levels. */
export function tune(levels, bot) {
    console.error('Finding the limits');
    for (const [number, report] of play(mapValues(levels, withGenerousLimit), 40, 101, bot)) {
        const rate = targetWinRate(number);
        const level = levels.get(number);
        // The first levels are to be all but impossible to lose, also for someone who plays worse than the bot.
        if (rate === 1) setLimit(level, Math.max(20, limitFor(report, 0.95) * 1.4));
        // Specials that go off after the last move are worth about one more.
        else setLimit(level, limitFor(report, rate) - rangeOf(level).step);
    }
    confirm(levels, bot);
}

/** Plays the levels with their real limits, nudges those that are off their curve and sets the star marks. */
export function confirm(levels, bot) {
    // Scores depend on the moves that are left over, and cows come by the limit.
    let open = levels;
    for (let round = 0; round < 3 && open.size > 0; round++) {
        console.error(`Checking ${open.size} limits and setting the star marks`);
        const reports = play(open, 50, 201 + round, bot);
        open = new Map(
            [...open].filter(([number, level]) => {
                const { wins, runs, winning_scores: scores } = reports.get(number);
                setStarMarks(level, scores);
                const shortfall = targetWinRate(number) - wins / runs;
                if (round === 2 || (Math.abs(shortfall) <= 0.13 && wins / runs >= 0.18)) return false;
                const before = level.Limit;
                setLimit(
                    level,
                    before + Math.sign(shortfall) * Math.max(rangeOf(level).step, Math.round(before * 0.05)),
                );
                return level.Limit !== before;
            }),
        );
    }
}
