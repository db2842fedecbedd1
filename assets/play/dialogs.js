// The five dialogs round a level: its start, out of moves, quitting, lost and won.
import { group, icon, layoutPicture, path, place, shadow } from '#draw';
import * as kit from '#kit';
import { button, dialog, dialogFrame, emblem, image, label, panel, row, column, screen, stage, sunburst, tray, well } from '#layout';
import { movesSeal } from './screen.js';

const CENTRE = [0.5, 0.5];
const SEAL = 151;

const TEXTS = {
    stage: { en: 'Level', scn: '关卡' },
    play: { en: 'Play', scn: '开始' },
    cost: { en: 'Cost', scn: '花费' },
    level_unplayable: { en: "This level can't be played", scn: '此关卡无法开始' },
    No_possible_matches: { en: 'No more matches. Shuffling!', scn: '没有可消除的了，重新排列！' },
    out_of_moves: { en: 'Out of moves!', scn: '步数用完了！' },
    play_on: { en: 'Play On', scn: '继续' },
    free: { en: 'Free', scn: '免费' },
    quitPrompt: { en: 'Quit level?', scn: '退出关卡？' },
    quitContent: { en: 'Your progress in this level will be lost, and so will what you paid to play it.', scn: '本关的进度将会丢失，\n入场费也不会退还。' },
    yes: { en: 'Yes', scn: '是' },
    no: { en: 'No', scn: '否' },
    retry: { en: 'Retry', scn: '重试' },
    won: { en: 'Earned', scn: '获得' },
    streaks: { en: 'Specials', scn: '特效奖励' },
    stars: { en: 'Stars', scn: '星级奖励' },
    completion: { en: 'Completion', scn: '通关奖励' },
};

/** White, since the game tints it. */
const styled = (name, text, options) => label(name, text, { textColor: '#ffffff', ...options });

/** The level's name and number on a ribbon. The game centres the two, and one dialog expects them 42 up. */
const levelTitle = (y, tone, extra) => [
    image('Image_Title', `ribbon_${tone}.png`, { size: [740, 180], scale: 1.2, at: [0, y - 24] }),
    panel('Panel_Level', { size: [800, 84], at: [0, y] }, [
        styled('Label_Level_Name', 'stage', { align: 'left', fontSize: 110, at: [-220, 0] }),
        styled('Label_Level', '1', { align: 'left', fontSize: 100, at: [110, 0] }),
        extra,
    ]),
];

/** Three stars over their empty places, the middle one higher and larger. */
function starPanel(y, size) {
    const star = (name, kind, index) =>
        emblem(name, kind, { size: index === 1 ? size * 1.2 : size, rotation: (index - 1) * 14, at: [(index - 1) * size * 1.12, index === 1 ? size * 0.1 : -size * 0.08], z: kind === 'star' ? 2 : 0 });
    return panel('Panel_Star', { size: [size * 3.4, size * 1.3], at: [0, y] },
        [0, 1, 2].map((index) => [star('Image_StarPlace', 'emptyStar', index), star(`Image_Star_${index + 1}`, 'star', index)]));
}

const coinPrice = (at) => panel('Panel_Info_NoLife', { size: [600, 80], at }, [
    styled('Label_Cost', 'cost', { at: [-130, 0] }),
    emblem('Image_Coin', 'coin', { size: 70 }),
    styled('Label_Price', '500', { align: 'left', at: [50, 0] }),
]);

const payment = () => image('Image_Ani', 'gold_2.png', { size: 84, at: [0, 40], z: 1, visible: false },
    styled('Label_Count', '-1', { align: 'left', fontSize: 72, at: [52, 0] }));

const levelStart = () => dialog({ size: [1160, 980], at: [0, -40], footer: 130 }, [
    levelTitle(440, 'green'),
    starPanel(222, 160),
    tray('Image_Goals', { size: [940, 250], at: [0, -10] }),
    panel('Panel_Content', { size: [940, 250], at: [0, 28] }),
    panel('Panel_Info_HaveLife', { size: [600, 80], at: [0, -204] }, [
        emblem('Image_Coin', 'ticket', { size: 70, scale: 1.4, anchor: [1, 0.5] }),
        styled('Label_Free', '1', { align: 'right', at: [60, 0] }),
    ]),
    coinPrice([0, -204]),
    panel('Panel_Bottom', { size: [920, 140], at: [0, -416] }, [button('Button_Retry', 'play', { size: [440, 150] }), payment()]),
]);

// The price is part of the button that it belongs to, since the game moves that button when there is no video.
const outOfMoves = () => dialog({ size: [1240, 960], at: [0, -40] }, [
    levelTitle(430, 'blue', styled('Label_Info', 'out_of_moves', { fontSize: 100, width: 1000, at: [0, -200] })),
    tray('Image_Goals', { size: [1000, 256], at: [0, 22] }),
    panel('Panel_Content', { size: [1000, 256], at: [0, 32] }),
    panel('Panel_Bottom', { size: [920, 140], at: [0, -322] }, [
        button('Button_Vedio', '', { tone: 'blue', size: [290, 124], at: [-232, 0] }),
        button('Button_PlayOn', 'play_on', { size: [390, 132], at: [282, 0] }, coinPrice([0, 108])),
        payment(),
    ]),
]);

