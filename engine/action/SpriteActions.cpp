/*
 * Builds timed actions that step a sprite through frames or move a progress timer's percent. The
 * factories at the end wrap their arguments in one of two private classes. Both cast the target
 * once, in `start`, and keep the pointer for `update`, which does nothing when the target is of
 * another kind.
 */
#include "engine/action/SpriteActions.h"

#include <algorithm>
#include <optional>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

class Animate : public IntervalAction {
public:
    // The base is initialised first, so the duration is read before the pointer is moved away.
    // `animation` must not be null here; `animate` sees to that.
    explicit Animate(Ref<Animation> animation)
        : IntervalAction(animation->duration()), m_animation(std::move(animation)) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        m_sprite = as<Sprite>(target);
    }

    void update(float t) override {
        const auto& frames = m_animation->frames();
        if (!m_sprite || frames.empty()) return;
        const int count = static_cast<int>(frames.size());
        // With 4 frames, t = 0.5 gives index 2, while t = 1 gives 4, which the clamp brings back
        // to 3, the last frame.
        SpriteFrame* frame = frames[std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1)];
        if (frame != m_sprite->frame()) m_sprite->setFrame(frame);
    }

    Ref<Action> clone() const override { return animate(m_animation); }

    Ref<Action> reversed() const override {
        const auto& frames = m_animation->frames();
        return animate(Animation::create({frames.rbegin(), frames.rend()}, m_animation->delayPerFrame()));
    }

private:
    Ref<Animation> m_animation;
    Sprite* m_sprite = nullptr;
};

class Progress : public IntervalAction {
public:
    Progress(float seconds, std::optional<float> from, float to) : IntervalAction(seconds), m_from(from), m_to(to) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        m_timer = as<ProgressTimer>(target);
        if (m_timer) m_start = m_from.value_or(m_timer->percent());
    }

    void update(float t) override {
        if (m_timer) m_timer->setPercent(mix(m_start, m_to, t));
    }

    // Passes on `m_from`, not `m_start`, so a copy of a `progressTo` reads the percent afresh at
    // its own start.
    Ref<Action> clone() const override { return make<Progress>(duration(), m_from, m_to); }

private:
    std::optional<float> m_from;
    float m_to;
    float m_start = 0;
    ProgressTimer* m_timer = nullptr;
};

}  // namespace

Ref<Action> animate(Ref<Animation> animation) {
    if (!animation) return nullptr;
    return make<Animate>(std::move(animation));
}

Ref<Action> progressTo(float seconds, float percent) {
    return make<Progress>(seconds, std::nullopt, percent);
}

Ref<Action> progressFromTo(float seconds, float fromPercent, float toPercent) {
    return make<Progress>(seconds, fromPercent, toPercent);
}

}  // namespace engine::act
