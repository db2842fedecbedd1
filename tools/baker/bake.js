// A bake has three stages. The source modules declare what there is (catalog.js). Each declaration is checked and
// becomes outputs, which know a key for their content before any pixel is drawn (outputs.js). Only outputs whose key
// differs from the last bake's (stamp.js) are made, and their pictures and sounds mostly come from the cache.
import fs from 'node:fs';
import path from 'node:path';
import { Cache } from './cache.js';
import { Catalog } from './catalog.js';
import { particleOutput, skeletonOutput } from './effects.js';
import { blame, fail } from './errors.js';
import { writeAtomically } from './files.js';
import { FONT_FILES, FONT_WEIGHTS, fontBytes } from './fonts.js';
import { layoutOutput } from './layouts.js';
import { bytesOutput, pictureOutputs } from './outputs.js';
import { Rasterizer } from './raster.js';
import { sheetOutputs } from './sheets.js';
import { soundOutput } from './sounds.js';
import { Stamp } from './stamp.js';
import { textOutputs } from './texts.js';

async function planOutputs(catalog, rasterizer) {
    const outputs = new Map();
    const add = (planned) => {
        for (const output of [planned].flat()) {
            const other = outputs.get(output.path) ?? output;
            if (other.key !== output.key) fail(output.source, `"${output.path}" is also made by ${other.source}`);
            outputs.set(output.path, output);
        }
    };
    const addEach = async (entries, plan) => {
        for (const entry of entries) add(await blame(entry.source, () => plan(entry)));
    };
    // Layouts come before sheets, because they decide which frames may not be trimmed.
    await addEach(catalog.layouts, (entry) => layoutOutput(entry, catalog));
    await addEach(catalog.sheets.values(), (sheet) => sheetOutputs(sheet, rasterizer));
    await addEach(catalog.pictures, (entry) => pictureOutputs(entry, rasterizer));
    await addEach(catalog.particles, particleOutput);
    await addEach(catalog.skeletons, (entry) => skeletonOutput(entry, catalog));
    await addEach(catalog.sounds, soundOutput);
    await addEach(catalog.files, (entry) => bytesOutput(entry, entry.content));
    add(textOutputs(catalog));
    add(
        Object.entries(FONT_FILES).map(([name, file]) =>
            bytesOutput({ path: `font/${name}`, source: file }, fontBytes(name)),
        ),
    );
    add(
        Object.entries(FONT_WEIGHTS).map(([name, share]) =>
            bytesOutput({ path: `font/${name}.weight`, source: 'tools/baker/fonts.js' }, Buffer.from(`${share}\n`)),
        ),
    );
    return [...outputs.values()];
}

/** Brings the folder `out` up to date with the folder `sources`. Returns {written, removed, total}. */
export async function bake({ sources, out, cache: cacheFolder }) {
    const stamp = new Stamp({ sources, out });
    const cache = new Cache(cacheFolder);
    const outputs = await planOutputs(await Catalog.load(sources), new Rasterizer(cache));
    const due = outputs.filter((output) => !stamp.holds(output.path, output.key));

    // Nothing is written until everything is made, so a failed bake leaves the last good one whole.
    const contents = await Promise.all(due.map(({ key, make, cached }) => (cached ? cache.get(key, make) : make())));
    due.forEach((output, index) => writeAtomically(path.join(out, output.path), contents[index]));

    for (const output of outputs) stamp.record(output.path, output.key);
    const removed = stamp.stale();
    for (const name of removed) fs.rmSync(path.join(out, name), { force: true });
    stamp.save();
    return { written: due.map((output) => output.path), removed, total: outputs.length };
}
