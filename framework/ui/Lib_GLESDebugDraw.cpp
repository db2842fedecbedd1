/*
 * Turns Box2D's debug shapes into OpenGL ES draw calls. The shape methods build on one another and
 * end in `drawPrimitive`, which scales the points by the ratio, takes them to the world and draws
 * them in one colour. The shader comes from the program cache and is looked up again while its
 * colour location is unknown.
 */
#include "framework/ui/Lib_GLESDebugDraw.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace Brelith {
namespace {

constexpr int kCirclePoints = 16;
constexpr float kFillShare = 0.5f;
constexpr float kAxisLength = 0.4f;

std::array<b2Vec2, kCirclePoints> circlePoints(const b2Vec2& centre, float radius) {
    std::array<b2Vec2, kCirclePoints> points;
    for (int i = 0; i < kCirclePoints; ++i) {
        // Steps of 22.5 degrees, starting to the right of the centre.
        const float angle = static_cast<float>(i) * (2 * kPi / kCirclePoints);
        points[i] = centre + radius * b2Vec2(std::cos(angle), std::sin(angle));
    }
    return points;
}

std::span<const b2Vec2> polygon(const b2Vec2* vertices, int32 count) {
    // A negative count becomes an empty span, where the plain cast would give a huge length.
    return {vertices, static_cast<size_t>(std::max(count, 0))};
}

}  // namespace

Lib_GLESDebugDraw::Lib_GLESDebugDraw(float ratio) : m_ratio(ratio) {
    initShader();
}

void Lib_GLESDebugDraw::initShader() {
    m_program = ProgramCache::instance().find(ProgramCache::kUniformColor);
    m_colorLocation = m_program->uniformLocation("u_color");
}

// Ignores the colour's own alpha and uses the `alpha` argument. The points are only borrowed,
// often from a temporary array, so they have to be used before this returns.
void Lib_GLESDebugDraw::drawPrimitive(unsigned mode, std::span<const b2Vec2> points, const b2Color& color,
                                      float alpha) {
    Renderer& renderer = Renderer::instance();
    renderer.runCustom([&] {
        // Made before there was anything to draw with.
        if (m_colorLocation < 0) initShader();
        if (!m_program->use()) return;
        m_program->setUniform(m_colorLocation, color.r, color.g, color.b, alpha);
        std::vector<Vec2> vertices;
        vertices.reserve(points.size());
        // The ratio comes first, then the transform: at a ratio of 32, the point (2, 1) enters
        // `m_toWorld` as (64, 32).
        for (const b2Vec2& point : points) vertices.push_back(m_toWorld.apply(Vec2{point.x, point.y} * m_ratio));
        const auto count = static_cast<int>(vertices.size());
        glEnableVertexAttribArray(Program::kPositionAttribute);
        // Hands OpenGL a pointer into `vertices`, which therefore has to live until `glDrawArrays`
        // has read it. With a buffer bound to GL_ARRAY_BUFFER, the pointer would be taken for an
        // offset.
        glVertexAttribPointer(Program::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, vertices.data());
        glDrawArrays(mode, 0, count);
        renderer.countDrawCalls(1, count);
    });
}

void Lib_GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    drawPrimitive(GL_LINE_LOOP, polygon(vertices, count), color);
}

void Lib_GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    const b2Color fill(color.r * kFillShare, color.g * kFillShare, color.b * kFillShare);
    // The fan spreads from the first vertex, which fills convex shapes only. The outline comes
    // second so that the fill doesn't cover it.
    drawPrimitive(GL_TRIANGLE_FAN, polygon(vertices, count), fill, kFillShare);
    DrawPolygon(vertices, count, color);
}

void Lib_GLESDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
    DrawPolygon(circlePoints(centre, radius).data(), kCirclePoints, color);
}

void Lib_GLESDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) {
    DrawSolidPolygon(circlePoints(centre, radius).data(), kCirclePoints, color);
    // The line from the centre along the axis makes the body's rotation visible.
    DrawSegment(centre, centre + radius * axis, color);
}

void Lib_GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    drawPrimitive(GL_LINES, std::array{from, to}, color);
}

void Lib_GLESDebugDraw::DrawTransform(const b2Transform& transform) {
    // The x axis is red and the y axis green, each 0.4 physics units long before the ratio.
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), b2Color(0, 1, 0));
}

void Lib_GLESDebugDraw::DrawPoint(const b2Vec2& point, float /*size*/, const b2Color& color) {
    drawPrimitive(GL_POINTS, {&point, 1}, color);
}

void Lib_GLESDebugDraw::DrawAABB(const b2AABB* box, const b2Color& color) {
    const b2Vec2& low = box->lowerBound;
    const b2Vec2& high = box->upperBound;
    // The corners go round the box, so that the loop doesn't cross itself: (0, 0) and (2, 1) give
    // (0, 0), (2, 0), (2, 1), (0, 1).
    drawPrimitive(GL_LINE_LOOP, std::array{low, b2Vec2(high.x, low.y), high, b2Vec2(low.x, high.y)}, color);
}

}  // namespace Brelith
