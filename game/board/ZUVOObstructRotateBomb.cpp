/*
 * Charges a bomb segment by segment and plays its flicker once it is fired. The count of the base
 * class is also the index of the next segment to light, which ties the two together.
 */
#include "game/board/ZUVOObstructRotateBomb.h"

#include "engine/action/Actions.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOMyObstructs.h"

using namespace engine;

namespace {

constexpr float kSegmentDegrees = 360.0f / ChargedObstacle::kFullCount;
constexpr float kFlickerSeconds = 0.05f;
constexpr float kLingerSeconds = 1.4f;

Ref<Action> flickerAfter(float seconds) {
    return act::sequence(act::delay(seconds), act::hide(), act::delay(kFlickerSeconds), act::show());
}

}  // namespace

Ref<ZUVOObstructRotateBomb> ZUVOObstructRotateBomb::create() {
    return makeNode<ZUVOObstructRotateBomb>();
}

bool ZUVOObstructRotateBomb::init() {
    m_pBombSprite = board::addSprite(this, "obstruct_big_bomb.png", {});
    for (int i = 1; i <= kFullCount; ++i) {
        Sprite* segment = board::addSprite(this, "obstruct_big_bomb_color.png", {});
        segment->setRotation(kSegmentDegrees * static_cast<float>(i));
        segment->setVisible(false);
        m_pSegments.push_back(segment);
    }
    addCountLabel();
    return true;
}

void ZUVOObstructRotateBomb::adopt(ZUVOMyObstructs& obstacle) {
    obstacle.setVELDRIM_TheObstructBomb(this);
}

void ZUVOObstructRotateBomb::VELDRIM_affectedKjhgfd() {
    if (!getCanBeAffact() || isFull()) return;
    // Lighting comes before counting: a count of 0 lights segment 0. The other way round, the
    // first would be skipped and the last hit would index past the end.
    m_pSegments[count()]->setVisible(true);
    countHit();
}

float ZUVOObstructRotateBomb::disappear() {
    // The count stays full after firing, so this flag is what stops the bomb from being reported
    // ready again.
    m_bIsFired = true;
    releaseParts();
    // Segment i first flickers after i * 0.05 s, so the flicker runs round the ring, and each one
    // repeats it 0.4 s later.
    for (int i = 0; i < kFullCount; ++i) {
        m_pSegments[i]->runAction(
            act::sequence(flickerAfter(kFlickerSeconds * static_cast<float>(i)), flickerAfter(0.4f)));
    }
    runAction(act::sequence(act::delay(kLingerSeconds), act::removeSelf()));
    return kLeaveSeconds;
}
