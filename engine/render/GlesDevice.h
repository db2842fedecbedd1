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
    void startDraws() override;
    void draw(const Vertex* vertices, std::span<const std::uint16_t> indices, unsigned texture, bool blended) override;
    void prepareForCustomDrawing() override;
    void readPixels(int width, int height, std::uint8_t* rgba) override;

private:
    bool m_isVersion3 = false;
    bool m_hasFullNpot = false;
    /// What the last draw of the run set up; nothing yet after startDraws.
    const Vertex* m_drawnVertices = nullptr;
    unsigned m_drawnTexture = 0;
    bool m_drawnBlended = false;
    /// What every frame sets again and seldom changes, so that the driver hears only of a change: after the pause
    /// between frames each call to it costs about a microsecond. Unknown until first set.
    std::optional<std::pair<PixelRect, bool>> m_viewport;
    std::optional<std::optional<PixelRect>> m_scissor;
    std::optional<unsigned> m_testedStencil;
};

}  // namespace engine
