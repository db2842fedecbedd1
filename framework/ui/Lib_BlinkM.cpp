/*
 * Derives the visibility from the progress alone.
 */
#include "framework/ui/Lib_BlinkM.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace Brelith {

engine::Ref<Lib_BlinkM> Lib_BlinkM::create(float duration, unsigned int blinks) {
    return engine::make<Lib_BlinkM>(duration, static_cast<int>(blinks));
}

void Lib_BlinkM::update(float t) {
    if (!target() || isDone() || m_times <= 0) return;
    const float slice = 1.0f / static_cast<float>(m_times);
    // With 2 blinks a slice is 0.5, so t = 0.1 shows the opposite state and t = 0.3 the first one.
    const bool isClosing = std::fmod(t, slice) > slice / 2;
    target()->setVisible(isClosing == m_wasVisible);
}

}  // namespace Brelith
