/*
 * Aims the jumps of the base class at a fixed position. `initWithDuration` stores the target and
 * passes a zero offset on, because the way there is known only once the node is. `start` then
 * fills in the offset, and the inherited `update` does the rest.
 */
#include "framework/ui/Lib_JumpAttenuateTo.h"

#include "engine/core/Log.h"

using namespace engine;

namespace Brelith {

Ref<Lib_JumpAttenuateTo> Lib_JumpAttenuateTo::create(float duration, Vec2 position, float height, int jumps,
                                                     int offsetJumps, int base) {
    auto action = make<Lib_JumpAttenuateTo>();
    return action->initWithDuration(duration, position, height, jumps, offsetJumps, nullptr, base) ? action : nullptr;
}

Ref<Lib_JumpAttenuateTo> Lib_JumpAttenuateTo::create(float duration, Vec2 position, float height, int jumps,
                                                     HeightFunction heightFunction, int offsetJumps) {
    auto action = make<Lib_JumpAttenuateTo>();
    if (!action->initWithDuration(duration, position, height, jumps, offsetJumps, std::move(heightFunction), 0)) {
        return nullptr;
    }
    return action;
}

bool Lib_JumpAttenuateTo::initWithDuration(float duration, Vec2 position, float height, int jumps, int offsetJumps,
                                           HeightFunction heightFunction, int base) {
    // Checked before anything is stored, and logged under this class's name.
    if (jumps < 0) {
        log::error("Lib_JumpAttenuateTo::initWithDuration error:Number of jumps must be >= 0");
        return false;
    }
    m_endPosition = position;
    return Lib_JumpAttenuateBy::initWithDuration(duration, {}, height, jumps, offsetJumps, std::move(heightFunction),
                                                 base);
}

Ref<Action> Lib_JumpAttenuateTo::clone() const {
    // The copy takes the end position, not the offset, so it finds its own way from wherever its
    // node starts.
    return create(duration(), m_endPosition, m_height, m_jumps);
}

void Lib_JumpAttenuateTo::start(Node* target) {
    Lib_JumpAttenuateBy::start(target);
    // Needs the start position that the base class has just noted: from (100, 50) to (300, 80) the
    // offset is (200, 30).
    m_offset = m_endPosition - m_startPosition;
}

}  // namespace Brelith
