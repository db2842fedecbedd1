#pragma once

#include <optional>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/core/Math.h"
#include "game/board/BoardGeometry.h"
#include "game/state/BoardTypes.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class ZUVOBottomTiles;
class ZUVOCandys;
class ZUVOConveyBelts;
class ZUVOCoveredItem;
class ZUVOGameChest;
class ZUVOMyObstructs;

/// One position of the grid, holes included: what it is, holds and is covered by, and what a clear does to it.
/// It lives as long as its board. The sprites belong to the board picture; a cell only watches them.
class ZUVOMyGameTiles : public engine::Object {
public:
    /// For a special that is cleared, and again for each combination.
    static constexpr int kSpecialScore = 500;

    static engine::Ref<ZUVOMyGameTiles> create(engine::Vec2 position, TileType type);
    virtual bool init(engine::Vec2 position, TileType type);
    ~ZUVOMyGameTiles() override;

    // What happens to a cell.

    /// Whether the two cells share a side.
    virtual bool VELDRIM_isNearToKjhgfdTile(const ZUVOMyGameTiles* other) const;
    /// Exchanges the pieces, if both cells have one. The caller moves the sprites.
    virtual void VELDRIM_tradeWithKjhgfdTile(ZUVOMyGameTiles* other);
    /// One hit. An obstacle takes it alone; without one, the cover and the piece both do.
    virtual void clear();
    /// Turns the candy into a special where it stands, as if it had been collected.
    virtual void VELDRIM_genKjhgfdBomb(BombType bomb);
    /// Lays the jelly that the cell is marked for.
    void VELDRIM_checkAdddKjhgfdJelly();
    /// Grass cleans a dirty piece and dust dirties a clean one. Each tells how long that takes, if it applies.
    std::optional<float> cleanOnGrass();
    std::optional<float> dirtyOnDust();
    void forgetRuns() { m_nMatchAtX = m_nMatchAtY = 0; }
    /// Pushes the piece away from an explosion and back.
    void rippleFromExplosion(const ZUVOMyGameTiles* source, BombType kind);

    /// These keep the type and the sprite in step. Null empties the cell; the sprite is left alone.
    void setPiece(ZUVOCandys* piece);
    void setCover(ZUVOCoveredItem* cover);
    void setObstacle(ObstructType type, ZUVOMyObstructs* obstacle);

    // Reports to the play screen.

    virtual void VELDRIM_updateTheKjhgfdCandySum(ZUVOCandys* piece);
    void VELDRIM_updateTheKjhgfdSum(CandyType code, int count, engine::Vec2 worldPosition, BombType bomb);
    /// Adds to the level's score and lets the number float up from the piece.
    void VELDRIM_showScoresKjhgfdTips(int score);
    static void VELDRIM_onScoreKjhgfdTipsAnimEnds(engine::Node* label);

    // Questions that the rules ask.

    engine::Vec2 centre() const { return board::cellCentre(m_nX, m_nY); }
    bool holdsPiece() const { return m_eTheItemType != ItemNone; }
    /// A candy or a drop item.
    bool holdsCandy() const { return m_eTheItemType == ItemCandy; }
    bool holdsAnimal() const { return m_eTheItemType == ItemAnimal; }
    bool holdsCandyOf(CandyType type) const { return holdsCandy() && candyType() == type; }
    bool holdsSpecial() const { return bombType() != BombNone; }
    bool hasObstacle() const { return m_eTheObstructType != ObstructNone; }
    bool holdsFreeCandy() const { return holdsCandy() && !hasObstacle(); }
    /// A free candy that is no drop item: one that a shuffle moves.
    bool holdsLooseCandy() const { return holdsFreeCandy() && isMatchable(candyType()); }
    /// A piece that can be swapped, and can fall.
    bool holdsMovablePiece() const { return holdsPiece() && !hasObstacle(); }
    /// A special that neither an obstacle nor a wrap keeps from firing.
    bool holdsLiveSpecial() const;
    /// A loose candy without special or overlay: what machines and animals aim at.
    bool holdsBareCandy() const;
    /// Whether a piece can fall into the cell.
    bool isFree() const { return m_eTheTileType != TileNone && !holdsPiece() && !hasObstacle(); }
    /// Jelly that no obstacle lies on.
    bool hasOpenJelly() const { return m_eTheCoverType == CoverJelly && !hasObstacle(); }
    /// The cell must hold a piece.
    CandyType candyType() const;
    /// None without a candy.
    BombType bombType() const;

    // Belts.

    bool VELDRIM_KjhgfdHasDirection() const { return isBeltDirection(m_eTheTileState); }
    /// Makes the cell's belt sprite, for the caller to add; null without a direction.
    engine::Ref<ZUVOConveyBelts> VELDRIM_getTileKjhgfdSpecialSprite();

    // Fields.

