// Item mode: a press marks what the booster would hit, a drag moves the marks, and lifting the finger fires.

#include "game/play/ZUVOGUISCENEPlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyGameTiles.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;

namespace {

// The swing itself lasts 0.4 s, two turns of 0.2 s each, so this outlasts it. With the margin, the
// board takes over after 0.5 * 1.2 = 0.6 s.
constexpr float kPickSeconds = 0.5f;
constexpr float kColourSeconds = 0.25f;
constexpr float kColourClearSeconds = 0.2f;
constexpr float kOtherSeconds = 0.1f;
/// The row booster winds up, crosses the board, and lets the last cell burst.
constexpr float kWindUpSeconds = 0.4f;
constexpr float kCrossingSeconds = 0.4f;
constexpr float kLastCellSeconds = 0.15f;
/// The board takes over a little after the effect has ended.
constexpr float kEffectMargin = 1.2f;

bool canBeDug(const ZUVOMyGameTiles& tile) {
    const ObstructType obstacle = tile.getVELDRIM_TheObstructType();
    const bool isMachine = obstacle == ObstructMachineCandy4 || obstacle == ObstructMachineCandy5 ||
                           obstacle == ObstructIceMachine || obstacle == ObstructBubbleMachine;
    return isSolidTile(tile.getVELDRIM_TheTileType()) && !isMachine && !tile.holdsAnimal();
}

// The pick and the colour booster read the tile, so it must not be null. The row booster takes any
// cell, even an empty one, because only its row matters.
bool canBeAimedAt(ToolType booster, ZUVOMyGameTiles* tile) {
    if (booster == DigOne) return canBeDug(*tile);
    if (booster == ToolType::Color) return tile->holdsCandy() && isMatchable(tile->candyType());
    return booster == DigRow;
}

/// Whether the booster, aimed at `target`, hits `tile` too.
bool isHit(ToolType booster, ZUVOMyGameTiles* target, ZUVOMyGameTiles* tile) {
    // Holes in the row are left out, so they never count as marks.
    if (booster == DigRow) return tile->getY() == target->getY() && tile->getVELDRIM_TheTileType() != TileNone;
    return booster == ToolType::Color ? tile->holdsCandyOf(target->candyType()) : tile == target;
}

}  // namespace

void ZUVOGUISCENEPlay::aimAt(ZUVOMyGameTiles* tile) {
    // The old aim goes before the new tile is tested. A press on something that can't be aimed at
    // therefore leaves no target and no marks, and neither a drag nor a lift does anything after
    // it.
    dropMarks();
    if (!canBeAimedAt(m_eChosenBooster, tile)) return;
    markTargets(tile);
    // The one cell of a pick lies hidden under the finger.
    if (m_eChosenBooster != DigOne) shineMarks();
}

void ZUVOGUISCENEPlay::dragAimTo(ZUVOMyGameTiles* tile) {
    // A finger is never quite still, and a tremble on a stone must not take the aim off it.
    if (tile && tile == m_pTargetTile) return;
    // This also forgets the target, and the next line ignores drags without one. Sliding back onto
    // a candy does not bring the aim back; that takes a new press.
    if (!tile || !tile->holdsCandy()) return dropMarks();
    // While the finger moves among cells that are already hit, such as along the same row, the
    // first target and its marks stay.
    if (!m_pTargetTile || isHit(m_eChosenBooster, m_pTargetTile, tile)) return;
    dropMarks();
    // The finger stays the aim, but as on a press a piece that can't match offers no colour, so lifting there fires
    // nothing rather than a colour that no mark showed.
    m_pTargetTile = tile;
    if (canBeAimedAt(m_eChosenBooster, tile)) markTargets(tile);
    shineMarks();
}

// Appends to the marks without clearing them, so callers drop the old ones first; otherwise cells
// would be listed twice.
void ZUVOGUISCENEPlay::markTargets(ZUVOMyGameTiles* target) {
    m_pTargetTile = target;
    for (ZUVOMyGameTiles* tile : m_pChest->tilesByColumn()) {
        if (isHit(m_eChosenBooster, target, tile)) m_markedTiles.push_back(tile);
    }
}

