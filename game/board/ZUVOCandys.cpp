/*
 * Holds a piece's state and keeps its picture in step with it: kind, special, dirt, badge, overlay
 * and queued fall. Changes of kind set the fields first and then choose the frame, stopping dirt
 * animations that would draw over it. A hit enters at disappear, which tries a stage, then a wrap
 * layer, and only then lets the piece shrink away. For a fall, steps are queued with addAction,
 * trailing waits are trimmed, and fall plays the rest as one action that ends in land.
 */
#include "game/board/ZUVOCandys.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_StringTools.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardSupport.h"
#include "game/state/ZUVODataManagers.h"
#include "game/uikit/ZUVOShakeCandy.h"

using namespace engine;
using namespace board;
using Brelith::Lib_StringTools;

namespace {

constexpr int kClean = 0;
constexpr int kFullyDirty = 8;
// Slightly longer than the animation, whose nine pictures take 9 x 0.05 = 0.45 s.
constexpr float kDirtSeconds = 0.5f;
constexpr int kSadSounds = 3;
constexpr int kBadgeLabelTag = 10;
constexpr float kBadgeFontSize = 20;
constexpr float kFallEaseRate = 1.2f;

/// What a hit makes of a staged item. Any other kind stays itself.
constexpr CandyType nextStageOf(CandyType type) {
    switch (type) {
        case CandyDrop2: return CandyDrop1;
        case CandyDropHard3: return CandyDropHard2;
        case CandyDropHard2: return CandyDropHard1;
        case CandyFireCrack0: return CandyFireCrack1;
        case CandyFireCrack1: return CandyFireCrack2;
        case CandyFireCrack2: return CandyFirecracker;
        default: return type;
    }
}

// True for a kind with no further stage. CandyDropHard2 still steps to CandyDropHard1 and gives
// false; CandyDropHard1 gives true. CandyFirecracker is the exception: it has no next stage, yet
// is not ready to clear.
constexpr bool leavesAtNextHit(CandyType type) {
    return nextStageOf(type) == type && type != CandyFirecracker;
}

}  // namespace

Ref<ZUVOCandys> ZUVOCandys::create(CandyType type, BombType bomb, bool dirty) {
    return makeNode<ZUVOCandys>(type, bomb, dirty);
}

bool ZUVOCandys::init(CandyType type, BombType bomb, bool dirty) {
    m_eTheCandyType = type;
    m_eTheBombType = bomb;
    m_bIsDirty = dirty;
    m_bIsReadyToClear = leavesAtNextHit(type);
    // Dirt stage and special share the second number of the frame's name, and dirt wins: a dirty
    // piece of type 3 shows fruit_3_8.png whatever its special.
    return setFrame(picture(m_eTheCandyType, dirty ? kFullyDirty : static_cast<int>(bomb)));
}

std::string ZUVOCandys::picture(CandyType type, int dirtStage) {
    return Lib_StringTools::VELDRIM_formatKjhgfd("fruit_%d_%d.png", type, dirtStage);
}

std::string ZUVOCandys::specialPicture(CandyType colour, BombType bomb) {
    switch (bomb) {
        case RectBomb: return Lib_StringTools::VELDRIM_formatKjhgfd("fruit_%d_b_0.png", colour);
        case HornBomb: return Lib_StringTools::VELDRIM_formatKjhgfd("fruit_%d_b_1.png", colour);
        case VertBomb: return Lib_StringTools::VELDRIM_formatKjhgfd("fruit_%d_b_2.png", colour);
        default: return {};
    }
}

// Kind

void ZUVOCandys::showStage(int dirtStage) {
    stopDirtAnimations();
    setFrame(picture(m_eTheCandyType, dirtStage));
}

void ZUVOCandys::stopDirtAnimations() {
    stopAllActionsByTag(kDirtyingTag);
    stopAllActionsByTag(kCleaningTag);
}

