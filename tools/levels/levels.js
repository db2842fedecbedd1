#!/usr/bin/env node
// Makes, tunes and measures the levels. See docs/levels.md.
import fs from 'node:fs';
import os from 'node:os';
import { fileURLToPath } from 'node:url';
import { fileName, formatLevel } from './board.js';
import { LEVEL_COUNT } from './compose.js';
import { curve } from './curve.js';
import { design, play, tune } from './tune.js';

const USAGE = `usage: node tools/levels/levels.js COMMAND [FIRST[-LAST]]
  compose   makes these levels anew, over their files, and tunes them
  tune      keeps their boards and goals, and sets their limits and star marks
  measure   plays every level 100 times on fresh seeds, and draws docs/difficulty.svg
JOBS in the environment limits the processes.`;

const fromRoot = (name) => fileURLToPath(new URL(`../../${name}`, import.meta.url));
const bot = { program: fromRoot('build/bin/playtest'), jobs: process.env.JOBS ?? os.availableParallelism() };
const fileOf = (number) => fromRoot(`assets/levels/${fileName(number)}`);
const between = (first, last) => Array.from({ length: last - first + 1 }, (_, index) => first + index);
const read = (numbers) => new Map(numbers.map((number) => [number, JSON.parse(fs.readFileSync(fileOf(number)))]));
const write = (levels) => levels.forEach((level, number) => fs.writeFileSync(fileOf(number), formatLevel(level)));

/** As Board.fingerprint, from a file. */
function fingerprint({ boxWidth, tile_bg: tiles, tile_lock: obstacles }) {
    return `${boxWidth}:${tiles
        .flat()
        .map((tile, index) => `${Math.min(tile, 1)}.${obstacles?.flat()[index] ?? 0}`)
        .join()}`;
}

function measure() {
    const levels = read(between(1, LEVEL_COUNT));
    const reports = [...play(levels, 100, 3000, bot).values()];
    fs.writeFileSync(fromRoot('docs/difficulty.svg'), curve(reports));
    const sum = (some, of) => some.reduce((total, report) => total + of(report), 0);
    const percent = (part, whole) => `${((100 * part) / whole).toFixed(1)}%`;
    for (const [first, last] of [
        [1, 10],
        [11, 30],
        [1, 100],
        [101, 200],
        [201, 400],
    ]) {
        const some = reports.slice(first - 1, last);
        const wins = sum(some, (report) => report.wins);
        const best = sum(
            some,
            (report) => report.winning_scores.filter((score) => score >= levels.get(report.level).gameScores[2]).length,
        );
        const hardest = some.reduce((a, b) => (b.wins < a.wins ? b : a));
        console.log(
            `${first}-${last}: wins ${percent(wins, some.length * 100)}, least ${hardest.wins}% (level ${hardest.level}), three stars ${percent(best, wins)}`,
        );
    }
    console.log(`stuck: ${sum(reports, (report) => report.stuck)}`);
    console.log(
        `under 10%: ${
            reports
                .filter((report) => report.wins < 10)
                .map((report) => report.level)
                .join(' ') || 'none'
        }`,
    );
}

const [command, range = `1-${LEVEL_COUNT}`] = process.argv.slice(2);
const [first, last = first] = range.split('-').map(Number);
const isRange = first >= 1 && first <= last && last <= LEVEL_COUNT;
if (command === 'measure') {
    measure();
} else if (isRange && (command === 'compose' || command === 'tune')) {
    const numbers = between(first, last);
    const others = between(1, LEVEL_COUNT).filter(
        (number) => !numbers.includes(number) && fs.existsSync(fileOf(number)),
    );
    const levels =
        command === 'tune' ? read(numbers) : design(numbers, new Set([...read(others).values()].map(fingerprint)), bot);
    write(levels);
    tune(levels, bot);
    write(levels);
} else {
    console.error(USAGE);
    process.exit(2);
}
