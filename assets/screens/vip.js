// The VIP subscription. Unlike the other layouts, this one is in design units.
import { circle, icon, linear, picture, place, radial, rect } from '#draw';
import * as kit from '#kit';
import { column, emblem, iconButton, image, label, lettering, list, node, panel, screen } from '#layout';

const { TONES } = kit;
const SHEET = 'vip';
const [WIDTH, HEIGHT] = [1136, 639];
const TOP = 90;
const HALF = [WIDTH / 2, HEIGHT - TOP];
const PERK = [440, 54];
const PLAN = [420, 84];
const RESTORE = [170, 66];
const TOP_RIGHT_HEIGHT = 370;
const INFO_HEIGHT = 120;

const PERKS = [
    [icon('no-mobile-phones', 22, 22, 40), 'No more ads between levels', '关卡之间不再有广告'],
    [icon('wrapped-gift', 22, 22, 40), '%d%% more coins in the daily gift', '每日礼物多得%d%%金币'],
    [icon('sheaf-of-rice', 22, 22, 40), '%d%% more coins from every harvest', '每次丰收多得%d%%金币'],
    [place(kit.film, 22, 22, 42), '%d%% more coins for watching videos', '观看视频多得%d%%金币'],
    [place(kit.coinPile, 22, 22, 42), '%d%% more coins in the shop', '商店购买多得%d%%金币'],
    [icon('joker', 22, 22, 40), '%d%% more coins in the card lottery', '翻牌抽奖多得%d%%金币'],
    [place(kit.notebook, 22, 22, 42), 'An extra VIP task every day', '每天一个额外的VIP任务'],
];

const TEXTS = {
    buy_vip_title: ['VIP Club', 'VIP俱乐部'],
    buy_vip_left_title: ['Members get', '会员特权'],
    restore: ['Restore', '恢复'],
    restore_succ: ['Your subscription is active.', '你的订阅已恢复。'],
    restore_false: ['No subscription was found.', '没有找到订阅。'],
    privacy_policy: ['Privacy Policy', '隐私政策'],
    terms_of_service: ['Terms of Service', '服务条款'],
    // A full-width low line under each character, which the game joins into one line.
    line_privacy_policy: ['____________', '＿＿＿＿'],
    line_terms_of_service: ['______________', '＿＿＿＿'],
    vip_subscribe_week_promp: ['Choose your plan', '选择你的方案'],
    vip_subscribe_week: ['1 week   %s', '1周   %s'],
    vip_subscribe_mouth: ['1 month   %s', '1个月   %s'],
    vip_subscribe_year: ['1 year   %s', '1年   %s'],
    vip_subs_exprie_remain_time: ['%d d %d h left', '还剩%d天%d小时'],
    vip_subscribe_info_height: [`${INFO_HEIGHT}`, `${INFO_HEIGHT}`],
    vip_subscribe_info_android: [
        'A plan is bought through your store account and runs for the time shown. Your store tells you whether it renews, and lets you end it. On a new device, tap Restore.',
        '订阅通过你的商店账号购买，在所示期限内有效。是否续订以及如何取消，请查看商店。换了新设备，请点击恢复。',
    ],
    ...Object.fromEntries(PERKS.map(([, ...words], row) => [`vip_subscribe_title_${row}`, words])),
};

const velvet = () =>
    picture(WIDTH, HEIGHT, [
        rect(0, 0, WIDTH, HEIGHT, 0, { fill: linear([TONES.purple.dark, TONES.purple.line]) }),
        circle(WIDTH / 2, 40, 480, { fill: radial(['#f0c8ff90', '#f0c8ff00']) }),
    ], { density: 0.4 });

// Sliced: at their full size these would make the sheet the slowest in the game to open.
const SLICED = 140;
const BORDER = 40;
const tile = (tone) =>
    kit.atDesignSize(SLICED, SLICED, (width, height) => kit.card(width, height, tone), { slice: [BORDER, BORDER, BORDER, BORDER] });
const pill = (name, tone, size) =>
    kit.inThreeStates(name, (state) =>
        kit.atDesignSize(SLICED, size[1], (width, height) => kit.glossyButton(width, height, tone, state), { slice: [BORDER, 0, BORDER, 0] }));

const pillButton = (name, frames, size, fontSize, options) =>
    node('button', name, {
        picture: `${frames}.png`,
        pressed: `${frames}_pressed.png`,
        size,
        title: { text: '', ...lettering('green', fontSize), fit: [size[0] - 36, size[1]] },
        ...options,
    });

