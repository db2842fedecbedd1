// The illustrator's brushes: outlined, softly shaded shapes for the board and the map.
// Everything here returns SVG markup that is drawn around the origin, with y pointing down.
import {
    clip,
    group,
    linear,
    mix,
    outline as outlined,
    path,
    picture,
    polar,
    radial,
    shadow,
    starPoints,
    times,
} from '#draw';

/** A picture of a drawing that is centred on the origin. */
export const centred = (width, height, markup, options) =>
    picture(width, height, put(width / 2, height / 2, markup), options);

/** Draws every item and joins the markup. */
export const each = (items, draw) => items.map(draw).join('');

export const clamp = (value, least = 0, most = 1) => Math.min(most, Math.max(least, value));
export const lerp = (from, to, t) => from + (to - from) * t;
export const easeOut = (t) => 1 - (1 - clamp(t)) ** 3;

/** The point at a distance from the origin, `degrees` clockwise from straight up. */
export const bearing = (distance, degrees) => polar(0, 0, distance, degrees - 90);

/** One of the items, chosen with a generator from `random`. */
export const pick = (roll, items) => items[Math.floor(roll(0, items.length))];

/** The four shades that a solid thing is painted with. Those left out follow from the base. */
export function tone(base, light, dark, line) {
    return {
        base,
        light: light ?? mix(base, '#fffbe0', 0.45),
        dark: dark ?? mix(base, '#2a1030', 0.3),
        line: line ?? mix(base, '#1e0c14', 0.66),
    };
}

const number = (value) => +value.toFixed(2);
const point = ([x, y]) => `${number(x)} ${number(y)}`;

// Outlines, as path data.

export const oval = (x, y, rx, ry = rx) =>
    `M${point([x - rx, y])}a${point([rx, ry])} 0 1 0 ${number(2 * rx)} 0a${point([rx, ry])} 0 1 0 ${number(-2 * rx)} 0Z`;

/** A rectangle with round corners, given by its centre. */
export function box(x, y, width, height, radius = 0) {
    const [across, down] = [number(width - 2 * radius), number(height - 2 * radius)];
    const corner = (dx, dy) => `a${radius} ${radius} 0 0 1 ${dx * radius} ${dy * radius}`;
    return `M${point([x - width / 2 + radius, y - height / 2])}h${across}${corner(1, 1)}v${down}${corner(-1, 1)}h${-across}${corner(-1, -1)}v${-down}${corner(1, -1)}Z`;
}

export const polyline = (points) => `M${points.map(point).join('L')}`;
export const closed = (points) => `${polyline(points)}Z`;

