// A sketch of a layout as a 16:9 screen shows it, before the game's code has scaled, moved or restyled anything.
import { Cache } from './cache.js';
import { bakedPath, Catalog } from './catalog.js';
import { clip, element, group, picture, rect, text, textWidth } from './draw.js';
import { BakeError } from './errors.js';
import { resolveLayout } from './layouts.js';
import { pngAddress, Rasterizer } from './raster.js';
import { languageTexts } from './texts.js';

const SCREEN = [2048, 1152];
const DENSITY = 0.75;
// The slices of a picture overlap by a pixel, or the backdrop would show between them.
const SEAM = 1 / DENSITY;
const BACKDROP = '#35503a';
const LINE_HEIGHT = 1.2;
const CORNER_ANCHORED = ['panel', 'list', 'node'];
const WORD = /[\u3000-\uffef][，。！？、：]?|[^ \u3000-\uffef]+ ?| /g;

const css = ([red, green, blue, alpha = 255]) => `rgba(${red},${green},${blue},${alpha / 255})`;

function wrap(string, width, measure) {
    return string.split('\n').flatMap((paragraph) => {
        const lines = [''];
        for (const word of paragraph.match(WORD) ?? []) {
            if (lines.at(-1) && measure((lines.at(-1) + word).trimEnd()) > width) lines.push('');
            lines[lines.length - 1] += word;
        }
        return lines.map((line) => line.trimEnd());
    });
}

/** The stretches along one axis of a nine-slice: [source start, source length, target start, target length]. */
function stretches(source, target, before, after) {
    const all = [
        [0, before, 0, before],
        [before, source - before - after, before, target - before - after],
        [source - after, after, target - after, after],
    ];
    return all.filter(([, from, , to]) => from > 0 && to > 0);
}

/** Draws nodes with y pointing down, each in a box whose top-left corner is the origin. */
class Sketch {
    #catalog;
    #texts;
    used = new Map();

    constructor(catalog, texts) {
        this.#catalog = catalog;
        this.#texts = texts;
    }

    node(node, parentSize) {
        if (node.visible === false) return '';
        const share = (shares) => shares?.map((value, axis) => value * parentSize[axis]);
        const words = node.type === 'text' && this.#words(node);
        const size = share(node.sizePercent) ?? node.size ?? (words ? words.size : this.#naturalSize(node));
        const [x, y] = share(node.positionPercent) ?? node.position ?? [0, 0];
        const anchor = node.anchor ?? (CORNER_ANCHORED.includes(node.type) ? [0, 0] : [0.5, 0.5]);
        const children = this.#children(node, size).sort((a, b) => (a.z ?? 0) - (b.z ?? 0));
        const layer = (isBehind) =>
            children.filter((child) => child.z < 0 === isBehind).map((child) => this.node(child, size));
        const content = [layer(true), words ? words.drawing : this.#face(node, size), layer(false)];
        const shown = (node.clip ?? node.type === 'list') ? clip(rect(0, 0, ...size, 0, '#fff'), content) : content;
        return group(
            { x, y: parentSize[1] - y, rotate: node.rotation, scale: node.scale },
            group({ x: -anchor[0] * size[0], y: (anchor[1] - 1) * size[1] }, shown),
        );
    }

    #naturalSize(node) {
        const art = node.picture && this.#catalog.findPicture(node.picture).picture;
        return art ? [art.width, art.height] : [0, 0];
    }

    #children({ type, direction, margin = 0, children = [] }, [, height]) {
        if (type !== 'list') return [...children];
        const axis = direction === 'horizontal' ? 0 : 1;
        let offset = 0;
        return children.map((item) => {
            const position = axis === 0 ? [offset, height] : [0, height - offset];
            offset += (item.size ?? this.#naturalSize(item))[axis] + margin;
            return { ...item, anchor: [0, 1], position };
        });
    }

    #face(node, [width, height]) {
        const title = node.title?.text && {
            ...node.title,
            type: 'text',
            position: [width / 2, height / 2].map((middle, axis) => middle + (node.titleOffset?.[axis] ?? 0)),
        };
        const filledWidth = (width * (node.percent ?? 100)) / 100;
        return [
            node.background && rect(0, 0, width, height, 0, css(node.background)),
            node.picture &&
                group(
                    {
                        x: node.flipX ? width : 0,
                        scale: [node.flipX ? -1 : 1, 1],
                        opacity: (node.opacity ?? 255) / 255,
                    },
                    this.#picture(node, filledWidth, height),
                ),
            title && this.node(title, [width, height]),
        ];
    }

