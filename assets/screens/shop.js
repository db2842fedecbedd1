// The shop: two packs, coins and boosters, side by side in a list.
import { group, layoutPicture, place } from '#draw';
import * as kit from '#kit';
import { badge, button, card, column, cream, emblem, image, label, list, panel, ribbon, screen, sunburst, well, wood } from '#layout';
import { TOP_BAR_HEIGHT } from './topBar.js';

const SHEET = 'shop';
const HEIGHT = 900;
const WIDTHS = [390, 390, 590, 670];
const WIDTH = WIDTHS.reduce((sum, width) => sum + width);
const ROW_HEIGHT = 176;
const HOARD = [300, 230];
const POPULAR_ROW = 2;
/**
 * The shop centres its content on the screen and lowers it by 50, which centres it under a top bar 100 high. Ours is
 * higher, so the content's box carries the difference as an empty band above the panels: they sit in the middle of
 * the room below the bar at every shape of screen, and clear of the bar's VIP badge.
 */
const BAND_UNDER_BAR = TOP_BAR_HEIGHT - 2 * 50;

const BOOSTERS = [
    ['DiaOne', 'digOne'],
    ['DiaLine', 'digRow'],
    ['Retry', 'shuffle'],
    ['FlowerBombs', 'color'],
];

/** Ever larger hoards, each as stacks: x, y of the lowest coin, and coins. */
const HOARDS = [
    [[50, 66, 2]],
    [[38, 62, 4], [66, 72, 2]],
    [[50, 56, 5], [26, 70, 3], [74, 72, 4]],
    [[36, 54, 5], [66, 54, 6], [14, 70, 3], [88, 70, 4], [50, 76, 3]],
];

const hoardFrame = (size) => `shop_hoard_${size}.png`;

const hoard = (stacks) =>
    layoutPicture(...HOARD, [
        group({ x: 35, y: 0, scale: 2.3 }, stacks.map((stack) => kit.coinStack(...stack))),
        place(kit.coin, stacks.length > 1 ? 215 : 195, 175, 96),
    ]);

const count = (name, options) => label(name, '0', { on: 'wood', fontSize: 46, ...options });
const buy = (options) => button('Button_Buy', '', { fontSize: 48, ...options });

const item = (index, title, content) => {
    const size = [WIDTHS[index], HEIGHT];
    const heading = ribbon(title, { tone: 'cream', width: 530, fontSize: 55, scale: 0.7, at: [0, HEIGHT / 2 - 66] });
    return panel(`Panel_Item${index + 1}`, { size, anchor: [0, 0] }, panel('Panel_Item_Bg', { size }, [content, heading]));
};

function pack(index, title, tone) {
    const tool = ([name, kind], at) =>
        well('Image_Tag', { size: [136, 84], at }, [
            emblem('Image_Tool', kind, { size: 84, at: [-46, 2] }),
            count(`Label_${name}Count`, { fontSize: 40, width: 62, at: [28, 0] }),
        ]);
    const spots = [[-72, -118], [92, -118], [-72, -212], [92, -212]];
    return item(index, title, [
        card('Image_Card', { tone, size: [WIDTHS[index] - 8, HEIGHT - 50], at: [0, -25] }),
        sunburst('Image_Rays', { size: 360, at: [0, 210] }),
        image('Image_Hoard', hoardFrame(index + 2), { size: HOARD, at: [0, 228] }),
        well('Image_Tag', { size: [300, 88], at: [0, 74] }, count('Label_CoinCount', { fontSize: 54, width: 260 })),
        tool(['Free', 'ticket'], [10, -24]),
        BOOSTERS.map((booster, spot) => tool(booster, spots[spot])),
        buy({ size: [310, 130], fontSize: 56, at: [0, -340] }),
    ]);
}

function offers(index, title, goods) {
    const width = WIDTHS[index] - 68;
    const popular = badge('Image_Popular', { width: 210, scale: 0.8, at: [width / 2 - 120, 70], z: 1 },
        label('Label_Popular', 'popular', { on: 'red', fontSize: 32, width: 170, at: [0, 3] }));
    const offer = (row) =>
        panel(`Panel_${row + 1}`, { size: [width, ROW_HEIGHT] }, [
            cream('Image_Row', { size: [width, ROW_HEIGHT] }),
            goods(row, -width / 2),
            buy({ size: [212, 120], fontSize: 44, at: [width / 2 - 120, -6] }),
            row === POPULAR_ROW && popular,
        ]);
    return item(index, title, [
        wood('Image_Bg', { size: [WIDTHS[index], HEIGHT - 50], at: [0, -25] }),
        column([0, 1, 2, 3].map(offer), ROW_HEIGHT + 3, [0, -38]),
    ]);
}

const coins = (row, left) => [
    image('Image_Hoard', hoardFrame(row), { size: HOARD, scale: 0.52, at: [left + 150, 28] }),
    well('Image_Tag', { size: [300, 84], scale: 0.76, at: [left + 150, -46] }, count('Label_GoodsCount', { fontSize: 56, width: 260 })),
];

const boosters = (_, left) => [
    well('Image_Tag', { size: [456, 84], scale: 0.76, at: [left + 195, -42] }),
    BOOSTERS.map(([name, kind], spot) => [
        emblem(`Image_${name}Goods`, kind, { size: 84, at: [left + 66 + spot * 86, 28] }),
        count(`Label_${name}Count`, { fontSize: 38, width: 76, at: [left + 66 + spot * 86, -42] }),
    ]),
];

const layout = () =>
    screen(
        panel('Panel_Content', { size: [WIDTH, HEIGHT + BAND_UNDER_BAR], anchor: [0, 0] },
            list('ListView_Shop', { size: [WIDTH, HEIGHT], anchor: [0, 0], position: [0, 0], direction: 'horizontal' }, [
                pack(0, 'Shop_Tiny_Pack', 'blue'),
                pack(1, 'Shop_Big_Pack', 'purple'),
                offers(2, 'Shop_Coins', coins),
                offers(3, 'Shop_Props', boosters),
            ])),
    );

export default (out) => {
    HOARDS.forEach((stacks, size) => out.frame(SHEET, hoardFrame(size), hoard(stacks)));
    out.layout('UIShop.csb', layout());
    out.texts({
        Shop_Tiny_Pack: { en: 'Small Pack', scn: '小礼包' },
        Shop_Big_Pack: { en: 'Big Pack', scn: '大礼包' },
        Shop_Coins: { en: 'Coins', scn: '金币' },
        Shop_Props: { en: 'Boosters', scn: '道具' },
        popular: { en: 'Popular', scn: '热门' },
    });
};
