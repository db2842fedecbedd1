#pragma once

#include <optional>
#include <utility>

#include "engine/render/Device.h"

namespace engine {

/// The OpenGL ES 2 back end. Its context must be current whenever it is used.
class GlesDevice final : public Device {
public:
    GlesDevice();

    unsigned createTexture(int width, int height, PixelFormat format, const void* pixels, bool mipmaps) override;
    void updateTexture(unsigned texture, const PixelRect& block, PixelFormat format, const void* pixels) override;
    bool supportsMipmaps(int width, int height) const override;
    int lastMipmapLevel() const override;
    void setMipmap(unsigned texture, int level, const Image& image) override;
    void setSampling(unsigned texture, Filter filter, Wrap wrap, bool mipmaps) override;
    void deleteTexture(unsigned texture) override;
    unsigned linkProgram(const std::string& vertexShader, const std::string& fragmentShader) override;
    void useProgram(unsigned program) override;
    int uniformLocation(unsigned program, const char* name) override;
    void setUniform(int location, std::span<const float> values) override;
    void deleteProgram(unsigned program) override;
    unsigned createFramebuffer(unsigned texture) override;
    unsigned attachDepthAndStencil(int width, int height) override;
    unsigned boundFramebuffer() override;
    void bindFramebuffer(unsigned framebuffer) override;
    void deleteFramebuffer(unsigned framebuffer, unsigned depthAndStencil) override;
    void setViewport(const PixelRect& viewport, bool mirrored) override;
    void setScissor(const std::optional<PixelRect>& scissor) override;
    void setDepthTest(bool enabled) override;
    void setFaceCulling(bool enabled) override;
    void writeStencil(unsigned bit, bool value) override;
    void testStencil(unsigned bits) override;
    void clear(Color4 premultiplied) override;
    void clearDepth() override;
    void draw(const Vertex* vertices, std::span<const std::uint16_t> indices, unsigned texture, bool blended) override;
    void prepareForCustomDrawing() override;
    void finishCustomDrawing() override;
    void readPixels(const PixelRect& block, std::uint8_t* rgba) override;

private:
    void bindTexture(unsigned texture);
    void setBlending(bool enabled);
    /// Forgets what the driver holds.
    void forgetState();

    bool m_isVersion3 = false;
    bool m_hasFullNpot = false;
    /// What the driver holds, so that it hears only of a change: after the pause between frames each call to it costs
    /// about a microsecond, and most of the state stays the same from one flush, and one frame, to the next. Unknown
    /// until first set, and again after a custom command.
    std::optional<std::pair<PixelRect, bool>> m_viewport;
    std::optional<bool> m_scissorTest;
    std::optional<PixelRect> m_scissorBox;
    std::optional<unsigned> m_testedStencil;
    std::optional<Color4> m_clearColor;
    std::optional<unsigned> m_program;
    /// On the first texture unit, which is the active one.
    std::optional<unsigned> m_boundTexture;
    std::optional<bool> m_blending;
    /// The attribute arrays are on, no buffer is bound, and blending is premultiplied.
    bool m_isSetUpForDraws = false;
    /// Where the attribute arrays point.
    const Vertex* m_pointedVertices = nullptr;
};

}  // namespace engine
