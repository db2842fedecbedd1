import path from 'node:path';
import { rgb } from './draw.js';
import { fail } from './errors.js';
import { jsonOutput } from './outputs.js';
import { pictureKey } from './raster.js';

/** Particles share the sheet of the board's other effects, so that a whole cascade of both is one draw call. */
export const PARTICLE_SHEET = 'playEffects';

/** A particle's frame is named after its content, so effects share it. */
export const particleFrameName = (picture) => `particle_${pictureKey(picture).slice(0, 8)}.png`;

export function particleOutput(entry) {
    const emitters = entry.emitters.map(({ picture, colors, ...emitter }) => ({
        picture: particleFrameName(picture),
        colors: colors?.map((color) => (typeof color === 'string' ? rgb(color) : color)),
        ...emitter,
    }));
    return jsonOutput(entry, { sheets: [PARTICLE_SHEET], emitters });
}

export function skeletonOutput({ name, path: base, source, size, movements }, catalog) {
    const sheets = new Set();
    for (const { parts } of movements) {
        for (const { frame } of parts.flatMap((part) => [part, ...(part.keys ?? [])])) {
            if (!frame) continue;
            if (!catalog.frames.has(frame)) fail(source, `the animation "${name}" names the missing frame "${frame}"`);
            sheets.add(catalog.frames.get(frame).sheet);
        }
    }
    return jsonOutput(
        { path: `${base}.ExportJson`, source },
        { name: path.basename(name), sheets: [...sheets], size, movements },
    );
}
