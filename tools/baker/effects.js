import path from 'node:path';
import { rgb } from './draw.js';
import { fail } from './errors.js';
import { jsonOutput, pictureOutputs } from './outputs.js';
import { pictureKey } from './raster.js';

/** A particle file and, beside it, its pictures. Those are named after their content, so effects share them. */
export function particleOutputs(entry, rasterizer) {
    const outputs = [];
    const emitters = entry.emitters.map(({ picture, colors, ...emitter }) => {
        if (!picture?.body) fail(entry.source, `an emitter of "${entry.name}" needs a picture()`);
        const name = `particle_${pictureKey(picture).slice(0, 8)}.png`;
        outputs.push(
            ...pictureOutputs({ ...entry, path: path.join(path.dirname(entry.path), name), picture }, rasterizer),
        );
        return {
            picture: name,
            colors: colors?.map((color) => (typeof color === 'string' ? rgb(color) : color)),
            ...emitter,
        };
    });
    return [...outputs, jsonOutput(entry, { emitters })];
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
