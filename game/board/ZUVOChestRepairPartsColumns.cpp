/*
 * Follows a column down or up from a cell, stepping through portals and gaps, to answer what the
 * passes of a refill ask: is there room below, can the column still give way, will anything come
 * from above. The walks start at the neighbour, not at the cell they are given, and a hole, the
 * board's edge or an obstacle ends them.
 */
#include "engine/core/Log.h"
#include "game/board/ZUVOChestRepairParts.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

/// Portals can bend a column into a ring, so every walk has a limit.
constexpr int kMostLinks = 1000;

bool is(const Tile* tile, TileType type) {
    // Null has no type, so a walk can test its next cell without checking it first.
    return tile && tile->getVELDRIM_TheTileType() == type;
}
bool endsColumn(const Tile* tile) {
    return !tile || is(tile, TileNone);
}

}  // namespace

Tile* ZUVOChestRepairParts::VELDRIM_getKjhgfdTile(int x, int y) const {
    return m_pGameChest->VELDRIM_getKjhgfdTile(x, y);
}

Tile* ZUVOChestRepairParts::VELDRIM_findPortalKjhgfdIn(const Tile* portalOut) const {
    return m_pGameChest->VELDRIM_findPortalKjhgfdIn(portalOut);
}

Tile* ZUVOChestRepairParts::VELDRIM_findPortalKjhgfdOut(const Tile* portalIn) const {
    return m_pGameChest->VELDRIM_findPortalKjhgfdOut(portalIn);
}

Tile* ZUVOChestRepairParts::VELDRIM_getTileKjhgfdLower(const Tile* tile) const {
    if (is(tile, TilePortalIn)) {
        if (Tile* portalOut = VELDRIM_findPortalKjhgfdOut(tile)) return portalOut;
        log::debug("portal entrance %d,%d has no exit", tile->getX(), tile->getY());
    }
    // Also the way on for a portal entrance whose exit isn't found.
    return m_pGameChest->neighbourOf(tile, kDown);
}

/// The next cell up the column, pass-through or not.
Tile* ZUVOChestRepairParts::cellFeeding(const Tile* tile) const {
    if (is(tile, TilePortalOut)) {
        if (Tile* portalIn = VELDRIM_findPortalKjhgfdIn(tile)) return portalIn;
        log::debug("portal exit %d,%d has no entrance", tile->getX(), tile->getY());
    }
    return m_pGameChest->neighbourOf(tile, kUp);
}

Tile* ZUVOChestRepairParts::VELDRIM_getTileKjhgfdUpper(const Tile* tile) const {
    // For a gap this gives its topmost cell, not the one above it: from row 2, with rows 3 and 4
    // pass-through and row 5 solid, the result is row 4.
    Tile* upper = cellFeeding(tile);
    while (is(upper, TileEmpty) && is(cellFeeding(upper), TileEmpty)) upper = cellFeeding(upper);
    return upper;
}

bool ZUVOChestRepairParts::VELDRIM_checkKjhgfdNeedThroughAir(const Tile* tile) const {
    int room = 0;
    for (int link = 0; link < kMostLinks; ++link) {
        tile = VELDRIM_getTileKjhgfdLower(tile);
        if (endsColumn(tile) || tile->hasObstacle()) break;
        if (!is(tile, TileEmpty)) ++room;
        // A piece inside a gap adds no room of its own but will need some, so it counts as -1. A
        // filled ordinary cell comes to 0, an empty one to 1.
        if (tile->holdsPiece()) --room;
        if (is(tile, TileExit)) break;
    }
    return room > 0;
}

bool ZUVOChestRepairParts::VELDRIM_checkKjhgfdColFirm(const Tile* tile) const {
    for (int link = 0; link < kMostLinks; ++link) {
        tile = VELDRIM_getTileKjhgfdLower(tile);
        if (endsColumn(tile) || tile->hasObstacle()) return true;
        // A gap is skipped before the test for a piece, since being empty doesn't make it a place
        // to settle.
        if (is(tile, TileEmpty)) continue;
        if (!tile->holdsPiece()) return false;
        if (is(tile, TileExit)) return true;
    }
    // A full ring of portals ends up here: its pieces can move round, so it isn't firm.
    return false;
}

bool ZUVOChestRepairParts::VELDRIM_checkKjhgfdColNeedFall(const Tile* tile) const {
    // Every pass-through cell is looked at: a piece on its way through one would be left hanging if its place were
    // taken.
    for (int link = 0; link < kMostLinks && !is(tile, TileEntrance); ++link) {
        tile = cellFeeding(tile);
        // Tested before the piece: whatever an obstacle holds won't come down, so the cell has to
        // be filled from the side.
        if (endsColumn(tile) || tile->hasObstacle()) return true;
        if (tile->holdsPiece()) return false;
    }
    return false;
}
