// Small mends to the outlines of the faces that the game ships, made on the TrueType file itself so that every other
// glyph, its hinting and the file's other tables stay byte for byte as they came.

const tableDirectory = (font) => {
    const tables = new Map();
    for (let index = 0; index < font.readUInt16BE(4); index++) {
        const at = 12 + 16 * index;
        tables.set(font.toString('latin1', at, at + 4), {
            offset: font.readUInt32BE(at + 8),
            length: font.readUInt32BE(at + 12),
        });
    }
    return tables;
};

/** The zero bytes that bring `bytes` to a four-byte bound, as tables and glyphs must end. */
const padding = (bytes) => Buffer.alloc((4 - (bytes.length % 4)) % 4);

function checksum(bytes) {
    const padded = Buffer.concat([bytes, padding(bytes)]);
    let sum = 0;
    for (let at = 0; at < padded.length; at += 4) sum = (sum + padded.readUInt32BE(at)) >>> 0;
    return sum;
}

/** The glyph index of a character, from the cmap's Unicode subtable of format 4. */
function glyphOf(cmap, character) {
    const code = character.codePointAt(0);
    for (let index = 0; index < cmap.readUInt16BE(2); index++) {
        const at = 4 + 8 * index;
        const platform = cmap.readUInt16BE(at);
        const encoding = cmap.readUInt16BE(at + 2);
        const table = cmap.readUInt32BE(at + 4);
        if (!(platform === 0 || (platform === 3 && encoding === 1)) || cmap.readUInt16BE(table) !== 4) continue;
        const segments = cmap.readUInt16BE(table + 6) / 2;
        const ends = table + 14;
        const starts = ends + 2 * segments + 2;
        const deltas = starts + 2 * segments;
        const ranges = deltas + 2 * segments;
        for (let segment = 0; segment < segments; segment++) {
            if (code > cmap.readUInt16BE(ends + 2 * segment)) continue;
            const start = cmap.readUInt16BE(starts + 2 * segment);
            if (code < start) break;
            const delta = cmap.readUInt16BE(deltas + 2 * segment);
            const range = cmap.readUInt16BE(ranges + 2 * segment);
            if (range === 0) return (code + delta) & 0xffff;
            const glyph = cmap.readUInt16BE(ranges + 2 * segment + range + 2 * (code - start));
            return glyph === 0 ? 0 : (glyph + delta) & 0xffff;
        }
    }
    return 0;
}

/** The points of a simple glyph, each contour a list of {x, y}, on and off the curve alike. */
function contoursOf(glyph) {
    const contours = glyph.readInt16BE(0);
    const ends = Array.from({ length: contours }, (_, index) => glyph.readUInt16BE(10 + 2 * index));
    const count = ends[contours - 1] + 1;
    let at = 10 + 2 * contours;
    at += 2 + glyph.readUInt16BE(at);
    const flags = [];
    while (flags.length < count) {
        const flag = glyph[at++];
        const repeats = flag & 8 ? glyph[at++] : 0;
        for (let copy = 0; copy <= repeats; copy++) flags.push(flag);
    }
    const read = (short, same) => {
        let value = 0;
        return flags.map((flag) => {
            if (flag & short) value += flag & same ? glyph[at++] : -glyph[at++];
            else if (!(flag & same)) (value += glyph.readInt16BE(at)), (at += 2);
            return value;
        });
    };
    const xs = read(2, 16);
    const ys = read(4, 32);
    return ends.map((end, index) =>
        xs.slice(index ? ends[index - 1] + 1 : 0, end + 1).map((x, offset) => ({
            x,
            y: ys[(index ? ends[index - 1] + 1 : 0) + offset],
        })),
    );
}

/** A glyph of one closed contour through `corners` ([x, y] in font units, all on the curve), without hinting. */
function polygonGlyph(corners) {
    const xs = corners.map(([x]) => x);
    const ys = corners.map(([, y]) => y);
    const glyph = Buffer.alloc(14 + 5 * corners.length);
    glyph.writeInt16BE(1, 0);
    [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)].forEach((value, index) =>
        glyph.writeInt16BE(value, 2 + 2 * index),
    );
    glyph.writeUInt16BE(corners.length - 1, 10);
    glyph.writeUInt16BE(0, 12);
    glyph.fill(1, 14, 14 + corners.length);
    corners.forEach(([x, y], index) => {
        glyph.writeInt16BE(x - (corners[index - 1]?.[0] ?? 0), 14 + corners.length + 2 * index);
        glyph.writeInt16BE(y - (corners[index - 1]?.[1] ?? 0), 14 + 3 * corners.length + 2 * index);
    });
    return glyph;
}

/**
 * The font with the underscore drawn as a bar from the start of its advance to the end, at the height and thickness
 * of its own ink, so that a row of them is one unbroken line. Its advance and every other glyph are kept.
 */
