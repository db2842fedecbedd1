#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Wraps a node while nobody can see it. Its pictures are then decoded on a worker and uploaded one to a frame, where
/// its first frame would otherwise wait for them all.
class Preloader : public DrawWrapper {
public:
    void draw(Renderer& renderer, const std::function<void()>& drawContent) override {
        renderer.setPreloading(true);
        drawContent();
        renderer.setPreloading(false);
    }
};

}  // namespace engine
