// The words that layouts are written in; imported as "#layout".
//
// Every function returns a node of docs/formats.md and takes that node's members among its options. One more option,
// `at: [x, y]`, places the node's anchor relative to the *centre* of its parent, y up; it is [0, 0] unless `position`
// or `positionPercent` is given. Anchors are central unless given. A node with children needs a `size`.
// The canvas is 2048 x 1536, of which a 16:9 screen shows 576 above and below the centre.
import { LATIN_FONT, rgb } from '#draw';
import { COLORS, TONES } from './palette.js';

export const CANVAS = [2048, 1536];

const CENTRE = [0.5, 0.5];
const LINE_HEIGHT = 1.5;
const RIBBON_HEIGHT = 180;
const BAR_HEIGHT = 64;

// The faces of buttons and ribbons lie above their lips and tails, so their words are raised by as much.
const BUTTON_TITLE_RISE = 8;
const RIBBON_TITLE_RISE = 20;

function placeIn(parent, { at = [0, 0], ...child }) {
    if (child.position || child.positionPercent) return child;
    if (!parent.size) throw new Error(`"${parent.name}" needs a size, so that "${child.name}" can be placed in it`);
    return { ...child, position: [parent.size[0] / 2 + at[0], parent.size[1] / 2 + at[1]] };
}

/** A node of any type. */
export function node(type, name, options = {}, children = []) {
    const made = { type, name, anchor: CENTRE, ...options };
    return {
        ...made,
        children: [children]
            .flat(Infinity)
            .filter(Boolean)
            .map((child) => placeIn(made, child)),
    };
}

// Containers

/** A layout's root, which the game resizes to the screen. */
export const screen = (children, options) =>
    node('panel', 'Root', { size: CANVAS, anchor: [0, 0], ...options }, children);

/** The panel that the game scales to design size. It stays in the middle of the screen. */
export const stage = (name, children, options) =>
    panel(name, { size: CANVAS, positionPercent: CENTRE, ...options }, children);

/** An invisible group. */
export const panel = (name, options, children) => node('panel', name, options, children);

export const list = (name, options, items = []) =>
    node(
        'list',
        name,
        options,
        items.map(({ at, ...item }) => ({ position: [0, 0], ...item })),
    );

/** The nodes side by side, `step` apart, centred on `at`. */
export const row = (nodes, step, [x, y] = [0, 0]) =>
    nodes.map((child, index) => ({ ...child, at: [x + (index - (nodes.length - 1) / 2) * step, y] }));

/** The nodes from the top down, `step` apart, centred on `at`. */
export const column = (nodes, step, [x, y] = [0, 0]) =>
    nodes.map((child, index) => ({ ...child, at: [x, y - (index - (nodes.length - 1) / 2) * step] }));

// Pictures. `size` may be one number, for a square.

export function image(name, picture, { size, ...options } = {}, children = []) {
    return node('image', name, { picture, size: typeof size === 'number' ? [size, size] : size, ...options }, children);
}

const surface = (picture) => (name, options, children) => image(name, picture, options, children);

export const wood = surface('panel_wood.png');
export const plank = surface('panel_plank.png');
export const cream = surface('panel_cream.png');
export const well = surface('panel_well.png');
export const tray = surface('panel_tray.png');
export const medallion = surface('medallion.png');
export const sunburst = surface('sunburst.png');

/** `tone` is cream, gold, green, blue or purple. */
export const card = (name, { tone = 'cream', ...options }, children) =>
    image(name, `card_${tone}.png`, options, children);

/** A tag 72 high in one of the button colours; scale it for other heights. */
export const badge = (name, { tone = 'red', width = 76, ...options } = {}, children = []) =>
    image(name, `badge_${tone}.png`, { size: [width, 72], ...options }, children);

/** `kind` is coin, coinPile, star, emptyStar, crown, ticket, heart, padlock, tick, film, digOne, digRow, shuffle or color. */
export const emblem = (name, kind, options, children) =>
    image(name, `emblem_${kind}.png`, { size: 120, ...options }, children);

// Words. Give a language key as the text: the game replaces it, and previews show its translation.

/** White letters outlined in the dark shade of a tone. */
export const lettering = (tone, fontSize) => ({
    font: LATIN_FONT,
    fontSize,
    textColor: COLORS.white,
    outline: { color: rgb(TONES[tone].line, 255), width: Math.round(fontSize / 14) },
    shadow: { color: rgb(TONES[tone].line, 160), offset: [0, -Math.round(fontSize / 16)] },
});

