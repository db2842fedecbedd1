#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Keeps flat-coloured shapes and draws them every frame, in the order they were added.
class DrawNode : public Node {
public:
    static Ref<DrawNode> create(float lineWidth = 2);

    explicit DrawNode(float lineWidth) : m_lineWidth(lineWidth) {}

    /// A convex polygon, with a border that reaches `borderWidth` to either side of its edges.
    void drawPolygon(std::span<const Vec2> corners, Color4 fill, float borderWidth = 0, Color4 border = {});
    void drawSolidRect(const Rect& rect, Color4 fill);
    void drawDot(Vec2 centre, float radius, Color4 fill);
    /// As wide as the node's line width.
    void drawLine(Vec2 from, Vec2 to, Color4 color);
    void clear() { m_shapes.clear(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Shape {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint16_t> indices;
        Color4 color;
    };

    void addFan(std::span<const Vec2> corners, Color4 color);
    void addSegment(Vec2 from, Vec2 to, float halfWidth, Color4 color);

    float m_lineWidth;
    std::vector<Shape> m_shapes;
};

}  // namespace engine
