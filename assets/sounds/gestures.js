// The small noises that the effects are put together from. Pitched ones keep to C major, like the level's music.
import { random, times } from '#draw';
import { after, hertz, noise, tone } from '#synth';

const PENTATONIC = [0, 2, 4, 7, 9];

/** The pitch `step` steps up the pentatonic scale from C5. */
export const scaleStep = (step) => hertz('C5', 12 * Math.floor(step / 5) + PENTATONIC.at(step % 5));

export const pop = (pitch, gain = 1) => tone(pitch, 0.09, { to: hertz(pitch, 14), gain });
export const knock = (pitch, gain = 1) => [
    tone(pitch, 0.11, { timbre: 'wood', gain }),
    noise(hertz(pitch, 24), 0.025, { gain: gain * 0.3 }),
];
export const thump = (pitch, length, gain = 1) => tone(pitch, length, { to: hertz(pitch, -16), gain });
export const whoosh = (from, to, length, gain = 1) =>
    noise(from, length, { to, focus: 2.5, attack: length * 0.35, gain });
export const boom = (length) => [thump(150, length), noise(900, length, { to: 120, focus: 0.7, gain: 0.8 })];

/** The notes, given with blanks between them, one after another. */
export const run = (notes, gap, length, options) =>
    notes.split(' ').map((note, index) => after(index * gap, tone(note, length, { timbre: 'bell', ...options })));

/** `count` voices from `make(next)`, strewn over `seconds` and growing fainter. */
function strewn(count, seconds, gain, make) {
    const next = random([count, seconds]);
    return times(count, (index) => ({
        ...make(next),
        at: (seconds * (index + next(0, index && 0.8))) / count,
        gain: gain * (1 - (0.7 * index) / count),
    }));
}

export const sparkle = (count, seconds, gain = 0.3) =>
    strewn(count, seconds, gain, (next) => tone(scaleStep(Math.floor(next(7, 14))), 0.25, { timbre: 'bell' }));

export const tinkle = (count, seconds, lowest, gain = 0.6) =>
    strewn(count, seconds, gain, (next) => tone(lowest * next(1, 1.7), 0.16, { timbre: 'glass', attack: 0.001 }));

export const crumble = (count, seconds, pitch, gain = 0.8) =>
    strewn(count, seconds, gain, (next) => noise(pitch * next(0.6, 1.7), next(0.04, 0.09), { focus: 2.5 }));

export const gurgle = (count, seconds, pitch, gain = 0.8) =>
    strewn(count, seconds, gain, (next) => pop(pitch * next(0.8, 1.6)));
