import {
    clip,
    darken,
    group,
    join,
    layoutPicture,
    linear,
    path,
    picture,
    place,
    polygon,
    shadow,
    starPoints,
} from '#draw';
import { COLORS } from './palette.js';

/** The top-lit fill of a tone. */
export const shaded = (tone) =>
    linear([
        [0, tone.light],
        [0.5, tone.base],
        [1, tone.dark],
    ]);

/** The style of a solid thing: top-lit, with its own dark outline. */
export const solid = (tone, strokeWidth = 3) => ({ fill: shaded(tone), stroke: tone.line, strokeWidth });

/** A white sheen that fades downwards. */
export const sheen = (top = 0.7, bottom = 0.1) =>
    linear([
        [0, COLORS.white, top],
        [1, COLORS.white, bottom],
    ]);

export const highlight = (data, strokeWidth = 3, opacity = 0.8) =>
    path(data, { stroke: COLORS.white, strokeWidth, opacity });

/** A four-pointed glint. */
export const glint = (x, y, radius) => polygon(starPoints(x, y, radius, radius * 0.26, 4), COLORS.white);

/**
 * A shape with a rim that is lit from above and shaded below. `shape` draws it in a given style; `depth` is the
 * width of the rim.
 */
export function bevelled(shape, tone, strokeWidth, depth) {
    const rim = (y, stroke, opacity) => group({ y }, shape({ stroke, strokeWidth: depth * 1.4, opacity }));
    return join(
        shape({ fill: tone.line, stroke: tone.line, strokeWidth: strokeWidth * 2 }),
        shape({ fill: shaded(tone) }),
        clip(shape({ fill: COLORS.white }), [
            rim(-depth * 0.7, darken(tone.dark, 0.08), 0.5),
            rim(depth * 0.7, COLORS.white, 0.45),
        ]),
    );
}

/** An emblem: a drawing in a 100 x 100 box, lifted off the ground by a soft shadow. */
export const emblem = (...drawing) => picture(100, 100, shadow(drawing, { dy: 2.2, blur: 1.3, opacity: 0.38 }));

/** An emblem as a square frame at design size. Raise `density` for one that the game enlarges. */
export const sprite = (art, size, density = 2) =>
    picture(size, size, place(art, size / 2, size / 2, size), { density });

/** An emblem as a square frame for layouts. */
export const layoutSprite = (art, size) => layoutPicture(size, size, place(art, size / 2, size / 2, size));
