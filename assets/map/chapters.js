// The chapters of the map: their pictures, their layouts of level buttons and crops, and what a harvest needs.
import { picture, times } from '#draw';
import { centred, each, lifted, mirror, put } from '../art/brush.js';
import { CROPS, growthStages } from '../art/map/crops.js';
import { CHAPTERS } from '../art/map/lands.js';
import { paintChapter } from '../art/map/landscape.js';
import { PAGE, planRoute } from '../art/map/route.js';
import { CROP_SPOTS } from '../art/map/scenes.js';

/** Layout canvas units per design unit. */
const CANVAS_SCALE = 2048 / PAGE.width;

// Ten pictures are loaded at once, so their density is a matter of memory.
const PICTURE_DENSITY = 1.25;

const HARVEST_LINES = 10;
const PLANT = { width: 60, height: 64, foot: 6 };
// The produce of a harvest flies down past the lowest levels on its way to the coins: small, and picked from the top
// of its plant, it crosses fewer of their numbers.
const PRODUCE_SIZE = 36;

/** The crops that rise from the harvest button. */
const BUTTON_CROPS = ['wheat', 'lavender', 'tulip'];

/**
 * A field alternates two pieces, one the other's mirror image. Each sends one piece of produce from this point, just
 * over the top of its plant: leaving from there it crosses fewer level numbers on its way to the coins than from the
 * leaves, and from any higher it would wait over the road beside some farms.
 */
const PIECES = [
    { pose: (markup) => markup, pickedAt: [28, 90] },
    { pose: mirror, pickedAt: [32, 90] },
];

const onCanvas = ([x, y]) => [x, PAGE.height - y].map((value) => Math.round(value * CANVAS_SCALE));
const producePicture = (name) => centred(PRODUCE_SIZE, PRODUCE_SIZE, lifted(CROPS[name].produce(PRODUCE_SIZE - 6)));

function plantFrames(name) {
    const frame = (markup) =>
        picture(PLANT.width, PLANT.height, put(PLANT.width / 2, PLANT.height - PLANT.foot, markup));
    return Object.fromEntries(
        growthStages(CROPS[name]).flatMap((markup, stage) =>
            PIECES.map(({ pose }, piece) => [`${name}_${stage + 1}_${piece + 1}.png`, frame(pose(markup))]),
        ),
    );
}

function cropNodes(name, [x, y], sheet) {
    const farmData = {
        text: [name, ...PIECES.map(({ pickedAt }) => [...pickedAt, 1].join(','))].join('-'),
        double: CROPS[name].sway,
        resourcePath: `${sheet}/${name}.png`,
    };
    return CROP_SPOTS.map(([dx, dy], index) => ({
        type: 'image',
        name: `Image_Crop${index + 1}`,
        position: onCanvas([x + dx, y + dy]),
        anchor: [0.5, PLANT.foot / PLANT.height],
        data: { int: ((index + Math.floor(index / 4)) % PIECES.length) + 1, ...(index === 0 && farmData) },
    }));
}

function addChapter(out, chapter, number) {
    const route = planRoute(chapter, number);
    paintChapter(chapter, route, number).forEach((markup, index) => {
        const land = picture(PAGE.width, PAGE.height, markup, { density: PICTURE_DENSITY });
        out.picture(`maps/changjing${number}/changjing${index + 1}.jpg`, land);
        // The tool for placing level buttons shows the first chapter, under names of its own.
        if (number === 1) out.picture(`mapBg_0_${index}.jpg`, land);
    });

    const size = [route.width, PAGE.height].map((length) => Math.round(length * CANVAS_SCALE));
    const farms = Object.entries(chapter.farms);
    const buttons = route.buttons.map((point, index) => ({
        type: 'button',
        name: `Button_Level${index + 1}`,
        position: onCanvas(point),
    }));
    const panels = farms.map(([name, levels], index) => {
        const sheet = `maps/farm${number}_${index < farms.length / 2 ? 1 : 2}`;
        out.frames(sheet, plantFrames(name));
        // Crops are drawn at design size.
        out.withoutMipmaps(sheet);
        out.frame('maps/crops', `${name}.png`, producePicture(name));
        return {
            type: 'panel',
            name: `Panel_Level${index + 1}`,
            size,
            children: [buttons.splice(0, levels), cropNodes(name, route.plots[index], sheet)],
        };
    });
    out.layout(`UIScene${number}.csb`, { type: 'panel', name: 'Scene', size, children: panels });

    // A complete chapter is always read for ten farms, so one with fewer starts over.
    out.file(
        `ui/scene/harvest${number}.txt`,
        each(times(HARVEST_LINES), (index) => `${farms[index % farms.length][0]}.png\n`),
    );
}

export default (out) => {
    CHAPTERS.forEach((chapter, index) => addChapter(out, chapter, index + 1));
    for (const name of BUTTON_CROPS) out.picture(`maps/${name}.png`, producePicture(name));
};
