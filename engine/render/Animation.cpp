#include "engine/render/Animation.h"

namespace engine {

Ref<Animation> Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame) {
    return make<Animation>(std::move(frames), delayPerFrame);
}

Animation::Animation(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame)
    : frames_(std::move(frames)), delayPerFrame_(delayPerFrame) {
    std::erase_if(frames_, [](const Ref<SpriteFrame>& frame) { return !frame; });
}

}  // namespace engine
