/*
 * Throws a node about its origin on both axes while the action runs. `start` notes the origin
 * once, `update` waits out the period and then asks `swing` for each axis's offset, and `stop`
 * puts the node back.
 */
#include "framework/ui/Lib_Shake.h"

#include "engine/scene/Director.h"
#include "framework/core/Lib_TimeTools.h"

using namespace engine;

namespace Brelith {

Ref<Lib_Shake> Lib_Shake::create(float seconds, Size strength, float frequency) {
    Ref<Lib_Shake> shake = make<Lib_Shake>();
    return shake->initWithDuration(seconds, strength, frequency) ? shake : nullptr;
}

Ref<Lib_Shake> Lib_Shake::create(float seconds, float strength, float frequency) {
    return create(seconds, {strength, strength}, frequency);
}

bool Lib_Shake::initWithDuration(float seconds, Size strength, float frequency) {
    setDuration(seconds);
    m_strength = strength;
    m_period = frequency > 0 ? 1 / frequency : 0;
    return true;
}

void Lib_Shake::start(Node* target) {
    IntervalAction::start(target);
    if (m_origin) return;
    m_origin = target->position();
    m_random.seed(Lib_TimeTools::VELDRIM_getKjhgfdTimestamp());
    m_x.isFlipped = m_random() % 2 == 0;
    m_y.isFlipped = m_random() % 2 == 0;
}

void Lib_Shake::update(float /*t*/) {
    m_sinceChange += Director::instance().deltaTime();
    // At a frequency of 10 the period is 0.1 s: with frames of 0.04 s the third one moves the
    // node, and the 0.02 s over is dropped.
    if (m_sinceChange < m_period) return;
    m_sinceChange = 0;
    const float x = -swing(m_x, m_strength.width);
    const float y = swing(m_y, m_strength.height);
    target()->setPosition(*m_origin + Vec2(x, y));
}

void Lib_Shake::stop() {
    if (target()) target()->setPosition(*m_origin);
    IntervalAction::stop();
}

// Offsets come in pairs, a fresh reach and then its mirror image. With a strength of 10 and a
// remainder of 49, the reach is 50 / 100 * 10 = 5, then -5. An axis that starts flipped gives 0
// first, as it has no reach yet.
float Lib_Shake::swing(Axis& axis, float strength) {
    constexpr unsigned kSteps = 100;
    axis.isFlipped = !axis.isFlipped;
    if (!axis.isFlipped) return -axis.reach;
    axis.reach = static_cast<float>(m_random() % kSteps + 1) / kSteps * strength;
    return axis.reach;
}

}  // namespace Brelith
