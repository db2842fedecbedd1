/*
 * Builds a grid whose neighbouring tiles share no corners, so that each can move alone. The
 * constructor stores four corners per tile, and tile() and setTile() find them again through
 * firstCornerOf().
 */
#include "engine/scene/TiledGrid.h"

namespace engine {

// Transforms x and y only; each corner keeps its depth.
TiledGrid::Tile TiledGrid::Tile::mapped(const Affine& transform) const {
    const auto map = [&](Vec3 point) {
        const Vec2 moved = transform.apply({point.x, point.y});
        return Vec3{moved.x, moved.y, point.z};
    };
    return {map(bottomLeft), map(bottomRight), map(topLeft), map(topRight)};
}

TiledGrid::TiledGrid(GridSize size, const Rect& area) : Grid(size, area) {
    // Columns outside, rows inside, as firstCornerOf() counts: with 12 rows, tile (2, 3) starts at
    // corner (2 * 12 + 3) * 4 = 108.
    for (int column = 0; column < gridSize().columns; ++column) {
        for (int row = 0; row < gridSize().rows; ++row) {
            // This order of corners is the one that tile() and setTile() use.
            addCorner(column, row);
            addCorner(column + 1, row);
            addCorner(column, row + 1);
            addCorner(column + 1, row + 1);
            const int first = firstCornerOf(column, row);
            addCell(first, first + 1, first + 2, first + 3);
        }
    }
}

TiledGrid::Tile TiledGrid::tile(int column, int row) const {
    const int first = firstCornerOf(column, row);
    return {corner(first), corner(first + 1), corner(first + 2), corner(first + 3)};
}

// Taken from the grid's crossings rather than the stored corners, so setTile() doesn't change it.
TiledGrid::Tile TiledGrid::originalTile(int column, int row) const {
    return {crossing(column, row), crossing(column + 1, row), crossing(column, row + 1), crossing(column + 1, row + 1)};
}

void TiledGrid::setTile(int column, int row, const Tile& tile) {
    const int first = firstCornerOf(column, row);
    corner(first) = tile.bottomLeft;
    corner(first + 1) = tile.bottomRight;
    corner(first + 2) = tile.topLeft;
    corner(first + 3) = tile.topRight;
}

}  // namespace engine