// Turns the piece into a special, dropping its badge count and its dirt. A colour bomb also
// changes the candy type, so it loses its colour and shows the clean picture of the new type; the
// others keep their colour and change only the frame.
void ZUVOCandys::VELDRIM_changedKjhgfdToBomb(BombType bomb, bool withSound) {
    stopDirtAnimations();
    addParticles(parent(), "disappear.plist", position(), kZFlying, 2);
    m_eTheBombType = bomb;
    setVELDRIM_CandyAdds(0);
    m_bIsDirty = false;
    if (withSound) playSound("stripe_create.mp3");

    if (bomb == ColorBomb) m_eTheCandyType = CandyColorBomb;
    if (m_eTheCandyType == CandyColorBomb) {
        showStage(kClean);
    } else {
        VELDRIM_changeToKjhgfdBombInner(bomb);
    }
}

void ZUVOCandys::VELDRIM_changeToKjhgfdBombInner(BombType bomb) {
    if (const std::string special = specialPicture(m_eTheCandyType, bomb); !special.empty()) setFrame(special);
}

// Until the delay is over the piece still reports its old special, or none.
void ZUVOCandys::VELDRIM_changeToBombKjhgfdWithDelay(BombType bomb, float delay) {
    runAction(act::after(delay, [this, bomb] { VELDRIM_changedKjhgfdToBomb(bomb, true); }));
}

// The plain picture is drawn first, because VELDRIM_changeToKjhgfdBombInner leaves the frame alone
// for a special without a coloured picture.
void ZUVOCandys::VELDRIM_changedToKjhgfdOtherCandy(CandyType type) {
    m_eTheCandyType = type;
    m_bIsDirty = false;
    showStage(kClean);
    // The candy may have become a special while the paint was in the air.
    VELDRIM_changeToKjhgfdBombInner(m_eTheBombType);
}

// The flag changes at once and the picture follows, so the rules see a clean candy while it still
// looks dirty.
float ZUVOCandys::VELDRIM_cleanKjhgfdCandy() {
    m_bIsDirty = false;
    return animateDirt(kFullyDirty, kClean, kCleaningTag);
}

float ZUVOCandys::VELDRIM_dirtyKjhgfdCandy() {
    // Zero tells the caller that nothing changed and there is nothing to wait for.
    if (!isPlainColour(m_eTheCandyType) || m_eTheBombType != BombNone) return 0;
    m_bIsDirty = true;
    const int sound = Brelith::Lib_MathTools::VELDRIM_randKjhgfdIntNum(1, kSadSounds);
    playSound(Lib_StringTools::VELDRIM_formatKjhgfd("sad_%02d.mp3", sound));
    return animateDirt(kClean, kFullyDirty, kDirtyingTag);
}

float ZUVOCandys::animateDirt(int fromStage, int toStage, ActionTag tag) {
    const int step = fromStage < toStage ? 1 : -1;
    std::vector<std::string> pictures;
    // Both end stages are included: cleaning runs 8, 7, ... 0 and stops at -1, dirtying runs 0 to
    // 8 and stops at 9.
    for (int stage = fromStage; stage != toStage + step; stage += step)
        pictures.push_back(picture(m_eTheCandyType, stage));
    // Cleaning and dirtying replace each other, as both set the frame.
    stopDirtAnimations();
    runAction(act::tagged(tag, animatePictures(pictures, kSecondsPerPicture)));
    return kDirtSeconds;
}

// Badge and overlay

void ZUVOCandys::buildBadge() {
    m_pBadge = addSprite(this, "valueboard.png", contentSize().at(0.85f, 0.15f), 1);
    const Ref<Label> label = Label::create("0", kNumberFont, kBadgeFontSize);
    label->setAlign(TextAlign::Center);
    label->setTag(kBadgeLabelTag);
    place(m_pBadge, label, m_pBadge->contentSize().at(0.65f, 0.5f), 0);
    m_pBadgeLabel = label;
}

void ZUVOCandys::setVELDRIM_CandyAdds(int count) {
    // A piece starts at 0, so setting 0 on a new one returns here and builds no badge.
    if (count == m_nCandyAdds) return;
    m_nCandyAdds = count;
    if (!m_pBadge) buildBadge();
    m_pBadgeLabel->setText(std::to_string(count));
    m_pBadge->setVisible(count != 0);
    // At zero the badge is only hidden and is reused later; sound and flash are for a count that
    // shows.
    if (count == 0) return;
    playSound("addition.mp3");
    light();
}

