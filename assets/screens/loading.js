// The title picture, in the layers that the loading screen brings in one after another.
import { circle, group, layoutPicture, linear, path, polar, polygon, radial, random, rect, shadow, text, times } from '#draw';
import { COLORS, TONES } from '#kit';
import { CANVAS, image, label, progressBar, screen, stage } from '#layout';
import { piece } from '../art/board/pieces.js';
import { barn, fence, figure, haystack, scarecrow, windmill } from '../art/map/buildings.js';
import { CROPS, growthStages } from '../art/map/crops.js';
import { bush, flowers, FOLIAGE, poplar, tree } from '../art/map/plants.js';
import { cloud } from '../art/map/skylines.js';

const SHEET = 'Loading';
// All that the first frame shows. As a file of its own it is there long before the sheet has been decoded.
const SKY = 'loading_sky.jpg';
const NAME = 'Tressival';
const [WIDTH, HEIGHT] = CANVAS;
const HILLS_HEIGHT = 900;
const MEADOW_HEIGHT = 560;
const SUN = [WIDTH / 2, 520];
const RAYS = 16;
const RIPE = 2;

const at = (x, y, scale, drawing) => group({ x, y, scale }, drawing);

const ray = (index) =>
    polygon([SUN, ...[0, 0.5].map((edge) => polar(...SUN, WIDTH, ((index + edge) * 360) / RAYS))], {
        fill: '#ffffff',
        opacity: 0.13,
    });

// Every screen shows it larger than its pixels, so it goes without mipmaps, and the first frame waits for none.
const sky = () =>
    layoutPicture(WIDTH, HEIGHT, [
        rect(0, 0, WIDTH, HEIGHT, 0, { fill: linear(['#3aa8f0', COLORS.sky, COLORS.horizon, COLORS.horizon]) }),
        times(RAYS, ray),
        circle(...SUN, 760, { fill: radial(['#fffbd0', '#fffbd000']) }),
    ], { density: 0.4, mipmaps: false });

const slope = (crest, bottom, colours) => path(`${crest}V${bottom}H0Z`, { fill: linear(colours) });

function hills() {
    const roll = random(4);
    return layoutPicture(WIDTH, HILLS_HEIGHT, [
        slope('M0 170Q300 60 640 190T1400 170T2048 130', 600, ['#a8e0b0', '#7cc890']),
        [170, 235, 1390, 1450].map((x) => at(x, x < 1000 ? 175 : 215, 1.1, poplar(FOLIAGE.deep)(roll))),
        at(1880, 270, 1.7, windmill()),
        slope('M0 290Q480 170 1024 290T2048 250', HILLS_HEIGHT, ['#c4ec84', COLORS.meadow, COLORS.grass]),
        [840, 1180].map((x) => at(x, x < 1000 ? 320 : 345, 1.7, bush(FOLIAGE.green, '#ff6a8a')(roll))),
    ], { density: 0.8 });
}

function meadow() {
    const roll = random(9);
    const crop = (kind, x, y) => at(x, y, 2.7, growthStages(CROPS[kind])[RIPE]);
    return layoutPicture(WIDTH, MEADOW_HEIGHT, [
        slope('M0 110Q520 170 1024 120T2048 120', MEADOW_HEIGHT, ['#9be05c', COLORS.grass, '#3f9a34']),
        times(26, (index) => at(40 + index * 79, roll(200, 530), 2, flowers('#ffffff', '#ffe25a', '#ff9ac0')(roll))),
        at(230, 185, 2.6, fence(180)),
        at(1830, 160, 2.6, fence(170)),
        times(4, (index) => crop('sunflower', 50 + index * 105, 290 + (index % 2) * 26)),
        times(4, (index) => crop(index % 2 ? 'pumpkin' : 'corn', 1680 + index * 105, 280 + (index % 2) * 40)),
    ], { density: 0.9 });
}

function title() {
    const [width, height, letters] = [1320, 520, 230];
    const word = (y, style) => text(NAME, width / 2, y, letters, style);
    const fruits = [0, 1, 2, 3, 4].map((type) =>
        group({ x: width / 2 + (type - 2) * 165, y: 105 + (type - 2) ** 2 * 9, scale: 2.6, rotate: (type - 2) * 11 }, piece(type)),
    );
    return layoutPicture(width, height, [
        fruits,
        shadow(word(326, { fill: TONES.red.line, stroke: TONES.red.line, strokeWidth: 20 }), { dy: 8, blur: 5 }),
        word(314, { fill: linear(['#ffffff', TONES.gold.light, TONES.gold.base]), stroke: TONES.red.dark, strokeWidth: 15 }),
    ]);
}

/** A drawing that stands on the origin, in a picture whose lower edge is just below its foot. */
const standing = (width, height, ...drawings) => layoutPicture(width, height, group({ x: width / 2, y: height - 70 }, drawings));

/** By widget name, in drawing order: the picture, and where its middle or, for what pops up, its foot is. */
const layers = () => ({
    Image_Xue1: [layoutPicture(420, 220, at(210, 165, 3, cloud(1))), { at: [-790, 330] }],
    Image_Xue2: [layoutPicture(340, 180, at(170, 135, 2.4, cloud(1))), { at: [800, 420] }],
    Image_Di1: [hills(), { at: [0, (HILLS_HEIGHT - HEIGHT) / 2] }],
    Image_Fang: [standing(720, 460, at(0, 0, 3.3, barn())), { foot: [-520, -330] }],
    Image_Shu: [standing(420, 480, at(0, 0, 4, tree(FOLIAGE.green, '#f2483f')(random(2)))), { foot: [600, -330] }],
    Image_Di2: [meadow(), { at: [0, (MEADOW_HEIGHT - HEIGHT) / 2] }],
    Image_XueRen: [standing(460, 380, at(90, -20, 2.6, haystack()), at(-50, 0, 3.2, scarecrow())), { foot: [330, -420] }],
    Image_Ren: [standing(480, 380, at(50, 0, 1, figure('cow', 264)), at(-150, 10, 1, figure('rooster', 132, true))), { foot: [-60, -420] }],
    Image_Title: [title(), { at: [0, 265] }],
});

const frameOf = (name) => `loading_${name.replace('Image_', '').toLowerCase()}.png`;

const layer = ([name, [{ width, height }, { at: middle, foot }]]) =>
    image(name, frameOf(name), { size: [width, height], at: middle ?? foot, anchor: [0.5, foot ? 0 : 0.5] });

export default (out) => {
    const all = Object.entries(layers());
    all.forEach(([name, [art]]) => out.frame(SHEET, frameOf(name), art));
    out.picture(SKY, sky());
    const backdrop = image('Image_Bg', `file:${SKY}`, { size: CANVAS, at: [0, 0] });
    const progress = progressBar('ProgressBar', { track: 'Image_Progress', tone: 'orange', width: 1000, at: [0, -480] },
        label('Label_Progress', '0%', { on: 'wood', fontSize: 50, at: [0, 2] }));
    out.layout('UILoading.csb', screen(stage('Panel', [backdrop, all.map(layer), progress])));
};
