/*
 * Finds runs of equal candies, in two ways. The count over the whole board starts with
 * VELDRIM_resetMatchKjhgfdCount, which forgets old runs, and then goes through rows and columns,
 * storing lengths in the tiles and filling m_pReadyToRemoveTiles and m_pSurroundings. Clusters are
 * grown from that removal set, so they need the count to have run. The tests further down look at
 * single cells or a planned piece, and some of them add to the removal set as well.
 */
#include <algorithm>

#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kCascadePause = 0.125f;

}  // namespace

// Null gives false, which is what stops reachOf at the edge of the board. A candy in a cage still
// matches; under any other obstacle it does not.
bool ZUVOGameChest::VELDRIM_checkTheKjhgfdIsMatchableCandyTile(const Tile* tile) {
    return tile && tile->holdsCandy() && isMatchable(tile->candyType()) &&
           (!tile->hasObstacle() || isCage(tile->getVELDRIM_TheObstructType()));
}

/// Colour bombs can be swapped like any candy, but never form a run.
bool ZUVOGameChest::canRun(const Tile* tile) {
    return VELDRIM_checkTheKjhgfdIsMatchableCandyTile(tile) && tile->candyType() != CandyColorBomb;
}

TileList ZUVOGameChest::VELDRIM_getKjhgfdSurroundings(const Tile* tile) const {
    TileList neighbours;
    for (const Step side : kSides) {
        Tile* neighbour = neighbourOf(tile, side);
        if (neighbour && neighbour->getVELDRIM_TheTileType() != TileNone) neighbours.push_back(neighbour);
    }
    return neighbours;
}

void ZUVOGameChest::addSurroundings(const Tile* tile) {
    for (Tile* neighbour : VELDRIM_getKjhgfdSurroundings(tile)) m_pSurroundings->add(neighbour);
}

/// The pieces of the cell's kind that follow it in one direction, under an obstacle or not.
TileList ZUVOGameChest::armOf(const Tile* tile, Step direction) const {
    TileList arm;
    const CandyType type = tile->candyType();
    for (Tile* next = neighbourOf(tile, direction); next && next->holdsCandyOf(type);
         next = neighbourOf(next, direction)) {
        arm.push_back(next);
    }
    return arm;
}

/// How many cells after this one, in one direction, would be part of a run with it.
int ZUVOGameChest::reachOf(const Tile* tile, Step direction) const {
    // The cell itself is not counted or tested, so callers check it with canRun and add 1.
    int reach = 0;
    for (const Tile* next = neighbourOf(tile, direction); canRun(next) && next->candyType() == tile->candyType();
         next = neighbourOf(next, direction)) {
        ++reach;
    }
    return reach;
}

/// The run through the cell along one axis, its far end first; empty when there is none.
TileList ZUVOGameChest::runThrough(const Tile* tile, Step along) const {
    TileList run;
    if (!canRun(tile)) return run;
    // With two equal candies ahead and one behind, the length is 2 + 1 + 1 = 4, and the offsets
    // below go 2, 1, 0, -1.
    const int ahead = reachOf(tile, along);
    const int behind = reachOf(tile, -along);
    if (ahead + behind + 1 < kRunLength) return run;
    for (int offset = ahead; offset >= -behind; --offset) run.push_back(neighbourOf(tile, along, offset));
    return run;
}

// The count over the whole board

float ZUVOGameChest::VELDRIM_resetMatchKjhgfdCount() {
    // The pause is the default; a tile that reports a time of its own replaces it, and the last
    // one reported is returned.
    float seconds = kCascadePause;
    for (Tile* tile : tiles()) {
        tile->forgetRuns();
        seconds = tile->cleanOnGrass().value_or(seconds);
        seconds = tile->dirtyOnDust().value_or(seconds);
    }
    return seconds;
}

// A row's lengths go into MatchAtY and a column's into MatchAtX: the name gives the coordinate
// that stays fixed along the run.
void ZUVOGameChest::VELDRIM_checkTheKjhgfdRowMatchCount() {
    for (int y = 0; y < m_nBoxHeight; ++y) countLine(VELDRIM_getKjhgfdTile(0, y), kRight, &Tile::setVELDRIM_MatchAtY);
}

void ZUVOGameChest::VELDRIM_checkTheKjhgfdColMatchCount() {
    for (int x = 0; x < m_nBoxWidth; ++x) countLine(VELDRIM_getKjhgfdTile(x, 0), kUp, &Tile::setVELDRIM_MatchAtX);
}

