// The baked sounds as the game's mixer gets them: decoded, without the encoder's delay and padding. The baker makes
// effects in mono and music in stereo.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { channelsOf, heardPower, loudestOf } from '../../tools/baker/loudness.js';
import { SAMPLE_RATE } from '../../tools/baker/synth.js';

const FOLDER = path.join(
    process.env.TRESSIVAL_ASSETS_DIR ?? new URL('../../build/assets', import.meta.url).pathname,
    'sound',
);

const PEAK_DECIBELS = -1;
const DC_DECIBELS = -40;
const LONGEST_EFFECT_SECONDS = 4;
// An effect is under way at once: within 20 dB of its peak after 10 ms.
const ONSET_DECIBELS = -20;
const ONSET_SECONDS = 0.01;
// The effects keep this close to their middle loudness; music lies at least this far under it.
const EFFECT_SPREAD_DECIBELS = 3;
const MUSIC_BELOW_DECIBELS = 4;
// A jump from or to silence clicks unless the sound beside it moves about as fast.
const EDGE_SECONDS = 0.01;
const EDGE_SHARE = 0.5;

const decibels = (share) => 20 * Math.log10(share);
const seconds = (samples) => samples / SAMPLE_RATE;
const EDGE_SAMPLES = Math.round(EDGE_SECONDS * SAMPLE_RATE);

function decoded(name) {
    const wave = execFileSync('lame', ['--quiet', '--decode', path.join(FOLDER, name), '-'], { maxBuffer: 1 << 28 });
    const data = wave.indexOf('data', 36) + 8;
    const channels = channelsOf(new Int16Array(new Uint8Array(wave.subarray(data)).buffer), wave.readUInt16LE(22));
    for (const channel of channels) for (let index = 0; index < channel.length; index++) channel[index] /= 32768;
    return channels;
}

/** The largest of `figure(channel, index)` over the channels and the indexes in [from, to). */
function most(channels, from, to, figure) {
    let largest = 0;
    for (const channel of channels) {
        for (let index = Math.max(0, from); index < Math.min(to, channel.length); index++)
            largest = Math.max(largest, figure(channel, index));
    }
    return largest;
}

const size = (channel, index) => Math.abs(channel[index]);
const step = (channel, index) => (index > 0 ? Math.abs(channel[index] - channel[index - 1]) : 0);

/** The level in dB of each stretch of `window` samples. */
function levels(channels, window) {
    const stretches = [];
    for (let from = 0; from + window <= channels[0].length; from += window) {
        const energy = channels.reduce((sum, channel) => {
            for (let index = from; index < from + window; index++) sum += channel[index] ** 2;
            return sum;
        }, 0);
        stretches.push(10 * Math.log10(energy / (window * channels.length)));
    }
    return stretches;
}

function effectFigures(channels, peak) {
    const [sound] = channels;
    const onset = sound.findIndex((sample) => Math.abs(sample) >= peak * 10 ** (ONSET_DECIBELS / 20));
    return {
        seconds: seconds(sound.length),
        onset: seconds(onset),
        start: Math.abs(sound[0]) / most(channels, 1, EDGE_SAMPLES, step),
        end: Math.abs(sound.at(-1)) / most(channels, sound.length - EDGE_SAMPLES, sound.length, step),
    };
}

const largestChange = (levels) => Math.max(...levels.slice(1).map((level, index) => Math.abs(level - levels[index])));

/** Played again and again, the last sample is followed by the first. */
function loopFigures(channels) {
    const length = channels[0].length;
    const stretches = levels(channels, EDGE_SAMPLES);
    const ending = levels(channels.map((channel) => channel.subarray(length - 2 * EDGE_SAMPLES)), EDGE_SAMPLES);
    const beside = Math.max(
        most(channels, 1, EDGE_SAMPLES, step),
        most(channels, length - EDGE_SAMPLES, length, step),
    );
    return {
        // The largest change in level between 10 ms stretches about the join, against the largest within the loop.
        gap: largestChange([...ending, ...stretches.slice(0, 2)]) / largestChange(stretches.slice(2, -2)),
        join: Math.max(...channels.map((channel) => Math.abs(channel[0] - channel.at(-1)))) / beside,
    };
}

function measure(name) {
    const channels = decoded(name);
    const peak = most(channels, 0, Infinity, size);
    const power = heardPower(channels.length === 1 ? [channels[0], channels[0]] : channels);
    let sum = 0;
    for (const channel of channels) for (const sample of channel) sum += sample;
    return {
        name,
        isMusic: channels.length === 2,
        peak: decibels(peak),
        dc: decibels(Math.abs(sum / (channels.length * channels[0].length))),
        loudest: loudestOf(power),
        whole: loudestOf(power, seconds(power.length)),
        ...(channels.length === 2 ? loopFigures(channels) : effectFigures(channels, peak)),
    };
}

const sounds = fs
    .readdirSync(FOLDER)
    .filter((name) => name.endsWith('.mp3'))
    .sort()
    .map(measure);
const effects = sounds.filter(({ isMusic }) => !isMusic);
const music = sounds.filter(({ isMusic }) => isMusic);
const middle = effects.map(({ loudest }) => loudest).sort((a, b) => a - b)[effects.length >> 1];

/** Each rule is [sounds, figure, whether the figure is right]; the offenders are named with their figures. */
const RULES = {
    'no sound comes near clipping or carries an offset': [
        [sounds, 'peak', (peak) => peak < PEAK_DECIBELS],
        [sounds, 'dc', (dc) => dc < DC_DECIBELS],
    ],
    'effects are short, under way at once, and neither start nor stop with a click': [
        [effects, 'seconds', (length) => length > 0 && length <= LONGEST_EFFECT_SECONDS],
        [effects, 'onset', (onset) => onset >= 0 && onset <= ONSET_SECONDS],
        [effects, 'start', (start) => start <= EDGE_SHARE],
        [effects, 'end', (end) => end <= EDGE_SHARE],
    ],
    'effects are about equally loud, and music lies under them': [
        [effects, 'loudest', (loudest) => Math.abs(loudest - middle) <= EFFECT_SPREAD_DECIBELS],
        [music, 'whole', (whole) => whole <= middle - MUSIC_BELOW_DECIBELS],
        [music, 'loudest', (loudest) => loudest <= middle],
    ],
    // The encoder's delay left in would be silence at the start, a tune cut off early a jump.
    'music loops without a gap or a jump at its join': [
        [music, 'gap', (gap) => gap <= 1],
        [music, 'join', (join) => join <= 1],
    ],
};

test('the baked sounds include the loops and the effects', () => {
    assert.ok(music.length >= 2 && effects.length >= 10, `${music.length} loops and ${effects.length} effects`);
});

for (const [rule, checks] of Object.entries(RULES)) {
    test(rule, () => {
        const offenders = checks.flatMap(([list, figure, holds]) =>
            list.filter((sound) => !holds(sound[figure])).map((sound) => `${sound.name}: ${figure} ${sound[figure]}`),
        );
        assert.deepEqual(offenders, []);
    });
}
