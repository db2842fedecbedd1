// What stands round the board: the sign with the moves, goals and stars, the boosters, and the goal banner.
// The play screen places these by shares of the sign's and the bar's size, and the sizes below leave room for that.
import { circle, clip, group, linear, path, picture, place, polygon, rect, shadow, text, times } from '#draw';
import * as kit from '#kit';
import { centred, flat, gloss, halo, lifted, line, oval, slab, solid, box, TONES as PAINTS } from '../art/brush.js';

const { LAYOUT_SCALE, TONES, COLORS } = kit;

const SIGN = [172, 524];
const GOAL_PANEL = [136, 226];
const BAR = [108, 440];
const STAR_BAR = [98, 13];
const PIGGY = [132, 108];
const BOOSTER = 86;
const BADGE = 40;
const ROUND_BUTTON = 78;
const BANNER = [1136, 200];

/** One of the kit's (width, height) surfaces, with its corner at (x, y) and everything in design units. */
const surface = (draw, x, y, width, height, ...more) =>
    group({ x, y, scale: LAYOUT_SCALE }, draw(width / LAYOUT_SCALE, height / LAYOUT_SCALE, ...more));

function sign() {
    const [width, height] = SIGN;
    const leaves = (side) => group({ x: width / 2 + side * 44, y: 30, scale: [side, 1] }, kit.leaf(0, 0, 41, -24), kit.leaf(0, 2, 38, 24));
    const posy = group({ x: width / 2, y: height - 24 }, kit.leaf(-6, 0, 36, 184), kit.leaf(6, 0, 36, -4), kit.daisy(0, 0, 13));
    return picture(width, height, [
        surface(kit.woodPanel, 0, 16, width, height - 16, 50),
        surface(kit.creamPanel, 18, height - 124, width - 36, 86, 28),
        shadow([leaves(-1), leaves(1), posy], { dy: 1.5, blur: 1 }),
        shadow(rect(33, 2, width - 66, 50, 20, kit.solid(TONES.gold, 2.4)), { dy: 2.5, blur: 1.5 }),
        rect(38.5, 7, width - 77, 40, 15, { fill: linear([TONES.cream.light, TONES.cream.base]), stroke: TONES.gold.line, strokeWidth: 1.4 }),
    ]);
}

/** A piggy bank from the side. Its flank is left bare for the number of coins. */
function piggyBank() {
    const { pink } = PAINTS;
    const leg = (x) => slab(box(x, 36, 17, 22, 6), pink);
    const ear = (x, lean) => solid(`M${x} -22Q${x + lean - 2} -44 ${x + lean + 8} -43Q${x + 22} -36 ${x + 21} -18Z`, pink);
    return centred(...PIGGY, lifted([
        line('M-46 -2q-14 2 -12 -8t7 -2t-10 8', pink.line, 5), line('M-46 -2q-14 2 -12 -8t7 -2t-10 8', pink.base, 2.4),
        leg(-24), leg(19), ear(20, 8),
        solid(oval(-1, 4, 48, 37), pink, '', 2.2), ear(9, 2),
        slab(box(50, 7, 19, 25, 9), { ...pink, base: pink.dark, light: pink.base }),
        flat(oval(47.5, 7, 1.7, 3.4) + oval(53.5, 7, 1.7, 3.4), pink.line),
        flat(oval(31, -8, 4, 4.8), '#35141c'), flat(oval(30, -9.6, 1.5), '#ffffff'), flat(oval(33, 19, 5.5, 3.6), pink.dark, 0.55),
        line('M-19 -25Q-9 -28.5 2 -27', pink.line, 4.4), gloss(-31, -13, 9, 4.5, -42),
    ].join('')));
}

const starBar = (draw) => picture(...STAR_BAR, draw(...STAR_BAR), { trim: false });
const groove = (width, height) =>
    rect(0.8, 0.8, width - 1.6, height - 1.6, height / 2, { fill: linear(['#8a5526', '#b98850']), stroke: '#6b3812', strokeWidth: 1.4 });
const filling = (width, height) => surface(kit.barFill, 0, 0, width, height);

const booster = (art) => picture(BOOSTER, BOOSTER, [kit.medallion(BOOSTER), place(art, BOOSTER / 2, BOOSTER / 2 - 2, BOOSTER * 0.74)]);

/** A disc for a booster's corner. */
const tag = (tone, radius, mark) => picture(BADGE, BADGE, [
    shadow(circle(BADGE / 2, BADGE / 2, radius, { fill: COLORS.white, stroke: tone.line, strokeWidth: 1.6 }), { dy: 1, blur: 0.7 }),
    circle(BADGE / 2, BADGE / 2, radius - 2.6, kit.shaded(tone)), mark,
]);

