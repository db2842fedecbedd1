import { random } from './draw.js';

export const SAMPLE_RATE = 44100;

// A voice has fallen by this many nepers (about 43 dB) when its length is over, and is then faded to nothing.
const DECAY = 5;
const RELEASE_SECONDS = 0.008;
const HIGHEST_PARTIAL = 16000;

export const toSamples = (seconds) => Math.round(seconds * SAMPLE_RATE);

/** Calls `sample(pitch, decay, time)` for each sample of the voice, and shapes what it returns. */
function play({ from, to, length, attack }, sample) {
    return Float32Array.from({ length: toSamples(length) }, (_, index) => {
        const time = index / SAMPLE_RATE;
        const edges = Math.min(1, time / attack, (length - time) / RELEASE_SECONDS);
        const decay = Math.exp((-DECAY * Math.max(0, time - attack)) / (length - attack));
        return edges * sample(from * (to / from) ** (time / length), decay, time);
    });
}

export function playTone(voice) {
    const [depth, rate] = voice.wobble;
    let phase = 0;
    return play(voice, (pitch, decay, time) => {
        phase += (2 * Math.PI * pitch * (1 + depth * Math.sin(2 * Math.PI * rate * time))) / SAMPLE_RATE;
        const audible = voice.partials.filter(([multiple]) => multiple * pitch < HIGHEST_PARTIAL);
        return audible.reduce(
            (sum, [multiple, strength, haste]) => sum + strength * decay ** haste * Math.sin(phase * multiple),
            0,
        );
    });
}

/** White noise through a state-variable band-pass filter, about as loud as a tone whatever its band. */
export function playNoise(voice) {
    const next = random(voice);
    let [bandState, lowState] = [0, 0];
    return play(voice, (pitch, decay) => {
        const cutoff = Math.tan((Math.PI * pitch) / SAMPLE_RATE);
        const band = (bandState + cutoff * (next(-1, 1) - lowState)) / (1 + cutoff * (cutoff + 1 / voice.focus));
        bandState = 2 * band - bandState;
        lowState += 2 * cutoff * band;
        return (0.6 * decay * band) / Math.sqrt(cutoff * voice.focus);
    });
}
