// Sparkles and coins on the play screen and in the level-won dialog.
import { sprite, coin } from '#kit';
import { mote } from '../art/board/effects.js';

const GOLDS = ['#ffffff', '#fff2a0', '#ffd040'];
const FOR_EVER = -1;

const twinkles = (members) => ({
    picture: mote('twinkle'), additive: true, colors: GOLDS, duration: 0, life: [0.4, 0.7], angle: [0, 360], speed: 0,
    endSize: 0, spin: [-120, 120], startAlpha: 1, endAlpha: 0.5, ...members,
});

const coins = (size, members) => ({
    picture: { ...sprite(coin, 32, 3), trim: false }, duration: 0, startSize: size, endSize: size, rotation: [0, 360],
    spin: [-300, 300], startAlpha: 1, endAlpha: 1, ...members,
});

const EFFECTS = {
    'particle_pig2.plist': [twinkles({ duration: FOR_EVER, rate: 2.5, life: [0.8, 1.3], offset: [0, -16], spread: [66, 12], angle: 90, speed: [6, 16], startSize: [14, 24] })],
    'particle_pig.plist': [
        coins(20, { duration: 0.5, rate: 6, life: 0.26, offset: [-8, 4], angle: 270, speed: 50, gravity: [0, -420], endSize: 12 }),
        twinkles({ burst: 6, offset: [-8, -24], angle: [20, 160], speed: [40, 110], drag: 2, startSize: [12, 20] }),
    ],
    'jiantou.plist': [
        twinkles({ picture: mote('glow'), colors: ['#fff2a0', '#ffb02a', '#ff6a1c'], duration: FOR_EVER, rate: 260, life: [0.2, 0.35], spread: [14, 5], angle: [168, 192], speed: [80, 220], startSize: [30, 50] }),
        twinkles({ duration: FOR_EVER, rate: 60, spread: [10, 16], angle: [140, 220], speed: [60, 180], startSize: [14, 26] }),
    ],
    'randomStar.plist': [twinkles({ colors: ['#ffffff'], duration: 0.5, rate: 7, spread: [11, 11], startSize: [11, 17] })],
    'plist/starAppear.plist': [
        twinkles({ picture: mote('star'), additive: false, burst: 16, life: [0.55, 0.78], speed: [380, 720], drag: 2.5, startSize: [40, 72], rotation: [0, 360] }),
        twinkles({ burst: 18, speed: [200, 600], drag: 2, startSize: [50, 90] }),
    ],
    'plist/dropCoins.plist': [coins(34, { duration: 1, rate: 50, life: 1.8, spread: [60, 0], angle: [70, 170], speed: [200, 520], gravity: [0, -900] })],
};

export default (out) => Object.entries(EFFECTS).forEach(([name, emitters]) => out.particles(name, emitters));