const quit = () => dialog({ size: [1080, 640], title: 'quitPrompt', ribbon: { tone: 'blue' }, close: false, footer: 130 }, [
    styled('Label_Content', 'quitContent', { fontSize: 58, size: [860, 260], at: [0, 24] }),
    panel('Panel_Bottom', { size: [920, 140], at: [0, -228] }, row([
        button('Button_Yes', 'yes', { tone: 'orange', size: [320, 140] }),
        button('Button_No', 'no', { size: [320, 140] }),
    ], 360)),
]);

const REWARDS = [
    ['Panel_GetCompletion', 'completion', 'emblem_tick.png'],
    ['Panel_GetStar', 'stars', 'emblem_star.png'],
    ['Panel_GetStreaks', 'streaks', 'effect_pic_pig.png', [88, 72]],
];
const FLAG = 96;

/** A line for each part of a level's reward, on the given surface. `pictures` replaces the icons of some lines. */
function rewardLines(backing, width, at, pictures = {}) {
    const size = [width, 112];
    return column(REWARDS.map(([name, caption, picture, iconSize = 76]) => panel(name, { size }, [
        backing('Image_Line', { size }),
        image('Image_Icon', pictures[name] ?? picture, { size: iconSize, at: [66 - width / 2, 2] }),
        styled('Label_Name', caption, { align: 'left', fontSize: 48, width: 260, at: [122 - width / 2, 2] }),
        styled('Label_Count', '0', { align: 'right', width: 160, at: [width / 2 - 96, 2] }),
        emblem('Image_Coin', 'coin', { size: 58, at: [width / 2 - 58, 1] }),
    ])), 124, at);
}

const lost = () => dialog({ size: [1260, 840], at: [0, -40], footer: 130 }, [
    levelTitle(370, 'purple'),
    image('Image_Heart', 'play_broken_heart.png', { size: 220, at: [350, 140] }),
    // A tick would read as done: the lost level's completion line shows the finish that it missed.
    rewardLines(well, 660, [-196, 22], { Panel_GetCompletion: 'play_finish_flag.png' }),
    panel('Panel_GetWon', { size: [380, 180], at: [350, -76] }, [
        styled('Label_Name', 'won', { fontSize: 54, width: 340, at: [0, 56] }),
        emblem('Image', 'coin', { size: 90, at: [-70, -34] }),
        styled('Label_Count', '0', { align: 'left', width: 190, at: [-14, -34] }),
    ]),
    button('Button_Replay', 'retry', { size: [440, 150], fontSize: 68, at: [0, -346] }),
]);

// The scenery and its shade lie outside "Panel", which the game scales. Nothing here takes touches: a tap anywhere
// belongs to the dialog.
const won = () => screen([
    image('Image_Bg', 'file:slchangjing.jpg', { positionPercent: CENTRE, visible: false }),
    panel('Panel_Bg', { size: [2048, 1536], positionPercent: CENTRE, background: [30, 10, 70, 70], visible: false }),
    stage('Panel', [
        sunburst('Image_Glow', { size: 1000, at: [0, 330] }),
        dialogFrame({ size: [1260, 780], at: [0, -160], close: false, footer: 110, name: 'Image_Frame' }),
        levelTitle(216, 'green'),
        starPanel(414, 200),
        rewardLines(tray, 640, [-212, -128]),
        panel('Panel_GetWon', { size: [400, 400], at: [330, -76] }, [
            sunburst('Image_Shine', { size: 400 }),
            emblem('Image', 'coinPile', { size: 170 }),
            styled('Label_Count', '0', { width: 230, at: [0, -136] }),
        ]),
        label('Label_Tishi', '', { at: [0, -446] }),
    ]),
]);

function brokenHeart() {
    const crack = 'M50 26L42 42L56 54L44 68L50 86';
    return layoutPicture(220, 220, [place(kit.heart, 110, 110, 220), group({ scale: 2.2 }, path(crack, { stroke: kit.TONES.red.line, strokeWidth: 5 }))]);
}

export default (out) => {
    out.texts(TEXTS);
    out.frames('UI2', {
        'AddStep.png': layoutPicture(SEAL, SEAL, movesSeal(SEAL, kit.TONES.red, 5)),
        'AddStep3.png': layoutPicture(SEAL, SEAL, movesSeal(SEAL, kit.TONES.purple, 3)),
        'play_broken_heart.png': brokenHeart(),
        'play_finish_flag.png': layoutPicture(FLAG, FLAG, shadow(icon('triangular-flag', FLAG / 2, FLAG / 2, FLAG))),
    });
    out.layout('UIGameReady.csb', levelStart());
    out.layout('UIGameContinued.csb', outOfMoves());
    out.layout('UIGamePause.csb', quit());
    out.layout('UIGameEnd.csb', lost());
    out.layout('UIGameWin.csb', won());
};
