// Loudness as the ear judges it (ITU-R BS.1770): each channel goes through a shelf that lifts what lies above 2 kHz by
// 4 dB and a high-pass below 40 Hz, and the mean squares of the channels add up. The baker levels sounds by it, and
// the tests measure the baked files with it.
import { SAMPLE_RATE } from './synth.js';

/** The loudest 0.4 s of a sound, which is how loud a short sound seems. */
export const MOMENT_SECONDS = 0.4;
// The filters lift 1 kHz by 0.691 dB; taking that back, a tone of 1 kHz measures as its plain power.
const AT_ONE_KILOHERTZ = -0.691;

/** Coefficients [b0, b1, b2, a1, a2] of the two filters, worked out for our sample rate. */
function weightingFilters() {
    const shelf = (() => {
        const [frequency, gain, quality] = [1681.974450955533, 3.999843853973347, 0.7071752369554196];
        const k = Math.tan((Math.PI * frequency) / SAMPLE_RATE);
        const high = 10 ** (gain / 20);
        const band = high ** 0.4996667741545416;
        const a0 = 1 + k / quality + k * k;
        return [
            (high + (band * k) / quality + k * k) / a0,
            (2 * (k * k - high)) / a0,
            (high - (band * k) / quality + k * k) / a0,
            (2 * (k * k - 1)) / a0,
            (1 - k / quality + k * k) / a0,
        ];
    })();
    const highPass = (() => {
        const [frequency, quality] = [38.13547087602444, 0.5003270373238773];
        const k = Math.tan((Math.PI * frequency) / SAMPLE_RATE);
        const a0 = 1 + k / quality + k * k;
        return [1, -2, 1, (2 * (k * k - 1)) / a0, (1 - k / quality + k * k) / a0];
    })();
    return [shelf, highPass];
}

const FILTERS = weightingFilters();

function filtered(samples, [b0, b1, b2, a1, a2]) {
    const out = new Float64Array(samples.length);
    let [x1, x2, y1, y2] = [0, 0, 0, 0];
    for (let index = 0; index < samples.length; index++) {
        const x = samples[index];
        const y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[index] = y;
    }
    return out;
}

/** The channels of interleaved samples. */
export function channelsOf(samples, count) {
    const channels = Array.from({ length: count }, () => new Float64Array(samples.length / count));
    for (let index = 0; index < samples.length; index++) {
        channels[index % count][Math.floor(index / count)] = samples[index];
    }
    return channels;
}

/**
 * The weighted power of the channels played together, sample by sample. A mono sound is heard from both speakers, so
 * give it twice.
 */
export function heardPower(channels) {
    const power = new Float64Array(channels[0].length);
    for (const channel of channels) {
        const weighted = FILTERS.reduce(filtered, channel);
        for (let index = 0; index < power.length; index++) power[index] += weighted[index] ** 2;
    }
    return power;
}

/** The loudness in dB of full scale of the loudest `seconds` of that power; a shorter sound counts as padded. */
export function loudestOf(power, seconds = MOMENT_SECONDS) {
    const window = Math.round(seconds * SAMPLE_RATE);
    let [energy, loudest] = [0, 0];
    for (let index = 0; index < power.length; index++) {
        energy += power[index] - (index >= window ? power[index - window] : 0);
        loudest = Math.max(loudest, energy);
    }
    return AT_ONE_KILOHERTZ + 10 * Math.log10(loudest / window);
}

export const loudness = (channels, seconds) => loudestOf(heardPower(channels), seconds);
