// An *output* is one baked file: {path, source, key, make, cached}. `key` changes whenever the bytes would, `make`
// produces them, and `cached` says that they are worth keeping.
import { hashOf } from './files.js';
import { pictureKey } from './raster.js';

export function bytesOutput({ path, source }, content) {
    const bytes = Buffer.from(content);
    return { path, source, key: hashOf(bytes), make: async () => bytes };
}

export const jsonOutput = (entry, value) => bytesOutput(entry, `${JSON.stringify(value)}\n`);

/** A plain picture and, unless its density is 1, the file that states it. */
export function pictureOutputs(entry, rasterizer) {
    const { path, source, picture } = entry;
    const format = /\.jpe?g$/.test(path) ? 'jpeg' : 'png';
    const image = { path, source, key: pictureKey(picture), make: () => rasterizer.encode(entry, format) };
    if (picture.density === 1) return [image];
    return [image, jsonOutput({ path: `${path}.meta`, source }, { density: picture.density })];
}
