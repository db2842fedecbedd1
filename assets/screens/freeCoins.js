// Free coins for reward videos, and the pick of a card that follows each one.
import { icon, layoutPicture, shadow, times } from '#draw';
import * as kit from '#kit';
import { button, dialog, emblem, image, label, medallion, panel, progressBar, sunburst, vipButton } from '#layout';

const BAR = { width: 760, x: -70, y: 10 };
const VIDEOS = 5;
const MOON = 170;

const FILM = 96;
const WATCHED = 52;

/** A film over each fifth of the bar, which one video fills. The game ticks those of the videos already watched. */
const films = () =>
    times(VIDEOS, (index) =>
        emblem(
            `Image_Film_${index}`,
            'film',
            { size: FILM, at: [BAR.x + ((index - 2) * (BAR.width - 50)) / VIDEOS - 20, BAR.y + 90] },
            [emblem('Image_Watched', 'tick', { size: WATCHED, at: [FILM / 2 - 12, -FILM / 2 + 28], visible: false })],
        ),
    );

const reward = (kind, index) => emblem(`Image_Reward_${index}`, kind, { size: 150, at: [0, 2], visible: index === 0 });

const ladder = () =>
    panel('Panel_List1', { size: [1140, 800] }, [
        label('Label_Content', 'reward_video', { size: [860, 150], fontSize: 50, at: [0, 225] }),
        films(),
        progressBar('ProgressBar', { width: BAR.width, at: [BAR.x, BAR.y] }),
        sunburst('Image_Rays', { size: 330, at: [385, BAR.y + 25] }),
        medallion('Image_Medal', { size: 210, at: [385, BAR.y + 25] }, ['ticket', 'digOne'].map(reward)),
        button('Button_Watch', '', { tone: 'blue', size: [560, 200], at: [0, -200] }),
        button('Button_Claim', 'claim', { tone: 'orange', size: [480, 160], at: [0, -200], visible: false }),
    ]);

/** The game puts the countdown between these two. */
const done = () =>
    panel('Panel_Done', { size: [1140, 800], visible: false }, [
        image('Image_Moon', 'free_coins_moon.png', { at: [0, 170] }),
        label('Label_ComeBack', 'free_coin_come_back', { size: [860, 150], fontSize: 50, at: [0, -170] }),
    ]);

export default (out) => {
    out.frames('UI5', {
        'play_gold_01.png': kit.sprite(kit.coin, 64),
        'free_coins_moon.png': layoutPicture(
            MOON,
            MOON,
            shadow(icon('first-quarter-moon-face', MOON / 2, MOON / 2, MOON - 20)),
        ),
    });
    out.layout(
        'UIFree.csb',
        dialog({ panel: 'Panel_1', size: [1240, 880], at: [0, 0], title: 'free_coin_and_more' }, [
            ladder(),
            done(),
            vipButton({ at: [-600, 290] }),
        ]),
    );
    out.texts({
        free_coin_and_more: { en: 'Free Coins', scn: '免费金币' },
        reward_video: {
            en: 'Every video wins coins. Fill the bar for a bonus gift!',
            scn: '每看一段视频都能赢金币，\n填满进度条还有额外礼物！',
        },
        free_coin_watch_ad: { en: 'Watch Video', scn: '观看视频' },
        free_coin_up_to: { en: 'Up to', scn: '最高' },
        free_coin_come_back: {
            en: "That's all for today. More videos tomorrow!",
            scn: '今天的视频看完了，明天再来吧！',
        },
        free_reward_prop: { en: 'Pick a card!', scn: '选一张卡片吧！' },
        claim: { en: 'Claim', scn: '领取' },
    });
};
