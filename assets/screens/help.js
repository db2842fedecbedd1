// The manual's five pages, shown in the help dialog and on the cover that hides a change of scene.
import { circle, group, layoutPicture, linear, path, picture, random, rect, shadow, silhouette, times } from '#draw';
import * as kit from '#kit';
import {
    column,
    dialogFrame,
    emblem,
    iconButton,
    image,
    label,
    medallion,
    panel,
    row,
    screen,
    stage,
    well,
} from '#layout';
import { piece } from '../art/board/pieces.js';

const { COLORS, TONES } = kit;

const [DROP, APPLE, BERRY, LEMON, GRAPES] = times(5, (type) => `fruit_${type}_0.png`);
const [ROW_STRIPES, COLUMN_STRIPES, BURST] = ['fruit_2_b_1.png', 'fruit_1_b_2.png', 'fruit_3_b_0.png'];
const [FLOWER, COW, STONE, ICE] = ['fruit_7_0.png', 'fruit_8_0.png', 'fruit_40_0.png', 'cover_ice.png'];

const PAGE = [1640, 680];
const HEADING_HEIGHT = 90;
const DIAGRAM_GAP = 14;
const TEXT_SIZE = 60;

// Diagrams

/** A patch of the board. Each cell is a frame, several frames on top of each other, or null for no cell. */
function patch(rows, size = 112) {
    const cell = (frames, x, y) =>
        frames &&
        image(
            'Image_Cell',
            `help_cell_${(x + y) % 2}.png`,
            { size, at: [(x - (rows[0].length - 1) / 2) * size, ((rows.length - 1) / 2 - y) * size] },
            [frames].flat().map((frame) => image('Image_Piece', frame, { size: size * 0.92 })),
        );
    return panel(
        'Panel_Patch',
        { size: [rows[0].length * size, rows.length * size] },
        rows.map((cells, y) => cells.map((frames, x) => cell(frames, x, y))),
    );
}

const strip = (...cells) => patch([cells]);
const figure = (frame, size = 140) => image('Image_Figure', frame, { size });
const sign = (name, options) => image('Image_Sign', `help_${name}.png`, { size: 76, ...options });
const blast = (name) => image('Image_Blast', `help_blast_${name}.png`, { size: [252, 180] });
const booster = (kind) =>
    medallion('Image_Booster', { size: 156 }, emblem('Image_Emblem', kind, { size: 116, at: [0, 2] }));
const swapping = (cells) => panel('Panel_Swap', { size: cells.size }, [cells, sign('swap', { at: [112, -44] })]);
const [LEADS_TO, AND] = [sign('arrow'), sign('plus')];

/** The nodes side by side, centred on x. */
function diagram(nodes, x) {
    let left = x - nodes.reduce((width, { size }) => width + size[0] + DIAGRAM_GAP, -DIAGRAM_GAP) / 2;
    return nodes.map((part) => {
        const at = [left + part.size[0] / 2, 0];
        left += part.size[0] + DIAGRAM_GAP;
        return { ...part, at };
    });
}

