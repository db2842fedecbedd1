/*
 * Draws what a piece shows when it blasts, vanishes or asks for attention. Blasts, puffs and
 * arrows are added to the piece's parent, so they outlive the piece and do not shrink with it;
 * each removes itself when done. The piece must therefore still have its parent when explode or
 * disappear is called. Attention effects run on the piece itself, and the repeating ones share
 * kPulseTag so that they can be stopped together.
 */
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/uikit/ZUVOShakeCandy.h"

using namespace engine;
using namespace board;

namespace {

constexpr float kShrinkSeconds = 0.12f;
constexpr float kFlashSeconds = 0.15f;
constexpr float kSecondsPerTurn = 5;
constexpr int kLastPuffPicture = 14;
constexpr int kLastBlastPicture = 20;

// The angles of a line effect, whose picture stands upright.
constexpr float kColumnAngle = 0;
constexpr float kRowAngle = 90;

// Lasts twice `halfSeconds` and ends at 0.95, not at full size, which is why stopAnimation scales
// back to 1.
Ref<Action> pulse(float halfSeconds) {
    return act::sequence(act::scaleTo(halfSeconds, 1.05f), act::scaleTo(halfSeconds, 0.95f));
}

}  // namespace

void ZUVOCandys::shrinkAway() {
    // Set before the animation, so hasLeftBoard is true at once although the sprite stays for
    // another 0.12 s.
    m_bIsLeaving = true;
    addParticles(parent(), "disappear.plist", position(), kZUnderPiece, 2);
    addPictureEffect("candy_explode0.png", "candy_explode", kLastPuffPicture, kZUnderPiece, 2);
    if (isPlainColour(m_eTheCandyType)) {
        addParticles(parent(), "aObjectCrush_" + std::to_string(m_eTheCandyType) + ".plist", position(), kZCrumbs);
    }
    // Removal comes last in the sequence, as it takes the piece from its parent.
    runAction(
        act::sequence(act::together(act::scaleTo(kShrinkSeconds, 0), act::fadeOut(kShrinkSeconds)), act::removeSelf()));
}

void ZUVOCandys::addPictureEffect(const std::string& firstPicture, const std::string& prefix, int last, int z,
                                  float scale) {
    // The first picture stands in until the animation sets its own frames.
    Sprite* effect = addSprite(parent(), firstPicture, position(), z);
    effect->setScale(scale);
    effect->runAction(act::sequence(animatePictures(prefix, 0, last), act::removeSelf()));
}

void ZUVOCandys::explode() {
    // The special is taken off before anything else, so a second call draws no second blast, and a
    // wrapped piece that survives is redrawn as a plain candy in loseWrapLayer.
    const BombType bomb = std::exchange(m_eTheBombType, BombNone);
    if (bomb == RectBomb || bomb == BigRectBomb) {
        playSound("bomb_active.mp3");
        addPictureEffect("area_bomb0.png", "area_bomb", kLastBlastPicture, kZBlast, bomb == RectBomb ? 2 : 4);
    } else if (bomb == ColorBomb || bomb == BigColorBomb) {
        playSound("colorful_destroy.mp3");
        addPictureEffect("x_explode0.png", "color_explode1", kLastBurstPicture, kZBlast, 2);
    } else if (isStripe(bomb) || bomb == CrossBomb || bomb == BigCrossBomb) {
        playSound("stripe_active.mp3");
        // A BigCrossBomb draws lines -1, 0 and 1, which makes three rows and three columns, 70
        // apart. A CrossBomb draws one of each, a HornBomb only the row and a VertBomb only the
        // column.
        const int reach = bomb == BigCrossBomb ? 1 : 0;
        for (int line = -reach; line <= reach; ++line) {
            if (bomb != VertBomb) VELDRIM_addLineKjhgfdExplodeEffect(kRowAngle, Step{0, line}.times(kCellSize));
            if (bomb != HornBomb) VELDRIM_addLineKjhgfdExplodeEffect(kColumnAngle, Step{line, 0}.times(kCellSize));
        }
    }
    // Runs for every kind, also without a special, and after the effects, which need the piece's
    // parent and position.
    disappear();
}

