#pragma once

#include <optional>
#include <string>

class ZUVOGameChest;

/// Questions about a board at rest, answered from what a player sees of it.
namespace drive {

struct Swap {
    int fromX;
    int fromY;
    int toX;
    int toY;
};

/// The first swap, from the bottom left, that lines up three pieces or combines specials.
std::optional<Swap> firstLegalSwap(const ZUVOGameChest& board);

/// Names a piece that is off its cell, or that no cell holds. Empty when there is none.
std::string findStrayPiece(const ZUVOGameChest& board);

}  // namespace drive