const roundButton = (tone, glyph) => picture(ROUND_BUTTON, ROUND_BUTTON, kit.roundButton(ROUND_BUTTON, tone, glyph));

const clock = () => picture(46, 46, shadow([
    rect(19, 2, 8, 7, 2, kit.solid(TONES.gold, 1.5)),
    circle(23, 25, 17, kit.solid(TONES.red, 1.8)), circle(23, 25, 12.5, { fill: COLORS.white, stroke: TONES.red.line, strokeWidth: 1 }),
    path('M23 17V25L29 28', { stroke: COLORS.ink, strokeWidth: 2.4 }),
], { dy: 1.4, blur: 0.9 }));

/** A cloth between two wooden rails. It is stretched to the screen's width, so nothing on it is round. */
function banner() {
    const [width, height] = BANNER;
    const checks = (y) => [
        rect(0, y, width, 16, 0, '#ffffff'), rect(0, y + 8 * Number(y > height / 2), width, 8, 0, { fill: TONES.red.base, opacity: 0.5 }),
        times(width / 16, (index) => rect(index * 16, y, 8, 16, 0, { fill: TONES.red.base, opacity: 0.5 })),
    ];
    const rail = (y) => [rect(-10, y, width + 20, 14, 0, kit.solid(TONES.wood, 2.4)), rect(0, y + 2.5, width, 2, 0, { fill: '#fff3cf', opacity: 0.7 })];
    return picture(width, height, [
        rect(0, height - 12, width, 12, 0, linear([[0, COLORS.shade, 0.5], [1, COLORS.shade, 0]])),
        rect(0, 8, width, height - 24, 0, linear(['#fbdc9a', TONES.cream.light, TONES.cream.light, '#fbdc9a'], [0, 0, 1, 0])),
        clip(rect(0, 30, width, height - 66, 0, '#fff'), group({ x: width / 2, y: height / 2, scale: [2.4, 1] },
            times(18, (index) => group({ rotate: index * 20 }, polygon([[0, 0], [260, -22], [260, 22]], linear([[0.15, '#ffd040', 0], [1, '#ffd040', 0.34]], [0, 0, 1, 0])))))),
        checks(16), checks(height - 40), rail(2), rail(height - 24),
    ], { density: 1.5, trim: false });
}

/** The seal that says how many moves are gained. */
export const movesSeal = (size, tone, moves) => [kit.seal(size, tone), text(`+${moves}`, size * 0.49, size * 0.48, size * 0.42, { stroke: tone.line })];

function advertStrip() {
    return picture(1136, 60, surface(kit.woodPanel, -40, -4, 1216, 100), { density: 0.5 });
}

export default (out) => {
    out.frames('UI2', {
        'topBtnBgOrange.png': sign(),
        'topBtnBgInner.png': kit.atDesignSize(...GOAL_PANEL, (width, height) => kit.creamPanel(width, height, 28)),
        'btnBgOrange.png': picture(...BAR, surface(kit.woodPanel, 0, 16, BAR[0], BAR[1] - 20, 76)),
        'effect_pic_pig2.png': centred(...PIGGY, group({ scale: [1.22, 1] }, halo(54, '#fff6c0')), { density: 0.5 }),
        'effect_pic_pig.png': piggyBank(),
        'play_clock.png': clock(),
        ...Object.fromEntries(times(3).flatMap((index) => [
            [`progressbar_gray_${index + 1}.png`, starBar(groove)],
            [`progressbar_green_${index + 1}.png`, starBar(filling)],
        ])),
        'progress_star_unreached.png': kit.sprite(kit.emptyStar, 24, 3),
        'progress_star_reached.png': kit.sprite(kit.star, 28, 3),
        'button_right.png': kit.sprite(kit.tick, 40, 3),
        'item_removeOne.png': booster(kit.BOOSTERS.digOne),
        'item_hornBomb.png': booster(kit.BOOSTERS.digRow),
        'item_vertBomb.png': booster(kit.BOOSTERS.shuffle),
        'item_colorBomb.png': booster(kit.BOOSTERS.color),
        'item_num_bg.png': tag(TONES.red, 17.5),
        'item_num_add.png': tag(TONES.green, 15.5, kit.glyph('plus', BADGE / 2, BADGE / 2, 22)),
        'button_pause.png': roundButton(TONES.green, 'pause'),
        'help.png': roundButton(TONES.blue, 'help'),
        'shut_down.png': roundButton(TONES.red, 'close'),
        'goalTip_collect.png': banner(),
        'play_add_move_label.png': picture(64, 64, movesSeal(64, TONES.green, 3), { density: 3 }),
    });
    out.picture('ad_banner.png', advertStrip());
};
