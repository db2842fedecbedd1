// The twenty lands of the journey, one to each picture of the map.
//
// A land has the colours of its `sky` (top, horizon), `ground` and `road`; a `skyline` behind `hills` of some height;
// the `trees` of its groves and the `undergrowth` between them; a `front` ("grove", "fields" or "bay"); and the
// `scenes` that the road bends around, from left to right. Each farm among those takes the chapter's next crop.
import { icon, random } from '#draw';
import { halo, line, put, solid, starShape, tone, TONES, twinkle } from '../brush.js';
import {
    barn, beehive, cottage, door, figure, haystack, igloo, lantern, lighthouse, logCabin, pagoda, parasol,
    pyramid, sailboat, sticker, temple, well, windmill,
} from './buildings.js';
import { CROPS, growthStages } from './crops.js';
import {
    acacia, bamboo, bush, cactus, crystals, fern, flowers, FOLIAGE, palm, pine, poplar, reeds, rock, toadstool, tree,
} from './plants.js';
import {
    camp, farm, flowerBeds, homeFarm, homestead, market, orchard, pasture, pond, river, wildlife,
} from './scenes.js';
import { downs, mesas, mountains, pinnacles, pyramids, sea } from './skylines.js';
import { gnome } from '../board/large.js';

const { green, lime, deep, blossom, white, amber, rust, olive, violet, lagoon } = FOLIAGE;
const SANDSTONE = tone('#d8905c');
const MEADOW_FLOWERS = flowers('#ffffff', '#ffe45a', '#ff9ec4');
const stand = (plant) => plant(random(0));

const COUNTRYSIDE = {
    sky: ['#4cb4f4', '#d4f2ff'],
    ground: '#84cf48',
    road: '#f6dfa4',
    hills: 70,
    front: 'grove',
    skyline: downs('#8cd060', '#b4e070', '#e8dc78', '#6cc060'),
    trees: [tree(green), tree(lime), poplar(green)],
    undergrowth: [MEADOW_FLOWERS, MEADOW_FLOWERS, bush(green)],
};

const SNOWFIELD = {
    sky: ['#7cb4ec', '#eef6ff'],
    ground: '#e6f3fc',
    road: '#b4d4ee',
    skyline: mountains('#8ca8d8'),
    trees: [pine(deep, true), pine(lagoon, true)],
    undergrowth: [rock(TONES.snow), bush(TONES.snow, '#e8382f')],
};

const land = (members) => ({ ...COUNTRYSIDE, ...members });