/** Each page has the width kept for its diagrams, and lessons of [diagram, English, Chinese]. */
const PAGES = [
    [
        720,
        [
            [
                [swapping(strip(BERRY, BERRY, LEMON, BERRY)), LEADS_TO, emblem('Image_Done', 'tick')],
                'Swap two neighbours to line up three of a kind.',
                '交换相邻的水果，\n三个连成一线即可消除。',
            ],
            [
                [figure(APPLE), figure(GRAPES), figure(COW), LEADS_TO, emblem('Image_Done', 'tick')],
                'Collect every goal before your moves run out.',
                '在步数用完之前，\n收集全部目标。',
            ],
            [
                times(3, () => emblem('Image_Star', 'star', { size: 150 })),
                'Score high to earn up to three stars!',
                '得分越高，星星越多！',
            ],
        ],
    ],
    [
        790,
        [
            [
                [strip(APPLE, APPLE, APPLE, APPLE), LEADS_TO, figure(COLUMN_STRIPES)],
                'Match 4 for stripes that clear a whole line.',
                '四个连线得到条纹水果，\n可消除一整行或一整列。',
            ],
            [
                [
                    patch(
                        [
                            [LEMON, null, null],
                            [LEMON, null, null],
                            [LEMON, LEMON, LEMON],
                        ],
                        72,
                    ),
                    LEADS_TO,
                    figure(BURST),
                ],
                'An L or a T makes a burst that clears all around it.',
                '连成L形或T形得到炸弹，\n可消除周围一圈。',
            ],
            [
                [patch([times(5, () => DROP)], 104), LEADS_TO, figure(FLOWER)],
                'Match 5 for a flower that clears one colour.',
                '五个连线得到彩虹花，\n可消除一种颜色。',
            ],
        ],
    ],
    [
        790,
        [
            [
                [figure(ROW_STRIPES), AND, figure(COLUMN_STRIPES), LEADS_TO, blast('cross')],
                'Swap two stripes to clear a row and a column.',
                '交换两个条纹水果，\n同时消除一行和一列。',
            ],
            [
                [figure(ROW_STRIPES), AND, figure(BURST), LEADS_TO, blast('wide')],
                'Stripes and a burst clear three of each.',
                '条纹水果加炸弹，\n消除三行和三列。',
            ],
            [
                [figure(FLOWER), AND, figure(FLOWER), LEADS_TO, blast('all')],
                'Two flowers sweep the whole board!',
                '两朵彩虹花，\n横扫整个棋盘！',
            ],
        ],
    ],
    [
        620,
        [
            [
                [strip(...times(3, () => [ICE, BERRY]))],
                'Match on top of ice to melt it, layer by layer.',
                '在冰面上消除水果，\n冰就会一层层融化。',
            ],
            [
                [strip(GRAPES, GRAPES, GRAPES, STONE)],
                'Match next to stones to break them.',
                '在石头旁边消除水果，\n就能把它敲碎。',
            ],
            [
                [patch([[COW], [[]]], 100), sign('arrow', { rotation: 90 })],
                'Clear the way and bring the cows down to the exit.',
                '清出一条路，\n把奶牛送到下方的出口。',
            ],
        ],
    ],
    [
        300,
        [
            [[booster('digOne')], 'The mallet clears any one cell.', '木槌可以敲掉任意一格。'],
            [[booster('digRow')], 'The rocket clears a whole row.', '火箭可以消除一整行。'],
            [[booster('shuffle')], 'The shuffle mixes up the board.', '洗牌可以重新排列棋盘。'],
            [[booster('color')], 'The flower picks all fruit of one colour.', '彩虹花可以消除一种颜色。'],
        ],
    ],
];

const lessonKey = (page, line) => `Manual${page + 1}_${line + 1}`;

/** All pages, of which only the first is shown. Only that one has room for the heading. */
function pages(textColor) {
    const [width, height] = PAGE;
    return PAGES.map(([diagramWidth, lessons], page) => {
        const heading = page === 0 ? HEADING_HEIGHT : 0;
        const step = (height - heading) / lessons.length;
        const words = {
            fontSize: TEXT_SIZE,
            textColor,
            align: 'left',
            size: [width - diagramWidth - 40, step],
            at: [diagramWidth + 30 - width / 2, 0],
        };
        const lesson = ([nodes], line) =>
            panel('Panel_Lesson', { size: [width, step] }, [
                line > 0 && image('Image_Rule', 'help_rule.png', { at: [0, step / 2], size: [width - 80, 6] }),
                diagram(nodes, (diagramWidth - width) / 2),
                label(`Label_des${line + 1}`, lessonKey(page, line), words),
            ]);
        return panel(`Panel_Item${page + 1}`, { size: PAGE, visible: page === 0 }, [
            label('Label_play', 'ManualPlay', {
                fontSize: TEXT_SIZE,
                textColor,
                at: [0, (height - HEADING_HEIGHT) / 2],
                visible: page === 0,
            }),
            column(lessons.map(lesson), step, [0, -heading / 2]),
        ]);
    });
}

// The game paints the dialog's words dark red, and turns the root's background red, so that must stay transparent.
const helpDialog = () =>
    screen(
        stage('Panel', [
            dialogFrame({ size: [1800, 1020], at: [0, -30], footer: 120, title: 'Manual', ribbon: { tone: 'cream' } }),
            panel('Panel_Content', { size: [PAGE[0], 1020] }, [
                pages(COLORS.accent),
                panel(
                    'Panel_Btn',
                    { size: [640, 140], at: [0, -436] },
                    row(
                        [
                            iconButton('Button_Left', 'round_left'),
                            well(
                                'Image_Counter',
                                { size: [240, 96] },
                                label('Label_Progress', '1/5', { on: 'wood', fontSize: 56, at: [0, 2] }),
                            ),
                            iconButton('Button_Right', 'round_right'),
                        ],
                        220,
                    ),
                ),
            ]),
        ]),
        { background: [0, 0, 0, 0] },
    );

// On the cover the game gives the words a black shadow, so there they are chalk on a blackboard.
const blackboard = (name, options) => image(name, 'help_blackboard.png', options);

const cover = () =>
    screen(
        stage('Panel', [
            dialogFrame({ size: [1800, 920], at: [0, 0], title: 'Manual', close: false, inside: blackboard }),
            panel('Panel_Content', { size: PAGE, at: [0, -20] }, pages(COLORS.white)),
        ]),
    );

// Pictures

