#pragma once

#include <optional>
#include <random>

#include "engine/action/Action.h"
#include "engine/core/Math.h"

namespace Brelith {

/// Throws a node to and fro by random amounts, so many times a second, and leaves it where it stood.
/// When it is repeated, it goes on about the place where it first started.
class Lib_Shake : public engine::IntervalAction {
public:
    /// `strength` is the largest offset. Without a positive frequency, the offset changes every frame.
    static engine::Ref<Lib_Shake> create(float seconds, engine::Size strength, float frequency);
    static engine::Ref<Lib_Shake> create(float seconds, float strength, float frequency);
    virtual bool initWithDuration(float seconds, engine::Size strength, float frequency);

    void start(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    struct Axis {
        bool isFlipped = false;
        float reach = 0;
    };

    float swing(Axis& axis, float strength);

    std::optional<engine::Vec2> m_origin;
    engine::Size m_strength;
    float m_period = 0;
    float m_sinceChange = 0;
    Axis m_x;
    Axis m_y;
    /// Its own, so that a shake doesn't change what the game draws next.
    std::minstd_rand m_random;
};

}  // namespace Brelith
