/*
 * Finds the swaps that a board allows and checks that a board at rest is consistent. Both walk the
 * cells of the chest and change nothing. The audit compares cells and sprites in both directions:
 * each cell must have its sprites in place, and each sprite on the board's background must have a
 * cell or another reason to be there. Faults come back as text, the first one found ending the
 * search, and an empty string means none.
 */
#include "tools/drive/runner/BoardAudit.h"

#include <algorithm>

#include "engine/scene/ParticleSystem.h"
#include "game/board/LargeObstacle.h"
#include "game/board/ZUVOBottomTiles.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOChestRepairParts.h"
#include "game/board/ZUVOConveyBelts.h"
#include "game/board/ZUVOCoveredItem.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyObstructs.h"

namespace drive {

using namespace engine;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kTolerance = 0.5f;

bool isMovable(const Tile* tile) {
    return tile && tile->holdsPiece() && !tile->hasObstacle();
}

// Whether the piece of `from` would stand in a run once it is on `to`. Each arm counts like pieces
// outward from `to`, and the moved piece itself makes the third: two on the left, or one on either
// side, are enough. One on the left and one above are not, as they lie on different lines.
bool makesRun(const ZUVOGameChest& chest, const Tile* from, const Tile* to) {
    if (!ZUVOGameChest::VELDRIM_checkTheKjhgfdIsMatchableCandyTile(from)) return false;
    // It has no colour to line up; legalSwaps leaves it to canCombine.
    if (from->candyType() == CandyColorBomb) return false;
    const auto arm = [&](board::Step direction) {
        int length = 0;
        // Stops at `from`, whose piece has moved away and must not be counted twice.
        for (const Tile* next = chest.neighbourOf(to, direction); next && next != from;
             next = chest.neighbourOf(next, direction), ++length) {
            if (!ZUVOGameChest::VELDRIM_checkTheKjhgfdIsMatchableCandyTile(next)) break;
            if (next->candyType() != from->candyType()) break;
        }
        return length;
    };
    return arm(board::kLeft) + arm(board::kRight) >= 2 || arm(board::kUp) + arm(board::kDown) >= 2;
}

std::string describe(Vec2 point) {
    return std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y));
}

std::string nameOf(const Tile* tile) {
    return "cell " + describe(Vec2(tile->getX(), tile->getY()));
}

// A sprite without a parent isn't drawn, so it fails even when its position is right.
bool isOnCell(const Node* sprite, const Tile* tile) {
    return sprite && sprite->parent() && sprite->position().distance(tile->centre()) <= kTolerance;
}

std::string findCellFault(const ZUVOGameChest& chest, const Tile* tile) {
    if (tile->getVELDRIM_TheCoverType() != CoverNone && !isOnCell(tile->getVELDRIM_TheCoverItem(), tile)) {
        return "the cover of " + nameOf(tile) + " is not on it";
    }
    if (tile->hasObstacle() && !isOnCell(tile->getVELDRIM_TheObstruct(), tile)) {
        return "the obstacle of " + nameOf(tile) + " is not on it";
    }
    // After a refill that was cut short, empty cells are to be expected. Covers and obstacles have
    // been checked by now.
    if (chest.refill().wasCutShort()) return {};
    const Tile* above = chest.neighbourOf(tile, board::kUp);
    const auto isPlain = [](const Tile* cell) {
        return cell->getVELDRIM_TheTileType() == TileNormal || cell->getVELDRIM_TheTileType() == TileEntrance;
    };
    // An empty cell is a fault only if something could have filled it: a free piece on a plain
    // cell right above, or its being an entrance with nothing above. An empty cell under an
    // obstacle passes.
    const bool isFedFromAbove = isMovable(above) && isPlain(above) && isSolidTile(tile->getVELDRIM_TheTileType());
    const bool isOpenEntrance = tile->getVELDRIM_TheTileType() == TileEntrance && !above;
    return tile->isFree() && (isFedFromAbove || isOpenEntrance) ? nameOf(tile) + " was not refilled" : "";
}