/**
 * Brown on cream, or with `on: TONE` white and outlined. With `width` it shrinks to stay that narrow; with `size` it
 * wraps in that box. Left and right `align` anchor it at that end.
 */
export function label(name, text, { on, width, fontSize = 52, align = 'center', ...options } = {}, children = []) {
    const style = on ? lettering(on, fontSize) : { font: LATIN_FONT, fontSize, textColor: COLORS.ink };
    const anchor = [{ left: 0, center: 0.5, right: 1 }[align], 0.5];
    const fit = width && [width, fontSize * LINE_HEIGHT];
    return node('text', name, { text, ...style, align, valign: 'center', anchor, fit, ...options }, children);
}

// Controls

const states = (name) => ({ picture: `${name}.png`, pressed: `${name}_pressed.png`, disabled: `${name}_disabled.png` });

/** A glossy button in green, red, blue, orange or purple, at least 116 each way. */
export function button(
    name,
    text,
    { tone = 'green', size = [420, 140], fontSize = 60, ...options } = {},
    children = [],
) {
    const title = { text, ...lettering(tone, fontSize), fit: [size[0] - 70, size[1]] };
    return node(
        'button',
        name,
        { ...states(`button_${tone}`), size, title, titleOffset: [0, BUTTON_TITLE_RISE], ...options },
        children,
    );
}

/** A button from three frames (`inThreeStates`). The kit has round_close, _left, _right, _plus and round_TONE. */
export const iconButton = (name, frames, { size = 140, ...options } = {}, children = []) =>
    node('button', name, { ...states(frames), size: [size, size], ...options }, children);

export const closeButton = (options) => iconButton('Button_Close', 'round_close', options);

/** The shield that the game fills with the crown and the bonus rate. */
export const vipButton = ({ size = 230, ...options } = {}) =>
    node('button', 'Button_Vip', { picture: 'vip_shield.png', size: [size, size], ...options });

/** A bar 64 high in its track. `name` is the bar's; the children lie over it. */
export function progressBar(
    name,
    { width, tone = 'green', percent = 100, track = 'Image_Track', ...options },
    children = [],
) {
    const bar = node('loadingBar', name, { picture: `bar_${tone}.png`, size: [width - 16, 44], at: [0, 2], percent });
    return image(track, 'bar_track.png', { size: [width, BAR_HEIGHT], ...options }, [bar, children]);
}

// Dialogs

/** A title on a ribbon in a button colour, or in cream for a title that the game paints dark. */
export function ribbon(
    text,
    { name = 'Image_Title', labelName = 'Label_Title', tone = 'red', width = 860, fontSize = 76, ...options } = {},
) {
    const title = label(labelName, text, {
        on: tone === 'cream' ? undefined : tone,
        fontSize,
        width: width - 240,
        at: [0, RIBBON_TITLE_RISE],
    });
    return image(name, `ribbon_${tone}.png`, { size: [width, RIBBON_HEIGHT], ...options }, title);
}

/**
 * The frame of a dialog, as nodes to put first in a stage: wood, cream inside, leaves, a title and a close button.
 * It is at most 1000 high; content has the room from 60 inside its sides and foot to 130 below its top. Options:
 * `size`, `at`, `title` (a key), `ribbon` (its options), `close` (true), `footer` (bare wood left below the cream,
 * for buttons), `inside` (the surface, `cream`; null for bare wood) and `name` (of the wood, "Image_Bg").
 */
export function dialogFrame({
    size: [width, height],
    at: [x, y] = [0, -20],
    title,
    ribbon: ribbonOptions,
    close = true,
    footer = 0,
    inside = cream,
    name = 'Image_Bg',
}) {
    const top = y + height / 2;
    const sprigAt = (side) =>
        image('Image_Sprig', 'sprig.png', { flipX: side > 0, at: [side * (width / 2 - 72), 82 - height / 2] });
    return [
        wood(name, { size: [width, height], at: [x, y] }, [
            inside?.('Image_Inside', { size: [width - 104, height - 128 - footer], at: [0, footer / 2 + 4] }),
            sprigAt(-1),
            sprigAt(1),
        ]),
        title !== undefined &&
            ribbon(title, { width: Math.min(860, width - 200), at: [x, top - 34], ...ribbonOptions }),
        close && closeButton({ at: [x + width / 2 - 46, top - 46], z: 1 }),
    ];
}

/** A whole dialog: root, stage (`panel`, "Panel"), `dialogFrame(options)` and the content. */
export const dialog = ({ panel: name = 'Panel', ...options }, content) =>
    screen(stage(name, [dialogFrame(options), content]));