void ZUVOGameChest::countLine(const Tile* tile, Step along, void (Tile::*setLength)(int)) {
    while (tile) {
        // A cell that cannot run counts as a line of 1, so the walk still moves on. In A A A B the
        // first step covers three cells and the next one starts at B.
        const int length = canRun(tile) ? reachOf(tile, along) + 1 : 1;
        for (int offset = length - 1; length >= kRunLength && offset >= 0; --offset) {
            Tile* member = neighbourOf(tile, along, offset);
            VELDRIM_addMatchedKjhgfdTileToRemoveArray(member);
            (member->*setLength)(length);
        }
        tile = neighbourOf(tile, along, length);
    }
}

void ZUVOGameChest::VELDRIM_addMatchedKjhgfdTileToRemoveArray(Tile* tile) {
    if (!tile || !tile->holdsCandy()) return;
    m_pReadyToRemoveTiles->add(tile);
    // A caged candy is listed for removal but does not pass the hit on to its neighbours.
    if (!tile->hasObstacle()) addSurroundings(tile);
}

// Clusters

Ref<TileSet> ZUVOGameChest::VELDRIM_getMatchedKjhgfdTileByTile(Tile* tile) const {
    Ref<TileSet> cluster = TileSet::create();
    if (tile && tile->holdsCandy() && !isHitByNeighbours(tile->candyType())) {
        // The seed goes in without a look at the removal set, and before the search, so that its
        // neighbours do not lead back to it.
        cluster->add(tile);
        VELDRIM_findMatchKjhgfdTileBySeed(tile, cluster);
    }
    return cluster;
}

void ZUVOGameChest::VELDRIM_findMatchKjhgfdTileBySeed(const Tile* seed, TileSet* cluster) const {
    for (Tile* neighbour : VELDRIM_getKjhgfdSurroundings(seed)) {
        // `add` comes last, so that only fitting cells get in. It fails for a cell already in the
        // cluster, and this ends the recursion.
        if (neighbour->holdsCandyOf(seed->candyType()) && m_pReadyToRemoveTiles->contains(neighbour) &&
            cluster->add(neighbour)) {
            VELDRIM_findMatchKjhgfdTileBySeed(neighbour, cluster);
        }
    }
}

// Tests for the move search, the shuffle and the set-up

bool ZUVOGameChest::VELDRIM_isMatchedKjhgfdAtTile(const Tile* tile) {
    // The column is tried only when the row has no run, so where two runs cross only the row's
    // cells are added. This is more than a question: the run found goes into
    // m_pReadyToRemoveTiles.
    TileList run = runThrough(tile, kRight);
    if (run.empty()) run = runThrough(tile, kUp);
    for (Tile* member : run) m_pReadyToRemoveTiles->add(member);
    return !run.empty();
}

bool ZUVOGameChest::VELDRIM_isExistMatchedKjhgfdChangeTwoTiles(Tile* a, Tile* b) {
    // When `a` has a run, `b` is not looked at and its cells are not added.
    if (!canCombine(a, b)) return VELDRIM_isMatchedKjhgfdAtTile(a) || VELDRIM_isMatchedKjhgfdAtTile(b);
    m_pReadyToRemoveTiles->add(a);
    m_pReadyToRemoveTiles->add(b);
    return true;
}

// Unlike the two tests above, it leaves the removal set as it is.
bool ZUVOGameChest::VELDRIM_isMatchedAtKjhgfdCurChest() const {
    return std::ranges::any_of(tiles(), [this](const Tile* tile) {
        return !runThrough(tile, kRight).empty() || !runThrough(tile, kUp).empty();
    });
}

bool ZUVOGameChest::VELDRIM_isMatchedFrontKjhgfdCandy(CandyType type, int x, int y, const TileArray* placed) const {
    const auto liesBeside = [&](Step side) {
        const Tile* neighbour = VELDRIM_getKjhgfdTile(x + side.dx, y + side.dy);
        return placed && neighbour && placed->contains(neighbour) && neighbour->holdsCandyOf(type);
    };
    // A cell without a piece in between counts too: the pieces will close up when they fall. An animal or a drop item
    // stands in the way.
    const auto continues = [&](Step side) {
        const Tile* far = VELDRIM_getKjhgfdTile(x + 2 * side.dx, y + 2 * side.dy);
        const Tile* near = VELDRIM_getKjhgfdTile(x + side.dx, y + side.dy);
        return far && far->holdsCandyOf(type) && (!near->holdsPiece() || near->candyType() == type);
    };
    // To the right and above, one equal piece in `placed` is enough to refuse; with `placed` null
    // these two never do. Below and to the left the second cell decides: for (2, 0), a piece of
    // the type at (0, 0) counts if (1, 0) holds the same type or no piece.
    return liesBeside(kRight) || liesBeside(kUp) || continues(kDown) || continues(kLeft);
}
