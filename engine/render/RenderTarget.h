#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that the renderer can draw into (Renderer::pushTarget). The texture may outlive it.
class RenderTarget : public Object {
public:
    enum class Orientation { Upright, UpsideDown };

    RenderTarget(Size size, float density, Orientation orientation = Orientation::Upright);
    ~RenderTarget() override;

    Texture* texture() const { return texture_.get(); }
    Orientation orientation() const { return orientation_; }

private:
    friend class Renderer;

    void bind();
    /// Few pictures need depth or stencil, and they would double the memory of the others.
    void requireDepthAndStencil();
    void forgetStaleNames();

    Ref<Texture> texture_;
    Orientation orientation_;
    unsigned framebuffer_ = 0;
    unsigned depthAndStencil_ = 0;
    unsigned deviceGeneration_ = 0;
};

}  // namespace engine
