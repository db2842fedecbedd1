/*
 * Works out a refill on the board's cells and queues the matching actions on the pieces. A tick
 * repeats its passes until none succeeds, and the refill is settled when a whole tick moves
 * nothing. Then the queues are played, and a repeated check waits for the pieces to rest before
 * handing back to the board. The passes share the list of cells with movable pieces, taken once
 * per tick, and the set of cells filled in this tick, which keeps a piece from moving twice. The
 * countdown at the end is a separate way to start the same refill.
 */
#include "game/board/ZUVOChestRepairParts.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/core/Utilities.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kTickSeconds = 1.0f / 16;
/// Only portals that lead in a circle keep a piece falling this long.
constexpr int kMostTicks = 1000;
constexpr float kShortCutSeconds = 0.25f;
constexpr float kLandingCheckDelay = 0.01f;
constexpr float kAfterCountdownSeconds = 0.15f;
constexpr const char* kLandingCheck = "landingCheck";
constexpr const char* kCountdownCheck = "countdownCheck";

/// Later pieces wait a little longer than their tick, so that a stream of them spreads out.
float entryDelay(int tick) {
    // In ticks: the first wait is 1 * 1.1 - 1 = 0.1, the second 2 * 1.2 - 1 = 1.4. From the fifth
    // on the factor stays at 1.5, so that one waits 6.5 ticks and each later one 1.5 more.
    const auto turn = static_cast<float>(tick + 1);
    return (turn * std::min(1 + 0.1f * turn, 1.5f) - 1) * kTickSeconds;
}

}  // namespace

Ref<ZUVOChestRepairParts> ZUVOChestRepairParts::create(ZUVOGameChest* chest) {
    return makeNode<ZUVOChestRepairParts>(chest);
}

bool ZUVOChestRepairParts::init(ZUVOGameChest* chest) {
    m_pGameChest = chest;
    // The countdown depends on this, as update() is what lowers it.
    scheduleUpdate();
    return chest != nullptr;
}

// One refill

void ZUVOChestRepairParts::VELDRIM_startToNewKjhgfdRepair(float) {
    VELDRIM_onCheckKjhgfdRepairEnds();
}

void ZUVOChestRepairParts::VELDRIM_onCheckKjhgfdRepairEnds() {
    m_bIsUnderWay = true;
    VELDRIM_newKjhgfdRepair();
    log::debug("refill worked out at %d", getCurrentTimeMills());
    runAction(act::after(kLandingCheckDelay, [this] { VELDRIM_startCheckKjhgfdFallEnd(); }));
}

void ZUVOChestRepairParts::VELDRIM_newKjhgfdRepair(float) {
    // The tick that moves nothing ends the loop before queueWaits(), so it adds no idle time to
    // the queues.
    for (m_nTick = 0; m_nTick < kMostTicks && runTick(); ++m_nTick) {
        // Must come before the set is cleared, since it uses the set to tell who has moved.
        queueWaits();
        m_movedTiles.clear();
    }
    // The count reaches the limit only if every one of the 1000 ticks moved something. At 1/16
    // second each, they would take 62.5 seconds to show.
    m_bWasCutShort = m_nTick == kMostTicks;
    if (m_bWasCutShort) takeShortCuts();
    m_nTick = 0;
    m_waitingTiles.clear();
    playQueues();
}

/// Every pass that succeeds fills a cell, and a filled cell stays so for the tick, which therefore ends.
bool ZUVOChestRepairParts::runTick() {
    VELDRIM_getTilesKjhgfdWaitToFall();
    // The order is a preference: slides are tried only when nothing can fall straight, new pieces
    // only when nothing can slide, and any success starts again with straight falls. A cell
    // vacated in one pass can thus be filled in the same tick, and a whole column drops together.
    while (VELDRIM_candyFallKjhgfdOnce() || VELDRIM_candyFallAndKjhgfdMoveOnce() || VELDRIM_newAddNewKjhgfdCandy()) {
    }
    return !m_movedTiles.isEmpty();
}

