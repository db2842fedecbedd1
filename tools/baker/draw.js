// The vocabulary of pictures. A *drawing* is a string of SVG elements (or a nested array of them, in which false and
// null are skipped), with y pointing down. A *picture* is a drawing with a size, ready to be baked.
import { hashOf } from './files.js';
import { LATIN_FONT, textOutline } from './fonts.js';

export { CHINESE_FONT, LATIN_FONT } from './fonts.js';

/** Pixels per unit for art that is shown at design size, and for art on the 2048-wide layout canvas. */
export const SPRITE_DENSITY = 2;
export const LAYOUT_DENSITY = 1.1;

// Half the height of a capital letter, as a share of the font size.
const HALF_CAP_HEIGHT = 0.35;
const OUTLINE_DIRECTIONS = 16;

export const join = (...drawings) => drawings.flat(Infinity).filter(Boolean).join('');

/** 0, 1, ... count - 1, each passed through `make`. */
export const times = (count, make = (index) => index) => Array.from({ length: count }, (_, index) => make(index));

/** The point at `radius` from (x, y), `degrees` clockwise from the right. */
export function polar(x, y, radius, degrees) {
    const angle = (degrees * Math.PI) / 180;
    return [x + radius * Math.cos(angle), y + radius * Math.sin(angle)];
}

/** A generator of numbers in [0, 1), or in [least, most) when given those, that is the same in every bake. */
export function random(seed) {
    let state = parseInt(hashOf(seed).slice(0, 8), 16);
    return (least = 0, most = 1) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return least + (state / 2 ** 32) * (most - least);
    };
}

// Pictures

/** A picture at design size. Options: `density`, `trim` (true) and `slice` ([left, top, right, bottom]). */
export function picture(width, height, drawing, options = {}) {
    if (!(width > 0 && height > 0)) throw new Error(`a picture cannot be ${width} x ${height}`);
    return { width, height, body: join(drawing), density: SPRITE_DENSITY, trim: !options.slice, ...options };
}

/** A picture measured on the layout canvas. */
export const layoutPicture = (width, height, drawing, options = {}) =>
    picture(width, height, drawing, { density: LAYOUT_DENSITY, ...options });

/** Draws a whole picture centred on (x, y), with its longer side `size` long. */
export function place({ width, height, body }, x, y, size = Math.max(width, height)) {
    return group({ x, y, scale: size / Math.max(width, height) }, group({ x: -width / 2, y: -height / 2 }, body));
}

// Colours, written "#rrggbb"

