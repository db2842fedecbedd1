// What the game sets on a chapter's page: level buttons, stars, the avatar's pin, the gift box and the chapter controls.
import { picture, text } from '#draw';
import {
    box, centred, flat, gloss, lifted, line, mirrored, oval, put, sideways, slab, solid, starShape, tone, TONES,
} from '../art/brush.js';
import { mote } from '../art/board/effects.js';
import { AVATAR_PIN, GIFT, LEVEL_BUTTON } from '../art/map/route.js';

const SHEET = 'UI7';
const GLYPH = [34, 45];

/** A thick round token. Its face lies 8 units above the centre, where the game writes the level's number. */
function levelButton(paint, rim) {
    const side = 'M-34 -6V1A34 27 0 0 0 34 1V-6Z';
    return centred(
        LEVEL_BUTTON.width,
        LEVEL_BUTTON.height,
        flat(oval(0, 6, 37, 27), '#1c2a30', 0.25) +
            slab(side, { ...rim, light: rim.dark, base: rim.dark }, '', 1.6) +
            solid(oval(0, -6, 34, 27), rim, '', 1.6) +
            solid(oval(0, -7, 30, 23), paint, gloss(0, -21, 20, 7, 0, 0.5), 1.2),
    );
}

/**
 * The game lays a head of 52 units over the window. The pin is slim and short, for where it stands over a level it
 * must leave the levels round it in sight.
 */
function avatarPin() {
    const { width, height, head, frame, tip } = AVATAR_PIN;
    // A rounded square round the head, whose lower edge narrows into the pointer.
    const [half, straight, toTip] = [frame / 2, frame / 2 - 12, head[1] - tip];
    const pointer = straight - 6;
    const outline = [
        `M${-straight} ${-half}H${straight}Q${half} ${-half} ${half} ${-straight}`,
        `V${straight}Q${half} ${half} ${pointer} ${half}L0 ${toTip}L${-pointer} ${half}`,
        `Q${-half} ${half} ${-half} ${straight}V${-straight}Q${-half} ${-half} ${-straight} ${-half}Z`,
    ].join('');
    return picture(
        width,
        height,
        put(
            head[0],
            height - head[1],
            lifted(
                slab(outline, TONES.gold) +
                    solid(box(0, 0, frame - 4, frame - 4, 12), { ...TONES.ice, line: TONES.gold.line }, '', 1.4),
            ),
        ),
    );
}

const WRAPPING = tone('#a04ce0');
const ribbon = (y, height) => sideways(box(0, y, 8, height), [TONES.gold.light, TONES.gold.dark]);

// The game draws the box at one and a half times its size, with its middle where the road leaves it room, and the
// lid on the middle of the box. Box and lid share one outline, so that the lid sits on the box.
const GIFT_DRAWN = 1.5;
/** The present as drawn below, around the origin, and a margin for its shadow. */
const GIFT_ART = { width: 40, height: 48.5, middle: -1.75, margin: 2 };
const gift = (markup) => {
    const [width, height] = [GIFT.width / GIFT_DRAWN, GIFT.height / GIFT_DRAWN];
    const scale = Math.min((width - GIFT_ART.margin) / GIFT_ART.width, (height - GIFT_ART.margin) / GIFT_ART.height);
    return picture(width, height, put(width / 2, height / 2 - GIFT_ART.middle * scale, lifted(markup), scale), {
        density: 3 * GIFT_DRAWN,
    });
};
const giftBox = () =>
    gift(solid(box(0, 10, 34, 25, 3), WRAPPING, ribbon(10, 26) + flat(box(0, -1, 36, 6), WRAPPING.line, 0.6), 1.3));
const giftLid = () =>
    gift(
        mirrored(solid('M0 -10C4 -26 20 -22 13 -13Q9 -9 0 -10Z', TONES.gold, '', 1.1)) +
            solid(box(0, -4, 40, 11, 3), WRAPPING, ribbon(-4, 12), 1.3) +
            solid(oval(0, -11, 3.6), TONES.gold, '', 1.1),
    );

function signboard() {
    const grain = line('M-80 -14h50M20 -18h56M-60 16h70M40 12h40', TONES.wood.line, 1.2, 0.25);
    return centred(
        204,
        76,
        lifted(
            slab(box(0, 0, 196, 66, 16), TONES.bark, '', 2.2) +
                slab(box(0, -2, 186, 54, 12), TONES.wood, grain, 0) +
                mirrored(solid(oval(85, -2, 3), TONES.steel, '', 1)),
        ),
    );
}

function arrow() {
    const outline = 'M-44 -17H2V-38L48 0L2 38V17H-44Z';
    return centred(
        116,
        100,
        lifted(
            line(outline, TONES.gold.line, 13) +
                line(outline, '#ffffff', 9) +
                slab(outline, TONES.gold, flat('M-44 -17H2V-38L44 -3H-44Z', '#ffffff', 0.3), 0),
        ),
    );
}

export default (out) => {
    out.frames(SHEET, {
        'level_btn_a.png': levelButton(tone('#f0443c'), TONES.gold),
        'level_btn_b.png': levelButton(tone('#98a0b0'), tone('#dfe3e8', '#ffffff', '#a0a8b8', '#4a5062')),
        'play_star_small.png': centred(30, 30, lifted(solid(starShape(5, 13, 6.8), TONES.gold, '', 1.5)), {
            density: 3,
        }),
        'map_avatar.png': avatarPin(),
        'gift_box_1.png': giftBox(),
        'gift_box_2.png': giftLid(),
        'button_000.png': signboard(),
        'arrow.png': arrow(),
    });
    out.digits('ui/UI/map_0_9.png', {
        glyphSize: GLYPH,
        density: 1.5,
        draw: (digit) =>
            text(digit, GLYPH[0] / 2, GLYPH[1] / 2, 50, { stroke: '#3c1c24', strokeWidth: 3, maxWidth: 29 }),
    });
    // What drifts over the map is blossom. The game draws it at four times this size, from the top of the screen.
    out.particles('snow.plist', {
        picture: mote('petal'),
        colors: ['#ffffff', '#ffe2ee', '#ffc4dc'],
        duration: -1,
        rate: 1.6,
        life: [9, 12],
        offset: [0, 4],
        spread: [190, 0],
        angle: [245, 280],
        speed: [11, 18],
        startSize: [2.4, 3.8],
        endSize: 2.4,
        rotation: [0, 360],
        spin: [-90, 90],
        startAlpha: 1,
        endAlpha: 0.3,
    });
};
