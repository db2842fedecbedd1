// The day's gift.
import { layoutPicture, place, text } from '#draw';
import * as kit from '#kit';
import { button, dialog, image, lettering, node, row, sunburst, vipButton, well } from '#layout';

const PRIZE = 250;
const SIGN = 100;

const PRIZES = [kit.coinPile, kit.ticket];
const prizeFrame = (index) => `daily_prize_${index}.png`;

/** The game hangs the amount 30 below the prize's picture, where the dark tag lies. */
const prize = (_, index) =>
    node('panel', `Panel_Prize${index}`, { size: [400, 440] }, [
        image('Image_Card', index ? 'card_blue.png' : 'card_purple.png', { size: [400, 440] }),
        sunburst('Image_Rays', { size: 380, at: [0, 45] }),
        well('Image_Tag', { size: [300, 104], at: [0, 55 - PRIZE / 2 - 34] }),
        node('button', `Button_Props${index}`, {
            picture: prizeFrame(index),
            size: [PRIZE, PRIZE],
            at: [0, 55],
            title: { text: '+0', ...lettering('wood', 66) },
        }),
    ]);

const layout = () =>
    dialog({ size: [1240, 900], title: 'dailyReward', close: false, footer: 170 }, [
        row(PRIZES.map(prize), 470, [0, 30]),
        button('Button_Claim', 'collect', { tone: 'blue', size: [380, 140], at: [-260, -340] }),
        button('Button_Claim2', 'collect', { tone: 'orange', size: [490, 140], at: [205, -340] }),
        vipButton({ at: [600, 300] }),
    ]);

export default (out) => {
    PRIZES.forEach((art, index) =>
        out.frame('UI5', prizeFrame(index), layoutPicture(PRIZE, PRIZE, place(art, PRIZE / 2, PRIZE / 2, PRIZE))),
    );
    out.frame(
        'UI5',
        'button_222.png',
        layoutPicture(SIGN, SIGN, [
            kit.seal(SIGN),
            text('x2', SIGN / 2, SIGN / 2 - 3, 48, { fill: '#ffffff', stroke: kit.TONES.red.line }),
        ]),
    );
    out.layout('UIDailyBouns.csb', layout());
    out.texts({
        dailyReward: { en: 'Daily Gift', scn: '每日礼物' },
        collect: { en: 'Collect', scn: '领取' },
    });
};
