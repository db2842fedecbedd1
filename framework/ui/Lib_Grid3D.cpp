/*
 * Builds a grid from a cell count given as a size, and turns on face culling and the depth test
 * just for its blit.
 */
#include "framework/ui/Lib_Grid3D.h"

using namespace engine;

namespace vosk {

Ref<Lib_Grid3D> Lib_Grid3D::create(Size gridSize, Size size, bool flipped) {
    if (gridSize.isEmpty() || size.isEmpty()) return nullptr;
    // Fractions are cut off: 10.7 becomes 10 cells.
    const GridSize cells{static_cast<int>(gridSize.width), static_cast<int>(gridSize.height)};
    auto grid = make<Lib_Grid3D>(cells, Rect{{}, size});
    grid->setTextureFlipped(flipped);
    return grid;
}

void Lib_Grid3D::beforeBlit(Renderer& renderer) {
    renderer.setFaceCulling(true);
    renderer.setDepthTest(true);
}

void Lib_Grid3D::afterBlit(Renderer& renderer) {
    // Switches both off, whatever they were before the blit.
    renderer.setFaceCulling(false);
    renderer.setDepthTest(false);
}

}  // namespace vosk
