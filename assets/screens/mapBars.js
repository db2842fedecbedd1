// What lies over the map: its top and bottom bars. The game places the buttons along the edges itself.
import { group, icon, layoutPicture, place, shadow } from '#draw';
import * as kit from '#kit';
import { badge, iconButton, image, label, node, panel, plank, screen, well } from '#layout';

const TOP = { size: [2048, 200], y: 100 };
const SIDE = 200;
const HARVEST = { width: 500, height: 276 };
const MORE = { width: 180, height: 150 };

const PRODUCE = [
    ['ear-of-corn', 96, 92, 132, -28],
    ['watermelon', 398, 108, 124, 0],
    ['sunflower', 250, 66, 128, 0],
    ['carrot', 170, 96, 122, -20],
    ['eggplant', 330, 88, 116, 70],
    ['tomato', 210, 128, 96, 0],
    ['red-apple', 300, 130, 92, 8],
];

// The game stands the bottom bar's buttons 20 units over the screen's foot, and the road's lowest levels pass over
// them when the map scrolls: on a 16:9 screen, what a button draws stays this far over its foot.
const CLEAR_OF_THE_ROAD = 184;

/** A crate of produce, with the countdown on its front. The produce peeks over the front, below the road. */
const PRODUCE_SIZE = 0.85;
const crate = () =>
    layoutPicture(HARVEST.width, HARVEST.height, [
        group(
            { y: HARVEST.height - CLEAR_OF_THE_ROAD - 8 },
            shadow(PRODUCE.map(([name, x, y, size, rotate]) => icon(name, x, y, size * PRODUCE_SIZE, { rotate }))),
        ),
        group({ x: 10, y: 166 }, kit.woodPanel(480, 124, 30)),
        group({ x: 76, y: 190 }, kit.well(368, 64, 26)),
    ]);

/** A picture on a round button, over a tag for its name. */
const ROUND = 150;
const ART_DRAWN_FOR = 170;
const sideButton = (tone, art) => {
    const top = SIDE - CLEAR_OF_THE_ROAD;
    const scale = ROUND / ART_DRAWN_FOR;
    return layoutPicture(SIDE, SIDE, [
        group({ x: (SIDE - ROUND) / 2, y: top }, kit.roundButton(ROUND, tone)),
        group(
            { x: (SIDE / 2) * (1 - scale), y: top + ROUND / 2 - (ART_DRAWN_FOR / 2) * scale, scale },
            shadow(art),
        ),
        group({ x: 8, y: 130 }, kit.badge(SIDE - 16, 70, kit.TONES.orange)),
    ]);
};

const reminder = (at) => badge('Image_remind', { at, scale: 0.8 }, label('Label_Mark', '!', { on: 'red', at: [0, 4] }));
/** Over the round of a side button, below the road. */
const SIDE_REMINDER = [62, 50];

const button = (name, picture, size, options, children) =>
    node('button', name, { picture, size, title: { fit: [size[0] - 34, size[1]] }, ...options }, children);

/** The game centres the crown 115 above the button's foot, so the shield hangs in the upper part of a taller box. */
const vipShield = () =>
    node(
        'button',
        'Button_Vip',
        { size: [167, 200], position: [272, TOP.y - 24] },
        image('Image_Shield', 'vip_shield.png', { size: 176, at: [0, 10], z: -1 }),
    );

const topBar = () =>
    panel('Panel_Top', { size: TOP.size, anchor: [0, 0], position: [0, 1336] }, [
        iconButton('Button_Seting', 'map_settings', { position: [98, TOP.y] }),
        vipShield(),
        plank(
            'Image_Coin_Bg',
            { size: [450, 130], position: [640, TOP.y - 6] },
            well('Image_Well', { size: [350, 74], at: [0, 11] }),
        ),
        image('Image_Coin', 'emblem_coin.png', { size: 128, position: [436, TOP.y] }),
        label('Label_Coin', '0', { on: 'wood', width: 270, position: [646, TOP.y + 6] }),
        iconButton('Button_BuyCoin', 'round_plus', { size: 116, position: [846, TOP.y] }),
        button('Button_Pets', 'map_pets.png', [170, 170], { position: [1930, TOP.y - 10] }, reminder([-62, 52])),
    ]);

const bottomBar = () =>
    panel('Panel_Bottom', { size: [2048, 280], anchor: [0, 0], position: [0, 0] }, [
        button('Button_Reward', 'map_harvest.png', [HARVEST.width, HARVEST.height], { position: [1770, 158] }),
        button('Button_Task', 'map_tasks.png', [SIDE, SIDE], { position: [1400, 120] }, reminder(SIDE_REMINDER)),
        button('Button_Free', 'map_free_coins.png', [SIDE, SIDE], { position: [1180, 120] }, reminder(SIDE_REMINDER)),
        button('Button_MoreGame', 'map_more_games.png', [MORE.width, MORE.height], { position: [118, 95] }),
        iconButton('Button_Facebook', 'map_ads_test', { position: [326, 95] }),
    ]);

export default (out) => {
    const { blue, green, grey, orange, purple } = kit.TONES;
    out.frames('UI6', {
        ...kit.roundButtonFrames('map_settings', blue, 'gear'),
        ...kit.roundButtonFrames('map_ads_test', grey, 'video'),
        'map_harvest.png': crate(),
        'map_tasks.png': sideButton(green, icon('clipboard', 100, 72, 108, { rotate: -8 })),
        'map_free_coins.png': sideButton(purple, place(kit.coinPile, 100, 70, 116)),
        'map_pets.png': layoutPicture(170, 170, [kit.roundButton(170, orange), place(kit.notebook, 85, 76, 112)]),
        'map_more_games.png': layoutPicture(MORE.width, MORE.height, [
            shadow(icon('video-game', MORE.width / 2, 50, 112)),
            group({ x: 10, y: 80 }, kit.badge(MORE.width - 20, 62, blue)),
        ]),
    });
    out.layout('UISelectLevel.csb', screen([topBar(), bottomBar()]));
    out.texts({
        now_harvest: { en: 'Harvest!', scn: '立即收获' },
        task_name: { en: 'Tasks', scn: '任务' },
        free_coin_name: { en: 'Free', scn: '免费' },
        pets_game_name: { en: 'Pets', scn: '宠物' },
        more_game_name: { en: 'More', scn: '更多' },
        active: { en: 'Active', scn: '已开通' },
        scene_before: { en: 'Go back', scn: '上一章' },
        scene_after: { en: 'Travel on', scn: '下一章' },
        coming_soon: { en: 'Coming soon', scn: '敬请期待' },
    });
};