/// A sprite belongs to a cell, is part of the scenery, or is an effect that is still playing.
bool isAccountedFor(const ZUVOGameChest& chest, Node* sprite) {
    if (sprite->runningActionCount() > 0 || sprite->zOrder() == board::kZPortal) return true;
    if (as<ParticleSystem>(sprite) || as<ZUVOConveyBelts>(sprite)) return true;
    return std::ranges::any_of(chest.tiles(), [sprite](const Tile* tile) {
        // A large obstacle is centred on a block of cells, not on one, so it is recognised by its
        // offset from a cell that bears such an obstacle.
        const bool isUnderIt = isLargeObstacle(tile->getVELDRIM_TheObstructType()) && as<LargeObstacle>(sprite) &&
                               sprite->position() == tile->centre() + board::kToBlockCentre;
        return isUnderIt || tile->getVELDRIM_TheCandy() == sprite || tile->getVELDRIM_TheCoverItem() == sprite ||
               tile->getVELDRIM_TheObstruct() == sprite || tile->getVELDRIM_TheBottomTile() == sprite;
    });
}

}  // namespace

std::vector<Swap> legalSwaps(const ZUVOGameChest& chest) {
    std::vector<Swap> swaps;
    for (const Tile* from : chest.tiles()) {
        // Right and up are enough: every pair of neighbours is met once, from its left or lower
        // cell, so no swap is listed twice.
        for (const board::Step step : {board::kRight, board::kUp}) {
            const Tile* to = chest.neighbourOf(from, step);
            if (!isMovable(from) || !isMovable(to)) continue;
            // Either of the two pieces may be the one that makes the run, hence both directions.
            if (ZUVOGameChest::canCombine(from, to) || makesRun(chest, from, to) || makesRun(chest, to, from)) {
                swaps.push_back({from->getX(), from->getY(), to->getX(), to->getY()});
            }
        }
    }
    return swaps;
}

std::optional<Swap> firstLegalSwap(const ZUVOGameChest& chest) {
    const std::vector<Swap> swaps = legalSwaps(chest);
    return swaps.empty() ? std::nullopt : std::optional(swaps.front());
}

std::string findStrayPiece(const ZUVOGameChest& chest) {
    // First from the cells to their pieces: each must be there, be shown and lie within the
    // tolerance.
    for (const Tile* tile : chest.tiles()) {
        if (!tile->holdsPiece()) continue;
        const std::string cell = "the piece of " + nameOf(tile);
        const Node* piece = tile->getVELDRIM_TheCandy();
        if (!piece || !piece->isShown()) return cell + " can't be seen";
        const Vec2 offset = piece->position() - tile->centre();
        if (offset.length() > kTolerance) return cell + " is off by " + describe(offset);
    }
    // Then from the sprites back to the cells. This finds a piece that is still on the board
    // though its cell has let go of it, which the loop above can't see.
    for (Node* child : chest.VELDRIM_getChestKjhgfdBg()->children()) {
        const auto holdsIt = [child](const Tile* tile) { return tile->getVELDRIM_TheCandy() == child; };
        const auto* piece = as<ZUVOCandys>(child);
        if (piece && !piece->hasLeftBoard() && std::ranges::none_of(chest.tiles(), holdsIt)) {
            return "no cell holds the piece at " + describe(child->position());
        }
    }
    return {};
}

std::string auditRestingBoard(const ZUVOGameChest& chest) {
    // A last, hopeless shuffle is still being shown when the lost dialog opens.
    if (chest.isLostToShuffling()) return {};
    // The checks below presume a board that has settled; with a refill due, empty cells would be
    // reported as faults.
    if (chest.isRefillPending()) return "a refill is still to come";
    if (std::string fault = findStrayPiece(chest); !fault.empty()) return fault;
    for (const Tile* tile : chest.tiles()) {
        if (std::string fault = findCellFault(chest, tile); !fault.empty()) return fault;
    }
    for (Node* sprite : chest.VELDRIM_getChestKjhgfdBg()->children()) {
        if (!isAccountedFor(chest, sprite)) return "nothing owns the sprite at " + describe(sprite->position());
    }
    if (chest.VELDRIM_isMatchedAtKjhgfdCurChest()) return "a run was left on the board";
    // A board that is locked, or a level that is ending, may well be without a move.
    const bool awaitsMove = chest.getVELDRIM_GameState() < GameStateEnding && !chest.getIsLocked();
    return awaitsMove && !firstLegalSwap(chest) ? "there is no move, yet the level goes on" : "";
}

}  // namespace drive
