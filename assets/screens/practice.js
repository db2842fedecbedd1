// What the desktop shows in place of a phone's store, account and ads.
import { circle, clip, ellipse, group, icon, layoutPicture, linear, path, radial, rect, shadow, times } from '#draw';
import * as kit from '#kit';
import { button, cream, dialogFrame, image, label, medallion, panel, plank, progressBar, screen, stage, tray } from '#layout';

const { COLORS, TONES } = kit;

const SHEET = 'practice';
const FILM = [1080, 500];
const SPINNER = 150;
const PETALS = 10;

const TEXTS = {
    ok: ['OK', '好的'],
    cancel: ['Cancel', '取消'],
    buy: ['Buy', '购买'],
    skip: ['Skip', '跳过'],
    log_in: ['Log in', '登录'],
    wait: ['One moment...', '请稍候...'],
    store_title: ['Practice Store', '练习商店'],
    store_note: ['This is only practice. No money is charged.', '这只是练习，不会收取任何费用。'],
    sale_unrecorded_full: ['The disk is full, so the sale could not be recorded, and nothing was sold. Free some space and try again.',
        '磁盘已满，无法记录这笔交易，所以没有售出任何东西。请释放一些空间后再试。'],
    sale_unrecorded_read_only: ["The game's folder can't be written to, so the sale could not be recorded, and nothing was sold.",
        '游戏的文件夹无法写入，无法记录这笔交易，所以没有售出任何东西。'],
    sale_unrecorded: ['The disk refused to record the sale, so nothing was sold. Try again later.',
        '磁盘无法记录这笔交易，所以没有售出任何东西。请稍后再试。'],
    small_pack: ['Small pack', '小礼包'],
    big_pack: ['Big pack', '大礼包'],
    coins_1: ['A handful of coins', '一把金币'],
    coins_2: ['A stack of coins', '一叠金币'],
    coins_3: ['A heap of coins', '一堆金币'],
    coins_4: ['A mountain of coins', '金币山'],
    boosters_1: ['2 of every booster', '每种道具2个'],
    boosters_2: ['5 of every booster', '每种道具5个'],
    boosters_3: ['12 of every booster', '每种道具12个'],
    boosters_4: ['36 of every booster', '每种道具36个'],
    vip_week: ['VIP for a week', 'VIP一周'],
    vip_month: ['VIP for a month', 'VIP一个月'],
    vip_year: ['VIP for a year', 'VIP一年'],
    account_title: ['Practice Account', '练习账号'],
    account_question: ['Log in as\nPractice Farmer?', '以练习农夫的\n身份登录吗？'],
    account_note: ['The account and its copy stay on this computer.', '账号和存档副本只保存在这台电脑上。'],
    video_title: ['Practice Video', '练习视频'],
    video_note: ['Not a real ad. Watch to the end for your reward.', '这不是真的广告。看完即可获得奖励。'],
    ad_title: ['Practice Ad', '练习广告'],
    ad_message: ['On a phone, an ad\nwould show here.', '在手机上，\n这里会显示广告。'],
    ad_note: ['Not a real ad.', '这不是真的广告。'],
    quit_title: ['Leaving the Farm', '离开农场'],
    quit_question: ['Do you want to quit the game?', '要退出游戏吗？'],
    quit: ['Quit', '退出'],
    stay: ['Keep Playing', '继续玩'],
    no_more_games: ['No other games to show yet. Enjoy your farm!', '暂时还没有其他游戏。\n好好享受你的农场吧！'],
    no_rating: ['No store page to rate us on yet. Thank you for playing!', '暂时还没有可以评分的商店页面。\n感谢你的游玩！'],
    no_mail_address: ['No mail address to write to yet. Thank you for playing!', '暂时还没有可以写信的邮箱地址。\n感谢你的游玩！'],
    no_browser: ['No web browser on this computer could open the page.', '这台电脑上没有\n可以打开这个页面的浏览器。'],
    no_mail_program: ['No mail program on this computer could write the mail.', '这台电脑上没有\n可以写这封邮件的邮件程序。'],
    page_missing: ['This page could not be found.', '找不到这个页面。'],
};