void ZUVOChestRepairParts::queueWaits() {
    for (Tile* tile : m_pGameChest->tiles()) {
        // The set holds the cells that were moved into, so a cell found in it has a piece that
        // already queued its step for this tick.
        if (!tile->holdsPiece() || m_movedTiles.contains(tile)) continue;
        ZUVOCandys* piece = tile->getVELDRIM_TheCandy();
        piece->addAction(act::delay(kTickSeconds));
        piece->setVELDRIM_WaitingTime(piece->getVELDRIM_WaitingTime() + 1);
    }
}

/// Showing all the ticks of an endless fall would hold the player up for a minute at every refill.
void ZUVOChestRepairParts::takeShortCuts() {
    log::debug("the refill doesn't settle");
    for (Tile* tile : m_pGameChest->tiles()) {
        ZUVOCandys* piece = tile->getVELDRIM_TheCandy();
        if (!piece || !piece->getVELDRIM_IsFalling()) continue;
        piece->dropQueuedActions();
        // One second in all. The jump to the cell comes while the scale is 0, so the piece isn't
        // seen crossing the board.
        piece->addAction(act::sequence(act::scaleTo(kShortCutSeconds, 0), act::delay(2 * kShortCutSeconds),
                                       act::place(tile->centre()), act::scaleTo(kShortCutSeconds, 1)));
    }
}

void ZUVOChestRepairParts::playQueues() {
    for (Tile* tile : m_pGameChest->tiles()) {
        ZUVOCandys* piece = tile->getVELDRIM_TheCandy();
        if (!piece) continue;
        // Remembered for the grass check, which must leave out pieces that stayed where they were.
        if (piece->getVELDRIM_IsFalling()) m_landedPieces.add(piece);
        piece->VELDRIM_removeKjhgfdEmptyActions();
        piece->fall();
    }
}

void ZUVOChestRepairParts::VELDRIM_startCheckKjhgfdFallEnd() {
    schedule(kLandingCheck, 0, [this](float dt) { VELDRIM_CheckKjhgfdFallEnd(dt); });
}

void ZUVOChestRepairParts::VELDRIM_CheckKjhgfdFallEnd(float) {
    if (!VELDRIM_checkIsAllKjhgfdFallEnd()) return;
    unschedule(kLandingCheck);
    // Cleared before the board is called: if that call starts another refill, the flag it sets
    // must not be overwritten here.
    m_bIsUnderWay = false;
    VELDRIM_checkKjhgfdOnGrasses();
    m_pGameChest->VELDRIM_haveMoreKjhgfd();
}

bool ZUVOChestRepairParts::VELDRIM_checkIsAllKjhgfdFallEnd() const {
    // A piece that is still rippling is off its cell, and a belt or a swap would leave it off for good.
    return std::ranges::all_of(m_pGameChest->tiles(), [](const auto& tile) {
        const ZUVOCandys* piece = tile->getVELDRIM_TheCandy();
        // Empty cells don't hold up the end of a refill.
        return !piece || (piece->getVELDRIM_IsFallCompleted() && !piece->actionByTag(ZUVOCandys::kRippleTag));
    });
}

void ZUVOChestRepairParts::VELDRIM_checkKjhgfdOnGrasses() {
    for (Tile* tile : m_pGameChest->tilesByColumn()) {
        if (!tile->holdsCandy() || tile->getVELDRIM_TheCoverType() != CoverGrass) continue;
        ZUVOCandys* piece = tile->getVELDRIM_TheCandy();
        if (m_landedPieces.contains(piece) && ZUVOGameChest::VELDRIM_isCandyInKjhgfdTargets(piece))
            piece->countOneMore();
    }
    m_landedPieces.clear();
}

// The passes of a tick

void ZUVOChestRepairParts::VELDRIM_getTilesKjhgfdWaitToFall() {
    m_waitingTiles.clear();
    for (Tile* tile : m_pGameChest->tiles()) {
        if (tile->holdsMovablePiece()) m_waitingTiles.push_back(tile);
    }
}

