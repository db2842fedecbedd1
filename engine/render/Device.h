#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// As the device reads it: in world space, with a premultiplied colour.
struct Vertex {
    Vec2 position;
    float depth;
    Vec2 uv;
    Color4 color;
};

/// From the framebuffer's bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class PixelFormat { Rgba8888, Rgb565 };

/// What the renderer asks of a graphics back end. Objects are known by name; 0 means none, or failure.
class Device {
public:
    virtual ~Device() = default;

    /// `mipmaps` says that they will follow. Null pixels leave the content undefined.
    virtual unsigned createTexture(int width, int height, PixelFormat format, const void* pixels, bool mipmaps) = 0;
    virtual void updateTexture(unsigned texture, const PixelRect& block, PixelFormat format, const void* pixels) = 0;
    virtual bool supportsMipmaps(int width, int height) const = 0;
    /// The last level that is sampled, where the device can be told to stop there; otherwise the levels go down to a
    /// single pixel, and every one of them is needed.
    virtual int lastMipmapLevel() const = 0;
    /// Level 1 is half the size of the texture, and so on.
    virtual void setMipmap(unsigned texture, int level, const Image& image) = 0;
    virtual void setSampling(unsigned texture, Filter filter, Wrap wrap, bool mipmaps) = 0;
    virtual void deleteTexture(unsigned texture) = 0;

    virtual unsigned linkProgram(const std::string& vertexShader, const std::string& fragmentShader) = 0;
    virtual void useProgram(unsigned program) = 0;
    virtual int uniformLocation(unsigned program, const char* name) = 0;
    /// One value, four, or the sixteen of a matrix.
    virtual void setUniform(int location, std::span<const float> values) = 0;
    virtual void deleteProgram(unsigned program) = 0;

    /// Leaves it bound.
    virtual unsigned createFramebuffer(unsigned texture) = 0;
    /// Attaches a new buffer to the bound framebuffer.
    virtual unsigned attachDepthAndStencil(int width, int height) = 0;
    virtual unsigned boundFramebuffer() = 0;
    virtual void bindFramebuffer(unsigned framebuffer) = 0;
    virtual void deleteFramebuffer(unsigned framebuffer, unsigned depthAndStencil) = 0;

    /// `mirrored` says that the projection turns the picture over, and with it the winding of its triangles.
    virtual void setViewport(const PixelRect& viewport, bool mirrored) = 0;
    virtual void setScissor(const std::optional<PixelRect>& scissor) = 0;
    virtual void setDepthTest(bool enabled) = 0;
    virtual void setFaceCulling(bool enabled) = 0;
    /// Fills one stencil bit with the opposite of `value`; from then on drawing writes `value` to it, and no colour.
    virtual void writeStencil(unsigned bit, bool value) = 0;
    /// Lets drawing through only where all these bits are set; none turns the test off.
    virtual void testStencil(unsigned bits) = 0;

    virtual void clear(Color4 premultiplied) = 0;
    virtual void clearDepth() = 0;
    /// Draws triangles with the current program.
    virtual void draw(const Vertex* vertices, std::span<const std::uint16_t> indices, unsigned texture,
                      bool blended) = 0;
    /// Before a command that calls OpenGL itself.
    virtual void prepareForCustomDrawing() = 0;
    /// After it: whatever the command changed, the device sets up again before it counts on it.
    virtual void finishCustomDrawing() = 0;
    /// Rows from the bottom.
    virtual void readPixels(const PixelRect& block, std::uint8_t* rgba) = 0;
};

}  // namespace engine
