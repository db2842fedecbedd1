#pragma once

#include "engine/action/Action.h"
#include "engine/render/Animation.h"

/// Actions for particular kinds of node. On another kind they only take their time. All can be cloned.
namespace engine::act {

/// Shows the frames on a Sprite, once, and leaves the last one there. Null for a null animation.
Ref<Action> animate(Ref<Animation> animation);

/// Takes a ProgressTimer from the percent that it has when the action starts.
Ref<Action> progressTo(float seconds, float percent);
Ref<Action> progressFromTo(float seconds, float fromPercent, float toPercent);

}  // namespace engine::act
