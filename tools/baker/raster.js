import sharp from 'sharp';
import { jobQueue } from './cache.js';
import { definitionsFor } from './draw.js';
import { blame } from './errors.js';
import { codeHash, hashOf } from './files.js';
import { iconDocument, iconSetVersion } from './icons.js';

// The baker spreads whole pictures over the processors itself.
sharp.concurrency(1);
sharp.cache(false);

const VERSION = hashOf(codeHash('raster.js', 'icons.js'), sharp.versions, iconSetVersion);
const JPEG_QUALITY = 88;

// Icons are kept at a few sizes, so that most pictures find theirs in the cache. Their inner shadows have hard
// edges, which only rendering larger and scaling down makes smooth.
const ICON_PIXELS = [96, 192, 384, 768];
const ICON_OVERSAMPLING = 4;
const LARGEST_ICON_RENDERING = 1536;
const ICON_REFERENCE = /"icon:([^"]+)"/g;

export const pixelSize = ({ width, height, density }) =>
    [width, height].map((length) => Math.max(1, Math.round(length * density)));

function svgDocument(picture) {
    const [width, height] = pixelSize(picture);
    return (
        `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" ` +
        `height="${height}" viewBox="0 0 ${picture.width} ${picture.height}" preserveAspectRatio="none">` +
        `<defs>${definitionsFor(picture.body)}</defs>${picture.body}</svg>`
    );
}

export const pictureKey = (picture) => hashOf(VERSION, Buffer.from(svgDocument(picture)), picture.density);

export const pngAddress = (png) => `data:image/png;base64,${png.toString('base64')}`;

/** Turns pictures into pixels, through the cache. */
export class Rasterizer {
    #cache;
    #queue = jobQueue();

    constructor(cache) {
        this.#cache = cache;
    }

    /** The picture as the bytes of a "png" or "jpeg" file. */
    encode({ name, source, picture }, format = 'png') {
        const render = async () => {
            const document = await this.#withIcons(svgDocument(picture), picture.density);
            const image = sharp(Buffer.from(document), { unlimited: true });
            if (format === 'png') return image.png().toBuffer();
            return image
                .flatten({ background: '#fff' })
                .jpeg({ quality: JPEG_QUALITY, chromaSubsampling: '4:4:4' })
                .toBuffer();
        };
        return blame(`${source}: "${name}"`, () =>
            this.#cache.get(hashOf(pictureKey(picture), format), () => this.#queue(render)),
        );
    }

    /** The picture as {width, height, data}, four bytes a pixel. */
    async pixels(entry) {
        const { data, info } = await sharp(await this.encode(entry))
            .ensureAlpha()
            .raw()
            .toBuffer({ resolveWithObject: true });
        return { width: info.width, height: info.height, data };
    }

    async #withIcons(document, density) {
        const addresses = new Map();
        for (const [, reference] of document.matchAll(ICON_REFERENCE)) {
            if (addresses.has(reference)) continue;
            addresses.set(reference, pngAddress(await this.#icon(JSON.parse(decodeURIComponent(reference)), density)));
        }
        return document.replace(ICON_REFERENCE, (_, reference) => `"${addresses.get(reference)}"`);
    }

    #icon({ name, size, recolor }, density) {
        const pixels = ICON_PIXELS.find((candidate) => candidate >= size * density) ?? ICON_PIXELS.at(-1);
        return this.#cache.get(hashOf(VERSION, name, pixels, recolor), async () => {
            const document = iconDocument(name, Math.min(pixels * ICON_OVERSAMPLING, LARGEST_ICON_RENDERING), recolor);
            // In one pipeline the SVG would be rendered straight at the smaller size.
            const { data, info } = await sharp(Buffer.from(document)).raw().toBuffer({ resolveWithObject: true });
            const raw = { width: info.width, height: info.height, channels: info.channels };
            return sharp(data, { raw }).resize(pixels, pixels).png().toBuffer();
        });
    }
}
