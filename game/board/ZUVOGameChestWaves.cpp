/*
 * Drives a clearing wave as a chain of timed steps, each scheduling the next once its own effects
 * have had time to show. Neighbours are hit first, then machines react, then jelly and dirt
 * spread, and later the collected cells are cleared and a refill is requested. A clock holds that
 * refill back until delays and pending hits are over. After it the board is searched again, and a
 * new match starts another wave. The steps share the removal set and the surroundings, so these
 * must stay filled until the last step that reads them.
 */
#include <algorithm>

#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOChestRepairParts.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kNeighbourHitSeconds = 0.15f;
constexpr float kClearSeconds = 0.2f;
constexpr int kMatchSounds = 6;

}  // namespace

void ZUVOGameChest::VELDRIM_clearsKjhgfdAllSurroundings(float extraDelay) {
    after(hitSurroundings() + extraDelay, [this] { VELDRIM_genAllObstructKjhgfdWithDelay(); });
}

void ZUVOGameChest::VELDRIM_clearsKjhgfdSurroundingWithDelay(float extraDelay) {
    const float hitSeconds = hitSurroundings();
    const float animalSeconds = VELDRIM_checkTheKjhgfdAnimalAction();
    // The hits and the animals act at the same time, so the longer one counts; the extra delay
    // comes on top. Hits of 0.15, animals of 0.4 and a delay of 0.1 make 0.5 seconds.
    after(std::max(hitSeconds, animalSeconds) + extraDelay, [this] { VELDRIM_genAllObstructKjhgfdWithDelay(); });
}

float ZUVOGameChest::hitSurroundings() {
    float seconds = 0;
    for (Tile* tile : *m_pSurroundings) seconds = std::max(seconds, VELDRIM_affectTheKjhgfdTile(tile));
    return seconds;
}

float ZUVOGameChest::VELDRIM_affectTheKjhgfdTile(Tile* tile) {
    const bool isHit = isDisappearObstacle(tile->getVELDRIM_TheObstructType()) ||
                       (tile->holdsFreeCandy() && isHitByNeighbours(tile->candyType()));
    if (!isHit) return 0;
    tile->clear();
    return kNeighbourHitSeconds;
}

void ZUVOGameChest::VELDRIM_genAllObstructKjhgfdWithDelay(float) {
    float seconds = 0;
    for (Tile* tile : *m_pSurroundings) {
        const ObstructType type = tile->getVELDRIM_TheObstructType();
        // Obstacles of the disappearing kind had their turn in hitSurroundings and must not react
        // twice in one wave.
        if (type == ObstructNone || isDisappearObstacle(type)) continue;
        seconds = std::max(seconds, VELDRIM_machineKjhgfdChanged(type, tile));
    }
    after(seconds, [this] { VELDRIM_checkTheKjhgfdIsDirtyCandy(); });
}

void ZUVOGameChest::VELDRIM_checkTheKjhgfdIsDirtyCandy(float) {
    VELDRIM_checkTheKjhgfdJellyIncrease();

    const auto isDirty = [](const Tile* tile) {
        return tile->holdsCandy() && tile->getVELDRIM_TheCandy()->getVELDRIM_IsDirty();
    };
    TileList seeds;
    // The seeds are picked before any candy is dirtied, so dirt made in this pass doesn't spread
    // further in the same pass.
    std::ranges::copy_if(*m_pReadyToRemoveTiles, std::back_inserter(seeds), isDirty);

    float seconds = 0;
    for (Tile* seed : seeds) {
        const Ref<TileSet> cluster = VELDRIM_getMatchedKjhgfdTileByTile(seed);
        for (const Tile* tile : *cluster) {
            if (!isDirty(tile)) seconds = tile->getVELDRIM_TheCandy()->VELDRIM_dirtyKjhgfdCandy();
        }
    }
    after(seconds, [this] { VELDRIM_clearsKjhgfdBombse(); });
}