export function withJoiningUnderscore(font) {
    const tables = tableDirectory(font);
    const table = (tag) => font.subarray(tables.get(tag).offset, tables.get(tag).offset + tables.get(tag).length);
    const head = Buffer.from(table('head'));
    const hhea = Buffer.from(table('hhea'));
    const hmtx = Buffer.from(table('hmtx'));
    const glyf = table('glyf');
    const glyphs = table('maxp').readUInt16BE(4);
    const longLoca = head.readInt16BE(50) === 1;
    const locaBytes = table('loca');
    const loca = Array.from({ length: glyphs + 1 }, (_, index) =>
        longLoca ? locaBytes.readUInt32BE(4 * index) : 2 * locaBytes.readUInt16BE(2 * index),
    );

    const underscore = glyphOf(table('cmap'), '_');
    if (!underscore) return font;
    const old = glyf.subarray(loca[underscore], loca[underscore + 1]);
    if (old.length < 10 || old.readInt16BE(0) < 1) return font;
    const metrics = hhea.readUInt16BE(34);
    const advance = hmtx.readUInt16BE(4 * Math.min(underscore, metrics - 1));
    // The bar keeps the height and thickness that it has at its middle, so that a slanted one's ends meet too.
    const middle = (old.readInt16BE(2) + old.readInt16BE(6)) / 2;
    const crossings = contoursOf(old).flatMap((contour) =>
        contour.flatMap((from, index) => {
            const to = contour[(index + 1) % contour.length];
            if ((from.x - middle) * (to.x - middle) > 0 || from.x === to.x) return [];
            return [from.y + ((to.y - from.y) * (middle - from.x)) / (to.x - from.x)];
        }),
    );
    const [low, high] = [Math.round(Math.min(...crossings)), Math.round(Math.max(...crossings))];
    const glyph = polygonGlyph([
        [0, low],
        [0, high],
        [advance, high],
        [advance, low],
    ]);
    const padded = Buffer.concat([glyph, padding(glyph)]);

    const newGlyf = Buffer.concat([glyf.subarray(0, loca[underscore]), padded, glyf.subarray(loca[underscore + 1])]);
    const shift = padded.length - old.length;
    const newLoca = loca.map((offset, index) => (index > underscore ? offset + shift : offset));
    const fitsShort = newLoca.every((offset) => offset % 2 === 0 && offset / 2 <= 0xffff) && !longLoca;
    const locaOut = Buffer.alloc((fitsShort ? 2 : 4) * newLoca.length);
    newLoca.forEach((offset, index) =>
        fitsShort ? locaOut.writeUInt16BE(offset / 2, 2 * index) : locaOut.writeUInt32BE(offset, 4 * index),
    );

    const lsbAt = underscore < metrics ? 4 * underscore + 2 : 4 * metrics + 2 * (underscore - metrics);
    hmtx.writeInt16BE(0, lsbAt);
    head.writeInt16BE(Math.min(head.readInt16BE(36), 0), 36);
    head.writeInt16BE(Math.min(head.readInt16BE(38), low), 38);
    head.writeInt16BE(Math.max(head.readInt16BE(40), advance), 40);
    head.writeInt16BE(Math.max(head.readInt16BE(42), high), 42);
    // The glyphs may have grown past what short offsets reach.
    head.writeInt16BE(fitsShort ? 0 : 1, 50);
    head.writeUInt32BE(0, 8);
    hhea.writeInt16BE(Math.min(hhea.readInt16BE(12), 0), 12);
    hhea.writeInt16BE(Math.min(hhea.readInt16BE(14), 0), 14);
    hhea.writeInt16BE(Math.max(hhea.readInt16BE(16), advance), 16);

    const contents = new Map([...tables.keys()].map((tag) => [tag, table(tag)]));
    contents.set('head', head).set('hhea', hhea).set('hmtx', hmtx).set('glyf', newGlyf).set('loca', locaOut);
    return assemble(font, contents, [...tables].sort(([, a], [, b]) => a.offset - b.offset).map(([tag]) => tag));
}

/** The file again, its tables laid out in `order` on four-byte bounds, with fresh checksums. */
function assemble(font, contents, order) {
    const count = contents.size;
    const directory = Buffer.from(font.subarray(0, 12 + 16 * count));
    const parts = [directory];
    let offset = directory.length;
    const places = new Map();
    for (const tag of order) {
        const bytes = contents.get(tag);
        places.set(tag, { offset, length: bytes.length, sum: checksum(bytes) });
        parts.push(bytes, padding(bytes));
        offset += bytes.length + padding(bytes).length;
    }
    for (let index = 0; index < count; index++) {
        const at = 12 + 16 * index;
        const place = places.get(directory.toString('latin1', at, at + 4));
        directory.writeUInt32BE(place.sum, at + 4);
        directory.writeUInt32BE(place.offset, at + 8);
        directory.writeUInt32BE(place.length, at + 12);
    }
    const whole = Buffer.concat(parts);
    whole.writeUInt32BE((0xb1b0afba - checksum(whole)) >>> 0, places.get('head').offset + 8);
    return whole;
}
