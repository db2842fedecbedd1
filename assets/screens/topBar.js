// The player's stock along the top of the store and its sister screens.
import { layoutPicture, place } from '#draw';
import * as kit from '#kit';
import { closeButton, image, label, node, plank, screen, vipButton, well } from '#layout';

/** The height is the band that the bar holds; all of it, the VIP badge too, stays inside. */
export const TOP_BAR_HEIGHT = 190;
const SIZE = [2048, TOP_BAR_HEIGHT];
const MEDAL = 124;
const FIRST_TOOL_X = -300;
const TOOL_STEP = 222;
const HEART = 80;

const TOOLS = [
    ['Free', kit.ticket],
    ['DigOne', kit.BOOSTERS.digOne],
    ['DigLine', kit.BOOSTERS.digRow],
    ['Retry', kit.BOOSTERS.shuffle],
    ['FlowerBombs', kit.BOOSTERS.color],
];

const medalFrame = (name) => `top_bar_${name}.png`;

/** The count's backing is a child of the picture, so that a screen which hides the picture hides it too. */
function tool([name], index) {
    const x = FIRST_TOOL_X + index * TOOL_STEP;
    const backing = plank(
        'Image_Backing',
        { size: [250, 138], scale: 0.72, at: [66, -4], z: -1 },
        well('Image_Well', { size: [190, 80], at: [0, 11] }),
    );
    return [
        image(`Image_${name}`, medalFrame(name), { size: MEDAL, at: [x, 0] }, backing),
        label(`Label_${name}Count`, '0', { on: 'wood', fontSize: 42, width: 72, at: [x + 94, 5] }),
    ];
}

const topBar = () =>
    screen(
        [
            vipButton({ size: 200, at: [-910, 0] }),
            plank(
                'Image_CoinBacking',
                { size: [400, 130], at: [-578, -6] },
                well('Image_Well', { size: [320, 74], at: [10, 11] }),
            ),
            image('Image_Coin', 'emblem_coin.png', { size: 128, at: [-740, 0] }),
            label('Label_Coin', '0', { on: 'wood', fontSize: 52, width: 250, at: [-546, 6] }),
            TOOLS.map(tool),
            node('atlasText', 'AtlasLabel_Life_0', {
                picture: 'file:lives.png',
                glyphSize: [HEART, HEART],
                text: '000',
                at: [880, 0],
                visible: false,
            }),
            closeButton({ at: [924, 0] }),
        ],
        { size: SIZE },
    );

export default (out) => {
    for (const [name, art] of TOOLS) {
        out.frame(
            'UI',
            medalFrame(name),
            layoutPicture(MEDAL, MEDAL, [kit.medallion(MEDAL), place(art, MEDAL / 2, MEDAL / 2 - 1, MEDAL * 0.76)]),
        );
    }
    const life = (character) => place(character === '0' ? kit.heart : kit.lostHeart, HEART / 2, HEART / 2, HEART);
    out.digits('lives.png', { glyphSize: [HEART, HEART], characters: '01', draw: life, density: 1.1 });
    out.layout('UITopCommon.csb', topBar());
};
