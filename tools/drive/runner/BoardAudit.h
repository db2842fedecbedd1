#pragma once

#include <optional>
#include <string>
#include <vector>

class ZUVOGameChest;

/// Questions about a board at rest, answered from what a player sees of it.
namespace drive {

struct Swap {
    int fromX;
    int fromY;
    int toX;
    int toY;
};

/// The swaps that line up three pieces or combine specials, from the bottom left.
std::vector<Swap> legalSwaps(const ZUVOGameChest& board);
std::optional<Swap> firstLegalSwap(const ZUVOGameChest& board);

/// Names a piece that is off its cell, or that no cell holds. Empty when there is none.
std::string findStrayPiece(const ZUVOGameChest& board);

/// Everything that must hold when the board takes input or the level has ended: no refill is due, every piece, cover
/// and obstacle is on its cell, no sprite is ownerless, no cell that could fill is empty, no run lies about, and there
/// is a move unless the level has ended. Names the first thing that doesn't; empty when all is well.
std::string auditRestingBoard(const ZUVOGameChest& board);

}  // namespace drive
