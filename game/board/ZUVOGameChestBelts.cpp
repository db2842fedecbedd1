/*
 * Moves everything on the conveyor belts one cell on, once for each time m_bNeedMoveBelts is set.
 * A cell's successor is its paired out cell, the belt cell ahead, or the start of the belt when it
 * ends. Cells are moved if following successors leads back to them; the contents change cells at
 * once, while the nodes catch up with an animation of kRideSeconds.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOConveyBelts.h"
#include "game/board/ZUVOCoveredItem.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyObstructs.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kRideSeconds = 0.5f;
constexpr float kHalfRide = kRideSeconds / 2;

bool isBelt(const Tile* tile) {
    return tile && tile->VELDRIM_KjhgfdHasDirection() && isSolidTile(tile->getVELDRIM_TheTileType());
}

Step headingOf(const Tile* tile) {
    return ZUVOConveyBelts::stepOf(tile->getVELDRIM_TheTileState());
}

/// Half a cell out of the old cell and half a cell into the new one, which need not be its neighbour.
void ride(Node* rider, Step leaving, Step arriving, Vec2 destination, bool leaps) {
    if (!rider) return;
    // On a straight belt the jump in the middle changes nothing: half a cell out of the old cell
    // is also half a cell before the new one.
    rider->runAction(act::sequence(act::moveBy(kHalfRide, leaving.times(kHalfCell)),
                                   act::place(destination - arriving.times(kHalfCell)),
                                   act::moveBy(kHalfRide, arriving.times(kHalfCell))));
    if (leaps) rider->runAction(act::sequence(act::scaleTo(kHalfRide, 0.5f), act::scaleTo(kHalfRide, 1)));
}

}  // namespace

float ZUVOGameChest::VELDRIM_checkTheKjhgfdConveyerBelt() {
    // Reads and resets the flag in one go, so a second call returns 0 until the flag is set again.
    if (!std::exchange(m_bNeedMoveBelts, false)) return 0;
    for (ZUVOConveyBelts* belt : m_pConveyerBelts) belt->VELDRIM_floowKjhgfd();

    float seconds = 0;
    TileSet visited;
    for (Tile* tile : tilesByColumnWhere(&Tile::VELDRIM_KjhgfdHasDirection)) {
        if (VELDRIM_checkTheKjhgfdCanDeliverCandy(tile, &visited)) seconds = kRideSeconds;
    }
    return seconds;
}

Tile* ZUVOGameChest::VELDRIM_getNextBeltInKjhgfdConfig(const Tile* tile) const {
    // The two lists run in parallel: the in cell at index 3 leads to the out cell at index 3.
    // Callers take null to mean that the cell has no partner.
    return m_pBeltOutTiles->at(m_pBeltInTiles->indexOf(tile));
}

Tile* ZUVOGameChest::VELDRIM_getNextTileByKjhgfdDirection(const Tile* tile) const {
    if (Tile* paired = VELDRIM_getNextBeltInKjhgfdConfig(tile)) return paired;
    if (!tile->VELDRIM_KjhgfdHasDirection()) return nullptr;
    const Step heading = headingOf(tile);
    if (Tile* ahead = neighbourOf(tile, heading); isBelt(ahead)) return ahead;

    // The belt ends here, and hands back to where it starts.
    Tile* start = neighbourOf(tile, -heading);
    while (start && (!isBelt(start) || isFedByBelt(start))) start = neighbourOf(start, -heading);
    return start;
}

bool ZUVOGameChest::isFedByBelt(const Tile* tile) const {
    return std::ranges::any_of(kSides, [&](Step side) {
        const Tile* neighbour = neighbourOf(tile, side);
        // The side points from the cell to the neighbour, so a heading of -side points back at the
        // cell. A left neighbour at (-1, 0) feeds it when heading (1, 0).
        return neighbour && headingOf(neighbour) == -side;
    });
}

bool ZUVOGameChest::isOnClosedBelt(const Tile* tile) const {
    const Tile* next = tile;
    // The step limit ends walks that run into a loop which does not contain the starting cell.
    for (int step = 0; step < m_pContent->count() && isBelt(next); ++step) {
        next = VELDRIM_getNextTileByKjhgfdDirection(next);
        if (next == tile) return true;
    }
    return false;
}

/// Anything but a closed belt would overwrite a piece at one end and double one at the other.
bool ZUVOGameChest::VELDRIM_checkTheKjhgfdCanDeliverCandy(Tile* tile, TileSet* visited) {
    if (visited->contains(tile)) return true;
    if (!isOnClosedBelt(tile)) return false;
    deliver(tile, *visited);
    return true;
}

/// The far end moves first, while every cell on the way there still remembers what it held.
void ZUVOGameChest::deliver(Tile* tile, TileSet& visited) {
    // Meeting the first cell again ends the recursion. With A, B and C in a loop, C writes into A
    // first, then B into C, then A into B, each from the locals of its own call. Empty cells are
    // passed on as well, so gaps travel with the belt.
    if (!visited.add(tile)) return;
    ZUVOCandys* piece = tile->getVELDRIM_TheCandy();
    ZUVOCoveredItem* cover = tile->getVELDRIM_TheCoverItem();
    ZUVOMyObstructs* obstacle = tile->getVELDRIM_TheObstruct();
    const ObstructType obstacleType = tile->getVELDRIM_TheObstructType();

    // Not null here, because the caller has checked that the belt is closed.
    Tile* next = VELDRIM_getNextTileByKjhgfdDirection(tile);
    deliver(next, visited);
    next->setPiece(piece);
    next->setCover(cover);
    next->setObstacle(obstacleType, obstacle);

    const Step leaving = headingOf(tile);
    // A paired out cell may head another way than the cell that was left, so the piece enters
    // along the new heading.
    const Step arriving = m_pBeltOutTiles->contains(next) ? headingOf(next) : leaving;
    for (Node* rider : std::initializer_list<Node*>{piece, obstacle, cover}) {
        ride(rider, leaving, arriving, next->centre(), next != neighbourOf(tile, leaving));
    }
}
