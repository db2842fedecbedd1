// The forty pets, and the cards that show how rare they are.
import { icon } from '#draw';
import { around, box, centred, flat, lifted, line, rimmed, slab, solid, tone } from './art/brush.js';

const SIDE = 100;

/** In groups of four, from the farmyard to the fabulous: the later, the rarer. */
const PETS = [
    ['dog-face', 'cat-face', 'rabbit-face', 'hamster'],
    ['pig-face', 'front-facing-baby-chick', 'horse-face', 'mouse-face'],
    ['frog', 'duck', 'turtle', 'snail'],
    ['fox', 'hedgehog', 'owl', 'chipmunk'],
    ['bear', 'raccoon', 'wolf', 'beaver'],
    ['penguin', 'seal', 'polar-bear', 'otter'],
    ['monkey-face', 'parrot', 'sloth', 'koala'],
    ['lion', 'tiger-face', 'elephant', 'panda'],
    ['dolphin', 'octopus', 'spouting-whale', 'tropical-fish'],
    ['peacock', 'unicorn', 'phoenix-bird', 'dragon-face'],
].flat();

const RARITIES = ['#6cc840', '#3aa8f0', '#a868e8', '#ff7a5a', '#ffc527'];

function card(colour) {
    const paint = tone(colour);
    const beams = around(10, flat('M0 0L-11 -70H11Z', '#ffffff', 0.25));
    const inset = { ...paint, light: '#ffffff', base: paint.light, dark: paint.base };
    return centred(
        SIDE + 8,
        SIDE + 8,
        lifted(
            slab(box(0, 0, 102, 102, 18), paint) +
                solid(box(0, 0, 90, 90, 13), inset, beams, 0) +
                line(box(0, 0, 90, 90, 13), '#ffffff', 2),
        ),
        { density: 2.3 },
    );
}

export default (out) => {
    PETS.forEach((name, index) =>
        out.frame(
            'Pets',
            `pets_${index + 1}.png`,
            centred(SIDE, SIDE, lifted(rimmed('#ffffff', 2.4, icon(name, 0, 0, 86))), { density: 2.3 }),
        ),
    );
    // The play screen counts the last pet into a sixth card.
    [...RARITIES, RARITIES.at(-1)].forEach((colour, index) => out.frame('Pets', `card_${index + 1}.png`, card(colour)));
};
