// The board's part of the sheet "playEffects": explosions, lightning and the title of a won level.
import { linear, text, textWidth } from '#draw';
import { centred, halo, lifted, mirrored, numbered, put, rimmed, solid, starShape, TONES } from '../art/brush.js';
import { beam, blast, bolt, BOLT_COLOURS, pop, rays, shockwave, strike } from '../art/board/effects.js';
import { rocket } from '../art/board/items.js';

const POP_FRAMES = 15;
const BLAST_FRAMES = 21;
const STRIKE_FRAMES = 3;
const BOLT_LENGTH = 260;
const SOFT = { density: 1 };

const WIN_TITLES = { en: 'Level Complete!', scn: '闯关成功！' };

/** The game shows it at twice its size. */
function winTitle(words) {
    const star = (x, y, size, degrees) => put(x, y, solid(starShape(5, 14, 7), TONES.gold), size, degrees);
    const letters = text(words, 0, 0, 44, {
        fill: linear(['#fffbd0', '#ffd83a', '#ff9d1c']),
        stroke: '#8a3a0c',
        strokeWidth: 3.4,
        maxWidth: 290,
    });
    const reach = Math.min(290, textWidth(words, 44)) / 2;
    return centred(
        400,
        76,
        lifted(
            rimmed('#ffffff', 1.8, letters) + mirrored(star(reach + 22, -4, 1, 14) + star(reach + 42, 13, 0.55, -12)),
        ),
        { density: 3 },
    );
}

export default (out) => {
    BOLT_COLOURS.forEach((colour, index) =>
        out.frames('playEffects', {
            [`thunder_light_${index}.png`]: centred(BOLT_LENGTH, 44, bolt(BOLT_LENGTH, colour, index), {
                density: 1.6,
            }),
            ...numbered(`color_explode${index + 1}`, STRIKE_FRAMES, (_, t) =>
                centred(80, 80, strike(colour, t), { density: 1.5 }),
            ),
        }),
    );
    out.frames('playEffects', {
        ...numbered('candy_explode', POP_FRAMES, (_, t) => centred(64, 64, pop(t))),
        ...numbered('area_bomb', BLAST_FRAMES, (_, t) => centred(130, 130, blast(t), { density: 1.7 })),
        'x_explode0.png': centred(80, 80, strike(BOLT_COLOURS[0], 0), { density: 1.5 }),
        'rectbomb_effect1.png': centred(140, 140, shockwave(70, '#ffd84a'), SOFT),
        'rectbomb_effect2.png': centred(140, 140, rays(12, 70, '#ffb83a'), SOFT),
        'line1.png': centred(44, 640, beam(44, 640), { density: 0.6 }),
        'light3.png': centred(90, 90, halo(45, '#fff6c8'), SOFT),
        'effect_firework.png': centred(40, 56, lifted(put(0, 3, rocket(), 0.88))),
    });
    const titleFrame = (language) => `win_title_${language}.png`;
    for (const [language, words] of Object.entries(WIN_TITLES))
        out.frame('playEffects', titleFrame(language), winTitle(words));
    out.texts({ win_title_image_name: { en: titleFrame('en'), scn: titleFrame('scn') } });
};
