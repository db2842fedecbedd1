// The farm behind the board, and the same farm dressed for a harvest festival behind the level-won dialog.
import { group, linear, picture, place, random, rect, times } from '#draw';
import { around, downward, each, fade, flat, halo, line, put, TONES, twinkle, within } from '../art/brush.js';
import { balloon, barn, beehive, bunting, cottage, fence, figure, haystack, scarecrow, stall, windmill } from '../art/map/buildings.js';
import { CROPS, growthStages } from '../art/map/crops.js';
import { bush, flowers, FOLIAGE, poplar, tree } from '../art/map/plants.js';
import { cloud, downs, mountains } from '../art/map/skylines.js';

const WIDTH = 1400;
const PLAY_HEIGHT = 790;
const FESTIVAL_HEIGHT = 1050;
const CANVAS_WIDTH = 2048;

// Everything is drawn with the horizon at y = 0. The board hides the middle, so the sights stand at the sides.
const FAR_HILL = 'M0 6Q180 -30 380 0Q600 20 820 -2Q1100 -24 1400 6V800H0Z';
const NEAR_HILL = 'M0 96Q220 56 480 104T1000 100T1400 76V800H0Z';
const MEADOW = 'M0 250Q260 206 600 252T1400 226V800H0Z';
const LANE = 'M1150 92Q1090 150 1150 206T1080 330T930 640H1230Q1190 430 1236 320T1200 196Q1130 146 1172 92Z';
const FIELD = 'M-20 330Q200 296 470 322L560 640H-20Z';

function sky(top, colours, sunAt) {
    const rays = fade(0.13, around(14, downward('M0 0L-46 -620H46Z', [[0, '#ffffff', 0], [1, '#ffffff', 1]])));
    const clouds = [[110, -190, 1.1], [310, -130, 0.8], [560, -200, 1], [830, -150, 0.7], [1080, -110, 0.75], [1300, -120, 0.9]];
    return (
        rect(0, -top, WIDTH, top + 20, 0, linear(colours)) +
        put(...sunAt, rays + halo(190, '#fff08a', 0.95) + flat('M-44 0a44 44 0 1 0 88 0a44 44 0 1 0 -88 0Z', '#fff26a')) +
        each(clouds, ([x, y, size]) => put(x, y, cloud(0.95), size))
    );
}

function ground(roll) {
    const stripes = each(times(16), (index) => flat(`M${index * 100 - 60} 40h46L${index * 150 - 380} 300h-70Z`, '#ffffff', 0.07));
    const furrows = each(times(5), (row) => line(`M-20 ${362 + row * 56}Q200 ${330 + row * 56} 580 ${358 + row * 56}`, '#7a4820', 12 + row * 3, 0.55));
    const tuft = () => put(roll(0, WIDTH), roll(120, 620), line('M-5 0l-3 -8M0 0v-11M5 0l3 -8', '#3f9a30', 1.8, 0.5));
    return (
        put(0, 4, mountains('#8fb4e6')(roll), [1.3, 1.15]) +
        put(0, 14, downs('#9ad85c', '#f2dc6a', '#7cc850', '#c4e670')(roll), [1.28, 0.72]) +
        downward(FAR_HILL, [[0, '#b6ea6c'], [0.2, '#8ed850']]) +
        downward(NEAR_HILL, [[0, '#a4e45a'], [0.3, '#76ca42']]) + within(NEAR_HILL, stripes) +
        downward(MEADOW, [[0, '#92dc4e'], [0.7, '#4cae34']]) + each(times(150), tuft) +
        line(LANE, '#d8b060', 7) + downward(LANE, ['#fff0c0', '#f6d890']) +
        line(FIELD, '#6aa830', 12) + downward(FIELD, ['#bc7c3c', '#9a5c28']) + within(FIELD, furrows)
    );
}

