// The difficulty curve as a picture.
import { LEVEL_COUNT } from './compose.js';

const PLOT = { left: 48, top: 30, width: 1000, height: 260 };
const SMOOTHING = 7;

const x = (level) => (PLOT.left + (PLOT.width * level) / LEVEL_COUNT).toFixed(1);
const y = (rate) => (PLOT.top + PLOT.height * (1 - rate)).toFixed(1);
const line = (rates, style) =>
    `<polyline fill="none" ${style} points="${rates.map((rate, index) => `${x(index + 1)},${y(rate)}`).join(' ')}"/>`;

/** SVG from the bot's reports, one for each level. */
export function curve(reports) {
    const rates = reports.map(({ wins, runs }) => wins / runs);
    const means = rates.map((_, index) => {
        const near = rates.slice(Math.max(0, index - SMOOTHING), index + SMOOTHING + 1);
        return near.reduce((sum, rate) => sum + rate) / near.length;
    });
    return [
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1070 320" font-family="sans-serif" font-size="13" fill="#5a3a1a">',
        '<rect width="1070" height="320" rx="10" fill="#fffaf0"/>',
        `<text x="${x(0)}" y="19">The bot's wins by level, and their mean over ${2 * SMOOTHING + 1} levels</text>`,
        ...[0, 0.1, 0.25, 0.5, 0.75, 1].map(
            (rate) =>
                `<path d="M${x(0)} ${y(rate)}H${x(LEVEL_COUNT)}" stroke="${rate === 0.1 ? '#d9483b' : '#e6d8bd'}"/>` +
                `<text x="${PLOT.left - 6}" y="${y(rate)}" dy="4" text-anchor="end">${rate * 100}%</text>`,
        ),
        ...[1, 50, 100, 150, 200, 250, 300, 350, 400].map(
            (level) => `<text x="${x(level)}" y="${y(0)}" dy="18" text-anchor="middle">${level}</text>`,
        ),
        line(rates, 'stroke="#6db84a"'),
        line(means, 'stroke="#1c62b8" stroke-width="2.5"'),
        '</svg>\n',
    ].join('\n');
}
