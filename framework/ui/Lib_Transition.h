#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {
class Scene;
}

namespace Brelith {

/// How one scene gives way to the next.
enum class TransitionType : int {
    None,
    JumpZoom,
    RadialAnticlockwise,
    RadialClockwise,
    ProgressHorizontal,
    ProgressVertical,
    ProgressOutwards,
    ProgressInwards,
    CrossFade,
    PageTurn,
    FadeTilesToTopRight,
    FadeTilesToBottomLeft,
    FadeRowsUp,
    FadeRowsDown,
    TurnOffTiles,
    SplitRows,
    SplitColumns,
    Fade,
    FlipHorizontal,
    FlipVertical,
    FlipAngular,
    // These three look the same as the three before.
    FlipHorizontal2,
    FlipVertical2,
    FlipAngular2,
    ShrinkGrow,
    RotateZoom,
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromBottom,
    MoveInFromTop,
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromTop,
    SlideInFromBottom,
};

struct TransitionParam {
    float duration = 0;
    /// For the page turn.
    bool backwards = false;
    /// No transition reads it.
    engine::Color3 color{};
    /// For the flips: 0 is the engine's default, 2 and 4 turn right or down, anything else left or up.
    int orientation = 0;
};

/// What to hand the director: a transition into the scene, or for None and for an unknown type the scene itself.
engine::Ref<engine::Scene> makeTransition(engine::Scene* scene, TransitionType type, const TransitionParam& param);

}  // namespace Brelith
