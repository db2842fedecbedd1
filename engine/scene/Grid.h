#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

struct GridSize {
    int columns = 1;
    int rows = 1;
};

/// Draws a node into a texture and shows that on a mesh that can be bent or torn. It is the node's draw wrapper.
///
/// Corners are in world space, with z towards the viewer; they are seen in perspective from above the area's centre.
/// Columns and rows count from the bottom left.
class Grid : public DrawWrapper {
public:
    GridSize gridSize() const { return m_gridSize; }
    /// The part of the world that it covers.
    const Rect& area() const { return m_area; }
    /// Shows the picture upside down.
    void setTextureFlipped(bool flipped) { m_isTextureFlipped = flipped; }
    bool isTextureFlipped() const { return m_isTextureFlipped; }

    void draw(Renderer& renderer, const std::function<void()>& drawContent) override;

protected:
    /// Sides below 1 count as 1.
    Grid(GridSize gridSize, const Rect& area);

    /// These run just before and just after the mesh is drawn.
    virtual void beforeBlit(Renderer&) {}
    virtual void afterBlit(Renderer&) {}

    /// Where a crossing of the grid's lines lies before any effect.
    Vec3 crossing(int column, int row) const;
    /// Adds a corner that rests at a crossing. Corners are numbered in the order added.
    void addCorner(int column, int row);
    void addCell(int bottomLeft, int bottomRight, int topLeft, int topRight);
    Vec3& corner(int index) { return m_corners.at(index).position; }
    const Vec3& corner(int index) const { return m_corners.at(index).position; }

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
    };

    MeshVertex project(const Corner& corner) const;

    GridSize m_gridSize;
    Rect m_area;
    bool m_isTextureFlipped = false;
    Ref<RenderTarget> m_target;
    std::vector<Corner> m_corners;
    std::vector<uint16_t> m_indices;
    std::vector<MeshVertex> m_mesh;
};

}  // namespace engine
