/*
 * Compares the node's position with that of the previous update and turns the node by the angle of
 * the difference, less the offset's sign: straight up, at 90 degrees, gives the offset minus 90.
 */
#include "game/uikit/ZUVORotateFlyToTarget.h"

#include "engine/scene/Node.h"

using namespace engine;

void ZUVORotateFlyToTarget::start(Node* target) {
    IntervalAction::start(target);
    m_previous = target->position();
}

void ZUVORotateFlyToTarget::update(float /*t*/) {
    const Vec2 position = target()->position();
    const Vec2 motion = position - std::exchange(m_previous, position);
    target()->setRotation(m_offset - toDegrees(motion.angle()));
}
