// The kit's frames, all in the start-up sheet "UI".
import { group, layoutPicture, linear, path, picture, place, rect, shadow, text, textWidth } from '#draw';
import * as kit from '#kit';

const { BUTTON_COLORS, TONES } = kit;

const each = (names, frames) => Object.assign({}, ...names.map(frames));

/** A nine-slice whose borders are `[horizontal, vertical]` wide, or all as given. */
function stretchable(width, height, borders, draw) {
    return layoutPicture(width, height, draw(width, height), {
        slice: borders.length === 2 ? [...borders, ...borders] : borders,
    });
}

const nailedPanel = (width, height) => [
    kit.woodPanel(width, height),
    [46, width - 46].map((x) => [42, height - 68].map((y) => kit.nail(x, y, 7))),
];

/** The shield behind the VIP badge; the screens add the crown above its middle and the rate below. */
function vipShield() {
    const shield = (scale) => (style) =>
        path(
            'M0 -104Q44 -88 96 -90Q104 -90 104 -80V52Q104 76 78 86L0 106L-78 86Q-104 76 -104 52V-80Q-104 -90 -96 -90Q-44 -88 0 -104Z',
            { ...style, transform: `scale(${scale})` },
        );
    return layoutPicture(
        230,
        230,
        group(
            { x: 115, y: 112 },
            shadow(kit.bevelled(shield(1), TONES.gold, 4, 4), { dy: 5, blur: 2 }),
            shield(0.9)({
                fill: linear([TONES.purple.base, TONES.purple.dark, TONES.purple.line]),
                stroke: TONES.gold.line,
                strokeWidth: 3,
            }),
            group({ x: -80, y: -106, opacity: 0.55 }, kit.sunburst(160, TONES.purple.light)),
        ),
    );
}

const surfaces = () => ({
    'panel_wood.png': stretchable(400, 400, [90, 90, 90, 104], nailedPanel),
    'panel_plank.png': stretchable(300, 130, [62, 52, 62, 74], (width, height) => kit.woodPanel(width, height, 42)),
    'panel_cream.png': stretchable(160, 200, [54, 54], kit.creamPanel),
    'panel_well.png': stretchable(110, 80, [38, 36], kit.well),
    'panel_tray.png': stretchable(110, 110, [42, 42], kit.tray),
    ...each(['cream', 'gold', 'green', 'blue', 'purple'], (color) => ({
        [`card_${color}.png`]: stretchable(130, 170, [48, 46, 48, 60], (width, height) =>
            kit.card(width, height, TONES[color]),
        ),
    })),
    ...each([...BUTTON_COLORS, 'cream'], (color) => ({
        [`ribbon_${color}.png`]: stretchable(340, 180, [kit.RIBBON_END, 0], (width, height) =>
            kit.ribbon(width, height, TONES[color]),
        ),
    })),
    ...each(BUTTON_COLORS, (color) => ({
        [`badge_${color}.png`]: stretchable(76, 72, [36, 0], (width, height) => kit.badge(width, height, TONES[color])),
        [`bar_${color}.png`]: stretchable(90, 44, [24, 0], (width, height) => kit.barFill(width, height, TONES[color])),
    })),
    'bar_track.png': stretchable(110, 64, [34, 0], kit.barTrack),
    'seal_red.png': layoutPicture(180, 180, kit.seal(180)),
    'medallion.png': layoutPicture(180, 180, kit.medallion(180)),
    'sunburst.png': layoutPicture(600, 600, kit.sunburst(600), { density: 0.5 }),
    'sprig.png': layoutPicture(220, 200, kit.sprig()),
    'vip_shield.png': vipShield(),
});

const buttons = () => ({
    ...each(BUTTON_COLORS, (color) =>
        kit.inThreeStates(`button_${color}`, (state) =>
            stretchable(180, 130, [58, 54, 58, 62], (width, height) =>
                kit.glossyButton(width, height, TONES[color], state),
            ),
        ),
    ),
    ...each(BUTTON_COLORS, (color) => kit.roundButtonFrames(`round_${color}`, TONES[color])),
    ...kit.roundButtonFrames('round_close', TONES.red, 'close'),
    ...kit.roundButtonFrames('round_left', TONES.green, 'left'),
    ...kit.roundButtonFrames('round_right', TONES.green, 'right'),
    ...kit.roundButtonFrames('round_plus', TONES.green, 'plus'),
});

const LAYOUT_EMBLEMS = ['coin', 'coinPile', 'star', 'emptyStar', 'crown', 'ticket', 'heart', 'padlock', 'tick', 'film'];

const emblems = () => ({
    ...each(LAYOUT_EMBLEMS, (name) => ({
        [`emblem_${name}.png`]: kit.layoutSprite(kit[name], /star/i.test(name) ? 260 : 180),
    })),
    ...each(Object.keys(kit.BOOSTERS), (name) => ({
        [`emblem_${name}.png`]: kit.layoutSprite(kit.BOOSTERS[name], 180),
    })),
});

// Rewards are thrown across the screen at up to three times their size.
const REWARD_DENSITY = 4;

/** The frames that the game's shared code asks for by name. */
const named = () => ({
    'play_gold_small.png': kit.sprite(kit.coin, 30, REWARD_DENSITY * 1.25),
    'pack_gold.png': kit.sprite(kit.coin, 50),
    'pack_free.png': kit.sprite(kit.ticket, 56, REWARD_DENSITY),
    'gold_2.png': kit.sprite(kit.coin, 56, REWARD_DENSITY),
    'free_coins_gold.png': kit.sprite(kit.coin, 60),
    'crown_2.png': kit.sprite(kit.crown, 60, 3),
    'tools_one_effect.png': kit.sprite(kit.mallet, 60, REWARD_DENSITY),
    'tools_row_effect.png': kit.sprite(kit.carrotRocket, 64, REWARD_DENSITY),
    'tools_col_effect.png': kit.sprite(kit.shuffleArrows, 56, REWARD_DENSITY),
    'avatar.png': kit.sprite(kit.farmer, 100, 2.4),
    'video.png': kit.layoutSprite(kit.film, 80),
    'button_play_0.png': layoutPicture(80, 80, kit.glyph('play', 38, 35, 88)),
    'button_contact_suppor.png': layoutPicture(333, 110, kit.glossyButton(333, 110), { density: 1.6 }),
    'notebook_small.png': layoutPicture(213, 187, place(kit.notebook, 106, 94, 180)),
});

/** The terms panel is built from sprites at design size; its title and notice are added by the game. */
function termsPanel() {
    const link = 'Privacy Policy';
    const linkWidth = textWidth(link, 28);
    const backing = (width, height) => [
        kit.woodPanel(width, height),
        group({ x: 50, y: 170 }, kit.creamPanel(width - 100, height - 240)),
    ];
    return {
        'common_bg.png': kit.atDesignSize(560, 560, backing, { density: 1 }),
        'common_inner_bg.png': kit.atDesignSize(470, 180, kit.well, { density: 1 }),
        'accept_button.png': kit.atDesignSize(240, 80, (width, height) => [
            kit.glossyButton(width, height),
            text('Accept', width / 2, height / 2 - 8, 64, { stroke: TONES.green.line }),
        ]),
        'privacy_label.png': picture(220, 44, [
            text(link, 110, 19, 28, { fill: TONES.blue.dark }),
            rect(110 - linkWidth / 2, 38, linkWidth, 2.5, 1, TONES.blue.dark),
        ]),
    };
}

export default (out) => out.frames('UI', { ...surfaces(), ...buttons(), ...emblems(), ...named(), ...termsPanel() });
