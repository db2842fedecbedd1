#pragma once

#include "engine/scene/Grid.h"

namespace engine {

/// A grid of loose tiles, each with four corners of its own.
class TiledGrid : public Grid {
public:
    struct Tile {
        Vec3 bottomLeft;
        Vec3 bottomRight;
        Vec3 topLeft;
        Vec3 topRight;

        Tile mapped(const Affine& transform) const;
        Vec2 center() const { return {(bottomLeft.x + topRight.x) / 2, (bottomLeft.y + topRight.y) / 2}; }
    };

    TiledGrid(GridSize size, const Rect& area);

    Tile tile(int column, int row) const;
    Tile originalTile(int column, int row) const;
    void setTile(int column, int row, const Tile& tile);

private:
    int firstCornerOf(int column, int row) const { return (column * gridSize().rows + row) * 4; }
};

}  // namespace engine
