#pragma once

#include "engine/scene/Grid.h"

namespace engine {

/// A grid whose cells share their corners, so that it bends like a sheet. Cells are drawn column by column.
class Grid3D : public Grid {
public:
    Grid3D(GridSize size, const Rect& area);

    /// There is one more vertex each way than there are cells.
    Vec3 vertex(int column, int row) const { return corner(indexOf(column, row)); }
    Vec3 originalVertex(int column, int row) const { return crossing(column, row); }
    void setVertex(int column, int row, Vec3 position) { corner(indexOf(column, row)) = position; }

private:
    int indexOf(int column, int row) const { return column * (gridSize().rows + 1) + row; }
};

}  // namespace engine
