#pragma once

#include "engine/core/Math.h"

/// Where things lie on the board picture. Column 0 is at the left and row 0 at the bottom.
namespace board {

constexpr float kCellSize = 70;
constexpr float kHalfCell = kCellSize / 2;
/// The margin that the frame takes on every side.
constexpr float kFrameSize = 14;
/// From the centre of a 2x2 block's bottom-left cell to the centre of the block.
constexpr engine::Vec2 kToBlockCentre{kHalfCell, kHalfCell};

constexpr engine::Vec2 cellCentre(int x, int y) {
    return {kFrameSize + (x + 0.5) * kCellSize, kFrameSize + (y + 0.5) * kCellSize};
}

/// A step on the grid.
struct Step {
    int dx = 0;
    int dy = 0;

    constexpr Step operator-() const { return {-dx, -dy}; }
    constexpr bool operator==(const Step&) const = default;
    constexpr engine::Vec2 times(float length) const { return engine::Vec2(dx, dy) * length; }
};

constexpr Step kUp{0, 1};
constexpr Step kDown{0, -1};
constexpr Step kLeft{-1, 0};
constexpr Step kRight{1, 0};
constexpr Step kSides[] = {kUp, kDown, kLeft, kRight};

// Z orders among the board picture's children.
constexpr int kZBelt = 1;
constexpr int kZBottomPiece = 1;
constexpr int kZCover = 2;
constexpr int kZUnderPiece = 3;
constexpr int kZPiece = 4;
constexpr int kZObstacle = 5;
constexpr int kZBlast = 6;
constexpr int kZCrumbs = 7;
constexpr int kZHalo = 8;
constexpr int kZFlying = 10;
constexpr int kZBurst = 11;
constexpr int kZPortal = 100;
constexpr int kZTip = 300;

}  // namespace board
