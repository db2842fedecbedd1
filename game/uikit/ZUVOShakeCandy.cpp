/*
 * Sets absolute scales from one sine period: the width peaks at a quarter and dips at three
 * quarters, while the height peaks halfway.
 */
#include "game/uikit/ZUVOShakeCandy.h"

#include <numbers>

#include "engine/scene/Node.h"

void ZUVOShakeCandy::update(float t) {
    const double phase = 2 * std::numbers::pi * t;
    target()->setScale(static_cast<float>(1 + std::sin(phase) / 2 * m_amplitude),
                       static_cast<float>(1 + (1 - std::cos(phase)) / 2 * m_amplitude));
}
