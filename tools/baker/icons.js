import fs from 'node:fs';
import { packageFile } from './files.js';

const PACKAGE = '@iconify-json/fluent-emoji';

export const iconSetVersion = JSON.parse(fs.readFileSync(packageFile(`${PACKAGE}/package.json`), 'utf8')).version;

// The set is about a hundred megabytes of JSON, so it is read only when an icon is not in the cache.
let iconSet;

/** The icon as an SVG document `pixels` wide, with the colours in `recolor` exchanged. */
export function iconDocument(name, pixels, recolor = {}) {
    iconSet ??= JSON.parse(fs.readFileSync(packageFile(`${PACKAGE}/icons.json`), 'utf8'));
    const entry = iconSet.icons[iconSet.aliases?.[name]?.parent ?? name];
    if (!entry) throw new Error(`unknown icon "${name}"${suggestions(name)}`);
    const swaps = new Map(Object.entries(recolor).map(([from, to]) => [from.toLowerCase(), to]));
    const body = entry.body.replace(/(?<=")#[0-9a-f]{3,6}(?=")/gi, (color) => swaps.get(color.toLowerCase()) ?? color);
    const box = `0 0 ${entry.width ?? iconSet.width} ${entry.height ?? iconSet.height}`;
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${pixels}" height="${pixels}" viewBox="${box}">${body}</svg>`;
}

function suggestions(name) {
    const words = name.split('-').filter((word) => word.length > 2);
    const near = Object.keys(iconSet.icons).filter((other) => words.some((word) => other.includes(word)));
    near.sort((a, b) => a.length - b.length);
    return near.length > 0 ? ` (there are ${near.slice(0, 8).join(', ')})` : '';
}
