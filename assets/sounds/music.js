// The two loops and the jingles. Melodies are written out; accompaniments are patterns played over a chord chart.
import { after, tune } from '#synth';
import { sparkle } from './gestures.js';

const [GLOCKENSPIEL, VIBRAPHONE, MARIMBA, GUITAR, BASS, PIZZICATO, HARP, STRINGS] = [9, 11, 12, 24, 32, 45, 46, 48];
const [TRUMPET, MUTED_TRUMPET, BASSOON, CLARINET, FLUTE] = [56, 59, 70, 71, 73];

/** Root and fifth for the bass, then a close voicing from the bottom up. The key signature supplies the sharps. */
const CHORDS = {
    C: 'C, G,, G, C E',
    D: 'D, A,, A, D F',
    Dm: 'D, A,, A, D F',
    Em: 'E,, B,, G, B, E',
    F: 'F,, C, A, C F',
    G: 'G,, D, G, B, D',
    Am: 'A,, E,, A, C E',
    Bm: 'B,, F,, B, D F',
};

/** One bar of `pattern` for each chord of the chart. In it R is the root, Q the fifth, and L, M and H the voicing. */
const over = (chart, pattern) =>
    chart
        .split(' ')
        .map(
            (chord) => `${pattern.replace(/[RQLMH]/g, (letter) => CHORDS[chord].split(' ')['RQLMH'.indexOf(letter)])}|`,
        )
        .join('');

const RESTING = 'z8|'.repeat(8);

// In the drums' channel C,, is the bass drum, ^C,, the rim, ^A the shaker, and e and f are the wood blocks.
const drumming = (bar, fill) => `${bar}|`.repeat(7) + `${fill}|`;

function morningOnTheFarm() {
    const opening = 'B2 dB G2 B2| A2 FA d3 c| B2 GB e2 dB| c2 e2 G4| B2 dB g2 d2| e2 ce g2 e2|';
    const question = `${opening} c2 BA e2 c2| A6 z2|`;
    const answer = `${opening} d2 fe d2 A2| G6 z2|`;
    const bridge = 'e3 f g2 e2| f3 e d2 A2| d3 e f2 d2| e2 B2 G4| A2 ce a2 e2| f2 ed A2 c2| B2 d2 g2 b2| a4 f2 d2|';
    const descant = "z4 d'2 b2| z4 a2 f2| z4 g2 b2| z4 e'2 c'2| z4 b2 d'2| z4 c'2 e'2| z4 a2 f2| g2 b2 d'2 z2|";
    const [asking, answering, crossing] = ['G D Em C G C Am D', 'G D Em C G C D G', 'C D Bm Em Am D G D'];
    const chart = [asking, answering, crossing, answering].join(' ');
    return tune(
        { tempo: 120, key: 'G' },
        { instrument: FLUTE, volume: 100, notes: question + RESTING + bridge + answer },
        { instrument: CLARINET, volume: 92, pan: 54, notes: RESTING + answer + RESTING + RESTING },
        { instrument: GLOCKENSPIEL, volume: 58, pan: 88, notes: RESTING + descant + RESTING + descant },
        { instrument: GUITAR, volume: 92, pan: 40, notes: over(chart, 'LMHM LHMH') },
        {
            instrument: STRINGS,
            volume: 54,
            pan: 80,
            notes: RESTING + RESTING + over(`${crossing} ${answering}`, '[LH]8'),
        },
        { instrument: BASS, volume: 104, notes: over(chart, 'R3 R Q2 R2') },
        { instrument: 'drums', volume: 56, notes: drumming('C,,2 ^A^A z2 ^A2', 'C,,2 ^A^A ee f2').repeat(4) },
    );
}

