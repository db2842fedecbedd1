#pragma once

#include <string>

namespace engine {
class Dictionary;
}

/// The play screen shows a board of 11 x 9 cells at full size and shrinks a larger one to fit. Beyond twice that, a
/// cell would be less than half its size, too small to tell its piece or to touch it.
constexpr int kWidestBoard = 22;
constexpr int kTallestBoard = 18;

/// The most cells on which a cascade of so few colours still ends soon. A wave of few colours draws runs enough for the
/// next, so on more cells a move keeps the board locked for minutes, and on a large enough board for ever. In play, a
/// move's cascade of two colours took a minute and a half over 7 x 7 cells, and of three over 11 x 9; at times three
/// never ended on 16 x 12 cells, nor four on 22 x 18, while five end within seconds there.
constexpr int mostCellsForColours(int colours) {
    constexpr int kTwo = 49;
    constexpr int kThree = 99;
    constexpr int kFour = 192;
    switch (colours) {
        case 2: return kTwo;
        case 3: return kThree;
        case 4: return kFour;
        default: return colours < 2 ? 0 : kWidestBoard * kTallestBoard;
    }
}

/// Why the board can't be built from a level's configuration, naming the key and the cell; empty when it can.
/// What the set-up only skips, such as a portal off the board or a bottom piece that doesn't fit, is let through.
std::string findLevelFault(const engine::Dictionary& level);
