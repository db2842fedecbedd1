#pragma once

#include "engine/scene/Layer.h"
#include "game/board/ZUVOMyGameTiles.h"

/// Draws the current level's chequered ground and its frame into one picture. The layer itself is never shown, and
/// lives only while the board is being built.
class ZUVOChestBG : public engine::Layer {
public:
    static engine::Ref<ZUVOChestBG> create();
    bool init() override;

    /// The picture comes out upside down.
    engine::Ref<engine::Sprite> VELDRIM_getSpriteKjhgfdFromLayer();

    /// 1 to 16 say which sides of a cell have a border, 17 to 25 which corners of a hole are filled in; 0 is nothing.
    virtual int VELDRIM_getTileKjhgfdFrameType(const ZUVOMyGameTiles* tile) const;
    /// The layer's own cell, in which a pass-through cell is a hole; null outside the board.
    virtual ZUVOMyGameTiles* VELDRIM_getKjhgfdTile(int x, int y) const;
    virtual engine::Vec2 VELDRIM_convertKjhgfdToPosition(int x, int y) const { return board::cellCentre(x, y); }
    /// Where corner pieces go.
    virtual engine::Vec2 VELDRIM_convertToKjhgfdPosition2(int x, int y) const;
    bool VELDRIM_needToKjhgfdCorrectPos() const { return false; }
    engine::Ref<engine::Sprite> VELDRIM_createTheKjhgfdInner(const std::string& frame) const;

    /// Adds a patch, outside the picture, on each cell that touches this one at a corner only.
    void VELDRIM_checkNeedTocheckNeedRepairRepair(const ZUVOMyGameTiles* tile);
    void VELDRIM_addRepairaddRepairTileTile(int x, int y);

private:
    bool isCell(int x, int y) const;
    void addCellFrame(ZUVOMyGameTiles& tile, int frameType);
    void addHoleCorners(ZUVOMyGameTiles& hole);
    int neighboursOf(const ZUVOMyGameTiles& tile) const;

    int m_nBoxWidth = 0;
    int m_nBoxHeight = 0;
    engine::Ref<TileArray> m_pTiles = TileArray::create();
    std::vector<engine::Ref<engine::Sprite>> m_pRepairTiles;
    engine::Node* m_pBatchNode = nullptr;
};
