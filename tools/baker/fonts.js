import fs from 'node:fs';
import opentype from 'opentype.js';
import { packageFile } from './files.js';
import { withJoiningUnderscore } from './glyphs.js';

export const LATIN_FONT = 'POETSENONE-REGULAR.ttf';
export const CHINESE_FONT = 'ZCOOLKUAILE-REGULAR.ttf';

/** Where each font comes from, by the name that the game knows it under. */
export const FONT_FILES = {
    [LATIN_FONT]: packageFile('@expo-google-fonts/poetsen-one/400Regular/PoetsenOne_400Regular.ttf'),
    [CHINESE_FONT]: packageFile('@expo-google-fonts/zcool-kuaile/400Regular/ZCOOLKuaiLe_400Regular.ttf'),
};

/**
 * Faces that the game draws heavier than they come, by how much each stroke grows on either side, as a share of the
 * size. Chinese lettering in its regular weight looked faint beside the heavy Latin face.
 */
export const FONT_WEIGHTS = { [CHINESE_FONT]: 0.02 };

const files = new Map();
const loaded = new Map();

/** The font file as the game gets it: underscores reach across their advance, so a row of them is one line. */
export function fontBytes(name) {
    if (!FONT_FILES[name]) throw new Error(`unknown font "${name}"`);
    if (!files.has(name)) files.set(name, withJoiningUnderscore(fs.readFileSync(FONT_FILES[name])));
    return files.get(name);
}

function loadFont(name) {
    if (!loaded.has(name)) loaded.set(name, opentype.parse(new Uint8Array(fontBytes(name)).buffer));
    return loaded.get(name);
}

export const hasGlyph = (fontName, character) => loadFont(fontName).charToGlyphIndex(character) > 0;

/**
 * One line of text as SVG path data, starting at the origin on its baseline, and its width. A character that the
 * font lacks is taken from the first font that has it, as in the game.
 */
export function textOutline(string, size, fontName = LATIN_FONT) {
    let data = '';
    let width = 0;
    let previous;
    for (const character of string) {
        const owner = [fontName, ...Object.keys(FONT_FILES)].find((name) => hasGlyph(name, character));
        if (!owner) throw new Error(`no font has a glyph for "${character}"`);
        const font = loadFont(owner);
        const glyph = font.charToGlyph(character);
        const scale = size / font.unitsPerEm;
        if (previous?.font === font) width += font.getKerningValue(previous.glyph, glyph) * scale;
        const contours = glyph.getPath(width, 0, size).toPathData(2);
        data += contours.replace(/(?<=[^Z])(?=M|$)/g, 'Z');
        width += glyph.advanceWidth * scale;
        previous = { font, glyph };
    }
    return { data, width };
}
