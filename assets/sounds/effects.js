import { times } from '#draw';
import { after, hertz, noise, tone } from '#synth';
import { boom, crumble, gurgle, knock, pop, run, scaleStep, sparkle, thump, tinkle, whoosh } from './gestures.js';

const MATCH_SOUNDS = 6;
const SIGHS = ['E4', 'D4', 'G4'];

/** Each wave of a cascade plays the same figure a step higher. */
const match = (step) => [
    pop(scaleStep(step - 3), 0.5),
    tone(scaleStep(step), 0.4, { timbre: 'wood' }),
    after(0.06, tone(scaleStep(step + 5), 0.45, { timbre: 'bell', gain: 0.35 + step * 0.03 })),
];

const sigh = (pitch) => [
    tone(pitch, 0.2, { to: hertz(pitch, -1), timbre: 'reed', attack: 0.03 }),
    after(0.16, tone(hertz(pitch, -3), 0.5, { to: hertz(pitch, -7), timbre: 'reed', attack: 0.05, wobble: [0.02, 8] })),
];

const INTERFACE = {
    click: [knock('G5'), pop('G4', 0.5)],
    buttonPressed: [pop('C4'), after(0.05, run('G5 C6', 0.06, 0.25, { timbre: 'wood', gain: 0.8 }))],
    close_Menu: [run('G5 C5', 0.07, 0.2, { timbre: 'wood' }), whoosh(1800, 600, 0.18, 0.2)],
    coins: [run('B5 E6', 0.07, 0.4), after(0.1, tinkle(10, 0.6, 2300, 0.45))],
    token_increase_loop: times(16, (index) =>
        after(index * 0.06, tone(hertz('E6', (index % 2) * 3 + index / 4), 0.09, { timbre: 'bell' })),
    ),
    obtain_wild: [run('G5 C6 E6 G6', 0.06, 0.5), after(0.2, sparkle(5, 0.3))],
    getstar: [whoosh(1000, 5000, 0.2, 0.25), run('C6 G6 C7', 0.06, 0.8), after(0.15, sparkle(5, 0.35))],
    havest_appear: [
        crumble(6, 0.3, 3000, 0.25),
        run('C5 E5 G5 A5 C6 E6', 0.07, 0.45, { timbre: 'wood' }),
        after(0.4, sparkle(6, 0.4)),
    ],
    card_Place: [noise(1800, 0.05, { gain: 0.6 }), knock('C4'), after(0.05, run('E6', 0, 0.3, { gain: 0.4 }))],
    card_flick_02: [whoosh(1200, 4200, 0.14), after(0.09, knock('E5', 0.4))],
    card_reward: times(10, (index) =>
        after(index * 0.075, whoosh(1500, 3500, 0.07, 0.6), knock(scaleStep(index - 2), 0.6)),
    ),
    flower_card: [
        knock('G5', 0.6),
        whoosh(800, 4000, 0.25, 0.35),
        after(0.06, run('C5 G5 C6 E6 G6 C7', 0.05, 0.7), sparkle(8, 0.7)),
    ],
    button_on: [
        boom(0.35),
        crumble(7, 0.3, 2400, 0.5),
        after(0.2, run('E4 C4', 0.16, 0.4, { timbre: 'reed', gain: 0.4 })),
    ],
};

const PIECES = {
    fruit_change: [whoosh(700, 2200, 0.16, 0.5), tone('G4', 0.15, { to: 'E5', attack: 0.03 })],
    fruit_land: thump(210, 0.09),
    addition: run('E5 A5', 0.07, 0.25, { timbre: 'wood' }),
    stripe_create: [tone('C5', 0.22, { to: 'C6', attack: 0.01, gain: 0.5 }), after(0.05, run('G5 C6 E6', 0.05, 0.4))],
    bomb_create: [
        pop('G4', 0.6),
        tone('C4', 0.3, { to: 'C5', attack: 0.02, wobble: [0.04, 22] }),
        after(0.14, run('E5 G5 C6', 0.04, 0.45, { gain: 0.7 })),
    ],
    stripe_active: [
        tone(1900, 0.4, { to: 260, timbre: 'bell', gain: 0.6 }),
        whoosh(5000, 700, 0.42),
        thump(170, 0.2, 0.6),
    ],
    bomb_active: [boom(0.65), after(0.08, gurgle(5, 0.3, 420, 0.3))],
    color_bomb_effect: [
        times(11, (step) => after(step * 0.04, tone(scaleStep(step), 0.4, { timbre: 'bell' }))),
        whoosh(600, 6000, 0.6, 0.5),
    ],
    colorful_destroy: [tone(1500, 0.25, { to: 600, wobble: [0.12, 45], gain: 0.6 }), pop('C5'), sparkle(5, 0.25, 0.5)],
    fire_cracker: [
        thump(260, 0.08, 0.7),
        tone(800, 0.45, { to: 2300, attack: 0.03, gain: 0.45 }),
        whoosh(1500, 5000, 0.45, 0.6),
        after(0.36, thump(220, 0.2), crumble(9, 0.35, 3200)),
    ],
    add_move_effect: [run('C6 E6 G6', 0.07, 0.45), pop('G4', 0.6)],
};

const OBSTACLES = {
    add_move_disappear: [knock('E4'), after(0.06, pop('C5'), run('G5 C6', 0.07, 0.3, { gain: 0.6 }))],
    big_bomb_affect: [
        knock('G3'),
        after(0.04, tone('G4', 0.3, { to: 'D5', timbre: 'bell', wobble: [0.03, 18], gain: 0.7 })),
    ],
    box_destroy: [
        knock('A3'),
        after(0.05, knock('E4', 0.7)),
        after(0.12, knock('C4', 0.5)),
        crumble(6, 0.22, 1500, 0.6),
    ],
    bubble: [pop('E5'), after(0.06, pop('B5', 0.4))],
    chocolate_removed: [noise(1400, 0.22, { to: 300, focus: 4 }), gurgle(3, 0.16, 230)],
    fishboss_injured: [
        thump(160, 0.16),
        tone(260, 0.55, { to: 120, timbre: 'reed', attack: 0.04, wobble: [0.09, 16], gain: 0.8 }),
    ],
    gnoms_find: [run('G5 E5 G5 C6 E6', 0.08, 0.3, { timbre: 'wood' }), after(0.32, sparkle(6, 0.35))],
    grass_turn: [crumble(9, 0.24, 3200), whoosh(1500, 3500, 0.25, 0.5), thump(200, 0.1, 0.5)],
    ice_crush: [noise(4500, 0.09, { gain: 0.7 }), tinkle(8, 0.26, 1900)],
    jam: [noise(500, 0.2, { to: 1700, focus: 5, gain: 0.6 }), tone(240, 0.25, { to: 520, wobble: [0.12, 24] })],
    mudCrush: [thump(220, 0.14), crumble(5, 0.16, 1100), after(0.03, tinkle(3, 0.12, 1500, 0.25))],
    soda_can: [knock('C5', 0.6), after(0.04, run('A6 E7', 0.06, 0.4, { timbre: 'glass', gain: 0.6 }))],
    stone_break: [thump(160, 0.2), noise(1600, 0.07), crumble(9, 0.36, 800)],
};

export default (out) => {
    for (const [name, voices] of Object.entries({ ...INTERFACE, ...PIECES, ...OBSTACLES }))
        out.sound(`${name}.mp3`, voices);
    times(MATCH_SOUNDS, (step) => out.sound(`gem_match${step + 1}.mp3`, match(step)));
    SIGHS.forEach((pitch, index) => out.sound(`sad_0${index + 1}.mp3`, sigh(pitch)));
};
