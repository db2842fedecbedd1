/*
 * Takes over a list of frames and sheds its null ones.
 */
#include "engine/render/Animation.h"

namespace engine {

Ref<Animation> Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame) {
    return make<Animation>(std::move(frames), delayPerFrame);
}

Animation::Animation(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame)
    : m_frames(std::move(frames)), m_delayPerFrame(delayPerFrame) {
    // Three frames of 0.1, one of them null, last 0.2.
    std::erase_if(m_frames, [](const Ref<SpriteFrame>& frame) { return !frame; });
}

}  // namespace engine
