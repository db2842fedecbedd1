// The developers' screens: the ads test, and the frames of the tool for placing level buttons.
import { circle, picture } from '#draw';
import * as kit from '#kit';
import { button, closeButton, dialog, label, panel, ribbon, tray } from '#layout';

const SIZE = [1840, 980];
const BUTTON = [310, 116];
const LINE = 124;
const HEADING = 70;

const NETWORKS = [
    ['Facebook', 'Facebook'],
    ['Google1', 'Google'],
    ['Unity3d', 'Unity'],
    ['Chartboost', 'Chartboost'],
    ['Vungle', 'Vungle'],
];
const INTERSTITIALS = [
    ['Facebook1', 'Facebook'],
    ['Facebook2', 'Facebook H'],
    ['Google1', 'Google'],
    ['Google2', 'Google M'],
    ['Google3', 'Google L'],
    ...NETWORKS.slice(2),
];
const ROWS = 5;

/** The buttons of one kind of ad, in columns under a heading. `tone(name)` may be null for one that does nothing. */
function format(name, heading, networks, x, tone) {
    const columns = Math.ceil(networks.length / ROWS);
    const rows = Math.ceil(networks.length / columns);
    const size = [columns * (BUTTON[0] + 6) + 18, ROWS * LINE + HEADING + 40];
    const top = size[1] / 2 - 10;
    const trial = ([id, title], index) =>
        button(`Button_${id}`, title, {
            tone: tone(id) ?? 'blue',
            ...(!tone(id) && { picture: 'button_blue_disabled.png', pressed: 'button_blue_disabled.png' }),
            size: BUTTON,
            fontSize: 42,
            at: [
                (Math.floor(index / rows) - (columns - 1) / 2) * (BUTTON[0] + 6),
                top - HEADING - 10 - ((index % rows) + 0.5) * LINE,
            ],
        });
    return tray(name, { size, at: [x, -50] }, [
        label('Label_Name', heading, { fontSize: 46, at: [0, top - HEADING / 2 - 4] }),
        networks.map(trial),
    ]);
}

const adsTest = () =>
    dialog({ size: SIZE, close: false }, [
        format('Panel_RewardVedio', 'Reward video', NETWORKS, -677, () => 'green'),
        format('Panel_Interstitial', 'Interstitial', INTERSTITIALS, -173, () => 'blue'),
        format('Panel_Native', 'Native', NETWORKS, 331, (id) => (id === 'Google1' ? 'purple' : null)),
        format('Panel_Banner', 'Banner', NETWORKS, 677, () => null),
        panel('Panel_Return', { size: [SIZE[0], 180], at: [0, 436] }, [
            ribbon('Ads test', { width: 1300, fontSize: 64 }),
            closeButton({ at: [SIZE[0] / 2 - 46, -12] }),
        ]),
    ]);

export default (out) => {
    out.layout('UIAdsTest.csb', adsTest());
    out.frames('UI3', {
        'store_button.png': kit.atDesignSize(192, 92, (width, height) => kit.glossyButton(width, height), { density: 1.5 }),
        'levelenabled.png': picture(16, 16, circle(8, 8, 6.5, { fill: kit.TONES.red.base, stroke: '#ffffff', strokeWidth: 2 }), { density: 6 }),
    });
};
