#pragma once

#include "engine/scene/Grid3D.h"

namespace vosk {

/// A grid that is drawn as a solid sheet: nearer cells hide farther ones, and their backs are not seen.
class Lib_Grid3D : public engine::Grid3D {
public:
    /// Covers `size` from the world's origin; `flipped` shows the picture upside down. Null for an empty size.
    static engine::Ref<Lib_Grid3D> create(engine::Size gridSize, engine::Size size, bool flipped);
    using Grid3D::Grid3D;

protected:
    void beforeBlit(engine::Renderer& renderer) override;
    void afterBlit(engine::Renderer& renderer) override;
};

}  // namespace vosk