bool ZUVOChestRepairParts::tryEachWaitingPiece(Move move) {
    bool hasMoved = false;
    // Written with |= so that every cell gets its try; a short-circuiting || would stop at the
    // first piece that moved.
    for (Tile* tile : m_waitingTiles) hasMoved |= (this->*move)(tile);
    return hasMoved;
}

bool ZUVOChestRepairParts::VELDRIM_candyFallKjhgfdOnce() {
    return tryEachWaitingPiece(&ZUVOChestRepairParts::VELDRIM_checkKjhgfdCanFall);
}

bool ZUVOChestRepairParts::VELDRIM_candyFallAndKjhgfdMoveOnce() {
    return tryEachWaitingPiece(&ZUVOChestRepairParts::VELDRIM_checkKjhgfdCanFallAndMove);
}

bool ZUVOChestRepairParts::canMove(const Tile* tile) const {
    // A piece that arrived in this tick, or has just entered the board, has to wait for the next
    // one.
    return tile->holdsPiece() && !m_movedTiles.contains(tile);
}

bool ZUVOChestRepairParts::VELDRIM_checkKjhgfdCanFall(Tile* tile) {
    const TileType type = tile->getVELDRIM_TheTileType();
    // A piece on a portal entrance leaves only through the portal, never into the cell below it.
    if (type == TilePortalIn) return passThroughPortal(tile);

    Tile* below = m_pGameChest->neighbourOf(tile, kDown);
    if (type == TileExit || !below || !below->isFree() || !canMove(tile)) return false;
    // A piece may enter a gap only if there is room for it further down, otherwise it would come
    // to rest inside. Once in the gap it goes on without being asked again.
    const bool entersGap = type != TileEmpty && below->getVELDRIM_TheTileType() == TileEmpty;
    if (entersGap && !VELDRIM_checkKjhgfdNeedThroughAir(tile)) return false;
    movePiece(tile, below, act::moveBy(kTickSeconds, kDown.times(kCellSize)));
    return true;
}

bool ZUVOChestRepairParts::passThroughPortal(Tile* portalIn) {
    Tile* portalOut = VELDRIM_findPortalKjhgfdOut(portalIn);
    if (!portalOut || !portalOut->isFree() || !canMove(portalIn)) return false;

    constexpr float kHalfTick = kTickSeconds / 2;
    const Vec2 sink = kDown.times(kHalfCell);
    // The extra cell upwards makes up for the two half-cell sinks: half down, the leap, and half
    // down again end exactly on the exit's centre. The leap takes no time and happens when the
    // piece is at its smallest.
    const Vec2 leap = portalOut->centre() - portalIn->centre() + kUp.times(kCellSize);
    const auto squeeze = act::sequence(act::scaleTo(kHalfTick, 0.1f), act::scaleTo(kHalfTick, 1));
    const auto travel = act::sequence(act::moveBy(kHalfTick, sink), act::moveBy(0, leap), act::moveBy(kHalfTick, sink));
    movePiece(portalIn, portalOut, act::together(squeeze, travel));
    return true;
}

bool ZUVOChestRepairParts::VELDRIM_checkKjhgfdCanFallAndMove(Tile* tile) {
    // Left is tried first, so it wins when both sides are open.
    for (const Step slide : {Step{-1, -1}, Step{1, -1}}) {
        Tile* target = m_pGameChest->neighbourOf(tile, slide);
        if (!target || !target->isFree() || !isSolidTile(target->getVELDRIM_TheTileType())) continue;
        if (!VELDRIM_checkKjhgfdColNeedFall(target)) continue;
        // These conditions concern the piece's own cell and column, so if they fail the other side
        // can't succeed either. A column that can still give way will let the piece fall straight.
        if (!canMove(tile) || !VELDRIM_checkKjhgfdColFirm(tile)) return false;
        movePiece(tile, target, act::moveBy(kTickSeconds, slide.times(kCellSize)));
        return true;
    }
    return false;
}

