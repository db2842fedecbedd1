import path from 'node:path';
import { MaxRectsPacker } from 'maxrects-packer/dist/maxrects-packer.mjs';
import sharp from 'sharp';
import { fail } from './errors.js';
import { codeHash, hashOf } from './files.js';
import { pictureKey } from './raster.js';

const VERSION = codeHash('sheets.js');
const LARGEST_SIDE = 4096;
const CHANNELS = 4;

// Each frame's outermost pixels are repeated once, so that filtering never reaches a neighbour.
const EXTRUSION = 1;

// The packer fills a given width; these multiples of the ideal square's side are tried, and the smallest sheet wins.
const WIDTH_FACTORS = [1, 1.03, 1.06, 1.1, 1.15, 1.25, 1.4, 2];

/** The box round all that is not transparent, with a pixel to spare for a smooth edge. */
function visibleBox({ width, height, data }) {
    let [left, top, right, bottom] = [width, height, -1, -1];
    for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
            if (data[(y * width + x) * CHANNELS + 3] === 0) continue;
            left = Math.min(left, x);
            right = Math.max(right, x);
            top = Math.min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return { x: 0, y: 0, width: 1, height: 1 };
    const [x, y] = [Math.max(0, left - 1), Math.max(0, top - 1)];
    return { x, y, width: Math.min(width, right + 2) - x, height: Math.min(height, bottom + 2) - y };
}

function packAtWidth(cells, width) {
    const packer = new MaxRectsPacker(width, LARGEST_SIDE, 0, { smart: true, pot: false, square: false });
    const places = cells.map((cell) => packer.add(cell.width, cell.height, null));
    if (packer.bins.length > 1 || places.some((place) => place.oversized)) return null;
    const extent = (start, length) => Math.max(1, ...places.map((place) => place[start] + place[length]));
    return { places, width: extent('x', 'width'), height: extent('y', 'height') };
}

function pack(cells) {
    const side = Math.sqrt(cells.reduce((area, cell) => area + cell.width * cell.height, 1));
    const widest = Math.max(1, ...cells.map((cell) => cell.width));
    const widths = [...WIDTH_FACTORS.map((factor) => Math.max(widest, Math.ceil(side * factor))), LARGEST_SIDE];
    const packings = widths.filter((width) => width <= LARGEST_SIDE).map((width) => packAtWidth(cells, width));
    return packings.filter(Boolean).sort((a, b) => a.width * a.height - b.width * b.height)[0];
}

function copyExtruded({ image, box }, place, texture, textureWidth) {
    for (let row = 0; row < place.height; row++) {
        const sourceRow = box.y + Math.min(box.height - 1, Math.max(0, row - EXTRUSION));
        const from = (sourceRow * image.width + box.x) * CHANNELS;
        const end = from + box.width * CHANNELS;
        const to = ((place.y + row) * textureWidth + place.x) * CHANNELS;
        image.data.copy(texture, to, from, from + CHANNELS);
        image.data.copy(texture, to + EXTRUSION * CHANNELS, from, end);
        image.data.copy(texture, to + (place.width - EXTRUSION) * CHANNELS, end - CHANNELS, end);
    }
}

function describeFrame({ width, height }, { image, box }, place) {
    const frame = { rect: [place.x + EXTRUSION, place.y + EXTRUSION, box.width, box.height], size: [width, height] };
    if (box.width < image.width || box.height < image.height) {
        const [unitX, unitY] = [width / image.width, height / image.height];
        const fromBottom = image.height - box.y - box.height;
        frame.trim = [box.x * unitX, fromBottom * unitY, box.width * unitX, box.height * unitY].map(
            (n) => +n.toFixed(4),
        );
    }
    return frame;
}

const cellKey = ({ picture }) => hashOf(pictureKey(picture), picture.trim);

/** One cell for each distinct picture, largest first: frames that look alike share their pixels. */
async function renderCells(frames, rasterizer) {
    const distinct = new Map(frames.map((frame) => [cellKey(frame), frame]));
    const cells = await Promise.all(
        [...distinct].map(async ([key, frame]) => {
            const image = await rasterizer.pixels(frame);
            const box = frame.picture.trim
                ? visibleBox(image)
                : { x: 0, y: 0, width: image.width, height: image.height };
            return { key, image, box, width: box.width + 2 * EXTRUSION, height: box.height + 2 * EXTRUSION };
        }),
    );
    return cells.sort((a, b) => Math.max(b.width, b.height) - Math.max(a.width, a.height));
}

async function buildSheet(name, frames, mipmaps, rasterizer) {
    const cells = await renderCells(frames, rasterizer);
    const packing = pack(cells);
    if (!packing) {
        const sources = [...new Set(frames.map((frame) => frame.source))].join(', ');
        fail(sources, `the sheet "${name}" does not fit ${LARGEST_SIDE} x ${LARGEST_SIDE}`);
    }
    const { places, width, height } = packing;
    const texture = Buffer.alloc(width * height * CHANNELS);
    cells.forEach((cell, index) => copyExtruded(cell, places[index], texture, width));
    const indexOfCell = new Map(cells.map((cell, index) => [cell.key, index]));
    const described = frames.map((frame) => {
        const index = indexOfCell.get(cellKey(frame));
        return [frame.name, describeFrame(frame.picture, cells[index], places[index])];
    });
    const plist = {
        texture: `${path.basename(name)}.pvr.ccz`,
        pixels: [width, height],
        ...(mipmaps === false && { mipmaps }),
        frames: Object.fromEntries(described),
    };
    const png = await sharp(texture, { raw: { width, height, channels: CHANNELS } })
        .png()
        .toBuffer();
    return { plist: Buffer.from(JSON.stringify(plist)), png };
}

/** The two outputs of a sheet: its list of frames and its texture. */
export function sheetOutputs({ name, path: base, source, frames, mipmaps }, rasterizer) {
    const key = hashOf(
        VERSION,
        name,
        mipmaps,
        frames.map((frame) => [frame.name, cellKey(frame)]),
    );
    let built;
    const part = (extension, member) => ({
        path: base + extension,
        source,
        key: hashOf(key, member),
        cached: true,
        make: async () => (await (built ??= buildSheet(name, frames, mipmaps, rasterizer)))[member],
    });
    return [part('.plist', 'plist'), part('.pvr.ccz', 'png')];
}
