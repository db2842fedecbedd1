#pragma once

#include "engine/scene/Node.h"
#include "game/board/ZUVOMyGameTiles.h"

/// A piece buried under one to six cells, collected when none of them has a cover. The node stands on the bottom-left
/// cell's centre. The play screen makes one more to fly to the goal.
class ZUVOBottomTiles : public engine::Node {
public:
    /// An unknown type gives the smallest piece.
    static engine::Ref<ZUVOBottomTiles> create(BottomType type);
    bool init(BottomType type);

    static bool VELDRIM_IsBottomTileKjhgfdType(BottomType type) { return isBottomPiece(type); }
    BottomType getVELDRIM_TheBottomType() const { return m_eTheBottomType; }

    /// Takes its cells, from (x, y) to the right and upwards, and joins the board picture.
    void VELDRIM_initWithKjhgfdChest(ZUVOGameChest* chest, int x, int y);
    void VELDRIM_addTheKjhgfdParts(ZUVOMyGameTiles* tile);
    bool VELDRIM_checkhasKjhgfdAllCollected() const;
    /// Lets go of its cells and leaves the board.
    void VELDRIM_collectKjhgfd();

    /// Lifts and wiggles the piece, then shrinks it over `flightSeconds`. Returns when that flight should start.
    float VELDRIM_showFlyKjhgfdEffect(float flightSeconds);

private:
    engine::Sprite* m_pPicture = nullptr;
    BottomType m_eTheBottomType = BottomOne;
    engine::Ref<TileArray> m_pParts = TileArray::create();
    bool m_bIsCollected = false;
};
