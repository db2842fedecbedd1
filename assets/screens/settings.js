// The map's settings, the pause menu, the avatar chooser and the rate prompt.
import { CHINESE_FONT, group, layoutPicture, path, text, times } from '#draw';
import * as kit from '#kit';
import {
    badge, button, closeButton, cream, dialog, emblem, image, label, node, panel, row, screen,
    tray, wood,
} from '#layout';

const { TONES } = kit;
const WIDTH = 1320;
const SWITCH = 180;
const COMPOSED_WIDTH = 500;
const COMPOSED_SPACING = 560;
const LINK_BOX = [COMPOSED_WIDTH, 70];

// The settings

/** The game tells the three apart by the numbers of their panels. */
const SETTINGS = [
    [3, 'Music', 'button_music.png'],
    [4, 'Sound', 'button_sounds.png'],
    [2, 'Language', 'language_en.png'],
];

const setting = ([number, key, picture]) =>
    panel(`Panel_Bottom_${number}`, { size: [250, 300] }, [
        node('button', 'Button_Set', { picture, size: [SWITCH, SWITCH], at: [0, 36] }),
        label('Label_Name', key, { fontSize: 48, width: 240, at: [0, -94] }),
    ]);

const headButton = (at) =>
    node('button', 'Button_SelectHead', { picture: 'head_frame.png', size: [284, 284], at }, [
        badge('Image_remind', { width: 140, at: [96, 124] }, [
            label('new_text', 'NewText', { on: 'red', fontSize: 38, width: 110, at: [0, 3] }),
        ]),
    ]);

const content = (y, extra) =>
    panel('Panel_Content', { size: [WIDTH, 400], at: [0, y] }, [
        tray('Image_Tray', { size: [800, 330], at: [160, 0] }),
        row(SETTINGS.map(setting), 250, [160, 0]),
        headButton([-416, 24]),
        node('button', 'Button_Facebook', { picture: 'button_account.png', size: [250, 90], at: [-416, -150] }),
        extra,
    ]);

const composedButtons = (y, height) =>
    panel(
        'Panel_Bottom_1',
        { size: [WIDTH, height], at: [0, y] },
        row(
            [
                button('Button_MoreGame', '', { tone: 'blue', size: [COMPOSED_WIDTH, height] }),
                button('Button_Contact', '', { size: [COMPOSED_WIDTH, height] }),
            ],
            COMPOSED_SPACING,
        ),
    );

/** The game pushes the two labels to the ends of the panel. Each is as wide as the button above it and centres its
 * text, so that a short text, such as a Chinese one, sits under its button rather than out at the panel's edge. */
const links = (name, [privacy, terms], y) =>
    panel(name, { size: [COMPOSED_SPACING + COMPOSED_WIDTH, LINK_BOX[1]], at: [0, y] }, [
        label(privacy, 'Privacy', { fontSize: 42, size: LINK_BOX, at: [-COMPOSED_SPACING / 2, 0] }),
        label(terms, 'Service', { fontSize: 42, size: LINK_BOX, at: [COMPOSED_SPACING / 2, 0] }),
    ]);

const mapSettings = () =>
    dialog({ size: [WIDTH, 920], title: 'Setting', ribbon: { tone: 'orange' } }, [
        links('Panel_Bottom', ['Label_Policy', 'Label_Service'], -326),
        composedButtons(-186, 140),
        content(120),
    ]);

// Its links share a name with the language's panel, and must be found first.
const pauseMenu = () =>
    dialog({ size: [WIDTH, 1000], at: [0, -30], close: false, footer: 160 }, [
        image('Image_Pause', 'pause_sign.png', { at: [0, 462] }),
        links('Panel_Bottom_2', ['Label_Service', 'Label_Policy'], -236),
        panel(
            'Panel_Bottom_0',
            { size: [WIDTH, 150], at: [0, -396] },
            row(
                [
                    button('Button_Quit', 'Quit', { tone: 'blue', size: [400, 150] }),
                    button('Button_Resume', 'Resume', { size: [400, 150] }),
                ],
                480,
            ),
        ),
        composedButtons(-116, 124),
        content(176, closeButton({ at: [WIDTH / 2 - 46, 248] })),
    ]);

// The avatar chooser. The game copies the backgrounds and reads the places; the outer "Image_Bg" must come first.

function headChooser() {
    const sprig = (side) => image('Image_Sprig', 'sprig.png', { flipX: side > 0, at: [side * 770, -400] });
    return screen([
        wood('Image_Bg', { size: [1634, 911], at: [0, -8] }, [sprig(-1), sprig(1)]),
        panel('Panel_Left', { size: [1048, 810], at: [-246, 0] }, [
            cream('Image_bg', { size: [1048, 810] }),
            panel('Panel_Content', { size: [960, 720], anchor: [0, 0], at: [-480, -360] }),
        ]),
        panel('Panel_Right', { size: [480, 810], at: [530, 0] }, [
            cream('Image_Bg', { size: [480, 810] }),
            image('Image_HeafBg', 'bottom_blue.png', { size: 310, at: [0, 130] }),
            image('Image_Head', 'avatar.png', { size: 250, at: [0, 134] }),
            node('button', 'Button_Ok', { picture: 'play_0b.png', size: [337, 151], at: [0, -210] }),
        ]),
        closeButton({ at: [790, 420] }),
    ]);
}

