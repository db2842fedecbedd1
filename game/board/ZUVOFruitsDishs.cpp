/*
 * Shows the hits still to come as fruits: each hit hides the next one in list order, and once the
 * inherited count is full, the dish can fly off to the right and remove itself.
 */
#include "game/board/ZUVOFruitsDishs.h"

#include "engine/action/Actions.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOMyObstructs.h"

using namespace engine;
using namespace board;

namespace {

constexpr int kMostTilt = 30;
constexpr float kLiftSeconds = 0.15f;

/// Two to a row, from the top.
Vec2 fruitPosition(int index) {
    // In cells, index 0 lies at (-0.4, 0.646) and index 7, in row 3, at (0.4, -0.494).
    const int row = index / 2;
    return {(index % 2 - 0.5) * kCellSize * 0.8, -(row - 1.7) * kCellSize * 0.38};
}

}  // namespace

Ref<ZUVOFruitsDishs> ZUVOFruitsDishs::create() {
    return makeNode<ZUVOFruitsDishs>();
}

bool ZUVOFruitsDishs::init() {
    m_pDishSprite = addSprite(this, "obstruct_fruit_dish.png", {});
    for (int i = 0; i < kFullCount; ++i) {
        Sprite* fruit = addSprite(this, "fruit_46_0.png", fruitPosition(i));
        fruit->setRotation(static_cast<float>(randomBelow(2 * kMostTilt) - kMostTilt));
        m_pFruits.push_back(fruit);
    }
    addCountLabel();
    return true;
}

void ZUVOFruitsDishs::adopt(ZUVOMyObstructs& obstacle) {
    obstacle.setVELDRIM_ObstructFruitDish(this);
}

bool ZUVOFruitsDishs::VELDRIM_affectedKjhgfd() {
    if (isFull()) return false;
    // The hits so far give the index of the next fruit, so count() is read before countHit()
    // records this one.
    m_pFruits[count()]->setVisible(false);
    ++m_nAffectedCountInOneMove;
    countHit();
    return true;
}

float ZUVOFruitsDishs::disappear() {
    // Stops the dish from reporting itself as ready again during the 1.85 seconds of its flight.
    m_bIsCollected = true;
    clearParts();
    runAction(act::sequence(act::moveBy(kLiftSeconds, kUp.times(kCellSize)), act::delay(0.1f),
                            act::moveBy(0.1f, kLeft.times(kHalfCell)), act::moveBy(1.5f, kRight.times(20 * kCellSize)),
                            act::removeSelf()));
    runAction(act::scaleTo(kLiftSeconds, 1.2f));
    return kLeaveSeconds;
}
