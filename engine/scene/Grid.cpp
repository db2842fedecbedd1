/*
 * Draws a node's content into an off-screen target, then shows that texture on a mesh. The
 * constructor leaves the mesh empty: a subclass fills it through addCorner and addCell, and moves
 * corners afterwards. Each draw projects the corners afresh, so a moved corner shows at the next
 * draw.
 */
#include "engine/scene/Grid.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// The viewer's distance, in lengths of the area's longer side.
constexpr float kEyeDistance = 1.5f;

}  // namespace

Grid::Grid(GridSize gridSize, const Rect& area)
    : m_gridSize{std::max(gridSize.columns, 1), std::max(gridSize.rows, 1)},
      m_area(area),
      m_target(make<RenderTarget>(area.size(), Director::instance().view().pixelsPerUnit())) {}

// The division relies on the constructor's minimum of one column and one row. In an area 400 wide
// that starts at x 0, column 1 of 4 lies at x 100.
Vec3 Grid::crossing(int column, int row) const {
    const Vec2 share = {static_cast<float>(column) / static_cast<float>(m_gridSize.columns),
                        static_cast<float>(row) / static_cast<float>(m_gridSize.rows)};
    const Vec2 point = m_area.origin() + m_area.size().at(share.x, share.y);
    return {point.x, point.y, 0};
}

void Grid::addCorner(int column, int row) {
    const Vec3 position = crossing(column, row);
    // The texture's v runs downwards: a corner on the area's top edge gets 0, one on the bottom
    // edge gets 1.
    m_corners.push_back(
        {position, {(position.x - m_area.x) / m_area.width, (m_area.top() - position.y) / m_area.height}});
}

void Grid::addCell(int bottomLeft, int bottomRight, int topLeft, int topRight) {
    // Two triangles that share the diagonal from bottom left to top right.
    for (const int index : {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft}) {
        m_indices.push_back(static_cast<uint16_t>(index));
    }
}

MeshVertex Grid::project(const Corner& corner) const {
    const float eye = kEyeDistance * std::max(m_area.width, m_area.height);
    // An area of 200 by 100 puts the eye at 300, so z 0 keeps its size and z 100 is enlarged by
    // 300 / 200 = 1.5. The lower limit of 1 keeps the divisor positive for corners at or beyond
    // the eye.
    const float zoom = eye / std::max(eye - corner.position.z, 1.0f);
    const Vec2 centre = m_area.center();
    return {.position = centre + (Vec2{corner.position.x, corner.position.y} - centre) * zoom,
            .uv = {corner.uv.x, m_isTextureFlipped ? 1 - corner.uv.y : corner.uv.y},
            .depth = corner.position.z};
}

void Grid::draw(Renderer& renderer, const std::function<void()>& drawContent) {
    renderer.pushTarget(*m_target, m_area);
    drawContent();
    // The target must be popped before the mesh is drawn, or the mesh would go into the very
    // texture that it reads.
    renderer.popTarget();

    m_mesh.clear();
    for (const Corner& corner : m_corners) m_mesh.push_back(project(corner));
    beforeBlit(renderer);
    renderer.drawTriangles(m_target->texture(), m_mesh, m_indices, {});
    afterBlit(renderer);
}

}  // namespace engine
