#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Program.h"

namespace Brelith {

/// Draws Box2D's debug shapes in flat colours, at once. To be used from a node's `draw`.
class Lib_GLESDebugDraw : public b2Draw {
public:
    /// `ratio` is units to a physics unit.
    explicit Lib_GLESDebugDraw(float ratio = 1.0f);
    void initShader();
    /// From the scaled physics space to the world: the transform that `draw` is given. None at first.
    void setTransform(const engine::Affine& toWorld) { m_toWorld = toWorld; }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    /// One pixel, whatever the size.
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
    /// Texts are not drawn.
    virtual void DrawString(int /*x*/, int /*y*/, const char* /*format*/, ...) {}
    virtual void DrawAABB(const b2AABB* box, const b2Color& color);

private:
    void drawPrimitive(unsigned mode, std::span<const b2Vec2> points, const b2Color& color, float alpha = 1);

    float m_ratio;
    engine::Program* m_program = nullptr;
    int m_colorLocation = -1;
    engine::Affine m_toWorld;
};

}  // namespace Brelith
