import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import opentype from 'opentype.js';
import sharp from 'sharp';
import { bake } from '../../tools/baker/bake.js';
import { listFiles, writeAtomically } from '../../tools/baker/files.js';
import { FONT_FILES, fontBytes } from '../../tools/baker/fonts.js';
import { Stamp } from '../../tools/baker/stamp.js';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'baker-test-'));
after(() => fs.rmSync(scratch, { recursive: true }));

const PRELUDE = `import * as d from '${new URL('../../tools/baker/draw.js', import.meta.url)}';
    import * as s from '${new URL('../../tools/baker/voices.js', import.meta.url)}';
    const square = (color, side = 10) => d.picture(side, side, d.rect(0, 0, side, side, 0, color));`;
const LANGUAGES = `out.language('en', {font_name: d.LATIN_FONT}); out.language('scn', {font_name: d.CHINESE_FONT});`;

/** A folder of sources, each given as the body of its default export, with an output folder and a cache of its own. */
function project(modules) {
    const root = fs.mkdtempSync(path.join(scratch, 'project-'));
    const folders = {
        sources: path.join(root, 'assets'),
        out: path.join(root, 'out'),
        cache: path.join(root, 'cache'),
    };
    const write = (name, body) =>
        writeAtomically(path.join(folders.sources, name), `${PRELUDE} export default (out) => { ${body} };`);
    writeAtomically(path.join(root, 'package.json'), '{"type": "module"}');
    for (const [name, body] of Object.entries(modules)) write(name, body);
    const read = (name) => fs.readFileSync(path.join(folders.out, name));
    return { folders, write, read, json: (name) => JSON.parse(read(name)), bake: () => bake(folders) };
}

const FAULTS = {
    'an unknown icon': [
        `out.frame('UI', 'b.png', d.picture(9, 9, d.icon('strawbery', 4, 4, 8)))`,
        /unknown icon "strawbery"/,
    ],
    'a duplicate frame': [
        `out.frame('UI2', 'a.png', square('#00f'))`,
        /duplicate frame "a.png", first drawn in assets\/a.js/,
    ],
    'a missing frame': [
        `out.layout('L.csb', {type: 'panel', children: [{type: 'button', pressed: 'no.png'}]})`,
        /missing frame "no.png"/,
    ],
    'a misspelt member': [`out.layout('L.csb', {type: 'text', fontsize: 3})`, /has "fontsize"/],
    'a missing part': [
        `out.skeleton('cat', {movements: [{parts: [{frame: 'tail.png'}]}]})`,
        /missing frame "tail.png"/,
    ],
    'an overfull sheet': [
        `out.frames('big', {x: square('#f00', 1030), y: square('#0f0', 1030)})`,
        /"big" does not fit 4096 x 4096/,
    ],
    'a missing key': [`out.texts({Play: {en: 'Play'}})`, /"scn" lacks the key "Play"/],
    'a missing glyph': [`out.texts({Play: {en: '玩', scn: '玩'}})`, /"en" lacks a glyph for "玩"/],
    'other conversions': [`out.texts({Got: {en: '%d of %s', scn: '%s的%d'}})`, /conversions \[%s %d\] in "scn"/],
    'texts that disagree': [`out.texts({Ok: {en: 'Yes', scn: '好'}})`, /"Ok" has another text in assets\/a.js/],
    'a file made twice': [`out.file('x.txt', '1'); out.file('other/x.txt', '2')`, /also made by/],
    'a bar that is too short': [
        `out.music('m.mp3', s.tune({tempo: 120}, {instrument: 0, notes: 'C8|C5|C8|'}))`,
        /Bar \d/,
    ],
    'a slip in a drawing': [`out.frame('UI', 'b.png', d.picture(9, 9, d.circle(0 / 0, 1, 1, '#fff')))`, /NaN/],
};

for (const [fault, [body, message]] of Object.entries(FAULTS)) {
    test(`${fault} is reported with its source, and nothing is written`, async () => {
        const sound = `${LANGUAGES} out.frame('UI', 'a.png', square('#f00')); out.texts({Ok: {en: 'OK', scn: '好'}})`;
        const faulty = project({ 'a.js': sound, 'b.js': body });
        await assert.rejects(faulty.bake(), { message: new RegExp(`^assets/b.js: .*${message.source}`) });
        assert.deepEqual(listFiles(faulty.folders.out), []);
    });
}

test('a trimmed frame keeps its place, and a full one is extruded', async () => {
    const sheet = project({
        'a.js': `out.frame('UI', 'corner.png', d.picture(40, 30, d.rect(10, 5, 10, 5, 0, '#f00')))`,
        'b/c.js': `out.frame('UI', 'full.png', square('#00f')); out.frames('empty')`,
    });
    await sheet.bake();
    const { frames, pixels } = sheet.json('ui/UI.plist');
    assert.deepEqual(frames['corner.png'].size, [40, 30]);
    assert.deepEqual(frames['corner.png'].trim, [9.5, 19.5, 11, 6]);
    const data = await sharp(sheet.read('ui/UI.pvr.ccz')).raw().toBuffer();
    const pixelOf = (name, dx, dy) => {
        const [x, y] = frames[name].rect;
        return [...data.subarray(((y + dy) * pixels[0] + x + dx) * 4).subarray(0, 4)];
    };
    assert.deepEqual(pixelOf('corner.png', 1, 1), [255, 0, 0, 255]);
    assert.deepEqual(pixelOf('full.png', -1, -1), [0, 0, 255, 255]);
    assert.deepEqual(pixelOf('full.png', 20, 20), [0, 0, 255, 255]);
    assert.deepEqual(sheet.json('ui/empty.plist').frames, {});
});

