// The pet collection. The game copies what it needs from this layout, and expects rows to be anchored at a corner.
import { layoutPicture, times } from '#draw';
import * as kit from '#kit';
import { closeButton, dialogFrame, image, label, node, panel, screen } from '#layout';

const ROW = { width: 818, height: 172 };
const GAP = { x: 16, y: -2 };
const ROWS_PER_PAGE = 5;
const CONTENT = [2 * ROW.width + GAP.x, ROWS_PER_PAGE * (ROW.height + GAP.y) - GAP.y];
const ALBUM = { size: [1800, 1020], y: 8 };
const SLOT = 128;

const slot = (index) =>
    panel(`Panel_${index + 1}`, { size: [SLOT, SLOT], position: [82 + index * (SLOT + 2), 92] }, [
        image('Image_bg', 'medallion.png', { size: SLOT + 2 }),
        image('Image_pets', 'emblem_star.png', { size: SLOT - 22, at: [0, 3] }),
        image('Image_Star', 'pet_count.png', { size: 50, at: [42, -44] }),
        label('Label_Count', '', { at: [42, -42] }),
    ]);

function item(index) {
    const x = Math.floor(index / ROWS_PER_PAGE) * (ROW.width + GAP.x);
    const y = (ROWS_PER_PAGE - 1 - (index % ROWS_PER_PAGE)) * (ROW.height + GAP.y);
    return panel(`Panel_Item_${index}`, { size: [ROW.width, ROW.height], anchor: [0, 0], position: [x, y] }, [
        times(4, slot),
        node('button', 'Button_get', { picture: 'play_0a.png', size: [250, 130], position: [674, 90] }),
    ]);
}

const layout = () =>
    screen([
        panel(
            'Panel_Album',
            { size: ALBUM.size, at: [0, ALBUM.y] },
            dialogFrame({ size: ALBUM.size, at: [0, 0], title: 'pets_title', close: false, inside: null }),
        ),
        panel('Panel_Content', { size: CONTENT }, times(2 * ROWS_PER_PAGE, item)),
        closeButton({ at: [ALBUM.size[0] / 2 - 30, ALBUM.y + ALBUM.size[1] / 2 - 40] }),
    ]);

export default (out) => {
    out.frames('UI5', {
        'notebook_17.png': layoutPicture(ROW.width, ROW.height, kit.card(ROW.width, ROW.height)),
        'play_0a.png': layoutPicture(250, 130, kit.glossyButton(250, 130, kit.TONES.blue)),
        'pet_count.png': layoutPicture(72, 72, kit.seal(72)),
    });
    out.layout('UIPets.csb', layout());
    out.texts({ pets_title: { en: 'Pet Album', scn: '宠物图鉴' } });
};
