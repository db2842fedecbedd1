#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that the renderer can draw into (Renderer::pushTarget). The texture may outlive it.
class RenderTarget : public Object {
public:
    enum class Orientation { Upright, UpsideDown };

    RenderTarget(Size size, float density, Orientation orientation = Orientation::Upright,
                 Opacity opacity = Opacity::Translucent);
    /// Draws into that texture, which came from another target.
    RenderTarget(Ref<Texture> texture, Orientation orientation);
    ~RenderTarget() override;

    Texture* texture() const { return m_texture.get(); }
    Orientation orientation() const { return m_orientation; }

private:
    friend class Renderer;

    void bind();
    /// Few pictures need depth or stencil, and they would double the memory of the others.
    void requireDepthAndStencil();
    void forgetStaleNames();

    Ref<Texture> m_texture;
    Orientation m_orientation;
    unsigned m_framebuffer = 0;
    unsigned m_depthAndStencil = 0;
    unsigned m_deviceGeneration = 0;
};

}  // namespace engine