/** The colour as [r, g, b], or as [r, g, b, alpha], the way layouts and particles hold it. */
export function rgb(color, alpha) {
    const digits = color.length === 4 ? color.replace(/\w/g, '$&$&') : color;
    if (!/^#[0-9a-f]{6}$/i.test(digits)) throw new Error(`"${color}" is not a colour`);
    const channels = [1, 3, 5].map((at) => parseInt(digits.slice(at, at + 2), 16));
    return alpha === undefined ? channels : [...channels, alpha];
}

export function mix(from, to, share) {
    const target = rgb(to);
    const channels = rgb(from).map((value, index) => Math.round(value + (target[index] - value) * share));
    return `#${channels.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

export const lighten = (color, share) => mix(color, '#ffffff', share);
export const darken = (color, share) => mix(color, '#000000', share);

// Elements. A *style* is a fill, or an object of SVG attributes in camel case: {fill, stroke, strokeWidth, opacity}.

function attributes(values) {
    return Object.entries(values)
        .filter(([, value]) => value !== undefined)
        .map(([name, value]) => {
            const written = name.replace(
                /^(stroke|fill|stop|flood|clip|paint)([A-Z])/,
                (_, a, b) => `${a}-${b.toLowerCase()}`,
            );
            return ` ${written}="${typeof value === 'number' ? +value.toFixed(4) : value}"`;
        })
        .join('');
}

export const element = (tag, values, ...children) => `<${tag}${attributes(values)}>${join(children)}</${tag}>`;

function shape(tag, geometry, style) {
    const paint = typeof style === 'string' ? { fill: style } : style;
    const stroke = paint?.stroke ? { fill: 'none', strokeLinejoin: 'round', strokeLinecap: 'round' } : {};
    return element(tag, { ...geometry, ...stroke, ...paint });
}

export const rect = (x, y, width, height, radius, style) => shape('rect', { x, y, width, height, rx: radius }, style);
export const circle = (cx, cy, r, style) => shape('circle', { cx, cy, r }, style);
export const ellipse = (cx, cy, rx, ry, style) => shape('ellipse', { cx, cy, rx, ry }, style);
export const path = (d, style) => shape('path', { d }, style);
export const polygon = (points, style) =>
    shape(
        'polygon',
        {
            points: points
                .flat()
                .map((n) => n.toFixed(2))
                .join(' '),
        },
        style,
    );

/** The corners of a star, the first one straight up. */
export const starPoints = (x, y, outer, inner, count = 5) =>
    times(count * 2, (index) => polar(x, y, index % 2 ? inner : outer, (index * 180) / count - 90));

/** Scales (a number or [x, y]) and turns the drawings about the origin, then moves them to (x, y). */
export function group({ x = 0, y = 0, rotate = 0, scale = 1, ...style }, ...drawings) {
    return element('g', { transform: `translate(${x} ${y}) rotate(${rotate}) scale(${scale})`, ...style }, drawings);
}

// Definitions are named after their content, so drawings can be combined freely; a picture gets those it refers to.

const definitions = new Map();

/** Registers a gradient, filter, mask, pattern or clip path and returns the "url(#...)" that refers to it. */
export function define(tag, values, ...children) {
    const id = `d${hashOf(tag, values, join(children)).slice(0, 12)}`;
    definitions.set(id, element(tag, { id, ...values }, children));
    return `url(#${id})`;
}

/** The definitions that a drawing refers to, directly or through one another. */
export function definitionsFor(drawing) {
    const needed = new Set([drawing]);
    for (const source of needed) {
        for (const [, id] of source.matchAll(/url\(#(d[0-9a-f]{12})\)/g)) needed.add(definitions.get(id));
    }
    return join([...needed].slice(1));
}

// A stop is a colour, or [offset, colour, opacity].
const stopElements = (stops) =>
    stops.map((stop, index) => {
        const [offset, stopColor, stopOpacity] = Array.isArray(stop) ? stop : [index / (stops.length - 1), stop];
        return element('stop', { offset, stopColor, stopOpacity });
    });

/** A fill that runs from top to bottom, or between two points given as shares of the shape's box. */
export const linear = (stops, [x1, y1, x2, y2] = [0, 0, 0, 1]) =>
    define('linearGradient', { x1, y1, x2, y2 }, stopElements(stops));

export const radial = (stops, [cx, cy, r] = [0.5, 0.5, 0.5]) =>
    define('radialGradient', { cx, cy, r }, stopElements(stops));

/** Shows the drawing only inside the shapes of `outlineShape`. */
export const clip = (outlineShape, drawing) =>
    element('g', { clipPath: define('clipPath', {}, outlineShape) }, drawing);

/** Shows the drawing only where `stencil`, which may be an icon, is opaque. */
export const mask = (stencil, drawing) =>
    element('g', { mask: define('mask', {}, silhouette(stencil, '#fff')) }, drawing);

// Effects. Each takes a drawing and returns one.

function filtered(drawing, ...primitives) {
    const region = { x: '-75%', y: '-75%', width: '250%', height: '250%', 'color-interpolation-filters': 'sRGB' };
    return element('g', { filter: define('filter', region, primitives) }, drawing);
}

const merge = (inputs, result) =>
    element(
        'feMerge',
        { result },
        inputs.map((name) => element('feMergeNode', { in: name })),
    );

const flood = (floodColor, floodOpacity, within) => [
    element('feFlood', { floodColor, floodOpacity }),
    element('feComposite', { in2: within, operator: 'in', result: 'flooded' }),
];

export const blur = (drawing, radius) => filtered(drawing, element('feGaussianBlur', { stdDeviation: radius }));

export const silhouette = (drawing, color, opacity = 1) => filtered(drawing, flood(color, opacity, 'SourceAlpha'));

export function shadow(drawing, { dx = 0, dy = 2, blur: radius = 1.5, color = '#3a1c05', opacity = 0.4 } = {}) {
    return filtered(
        drawing,
        element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: radius }),
        element('feOffset', { dx, dy, result: 'cast' }),
        flood(color, opacity, 'cast'),
        merge(['flooded', 'SourceGraphic']),
    );
}

export const glow = (drawing, color, radius, opacity = 1) => shadow(drawing, { dy: 0, blur: radius, color, opacity });

/** A line round the drawing's silhouette. Copies shifted round a circle keep corners round, as dilation would not. */
export function outline(drawing, color, width) {
    const copies = times(OUTLINE_DIRECTIONS, (index) => `copy${index}`);
    const shifts = copies.map((result, index) => {
        const [dx, dy] = polar(0, 0, width, (index * 360) / OUTLINE_DIRECTIONS);
        return element('feOffset', { in: 'SourceAlpha', dx, dy, result });
    });
    return filtered(
        drawing,
        shifts,
        merge(copies, 'grown'),
        flood(color, 1, 'grown'),
        merge(['flooded', 'SourceGraphic']),
    );
}

const channelCurves = (curve) =>
    element(
        'feComponentTransfer',
        {},
        ['R', 'G', 'B'].map((channel, index) => element(`feFunc${channel}`, curve(index))),
    );

/** Turns the hue by degrees and multiplies saturation and brightness. */
export function adjust(drawing, { hue = 0, saturation = 1, brightness = 1 }) {
    return filtered(
        drawing,
        element('feColorMatrix', { type: 'hueRotate', values: hue }),
        element('feColorMatrix', { type: 'saturate', values: saturation }),
        channelCurves(() => ({ type: 'linear', slope: brightness })),
    );
}

/** Repaints the drawing in shades of one colour, or along a list of colours from its darkest to its lightest parts. */
export function tint(drawing, colors) {
    const ramp = Array.isArray(colors) ? colors : [darken(colors, 0.7), colors, lighten(colors, 0.85)];
    const tableValues = (index) => ramp.map((color) => (rgb(color)[index] / 255).toFixed(3)).join(' ');
    return filtered(
        drawing,
        element('feColorMatrix', { type: 'saturate', values: 0 }),
        channelCurves((index) => ({ type: 'table', tableValues: tableValues(index) })),
    );
}

// Icons and text

/**
 * A Fluent Emoji icon centred on (x, y). Options: `rotate`, `flip`, `opacity`, `recolor` ({"#from": "#to"}), and
 * `detail`, the size at which it will really be seen when the drawing is enlarged afterwards.
 */
export function icon(name, x, y, size, { rotate = 0, flip = false, opacity, recolor, detail = size } = {}) {
    const href = `icon:${encodeURIComponent(JSON.stringify({ name, size: detail, recolor }))}`;
    const image = element('image', { href, x: -size / 2, y: -size / 2, width: size, height: size });
    return group({ x, y, rotate, scale: [flip ? -1 : 1, 1], opacity }, image);
}

export const textWidth = (string, size, font = LATIN_FONT) => textOutline(string, size, font).width;

/**
 * One line of text with the middle of its capitals at y. Options: `fill`, `stroke`, `strokeWidth` (outside the
 * letters), `align` ("center", "left", "right"), `maxWidth` (shrinks to fit), `font`, `rotate`.
 */
export function text(string, x, y, size, options = {}) {
    const {
        fill = '#fff',
        stroke,
        strokeWidth = size / 10,
        align = 'center',
        maxWidth = Infinity,
        font,
        rotate,
    } = options;
    const { data, width } = textOutline(String(string), size, font);
    const start = -width * { left: 0, center: 0.5, right: 1 }[align];
    const letters = [stroke && path(data, { fill: stroke, stroke, strokeWidth: strokeWidth * 2 }), path(data, fill)];
    const scale = Math.min(1, maxWidth / width);
    return group({ x, y, rotate, scale }, group({ x: start, y: size * HALF_CAP_HEIGHT }, letters));
}