    virtual ZUVOGameChest* getVELDRIM_TheGameChest() const { return m_pTheGameChest; }
    virtual void setVELDRIM_TheGameChest(ZUVOGameChest* chest);
    void VELDRIM_setChestKjhgfdBg(engine::Sprite* picture);
    virtual int getX() const { return m_nX; }
    virtual int getY() const { return m_nY; }
    /// The length of the column run through the cell, as the last count found it.
    virtual int getVELDRIM_MatchAtX() const { return m_nMatchAtX; }
    virtual void setVELDRIM_MatchAtX(int length) { m_nMatchAtX = length; }
    /// The same for the row run.
    virtual int getVELDRIM_MatchAtY() const { return m_nMatchAtY; }
    virtual void setVELDRIM_MatchAtY(int length) { m_nMatchAtY = length; }
    virtual TileType getVELDRIM_TheTileType() const { return m_eTheTileType; }
    virtual void setVELDRIM_TheTileType(TileType type) { m_eTheTileType = type; }
    virtual ItemType getVELDRIM_TheItemType() const { return m_eTheItemType; }
    virtual void setVELDRIM_TheItemType(ItemType type) { m_eTheItemType = type; }
    virtual CoverType getVELDRIM_TheCoverType() const { return m_eTheCoverType; }
    virtual void setVELDRIM_TheCoverType(CoverType type) { m_eTheCoverType = type; }
    virtual ObstructType getVELDRIM_TheObstructType() const { return m_eTheObstructType; }
    virtual void setVELDRIM_TheObstructType(ObstructType type) { m_eTheObstructType = type; }
    virtual engine::Sprite* getVELDRIM_TheTileBg() const { return m_pTheTileBg; }
    virtual void setVELDRIM_TheTileBg(engine::Sprite* frame);
    /// Null when the cell holds no piece.
    virtual ZUVOCandys* getVELDRIM_TheCandy() const { return m_pTheCandy; }
    virtual void setVELDRIM_TheCandy(ZUVOCandys* piece);
    virtual ZUVOCoveredItem* getVELDRIM_TheCoverItem() const { return m_pTheCoverItem; }
    virtual void setVELDRIM_TheCoverItem(ZUVOCoveredItem* cover);
    virtual ZUVOMyObstructs* getVELDRIM_TheObstruct() const { return m_pTheObstruct; }
    virtual void setVELDRIM_TheObstruct(ZUVOMyObstructs* obstacle);
    virtual BottomType getVELDRIM_TheBottomType() const { return m_eTheBottomType; }
    virtual void setVELDRIM_TheBottomType(BottomType type) { m_eTheBottomType = type; }
    virtual ZUVOBottomTiles* getVELDRIM_TheBottomTile() const { return m_pTheBottomTile; }
    virtual void setVELDRIM_TheBottomTile(ZUVOBottomTiles* piece);
    /// Whether the cell is marked to get jelly at its next clear.
    virtual bool getVELDRIM_IsCreaseJelly() const { return m_bIsCreaseJelly; }
    virtual void setVELDRIM_IsCreaseJelly(bool marked) { m_bIsCreaseJelly = marked; }
    virtual TileState getVELDRIM_TheTileState() const { return m_eTheTileState; }
    virtual void setVELDRIM_TheTileState(TileState direction) { m_eTheTileState = direction; }
    virtual ZUVOConveyBelts* getVELDRIM_TheConveyerBelt() const { return m_pTheConveyerBelt; }
    virtual void setVELDRIM_TheConveyerBelt(ZUVOConveyBelts* belt);

private:
    void hitObstacle();
    void hitHardObstacle();
    void wearDownObstacle();
    void hitCover();
    bool hitPiece();
    void collectCandy();
    void collectBottomPiece();

    engine::Weak<ZUVOGameChest> m_pTheGameChest;
    int m_nX = 0;
    int m_nY = 0;
    int m_nMatchAtX = 0;
    int m_nMatchAtY = 0;
    TileType m_eTheTileType = TileNone;
    ItemType m_eTheItemType = ItemNone;
    CoverType m_eTheCoverType = CoverNone;
    ObstructType m_eTheObstructType = ObstructNone;
    engine::Weak<engine::Sprite> m_pTheTileBg;
    engine::Weak<ZUVOCandys> m_pTheCandy;
    engine::Weak<ZUVOCoveredItem> m_pTheCoverItem;
    engine::Weak<ZUVOMyObstructs> m_pTheObstruct;
    BottomType m_eTheBottomType = BottomNone;
    engine::Weak<ZUVOBottomTiles> m_pTheBottomTile;
    bool m_bIsCreaseJelly = false;
    TileState m_eTheTileState = TileStateNone;
    engine::Weak<ZUVOConveyBelts> m_pTheConveyerBelt;
    engine::Weak<engine::Sprite> m_pChestBg;
};

using TileArray = engine::ArrayOf<ZUVOMyGameTiles>;
using TileSet = engine::SetOf<ZUVOMyGameTiles>;
/// Cells borrowed from a living board.
using TileList = std::vector<ZUVOMyGameTiles*>;
