#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr Step kArms[] = {kLeft, kDown, kUp, kRight};

}  // namespace

void ZUVOGameChest::VELDRIM_addReadyKjhgfdToGenBomb(Tile* tile, BombType bomb, CandyType colour) {
    if (isPlainColour(colour)) m_pReadyToGenBombs.push_back({tile, bomb, colour});
}

void ZUVOGameChest::VELDRIM_chestKjhgfdGenBomb(Tile* tile, BombType bomb) {
    if (tile->holdsCandy() && !VELDRIM_checkTheKjhgfdCompleteLevel()) {
        VELDRIM_addReadyKjhgfdToGenBomb(tile, bomb, tile->candyType());
    }
}

/// The strongest special that a run can make comes first, and uses the run up.
void ZUVOGameChest::VELDRIM_checkTheKjhgfdAndGenBomb() {
    for (Tile* tile : tiles()) {
        if (tile->getVELDRIM_MatchAtY() >= kColourBombRun) {
            queueAlongRun(tile, kRight, tile->getVELDRIM_MatchAtY(), ColorBomb);
        } else if (tile->getVELDRIM_MatchAtX() >= kColourBombRun) {
            queueAlongRun(tile, kUp, tile->getVELDRIM_MatchAtX(), ColorBomb);
        }
    }
    // The bomb of a crossing belongs to the crossing cell. When a cage holds its candy there, it is not earned.
    for (Tile* tile : tiles()) {
        if (tile->getVELDRIM_MatchAtX() < kRunLength || tile->getVELDRIM_MatchAtY() < kRunLength) continue;
        VELDRIM_clearsKjhgfdMatchedValueAtTile(tile);
        VELDRIM_chestKjhgfdGenBomb(tile, RectBomb);
    }
    for (Tile* tile : tiles()) {
        if (tile->getVELDRIM_MatchAtY() == kStripeRun) {
            queueAlongRun(tile, kRight, kStripeRun, VertBomb);
        } else if (tile->getVELDRIM_MatchAtX() == kStripeRun) {
            queueAlongRun(tile, kUp, kStripeRun, HornBomb);
        }
    }
}

/// In the middle of the run, or as near to it as a free candy lies on the way back to its start.
void ZUVOGameChest::queueAlongRun(Tile* start, Step along, int length, BombType bomb) {
    Tile* target = start;
    for (int offset = length / 2; offset > 0 && target == start; --offset) {
        Tile* tile = neighbourOf(start, along, offset);
        if (tile && tile->holdsFreeCandy()) target = tile;
    }
    VELDRIM_clearsKjhgfdMatchedValueAtTile(target);
    VELDRIM_chestKjhgfdGenBomb(target, bomb);
}

void ZUVOGameChest::VELDRIM_clearsKjhgfdMatchedValueAtTile(Tile* tile) {
    tile->forgetRuns();
    if (!tile->holdsCandy()) return;
    for (const Step arm : kArms) {
        for (Tile* member : armOf(tile, arm)) member->forgetRuns();
    }
}

void ZUVOGameChest::VELDRIM_addGenKjhgfdBomb() {
    bool hasAppeared = false;
    for (const auto& [tile, bomb, colour] : std::exchange(m_pReadyToGenBombs, {})) {
        const Ref<ZUVOCandys> piece = tile->isFree() ? ZUVOCandys::create(colour, BombNone, false) : nullptr;
        if (!piece) continue;
        addPiece(tile, piece);
        piece->VELDRIM_changedKjhgfdToBomb(bomb, true);
        hasAppeared = true;
    }
    if (hasAppeared) playSound("bomb_create.mp3");
}
