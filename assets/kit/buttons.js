import {
    blur,
    circle,
    darken,
    ellipse,
    group,
    layoutPicture,
    mix,
    outline,
    path,
    polar,
    polygon,
    rect,
    shadow,
    times,
} from '#draw';
import { highlight, shaded, sheen } from './paint.js';
import { COLORS, TONES } from './palette.js';

const stroked = (data, strokeWidth = 15) => path(data, { stroke: COLORS.white, strokeWidth });
const filled = (data) => path(data, { fill: COLORS.white, stroke: COLORS.white, strokeWidth: 10 });
const turningArrow = [
    stroked('M-27 -6A28 28 0 0 1 17 -22', 12),
    path('M31 -9L27 -34L7 -14Z', { fill: COLORS.white, stroke: COLORS.white, strokeWidth: 6 }),
];

/** White signs for buttons, drawn round the origin about 70 across. */
export const GLYPHS = {
    close: stroked('M-21 -21L21 21M21 -21L-21 21', 17),
    plus: stroked('M-25 0H25M0 -25V25', 17),
    check: stroked('M-25 2L-8 20L26 -19', 17),
    left: stroked('M10 -25L-16 0L10 25', 17),
    right: stroked('M-10 -25L16 0L-10 25', 17),
    play: filled('M-16 -26L28 0L-16 26Z'),
    pause: stroked('M-14 -21V21M14 -21V21', 17),
    help: [stroked('M-16 -15C-16 -34 17 -34 17 -15C17 -3 0 -4 0 8', 13), circle(0, 28, 8, COLORS.white)],
    retry: [turningArrow, group({ rotate: 180 }, turningArrow)],
    home: filled('M0 -29L30 -1H21V25H10V6H-10V25H-21V-1H-30Z'),
    music: [
        stroked('M-11 18V-22L25 -29V11', 9),
        stroked('M-9 -17L23 -23', 12),
        ellipse(-20, 20, 13, 11, COLORS.white),
        ellipse(16, 13, 13, 11, COLORS.white),
    ],
    sound: [filled('M-29 -8H-18L-2 -23V23L-18 8H-29Z'), stroked('M14 -11Q21 0 14 11M25 -22Q39 0 25 22', 7)],
    gear: [
        circle(0, 0, 18, { stroke: COLORS.white, strokeWidth: 15 }),
        times(8, (index) => group({ rotate: index * 45 }, rect(-7, -35, 14, 16, 4, COLORS.white))),
    ],
    mail: [rect(-29, -20, 58, 40, 6, { stroke: COLORS.white, strokeWidth: 8 }), stroked('M-26 -16L0 5L26 -16', 8)],
    person: [circle(0, -16, 16, COLORS.white), filled('M-24 27Q-24 9 0 9Q24 9 24 27Z')],
    grid: times(4, (index) => rect(...polar(-13, -13, 23, 45 + index * 90), 26, 26, 7, COLORS.white)),
    video: [
        rect(-34, -21, 48, 42, 10, COLORS.white),
        polygon(
            [
                [14, 0],
                [33, -15],
                [33, 15],
            ],
            { fill: COLORS.white, stroke: COLORS.white, strokeWidth: 6 },
        ),
    ],
};

/** One of GLYPHS, or any white drawing like them, outlined to stand on the tone. */
export function glyph(sign, x, y, size, tone = TONES.green) {
    const outlined = shadow(outline(GLYPHS[sign] ?? sign, tone.line, 4.5), {
        dy: 3,
        blur: 0.6,
        color: tone.line,
        opacity: 0.6,
    });
    return group({ x, y, scale: size / 100 }, outlined);
}

const LIP = 13;
const PRESSED_LIP = 4;

function toneFor(tone, state) {
    if (state === 'disabled') return TONES.grey;
    return state === 'pressed'
        ? { ...tone, light: mix(tone.light, tone.base, 0.6), base: mix(tone.base, tone.dark, 0.4) }
        : tone;
}

const sinking = (state) => (state === 'pressed' ? LIP - PRESSED_LIP : 0);

/** The outlined slab that every button is: a face that stands on a darker lip, and sinks into it when pressed. */
function slab(width, height, radius, tone, state) {
    const top = 5 + sinking(state);
    const face = height - 15 - LIP;
    return [
        blur(rect(6, 20, width - 12, height - 24, radius, { fill: COLORS.shade, opacity: 0.38 }), 2),
        rect(7, top, width - 14, height - 10 - top, radius, {
            fill: darken(tone.dark, 0.18),
            stroke: tone.line,
            strokeWidth: 9,
        }),
        rect(7, top, width - 14, face, radius, shaded(tone)),
        rect(10, top + 3, width - 20, face - 6, radius - 3, { stroke: sheen(0.7, 0.18), strokeWidth: 3.5 }),
    ];
}

/** A glossy button. `state` is "normal", "pressed" or "disabled". */
export function glossyButton(width, height, tone = TONES.green, state = 'normal') {
    const radius = Math.min(44, (height - 15 - LIP) / 2);
    return [
        slab(width, height, radius, toneFor(tone, state), state),
        group(
            { y: sinking(state) },
            rect(24, 13, width - 48, radius * 0.72, radius * 0.36, sheen(0.55, 0.1)),
            ellipse(38, 23, 9, 5, { fill: COLORS.white, opacity: 0.85, transform: 'rotate(-24 38 23)' }),
        ),
    ];
}

/** A round button that bears a glyph, if one is given. */
export function roundButton(size, tone = TONES.green, sign = '', state = 'normal') {
    const shown = toneFor(tone, state);
    return group(
        { scale: size / 140 },
        group({ x: 7 }, slab(126, 140, 56, shown, state)),
        group(
            { y: sinking(state) },
            ellipse(70, 35, 38, 22, sheen(0.55, 0.03)),
            highlight('M31 41Q36 27 49 21', 5),
            sign && glyph(sign, 70, 62, 92, shown),
        ),
    );
}

/** The frames NAME.png, NAME_pressed.png and NAME_disabled.png from `draw(state)`, which returns a picture. */
export const inThreeStates = (name, draw) => ({
    [`${name}.png`]: draw('normal'),
    [`${name}_pressed.png`]: draw('pressed'),
    [`${name}_disabled.png`]: draw('disabled'),
});

/** The three frames of a round button for layouts, as `iconButton` of the layout library expects them. */
export const roundButtonFrames = (name, tone, sign, size = 140) =>
    inThreeStates(name, (state) => layoutPicture(size, size, roundButton(size, tone, sign, state)));
