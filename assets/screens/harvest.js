// What the ripe crops bring.
import { group, layoutPicture } from '#draw';
import { badge, button, card, dialog, emblem, image, label, panel, row, sunburst, vipButton, well } from '#layout';
import { haystack } from '../art/map/buildings.js';
import { CROPS, growthStages } from '../art/map/crops.js';

const CARD = [520, 500];
const BED = [440, 230];
const RIPE = 2;

/** Kind, x and y of the foot, and scale; from the back to the front. */
const PLANTS = [
    ['wheat', 95, 180, 2.6],
    ['sunflower', 345, 185, 2.5],
    ['pumpkin', 150, 218, 2.4],
    ['strawberry', 295, 218, 2.3],
];

const bed = () =>
    layoutPicture(...BED, [
        group({ x: 220, y: 190, scale: 2.7 }, haystack()),
        PLANTS.map(([kind, x, y, scale]) => group({ x, y, scale }, growthStages(CROPS[kind])[RIPE])),
    ]);

const amount = (name, kind, y) =>
    well('Image_Tag', { size: [330, 104], at: [30, y] }, [
        emblem('Image_Prize', kind, { size: 160, at: [-160, 4] }),
        label(name, '0', { on: 'wood', fontSize: 68, width: 210, at: [30, 0] }),
    ]);

const bonus = (name, title, content) =>
    panel(name, { size: CARD }, [
        card('Image_Card', { tone: 'blue', size: CARD }),
        sunburst('Image_Rays', { size: 420, at: [0, -10] }),
        badge('Image_Heading', { tone: 'blue', width: 340, scale: 1.3, at: [0, 232] }),
        label('Label_Title', title, { on: 'blue', fontSize: 52, width: 390, at: [0, 236] }),
        content,
    ]);

const layout = () =>
    dialog({ panel: 'Panel_Content', size: [1340, 960], title: 'harvest_bonus', close: false, footer: 150 }, [
        row(
            [
                bonus('Panel_Left', 'basic_bonus', [
                    amount('Label_CoinCount', 'coinPile', 65),
                    amount('Label_FreeCount', 'ticket', -125),
                ]),
                bonus('Panel_Right', 'Crops_bonus', [
                    image('Image_Crops', 'harvest_bed.png', { size: BED, at: [0, 65] }),
                    amount('Label_PlantCoinCount', 'coin', -125),
                ]),
            ],
            570,
            [0, 5],
        ),
        button('Button_Collect', 'collect', { at: [0, -385] }),
        vipButton({ at: [670, 350] }),
    ]);

export default (out) => {
    out.frame('cropsHarvest', 'harvest_bed.png', bed());
    out.layout('UIHarvest.csb', layout());
    out.texts({
        harvest_bonus: { en: 'Harvest Time', scn: '丰收奖励' },
        basic_bonus: { en: 'Farm Bonus', scn: '基础奖励' },
        Crops_bonus: { en: 'Crop Bonus', scn: '作物奖励' },
    });
};
