/*
 * Moves quads and meshes to world space, drops quads that are out of sight and gathers the rest in
 * a Batch. The last entry of m_passes says where drawing goes, with its projection and open clips;
 * pushing a target or group adds an entry, and popping it applies the one below again. Scissor,
 * target and depth test changes flush first, so that gathered geometry is drawn under the state it
 * was added with. m_batch exists whenever m_drawing is true, which is why drawing operations check
 * that flag before they touch it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Batch.h"
#include "engine/render/GlesDevice.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureMemory.h"

namespace engine {
namespace {

constexpr int kStencilBits = 8;
/// Depths from minus this to this, in units, fit the depth buffer.
constexpr float kDepthRange = 4096;
/// A picture is decoded ahead once it is within this share of the pass's width from coming into sight.
constexpr float kPrefetchShare = 0.6f;

// An alpha of zero covers nothing of what lies below, so the colour is added to it. It is cleared
// only after the weighting, which would otherwise turn the colour black: an additive {200, 100, 0,
// 128} becomes {100, 50, 0, 0}.
Color4 vertexColor(Color4 tint, Blend blend) {
    Color4 color = premultiplied(tint);
    if (blend == Blend::Additive) color.a = 0;
    return color;
}

/// A quad's corners in the world, anticlockwise from the local bottom-left one, and the box around them. They come
/// before its vertices, which are not made for what is culled.
struct Corners {
    Corners(const Rect& local, const Affine& toWorld)
        : points{toWorld.apply(local.origin()), toWorld.apply({local.right(), local.y}),
                 toWorld.apply({local.right(), local.top()}), toWorld.apply({local.x, local.top()})} {
        const auto [p0, p1, p2, p3] = points;
        // Rotation or a negative scale can make any of the four corners the outermost one, so all
        // of them are compared.
        bounds = {
            std::min(std::min(std::min(p0.x, p1.x), p2.x), p3.x), std::min(std::min(std::min(p0.y, p1.y), p2.y), p3.y),
            std::max(std::max(std::max(p0.x, p1.x), p2.x), p3.x), std::max(std::max(std::max(p0.y, p1.y), p2.y), p3.y)};
    }

    std::array<Vec2, 4> points;
    Bounds bounds;
};

// Needs at least one vertex; drawTriangles returns early when there is none.
Bounds boundsOf(std::span<const Vertex> vertices) {
    Bounds bounds = Bounds::of({vertices.front().position, Size{}});
    for (const Vertex& vertex : vertices) bounds.include(vertex.position.x, vertex.position.y);
    return bounds;
}

int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

/// Where drawing goes, and the clips that are open there.
struct Renderer::Pass {
    Pass(const PixelRect& pixels, const Rect& world, bool isMirrored)
        : viewport(pixels), area(world), mirrored(isMirrored), inSight(Bounds::of(world)) {
        // Maps the area onto -1 to 1 on both axes, so its width and height must not be zero. With
        // x from 0 to 800 the scale is 2 / 800 and the offset -1: 0 lands on -1, 400 on 0 and 800
        // on 1. A mirrored pass negates y.
        const float scaleX = 2 / area.width;
        const float scaleY = (mirrored ? -2.0f : 2.0f) / area.height;
        projection[0] = scaleX;
        projection[5] = scaleY;
        // Negative, so that a greater depth, which is nearer the viewer, gets a smaller clip z and
        // passes in front.
        projection[10] = -1 / kDepthRange;
        projection[12] = -(area.x + area.width / 2) * scaleX;
        projection[13] = -(area.y + area.height / 2) * scaleY;
        projection[15] = 1;
    }

    // Edges are rounded one by one and the size taken from the results, so neighbouring areas
    // share an edge without gap or overlap. At 2.5 pixels a unit, 1 to 3 becomes 3 to 8, and an
    // area starting at 3 begins at 8. In a mirrored pass rows count from the other end: of 100
    // rows, 10 to 30 gives y = 70 and a height of 20.
    PixelRect toPixels(const Bounds& world) const {
        const float scaleX = static_cast<float>(viewport.width) / area.width;
        const float scaleY = static_cast<float>(viewport.height) / area.height;
        const int left = toPixel((world.left - area.x) * scaleX);
        const int right = toPixel((world.right - area.x) * scaleX);
        const int bottom = toPixel((world.bottom - area.y) * scaleY);
        const int top = toPixel((world.top - area.y) * scaleY);
        return {viewport.x + left, viewport.y + (mirrored ? viewport.height - top : bottom), right - left,
                top - bottom};
    }

    // One bit for each open mask, from the lowest up: three masks give 7, none gives 0.
    unsigned stencilBits() const { return (1u << masks) - 1; }

    PixelRect viewport;
    Rect area;
    bool mirrored;
    std::array<float, 16> projection{};

    // The pass's area, narrowed by its open scissors. Masks don't change it.
    Bounds inSight;
    /// What was in sight before each open scissor.
    std::vector<Bounds> outerSights;
    int masks = 0;
    /// Masks within a mask's shape, and those beyond the stencil's bits, clip nothing.
    int ignoredMasks = 0;
    // Set while a mask's shape is being drawn, so that masks opened by the shape itself are only
    // counted.
    bool drawingMask = false;

    // Null for the frame and for groups, by which popTarget tells them from a target's pass.
    Ref<RenderTarget> target;
    unsigned outerFramebuffer = 0;
};

Renderer& Renderer::instance() {
    // Never destroyed: textures that statics hold report to it until the very end.
    static Renderer& renderer = *new Renderer;
    return renderer;
}

Renderer::Renderer() : m_device(std::make_unique<NullDevice>()) {
    // A stand-by pass of one unit, so that m_passes.back() is valid before the first beginFrame.
    m_passes.emplace_back(PixelRect{0, 0, 1, 1}, Rect{0, 0, 1, 1}, false);
}

Renderer::~Renderer() = default;

void Renderer::useGles() {
    switchDevice(std::make_unique<GlesDevice>(), true, Drawn::Dropped);
    TextureMemory::instance().redrawLost();
}

void Renderer::useNull(Drawn drawn) {
    switchDevice(std::make_unique<NullDevice>(), false, drawn);
}

void Renderer::switchDevice(std::unique_ptr<Device> device, bool drawing, Drawn drawn) {
    // What is still gathered may belong in a texture, so it is drawn before the pixels are read
    // back. Both need the old device, which is replaced further down.
    if (m_drawing && drawn == Drawn::Kept) {
        flush();
        TextureMemory::instance().keepDrawnPixels();
    }
    // The old context may be gone already. Its objects go with it, and their names must not reach the new one.
    m_drawing = false;
    ++m_deviceGeneration;
    // The batch refers to the device, so it goes before the device is replaced.
    m_batch.reset();
    TextureMemory::instance().forgetAll();
    m_device = std::move(device);
    m_drawing = drawing;
    if (m_drawing) m_batch = std::make_unique<Batch>(*m_device, m_statistics);
}

void Renderer::beginFrame(const Rect& viewportPixels, Size designSize) {
    // Draws what was gathered since the last frame while the old pass still applies, and before
    // the statistics are reset.
    flush();
    m_statistics = {};
    const PixelRect viewport{toPixel(viewportPixels.x), toPixel(viewportPixels.y), toPixel(viewportPixels.width),
                             toPixel(viewportPixels.height)};
    // The frame's clips keep their memory from one frame to the next.
    std::vector<Bounds> outerSights = std::move(m_passes.front().outerSights);
    outerSights.clear();
    // Also drops passes that were left open.
    m_passes.clear();
    m_passes.emplace_back(viewport, Rect{0, 0, designSize.width, designSize.height}, false).outerSights =
        std::move(outerSights);
    applyPass();
    if (m_skipsFrames) {
        // Turns the drawing operations into no-ops until endFrame. The batch stays, as the sign
        // that there is a device to return to.
        m_drawing = false;
    } else {
        m_device->clear({0, 0, 0, 255});
        // Pictures may be decoding on a worker meanwhile, for the frame to wait for when it draws them.
        if (m_batch) m_batch->linkSpriteProgram();
    }
}

void Renderer::endFrame() {
    if (m_skipsFrames) {
        m_drawing = m_batch != nullptr;
        if (m_drawing) TextureMemory::instance().finishCopies();
        return;
    }
    if (!m_drawing) return;
    flush();
    TextureMemory::instance().endFrame();
}

void Renderer::setPreloading(bool preloading) {
    m_isPreloading = preloading;
    if (preloading) TextureMemory::instance().screenPreloaded();
}

Image Renderer::readPixels(int width, int height) {
    flush();
    Image image(width, height);
    m_device->readPixels({0, 0, width, height}, image.data());
    // The device delivers the bottom row first, while an Image starts at the top. A mirrored pass
    // has its picture upside down in the framebuffer, so its rows arrive in the right order
    // already.
    if (!m_passes.back().mirrored) image.flipVertically();
    return image;
}

void Renderer::drawQuad(const Texture& texture, const Rect& local, const Rect& uv, const Affine& toWorld, Color4 tint,
                        Program* program, Blend blend) {
    if (!m_drawing || tint.a == 0) return;
    const Pass& pass = m_passes.back();
    const Corners corners(local, toWorld);
    const Bounds& bounds = corners.bounds;
    // What is scaled to nothing is about to pop up, and its picture need not hold up this frame.
    if (bounds.isEmpty() || !bounds.overlaps(pass.inSight)) {
        ++m_statistics.culledQuads;
        // In a pass 1000 units wide, a picture up to 600 units out of sight is fetched ahead.
        if (bounds.overlaps(pass.inSight, kPrefetchShare * pass.area.width)) texture.prefetch();
        return;
    }
    if (m_isPreloading && texture.isPending()) return texture.prefetch();
    const Color4 color = vertexColor(tint, blend);
    // Additive quads fail the alpha test, as vertexColor has set theirs to 0. A custom program may
    // give out any alpha, so its quads don't count as opaque either.
    const bool opaque = texture.isOpaque() && color.a == 255 && !program;
    m_batch->addQuad({texture.deviceName(), program, opaque}, bounds, corners.points, uv, color);
}

void Renderer::fillRect(const Rect& local, const Affine& toWorld, Color4 color) {
    if (!m_drawing || color.a == 0) return;
    const Corners corners(local, toWorld);
    if (corners.bounds.overlaps(m_passes.back().inSight)) {
        m_batch->addQuad({}, corners.bounds, corners.points, {}, premultiplied(color));
    } else {
        ++m_statistics.culledQuads;
    }
}

// Meshes are not culled here, whatever their position. Their vertices are rebuilt in m_mesh, whose
// memory is used again by the next call.
void Renderer::drawTriangles(const Texture* texture, std::span<const MeshVertex> vertices,
                             std::span<const std::uint16_t> indices, const Affine& toWorld, Program* program,
                             Blend blend) {
    if (!m_drawing || vertices.empty() || indices.empty()) return;
    m_mesh.clear();
    for (const MeshVertex& vertex : vertices) {
        m_mesh.push_back({toWorld.apply(vertex.position), vertex.depth, vertex.uv, vertexColor(vertex.color, blend)});
    }
    m_batch->add({texture ? texture->deviceName() : 0, program}, boundsOf(m_mesh), m_mesh, indices);
}

void Renderer::flush() {
    if (m_drawing) m_batch->flush();
}

void Renderer::pushScissor(const Rect& world) {
    flush();
    Pass& pass = m_passes.back();
    pass.outerSights.push_back(pass.inSight);
    // Clipped to what was in sight before, so an inner scissor can only narrow the outer one.
    pass.inSight = Bounds::of(world).clippedTo(pass.inSight);
    applyScissor();
}

void Renderer::popScissor() {
    Pass& pass = m_passes.back();
    // Only scissors of the current pass are seen here; a pop without a push does nothing.
    if (pass.outerSights.empty()) return;
    flush();
    pass.inSight = pass.outerSights.back();
    pass.outerSights.pop_back();
    applyScissor();
}

void Renderer::pushMask(const std::function<void()>& drawShape, bool inverted, float alphaThreshold) {
    if (!m_drawing) return;
    // A mask that can't be applied is still counted, so that its popMask doesn't close an outer
    // one.
    if (Pass& pass = m_passes.back(); pass.drawingMask || pass.masks == kStencilBits) {
        ++pass.ignoredMasks;
        return;
    }
    m_batch->setAlphaThreshold(alphaThreshold);
    if (m_passes.back().target) m_passes.back().target->requireDepthAndStencil();
    // Each mask has its own stencil bit: with two open, the third writes bit value 4, and the test
    // afterwards asks for 7.
    m_device->writeStencil(1u << m_passes.back().masks, !inverted);
    m_passes.back().drawingMask = true;
    drawShape();
    m_batch->setAlphaThreshold(1);
    // Looked up again because drawShape may open passes, and growing m_passes would leave an
    // earlier reference dangling.
    Pass& pass = m_passes.back();
    pass.drawingMask = false;
    ++pass.masks;
    m_device->testStencil(pass.stencilBits());
}

void Renderer::popMask() {
    Pass& pass = m_passes.back();
    // Ignored masks are the innermost ones, so they are popped first.
    if (pass.ignoredMasks > 0) {
        --pass.ignoredMasks;
    } else if (pass.masks > 0) {
        flush();
        --pass.masks;
        m_device->testStencil(pass.stencilBits());
    }
}

void Renderer::pushTarget(RenderTarget& target, const Rect& area, std::optional<Color4> clearColor) {
    flush();
    const Texture& texture = *target.texture();
    // An upright target is drawn mirrored, which puts the top row first in the texture.
    Pass pass({0, 0, texture.pixelWidth(), texture.pixelHeight()}, area,
              target.orientation() == RenderTarget::Orientation::Upright);
    pass.target = &target;
    pass.outerFramebuffer = m_device->boundFramebuffer();
    m_passes.push_back(std::move(pass));
    // In a skipped frame the texture isn't made, and a framebuffer without it would stay useless for good.
    if (!m_drawing) return;
    // What was drawn into it on a device that went comes back from its copy.
    if (!clearColor && !texture.isResident() && texture.keptBytes() == 0) clearColor = Color4{0, 0, 0, 0};
    target.bind();
    // Comes before the clear, which an outer scissor would otherwise confine to its rectangle.
    applyPass();
    if (clearColor) m_device->clear(premultiplied(*clearColor));
}

void Renderer::popTarget() {
    if (!m_passes.back().target) return;
    flush();
    m_device->bindFramebuffer(m_passes.back().outerFramebuffer);
    popPass();
}

// Binds no framebuffer and leaves the pass's target null; the group's own commands see to the
// binding.
void Renderer::pushGroup(const Rect& area, Size pixels) {
    flush();
    m_passes.emplace_back(PixelRect{0, 0, toPixel(pixels.width), toPixel(pixels.height)}, area, false);
    applyPass();
}

void Renderer::popGroup() {
    flush();
    popPass();
}

void Renderer::popPass() {
    // The frame's pass stays even after one pop too many, as m_passes must never be empty.
    if (m_passes.size() > 1) m_passes.pop_back();
    applyPass();
}

// Sends the state that belongs to a pass to the device again. Callers flush beforehand, while the
// old state still holds.
void Renderer::applyPass() {
    if (m_drawing) m_batch->setArea(m_passes.back().area);
    restoreViewport();
    applyScissor();
    m_device->testStencil(m_passes.back().stencilBits());
}

void Renderer::applyScissor() {
    const Pass& pass = m_passes.back();
    // With a unit to spare, for the rounding of each piece's own corners.
    const float margin = kPrefetchShare * pass.area.width + 1;
    m_reach = {pass.inSight.left - margin, pass.inSight.bottom - margin, pass.inSight.right + margin,
               pass.inSight.top + margin};
    m_device->setScissor(pass.outerSights.empty() ? std::nullopt : std::optional(pass.toPixels(pass.inSight)));
}

void Renderer::restoreViewport() {
    m_device->setViewport(m_passes.back().viewport, m_passes.back().mirrored);
}

void Renderer::runCustom(const std::function<void()>& command) {
    if (!m_drawing) return;
    // Puts what was drawn earlier beneath the command's output.
    flush();
    m_device->prepareForCustomDrawing();
    command();
    m_device->finishCustomDrawing();
}

void Renderer::countDrawCalls(int drawCalls, int vertices) {
    m_statistics.drawCalls += drawCalls;
    m_statistics.vertices += vertices;
}

const std::array<float, 16>& Renderer::projection() const {
    return m_passes.back().projection;
}

void Renderer::setDepthTest(bool enabled) {
    flush();
    m_depthTest = enabled;
    m_device->setDepthTest(enabled);
    if (!enabled) return;
    // The target needs its depth buffer before there is one to clear. A pass without a target
    // relies on that of the framebuffer in use.
    if (m_passes.back().target) m_passes.back().target->requireDepthAndStencil();
    m_device->clearDepth();
}

void Renderer::setFaceCulling(bool enabled) {
    flush();
    m_faceCulling = enabled;
    m_device->setFaceCulling(enabled);
}

}  // namespace engine
