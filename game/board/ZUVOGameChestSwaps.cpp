/*
 * Looks for the runs that a swap of two cells makes, reading what the cells hold now, so the
 * pieces must be exchanged beforehand. A trial analysis only answers whether there is a run and
 * empties its sets again; the real one tries a colour bomb combination first and otherwise starts
 * the clearing wave. Both go through the same search, which fills the cells to remove and their
 * surroundings together and queues the special that a run earns.
 */
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"

using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

/// Returns how long the last change takes to show.
float letGroundAct(std::initializer_list<Tile*> tiles) {
    float seconds = 0;
    // A cell whose ground does nothing leaves the earlier time standing. If the first takes 0.3
    // seconds and the second gives no value, the result is still 0.3.
    for (Tile* tile : tiles) seconds = tile->cleanOnGrass().value_or(seconds);
    for (Tile* tile : tiles) seconds = tile->dirtyOnDust().value_or(seconds);
    return seconds;
}

}  // namespace

void ZUVOGameChest::beginAnalysis() {
    // The swap itself plays the first match sound, so the next wave counts up to 2. The repair
    // count at 0 gives plain candies their base score.
    m_nMatchSoundCount = 1;
    m_nRepairCount = 0;
    m_bIsLocked = true;
    VELDRIM_clearsKjhgfdReadyToRemove();
    m_pSurroundings->clear();
}

bool ZUVOGameChest::VELDRIM_analyzeKjhgfdMatchedAfterSwitchTile(Tile* first, Tile* second) {
    beginAnalysis();
    findSwapRuns(first, second);
    const bool makesRun = !m_pReadyToRemoveTiles->isEmpty();
    VELDRIM_clearsKjhgfdReadyToRemove();
    m_pSurroundings->clear();
    return makesRun;
}

bool ZUVOGameChest::VELDRIM_analyzeKjhgfdMatched(Tile* first, Tile* second) {
    beginAnalysis();
    stopVELDRIM_TipsTimer();
    // A positive delay means that the combination took place, so no runs are searched for.
    if (const float delay = VELDRIM_checkTheKjhgfdColorBomb(first, second); delay > 0) {
        after(delay, [this] { VELDRIM_clearsKjhgfdBombse(); });
        return true;
    }

    findSwapRuns(first, second);
    if (m_pReadyToRemoveTiles->isEmpty()) return false;
    playSound("gem_match1.mp3");
    ++m_nStepsSinceAnimal;
    m_bHasAnimalTarget = false;
    VELDRIM_clearsKjhgfdAllSurroundings(letGroundAct({first, second}));
    return true;
}

// The helpers want the cells in grid order, so the counts trade places along with the cells. With
// first at x 4 and second at x 3, second goes in as the left cell and still gets its own count.
void ZUVOGameChest::findSwapRuns(Tile* first, Tile* second) {
    int firstCount = 0;
    int secondCount = 0;
    if (first->getY() == second->getY()) {
        if (first->getX() < second->getX()) {
            VELDRIM_checkTheKjhgfdMatchedWithRight(first, second, firstCount, secondCount);
        } else {
            VELDRIM_checkTheKjhgfdMatchedWithRight(second, first, secondCount, firstCount);
        }
        VELDRIM_analyzeKjhgfdColMatch(first, firstCount);
        VELDRIM_analyzeKjhgfdColMatch(second, secondCount);
    } else if (first->getX() == second->getX()) {
        if (first->getY() < second->getY()) {
            VELDRIM_checkTheKjhgfdMatchedWithUP(first, second, firstCount, secondCount);
        } else {
            VELDRIM_checkTheKjhgfdMatchedWithUP(second, first, secondCount, firstCount);
        }
        VELDRIM_analyzeKjhgfdRowMatch(second, secondCount);
        VELDRIM_analyzeKjhgfdRowMatch(first, firstCount);
    }
}

void ZUVOGameChest::VELDRIM_checkTheKjhgfdMatchedWithRight(Tile* left, Tile* right, int& leftCount, int& rightCount) {
    checkOutwardRun(right, kRight, rightCount);
    checkOutwardRun(left, kLeft, leftCount);
}

void ZUVOGameChest::VELDRIM_checkTheKjhgfdMatchedWithUP(Tile* lower, Tile* upper, int& lowerCount, int& upperCount) {
    checkOutwardRun(upper, kUp, upperCount);
    checkOutwardRun(lower, kDown, lowerCount);
}

/// Along the swap, a run is three long at most: more than two equal pieces in a line can't have been lying there.
void ZUVOGameChest::checkOutwardRun(Tile* tile, Step outwards, int& count) {
    if (!canRun(tile)) return;
    const TileList arm = armOf(tile, outwards);
    if (arm.size() < kRunLength - 1) return;
    // The arm leaves out the cell itself: two equal neighbours and the cell make three. Only the
    // neighbours are added here; analyzeCrossingRun adds the cell.
    count = kRunLength;
    for (int i = 0; i < kRunLength - 1; ++i) addRunTile(arm[i]);
}

void ZUVOGameChest::VELDRIM_analyzeKjhgfdColMatch(Tile* tile, int outwardCount) {
    analyzeCrossingRun(tile, outwardCount, kUp, HornBomb);
}

void ZUVOGameChest::VELDRIM_analyzeKjhgfdRowMatch(Tile* tile, int outwardCount) {
    analyzeCrossingRun(tile, outwardCount, kLeft, VertBomb);
}

void ZUVOGameChest::analyzeCrossingRun(Tile* tile, int outwardCount, Step along, BombType stripe) {
    if (!canRun(tile)) return;
    TileList run = armOf(tile, along);
    for (Tile* behind : armOf(tile, -along)) run.push_back(behind);
    run.push_back(tile);

    const bool hasOutwardRun = outwardCount == kRunLength;
    if (run.size() < kRunLength) {
        if (hasOutwardRun) addRunTile(tile);
        return;
    }
    for (Tile* member : run) addRunTile(member);
    // The order decides which special wins: a run of stripe length that also has an outward run
    // earns RectBomb, not the stripe.
    if (run.size() >= kColourBombRun) {
        VELDRIM_chestKjhgfdGenBomb(tile, ColorBomb);
    } else if (hasOutwardRun) {
        VELDRIM_chestKjhgfdGenBomb(tile, RectBomb);
    } else if (run.size() == kStripeRun) {
        VELDRIM_chestKjhgfdGenBomb(tile, stripe);
    }
}

void ZUVOGameChest::addRunTile(Tile* tile) {
    m_pReadyToRemoveTiles->add(tile);
    addSurroundings(tile);
}
