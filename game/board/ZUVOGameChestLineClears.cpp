/*
 * Clears rows, columns and single cells after a delay, together with their effects, and can also
 * clear a queue of tiles one at a time. m_lineClearedTiles remembers what lines have hit until the
 * effect ends, so that crossing lines do not treat a tile twice. m_bIsBombEffectAdded is raised
 * while a large effect runs and lowered just before the refill is started. Effect callbacks get
 * their places and tiles through dictionaries with fixed keys.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kHaloGrowSeconds = 0.3f;
constexpr float kHaloFadeSeconds = 0.15f;
constexpr float kTargetClearDelay = 0.64f;
constexpr float kSequenceEndSeconds = 0.2f;

// Coordinates travel as text; addLineEffect reads the same two keys and turns them back into
// numbers.
Ref<Dictionary> describePlace(Vec2 position) {
    Ref<Dictionary> where = Dictionary::create();
    where->setString("xPos", std::to_string(position.x));
    where->setString("yPos", std::to_string(position.y));
    return where;
}

}  // namespace

// Rows and columns

void ZUVOGameChest::VELDRIM_clearsKjhgfdRowTile(int row, float delay) {
    // The effect sits on the middle cell: in a box 9 wide that is column 4.
    after(delay, [this, row] { VELDRIM_addRowKjhgfdEffect(describePlace(cellCentre(m_nBoxWidth / 2, row))); });
    // A row spares an animal only if a line has hit it before. The column below is stricter: it
    // spares all animals and all tiles already hit.
    const auto isHit = [&](const Tile& tile) {
        return tile.getY() == row && !(tile.holdsAnimal() && m_lineClearedTiles.contains(&tile));
    };
    // The tiles are chosen now and only their clearing waits, so pieces that arrive later do not
    // change which cells are hit.
    clearLine(tilesWhere(isHit), HornBomb, delay);
}

void ZUVOGameChest::VELDRIM_clearsKjhgfdColTiles(int column, float delay) {
    after(delay, [this, column] { VELDRIM_addColKjhgfdEffect(describePlace(cellCentre(column, m_nBoxHeight / 2))); });
    const auto isHit = [&](const Tile& tile) {
        return tile.getX() == column && !tile.holdsAnimal() && !m_lineClearedTiles.contains(&tile);
    };
    clearLine(tilesWhere(isHit), VertBomb, delay);
}

void ZUVOGameChest::clearLine(const TileList& line, BombType stripe, float delay) {
    for (Tile* tile : line) {
        // A stripe of the line's own kind would only repeat it. It is reported and made plain, so
        // it is no longer a special when the clearing comes.
        if (tile->bombType() == stripe) {
            reportSpecial(tile);
            tile->getVELDRIM_TheCandy()->setVELDRIM_TheBombType(BombNone);
        }
        if (tile->holdsCandy()) tile->getVELDRIM_TheCandy()->stopAnimation();
        // Recorded at once and not after the delay, so that a second line started in the meantime
        // already sees it.
        m_lineClearedTiles.add(tile);
        afterBeforeRefill(delay, [tile] { VELDRIM_onKjhgfdClearByDelay(tile); });
    }
}

void ZUVOGameChest::VELDRIM_addRowKjhgfdEffect(const Dictionary* where) {
    addLineEffect("hornExplode.plist", where);
}

void ZUVOGameChest::VELDRIM_addColKjhgfdEffect(const Dictionary* where) {
    addLineEffect("vertExplode.plist", where);
}

void ZUVOGameChest::addLineEffect(const char* particles, const Dictionary* where) {
    playSound("stripe_active.mp3");
    addParticles(m_pChestBg, particles, {where->string("xPos").toFloat(), where->string("yPos").toFloat()}, kZFlying,
                 2);
}

void ZUVOGameChest::VELDRIM_onKjhgfdAddLineV1(Node* node) {
    ZUVOCandys::stretch(node);
}

// Single cells

void ZUVOGameChest::VELDRIM_clearsKjhgfdWithTime(Tile* tile, float delay) {
    afterBeforeRefill(delay, [tile] { VELDRIM_onKjhgfdClearWithTime(tile); });
}

void ZUVOGameChest::VELDRIM_addColorKjhgfdBombEffect(float delay, Tile* tile) {
    // The halo is placed at the piece, so a tile without one gets no effect.
    if (!tile->holdsPiece()) return;
    const Ref<Node> halo = Node::create();
    place(m_pChestBg, halo, tile->getVELDRIM_TheCandy()->position(), kZHalo);
    for (const char* picture : {"rectbomb_effect1.png", "rectbomb_effect2.png"}) {
        Sprite* ring = addSprite(halo, picture, {});
        ring->setScale(0);
        // Starts at size zero and so stays unseen during the delay; it then grows for 0.3 seconds
        // and fades for 0.15.
        ring->runAction(act::sequence(
            act::after(delay, VELDRIM_onKjhgfdColorEffects), act::scaleTo(kHaloGrowSeconds, 1.3f),
            act::together(act::scaleTo(kHaloFadeSeconds, 2.5f), act::fadeOut(kHaloFadeSeconds)), act::removeSelf()));
    }
    // Removed when the rings are done: with a delay of 0.2 that is after 0.65 seconds.
    halo->runAction(act::sequence(act::delay(delay + kHaloGrowSeconds + kHaloFadeSeconds), act::removeSelf()));
}

void ZUVOGameChest::VELDRIM_onKjhgfdColorEffects() {
    playSound("color_bomb_effect.mp3");
}

void ZUVOGameChest::VELDRIM_onKjhgfdLightningAnimEnd(Node* bolt, Tile* tile) {
    addParticles(m_pChestBg, "disappear.plist", tile->centre(), kZFlying, 2);
    bolt->removeFromParent();
}

void ZUVOGameChest::VELDRIM_onKjhgfdGenLightning(Tile* tile) {
    if (tile->holdsCandy()) tile->getVELDRIM_TheCandy()->light();
}

void ZUVOGameChest::VELDRIM_onKjhgfdClearBigColorBombObstruct(const Dictionary* tiles) {
    if (Tile* tile = tiles->find<Tile>("pTmpTile")) tile->clear();
}

void ZUVOGameChest::VELDRIM_onKjhgfdClearBigColorBombCandy(const Dictionary* tiles) {
    Tile* tile = tiles->find<Tile>("pTmpTile");
    // A special among the candies fires here, unlike in the obstruct variant above, which clears
    // whatever the tile holds. The candy may have gone since the effect began, so it is checked
    // again.
    if (tile && tile->holdsCandy()) VELDRIM_onKjhgfdClearOrExplode(tile);
}

void ZUVOGameChest::VELDRIM_addClearKjhgfdAllEffect(const Dictionary* tiles) {
    m_bIsBombEffectAdded = true;
    if (Tile* target = tiles->find<Tile>("TargetTile")) VELDRIM_clearsKjhgfdWithTime(target, kTargetClearDelay);
}

void ZUVOGameChest::VELDRIM_onKjhgfdClearAllEffctEnd(const Dictionary* tiles) {
    // A key without a tile is skipped.
    for (const char* key : {"FirstTile", "SecondTile"}) {
        if (Tile* tile = tiles->find<Tile>(key)) tile->clear();
    }
    m_bIsBombEffectAdded = false;
    VELDRIM_repairsKjhgfd();
}

void ZUVOGameChest::VELDRIM_onKjhgfdAddBombEffectEnds() {
    m_bIsBombEffectAdded = false;
    // Must be emptied before the next move, or columns would pass over the tiles hit in this one.
    m_lineClearedTiles.clear();
    VELDRIM_repairsKjhgfd();
}

// One cell after another

void ZUVOGameChest::queueSequenceClear(Tile* tile) {
    // The queue keeps its order, and the flag stays up until no queued tile holds a candy.
    m_sequenceTiles.push_back(tile);
    m_bIsClearingBySequence = true;
}

void ZUVOGameChest::VELDRIM_clearsKjhgfdTileBySequence(float) {
    // Clears one tile per call. Entries are not taken out one by one; a cleared tile is skipped
    // because it no longer holds a candy, and so is one emptied by something else.
    if (const auto next = std::ranges::find_if(m_sequenceTiles, &Tile::holdsCandy); next != m_sequenceTiles.end()) {
        m_pReadyToRemoveTiles->add(*next);
        return VELDRIM_clearTheKjhgfdTile();
    }
    // Nothing is left to clear, so the queue is dropped and the flag lowered before the one refill
    // for the whole sequence.
    m_sequenceTiles.clear();
    m_bIsClearingBySequence = false;
    requestRefillAfter(kSequenceEndSeconds);
}