const words = (name, text, fontSize, options) => label(name, text, { on: 'purple', fontSize, ...options });
const corner = { anchor: [0, 0], position: [0, 0] };

const top = () =>
    panel('Panel_Top', { size: [WIDTH, TOP], anchor: [0, 0], position: [0, HEIGHT - TOP] }, [
        pillButton('Button_Restore', 'vip_restore', RESTORE, 26, { position: [110, TOP / 2] }),
        emblem('Image_Vip', 'crown', { size: 76, at: [-110, 0] }),
        words('Label_Title', 'buy_vip_title', 50, { align: 'left', textColor: TONES.gold.base, at: [-60, 0] }),
        iconButton('Button_Close', 'round_close', { size: 76, at: [510, 0] }),
    ]);

const perk = (_, row) =>
    panel(`Panel_Item_${row}`, { size: PERK, anchor: [0, 0] }, [
        image('Image_Row', 'vip_row.png', { size: PERK }),
        image('Image_Perk', `vip_perk_${row}.png`, { at: [-184, 3] }),
        words('Label_Content', `vip_subscribe_title_${row}`, 18, { align: 'left', width: 310, scale: 1.15, at: [-152, 4] }),
    ]);

const left = () =>
    panel('Panel_Lift', { size: HALF, ...corner },
        panel('Panel_Perks', { size: [500, 530], positionPercent: [0.53, 0.51] }, [
            image('Image_Card', 'vip_card.png', { size: [500, 530] }),
            words('Label_Left', 'buy_vip_left_title', 32, { at: [0, 226] }),
            list('ListView', { size: [PERK[0], PERK[1] * PERKS.length], at: [0, 6] }, PERKS.map(perk)),
            panel('Panel_Btn', { size: [400, 44], at: [0, -210] }, [
                words('Label_Policy', 'privacy_policy', 22, { at: [-120, 0] }),
                words('Label_Service', 'terms_of_service', 22, { at: [120, 0] }),
            ]),
        ]));

const plans = () =>
    [['Week', 'vip_plan_green'], ['Mouth', 'vip_plan_blue'], ['Year', 'vip_plan_blue']].map(([name, frames]) =>
        pillButton(`Button_${name}`, frames, PLAN, 34));

const right = () =>
    panel('Panel_Right', { size: HALF, anchor: [0, 0], position: [HALF[0], 0] }, [
        panel('Panel_RightTop', { size: [500, TOP_RIGHT_HEIGHT], anchor: [0.5, 0.2], positionPercent: [0.47, 0.45] }, [
            image('Image_Card', 'vip_gold_card.png', { size: [500, TOP_RIGHT_HEIGHT] }),
            label('Label_Prompt', 'vip_subscribe_week_promp', { fontSize: 22, scale: 1.35, at: [0, 146] }),
            column(plans(), PLAN[1] + 8, [0, -18]),
        ]),
        list('ListView_Info', { size: [480, INFO_HEIGHT], anchor: [0.5, 1], positionPercent: [0.47, 0.3] }, [
            words('Label_Info', 'vip_subscribe_info_android', 19, { size: [480, INFO_HEIGHT] }),
        ]),
    ]);

export default (out) => {
    out.frames(SHEET, {
        'vip_velvet.png': velvet(),
        'vip_card.png': tile(TONES.purple),
        'vip_gold_card.png': tile(TONES.gold),
        'vip_row.png': picture(...PERK, rect(2, 2, PERK[0] - 4, PERK[1] - 8, 16, { fill: TONES.purple.line, opacity: 0.6 })),
        ...pill('vip_restore', TONES.green, RESTORE),
        ...pill('vip_plan_green', TONES.green, PLAN),
        ...pill('vip_plan_blue', TONES.blue, PLAN),
    });
    PERKS.forEach(([art], row) => out.frame(SHEET, `vip_perk_${row}.png`, picture(44, 44, art)));
    const backing = image('Image_Bg', 'vip_velvet.png', { size: [WIDTH, HEIGHT], sizePercent: [1, 1], ...corner });
    out.layout('UIBuyVip.csb', screen([backing, top(), left(), right()], { size: [WIDTH, HEIGHT] }));
    out.texts(Object.fromEntries(Object.entries(TEXTS).map(([key, [en, scn]]) => [key, { en, scn }])));
};
