#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Blend.h"
#include "engine/render/Bounds.h"
#include "engine/render/Image.h"

namespace engine {

class Batch;
class Device;
class Program;
class RenderTarget;
class Texture;
struct Vertex;

/// A corner of a triangle. `uv` is 0 to 1 with y from the top, and `color` has straight alpha.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color4 color{255, 255, 255, 255};
    /// Towards the viewer, in units. Only the depth test reads it.
    float depth = 0;
};

/// Counted since the last beginFrame.
struct DrawStatistics {
    int drawCalls = 0;
    int vertices = 0;
    int culledQuads = 0;
};

/// Draws what the nodes hand it, the later over the earlier. There is one, used on the frame thread.
///
/// Geometry is moved to world space on the processor, dropped when it is out of sight, and gathered in a Batch that
/// goes to the Device when some state has to change. Everything is premultiplied, so that an additive picture is only
/// one whose alpha is zero and shares a draw call with its neighbours. Until a host calls useGles(), the device is the
/// null one and every operation returns at once.
class Renderer {
public:
    static Renderer& instance();

    // Back ends

    /// What becomes of the pictures that were drawn into textures when drawing stops.
    enum class Drawn { Dropped, Kept };

    /// Starts drawing. An OpenGL ES 2 context with a stencil buffer must be current on this thread. Called again, it
    /// takes that one for a new context, the last one being gone. Textures that can be drawn again and have no copy
    /// of their pixels are drawn again at once (TextureMemory::setRedraw).
    void useGles();
    /// Stops drawing. To be called before that context goes. Kept, what was drawn into textures is read back, to come
    /// back on the next context: that takes a few milliseconds, and the textures' bytes until they are drawn again.
    void useNull(Drawn drawn = Drawn::Dropped);
    bool isDrawing() const { return m_drawing; }
    /// While set, frames go by as on the null back end. What is captured between them is still drawn.
    void setSkipsFrames(bool skips) { m_skipsFrames = skips; }
    Device& device() { return *m_device; }
    /// Changes with the back end; names that an earlier device gave out are void.
    unsigned deviceGeneration() const { return m_deviceGeneration; }

    // Frames

    /// Clears the bound framebuffer and maps (0, 0, designSize) onto the viewport, which may exceed the frame.
    void beginFrame(const Rect& viewportPixels, Size designSize);
    void endFrame();
    /// The bottom-left `width` by `height` pixels of what is being drawn into; transparent on the null back end.
    Image readPixels(int width, int height);
    const DrawStatistics& statistics() const { return m_statistics; }

    // Drawing. Tints have straight alpha, and a null program is the standard one.

    /// `uv` is 0 to 1 with y from the top.
    void drawQuad(const Texture& texture, const Rect& local, const Rect& uv, const Affine& toWorld, Color4 tint,
                  Program* program = nullptr, Blend blend = Blend::Normal);
    void fillRect(const Rect& local, const Affine& toWorld, Color4 color);
    /// Three indices to a triangle. Without a texture the vertices' colours fill it.
    void drawTriangles(const Texture* texture, std::span<const MeshVertex> vertices,
                       std::span<const std::uint16_t> indices, const Affine& toWorld, Program* program = nullptr,
                       Blend blend = Blend::Normal);
    /// Whether quads that all lie within `local` would each be culled, and none of their pictures fetched ahead: then
    /// they need not be drawn. They count as that many culled quads.
    bool isFarOutOfSight(const Rect& local, const Affine& toWorld, int pieces) {
        if (!m_drawing) return true;
        if (Bounds::of(toWorld.bounds(local)).overlaps(m_reach)) return false;
        m_statistics.culledQuads += pieces;
        return true;
    }
    /// What is in sight, or near enough to have its pictures fetched ahead, in world units: a quad wholly outside it
    /// draws nothing and fetches nothing.
    const Bounds& reach() const { return m_reach; }
    /// For what is drawn behind a cover: a quad whose picture is not ready is left out, and the picture got ready.
    void setPreloading(bool preloading);
    /// Sends what has been gathered to the device.
    void flush();

    // Clipping. Clips nest, and each lasts until its pop.

    /// Also narrows what counts as in sight.
    void pushScissor(const Rect& world);
    void popScissor();
    /// Keeps drawing inside (or, inverted, outside) what `drawShape` draws. With a threshold below 1, only pixels whose
    /// alpha exceeds it belong to the shape.
    void pushMask(const std::function<void()>& drawShape, bool inverted, float alphaThreshold);
    void popMask();

    // Passes

    /// Draws `area` of the world into the target from now on, free of the clips outside. Works between frames too.
    void pushTarget(RenderTarget& target, const Rect& area, std::optional<Color4> clearColor = Color4{0, 0, 0, 0});
    void popTarget();
    /// The same for a pass whose custom commands bind a framebuffer of their own, of that many pixels.
    void pushGroup(const Rect& area, Size pixels);
    void popGroup();
    /// Runs code that calls OpenGL itself, in its place in the drawing order; never on the null back end. It finds
    /// premultiplied blending on, no array buffer bound and no attribute array enabled.
    void runCustom(const std::function<void()>& command);
    /// For custom commands: adds to the statistics.
    void countDrawCalls(int drawCalls, int vertices);
    /// For custom commands: puts the current pass's viewport back.
    void restoreViewport();
    /// World space to clip space, column by column.
    const std::array<float, 16>& projection() const;

    /// Switching it on starts from an empty depth buffer.
    void setDepthTest(bool enabled);
    bool isDepthTesting() const { return m_depthTest; }
    /// Drops triangles whose corners run clockwise. Off unless asked for.
    void setFaceCulling(bool enabled);
    bool isFaceCulling() const { return m_faceCulling; }

private:
    struct Pass;

    Renderer();
    ~Renderer();

    void switchDevice(std::unique_ptr<Device> device, bool drawing, Drawn drawn);
    void popPass();
    void applyPass();
    void applyScissor();

    std::unique_ptr<Device> m_device;
    std::unique_ptr<Batch> m_batch;
    /// Never empty: the frame, then the targets and groups opened within it.
    std::vector<Pass> m_passes;
    /// Scratch space for drawTriangles.
    std::vector<Vertex> m_mesh;
    DrawStatistics m_statistics;
    /// What is in sight, or near enough to have its pictures fetched ahead.
    Bounds m_reach;
    unsigned m_deviceGeneration = 0;
    bool m_drawing = false;
    bool m_skipsFrames = false;
    bool m_isPreloading = false;
    bool m_depthTest = false;
    bool m_faceCulling = false;
};

}  // namespace engine
