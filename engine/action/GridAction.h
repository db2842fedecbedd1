#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Grid3D.h"
#include "engine/scene/TiledGrid.h"

namespace engine {

/// Base of actions that shape a window-sized grid on their target. Each start gives the node a fresh grid, which keeps
/// its last shape after the action until the node's draw wrapper is cleared.
template <class GridType>
class GridAction : public IntervalAction {
public:
    GridAction() = default;
    GridAction(float seconds, GridSize gridSize) : IntervalAction(seconds), m_gridSize(gridSize) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        m_grid = makeGrid(Rect{{}, Director::instance().windowSize()});
        target->setDrawWrapper(m_grid);
    }

    GridSize gridSize() const { return m_gridSize; }
    /// Null before the first start.
    GridType* grid() const { return m_grid; }

protected:
    void setGridSize(GridSize gridSize) { m_gridSize = gridSize; }
    virtual Ref<GridType> makeGrid(const Rect& area) const { return make<GridType>(m_gridSize, area); }

private:
    GridSize m_gridSize;
    Ref<GridType> m_grid;
};

using Grid3DAction = GridAction<Grid3D>;
using TiledGridAction = GridAction<TiledGrid>;

}  // namespace engine