void ZUVOCandys::setVELDRIM_CANDYBuffer(BBCANDYBuffer buffer) {
    // A piece that is not matchable ignores every change, including one to BufferNone.
    if (buffer == m_eCANDYBuffer || !VELDRIM_getIsKjhgfdMatchable()) return;
    m_eCANDYBuffer = buffer;
    // The old overlay goes first, so there is at most one. Buffers other than the bubble and the
    // wraps are stored but have no picture.
    removeChild(std::exchange(m_pOverlay, nullptr));
    if (buffer != BufferBubble && !isWrap(buffer)) return;

    const CandyType wrap = buffer == BufferWrap1 ? CandyWrap1 : CandyWrap2;
    // The overlay is itself a piece, used only for its picture, and lives as a child of this one.
    const Ref<ZUVOCandys> overlay = create(buffer == BufferBubble ? CandyBubble : wrap, BombNone, false);
    place(this, overlay, contentSize().center(), 0);
    m_pOverlay = overlay;
}

// Being hit

void ZUVOCandys::disappear() {
    if (stepToNextStage()) return;
    if (isWrapped()) {
        loseWrapLayer();
    } else {
        shrinkAway();
    }
}

bool ZUVOCandys::stepToNextStage() {
    const CandyType next = nextStageOf(m_eTheCandyType);
    if (next == m_eTheCandyType) return false;
    m_eTheCandyType = next;
    // Must be worked out anew at each stage, as the last step of a drop item makes it ready to
    // clear.
    m_bIsReadyToClear = leavesAtNextHit(next);
    showStage(kClean);
    return true;
}

void ZUVOCandys::loseWrapLayer() {
    // Takes BufferWrap2 to BufferWrap1, and any other wrap to none.
    setVELDRIM_CANDYBuffer(m_eCANDYBuffer == BufferWrap2 ? BufferWrap1 : BufferNone);
    // A special that was spent in a combination survives in its wrap, and must not go on looking like one.
    if (m_eTheBombType == BombNone && !m_bIsDirty) showStage(kClean);
}

// Falling

void ZUVOCandys::VELDRIM_removeKjhgfdEmptyActions(float) {
    // The waits counted since the last move are the tail of the queue: with 7 steps and 2 waits, 5
    // steps stay. The lower bound keeps a negative size from turning into a huge one.
    m_vecActions.resize(std::max(0, VELDRIM_getActionsKjhgfdCount() - m_nWaitingTime));
    m_nWaitingTime = 0;
}

// The counter describes the queue's tail, so the two are reset together.
void ZUVOCandys::dropQueuedActions() {
    m_vecActions.clear();
    m_nWaitingTime = 0;
}

// With an empty queue nothing changes, not even the flags. The easing wraps the whole path, so the
// piece speeds up over the full fall and not anew in each step.
void ZUVOCandys::fall() {
    if (m_vecActions.empty()) return;
    runAction(act::sequence(act::easeIn(act::sequence(m_vecActions), kFallEaseRate), act::call([this] { land(); })));
    dropQueuedActions();
    // The falling flag drops as soon as the steps are handed over; the completed flag turns true
    // only in land.
    m_bIsFalling = false;
    m_bIsFallCompleted = false;
}

void ZUVOCandys::land() {
    m_bIsFallCompleted = true;
    runAction(act::tagged(kLandingTag, ZUVOShakeCandy::create(0.5f, 0.1f)));
    playSound("fruit_land.mp3");
}

Vec2 ZUVOCandys::VELDRIM_correctKjhgfdsPos(Vec2 point) {
    const auto nearest = [](float along, int cells) {
        // Counts whole cells from the frame and clamps to the board. At x = 200, (200 - 14) / 70
        // gives 2, whose centre is 189; a point left of the frame gives 0, and one beyond the
        // right edge gives the last column.
        return std::max(0, std::min(static_cast<int>((along - kFrameSize) / kCellSize), cells - 1));
    };
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    return cellCentre(nearest(point.x, data->getBoxWidth()), nearest(point.y, data->getBoxHeight()));
}
