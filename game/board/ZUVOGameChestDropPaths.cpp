/*
 * Works out where pieces fall and animates them there. A path is built by asking nextDropTile for
 * one step after another, then cut into straight stretches that become the moves of one sequence.
 * The cells are updated before the animation starts, so pieces handled later in the pass already
 * see the new gaps.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOChestRepairParts.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kSecondsPerRow = 0.125f;
/// Every cascade makes a fall a little quicker, up to a point.
constexpr float kGainPerCascade = 0.125f * 0.125f;
constexpr int kMostGains = 6;
constexpr float kShortestFall = 0.0625f;
constexpr float kGrassSeconds = 0.3f;

Step stepBetween(const Tile* from, const Tile* to) {
    return {to->getX() - from->getX(), to->getY() - from->getY()};
}

}  // namespace

Tile* ZUVOGameChest::VELDRIM_findPortalKjhgfdIn(const Tile* portalOut) const {
    // The portal lists run in parallel, so an entrance and its exit share an index.
    return m_pPortalInArray->at(m_pPortalOutArray->indexOf(portalOut));
}

Tile* ZUVOGameChest::VELDRIM_findPortalKjhgfdOut(const Tile* portalIn) const {
    return m_pPortalOutArray->at(m_pPortalInArray->indexOf(portalIn));
}

TileList ZUVOGameChest::VELDRIM_entranceForKjhgfdNewCandy(int column) const {
    TileList entrances;
    // Goes from the top row down, so the highest entrance comes first.
    for (int y = m_nBoxHeight - 1; y >= 0; --y) {
        Tile* tile = VELDRIM_getKjhgfdTile(column, y);
        if (tile && tile->getVELDRIM_TheTileType() == TileEntrance) entrances.push_back(tile);
    }
    return entrances;
}

bool ZUVOGameChest::VELDRIM_isExitCandyToKjhgfdDropAtTile(const Tile* tile) const {
    return !m_pRepairParts->VELDRIM_checkKjhgfdColNeedFall(tile);
}

// Straight down wins over the diagonals, and left over right. A diagonal is taken just when
// VELDRIM_checkKjhgfdColNeedFall holds for the cell there. Null means that the piece stays, as it
// does on an exit.
Tile* ZUVOGameChest::nextDropTile(const Tile* tile) const {
    if (tile->getVELDRIM_TheTileType() == TileExit) return nullptr;
    if (Tile* below = m_pRepairParts->VELDRIM_getTileKjhgfdLower(tile); below && below->isFree()) return below;
    for (const int side : {-1, 1}) {
        Tile* beside = neighbourOf(tile, {side, -1});
        if (beside && beside->isFree() && !VELDRIM_isExitCandyToKjhgfdDropAtTile(beside)) return beside;
    }
    return nullptr;
}

TileList ZUVOGameChest::VELDRIM_dropPathKjhgfdForTile(Tile* tile) const {
    TileList path;
    // Portals may lead back to a cell that is on the path already.
    for (; tile && std::ranges::find(path, tile) == path.end(); tile = nextDropTile(tile)) path.push_back(tile);
    return path;
}

// Neighbouring stretches share the corner cell. The path (2,5), (2,4), (2,3), (1,2) gives one
// stretch from (2,5) to (2,3) and another from (2,3) to (1,2). A path of one cell gives none.
std::vector<TileList> ZUVOGameChest::VELDRIM_cutPathKjhgfdByCol(const TileList& path) {
    std::vector<TileList> stretches;
    for (size_t i = 1; i < path.size(); ++i) {
        const bool turns = i == 1 || stepBetween(path[i - 1], path[i]) != stepBetween(path[i - 2], path[i - 1]);
        if (turns) stretches.push_back({path[i - 1]});
        stretches.back().push_back(path[i]);
    }
    return stretches;
}

float ZUVOGameChest::VELDRIM_repairSingleKjhgfdRow(int row) {
    float longest = 0;
    for (int x = 0; x < m_nBoxWidth; ++x) {
        Tile* tile = VELDRIM_getKjhgfdTile(x, row);
        if (!tile || !tile->holdsMovablePiece()) continue;
        const TileList path = VELDRIM_dropPathKjhgfdForTile(tile);
        // The path includes the starting cell, so a size of 1 means there is nowhere to fall.
        if (path.size() > 1) longest = std::max(longest, dropAlong(path));
    }
    // The falls of a row run side by side, so the longest one counts, not the sum.
    return longest;
}

float ZUVOGameChest::dropAlong(const TileList& path) {
    ZUVOCandys* piece = path.front()->getVELDRIM_TheCandy();
    Tile* end = path.back();
    path.front()->setPiece(nullptr);
    end->setPiece(piece);

    // The first match gives no gain; from a count of 7 on it stays at 6 gains, or 0.09375 seconds
    // per stretch.
    const float gain = kGainPerCascade * static_cast<float>(std::clamp(m_nMatchSoundCount - 1, 0, kMostGains));
    act::List steps;
    for (const TileList& stretch : VELDRIM_cutPathKjhgfdByCol(path)) {
        const float seconds = std::max(kSecondsPerRow * static_cast<float>(stretch.size() - 1) - gain, kShortestFall);
        steps.push_back(act::easeIn(act::moveTo(seconds, stretch.back()->centre()), 2));
    }
    steps.push_back(act::call(VELDRIM_playLandSFXKjhgfd));
    // This extra step is part of the sequence, so its time counts in the returned duration.
    if (end->getVELDRIM_TheCoverType() == CoverGrass && VELDRIM_isCandyInKjhgfdTargets(piece)) {
        steps.push_back(act::after(kGrassSeconds, [end = Ref(end)] { VELDRIM_onKjhgfdLastTileDropAnimEndV1(end); }));
    }
    return piece->runAction(act::sequence(std::move(steps)))->duration();
}

void ZUVOGameChest::VELDRIM_playLandSFXKjhgfd() {
    playSound("fruit_land.mp3");
}

void ZUVOGameChest::VELDRIM_onKjhgfdLastTileDropAnimEndV1(Tile* tile) {
    // Looks at the cell again, because the piece may have left it since landing.
    if (tile->holdsCandy()) tile->getVELDRIM_TheCandy()->countOneMore();
}

void ZUVOGameChest::VELDRIM_onKjhgfdNewCandyAddedV2(ZUVOCandys* piece) {
    piece->countOneMore();
}