    #picture({ picture: name, slice: [left, top, right, bottom] = [0, 0, 0, 0] }, width, height) {
        const entry = this.#catalog.findPicture(name);
        if (!this.used.has(entry)) this.used.set(entry, `picture${this.used.size}`);
        const use = element('use', { href: `#${this.used.get(entry)}` });
        return stretches(entry.picture.width, width, left, right).map(([fromX, fromWidth, x, toWidth]) =>
            stretches(entry.picture.height, height, top, bottom).map(([fromY, fromHeight, y, toHeight]) =>
                element(
                    'svg',
                    {
                        x,
                        y,
                        width: toWidth + SEAM,
                        height: toHeight + SEAM,
                        viewBox: `${fromX} ${fromY} ${fromWidth} ${fromHeight}`,
                        preserveAspectRatio: 'none',
                    },
                    use,
                ),
            ),
        );
    }

    #words({ text: key = '', fontSize = 20, textColor = [255, 255, 255], align = 'left', outline, fit, size: box }) {
        const font = this.#texts.font_name;
        const measure = (line) => textWidth(line, fontSize, font);
        const lines = wrap(String(this.#texts[key] ?? key), box?.[0] ?? Infinity, measure);
        const size = box ?? [Math.max(...lines.map(measure)), lines.length * fontSize * LINE_HEIGHT];
        const style = {
            font,
            align,
            fill: css(textColor),
            stroke: outline && css(outline.color),
            strokeWidth: outline?.width,
            maxWidth: fit?.[0],
        };
        const x = size[0] * { left: 0, center: 0.5, right: 1 }[align];
        const y = (index) => size[1] / 2 + (index - (lines.length - 1) / 2) * fontSize * LINE_HEIGHT;
        return { size, drawing: lines.map((line, index) => text(line, x, y(index), fontSize, style)) };
    }
}

/** A PNG of the layout. A text that is a language key is shown translated. */
export async function previewLayout({ sources, cache, preview: name, language: id }) {
    const catalog = await Catalog.load(sources);
    const layout = catalog.layouts.find((entry) => entry.path === bakedPath(name, 'ui'));
    const language = catalog.languages.find((entry) => entry.id === id);
    if (!layout || !language) throw new BakeError(`There is no ${layout ? `language "${id}"` : `layout "${name}"`}.`);
    const { root } = resolveLayout(layout, catalog);
    const sketch = new Sketch(catalog, languageTexts(catalog, language));
    const drawing = sketch.node({ ...root, anchor: [0.5, 0.5], positionPercent: [0.5, 0.5] }, SCREEN);
    const rasterizer = new Rasterizer(new Cache(cache));
    const images = await Promise.all(
        [...sketch.used].map(async ([entry, imageId]) =>
            element('image', {
                id: imageId,
                width: entry.picture.width,
                height: entry.picture.height,
                preserveAspectRatio: 'none',
                href: pngAddress(await rasterizer.encode(entry)),
            }),
        ),
    );
    const page = picture(...SCREEN, [element('defs', {}, images), rect(0, 0, ...SCREEN, 0, BACKDROP), drawing], {
        density: DENSITY,
    });
    return rasterizer.encode({ ...layout, picture: page });
}