function meadow([width, height]) {
    const hill = (top, bend, colors) =>
        path(`M0 ${top}Q${width * 0.25} ${top - bend} ${width / 2} ${top}T${width} ${top}V${height}H0Z`, { fill: linear(colors) });
    const frame = (style) => rect(3, 3, width - 6, height - 6, 34, style);
    return layoutPicture(width, height, [
        clip(frame('#fff'), [
            rect(0, 0, width, height * 0.7, 0, { fill: linear([COLORS.sky, COLORS.horizon]) }),
            circle(930, 110, 130, { fill: radial(['#fffbd0', '#fffbd000']) }),
            icon('sun', 930, 110, 130), icon('cloud', 190, 110, 150), icon('cloud', 620, 130, 110, { flip: true }),
            hill(270, 90, ['#b5e57c', COLORS.meadow]),
            icon('house-with-garden', 270, 220, 170), icon('deciduous-tree', 430, 232, 110), icon('deciduous-tree', 990, 256, 130),
            hill(330, -40, [COLORS.meadow, COLORS.grass]),
            icon('cow', 730, 290, 104), icon('rooster', 110, 330, 70),
            rect(-10, 392, width + 20, 62, 0, { fill: linear(['#f6e1a8', '#e9c880']), stroke: '#c99a52', strokeWidth: 4 }),
            times(9, (index) => kit.daisy(60 + index * 120, 474 + (index % 2) * 6, 13)),
        ]),
        frame({ fill: 'none', stroke: TONES.wood.line, strokeWidth: 6 }),
    ]);
}

function spinner() {
    const petal = (index) => group({ rotate: (index * 360) / PETALS, opacity: 0.25 + (0.75 * index) / (PETALS - 1) },
        ellipse(0, -46, 13, 24, { fill: linear([TONES.gold.light, TONES.gold.dark]), stroke: TONES.gold.line, strokeWidth: 3 }));
    return layoutPicture(SPINNER, SPINNER, group({ x: SPINNER / 2, y: SPINNER / 2 },
        times(PETALS, petal), circle(0, 0, 21, { fill: radial([TONES.wood.dark, TONES.wood.line]) })));
}

const overGame = (children) => screen(stage('Panel', children), { background: [0, 0, 0, 170] });
const note = (options) => label('Label_Note', '', { fontSize: 40, textColor: COLORS.softInk, ...options });
const cancelButton = (options) => button('Button_PracticeCancel', 'practice_cancel', { tone: 'orange', ...options });
const answers = (y) => [cancelButton({ at: [-240, y] }), button('Button_PracticeConfirm', 'practice_ok', { at: [240, y] })];
const frame = (size, footer) => dialogFrame({ size, at: [0, -20], title: '', ribbon: { tone: 'blue' }, close: false, footer });

const question = () => overGame([
    frame([1160, 780], 160),
    medallion('Image_Medallion', { size: 250, at: [-330, 90] }, image('Image_Emblem', 'emblem_coin.png', { size: 180 })),
    label('Label_Message', '', { size: [640, 250], fontSize: 66, at: [150, 90] }),
    note({ width: 960, at: [0, -112] }),
    answers(-286),
]);

const alert = () => overGame([
    frame([1160, 660], 160),
    label('Label_Message', '', { size: [940, 250], fontSize: 56, at: [0, 58] }),
    answers(-226),
]);

const video = () => overGame([
    frame([1260, 960], 160),
    image('Image_Film', 'practice_meadow.png', { size: FILM, at: [0, 84] },
        panel('Panel_Road', { size: [FILM[0] - 30, 2], at: [0, -196] },
            image('Image_Tractor', 'practice_tractor.png', { size: 190, anchor: [0.5, 0.06], position: [0, 0] }))),
    note({ width: 1060, at: [0, -222] }),
    progressBar('LoadingBar_Time', { width: 640, percent: 0, at: [-150, -376] }),
    cancelButton({ size: [280, 124], fontSize: 52, at: [340, -376] }),
]);

const wait = () => overGame(plank('Image_Bg', { size: [760, 280] },
    cream('Image_Inside', { size: [690, 196], at: [0, 10] }, [
        image('Image_Spinner', 'practice_spinner.png', { size: SPINNER, at: [-230, 0] }),
        label('Label_Message', '', { fontSize: 58, width: 430, at: [90, 0] }),
    ])));

const nativeAd = () => tray('Root', { size: [800, 200] },
    label('Label_Practice', '', { textColor: COLORS.softInk, positionPercent: [0.5, 0.5] }));

export default (out) => {
    out.frames(SHEET, {
        'practice_meadow.png': meadow(FILM),
        'practice_tractor.png': layoutPicture(190, 190, shadow(icon('tractor', 95, 92, 176, { flip: true }))),
        'practice_spinner.png': spinner(),
    });
    out.texts(Object.fromEntries(Object.entries(TEXTS).map(([name, [en, scn]]) => [`practice_${name}`, { en, scn }])));
    out.layout('PracticeQuestion.csb', question());
    out.layout('PracticeAlert.csb', alert());
    out.layout('PracticeVideo.csb', video());
    out.layout('PracticeWait.csb', wait());
    out.layout('PracticeNativeAd.csb', nativeAd());
};
