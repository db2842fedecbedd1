import path from 'node:path';
import sharp from 'sharp';
import { Cache } from './cache.js';
import { bakedPath, Catalog } from './catalog.js';
import { picture, rect, text } from './draw.js';
import { BakeError } from './errors.js';
import { listFiles } from './files.js';
import { pixelSize, Rasterizer } from './raster.js';

const PAGE_WIDTH = 1600;
const LARGEST_SIDE = 780;
const NARROWEST_CELL = 120;
const GAP = 10;
const CAPTION_HEIGHT = 20;
const CAPTION_SIZE = 13;
const PAPER = '#86b6a0';
const CARD = '#93c1ab';
const INK = '#14301f';
const MEBIBYTE = 1024 * 1024;

/** Sets the entries in rows, like words on a page. */
function arrange(entries) {
    let [x, y, rowHeight] = [GAP, GAP, 0];
    const cells = entries.map((entry) => {
        const pixels = pixelSize(entry.picture);
        const scale = Math.min(1, LARGEST_SIDE / Math.max(...pixels));
        const [width, height] = pixels.map((length) => Math.ceil(length * scale));
        const cellWidth = Math.max(width, NARROWEST_CELL);
        if (x + cellWidth > PAGE_WIDTH) [x, y, rowHeight] = [GAP, y + rowHeight, 0];
        const cell = { entry, width, height, cellWidth, left: x + Math.floor((cellWidth - width) / 2), top: y };
        x += cellWidth + GAP;
        rowHeight = Math.max(rowHeight, height + CAPTION_HEIGHT + GAP);
        return cell;
    });
    return { cells, pageHeight: y + rowHeight };
}

/** A PNG of a sheet's frames with their names. */
export async function contactSheet({ sources, cache, contact: name, match, grey }) {
    const catalog = await Catalog.load(sources);
    const entries = name === 'pictures' ? catalog.pictures : catalog.sheets.get(bakedPath(name, 'ui'))?.frames;
    if (!entries) throw new BakeError(`There is no sheet "${name}", only ${[...catalog.sheets.keys()].join(', ')}.`);
    const { cells, pageHeight } = arrange(entries.filter((entry) => new RegExp(match).test(entry.name)));
    const rasterizer = new Rasterizer(new Cache(cache));
    const cards = cells.map(({ entry, left, top, width, height, cellWidth }) => [
        rect(left, top, width, height, 0, CARD),
        text(entry.name, left + width / 2, top + height + CAPTION_HEIGHT / 2, CAPTION_SIZE, {
            fill: INK,
            maxWidth: cellWidth,
        }),
    ]);
    const page = picture(PAGE_WIDTH, pageHeight, [rect(0, 0, PAGE_WIDTH, pageHeight, 0, PAPER), cards], { density: 1 });
    const layers = await Promise.all(
        cells.map(async ({ entry, left, top, width, height }) => {
            const input = await sharp(await rasterizer.encode(entry))
                .resize(width, height)
                .toBuffer();
            return { input, left, top };
        }),
    );
    const png = await sharp(await rasterizer.encode({ name, source: 'contact sheet', picture: page }))
        .composite(layers)
        .toBuffer();
    return grey ? sharp(png).greyscale().toBuffer() : png;
}

/** One line for each baked texture, largest first, with the memory that it takes once loaded. */
export async function memoryReport(out) {
    const names = listFiles(out).filter((name) => /\.(png|jpg|ccz)$/.test(name));
    const textures = await Promise.all(
        names.map(async (name) => {
            const { width, height } = await sharp(path.join(out, name)).metadata();
            return { name, width, height, size: (width * height * 4) / MEBIBYTE };
        }),
    );
    return textures
        .sort((a, b) => b.size - a.size)
        .map(({ name, width, height, size }) => `${size.toFixed(2).padStart(6)} MiB  ${name} (${width} x ${height})`)
        .join('\n');
}
