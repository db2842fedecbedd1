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

    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }
    float delayPerFrame() const { return delayPerFrame_; }
    float duration() const { return delayPerFrame_ * static_cast<float>(frames_.size()); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delayPerFrame_;
};

}  // namespace engine
