import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { picture, SPRITE_DENSITY } from './draw.js';
import { PARTICLE_SHEET, particleFrameName } from './effects.js';
import { blame, fail } from './errors.js';
import { listFiles } from './files.js';

const TOP_FOLDERS = ['ui', 'effect', 'font', 'level', 'numbers', 'sound', 'other', 'Animations', 'maps', 'text'];

/** The folders whose text files are baked as they stand, and where those go. */
const COPIED_FOLDERS = { levels: 'level', text: 'text' };

/** Where a file that the game asks for as `name` is written: in `folder`, unless the name says otherwise. */
export function bakedPath(name, folder) {
    if (path.isAbsolute(name) || name.split('/').includes('..')) throw new Error(`"${name}" leaves the assets folder`);
    return name.includes('/') && TOP_FOLDERS.includes(name.split('/')[0]) ? name : `${folder}/${name}`;
}

function checkedPicture(name, candidate) {
    if (typeof candidate?.body !== 'string')
        throw new Error(`"${name}" is not a picture; wrap the drawing in picture()`);
    const slip = candidate.body.match(/(\bNaN\b|undefined|\[object Object\])[^<]{0,60}/);
    if (slip) throw new Error(`"${name}" is drawn with ${slip[1]}, at: ${slip[0]}`);
    return candidate;
}

/** Everything that the sources declare, each entry with the file that it came from. */
export class Catalog {
    sheets = new Map();
    frames = new Map();
    pictures = [];
    layouts = [];
    particles = [];
    skeletons = [];
    sounds = [];
    files = [];
    languages = [];
    texts = [];
    textTables = [];

    /** Runs the default export of every module under `folder`, in the order of their paths. */
    static async load(folder) {
        const catalog = new Catalog();
        for (const name of listFiles(folder)) {
            const file = path.join(folder, name);
            const source = path.join(path.basename(folder), name);
            const out = new Declarations(catalog, source);
            const copiedTo = COPIED_FOLDERS[path.dirname(name)];
            if (name.endsWith('.js')) {
                await blame(source, async () => (await import(pathToFileURL(file))).default?.(out));
            } else if (copiedTo && name.endsWith('.txt')) {
                out.file(`${copiedTo}/${path.basename(name)}`, fs.readFileSync(file));
            }
        }
        return catalog;
    }

    /** The frame or, for "file:PATH", the plain picture that a layout names; undefined when there is none. */
    findPicture(reference) {
        if (!reference.startsWith('file:')) return this.frames.get(reference);
        const name = reference.slice('file:'.length);
        return this.pictures.find(
            (entry) => entry.path === name || TOP_FOLDERS.some((top) => entry.path === `${top}/${name}`),
        );
    }
}

/** The `out` that a source module is given. docs/assets.md describes each operation. */
class Declarations {
    #catalog;
    #source;

    constructor(catalog, source) {
        this.#catalog = catalog;
        this.#source = source;
    }

    #add(list, name, folder, members) {
        list.push({ name, path: bakedPath(name, folder), source: this.#source, ...members });
    }

    #sheet(sheetName) {
        const { sheets } = this.#catalog;
        const base = bakedPath(sheetName, 'ui');
        if (!sheets.has(base)) sheets.set(base, { name: sheetName, path: base, source: this.#source, frames: [] });
        return sheets.get(base);
    }

    frames(sheetName, pictures = {}) {
        const { frames } = this.#catalog;
        const source = this.#source;
        const sheet = this.#sheet(sheetName);
        for (const [name, candidate] of Object.entries(pictures)) {
            if (frames.has(name)) fail(source, `duplicate frame "${name}", first drawn in ${frames.get(name).source}`);
            const frame = { name, source, sheet: sheet.name, picture: checkedPicture(name, candidate) };
            frames.set(name, frame);
            sheet.frames.push(frame);
        }
    }

    frame(sheetName, name, candidate) {
        this.frames(sheetName, { [name]: candidate });
    }

    /** For a sheet that is never drawn below half its density: its texture goes without mipmaps. */
    withoutMipmaps(sheetName) {
        this.#sheet(sheetName).mipmaps = false;
    }

    picture(name, candidate, folder = 'other') {
        this.#add(this.#catalog.pictures, name, folder, { picture: checkedPicture(name, candidate) });
    }

    digits(name, { glyphSize: [width, height], characters = '0123456789', draw, density = SPRITE_DENSITY }) {
        const glyphs = [...characters].map(
            (character, index) =>
                `<svg x="${index * width}" width="${width}" height="${height}">${picture(width, height, draw(character)).body}</svg>`,
        );
        // Glyphs must begin on whole pixels, or each would show a sliver of the next.
        const wholeDensity = Math.round(width * density) / width;
        this.picture(name, picture(width * glyphs.length, height, glyphs, { density: wholeDensity }), 'numbers');
    }

    layout(name, root, { sheets = [] } = {}) {
        this.#add(this.#catalog.layouts, name, 'ui', { root, sheets });
    }

    particles(name, emitters) {
        for (const { picture } of [emitters].flat()) {
            const frame = particleFrameName(checkedPicture(name, picture));
            if (!this.#catalog.frames.has(frame)) this.frame(PARTICLE_SHEET, frame, picture);
        }
        this.#add(this.#catalog.particles, name, 'effect', { emitters: [emitters].flat() });
    }

    skeleton(name, { size, frames, movements }) {
        if (frames) this.frames(`${bakedPath(name, 'Animations')}0`, frames);
        this.#add(this.#catalog.skeletons, name, 'Animations', { size, movements });
    }

    sound(name, voices) {
        this.#add(this.#catalog.sounds, name, 'sound', { recipe: { voices: [voices].flat(Infinity) } });
    }

    music(name, tune) {
        this.#add(this.#catalog.sounds, name, 'sound', { recipe: { loop: tune } });
    }

    file(name, content) {
        this.#add(this.#catalog.files, name, 'other', { content });
    }

    language(id, settings) {
        this.#catalog.languages.push({ id, settings, source: this.#source });
    }

    texts(entries) {
        for (const [key, values] of Object.entries(entries))
            this.#catalog.texts.push({ key, values, source: this.#source });
    }

    textTable(name, column, rows) {
        this.#catalog.textTables.push({ name, column, rows, source: this.#source });
    }
}