void ZUVOGUISCENEPlay::shineMarks() {
    for (ZUVOMyGameTiles* tile : m_markedTiles) {
        // A marked row can hold cells without a candy. They stay in the list, and so allow firing,
        // but do not shine.
        if (tile->holdsCandy()) startShining(tile);
    }
}

void ZUVOGUISCENEPlay::unmark() {
    // The list is emptied before the loop runs, so calling this again is harmless. The target
    // stays, which is what sets this apart from dropMarks().
    for (ZUVOMyGameTiles* tile : std::exchange(m_markedTiles, {})) {
        if (tile->holdsCandy()) stopShining(tile);
    }
}

void ZUVOGUISCENEPlay::dropMarks() {
    unmark();
    m_pTargetTile = nullptr;
}

// Needs marks and at least one booster in stock, so a lift after a refused press costs nothing.
// The effects start from m_pTargetTile, while the colour clearing takes the tile under the finger.
void ZUVOGUISCENEPlay::fireAt(ZUVOMyGameTiles* tile) {
    const bool isColour = m_eChosenBooster == ToolType::Color;
    if (!tile || (isColour && !tile->holdsCandy())) return dropMarks();
    if (m_markedTiles.empty() || ZUVODataManagers::getInstance()->getCountOfToolsType(m_eChosenBooster) <= 0) return;

    m_pChest->VELDRIM_setIsClearingAnyKjhgfdTypeOfBombFlg(true);
    spendBooster();
    // The effects below fill this list, so it has to be emptied before they start.
    m_pChest->getVELDRIM_ReadyToRemoveTiles()->clear();
    // Only the marks go here, because the effects still read m_pTargetTile.
    unmark();
    float seconds = VELDRIM_toolKjhgfdEffects();
    if (isColour) {
        m_pChest->VELDRIM_clearsKjhgfdColorBomb(tile);
        seconds = kColourClearSeconds;
    }
    // From here on nothing in this method needs the chosen booster or the target.
    cancelItemMode();
    scheduleOnce("clear board", seconds * kEffectMargin, [this](float dt) { VELDRIM_clearKjhgfdChest(dt); });
}

// Stops the tips and locks the board before any effect starts, then returns the effect's length
// without the margin, which fireAt() adds.
float ZUVOGUISCENEPlay::VELDRIM_toolKjhgfdEffects() {
    m_pChest->stopVELDRIM_TipsTimer();
    m_pChest->lock();
    switch (m_eChosenBooster) {
        case DigOne: return swingPick();
        // The sweeper is only the picture and clearRow() does the work. Both count with the same
        // wind-up and crossing times, which keeps them together.
        case DigRow: sendRowSweeper(); return clearRow();
        case ToolType::Color: board::playSound("color_bomb_effect.mp3"); return kColourSeconds;
        default: return kOtherSeconds;
    }
}

// `offsetInSizes` counts in the effect's own width and height, and the row is that of the target.
// The position must be set before VELDRIM_setEffectKjhgfdPosi(), which adds the board's origin to
// whatever is there.
Sprite* ZUVOGUISCENEPlay::addEffect(const std::string& frame, int column, Vec2 offsetInSizes) {
    Ref<Sprite> effect = Sprite::createWithFrame(frame);
    const Vec2 centre = m_pChest->VELDRIM_convertKjhgfdToPosition(column, m_pTargetTile->getY());
    effect->setPosition(centre * m_pChest->VELDRIM_getChestKjhgfdScale() +
                        effect->contentSize().at(offsetInSizes.x, offsetInSizes.y));
    VELDRIM_addEffectKjhgfdChilds(effect);
    VELDRIM_setEffectKjhgfdPosi(effect);
    return effect;
}

