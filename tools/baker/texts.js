import { fail } from './errors.js';
import { FONT_FILES, hasGlyph } from './fonts.js';
import { bytesOutput, jsonOutput } from './outputs.js';

const REFERENCE_LANGUAGE = 'en';
const CONVERSION = /%[-+0#]*\d*(?:\.\d+)?(?:ll?|h)?[diufgsxXc%]/g;

const conversionsOf = (string) => (string.match(CONVERSION) ?? []).filter((found) => found !== '%%').join(' ');

/** The value of one text in a language, once it is known to be safe to show there. */
function translation({ key, values, source }, { id, settings }) {
    const value = values[id];
    if (value === undefined) fail(source, `the language "${id}" lacks the key "${key}"`);
    if (typeof value !== 'string') return value;
    const [found, expected] = [value, String(values[REFERENCE_LANGUAGE])].map(conversionsOf);
    if (found !== expected)
        fail(source, `"${key}" has the conversions [${found}] in "${id}" but [${expected}] in English`);
    const fonts = Object.values(settings).filter((setting) => setting in FONT_FILES);
    const missing = [...value].find(
        (character) => character !== '\n' && !fonts.some((font) => hasGlyph(font, character)),
    );
    if (missing) fail(source, `the language "${id}" lacks a glyph for "${missing}" in "${key}"`);
    return value;
}

/** All texts of a language by key. Screens may repeat a key as long as they agree on it. */
export function languageTexts(catalog, language) {
    const first = new Map();
    const texts = { ...language.settings };
    for (const entry of catalog.texts) {
        const value = translation(entry, language);
        if (entry.key in texts && texts[entry.key] !== value) {
            fail(entry.source, `the key "${entry.key}" has another text in ${first.get(entry.key) ?? language.source}`);
        }
        if (!first.has(entry.key)) first.set(entry.key, entry.source);
        texts[entry.key] = value;
    }
    return texts;
}

const table = (rows, separator) => rows.map((cells) => `${cells.join(separator)}\n`).join('');

function textTableOutput({ name, column, rows, source }, language) {
    const lines = Object.entries(rows).map(([key, values]) => {
        const value = translation({ key, values, source }, language);
        if (/[\t\n]/.test(value)) fail(source, `the row "${key}" of "${name}" holds a tab or a line break`);
        return [key, value];
    });
    return bytesOutput({ path: `text/${name}_${language.id}.txt`, source }, table([['id', column], ...lines], '\t'));
}

/** The table of languages, and each language's texts and tables. The settings preview a language from its own file. */
export function textOutputs(catalog) {
    const { languages, textTables } = catalog;
    if (languages.length === 0) return [];
    const rows = languages.map(({ id }) => [id, `lan_${id}`, `lan_${id}`]);
    return [
        bytesOutput(
            { path: 'text/lan.txt', source: languages[0].source },
            table([['id', 'text', 'set_text'], ...rows], ','),
        ),
        ...languages.flatMap((language) => [
            jsonOutput(
                { path: `text/lan_${language.id}.txt`, source: language.source },
                languageTexts(catalog, language),
            ),
            ...textTables.map((entry) => textTableOutput(entry, language)),
        ]),
    ];
}