function fruitParade() {
    const opening = "ce z g e2 c2| Ac z e c2 A2| FA cf a2 gf| g2 dB G2 z2| ce z g c'2 g2|";
    const question = `${opening} a2 ec e2 a2| fe df a2 f2| g2 fe d2 z2|`;
    const answer = `${opening} a2 fa c'2 a2| gf ed B2 d2| c2 e2 c2 z2|`;
    const bridge = "a3 g f2 c2| B3 c d2 g2| g3 e B2 e2| c3 B A4| d2 f2 a3 f| g2 b2 d'3 b| c'2 g2 e2 g2| d2 ef g2 z2|";
    const countermelody = 'E4 G4| A4 E4| F4 A4| B4 G2 F2| E4 G4| A4 c4| B4 G2 F2| E6 z2|';
    const [asking, answering, crossing] = ['C Am F G C Am Dm G', 'C Am F G C F G C', 'F G Em Am Dm G C G'];
    const chart = [asking, answering, crossing, answering].join(' ');
    return tune(
        { tempo: 126 },
        { instrument: MARIMBA, volume: 120, notes: question + answer + RESTING + answer },
        { instrument: FLUTE, volume: 88, pan: 56, notes: RESTING + RESTING + bridge + RESTING },
        { instrument: CLARINET, volume: 66, pan: 84, notes: RESTING + countermelody + RESTING + countermelody },
        {
            instrument: VIBRAPHONE,
            volume: 70,
            pan: 84,
            notes: RESTING + RESTING + over(crossing, 'LMHM H2 M2') + RESTING,
        },
        { instrument: PIZZICATO, volume: 74, pan: 42, notes: over(chart, 'z2 [LMH]2 z [LMH] [LMH]2') },
        { instrument: BASS, volume: 104, notes: over(chart, 'R2 z R Q2 z Q') },
        {
            instrument: 'drums',
            volume: 60,
            notes: drumming('C,,^A ^C,,^A C,,^A ^C,,^A', 'C,,^A ^C,,^A ee ff').repeat(4),
        },
    );
}

const jingle = (tempo, ...parts) =>
    tune({ tempo }, ...parts.map(([instrument, notes, volume]) => ({ instrument, notes, volume })));

/** The longer the cascade, the longer and higher the flourish. */
const PRAISES = ['c/e/ g2 z5|', "e/g/c'/g/ c'2 z4|", "c/e/g/c'/ a/c'/ e'2 z3|", "c/e/g/c'/ d/g/b/d'/ [c'e'g']3 z|"];

const JINGLES = {
    win: [
        jingle(
            168,
            [TRUMPET, 'G/G/G c e g3 e| f a g B c4|'],
            [GLOCKENSPIEL, "z2 c e g3 e| f a g b c'4|", 70],
            [STRINGS, 'z2 [CEG]6| [CFA]2 [DGB]2 [EGc]4|', 80],
            [BASS, 'z2 C,6| F,,2 G,,2 C,4|'],
        ),
        after(2.1, sparkle(8, 0.7, 0.12)),
    ],
    last_fling_start: [
        jingle(
            160,
            [HARP, "C/E/G/c/ E/G/c/e/ G/c/e/g/ c'2|"],
            [GLOCKENSPIEL, "z4 g e' c'2|", 80],
            [STRINGS, '[CG]4 [EGc]4|', 70],
        ),
        after(1, sparkle(8, 0.6, 0.15)),
    ],
    fail: jingle(132, [MUTED_TRUMPET, 'G3/2 ^F3/2 =F E4|'], [BASSOON, 'E,3/2 ^D,3/2 =D, ^C,4|', 90]),
    categoryLoss: jingle(120, [VIBRAPHONE, 'e c A B c4|'], [HARP, '[A,E]2 [G,D]2 [C,G,E]4|', 90]),
};

export default (out) => {
    out.music('map_bg.mp3', morningOnTheFarm());
    out.music('game_bg.mp3', fruitParade());
    for (const [name, voices] of Object.entries(JINGLES)) out.sound(`${name}.mp3`, voices);
    PRAISES.forEach((notes, index) =>
        out.sound(`praise_${index + 1}.mp3`, [
            jingle(150, [MARIMBA, notes], [GLOCKENSPIEL, notes, 70]),
            after(0.2 + index * 0.18, sparkle(3 + index * 2, 0.4, 0.15)),
        ]),
    );
};
