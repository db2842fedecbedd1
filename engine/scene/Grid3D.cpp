/*
 * Builds the whole mesh in the constructor, adding corners column by column because indexOf counts
 * them that way.
 */
#include "engine/scene/Grid3D.h"

namespace engine {

Grid3D::Grid3D(GridSize size, const Rect& area) : Grid(size, area) {
    for (int column = 0; column <= gridSize().columns; ++column) {
        for (int row = 0; row <= gridSize().rows; ++row) {
            addCorner(column, row);
            // A cell is added with its top right corner, when its other three exist. With 2 rows,
            // the first cell uses corners 0, 3, 1 and 4.
            if (column == 0 || row == 0) continue;
            addCell(indexOf(column - 1, row - 1), indexOf(column, row - 1), indexOf(column - 1, row),
                    indexOf(column, row));
        }
    }
}

}  // namespace engine
