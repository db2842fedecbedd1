#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/board/ZUVOMyGameTiles.h"

/// The refill, a child of the board.
///
/// It works out the whole fall within one call, in ticks in which each piece moves at most one cell: straight down,
/// through a portal, or diagonally into a cell that nothing else can reach. The cells hold the result at once, while
/// each piece has queued one step or wait per tick; played together, the queues show the fall. When every piece has
/// landed, the board looks for runs again.
class ZUVOChestRepairParts : public engine::Node {
public:
    static engine::Ref<ZUVOChestRepairParts> create(ZUVOGameChest* chest);
    bool init(ZUVOGameChest* chest);

    // One refill, from start to end.

    void VELDRIM_startToNewKjhgfdRepair(float = 0);
    void VELDRIM_onCheckKjhgfdRepairEnds();
    void VELDRIM_newKjhgfdRepair(float = 0);
    void VELDRIM_startCheckKjhgfdFallEnd();
    void VELDRIM_CheckKjhgfdFallEnd(float = 0);
    bool VELDRIM_checkIsAllKjhgfdFallEnd() const;
    /// Goal candies that have landed on grass count one more.
    void VELDRIM_checkKjhgfdOnGrasses();
    /// From the start of a refill until its pieces have landed.
    bool isUnderWay() const { return m_bIsUnderWay; }
    /// Whether the last refill was stopped with pieces still circling through portals.
    bool wasCutShort() const { return m_bWasCutShort; }

    // The passes of a tick. Each tells whether anything moved or entered.

    void VELDRIM_getTilesKjhgfdWaitToFall();
    bool VELDRIM_candyFallKjhgfdOnce();
    bool VELDRIM_candyFallAndKjhgfdMoveOnce();
    bool VELDRIM_newAddNewKjhgfdCandy();
    bool VELDRIM_checkKjhgfdCanFall(ZUVOMyGameTiles* tile);
    bool VELDRIM_checkKjhgfdCanFallAndMove(ZUVOMyGameTiles* tile);
    TileList VELDRIM_getAllCanAddKjhgfdEntrance() const;

    // Columns, followed through portals and pass-through cells.

    /// Whether the cells below have room for one more piece.
    bool VELDRIM_checkKjhgfdNeedThroughAir(const ZUVOMyGameTiles* tile) const;
    /// Whether nothing below can give way.
    bool VELDRIM_checkKjhgfdColFirm(const ZUVOMyGameTiles* tile) const;
    /// Whether no piece will come down into the cell.
    bool VELDRIM_checkKjhgfdColNeedFall(const ZUVOMyGameTiles* tile) const;
    ZUVOMyGameTiles* VELDRIM_getTileKjhgfdUpper(const ZUVOMyGameTiles* tile) const;
    ZUVOMyGameTiles* VELDRIM_getTileKjhgfdLower(const ZUVOMyGameTiles* tile) const;
    ZUVOMyGameTiles* VELDRIM_findPortalKjhgfdIn(const ZUVOMyGameTiles* portalOut) const;
    ZUVOMyGameTiles* VELDRIM_findPortalKjhgfdOut(const ZUVOMyGameTiles* portalIn) const;
    ZUVOMyGameTiles* VELDRIM_getKjhgfdTile(int x, int y) const;
    engine::Vec2 VELDRIM_convertKjhgfdToPosition(int x, int y) const { return board::cellCentre(x, y); }

    // A countdown of its own, for callers that bypass the board's.

    float getVELDRIM_DelayToRepair() const { return m_fDelayToRepair; }
    /// Only ever raises it.
    void setVELDRIM_DelayToRepair(float seconds);
    /// Starts a refill shortly after the countdown has run out.
    void VELDRIM_startCheckKjhgfdCanRepair();
    void update(float dt) override;
    void VELDRIM_onThroughKjhgfdPortal(engine::Node* node, const ZUVOMyGameTiles* portalOut) const;
    void VELDRIM_addGenKjhgfdBomb() {}
    void VELDRIM_onCheckKjhgfdFallEnd() {}

private:
    using Move = bool (ZUVOChestRepairParts::*)(ZUVOMyGameTiles*);

    bool runTick();
    bool tryEachWaitingPiece(Move move);
    void queueWaits();
    void takeShortCuts();
    void playQueues();
    bool canMove(const ZUVOMyGameTiles* tile) const;
    void movePiece(ZUVOMyGameTiles* from, ZUVOMyGameTiles* to, engine::Ref<engine::Action> step);
    bool passThroughPortal(ZUVOMyGameTiles* portalIn);
    bool addNewPiece(ZUVOMyGameTiles* entrance);
    bool isOpenEntrance(const ZUVOMyGameTiles* tile) const;
    ZUVOMyGameTiles* cellFeeding(const ZUVOMyGameTiles* tile) const;

    ZUVOGameChest* m_pGameChest = nullptr;
    TileList m_waitingTiles;
    TileSet m_movedTiles;
    engine::ArrayOf<ZUVOCandys> m_landedPieces;
    int m_nTick = 0;
    bool m_bIsUnderWay = false;
    bool m_bWasCutShort = false;
    float m_fDelayToRepair = 0;
};
