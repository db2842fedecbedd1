/*
 * Turns a constant acceleration into a position for each frame. `create` leaves the duration at 0,
 * `start` works it out from where the node then stands, and `update` places the node afresh from
 * that start, so no error adds up between frames.
 */
#include "framework/ui/Lib_AccelBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

using namespace engine;

namespace Brelith {

Ref<Lib_AccelBy> Lib_AccelBy::create(float acceleration, Vec2 targetPoint) {
    auto action = make<Lib_AccelBy>();
    action->initWithDuration(acceleration, targetPoint);
    return action;
}

bool Lib_AccelBy::initWithDuration(float acceleration, Vec2 targetPoint) {
    setDuration(0);
    m_acceleration = acceleration;
    m_targetPoint = targetPoint;
    return true;
}

void Lib_AccelBy::start(Node* target) {
    IntervalAction::start(target);
    m_startPosition = target->position();
    // Solves distance = acceleration * seconds² for the seconds: 200 units at 50 take sqrt(200 /
    // 50) = 2, with 50 units covered after the first second.
    setDuration(m_acceleration > 0 ? std::sqrt(m_startPosition.distance(m_targetPoint) / m_acceleration) : 0);
}

void Lib_AccelBy::update(float t) {
    if (!target()) return;
    const Vec2 way = m_targetPoint - m_startPosition;
    const float vertical = way.y > 0 ? kPi / 2 : -kPi / 2;
    const float angle = way.x != 0 ? way.angle() : vertical;
    // Inside a composite only the progress moves on.
    const float seconds = std::max(elapsed(), t * duration());
    const float covered = m_acceleration * seconds * seconds;
    target()->setPosition(m_startPosition + Vec2{std::cos(angle), std::sin(angle)} * covered);
}

Ref<Lib_AccelBy> Lib_AccelBy::reverse() const {
    return create(m_acceleration, m_startPosition);
}

}  // namespace Brelith
