/*
 * Turns a transition type and its parameters into the engine's transition object. `makeTransition`
 * picks the engine call, and leaves the flips to `makeFlip`, which also has an orientation to work
 * out. Nothing is kept between calls.
 */
#include "framework/ui/Lib_Transition.h"

#include "engine/scene/Transitions.h"

using namespace engine;
using namespace engine::transition;

namespace Brelith {

namespace {

// The one orientation number serves all three axes, so 2 and 4 mean the same here whichever axis
// is asked for. For example, 2 and 4 give RightOrDownOver, while 1, 3 and -1 give LeftOrUpOver.
// Zero has to be dealt with first, since it leaves the orientation out of the call altogether, and
// would otherwise count as left or up.
Ref<Transition> makeFlip(Scene* scene, FlipAxis axis, const TransitionParam& param) {
    constexpr int kRightOver = 2;
    constexpr int kDownOver = 4;
    if (param.orientation == 0) return flip(param.duration, scene, axis);
    const bool isSecond = param.orientation == kRightOver || param.orientation == kDownOver;
    return flip(param.duration, scene, axis,
                isSecond ? FlipOrientation::RightOrDownOver : FlipOrientation::LeftOrUpOver);
}

}  // namespace

Ref<Scene> makeTransition(Scene* scene, TransitionType type, const TransitionParam& param) {
    using enum TransitionType;
    // Passed on as it stands, so a parameter block left at its defaults asks for a transition of 0
    // seconds.
    const float seconds = param.duration;
    // There is no default case, so that a compiler can warn when a new enumerator is not handled.
    // A new type needs its own case, or it changes scene without a transition.
    switch (type) {
        case None: break;
        case JumpZoom: return jumpZoom(seconds, scene);
        case RadialAnticlockwise: return radial(seconds, scene, false);
        case RadialClockwise: return radial(seconds, scene, true);
        case ProgressHorizontal: return wipe(seconds, scene, Wipe::Horizontal);
        case ProgressVertical: return wipe(seconds, scene, Wipe::Vertical);
        case ProgressOutwards: return wipe(seconds, scene, Wipe::FromCentre);
        case ProgressInwards: return wipe(seconds, scene, Wipe::FromEdges);
        case CrossFade: return crossFade(seconds, scene);
        case PageTurn: return pageTurn(seconds, scene, param.backwards);
        case FadeTilesToTopRight: return fadeTiles(seconds, scene, TileFade::ToTopRight);
        case FadeTilesToBottomLeft: return fadeTiles(seconds, scene, TileFade::ToBottomLeft);
        case FadeRowsUp: return fadeTiles(seconds, scene, TileFade::RowsUp);
        case FadeRowsDown: return fadeTiles(seconds, scene, TileFade::RowsDown);
        case TurnOffTiles: return turnOffTiles(seconds, scene);
        case SplitRows: return splitRows(seconds, scene);
        case SplitColumns: return splitColumns(seconds, scene);
        case Fade: return fade(seconds, scene);
        case FlipHorizontal:
        case FlipHorizontal2: return makeFlip(scene, FlipAxis::Horizontal, param);
        case FlipVertical:
        case FlipVertical2: return makeFlip(scene, FlipAxis::Vertical, param);
        case FlipAngular:
        case FlipAngular2: return makeFlip(scene, FlipAxis::Diagonal, param);
        case ShrinkGrow: return shrinkGrow(seconds, scene);
        case RotateZoom: return rotateZoom(seconds, scene);
        case MoveInFromLeft: return moveIn(seconds, scene, Side::Left);
        case MoveInFromRight: return moveIn(seconds, scene, Side::Right);
        case MoveInFromBottom: return moveIn(seconds, scene, Side::Bottom);
        case MoveInFromTop: return moveIn(seconds, scene, Side::Top);
        case SlideInFromLeft: return slideIn(seconds, scene, Side::Left);
        case SlideInFromRight: return slideIn(seconds, scene, Side::Right);
        case SlideInFromTop: return slideIn(seconds, scene, Side::Top);
        case SlideInFromBottom: return slideIn(seconds, scene, Side::Bottom);
    }
    // Reached by None, and by a number cast to the enum that matches no enumerator.
    return scene;
}

}  // namespace Brelith
