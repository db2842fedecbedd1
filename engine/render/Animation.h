#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames to be shown one after another by act::animate.
class Animation : public Object {
public:
    /// Null frames are left out.
    static Ref<Animation> create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);

    Animation(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);

    const std::vector<Ref<SpriteFrame>>& frames() const { return m_frames; }
    float delayPerFrame() const { return m_delayPerFrame; }
    float duration() const { return m_delayPerFrame * static_cast<float>(m_frames.size()); }

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    float m_delayPerFrame;
};

}  // namespace engine