float ZUVOGUISCENEPlay::swingPick() {
    Sprite* pick = addEffect("tools_one_effect.png", m_pTargetTile->getX(), {0.36f, 0.36f});
    pick->setAnchor({0.3f, 0.1f});
    pick->setRotation(45);
    // From 45 degrees the pick turns to -165 and back to -75, and is then removed.
    pick->runAction(act::sequence(act::rotateBy(0.2f, -210), act::rotateBy(0.2f, 90),
                                  act::callWithNode([this](Node* node) { VELDRIM_onKjhgfdonRemove(node); })));
    m_pChest->getVELDRIM_ReadyToRemoveTiles()->add(m_pTargetTile);
    return kPickSeconds;
}

void ZUVOGUISCENEPlay::sendRowSweeper() {
    // Column -1 lies just left of the board, and the offset moves the start further left by 0.8 of
    // the sprite's width.
    Sprite* sweeper = addEffect("tools_row_effect.png", -1, {-0.8f, 0});
    sweeper->setAnchor({0, 0.5f});
    board::addParticles(sweeper, "jiantou.plist", sweeper->contentSize().at(0, 0.5f), -1);

    const Vec2 pastRow = m_pChest->VELDRIM_convertKjhgfdToPosition(m_nBoxWidth + 1, m_pTargetTile->getY());
    // The two scalings last 0.3 + 0.1 = 0.4 s, the same as the wind-up, and run alongside the
    // movement started below.
    sweeper->runAction(act::sequence(act::scaleTo(0.3f, 0.8f, 1.2f), act::scaleTo(0.1f, 1.2f, 0.8f)));
    sweeper->runAction(
        act::sequence(act::moveBy(kWindUpSeconds, {-sweeper->contentSize().width / 6, 0}),
                      act::moveTo(kCrossingSeconds, m_pChest->VELDRIM_getChestKjhgfdBg()->localToWorld(pastRow)),
                      act::callWithNode([this](Node* node) { VELDRIM_onKjhgfdonRemove(node); })));
}

float ZUVOGUISCENEPlay::clearRow() {
    float reached = 0;
    for (int x = 0; x < m_nBoxWidth; ++x) {
        ZUVOMyGameTiles* tile = m_pChest->VELDRIM_getKjhgfdTile(x, m_pTargetTile->getY());
        if (tile->getVELDRIM_TheTileType() == TileNone || (tile->holdsAnimal() && !tile->hasObstacle())) continue;

        // Each cell waits until the sweeper gets to it: in a board 8 wide, column 4 goes at 0.4 +
        // 4 * 0.4 / 8 = 0.6 s.
        reached = kWindUpSeconds + static_cast<float>(x) * kCrossingSeconds / static_cast<float>(m_nBoxWidth);
        // Uncovered specials are left to the list instead of being cleared in passing. A special
        // under an obstacle is cleared like an ordinary cell.
        if (tile->holdsSpecial() && !tile->hasObstacle()) {
            m_pChest->getVELDRIM_ReadyToRemoveTiles()->add(tile);
        } else {
            runAction(act::after(reached, [this, tile] { VELDRIM_onKjhgfdClearTile(tile); }));
        }
    }
    // The time of the last cell hit plus its burst. The board takes over later than that, so every
    // delayed clear has been due by then.
    return reached + kLastCellSeconds;
}

void ZUVOGUISCENEPlay::VELDRIM_clearKjhgfdChest(float) {
    m_pChest->VELDRIM_clearsKjhgfdBombse();
}

void ZUVOGUISCENEPlay::VELDRIM_addEffectKjhgfdChilds(Node* effect) {
    addChild(effect, DepthControls);
}

void ZUVOGUISCENEPlay::VELDRIM_setEffectKjhgfdPosi(Node* effect) const {
    effect->setPosition(effect->position() + m_chestOrigin + Vec2(board::kFrameSize, board::kFrameSize));
}

void ZUVOGUISCENEPlay::VELDRIM_onKjhgfdClearTile(ZUVOMyGameTiles* tile) {
    tile->clear();
}
