/*
 * Turns every outline into a triangle fan that is kept until the shapes are cleared. Polygon,
 * rectangle, dot and line all end in addFan, which appends one shape with its own vertices and
 * indices. The draw method then walks the shapes from first to last, so a later one covers an
 * earlier one.
 */
#include "engine/scene/DrawNode.h"

#include <array>
#include <cmath>

namespace engine {

Ref<DrawNode> DrawNode::create(float lineWidth) {
    return make<DrawNode>(lineWidth);
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Color4 fill, float borderWidth, Color4 border) {
    addFan(corners, fill);
    if (borderWidth <= 0) return;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The modulo closes the outline: with 4 corners, the last edge runs from corner 3 back to
        // corner 0.
        addSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
        // Segments stop square at the corners, so a dot of the same half width fills the notch
        // between two of them.
        drawDot(corners[i], borderWidth, border);
    }
}

void DrawNode::drawSolidRect(const Rect& rect, Color4 fill) {
    addFan(std::array<Vec2, 4>{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}},
           fill);
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4 fill) {
    constexpr int kSides = 32;
    std::array<Vec2, kSides> corners;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSides;
        corners[i] = centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
    addFan(corners, fill);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4 color) {
    addSegment(from, to, m_lineWidth / 2, color);
}

void DrawNode::addSegment(Vec2 from, Vec2 to, float halfWidth, Color4 color) {
    // Equal ends have no direction, and the division by their distance below would be by zero.
    if (from == to) return;
    // From (0, 0) to (10, 0) with half width 2, along is (2, 0) and across is (0, 2), which gives
    // a box from (0, -2) to (10, 2).
    const Vec2 along = (to - from) * (halfWidth / from.distance(to));
    const Vec2 across{-along.y, along.x};
    addFan(std::array{from - across, to - across, to + across, from + across}, color);
}

void DrawNode::addFan(std::span<const Vec2> corners, Color4 color) {
    Shape& shape = m_shapes.emplace_back();
    shape.color = color;
    for (const Vec2 corner : corners) shape.vertices.push_back({corner, {}});
    // Corner 0 is in every triangle, which is why the outline must be convex. Four corners give 0
    // 1 2 and 0 2 3; fewer than three give none.
    for (size_t i = 2; i < corners.size(); ++i) {
        shape.indices.insert(shape.indices.end(), {0, static_cast<uint16_t>(i - 1), static_cast<uint16_t>(i)});
    }
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (Shape& shape : m_shapes) {
        // The tint is applied anew at each draw because it may have changed since the shape was
        // added.
        for (MeshVertex& vertex : shape.vertices) vertex.color = modulate(shape.color, displayedTint());
        renderer.drawTriangles(nullptr, shape.vertices, shape.indices, toWorld, program());
    }
}

}  // namespace engine