void ZUVOGameChest::VELDRIM_checkTheKjhgfdJellyIncrease(float) {
    for (Tile* seed : *m_pReadyToRemoveTiles) {
        if (!seed->hasOpenJelly()) continue;
        const Ref<TileSet> cluster = VELDRIM_getMatchedKjhgfdTileByTile(seed);
        for (Tile* tile : *cluster) {
            if (tile->hasObstacle()) continue;
            // The mark is used up at once by the next call, which lays jelly only where the cell
            // has no cover yet.
            tile->setVELDRIM_IsCreaseJelly(true);
            tile->VELDRIM_checkAdddKjhgfdJelly();
        }
    }
}

void ZUVOGameChest::VELDRIM_clearTheKjhgfdTile() {
    lock();
    for (Tile* tile : m_pReadyToRemoveTiles->snapshot()) tile->clear();
    VELDRIM_clearsKjhgfdReadyToRemove();
    // Must follow the clears: a queued special is only created in a cell that has become free.
    VELDRIM_addGenKjhgfdBomb();
    requestRefillAfter(kClearSeconds);
}

// The refill's clock

void ZUVOGameChest::requestRefillAfter(float seconds) {
    after(seconds, [this] { VELDRIM_repairsKjhgfd(); });
}

void ZUVOGameChest::VELDRIM_repairsKjhgfd() {
    m_bNeedRepair = true;
    VELDRIM_setDelayKjhgfdToRepair(kRefillMargin);
    // Raises the score of later plain candies: 10 points before the first refill, 20 after one
    // request, 30 after two.
    ++m_nRepairCount;
}

void ZUVOGameChest::VELDRIM_setDelayKjhgfdToRepair(float seconds) {
    // A request can lengthen the wait but not shorten it: with 0.5 seconds left, asking for 0.2
    // changes nothing.
    m_fRefillDelay = std::max(m_fRefillDelay, seconds);
}

void ZUVOGameChest::VELDRIM_onKjhgfdCheckRepair(float dt) {
    m_fRefillDelay -= dt;
    if (!m_bNeedRepair || m_fRefillDelay > 0 || m_nPendingHits > 0) return;
    // Lowered before the refill starts, so that a request made during the start is kept.
    m_bNeedRepair = false;
    m_fRefillDelay = 0;
    m_pRepairParts->VELDRIM_startToNewKjhgfdRepair();
}

bool ZUVOGameChest::isRefillPending() const {
    return m_bNeedRepair || m_nPendingHits > 0 || m_pRepairParts->isUnderWay();
}

// After the refill

void ZUVOGameChest::VELDRIM_haveMoreKjhgfd() {
    lock();
    ++m_nRefillsSinceStable;
    const float pause = VELDRIM_resetMatchKjhgfdCount();
    VELDRIM_clearsKjhgfdReadyToRemove();
    m_pSurroundings->clear();
    m_bIsClearingAnyTypeOfBombFlg = false;
    // Their refill ends in this pass again. Going on now would unlock the board under their throws.
    if (!m_pWaitingMachineTiles->isEmpty()) return fireWaitingMachines();

    // Both counts come before the specials, which are chosen from the run lengths stored in the
    // cells.
    VELDRIM_checkTheKjhgfdRowMatchCount();
    VELDRIM_checkTheKjhgfdColMatchCount();
    VELDRIM_checkTheKjhgfdAndGenBomb();
    VELDRIM_resetObstructKjhgfdBomb();
    VELDRIM_resetObstructKjhgfdFruitDish();
    if (m_pReadyToRemoveTiles->isEmpty()) return VELDRIM_checkTheKjhgfdSpecialAction();

    ++m_nMatchSoundCount;
    // From the sixth sound on, longer chains repeat gem_match6.mp3.
    playSound("gem_match" + std::to_string(std::min(m_nMatchSoundCount, kMatchSounds)) + ".mp3");
    VELDRIM_clearsKjhgfdSurroundingWithDelay(pause);
}

void ZUVOGameChest::fireWaitingMachines() {
    float seconds = 0;
    for (Tile* tile : m_pWaitingMachineTiles->snapshot()) {
        seconds = std::max(seconds, VELDRIM_machineKjhgfdChanged(tile->getVELDRIM_TheObstructType(), tile));
    }
    // Emptied before the next pass, which would otherwise fire the same machines again instead of
    // looking for matches.
    m_pWaitingMachineTiles->clear();
    afterBeforeRefill(seconds, [this] { VELDRIM_onKjhgfdLAfterBurketPopCandy(); });
}
