#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its node colour and opacity.
class ColorLayer : public Layer {
public:
    /// As large as the window.
    static Ref<ColorLayer> create(Color4 color);
    static Ref<ColorLayer> create(Color4 color, Size size);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