/** A closed curve that rounds off the corners of a polygon. */
export function blob(points) {
    const middle = (a, b) => [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
    const bend = (corner, index) => `Q${point(corner)} ${point(middle(corner, points[(index + 1) % points.length]))}`;
    return `M${point(middle(points.at(-1), points[0]))}${each(points, bend)}Z`;
}

export const starShape = (spikes, outer, inner) => closed(starPoints(0, 0, outer, inner, spikes));

/** A leaf that grows upwards from the origin. */
export const leafShape = (length, width = length * 0.42) =>
    `M0 0C${point([-width, -length * 0.25])} ${point([-width * 0.7, -length * 0.75])} 0 ${-length}` +
    `C${point([width * 0.7, -length * 0.75])} ${point([width, -length * 0.25])} 0 0Z`;

// Placing and compositing.

export const put = (x, y, markup, scale = 1, rotate = 0) => group({ x, y, scale, rotate }, markup);
export const turn = (degrees, markup) => put(0, 0, markup, 1, degrees);
export const mirror = (markup) => put(0, 0, markup, '-1 1');
export const mirrored = (markup) => markup + mirror(markup);
export const fade = (opacity, markup) => (opacity <= 0 ? '' : group({ opacity }, markup));

/** Repeats a drawing around the origin; `draw` is markup, or makes it from the index. */
export const around = (count, draw) =>
    each(times(count), (index) => turn((index * 360) / count, typeof draw === 'function' ? draw(index) : draw));

/** Shows the markup only inside an outline. */
export const within = (outline, markup) => clip(path(outline), markup);

/** Draws a coloured rim around whatever the markup covers. */
export const rimmed = (colour, width, markup) => outlined(markup, colour, width);

/** Lifts a drawing off the ground with a small shadow. */
export const lifted = (markup) => shadow(markup, { dy: 1.6, blur: 0.9, color: '#10182a', opacity: 0.5 });

// Paint. Gradients take stops as `linear` and `radial` do.

export const flat = (outline, fill, opacity = 1) => path(outline, { fill, fillOpacity: opacity });
export const line = (outline, stroke, strokeWidth, opacity = 1) =>
    path(outline, { stroke, strokeWidth, strokeOpacity: opacity });
export const downward = (outline, stops) => path(outline, linear(stops));
export const sideways = (outline, stops) => path(outline, linear(stops, [0, 0, 1, 0]));
export const outward = (outline, stops) => path(outline, radial(stops));

/** A rounded body lit from the upper left. `marks` are painted on it, inside its outline. */
export function solid(outline, paint, marks = '', edge = 1.8) {
    const body = path(outline, radial([paint.light, paint.base, paint.dark], [0.38, 0.28, 0.8]));
    return body + (marks && within(outline, marks)) + (edge ? line(outline, paint.line, edge) : '');
}

/** A flat face lit from above. */
export const slab = (outline, paint, marks = '', edge = 1.8) =>
    downward(outline, [paint.light, paint.base, paint.dark]) +
    (marks && within(outline, marks)) +
    (edge ? line(outline, paint.line, edge) : '');

/** A rope, stem or bar along a path. */
export const cord = (outline, paint, width, edge = 1.4) =>
    line(outline, paint.line, width + 2 * edge) +
    line(outline, paint.base, width) +
    put(-width * 0.12, -width * 0.16, line(outline, paint.light, width * 0.36));

export const gloss = (x, y, rx, ry, degrees = -35, opacity = 0.85) =>
    put(
        x,
        y,
        downward(oval(0, 0, rx, ry), [
            [0, '#ffffff', opacity],
            [1, '#ffffff', opacity * 0.35],
        ]),
        1,
        degrees,
    );

export const halo = (radius, colour, opacity = 1) =>
    outward(oval(0, 0, radius), [
        [0, colour, opacity],
        [0.45, colour, opacity * 0.6],
        [1, colour, 0],
    ]);

export const twinkle = (x, y, radius, colour = '#ffffff') =>
    put(x, y, flat('M0 -1Q.14 -.14 1 0Q.14 .14 0 1Q-.14 .14 -1 0Q-.14 -.14 0 -1Z', colour), radius);

export const TONES = {
    leaf: tone('#4cb82e', '#a4ea54', '#2c8a25', '#17501a'),
    wood: tone('#d98f3f', '#f5c070', '#b0672a', '#5f3212'),
    bark: tone('#8d5528', '#b97c42', '#693a1a', '#3d1f0c'),
    straw: tone('#edc45c', '#ffe9a0', '#cf9a36', '#84561a'),
    gold: tone('#ffc527', '#fff3a0', '#ee9212', '#8a4a08'),
    cream: tone('#fff3d6', '#ffffff', '#e8cc9c', '#7d5630'),
    stone: tone('#a9adb5', '#e4e6e8', '#767a8a', '#3c3e4e'),
    steel: tone('#a6b8ca', '#f0f7fc', '#68809a', '#2b3a4e'),
    iron: tone('#505a72', '#8792ad', '#333a50', '#161a28'),
    ice: tone('#a5e6fb', '#f2feff', '#62bdea', '#2a72ac'),
    snow: tone('#f4fbff', '#ffffff', '#c4dff4', '#6d9cc6'),
    red: tone('#e8382f', '#ff8468', '#b51a26', '#640c16'),
    pink: tone('#ff8fb8', '#ffd6e4', '#ec5c96', '#96234f'),
    teal: tone('#22b5ad', '#86efdc', '#128489', '#0a464e'),
    clay: tone('#d96f3d', '#f7a56c', '#ac4826', '#5f2210'),
    skin: tone('#ffcba0', '#ffe9d2', '#f0a070', '#8a4a26'),
};

export const leaf = (x, y, length, degrees, paint = TONES.leaf, edge = 1.4) =>
    put(
        x,
        y,
        solid(leafShape(length), paint, line(`M0 0V${-length * 0.7}`, paint.dark, length * 0.06), edge),
        1,
        degrees,
    );

/** A simple flower head. */
export const bloom = (radius, petals = TONES.snow, heart = TONES.gold, count = 5) =>
    around(count, solid(oval(0, -radius * 0.58, (radius * 1.7) / count, radius * 0.44), petals, '', radius * 0.07)) +
    solid(oval(0, 0, radius * 0.32), heart, '', radius * 0.07);

/** Frames named PREFIX0.png, PREFIX1.png and so on. `make` gets the number, and the share of the series that has passed. */
export const numbered = (prefix, count, make) =>
    Object.fromEntries(times(count, (index) => [`${prefix}${index}.png`, make(index, index / (count - 1))]));