void ZUVOChestRepairParts::movePiece(Tile* from, Tile* to, Ref<Action> step) {
    ZUVOCandys* piece = from->getVELDRIM_TheCandy();
    piece->setVELDRIM_IsFalling(true);
    piece->setVELDRIM_WaitingTime(0);
    piece->addAction(std::move(step));
    // The new cell takes the piece before the old one lets go, so at no moment is it held by
    // neither.
    to->setPiece(piece);
    from->setPiece(nullptr);
    m_movedTiles.add(to);
}

bool ZUVOChestRepairParts::isOpenEntrance(const Tile* tile) const {
    if (!tile->isFree()) return false;
    const Tile* above = m_pGameChest->neighbourOf(tile, kUp);
    if (!above || above->getVELDRIM_TheTileType() != TileEmpty) return true;
    // With a gap above the entrance, a piece in it or still on its way there comes first, and a
    // new one would take its place.
    return !above->holdsPiece() && VELDRIM_checkKjhgfdColNeedFall(above);
}

TileList ZUVOChestRepairParts::VELDRIM_getAllCanAddKjhgfdEntrance() const {
    TileList open;
    for (int x = 0; x < m_pGameChest->boxWidth(); ++x) {
        for (Tile* entrance : m_pGameChest->VELDRIM_entranceForKjhgfdNewCandy(x)) {
            if (isOpenEntrance(entrance)) open.push_back(entrance);
        }
    }
    return open;
}

bool ZUVOChestRepairParts::VELDRIM_newAddNewKjhgfdCandy() {
    bool hasAdded = false;
    // The list is complete before the first piece is added, so filling one entrance doesn't affect
    // whether another counts as open in this pass.
    for (Tile* entrance : VELDRIM_getAllCanAddKjhgfdEntrance()) hasAdded |= addNewPiece(entrance);
    return hasAdded;
}

bool ZUVOChestRepairParts::addNewPiece(Tile* entrance) {
    const Ref<ZUVOCandys> piece = m_pGameChest->VELDRIM_getNewKjhgfdAddCandy();
    // Without a new piece the entrance stays empty and counts as no movement, so the refill can
    // still settle.
    if (!piece) return false;
    entrance->setPiece(piece);
    piece->setScale(0);
    // The cell owns its piece at once, but the sprite starts one cell higher at scale 0, then
    // grows and drops in, one tick for each after its delay.
    place(m_pGameChest->VELDRIM_getChestKjhgfdBg(), piece, entrance->centre() + kUp.times(kCellSize), kZPiece);
    piece->addAction(act::sequence(act::delay(entryDelay(m_nTick)), act::scaleTo(kTickSeconds, 1),
                                   act::moveBy(kTickSeconds, kDown.times(kCellSize))));
    piece->setVELDRIM_IsFalling(true);
    m_movedTiles.add(entrance);
    return true;
}

// The countdown

void ZUVOChestRepairParts::setVELDRIM_DelayToRepair(float seconds) {
    log::debug("m_fDelayToRepair %f %f startRepair", m_fDelayToRepair, seconds);
    // The 0 is there because update() keeps counting below zero. With 2 seconds left, asking for
    // 0.5 changes nothing; at -3 it gives 0.5.
    m_fDelayToRepair = std::max({m_fDelayToRepair, seconds, 0.0f});
}

void ZUVOChestRepairParts::update(float dt) {
    m_fDelayToRepair -= dt;
}

void ZUVOChestRepairParts::VELDRIM_startCheckKjhgfdCanRepair() {
    schedule(kCountdownCheck, 0, [this](float) {
        if (m_fDelayToRepair > 0) return;
        unschedule(kCountdownCheck);
        // The check is already off by now, so raising the countdown during this last wait no
        // longer holds the refill back.
        runAction(act::after(kAfterCountdownSeconds, [this] { VELDRIM_onCheckKjhgfdRepairEnds(); }));
    });
}

void ZUVOChestRepairParts::VELDRIM_onThroughKjhgfdPortal(Node* node, const Tile* portalOut) const {
    node->setPosition(portalOut->centre() + kUp.times(kCellSize));
}
