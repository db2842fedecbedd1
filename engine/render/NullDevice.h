/*
 * Answers each Device call without reaching a graphics API, so that Renderer can hold a device
 * from its constructor on and callers need no null check. Creating calls give out the name 0,
 * which Program and RenderTarget read as "nothing there", and the remaining operations leave
 * everything as it was.
 */
#pragma once

#include "engine/render/Device.h"

namespace engine {

/// The back end of a run without a picture.
class NullDevice final : public Device {
public:
    unsigned createTexture(int, int, PixelFormat, const void*, bool) override { return 0; }
    void updateTexture(unsigned, const PixelRect&, PixelFormat, const void*) override {}
    bool supportsMipmaps(int, int) const override { return false; }
    int lastMipmapLevel() const override { return 0; }
    void setMipmap(unsigned, int, const Image&) override {}
    void setSampling(unsigned, Filter, Wrap, bool) override {}
    void deleteTexture(unsigned) override {}
    // 0 is what Program::link takes for failure, so Program::use returns false and sets no
    // uniforms.
    unsigned linkProgram(const std::string&, const std::string&) override { return 0; }
    void useProgram(unsigned) override {}
    // The same answer as for a uniform that a program lacks.
    int uniformLocation(unsigned, const char*) override { return -1; }
    void setUniform(int, std::span<const float>) override {}
    void deleteProgram(unsigned) override {}
    unsigned createFramebuffer(unsigned) override { return 0; }
    unsigned attachDepthAndStencil(int, int) override { return 0; }
    unsigned boundFramebuffer() override { return 0; }
    void bindFramebuffer(unsigned) override {}
    void deleteFramebuffer(unsigned, unsigned) override {}
    void setViewport(const PixelRect&, bool) override {}
    void setScissor(const std::optional<PixelRect>&) override {}
    void setDepthTest(bool) override {}
    void setFaceCulling(bool) override {}
    void writeStencil(unsigned, bool) override {}
    void testStencil(unsigned) override {}
    void clear(Color4) override {}
    void clearDepth() override {}
    void draw(const Vertex*, std::span<const std::uint16_t>, unsigned, bool) override {}
    void prepareForCustomDrawing() override {}
    void finishCustomDrawing() override {}
    // The buffer keeps what the caller put there: Renderer::readPixels passes a fresh image, which
    // therefore stays transparent.
    void readPixels(const PixelRect&, std::uint8_t*) override {}
};

}  // namespace engine
