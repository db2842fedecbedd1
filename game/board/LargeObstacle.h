#pragma once

#include "engine/scene/Node.h"
#include "game/board/ZUVOMyGameTiles.h"

/// What the 2x2 objects share: a node at the centre of four cells, whose small obstacles hand their hits on to it.
class LargeObstacle : public engine::Node {
public:
    /// A cell without an obstacle is passed over.
    void VELDRIM_addTheKjhgfdParts(ZUVOMyGameTiles* tile);
    /// Leaves the board, and returns how long the board should wait for that.
    virtual float disappear() = 0;

protected:
    /// Tells a part's obstacle where to send its hits.
    virtual void adopt(ZUVOMyObstructs& obstacle) = 0;
    /// Lets go of the cells, whose obstacles then give way at their next clear.
    TileList releaseParts();
    /// The same, and clears them now.
    void clearParts();

private:
    engine::Ref<TileArray> m_pParts = TileArray::create();
};
