/*
 * Plays keyframed movements of a tree of parts. play() selects a movement and rewinds it, update()
 * moves the time, and draw() computes each part's pose for that time from its keys, chaining it to
 * its parent's transform. No pose is carried over from frame to frame, so the picture depends only
 * on the movement and the time.
 */
#include "engine/scene/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SkeletonCache.h"

namespace engine {
namespace {

using Key = SkeletonData::Key;

struct Pose {
    Affine toParent;
    uint8_t opacity;
    const SpriteFrame* frame;
};

// Maps the share of time between two keys to a share of the change: Sine turns 0.25 into about
// 0.15, and Step holds the earlier key until the next one is reached.
float eased(SkeletonData::Ease ease, float t) {
    switch (ease) {
        case SkeletonData::Ease::Linear: return t;
        case SkeletonData::Ease::Sine: return (1 - std::cos(kPi * t)) / 2;
        case SkeletonData::Ease::Step: return 0;
    }
    return t;
}

// Needs at least one key, in order of time. With keys at 0 and 2 and linear easing, time 0.5 gives
// t = 0.25, so x going from 10 to 30 stands at 15. Before the first key or after the last, `from`
// and `to` are the same key, and the time check avoids dividing by zero.
Pose poseAt(const std::vector<Key>& keys, float time) {
    const auto later = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    const Key& from = later == keys.begin() ? *later : *(later - 1);
    const Key& to = later == keys.end() ? from : *later;
    const float t = to.time > from.time ? eased(from.ease, (time - from.time) / (to.time - from.time)) : 0;
    const Vec2 scale = mix(from.scale, to.scale, t);
    // Scale applies first, then rotation, then translation. The frame can't be blended, so it
    // switches only when the next key is reached.
    return {Affine::translation(mix(from.position, to.position, t)) *
                Affine::rotation(mix(from.rotation, to.rotation, t)) * Affine::scaling(scale.x, scale.y),
            static_cast<uint8_t>(std::clamp(mix(from.opacity, to.opacity, t), 0.0f, 255.0f)), from.frame};
}

}  // namespace

Ref<Skeleton> Skeleton::create(const std::string& name) {
    SkeletonData* data = SkeletonCache::instance().find(name);
    if (!data) log::missingAsset("skeletal animation", name);
    return data ? make<Skeleton>(data) : nullptr;
}

Skeleton::Skeleton(Ref<SkeletonData> data) : m_data(std::move(data)) {
    setContentSize(m_data->size);
}

bool Skeleton::play(const std::string& movement, Loop loop) {
    const auto found = std::ranges::find(m_data->movements, movement, &SkeletonData::Movement::name);
    if (found != m_data->movements.end()) return playIndex(static_cast<int>(found - m_data->movements.begin()), loop);
    log::missingAsset("movement", m_data->name + "/" + movement);
    return false;
}

// A bad index returns before any state changes, so the present movement plays on. Playing the
// current movement again restarts it.
bool Skeleton::playIndex(int index, Loop loop) {
    if (index < 0 || index >= movementCount()) {
        log::missingAsset("movement", m_data->name + "/" + std::to_string(index));
        return false;
    }
    m_movement = index;
    m_time = 0;
    m_looping = loop == Loop::AsAuthored ? m_data->movements[index].loop : loop == Loop::Forever;
    m_playing = true;
    return true;
}

void Skeleton::update(float dt) {
    if (!m_playing) return;
    const float duration = m_data->movements[m_movement].duration;
    m_time += dt;
    if (m_time < duration) return;
    m_playing = m_looping;
    // Looping keeps the overshoot: with duration 2, time 4.5 becomes 0.5. Otherwise the time rests
    // at the end, so the last pose stays visible. The duration check keeps std::fmod from dividing
    // by zero.
    m_time = m_looping && duration > 0 ? std::fmod(m_time, duration) : duration;
}

void Skeleton::draw(Renderer& renderer, const Affine& toWorld) {
    m_partToWorld.clear();
    for (const SkeletonData::Part& part : m_data->movements[m_movement].parts) {
        const Pose pose = poseAt(part.keys, m_time);
        // Parents must come before their children in the list, since a child reads its parent's
        // finished transform by index. The transform is stored even for a part without a frame,
        // which keeps the indices aligned and lets such a part carry others.
        m_partToWorld.push_back((part.parent < 0 ? toWorld : m_partToWorld[part.parent]) * pose.toParent);
        if (!pose.frame) continue;
        const Rect& trim = pose.frame->trim();
        // Shifts the trimmed quad so that the anchor, taken as a share of the untrimmed frame,
        // lands on the part's origin.
        const Rect quad{trim.origin() - pose.frame->size().at(part.anchor.x, part.anchor.y), trim.size()};
        renderer.drawQuad(*pose.frame->texture(), quad, pose.frame->uv(), m_partToWorld.back(),
                          modulate(displayedTint(), withAlpha(kWhite, pose.opacity)), program(), part.blend);
    }
}

}  // namespace engine
