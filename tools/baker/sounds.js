import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { jobQueue } from './cache.js';
import { blame } from './errors.js';
import { codeHash, hashOf } from './files.js';
import { channelsOf, loudness } from './loudness.js';
import { playNoise, playTone, SAMPLE_RATE, toSamples } from './synth.js';

const VERSION = codeHash('sounds.js', 'synth.js', 'loudness.js');
const SOUNDFONT = process.env.TRESSIVAL_SOUNDFONT || '/usr/share/sounds/sf2/TimGM6mb.sf2';

// An effect is as loud as its loudest moment; music, which lies well under the effects, as its whole loop. A sound
// whose peaks would then come near full scale stays quieter, for decoding an mp3 can overshoot them.
const EFFECT_LOUDNESS = -19;
const MUSIC_LOUDNESS = -25;
const PEAK_DECIBELS = -3;
const SILENCE_DECIBELS = -54;
// An effect starts at once and ends in silence, but a jump from or to silence clicks.
const FADE_SECONDS = 0.005;

const FULL_SCALE = 32767;
const KILOBITS_PER_CHANNEL = 64;
const RING_OUT_BARS = 2;
const DRUM_CHANNEL = 10;

const amplitude = (decibels) => 10 ** (decibels / 20);
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
const barsIn = ({ notes }) => notes.split('|').length - 1;
const queue = jobQueue();

async function run(folder, program, ...args) {
    try {
        return (await promisify(execFile)(program, args.map(String), { cwd: folder })).stdout;
    } catch (error) {
        throw new Error(
            error.code === 'ENOENT' ? `${program} is not installed; run tools/setup` : error.message + error.stdout,
        );
    }
}

function abcOf({ tempo, key, beats, parts }) {
    const voices = parts.map(({ notes, instrument, volume = 100, pan = 64 }, index) => [
        `V:${index + 1}`,
        instrument === 'drums' ? `%%MIDI channel ${DRUM_CHANNEL}` : `%%MIDI program ${instrument}`,
        `%%MIDI control 7 ${volume}`,
        `%%MIDI control 10 ${pan}`,
        '%%MIDI control 91 50',
        notes.replace(/\s+/g, ' ').replaceAll('|', '|\n').trim(),
        `z${beats * 2}|`.repeat(RING_OUT_BARS),
    ]);
    return ['X:1', 'T:Tune', `M:${beats}/4`, 'L:1/8', `Q:1/4=${tempo}`, `K:${key}`, ...voices.flat(), ''].join('\n');
}

/** The tune as interleaved stereo samples, with the ring of its last notes. */
async function playTune(tune, folder) {
    if (!fs.existsSync(SOUNDFONT)) throw new Error(`the soundfont ${SOUNDFONT} is not installed; run tools/setup`);
    if (new Set(tune.parts.map(barsIn)).size > 1)
        throw new Error(`its parts have ${tune.parts.map(barsIn).join(', ')} bars`);
    fs.writeFileSync(path.join(folder, 'tune.abc'), abcOf(tune));
    const complaint = (await run(folder, 'abc2midi', 'tune.abc', '-o', 'tune.mid')).match(/^(Error|Warning).*/m);
    if (complaint) throw new Error(complaint[0]);
    await run(
        folder,
        'fluidsynth',
        '-niq',
        '-C0',
        '-g',
        0.5,
        '-r',
        SAMPLE_RATE,
        '-T',
        'raw',
        '-O',
        'float',
        '-F',
        'tune.raw',
        SOUNDFONT,
        'tune.mid',
    );
    return new Float32Array(new Uint8Array(fs.readFileSync(path.join(folder, 'tune.raw'))).buffer);
}

/** A tune in mono with a peak of 1, so that its gain means what a tone's does. */
async function playJingle(tune, folder) {
    const stereo = await playTune(tune, folder);
    const mono = Float32Array.from(
        { length: stereo.length / 2 },
        (_, index) => stereo[2 * index] + stereo[2 * index + 1],
    );
    const peak = peakOf(mono);
    return mono.map((sample) => sample / peak);
}

/** Scales the interleaved samples to that loudness over `seconds`, unless their peak would then come too near. */
function levelled(samples, channels, decibels, seconds) {
    const played = channelsOf(samples, channels);
    const heard = loudness(played.length === 1 ? [played[0], played[0]] : played, seconds);
    if (!Number.isFinite(heard)) throw new Error('it is silent');
    const gain = Math.min(amplitude(decibels - heard), amplitude(PEAK_DECIBELS) / peakOf(samples));
    return samples.map((sample) => sample * gain);
}

/** Without the near-silence at either end, and faded in and out over a few milliseconds. */
function trimmed(samples) {
    const audible = (sample) => Math.abs(sample) > amplitude(SILENCE_DECIBELS);
    const sound = samples.slice(samples.findIndex(audible), samples.findLastIndex(audible) + 1);
    const fade = Math.min(toSamples(FADE_SECONDS), Math.floor(sound.length / 2));
    for (let index = 0; index < fade; index++) {
        const share = 0.5 - 0.5 * Math.cos((Math.PI * index) / fade);
        sound[index] *= share;
        sound[sound.length - 1 - index] *= share;
    }
    return sound;
}

const PLAYERS = { tone: playTone, noise: playNoise, tune: playJingle };

async function mixEffect(voices, folder) {
    const played = [];
    for (const voice of voices)
        played.push({ ...voice, start: toSamples(voice.at), samples: await PLAYERS[voice.kind](voice, folder) });
    const mix = new Float32Array(Math.max(0, ...played.map(({ start, samples }) => start + samples.length)));
    for (const { start, samples, gain } of played)
        samples.forEach((sample, index) => (mix[start + index] += sample * gain));
    return trimmed(levelled(mix, 1, EFFECT_LOUDNESS));
}

/** Exactly the tune's bars. What rings on after the last one is heard under the first, so the join has no gap. */
async function mixLoop(tune, folder) {
    const seconds = (barsIn(tune.parts[0]) * tune.beats * 60) / tune.tempo;
    const loop = new Float32Array(2 * toSamples(seconds));
    (await playTune(tune, folder)).forEach((sample, index) => (loop[index % loop.length] += sample));
    return levelled(loop, 2, MUSIC_LOUDNESS, seconds);
}

/** The encoder notes its padding in the file's header, which lets a player leave it out. */
async function encode(samples, channels, folder) {
    fs.writeFileSync(
        path.join(folder, 'mix.raw'),
        new Int16Array(samples.map((sample) => Math.round(sample * FULL_SCALE))),
    );
    const kilohertz = SAMPLE_RATE / 1000;
    await run(
        folder,
        'lame',
        '--quiet',
        '-r',
        '-s',
        kilohertz,
        '--resample',
        kilohertz,
        '-m',
        channels === 1 ? 'm' : 'j',
        '-b',
        KILOBITS_PER_CHANNEL * channels,
        '--noreplaygain',
        'mix.raw',
        'mix.mp3',
    );
    return fs.readFileSync(path.join(folder, 'mix.mp3'));
}

async function record({ voices, loop }) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tressival-sound-'));
    try {
        return await (loop
            ? encode(await mixLoop(loop, folder), 2, folder)
            : encode(await mixEffect(voices, folder), 1, folder));
    } finally {
        fs.rmSync(folder, { recursive: true });
    }
}

export function soundOutput({ name, path: file, source, recipe }) {
    const make = () => blame(`${source}: "${name}"`, () => queue(() => record(recipe)));
    return { path: file, source, key: hashOf(VERSION, recipe), cached: true, make };
}
