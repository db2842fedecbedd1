/*
 * Builds the board from the current level's tables. VELDRIM_initTheKjhgfdTiles makes the cells and
 * starts a chain in which each stage calls the next: pieces, covers and obstacles first, then
 * bombs, buffers, 2x2 objects, portals, bottom pieces and belts. The order matters, because later
 * stages look up what earlier ones have put on the tiles. The methods at the end stand outside the
 * chain: they set up the animal goal, the starting values of the candies and the teaching hand.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/core/ZUVOArmaturesHelper.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOBottomTiles.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOConveyBelts.h"
#include "game/board/ZUVOCoveredItem.h"
#include "game/board/ZUVOFruitsDishs.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyObstructs.h"
#include "game/board/ZUVOObstructMonster.h"
#include "game/board/ZUVOObstructRotateBomb.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/LevelView.h"
#include "game/state/ZUVODataManagers.h"
#include "game/uikit/GameUI_UITools.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

// Limits the search for a starting colour, which may have no answer when a level has few colours.
constexpr int kMostColourDraws = 50;
constexpr int kPortalExitMovement = 0;
constexpr int kPortalEntranceMovement = 1;
constexpr const char* kHandSheet = "help";

LevelView currentLevel() {
    return LevelView(ZUVODataManagers::getInstance()->getCurrentLevelConfig());
}

int itemCodeAt(const LevelView& level, int x, int y) {
    return level.cell("tile_candy", x, y);
}

/// The hand's middle, when its finger is on the cell.
Vec2 handPosition(const LevelView::Entry& cell) {
    // For cell (2, 3) this is three cell sizes across, and three up plus 10.
    return Step{cell[0], cell[1]}.times(kCellSize) + Vec2(kCellSize, 10);
}

// One round takes 1.8 seconds, and the way back is made while the hand is faded out. The sprite
// must already stand at `from`, as the first round does not move it there.
Ref<Action> pointOutSwap(Vec2 from, Vec2 to) {
    return act::forever(act::sequence(act::moveTo(0.3f, to), act::delay(0.2f), act::fadeOut(0.2f), act::moveTo(1, from),
                                      act::fadeIn(0.1f)));
}

}  // namespace

void ZUVOGameChest::VELDRIM_initTheKjhgfdTiles() {
    const LevelView level = currentLevel();
    m_nNumberOfColours = level.number("numberOfColours");
    m_nRemainingSteps = level.number("Limit");
    m_nResortCount = 0;

    const Ref<TileArray> cells = TileArray::create();
    for (int y = 0; y < m_nBoxHeight; ++y) {
        for (int x = 0; x < m_nBoxWidth; ++x) {
            const Ref<Tile> tile = Tile::create({x, y}, level.cell<TileType>("tile_bg", x, y));
            // Each tile gets its background and its board before pieces are dealt.
            tile->VELDRIM_setChestKjhgfdBg(m_pChestBg);
            tile->setVELDRIM_TheGameChest(this);
            cells->add(tile);
            if (tile->getVELDRIM_TheTileType() == TileExit) addExitMarker(tile);
        }
    }
    // The cells have to be in place before the next call, which walks through tiles().
    setContent(cells);
    // Nothing has been placed beforehand, hence null: the checks against `placed` then find no
    // neighbour.
    VELDRIM_initTheKjhgfdCandys(nullptr);
}

void ZUVOGameChest::addExitMarker(const Tile* exit) {
    Sprite* marker = addSprite(m_pChestBg, "exitIndict.png", {});
    // Puts the marker's upper edge on the cell's lower edge: a marker 30 high has its centre
    // kHalfCell + 15 below the cell's.
    marker->setPosition(exit->centre() + kDown.times(kHalfCell + marker->contentSize().height / 2));
    marker->runAction(act::forever(act::sequence(act::fadeTo(1, 125), act::fadeIn(1))));
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdCandys(const TileArray* placed) {
    const LevelView level = currentLevel();
    for (Tile* tile : tiles()) {
        // Such a cell gets no piece, no cover and no obstacle.
        if (tile->getVELDRIM_TheTileType() == TileNone) continue;
        addStartingPiece(tile, level, placed);

        const Ref<ZUVOCoveredItem> cover =
            ZUVOCoveredItem::create(level.cell<CoverType>("tile_jelly", tile->getX(), tile->getY()));
        place(m_pChestBg, cover, tile->centre(), kZCover);
        tile->setCover(cover);

        const auto type = level.cell<ObstructType>("tile_lock", tile->getX(), tile->getY());
        const Ref<ZUVOMyObstructs> obstacle = ZUVOMyObstructs::create(type);
        place(m_pChestBg, obstacle, tile->centre(), kZObstacle);
        // The type is stored along with the obstacle, and blockAnchors later finds the 2x2 objects
        // by it.
        tile->setObstacle(type, obstacle);
    }
    log::debug("VELDRIM_initTheKjhgfdCandys end");
    // Has to wait until the loop is done, since the stages that follow look at pieces and
    // obstacles all over the board.
    VELDRIM_initTheKjhgfdBombs();
}

void ZUVOGameChest::addStartingPiece(Tile* tile, const LevelView& level, const TileArray* placed) {
    const int code = itemCodeAt(level, tile->getX(), tile->getY());
    // An empty tile takes nothing but an animal, whatever else the level lists there.
    if (code == ItemNone || (tile->getVELDRIM_TheTileType() == TileEmpty && code != ItemAnimal)) return;

    if (VELDRIM_checkTheKjhgfdIsSpecialItemType(ItemType{code})) {
        // Or-ed in, so that a basket found on one tile is not forgotten at the next.
        m_bNeedGenAnimalBasket |= code == CandyBasket;
        addPiece(tile, ZUVOCandys::create(pieceOfItemCode(code), BombNone, false));
    } else {
        const CandyType colour = drawStartingColour(tile, level, placed);
        // Dirt is drawn after the colour because drawDirt depends on it: Candy6 is never dirty.
        addPiece(tile, ZUVOCandys::create(colour, BombNone, drawDirt(colour)));
    }
}

/// Avoids a run with the pieces placed so far, and the fixed colours that are still to come above and to the right.
CandyType ZUVOGameChest::drawStartingColour(const Tile* tile, const LevelView& level, const TileArray* placed) const {
    const int x = tile->getX();
    const int y = tile->getY();
    // The cells above and to the right may not have their pieces yet, so the level's own codes are
    // compared instead. Only fixed colours can be known that early.
    const auto isFixedAs = [](int code, CandyType colour) {
        return isFixedColourCode(code) && pieceOfItemCode(code) == colour;
    };
    CandyType colour = Candy0;
    // When no draw passes, the last colour is kept even if it makes a run. With a single colour
    // every draw gives the same result, and the loop still ends.
    for (int draw = 0; draw < kMostColourDraws; ++draw) {
        colour = CandyType{randomBelow(m_nNumberOfColours)};
        if (!VELDRIM_isMatchedFrontKjhgfdCandy(colour, x, y, placed) &&
            !isFixedAs(itemCodeAt(level, x, y + 1), colour) && !isFixedAs(itemCodeAt(level, x + 1, y), colour)) {
            break;
        }
    }
    return colour;
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdBombs() {
    for (const LevelView::Entry& entry : currentLevel().entries("bomb")) {
        const Tile* tile = VELDRIM_getKjhgfdTile(entry[0], entry[1]);
        // An entry is x, y and the kind of bomb. One that points to a cell without a candy is
        // passed over.
        if (tile->holdsCandy()) tile->getVELDRIM_TheCandy()->VELDRIM_changedKjhgfdToBomb(BombType{entry[2]}, false);
    }
    // Buffers are set on candies, and the 2x2 objects need the obstacle types, so both rely on the
    // pass over the tiles being complete. Portals are missing from this list because the boss
    // stage calls them.
    VELDRIM_initTheKjhgfdBuffers();
    VELDRIM_initTheKjhgfdObstructBombs();
    VELDRIM_initTheKjhgfdObstructFruitDish();
    VELDRIM_initTheKjhgfdBMonsterBosses();
    VELDRIM_initTheKjhgfdBottomTiles();
    VELDRIM_initTheKjhgfdTilesSpecial();
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdBuffers() {
    const LevelView level = currentLevel();
    // Tiles without a candy are left out, as the buffer is stored in the candy itself.
    for (Tile* tile : tilesWhere(&Tile::holdsCandy)) {
        const auto buffer = level.cell<BBCANDYBuffer>("tile_buff", tile->getX(), tile->getY());
        tile->getVELDRIM_TheCandy()->setVELDRIM_CANDYBuffer(buffer);
    }
}

// 2x2 objects

void ZUVOGameChest::addLargeObstacles(ObstructType type, const std::function<Ref<LargeObstacle>()>& create) {
    // `create` is called once for each block of four cells, not once for each tile.
    for (const Tile* anchor : blockAnchors(type)) {
        const Ref<LargeObstacle> object = create();
        if (!object) continue;
        // The object covers four cells, so it is moved from the anchor's centre to the middle of
        // the block.
        place(m_pChestBg, object, anchor->centre() + kToBlockCentre, kZObstacle);
        // The object is told of each of its four cells, the anchor included.
        for (Tile* part : blockOf(anchor)) object->VELDRIM_addTheKjhgfdParts(part);
    }
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdObstructBombs() {
    addLargeObstacles(ObstructRotateBomb, ZUVOObstructRotateBomb::create);
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdObstructFruitDish() {
    addLargeObstacles(ObstructFruitDish, ZUVOFruitsDishs::create);
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdBMonsterBosses() {
    addLargeObstacles(ObstructMonsterBoss, [this] {
        Ref<ZUVOObstructMonster> boss = ZUVOObstructMonster::create();
        if (boss) {
            // Life and board are set inside `create`, so the boss has both before it is placed and
            // given its cells.
            boss->setVELDRIM_Life(currentLevel().number("bloodOfMonster"));
            boss->VELDRIM_setKjhgfdChest(this);
        }
        return boss;
    });
    VELDRIM_initTheKjhgfdPortals();
}

// Portals, bottom pieces and belts

void ZUVOGameChest::VELDRIM_initTheKjhgfdPortals() {
    log::debug("VELDRIM_initTheKjhgfdPortals");
    const LevelView level = currentLevel();
    // A level needs both lists; with one missing there are no portals at all.
    if (!level.array("portalsIn") || !level.array("portalsOut")) return log::debug("dont have portal");

    const auto entrances = level.entries("portalsIn");
    const auto exits = level.entries("portalsOut");
    // Entrances and exits belong together by index. Three entrances and two exits make two pairs,
    // and the third entrance is ignored.
    for (size_t i = 0; i < std::min(entrances.size(), exits.size()); ++i) {
        Tile* entrance = VELDRIM_getKjhgfdTile(entrances[i][0], entrances[i][1]);
        Tile* exit = VELDRIM_getKjhgfdTile(exits[i][0], exits[i][1]);
        // If either end lies off the board the whole pair is dropped, so the same index keeps
        // leading to matching ends in both arrays.
        if (!entrance || !exit) {
            log::warning("VELDRIM_initTheKjhgfdPortals error");
            continue;
        }
        m_pPortalInArray->add(entrance);
        m_pPortalOutArray->add(exit);
        // The entrance is marked at the lower edge of its cell, where pieces fall out of sight,
        // and the exit at the upper edge of its cell.
        addPortalMarker(entrance->centre() + kDown.times(kHalfCell), kPortalEntranceMovement);
        addPortalMarker(exit->centre() + kUp.times(kHalfCell), kPortalExitMovement);
    }
    log::debug("VELDRIM_initTheKjhgfdPortals end");
}

void ZUVOGameChest::addPortalMarker(Vec2 position, int movement) {
    const Ref<Skeleton> swirl = ZUVOArmaturesHelper::createArmature("PotalsArmature");
    // The portal is already registered at this point, so without the animation only its marker is
    // absent.
    if (!swirl) return;
    swirl->playIndex(movement);
    const Ref<Node> marker = Node::create();
    marker->addChild(swirl, -1);
    place(m_pChestBg, marker, position, kZPortal);
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdBottomTiles() {
    const LevelView level = currentLevel();
    for (Tile* tile : tiles()) {
        const auto type = level.cell<BottomType>("tile_bottom", tile->getX(), tile->getY());
        // A tile whose bottom type is already set is skipped, so a piece that has claimed further
        // cells is not created again from one of them.
        if (isBottomPiece(type) && tile->getVELDRIM_TheBottomType() == BottomNone) {
            ZUVOBottomTiles::create(type)->VELDRIM_initWithKjhgfdChest(this, tile->getX(), tile->getY());
        }
    }
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdTilesSpecial() {
    const LevelView level = currentLevel();
    for (Tile* tile : tiles()) {
        tile->setVELDRIM_TheTileState(level.cell<TileState>("tile_special", tile->getX(), tile->getY()));
        if (const Ref<ZUVOConveyBelts> belt = tile->VELDRIM_getTileKjhgfdSpecialSprite()) {
            place(m_pChestBg, belt, tile->centre(), kZBelt);
            m_pConveyerBelts.push_back(belt);
        }
    }

    const auto ins = level.entries("conveyorBeltsIn");
    const auto outs = level.entries("conveyorBeltsOut");
    // Stricter than the portals: if the two lists differ in length, none of their entries is used.
    for (size_t i = 0; i < ins.size() && ins.size() == outs.size(); ++i) {
        m_pBeltInTiles->add(VELDRIM_getKjhgfdTile(ins[i][0], ins[i][1]));
        m_pBeltOutTiles->add(VELDRIM_getKjhgfdTile(outs[i][0], outs[i][1]));
    }
    // Comes last because a corner depends on two tiles' states, on the belts themselves and on the
    // list of tiles where belts come out.
    bendBeltCorners();
}

void ZUVOGameChest::bendBeltCorners() {
    for (const Tile* tile : tilesByColumnWhere(&Tile::VELDRIM_KjhgfdHasDirection)) {
        const Tile* next = VELDRIM_getNextTileByKjhgfdDirection(tile);
        // A tile where a belt comes out is left straight, even if the tile before it in the grid
        // points at it.
        if (!next || m_pBeltOutTiles->contains(next) || !next->getVELDRIM_TheConveyerBelt()) continue;
        const TileState incoming = tile->getVELDRIM_TheTileState();
        const TileState own = next->getVELDRIM_TheTileState();
        // The direction changes between the two tiles, as when a belt running right meets one
        // running up, so the second is drawn as a corner from the incoming direction to its own.
        if (incoming != own) next->getVELDRIM_TheConveyerBelt()->VELDRIM_changeToKjhgfdConnerType(incoming, own);
    }
}

// The start of play

void ZUVOGameChest::VELDRIM_initTheKjhgfdDrops() {
    // The play screen hands the goals to the data manager only later, so they come straight from the level.
    const std::optional<int> animals = currentLevel().goalCount(CandyAnimal);
    // True as soon as the level has an animal goal. While it is set,
    // VELDRIM_isShouldKjhgfdGenAnimal asks for no new animal.
    m_bHasAnimalTarget = animals.has_value();
    m_nAnimalsToGen = animals.value_or(0);
    // Spreads the animals over the move limit: 30 moves and 3 animals give one every 10 steps,
    // rounded down. The test for more than zero also prevents a division by zero.
    if (m_nAnimalsToGen > 0 && playScreen()) m_nStepsPerAnimal = playScreen()->getMoveLimit() / m_nAnimalsToGen;
    m_nStepsSinceAnimal = 0;
    // Animals already on the board need not be generated: a goal of 3 with 1 in place leaves 2.
    // This comes after the division, so the spacing goes by the full goal. A result below zero
    // counts as none left, since the generator asks for at least 1.
    m_nAnimalsToGen -= static_cast<int>(tilesWhere(&Tile::holdsAnimal).size());
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdCandyValue() {
    for (Tile* tile : tilesWhere(&Tile::holdsCandy)) {
        ZUVOCandys* piece = tile->getVELDRIM_TheCandy();
        const CoverType cover = tile->getVELDRIM_TheCoverType();
        // Grass raises the count only of candies that are among the targets, while dust dirties
        // any candy on it.
        if (cover == CoverGrass && VELDRIM_isCandyInKjhgfdTargets(piece)) piece->countOneMore();
        if (cover == CoverDust) piece->VELDRIM_dirtyKjhgfdCandy();
    }
    VELDRIM_repairsKjhgfd();
}

void ZUVOGameChest::VELDRIM_initTheKjhgfdTeachingFinger() {
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(kHandSheet);
    // The hand needs a start and an end, so a path with fewer than two cells shows none. Further
    // cells are ignored.
    if (const auto path = currentLevel().entries("teachingTile"); path.size() >= 2) {
        const Vec2 from = handPosition(path[0]);
        m_pTeachingFinger = addSprite(m_pChestBg, "tutorial_hand.png", from, kZTip);
        m_pTeachingFinger->runAction(pointOutSwap(from, handPosition(path[1])));
    }
    // Runs with or without a path, so that the sheet loaded above is always given back.
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(kHandSheet);
}

void ZUVOGameChest::VELDRIM_hideKjhgfdTeachingFinger() {
    if (m_pTeachingFinger) m_pTeachingFinger->removeFromParent();
    // With the pointer cleared, a second call finds nothing to remove.
    m_pTeachingFinger.reset();
}