/** From the home farm in spring, through summer and autumn, up into the snow. */
const FARM_YEAR = [
    land({ front: 'fields', scenes: [farm(), pasture('cow', 'baby-chick'), farm()] }),
    land({
        ground: '#98d850',
        skyline: downs('#8cd060', '#ff8aa0', '#ffe060', '#ffffff'),
        trees: [poplar(green), poplar(lime), tree(white)],
        undergrowth: [flowers('#ff5a6a', '#ffe45a', '#ffffff')],
        scenes: [
            homestead(windmill(), beehive(), figure('rabbit', 38)),
            farm(),
            flowerBeds('#f03a4a', '#ffd82a', '#ff8fc8'),
            river('duck'),
        ],
    }),
    land({
        ground: '#6cc448',
        trees: [tree(green, '#f02a35'), tree(lime, '#ff8a1c'), tree(blossom)],
        undergrowth: [MEADOW_FLOWERS, bush(green, '#f02a35')],
        scenes: [
            orchard(tree(green, '#f02a35')),
            farm(),
            wildlife(tree(lime, '#ff8a1c'), ['fox', 'rabbit', 'hedgehog']),
            homestead(cottage('#e8642a'), figure('pig', 48, true), figure('pickup-truck', 60)),
        ],
    }),
    land({
        ground: '#62c46c',
        front: 'bay',
        afloat: [sailboat('#e8382f'), put(0, -18, sticker('swan', 44)), sailboat('#ffc527')],
        skyline: mountains('#7cb8c8', false),
        trees: [tree(green), poplar(deep), tree(deep)],
        undergrowth: [reeds, flowers('#ffffff', '#8fd0ff'), rock()],
        scenes: [
            pond('swan'),
            homestead(cottage('#3a86e0'), well(), figure('goose', 44)),
            pasture('ewe'),
            pond('frog'),
        ],
    }),
    land({
        sky: ['#58b8f0', '#fff4cc'],
        ground: '#dcd052',
        road: '#fff0c8',
        front: 'fields',
        skyline: downs('#e8c850', '#f8e080', '#d8a840', '#b8cc58'),
        trees: [poplar(olive), tree(olive), haystack],
        undergrowth: [flowers('#f03a3a', '#5a8cff'), () => put(0, 0, growthStages(CROPS.sunflower).at(-1), 0.8)],
        scenes: [
            homestead(barn(), haystack(), figure('tractor', 60)),
            farm(),
            pond('duck'),
            pasture('horse', 'rooster'),
        ],
    }),
    land({
        sky: ['#78a8f4', '#ffe8f4'],
        ground: '#a4cc68',
        front: 'fields',
        fields: ['#a878e0', '#c8a0f0'],
        skyline: downs('#a888e0', '#c8a8f0', '#9cc870'),
        trees: [poplar(deep), tree(olive), poplar(deep)],
        undergrowth: [bush(violet), flowers('#b488f8', '#ffffff')],
        scenes: [market(), farm(), homestead(cottage('#9a5ad0'), beehive(), beehive()), river('duck')],
    }),
    land({
        sky: ['#6cb0e8', '#ffe4bc'],
        ground: '#dcac4c',
        road: '#fbe8bc',
        skyline: downs('#e09040', '#d86838', '#f0c050'),
        trees: [tree(amber), tree(rust), poplar(amber)],
        undergrowth: [toadstool('#e8382f', 0.32), bush(rust), () => icon('fallen-leaf', 0, -6, 20)],
        scenes: [
            wildlife(tree(rust), ['deer', 'chipmunk', 'hedgehog']),
            farm(),
            homestead(cottage('#8d5528'), figure('turkey', 48, true), figure('jack-o-lantern', 36)),
        ],
    }),
    land({
        ground: '#4ca858',
        road: '#e2c48e',
        skyline: mountains('#5c9ca0', false),
        trees: [pine(deep), pine(green), pine(deep)],
        undergrowth: [fern, toadstool('#e8382f', 0.32), bush(deep, '#6a8cff')],
        scenes: [camp('chipmunk'), river('beaver'), wildlife(pine(deep), ['deer', 'badger', 'owl']), farm()],
    }),
    land({
        ground: '#8ccc90',
        road: '#e8e2d4',
        skyline: mountains('#7c94c4'),
        trees: [pine(deep), pine(deep, true)],
        undergrowth: [rock(), flowers('#ffffff', '#6a8cff'), rock()],
        scenes: [
            pasture('goat'),
            homestead(logCabin(false), figure('wood', 32), figure('llama', 54)),
            pond('duck'),
            farm(),
        ],
    }),
    land({
        ...SNOWFIELD,
        scenes: [
            pond('penguin', { frozen: true, shore: '' }),
            homestead(logCabin(true), figure('snowman-without-snow', 58), figure('sled', 46)),
            farm(),
        ],
    }),
];

