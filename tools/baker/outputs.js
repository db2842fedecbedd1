// An *output* is one baked file: {path, source, key, make, cached}. `key` changes whenever the bytes would, `make`
// produces them, and `cached` says that they are worth keeping.
import { hashOf } from './files.js';
import { pictureKey } from './raster.js';

export function bytesOutput({ path, source }, content) {
    const bytes = Buffer.from(content);
    return { path, source, key: hashOf(bytes), make: async () => bytes };
}

export const jsonOutput = (entry, value) => bytesOutput(entry, `${JSON.stringify(value)}\n`);

/** A plain picture and, unless its density is 1 and it takes mipmaps, the file that says otherwise. */
export function pictureOutputs(entry, rasterizer) {
    const { path, source, picture } = entry;
    const format = /\.jpe?g$/.test(path) ? 'jpeg' : 'png';
    const image = { path, source, key: pictureKey(picture), make: () => rasterizer.encode(entry, format) };
    const withoutMipmaps = picture.mipmaps === false;
    if (picture.density === 1 && !withoutMipmaps) return [image];
    const meta = withoutMipmaps ? { density: picture.density, mipmaps: false } : { density: picture.density };
    return [image, jsonOutput({ path: `${path}.meta`, source }, meta)];
}
