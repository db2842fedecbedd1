/*
 * Finds obstacles by type, groups the 2x2 ones into blocks, sets off those that are ready, and
 * lets a spreading monster grow. A block is known by its anchor cell, from which blockOf finds the
 * rest. The dish and bomb checks each handle at most one ready object per call, and the two reset
 * methods let such objects be hit again. VELDRIM_dealWithKjhgfdMonsterGen picks a monster with
 * prey beside it, and spreadMonster puts a new monster in place of the candy.
 */
#include "engine/action/Actions.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOChestRepairParts.h"
#include "game/board/ZUVOFruitsDishs.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyObstructs.h"
#include "game/board/ZUVOObstructRotateBomb.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kSpreadSeconds = 1;

// The tile must have an obstacle object. The result may be null, which isReady and the reset
// methods allow for.
ZUVOObstructRotateBomb* bombOn(const Tile* tile) {
    return tile->getVELDRIM_TheObstruct()->getVELDRIM_TheObstructBomb();
}
ZUVOFruitsDishs* dishOn(const Tile* tile) {
    return tile->getVELDRIM_TheObstruct()->getVELDRIM_ObstructFruitDish();
}
bool isReady(const ChargedObstacle* object) {
    return object && object->VELDRIM_isReadyToKjhgfdCollected();
}

}  // namespace

// 2x2 objects

TileList ZUVOGameChest::tilesWith(ObstructType type) const {
    return tilesByColumnWhere([type](const Tile& tile) { return tile.getVELDRIM_TheObstructType() == type; });
}

// The anchor is the lower left cell: for (3, 4) the block is (3, 4), (3, 5), (4, 4) and (4, 5).
TileList ZUVOGameChest::blockOf(const Tile* anchor) const {
    TileList block;
    for (const Step step : {Step{}, kUp, kRight, Step{1, 1}}) block.push_back(neighbourOf(anchor, step));
    return block;
}

TileList ZUVOGameChest::blockAnchors(ObstructType type) const {
    TileList anchors;
    TileSet claimed;
    // tilesWith has to list a block's lower left cell before its other three. That cell becomes
    // the anchor and claims the others, which are then skipped.
    for (Tile* tile : tilesWith(type)) {
        if (claimed.contains(tile)) continue;
        anchors.push_back(tile);
        for (Tile* part : blockOf(tile)) claimed.add(part);
    }
    return anchors;
}

TileList ZUVOGameChest::VELDRIM_getMonsterKjhgfdBossArray() const {
    return blockAnchors(ObstructMonsterBoss);
}

float ZUVOGameChest::VELDRIM_checkTheKjhgfdObstructFruitDish() {
    for (const Tile* tile : tilesWith(ObstructFruitDish)) {
        if (!isReady(dishOn(tile))) continue;
        playSound("colorful_destroy.mp3");
        m_pRepairParts->VELDRIM_startToNewKjhgfdRepair(dishOn(tile)->disappear());
        // A second dish that is ready waits for the next call.
        break;
    }
    return 0;
}

float ZUVOGameChest::VELDRIM_checkTheKjhgfdObstructBomb() {
    for (Tile* tile : tilesWith(ObstructRotateBomb)) {
        if (!isReady(bombOn(tile))) continue;
        // disappear also gives the delay that the clearing starts from, so it has to be called
        // first.
        const float fuse = bombOn(tile)->disappear();
        playSound("colorful_destroy.mp3");
        return VELDRIM_clearsKjhgfdAllTilesFrom(fuse, tile, true);
    }
    return 0;
}

void ZUVOGameChest::VELDRIM_resetObstructKjhgfdBomb() {
    for (const Tile* tile : tilesWith(ObstructRotateBomb)) {
        if (ZUVOObstructRotateBomb* bomb = bombOn(tile)) bomb->setCanBeAffact(true);
    }
}

void ZUVOGameChest::VELDRIM_resetObstructKjhgfdFruitDish() {
    for (const Tile* tile : tilesWith(ObstructFruitDish)) {
        ZUVOFruitsDishs* dish = dishOn(tile);
        if (!dish) continue;
        dish->setCanBeAffact(true);
        dish->setAffectedCountInOneMove(0);
    }
}

// Spreading monsters

float ZUVOGameChest::VELDRIM_dealWithKjhgfdMonsterGen() {
    if (!m_bIsPlayerMoved || !m_bHasSpreadMonster || ZUVODataManagers::getInstance()->getIsMonsterBeKilled()) return 0;
    TileList monsters =
        tilesWhere([](const Tile& tile) { return tile.getVELDRIM_TheObstructType() == ObstructSpreadMonster; });
    // Set before the monsters without prey are dropped, since those are still on the board and may
    // find some later. Once no monster is left, further calls return at the first test.
    m_bHasSpreadMonster = !monsters.empty();
    std::erase_if(monsters, [this](const Tile* monster) { return preyOf(monster).empty(); });
    if (monsters.empty()) return 0;

    const Tile* monster = randomOf(monsters);
    // The filter above guarantees that this list is not empty.
    spreadMonster(monster, randomOf(preyOf(monster)));
    return kSpreadSeconds;
}

TileList ZUVOGameChest::preyOf(const Tile* monster) const {
    TileList prey = VELDRIM_getKjhgfdSurroundings(monster);
    std::erase_if(prey, [](const Tile* tile) { return !tile->holdsLooseCandy() || tile->holdsSpecial(); });
    return prey;
}

void ZUVOGameChest::spreadMonster(const Tile* monster, Tile* prey) {
    const Ref<ZUVOMyObstructs> offspring = ZUVOMyObstructs::create(ObstructSpreadMonster);
    if (!offspring) return;
    place(m_pChestBg, offspring, monster->centre(), kZObstacle);
    prey->setObstacle(ObstructSpreadMonster, offspring);

    // It stretches over both cells, then draws itself onto the new one.
    const Vec2 halfway = (prey->centre() - monster->centre()) / 2;
    // With centres 80 apart in a row, `halfway` is (40, 0). The first creep moves the sprite by 40
    // and doubles its width, so it covers both cells; the second moves it by another 40 and halves
    // the width, which ends at normal size on the new cell. In a column the height is scaled
    // instead.
    const auto creep = [&](float factor) {
        constexpr float kSeconds = kSpreadSeconds / 2;
        const Vec2 scale = halfway.y == 0 ? Vec2(factor, 1) : Vec2(1, factor);
        return act::together(act::moveBy(kSeconds, halfway), act::scaleBy(kSeconds, scale.x, scale.y));
    };
    offspring->runAction(act::sequence(creep(2), creep(0.5f)));

    // A wrap would take the bite in the candy's place, and leave its sprite behind.
    ZUVOCandys* eaten = prey->getVELDRIM_TheCandy();
    prey->setPiece(nullptr);
    eaten->setVELDRIM_CANDYBuffer(BufferNone);
    eaten->disappear();
}
