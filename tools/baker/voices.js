// The vocabulary of sounds; imported as "#synth". A sound is a list of *voices*, which are plain data and are played
// together. Times are in seconds; a pitch is in hertz or a note's name ("C5", "F#4").

const SEMITONES = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };
const CONCERT_A = 440;

/** The frequency of a pitch, raised by `semitones`. */
export function hertz(pitch, semitones = 0) {
    if (typeof pitch === 'number') return pitch * 2 ** (semitones / 12);
    const [, letter, sharp, octave] = pitch.match(/^([A-G])(#?)(\d)$/) ?? [];
    if (!letter) throw new Error(`"${pitch}" is not a note`);
    return hertz(CONCERT_A, SEMITONES[letter] + sharp.length + (octave - 4) * 12 + semitones);
}

/** Timbres, as partials: [multiple of the pitch, strength, how much faster than the note it dies]. */
export const TIMBRES = {
    pure: [[1, 1, 1]],
    wood: [
        [1, 1, 1],
        [4, 0.3, 3],
        [9.2, 0.06, 6],
    ],
    bell: [
        [1, 1, 1],
        [2, 0.3, 1.6],
        [3, 0.12, 2.4],
        [5.4, 0.08, 4],
    ],
    glass: [
        [1, 1, 1],
        [2.32, 0.45, 1.5],
        [4.25, 0.2, 2.5],
    ],
    reed: [
        [1, 1, 1],
        [2, 0.55, 1],
        [3, 0.4, 1.2],
        [4, 0.2, 1.4],
        [5, 0.12, 1.6],
    ],
};

/** A note that dies away over `length`. It slides to the pitch `to`; `wobble` is [depth as a share, rate]. */
export function tone(
    pitch,
    length,
    { to = pitch, timbre = 'pure', gain = 1, attack = 0.004, wobble = [0, 0], at = 0 } = {},
) {
    return {
        kind: 'tone',
        from: hertz(pitch),
        to: hertz(to),
        partials: TIMBRES[timbre],
        wobble,
        length,
        gain,
        attack,
        at,
    };
}

/** Noise in a band round `pitch`, which slides to `to`. A higher `focus` narrows the band. */
export function noise(pitch, length, { to = pitch, focus = 1, gain = 1, attack = 0.002, at = 0 } = {}) {
    return { kind: 'noise', from: hertz(pitch), to: hertz(to), focus, length, gain, attack, at };
}

/** The voices, later by `seconds`. */
export const after = (seconds, ...voices) =>
    voices.flat(Infinity).map((voice) => ({ ...voice, at: voice.at + seconds }));

/**
 * Music for the soundfont. Each part is {notes, instrument, volume, pan}: ABC notation in quavers with a "|" after
 * every bar, a General MIDI program or "drums", and two numbers from 0 to 127. `beats` are crotchets to the bar.
 */
export const tune = ({ tempo, key = 'C', beats = 4, gain = 1 }, ...parts) => ({
    kind: 'tune',
    tempo,
    key,
    beats,
    parts,
    gain,
    at: 0,
});
