// The board's particle effects. The game scales several of them, so their measures are given before that scale.
import { TONES } from '../art/brush.js';
import { mote } from '../art/board/effects.js';
import { PIECE_TONES } from '../art/board/pieces.js';

const GOLDS = ['#ffffff', '#fff2a0', '#ffd040'];
const FIRE = ['#fff2a0', '#ffb02a', '#ff6a1c'];
const FOR_EVER = -1;

const shadesOf = (paint) => [paint.light, paint.base, paint.base, paint.dark];

/** Pieces that are thrown up and fall back, in an effect that the game draws at `scale`. */
function debris(kind, colors, { burst = 9, size = 16, scale = 1 } = {}) {
    const scaled = (values) => values.map((value) => value / scale);
    return {
        picture: mote(kind),
        colors,
        burst,
        duration: 0,
        life: [0.45, 0.75],
        spread: scaled([16, 14]),
        angle: [5, 175],
        speed: scaled([110, 290]),
        gravity: scaled([0, -900]),
        startSize: scaled([size * 0.65, size * 1.25]),
        endSize: (size * 0.45) / scale,
        rotation: [0, 360],
        spin: [-420, 420],
        startAlpha: 1,
        endAlpha: 0.4,
    };
}

/** Sparks that fly out to every side and slow down. */
const sparks = (colors, burst, speed, size) => ({
    picture: mote('twinkle'),
    additive: true,
    colors,
    burst,
    duration: 0,
    life: [0.3, 0.6],
    angle: [0, 360],
    speed: [speed * 0.4, speed],
    drag: 3,
    startSize: [size * 0.6, size],
    endSize: 0,
    spin: [-160, 160],
    startAlpha: 1,
    endAlpha: 0.6,
});

const dust = (colour, scale = 1) => ({
    picture: mote('glow'),
    colors: [colour],
    burst: 4,
    duration: 0,
    life: [0.35, 0.55],
    spread: [14 / scale, 14 / scale],
    angle: [0, 360],
    speed: [20 / scale, 60 / scale],
    startSize: 36 / scale,
    endSize: 76 / scale,
    startAlpha: 0.6,
    endAlpha: 0,
});

/** What streams behind something that flies. */
const trail = (kind, colors, members) => ({
    picture: mote(kind),
    additive: true,
    colors,
    duration: FOR_EVER,
    rate: 70,
    life: [0.25, 0.45],
    angle: [0, 360],
    speed: [10, 50],
    startSize: [18, 32],
    endSize: 0,
    startAlpha: 1,
    endAlpha: 0.2,
    ...members,
});

const sweep = (spread) => [
    { ...sparks(FIRE, 46, 50, 20), spread },
    { ...dust('#ffe9a0', 2), additive: true, burst: 24, spread },
];
const smashed = (kind, paint, scale = 1) => [
    dust(paint.light, scale),
    debris(kind, shadesOf(paint), { size: 20, scale }),
];

const EFFECTS = {
    disappear: sparks(GOLDS, 5, 100, 13),
    hornExplode: sweep([170, 4]),
    vertExplode: sweep([4, 170]),
    mudDrop: [debris('shard', shadesOf(TONES.ice), { scale: 2, size: 18 }), sparks(['#ffffff'], 3, 70, 11)],
    iceCrush: [...smashed('shard', TONES.ice), sparks(['#ffffff'], 6, 160, 22)],
    dropOfGrass1: smashed('splinter', TONES.straw, 1.5),
    dropOfGrass2: smashed('splinter', TONES.bark, 1.5),
    dropOfStone: smashed('rubble', TONES.stone),
    dropOfHardStone: [...smashed('rubble', TONES.iron), sparks(FIRE, 10, 300, 20)],
    DropOfAddMove: [
        debris('star', [...shadesOf(TONES.teal), TONES.gold.base], { size: 20 }),
        sparks(GOLDS, 8, 200, 24),
    ],
    caodi_1: smashed('splinter', TONES.wood),
    FireCrack: [
        trail('glow', FIRE, { angle: [260, 280], speed: [110, 190] }),
        trail('twinkle', GOLDS, { rate: 30, angle: [235, 305], speed: [90, 200] }),
    ],
    NewTail2: [trail('glow', FIRE, { rate: 120, startSize: [30, 46] }), trail('twinkle', GOLDS, { spread: [10, 10] })],
    BonusExplosion: [debris('star', GOLDS, { burst: 7, size: 20 }), sparks(GOLDS, 10, 260, 30)],
};

export default (out) => {
    for (const [name, emitters] of Object.entries(EFFECTS)) out.particles(`${name}.plist`, emitters);
    PIECE_TONES.slice(0, -1).forEach((paint, type) =>
        out.particles(`aObjectCrush_${type}.plist`, [
            { ...dust(paint.base), burst: 2 },
            { ...debris('juice', shadesOf(paint), { size: 14 }), spin: 0, rotation: 0 },
        ]),
    );
};
