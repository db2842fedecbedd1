#include "tools/drive/runner/BoardAudit.h"

#include <algorithm>

#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"

namespace drive {

using namespace engine;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kTolerance = 0.5f;

bool isMovable(const Tile* tile) {
    return tile && tile->holdsPiece() && !tile->hasObstacle();
}

bool makesRun(const ZUVOGameChest& chest, const Tile* from, const Tile* to) {
    if (!ZUVOGameChest::VELDRIM_checkTheKjhgfdIsMatchableCandyTile(from)) return false;
    const auto arm = [&](board::Step direction) {
        int length = 0;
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

}  // namespace

std::optional<Swap> firstLegalSwap(const ZUVOGameChest& chest) {
    for (const Tile* from : chest.tiles()) {
        for (const board::Step step : {board::kRight, board::kUp}) {
            const Tile* to = chest.neighbourOf(from, step);
            if (!isMovable(from) || !isMovable(to)) continue;
            if (ZUVOGameChest::canCombine(from, to) || makesRun(chest, from, to) || makesRun(chest, to, from)) {
                return Swap{from->getX(), from->getY(), to->getX(), to->getY()};
            }
        }
    }
    return std::nullopt;
}

std::string findStrayPiece(const ZUVOGameChest& chest) {
    for (const Tile* tile : chest.tiles()) {
        if (!tile->holdsPiece()) continue;
        const std::string cell = "the piece of cell " + describe(Vec2(tile->getX(), tile->getY()));
        const Node* piece = tile->getVELDRIM_TheCandy();
        if (!piece || !piece->isShown()) return cell + " can't be seen";
        const Vec2 offset = piece->position() - tile->centre();
        if (offset.length() > kTolerance) return cell + " is off by " + describe(offset);
    }
    for (Node* child : chest.VELDRIM_getChestKjhgfdBg()->children()) {
        const auto holdsIt = [child](const Tile* tile) { return tile->getVELDRIM_TheCandy() == child; };
        if (as<ZUVOCandys>(child) && std::ranges::none_of(chest.tiles(), holdsIt)) {
            return "no cell holds the piece at " + describe(child->position());
        }
    }
    return {};
}

}  // namespace drive
