/*
 * Sets the target's position on an ellipse from the progress t, where 0 to 1 is one full turn.
 */
#include "framework/ui/Lib_OvalMoveAction.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

using namespace engine;

namespace Brelith {

Ref<Lib_OvalMoveAction> Lib_OvalMoveAction::create(float duration, const Lib_OvalActionConfig& config) {
    auto action = make<Lib_OvalMoveAction>();
    action->initWithDuration(duration, config);
    return action;
}

Ref<Lib_OvalMoveAction> Lib_OvalMoveAction::create(float duration, Vec2 centre, float a, float c) {
    return create(duration, {centre, a, c});
}

bool Lib_OvalMoveAction::initWithDuration(float duration, const Lib_OvalActionConfig& config) {
    setDuration(duration);
    m_config = config;
    return true;
}

void Lib_OvalMoveAction::update(float t) {
    if (!target()) return;
    const auto& [centre, a, c] = m_config;
    const double angle = t * 2 * kPi;
    // The half-axis along y: a = 5 and c = 3 give the root of 25 - 9, which is 4. The max keeps
    // the root real when c is larger than a.
    const float b = std::sqrt(std::max(a * a - c * c, 0.0f));
    target()->setPosition({centre.x - a * std::cos(angle), centre.y + b * std::sin(angle)});
}

}  // namespace Brelith