test('a layout lists its sheets and takes its slices from its frames', async () => {
    const screen = project({
        'a.js': `out.frame('maps/farm', 'box.png', d.picture(9, 9, '', {slice: [1, 2, 3, 4]}));
                 out.layout('A.csb', {type: 'image', picture: 'box.png', size: [50, 50], color: '#ff8000'})`,
    });
    await screen.bake();
    const root = { type: 'image', picture: 'box.png', size: [50, 50], color: [255, 128, 0], slice: [1, 2, 3, 4] };
    assert.deepEqual(screen.json('ui/A.csb'), { sheets: ['maps/farm'], root });
});

test('texts from several files are merged into each language', async () => {
    const texts = project({
        'a.js': `${LANGUAGES} out.texts({Ok: {en: 'OK', scn: '好'}})`,
        'b.js': `out.texts({No: {en: 'No', scn: '不'}}); out.textTable('taskdes', 'des', {7: {en: 'Win %d', scn: '赢%d次'}})`,
    });
    await texts.bake();
    assert.deepEqual(texts.json('text/lan_scn.txt'), { font_name: 'ZCOOLKUAILE-REGULAR.ttf', Ok: '好', No: '不' });
    assert.equal(String(texts.read('text/lan.txt')), 'id,text,set_text\nen,lan_en,lan_en\nscn,lan_scn,lan_scn\n');
    assert.equal(String(texts.read('text/taskdes_scn.txt')), 'id\tdes\n7\t赢%d次\n');
});

test('a second bake writes what changed or went missing, and removes what is stale', async () => {
    const changing = project({ 'a.js': `out.frame('A', 'a.png', square('#f00'))`, 'b.js': `out.file('old.txt', '')` });
    await changing.bake();
    assert.ok(new Stamp(changing.folders).isCurrent());
    fs.rmSync(path.join(changing.folders.out, 'ui/A.plist'));
    assert.ok(!new Stamp(changing.folders).isCurrent());
    assert.deepEqual((await changing.bake()).written, ['ui/A.plist']);

    fs.rmSync(path.join(changing.folders.sources, 'b.js'));
    changing.write('c.js', `out.frame('A', 'c.png', square('#0f0'))`);
    assert.ok(!new Stamp(changing.folders).isCurrent());
    assert.deepEqual((await changing.bake()).written, ['ui/A.plist', 'ui/A.pvr.ccz']);
    assert.ok(!listFiles(changing.folders.out).includes('other/old.txt'));
});

test('effects come out equally loud, and a loop is exactly its bars long and sounds at its join', async () => {
    const sounds = project({
        'a.js': `out.sound('faint.mp3', s.tone('A4', 0.5, {gain: 0.01})); out.sound('loud.mp3', s.tone('A4', 0.5, {gain: 9}));
                 out.music('loop.mp3', s.tune({tempo: 240}, {instrument: 48, notes: 'z4 C4|E8|'}))`,
    });
    await sounds.bake();
    const decode = (name) => {
        const pcm = execFileSync('lame', [
            '--quiet',
            '--decode',
            '-t',
            path.join(sounds.folders.out, 'sound', name),
            '-',
        ]);
        return new Int16Array(new Uint8Array(pcm).buffer);
    };
    const peak = (samples) => samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0) / 32768;
    const [faint, loud, loop] = ['faint.mp3', 'loud.mp3', 'loop.mp3'].map(decode);
    assert.ok(Math.abs(peak(faint) - peak(loud)) < 0.01 && peak(loud) > 0.1 && peak(loud) < 0.9);
    assert.equal(loop.length, 2 * 2 * 44100);
    assert.ok(peak(loop.subarray(0, 400)) > 0.01, 'the last note rings on into the opening rest');
});

test('two cold bakes give the same bytes', async () => {
    const body = `out.frames('A', {a: d.picture(30, 30, d.shadow(d.icon('egg', 15, 15, 24))), b: square('#f00')});
                  out.picture('p.jpg', d.picture(40, 20, d.text('Hi', 20, 10, 14, {fill: d.linear(['#f00', '#00f'])})));
                  out.sound('s.mp3', [s.noise(900, 0.1), s.tune({tempo: 240}, {instrument: 12, notes: 'C8|'})]);`;
    const [first, second] = [project({ 'a.js': body }), project({ 'a.js': body })];
    await Promise.all([first.bake(), second.bake()]);
    for (const name of listFiles(first.folders.out)) assert.ok(first.read(name).equals(second.read(name)), name);
});

test('a row of underscores is one line in either face, and no glyph that is not made of one changes', () => {
    const parse = (bytes) => opentype.parse(new Uint8Array(bytes).buffer);
    for (const [name, file] of Object.entries(FONT_FILES)) {
        const [shipped, source] = [parse(fontBytes(name)), parse(fs.readFileSync(file))];
        const underscore = shipped.charToGlyph('_');
        const ink = underscore.getBoundingBox();
        assert.deepEqual([ink.x1, ink.x2], [0, underscore.advanceWidth], name);
        assert.equal(underscore.advanceWidth, source.charToGlyph('_').advanceWidth, name);
        const outline = (glyph) => JSON.stringify([glyph.path.commands, glyph.advanceWidth, glyph.unicodes]);
        for (let index = 0; index < source.glyphs.length; index++) {
            const glyph = source.glyphs.get(index);
            const before = outline(glyph);
            const parts = [index, ...(glyph.components ?? []).map((part) => part.glyphIndex)];
            if (parts.includes(underscore.index)) continue;
            assert.equal(outline(shipped.glyphs.get(index)), before, `${name} glyph ${glyph.name}`);
        }
    }
});
