#pragma once

#include "engine/action/Action.h"
#include "engine/core/Math.h"

/// The chance in the screens' animations, which keeps a shower of icons from moving as one.
namespace scatter {

struct Range {
    float least;
    float most;
};

float draw(Range range);

/// Two turns about a random axis, again and again.
engine::Ref<engine::Action> drawSpin(Range secondsPerRound);

/// A jump off the bottom of the screen, to one side or the other.
struct Toss {
    engine::Vec2 landing;
    float wait;
    float seconds;
};
Toss drawToss(engine::Vec2 from, float delay);

}  // namespace scatter