void ZUVOCandys::VELDRIM_addLineKjhgfdExplodeEffect(float angle, Vec2 offset) {
    // An arrow flies the way that its picture points, which is to the right before it is turned.
    const Vec2 heading = std::abs(angle) <= 1 ? Vec2(0, -1) : Vec2(-1, 0);
    addArrow(angle + 90, position() + offset, heading);
    addArrow(angle - 90, position() + offset, -heading);
    VELDRIM_addExplodeLightKjhgfdCircleToCandy(angle, offset, this);
}

void ZUVOCandys::addArrow(float rotation, Vec2 start, Vec2 heading) {
    Sprite* arrow = addSprite(parent(), "tools_row_effect.png", start, kZBlast);
    const Size size = arrow->contentSize();
    // The trail sits at the middle of the picture's left edge, the tail of an arrow that points
    // right, and is drawn behind it.
    addParticles(arrow, "jiantou.plist", size.at(0, 0.5f), -1);
    arrow->setRotation(rotation);
    // Draws back by a sixth of its width before shooting off. The flight is one screen width long
    // in both directions, columns included.
    arrow->runAction(act::sequence(act::moveBy(0.05f, heading * (-size.width / 6)),
                                   act::moveBy(0.6f, heading * Director::instance().visibleSize().width),
                                   act::removeSelf()));
}

// The streak joins this piece's parent but uses the position of `piece`, so both need the same
// parent for it to land in the right place.
void ZUVOCandys::VELDRIM_addExplodeLightKjhgfdCircleToCandy(float angle, Vec2 offset, ZUVOCandys* piece) {
    if (!piece) return;
    Sprite* streak = addSprite(parent(), "line1.png", piece->position() + offset, kZBlast);
    streak->setRotation(angle);
    streak->setScale(0.5f);
    streak->runAction(act::sequence(act::scaleTo(0.2f, 2), act::fadeOut(0.5f), act::removeSelf()));
}

// The flash is a child, so it swells with the piece. Both parts take 0.3 s, and the piece ends at
// full size.
void ZUVOCandys::light() {
    Sprite* flash = addSprite(this, "light3.png", contentSize().center());
    flash->setOpacity(0);
    flash->setBlend(Blend::Additive);
    flash->runAction(act::sequence(act::fadeTo(kFlashSeconds, 125), act::fadeOut(kFlashSeconds), act::removeSelf()));
    runAction(act::sequence(act::scaleTo(kFlashSeconds, 1.05f), act::scaleTo(kFlashSeconds, 1)));
}

void ZUVOCandys::VELDRIM_shineKjhgfd(int count) {
    // Ends an earlier pulse first, so that two do not pull at the scale at once. The endless pulse
    // is quick, 0.3 s a beat; a counted one takes 0.8 s, so a count of 3 lasts 2.4 s.
    stopAllActionsByTag(kPulseTag);
    runAction(act::tagged(kPulseTag, count < 1 ? act::forever(pulse(0.15f)) : act::repeat(pulse(0.4f), count)));
}

void ZUVOCandys::stopAnimation() {
    stopAllActionsByTag(kPulseTag);
    runAction(act::scaleTo(0.1f, 1));
}

void ZUVOCandys::jump() {
    // Carries the pulse's tag, so stopAnimation ends the jumping too.
    runAction(act::tagged(kPulseTag, act::repeat(ZUVOShakeCandy::create(0.5f, 0.15f), 3)));
}

// This and the two below keep no piece state and work on any node, which must not be null. The
// turning has no end of its own.
void ZUVOCandys::spinBackwards(Node* node) {
    node->runAction(act::forever(act::rotateBy(kSecondsPerTurn, -360)));
}

void ZUVOCandys::showAndSpin(Node* node) {
    node->setVisible(true);
    node->runAction(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
}

void ZUVOCandys::stretch(Node* node) {
    node->setScale(2, 5);
}
