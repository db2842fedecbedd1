#include "engine/action/Action.h"

namespace engine {

void Action::start(Node* target) {
    m_target = target;
    m_elapsed = 0;
    m_isFirstStep = true;
    m_isDone = false;
}

void Action::step(float dt) {
    if (!std::exchange(m_isFirstStep, false)) m_elapsed += dt;
    const bool isLast = m_elapsed >= m_duration;
    update(isLast ? 1 : m_elapsed / m_duration);
    // The update may have started this action anew.
    m_isDone = isLast && !m_isFirstStep;
}

}  // namespace engine
