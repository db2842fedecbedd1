/*
 * Computes a parabola for each jump, scales it by a decaying height and adds the part of the
 * offset covered so far. `initWithDuration` fixes the shape, `start` notes where the node stands,
 * and `update` moves that start along with foreign changes before it places the node.
 */
#include "framework/ui/Lib_JumpAttenuateBy.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/core/Lib_MathTools.h"

using namespace engine;

namespace Brelith {

Ref<Lib_JumpAttenuateBy> Lib_JumpAttenuateBy::create(float duration, Vec2 offset, float height, int jumps,
                                                     int offsetJumps, int base) {
    auto action = make<Lib_JumpAttenuateBy>();
    return action->initWithDuration(duration, offset, height, jumps, offsetJumps, nullptr, base) ? action : nullptr;
}

Ref<Lib_JumpAttenuateBy> Lib_JumpAttenuateBy::create(float duration, Vec2 offset, float height, int jumps,
                                                     HeightFunction heightFunction, int offsetJumps) {
    auto action = create(duration, offset, height, jumps, offsetJumps);
    if (action) action->m_heightFunction = std::move(heightFunction);
    return action;
}

bool Lib_JumpAttenuateBy::initWithDuration(float duration, Vec2 offset, float height, int jumps, int offsetJumps,
                                           HeightFunction heightFunction, int base) {
    if (jumps < 0) {
        log::error("Lib_JumpAttenuateBy::initWithDuration error: Number of jumps must be >= 0");
        return false;
    }
    setDuration(duration);
    m_offset = offset;
    m_height = height;
    m_jumps = jumps;
    m_heightFunction = std::move(heightFunction);
    m_base = base;
    m_offsetJumps = offsetJumps >= 1 ? offsetJumps : jumps;
    // With 2 of 4 jumps the share is 0.5, so the vertical offset is complete at half the time.
    // Zero jumps get 1, which avoids dividing by zero.
    m_offsetShare = jumps > 0 ? static_cast<float>(m_offsetJumps) / static_cast<float>(jumps) : 1;
    return true;
}

Ref<Action> Lib_JumpAttenuateBy::clone() const {
    return create(duration(), m_offset, m_height, m_jumps);
}

void Lib_JumpAttenuateBy::start(Node* target) {
    IntervalAction::start(target);
    // Both are set alike, so that the first update sees no foreign movement.
    m_startPosition = m_previousPosition = target->position();
}

float Lib_JumpAttenuateBy::heightAt(float t) const {
    if (m_heightFunction) return m_heightFunction(m_height);
    // With base 2, a height of 100 has sunk to 50 at t = 1.
    return m_height * (m_base == 0 ? Lib_MathTools::VELDRIM_expeKjhgfd(-t)
                                   : Lib_MathTools::VELDRIM_expnKjhgfd(static_cast<float>(m_base), -t));
}

void Lib_JumpAttenuateBy::update(float t) {
    if (!target()) return;
    const float inJump = std::fmod(static_cast<float>(m_jumps) * t, 1.0f);
    // Zero at both ends of a jump and the full height in its middle: with 2 jumps, t = 0.25 gives
    // `inJump` 0.5 and 4 * height * 0.25 = height.
    const float arc = 4 * heightAt(t) * inJump * (1 - inJump);
    const float rise = t <= m_offsetShare ? m_offset.y * t / m_offsetShare : m_offset.y;
    // Whatever moved the node since the last update shifts the start. If it was left at x = 10 and
    // is now at 13, the whole path moves by 3.
    m_startPosition += target()->position() - m_previousPosition;
    m_previousPosition = m_startPosition + Vec2{m_offset.x * t, arc + rise};
    target()->setPosition(m_previousPosition);
}

}  // namespace Brelith