/** Down from the ice and round the world, to the harvest fair. */
const WIDE_WORLD = [
    land({
        ...SNOWFIELD,
        ground: '#d4ecfa',
        road: '#a4c8ea',
        front: 'bay',
        bank: '#ffffff',
        afloat: [
            put(0, -24, sticker('spouting-whale', 64)),
            put(0, -12, sticker('ice', 36)),
            put(0, -18, sticker('seal', 48)),
        ],
        undergrowth: [rock(TONES.snow), crystals('#8fdcff')],
        scenes: [
            homestead(igloo(), figure('penguin', 44), figure('seal', 48)),
            farm(),
            pond('seal', { frozen: true, shore: '' }),
        ],
    }),
    land({
        sky: ['#78bcf4', '#ffe6f0'],
        ground: '#a8dc78',
        road: '#fdebd4',
        skyline: mountains('#a0a0dc'),
        trees: [tree(blossom), tree(white), tree(blossom)],
        undergrowth: [flowers('#ffb4d4', '#ffffff'), bush(blossom)],
        scenes: [orchard(tree(blossom)), homestead(pagoda(), lantern(), lantern()), river('tropical-fish'), farm()],
    }),
    land({
        ground: '#7ccc68',
        front: 'fields',
        fields: ['#8cdcc8', '#58b858'],
        skyline: pinnacles('#58a890'),
        trees: [bamboo, bamboo, tree(lime)],
        undergrowth: [fern, rock(), reeds],
        scenes: [
            pond('lotus'),
            flowerBeds('#ff8fc8', '#ffffff'),
            wildlife(bamboo, ['water-buffalo', 'peacock', 'turtle']),
            homestead(pagoda(), stand(bamboo), figure('rooster', 42)),
        ],
    }),
    land({
        sky: ['#40b8d8', '#d8fce8'],
        ground: '#3cac5c',
        road: '#e8c88c',
        skyline: pinnacles('#2c8c70'),
        trees: [palm, tree(deep), tree(green, '#ffd82a')],
        undergrowth: [fern, fern, bush(deep, '#ff5a9a')],
        scenes: [
            farm(),
            homestead(temple(), figure('monkey', 48, true), figure('parrot', 48)),
            river('crocodile'),
            wildlife(palm, ['tiger', 'gorilla', 'frog']),
        ],
    }),
    land({
        sky: ['#30b0f8', '#d8f8ff'],
        ground: '#f8e4a4',
        road: '#dca868',
        hills: 0,
        skyline: sea,
        front: 'bay',
        bank: '#fff6d4',
        afloat: [put(0, -22, sticker('dolphin', 54)), sailboat('#ff8fb8'), put(0, -10, sticker('ring-buoy', 32))],
        trees: [palm],
        undergrowth: [
            () => icon('spiral-shell', 0, -8, 20),
            () => put(0, -4, solid(starShape(5, 9, 4), TONES.clay, '', 1)),
            rock(TONES.cream),
        ],
        scenes: [
            homestead(lighthouse(), stand(rock()), figure('crab', 36)),
            farm(),
            camp('crab'),
            homestead(figure('hut', 104), parasol('#e8382f'), figure('turtle', 44)),
        ],
    }),
    land({
        sky: ['#68b8e8', '#ffecb8'],
        ground: '#d4c458',
        road: '#f8e0b0',
        skyline: mountains('#b498b0'),
        trees: [acacia],
        undergrowth: [bush(olive), rock(SANDSTONE)],
        scenes: [
            wildlife(acacia, ['giraffe', 'zebra', 'leopard']),
            farm(),
            pond('flamingo'),
            wildlife(acacia, ['elephant', 'rhinoceros', 'elephant']),
        ],
    }),
    land({
        sky: ['#58b4e8', '#fff0c8'],
        ground: '#f6cc78',
        road: '#fff2d0',
        hills: 46,
        skyline: pyramids,
        trees: [palm, cactus, rock(SANDSTONE)],
        undergrowth: [rock(SANDSTONE), () => line('M-22 0q11 -7 22 0t22 0', '#dca450', 2)],
        scenes: [
            homestead(pyramid(), figure('camel', 62, true), figure('amphora', 36)),
            pond('duck', { shore: put(0, 0, stand(palm), 0.7) }),
            wildlife(cactus, ['two-hump-camel', 'lizard', 'scorpion']),
            farm(),
        ],
    }),
    land({
        sky: ['#8890e0', '#ffcc98'],
        ground: '#e49458',
        road: '#fcdcac',
        hills: 44,
        skyline: mesas('#c85c3c'),
        trees: [cactus, cactus, rock(TONES.clay)],
        undergrowth: [rock(TONES.clay), bush(olive)],
        scenes: [
            camp('lizard'),
            river('otter'),
            pasture('bison', 'horse'),
            wildlife(cactus, ['llama', 'eagle', 'snake']),
        ],
    }),
    land({
        sky: ['#3c348c', '#e498cc'],
        ground: '#5c80b8',
        road: '#d8ccf4',
        starry: true,
        skyline: pinnacles('#5c48a8'),
        trees: [toadstool('#f060b8'), tree(violet, '#fff2a0'), toadstool('#38c8e0', 1.2), tree(lagoon)],
        undergrowth: [crystals('#f0a0ff'), toadstool('#ffc527', 0.32), () => halo(12, '#fff6a0') + twinkle(0, 0, 4)],
        scenes: [
            homestead(
                stand(toadstool('#e8382f', 1.9)) + put(0, 2, door(0, 18, 30)),
                lantern(),
                put(0, -28, gnome(), 0.44),
            ),
            farm(),
            pond('swan', { shore: stand(crystals('#8ff0ff')) }),
        ],
    }),
    land({
        sky: ['#7880e8', '#ffd8a8'],
        ground: '#8cd058',
        skyline: downs('#9cc870', '#f0c060', '#e8a0b0'),
        trees: [tree(green, '#ffe433'), tree(blossom), lantern],
        scenes: [
            homestead(figure('ferris-wheel', 150), figure('balloon', 44), figure('carousel-horse', 54)),
            farm(),
            homestead(figure('circus-tent', 128), figure('trophy', 40), lantern()),
        ],
    }),
];

/**
 * The chapters. `farms` gives each farm's crop and its number of levels; `gateway` stands where the road begins and
 * `goal` where it ends.
 */
export const CHAPTERS = [
    {
        lands: FARM_YEAR,
        farms: {
            wheat: 5,
            carrot: 10,
            tulip: 15,
            strawberry: 44,
            corn: 25,
            lavender: 25,
            pumpkin: 25,
            blueberry: 25,
            broccoli: 25,
            kale: 1,
        },
        gateway: homeFarm(),
        goal: homestead(figure('christmas-tree', 110), lantern(), figure('deer', 54)),
    },
    {
        lands: WIDE_WORLD,
        farms: { turnip: 25, rose: 25, pineapple: 25, melon: 25, sunflower: 25, pepper: 25, grape: 25, tomato: 25 },
        gateway: homestead(logCabin(true), lantern(), figure('snowman-without-snow', 52)),
        goal: homestead(figure('castle', 150), lantern(), lantern()),
    },
];