const ratePrompt = () =>
    dialog({ size: [1140, 700], close: false, footer: 160 }, [
        times(5, (index) => {
            const side = index - 2;
            const size = 230 - 34 * Math.abs(side);
            return emblem('Image_Star', 'star', { size, rotation: side * 11, at: [side * 186, 330 - 11 * side * side] });
        }),
        label('Label_Content', 'show_contact', { fontSize: 64, size: [940, 300], at: [0, 40] }),
        row(
            [
                button('Button_Later', 'no', { tone: 'blue', size: [340, 150] }),
                button('Button_Contact', 'yes', { size: [340, 150] }),
            ],
            420,
            [0, -236],
        ),
    ]);

// Pictures

const roundSwitch = (tone, sign, ...over) => layoutPicture(SWITCH, SWITCH, [kit.roundButton(SWITCH, tone, sign), over]);

function switchFrames(name, sign) {
    const slash = (stroke, strokeWidth) => path('M52 120L128 42', { stroke, strokeWidth });
    return {
        [`button_${name}.png`]: roundSwitch(TONES.green, sign),
        [`button_${name}_shut_down.png`]: roundSwitch(TONES.grey, sign, slash(TONES.red.line, 19), slash(TONES.red.base, 12)),
    };
}

const languageSwitch = (letters, size, options) =>
    roundSwitch(TONES.blue, '', text(letters, SWITCH / 2, 80, size, { stroke: TONES.blue.line, ...options }));

const buttonIcon = (width, height, sign, size, tone) =>
    layoutPicture(width, height, kit.glyph(sign, width / 2, height / 2 - 1, size, tone));

const plate = (size, tone) => layoutPicture(size, size, kit.card(size, size, tone));

function selectionFrame() {
    const corner = (stroke, strokeWidth) =>
        times(4, (index) => group({ x: 56, y: 56, rotate: index * 90 }, path('M-49 -22V-33Q-49 -49 -33 -49H-22', { stroke, strokeWidth })));
    return layoutPicture(112, 112, [corner(TONES.green.line, 12), corner(TONES.green.light, 7)]);
}

const frames = () => ({
    ...switchFrames('music', 'music'),
    ...switchFrames('sounds', 'sound'),
    'language_en.png': languageSwitch('EN', 72),
    'language_scn.png': languageSwitch('中', 92, { font: CHINESE_FONT }),
    'button_more_games_2.png': buttonIcon(91, 62, 'grid', 76, TONES.blue),
    'button_contact_suppor_2.png': buttonIcon(81, 61, 'mail', 88, TONES.green),
    'facebook.png': buttonIcon(60, 60, 'person', 62, TONES.green),
    'button_account.png': layoutPicture(250, 90, group({ scale: 0.72 }, kit.glossyButton(250 / 0.72, 90 / 0.72))),
    'head_frame.png': plate(284, TONES.blue),
    'pause_sign.png': layoutPicture(170, 170, [kit.medallion(170), kit.glyph('pause', 85, 82, 130, TONES.orange)]),
    'choose.png': selectionFrame(),
    'bottom_d.png': layoutPicture(112, 112, kit.tray(112, 112)),
    'bottom_e.png': plate(112, TONES.gold),
    'bottom_blue.png': plate(310, TONES.blue),
    'play_0b.png': layoutPicture(337, 151, kit.glossyButton(337, 151)),
});

export default (out) => {
    out.frames('UI3', frames());
    out.layout('UISetting1.csb', mapSettings());
    out.layout('UISetting2.csb', pauseMenu());
    out.layout('UISelectHead.csb', headChooser());
    out.layout('UIContact.csb', ratePrompt());
    out.texts({
        Setting: { en: 'Settings', scn: '设置' },
        Sound: { en: 'Sound', scn: '音效' },
        Music: { en: 'Music', scn: '音乐' },
        Language: { en: 'Language', scn: '语言' },
        ImageName: { en: 'language_en.png', scn: 'language_scn.png' },
        MoreGame: { en: 'More Games', scn: '更多游戏' },
        Contact: { en: 'Contact Us', scn: '联系我们' },
        Privacy: { en: 'Privacy Policy', scn: '隐私政策' },
        Service: { en: 'Terms of Service', scn: '服务条款' },
        NewText: { en: 'NEW', scn: '新' },
        Login_in: { en: 'Log in', scn: '登录' },
        Login_out: { en: 'Log out', scn: '退出登录' },
        Quit: { en: 'Quit', scn: '退出关卡' },
        Resume: { en: 'Resume', scn: '继续' },
        text_new: { en: 'NEW', scn: '新' },
        select: { en: 'Select', scn: '选择' },
        show_contact: { en: 'Enjoying life on the farm?\nWould you like to rate us?', scn: '喜欢农场生活吗？\n愿意给我们评个分吗？' },
    });
};
