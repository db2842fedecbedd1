// From touches to swaps: tap a piece and then a neighbour, or drag one onto the other.

#include "game/play/ZUVOGUISCENEPlay.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyGameTiles.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.125f;
/// A swap that makes a run is analysed while its pieces still slide. Any other waits until they have arrived.
constexpr float kAnalyseAtOnce = 0.00125f;
constexpr float kAnalyseAfterSlide = 0.155f;
// Longer than the slide of 0.125 seconds, so the pieces are home before the choice is cleared and
// the board is checked.
constexpr float kRenewSeconds = 0.3425f;

void slide(ZUVOCandys& piece, Vec2 to, float swell) {
    // Two halves of the pulse fill the time of the slide, so the piece arrives at its normal size.
    const Ref<Action> pulse = act::sequence(act::scaleTo(kSlideSeconds / 2, swell), act::scaleTo(kSlideSeconds / 2, 1));
    piece.runAction(act::together(act::moveTo(kSlideSeconds, to), pulse));
}

}  // namespace

bool ZUVOGUISCENEPlay::awaitsMove() const {
    return !m_bIsSwapping && !m_pChest->getIsLocked() && m_pChest->getVELDRIM_GameState() == GameStatePlaying;
}

ZUVOMyGameTiles* ZUVOGUISCENEPlay::VELDRIM_tileAtKjhgfdLocation(Vec2 point) const {
    const float side = std::trunc(board::kCellSize * m_pChest->VELDRIM_getChestKjhgfdScale());
    const float reach = std::trunc(side / 2);
    // The touched point is tried first, then half a cell to the left, down, up and right. This
    // lets a finger just off the board or over a gap still reach a tile, while a direct hit always
    // wins.
    for (const Vec2 probe : {Vec2(), Vec2(-reach, 0), Vec2(0, -reach), Vec2(0, reach), Vec2(reach, 0)}) {
        const Vec2 cell = (point + probe - m_chestOrigin) / side;
        // Flooring matters left of and below the board: with a side of 80, a point 30 to the left
        // gives -0.375, which becomes column -1. A plain cast would make it column 0.
        const auto column = static_cast<int>(std::floor(cell.x));
        const auto row = static_cast<int>(std::floor(cell.y));
        if (ZUVOMyGameTiles* tile = m_pChest->VELDRIM_getKjhgfdTile(column, row)) return tile;
    }
    return nullptr;
}

bool ZUVOGUISCENEPlay::onTouchBegan(const Touch& touch) {
    ZUVOMyGameTiles* tile = awaitsMove() ? VELDRIM_tileAtKjhgfdLocation(touch.location) : nullptr;
    if (!tile) return false;
    if (m_bIsItemMode) {
        aimAt(tile);
        return true;
    }
    if (!tile->holdsMovablePiece()) return false;

    // A second tap on the chosen piece lets it go, a tap on a neighbour swaps, and a tap further
    // away moves the choice there.
    if (tile == m_pFirstTile) {
        dropChoice();
    } else if (tile->VELDRIM_isNearToKjhgfdTile(m_pFirstTile)) {
        swapWith(tile);
    } else {
        dropChoice();
        m_pFirstTile = tile;
        stopShining(tile);
        startShining(tile);
    }
    return true;
}

void ZUVOGUISCENEPlay::onTouchMoved(const Touch& touch) {
    if (!awaitsMove()) return;
    // A swap begins as soon as the finger reaches a neighbour. From then on the check above turns
    // further movement away until the swap is settled.
    ZUVOMyGameTiles* tile = VELDRIM_tileAtKjhgfdLocation(touch.location);
    if (m_bIsItemMode) return dragAimTo(tile);
    if (!tile) return dropChoice();
    if (!tile->holdsMovablePiece()) return;

    if (tile->VELDRIM_isNearToKjhgfdTile(m_pFirstTile)) {
        swapWith(tile);
    } else if (!m_pFirstTile && tile->holdsCandy()) {
        // A drag may begin on a spot that could not be chosen; the first candy it crosses then
        // becomes the piece to move.
        m_pFirstTile = tile;
    }
}

void ZUVOGUISCENEPlay::onTouchEnded(const Touch& touch) {
    if (m_bIsItemMode && awaitsMove()) fireAt(VELDRIM_tileAtKjhgfdLocation(touch.location));
}

void ZUVOGUISCENEPlay::startShining(ZUVOMyGameTiles* tile) {
    constexpr int kPulses = 2;
    if (ZUVOCandys* piece = tile->getVELDRIM_TheCandy()) piece->VELDRIM_shineKjhgfd(kPulses);
}