/** The farm's buildings, plants and animals, each as [x, y of its foot, scale, drawing]. */
function sights(roll) {
    const ripe = (crop) => growthStages(CROPS[crop]).at(-1);
    const blossoms = () => flowers('#ffffff', '#ffd0e4', '#fff080', '#d8c0ff')(roll);
    const planted = ['sunflower', 'tulip', 'pumpkin', 'strawberry', 'tomato'].flatMap((crop, row) =>
        times(8, (index) => [20 + index * (59 + row * 3), 352 + row * 56 - 14 * Math.sin((index / 8) * Math.PI), 1.25 + row * 0.12, ripe(crop)]));
    return [
        ...[30, 66, 104, 470, 506, 900, 936, 1290, 1326, 1366].map((x) => [x, roll(30, 50), 0.7, poplar(FOLIAGE.deep)(roll)]),
        ...[590, 690, 790, 1020].map((x) => [x, roll(50, 84), 0.85, tree(FOLIAGE.green)(roll)]),
        [292, 150, 1.35, barn()], [120, 140, 1.05, cottage('#3a86e0')], [1168, 96, 1.6, windmill()],
        [420, 176, 1.3, tree(FOLIAGE.blossom)(roll)], [1062, 160, 1.25, tree(FOLIAGE.green, '#f02a35')(roll)],
        [1340, 200, 1.5, tree(FOLIAGE.lime, '#ffb02a')(roll)], [1246, 176, 1.1, haystack()], [196, 204, 1.15, haystack()],
        [280, 236, 1, figure('cow', 84, true)], [368, 262, 1, figure('ewe', 54)], [90, 240, 1, figure('pig', 58, true)],
        [230, 290, 1.4, fence(340)], [1330, 300, 1.4, fence(110)], [1262, 250, 1.3, beehive()],
        [1160, 376, 1, figure('tractor', 124)], [1060, 340, 1.5, scarecrow()],
        [1096, 462, 1, figure('rooster', 62, true)], [1146, 474, 1, figure('baby-chick', 30)], [1184, 466, 1, figure('baby-chick', 27)],
        [1010, 400, 1.5, bush(FOLIAGE.green, '#ff5a6a')(roll)], [1370, 500, 2, bush(FOLIAGE.green, '#ffffff')(roll)],
        [1270, 520, 1.6, bush(FOLIAGE.lime)(roll)], [640, 520, 1.8, bush(FOLIAGE.green, '#ffe060')(roll)],
        ...times(22, () => [roll(590, 950), roll(200, 600), 1.35, blossoms()]),
        ...times(7, () => [roll(1250, WIDTH), roll(320, 620), 1.35, blossoms()]),
        ...planted,
    ];
}

const backToFront = (things) =>
    each(things.sort((a, b) => a[1] - b[1]), ([x, y, scale, drawing]) => put(x, y, drawing, scale));

function playScenery() {
    const roll = random('play scenery');
    const horizon = 300;
    const drawing = sky(horizon, ['#2fa8f8', '#86d8ff', '#e6f9ff'], [1150, -200]) + put(272, -184, balloon('#f02a35'), 0.5) + ground(roll) + backToFront(sights(roll));
    return picture(WIDTH, PLAY_HEIGHT, group({ y: horizon }, drawing), { density: 1.4 });
}

function firework(x, y, size, colour) {
    const spark = line('M0 -22V-52', colour, 3.5) + twinkle(0, -64, 8, colour);
    return put(x, y, halo(80, colour, 0.5) + around(12, spark) + twinkle(0, 0, 16), size);
}

function festivalScenery() {
    const roll = random('festival scenery');
    const horizon = 480;
    const fair = [[700, 250, 1.6, bunting(200)], [700, 260, 1.4, stall('#f02a35')]];
    const drawing =
        sky(horizon, ['#6a6ae8', '#ff9ab8', '#ffe49a'], [700, -70]) +
        firework(150, -150, 1.1, TONES.gold.light) + firework(330, -300, 0.75, '#ffffff') + firework(1250, -210, 1, '#b8fff0') +
        firework(1060, -360, 0.7, TONES.gold.light) + put(150, -60, balloon('#2fb0f8'), 0.9) + put(1340, -70, balloon('#f02a35'), 0.9) +
        ground(roll) + backToFront([...sights(roll), ...fair]);
    const scene = picture(WIDTH, FESTIVAL_HEIGHT, group({ y: horizon }, drawing));
    const height = (CANVAS_WIDTH * FESTIVAL_HEIGHT) / WIDTH;
    return picture(CANVAS_WIDTH, height, place(scene, CANVAS_WIDTH / 2, height / 2, CANVAS_WIDTH), { density: 0.8 });
}

export default (out) => {
    out.picture('game_bg_1.jpg', playScenery());
    out.picture('slchangjing.jpg', festivalScenery());
};