const cellTile = (fill) =>
    layoutPicture(112, 112, rect(2, 2, 108, 108, 14, { fill, stroke: '#23425a', strokeWidth: 3 }));
const signPicture = (drawing) => layoutPicture(76, 76, kit.glyph(drawing, 38, 36, 84, TONES.orange));
const goldShape = (data) => path(data, { fill: TONES.gold.base, stroke: TONES.gold.base, strokeWidth: 5 });

/** A small board on which the cells that `isHit(dx, dy)`, counted from its middle, are lit. */
function blastPicture(isHit) {
    const cell = (x, y) =>
        rect(
            x * 36 + 2,
            y * 36 + 2,
            32,
            32,
            7,
            isHit(Math.abs(x - 3), Math.abs(y - 2)) ? kit.solid(TONES.gold, 2) : '#4f7fa0',
        );
    return layoutPicture(252, 180, [rect(0, 0, 252, 180, 9, '#23425a'), times(7, (x) => times(5, (y) => cell(x, y)))]);
}

const frames = () => ({
    'help_cell_0.png': cellTile('#4a7c9e'),
    'help_cell_1.png': cellTile('#3c6a8b'),
    'help_arrow.png': signPicture(goldShape('M-30 -9H2V-25L31 0L2 25V9H-30Z')),
    'help_swap.png': signPicture(goldShape('M-35 0L-14 -20V-6H14V-20L35 0L14 20V6H-14V20Z')),
    'help_plus.png': signPicture(goldShape('M-24 -6H-6V-24H6V-6H24V6H6V24H-6V6H-24Z')),
    'help_rule.png': layoutPicture(
        200,
        6,
        rect(
            0,
            1,
            200,
            4,
            0,
            linear(
                [
                    [0, '#d3a860', 0],
                    [0.5, '#d3a860', 0.7],
                    [1, '#d3a860', 0],
                ],
                [0, 0, 1, 0],
            ),
        ),
        { trim: false },
    ),
    'help_blackboard.png': layoutPicture(
        160,
        200,
        kit.hollow(160, 200, 40, linear(['#1f5a40', '#2f7a52']), '#12301f', 0.6),
        { slice: [54, 54, 54, 54] },
    ),
    'help_blast_cross.png': blastPicture((dx, dy) => dx === 0 || dy === 0),
    'help_blast_wide.png': blastPicture((dx, dy) => dx <= 1 || dy <= 1),
    'help_blast_all.png': blastPicture(() => true),
});

/** A picnic cloth. It repeats over the screen, so its sides are a power of two and nothing crosses them. */
function cloth() {
    const band = { fill: COLORS.white, opacity: 0.2 };
    const print = (type, x, y, rotate) =>
        silhouette(group({ x, y, rotate, scale: 1.1 }, piece(type)), COLORS.white, 0.4);
    return picture(256, 256, [
        rect(0, 0, 256, 256, 0, '#55b8f2'),
        rect(0, 0, 128, 256, 0, band),
        rect(0, 0, 256, 128, 0, band),
        print(2, 192, 192, 14),
        print(1, 64, 64, -12),
    ]);
}

/** The garland that runs ahead of the cover and hides its edge. */
function garland() {
    const [width, height, step] = [172, 1704, 71];
    const next = random('garland');
    const along = (spacing, draw) => times(height / spacing + 1, (index) => draw(index * spacing, index));
    const leaves = (y) =>
        [-25, 35, 145, 205].map((angle) => kit.leaf(width / 2, y + next(-16, 16), next(66, 80), angle + next(-14, 14)));
    const ornament = (y, index) =>
        index % 2
            ? kit.daisy(width / 2 + next(-22, 22), y, 22)
            : group(
                  { x: width / 2 + next(-10, 10), y, scale: 1.25, rotate: next(-18, 18) },
                  piece(1 + ((index / 2) % 4)),
              );
    return picture(
        width,
        height,
        [
            shadow([along(step / 2, (y) => circle(width / 2, y, 46, TONES.green.line)), along(step / 2, leaves)], {
                dy: 3,
                blur: 2,
            }),
            along(step, ornament),
        ],
        { density: 1.25 },
    );
}

export default (out) => {
    out.frames('help', frames());
    out.picture('loading_1.jpg', cloth());
    out.picture('loading_2.png', garland());
    out.layout('UIGameHelp.csb', helpDialog());
    out.layout('UIZheDang.csb', cover());
    out.texts({ Manual: { en: 'Farm Guide', scn: '农场指南' }, ManualPlay: { en: 'How to play', scn: '玩法介绍' } });
    PAGES.forEach(([, lessons], page) =>
        lessons.forEach(([, en, scn], line) => out.texts({ [lessonKey(page, line)]: { en, scn } })),
    );
};