void ZUVOGUISCENEPlay::stopShining(ZUVOMyGameTiles* tile) {
    if (ZUVOCandys* piece = tile ? tile->getVELDRIM_TheCandy() : nullptr) piece->stopAnimation();
}

void ZUVOGUISCENEPlay::dropChoice() {
    // The tile may be null, which the helper accepts, so this can be called with nothing chosen.
    // Clearing the swap flag below opens the board to touches again.
    stopShining(std::exchange(m_pFirstTile, nullptr));
    stopShining(std::exchange(m_pSecondTile, nullptr));
    m_bIsSwapping = false;
}

void ZUVOGUISCENEPlay::swapWith(ZUVOMyGameTiles* neighbour) {
    m_pSecondTile = neighbour;
    VELDRIM_changeTileKjhgfdWithAnimation();
}

void ZUVOGUISCENEPlay::exchangePieces() {
    // Both slides must be started before the tiles trade their pieces, since afterwards each tile
    // would return the other piece. Calling the method a second time brings both pieces home.
    slide(*m_pFirstTile->getVELDRIM_TheCandy(), m_pSecondTile->centre(), 1.05f);
    slide(*m_pSecondTile->getVELDRIM_TheCandy(), m_pFirstTile->centre(), 0.95f);
    m_pFirstTile->VELDRIM_tradeWithKjhgfdTile(m_pSecondTile);
    board::playSound("fruit_change.mp3");
}

void ZUVOGUISCENEPlay::VELDRIM_changeTileKjhgfdWithAnimation() {
    m_bIsSwapping = true;
    stopShining(m_pFirstTile);
    stopShining(m_pSecondTile);
    ZUVOCandys* moved = m_pFirstTile->getVELDRIM_TheCandy();
    // The moved piece passes in front of its neighbour. The usual order is restored when the
    // choice is cleared.
    moved->setZOrder(moved->zOrder() + 1);
    exchangePieces();

    // The tiles have already traded, so the test sees the new layout. Its answer only sets how
    // long to wait; whether the swap stands is decided by the analysis afterwards.
    const bool makesRun = m_pChest->VELDRIM_analyzeKjhgfdMatchedAfterSwitchTile(m_pFirstTile, m_pSecondTile);
    scheduleOnce("analyse swap", makesRun ? kAnalyseAtOnce : kAnalyseAfterSlide,
                 [this](float dt) { VELDRIM_afterChangedKjhgfdTile(dt); });
}

void ZUVOGUISCENEPlay::VELDRIM_afterChangedKjhgfdTile(float) {
    m_pChest->stopVELDRIM_TipsTimer();
    // A refused swap leaves here before anything is counted, so it costs no move.
    if (!m_pChest->VELDRIM_analyzeKjhgfdMatched(m_pFirstTile, m_pSecondTile)) return VELDRIM_tileGoKjhgfdback();

    m_pChest->VELDRIM_hideKjhgfdTeachingFinger();
    m_pChest->setVELDRIM_IsPlayerMoved(true);
    m_pChest->VELDRIM_playerKjhgfdMoved();
    // The move is taken off before the update below, which shows the new number and ends the play
    // when the last move brings it to 0.
    if (!isTimed()) --m_nMoveLimit;
    VELDRIM_updateTheKjhgfdMoveSteps();
    VELDRIM_clearTheKjhgfdTile();
}

void ZUVOGUISCENEPlay::VELDRIM_clearTheKjhgfdTile() {
    for (ZUVOMyGameTiles* tile : {m_pFirstTile, m_pSecondTile}) {
        // A tile may have lost its piece by now, so both the tile and its piece are checked.
        if (ZUVOCandys* piece = tile ? tile->getVELDRIM_TheCandy() : nullptr) piece->setZOrder(board::kZPiece);
    }
    dropChoice();
}

void ZUVOGUISCENEPlay::VELDRIM_tileGoKjhgfdback() {
    exchangePieces();
    scheduleOnce("renew board", kRenewSeconds, [this](float dt) { VELDRIM_renewKjhgfdChest(dt); });
}

void ZUVOGUISCENEPlay::VELDRIM_renewKjhgfdChest(float) {
    // The tiles are released before the board is checked, so the check does not run with a swap
    // still marked as under way.
    VELDRIM_clearTheKjhgfdTile();
    m_pChest->VELDRIM_isHaveAnyKjhgfdMatched();
}
