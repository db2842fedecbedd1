#pragma once

#include "engine/scene/Scene.h"

/// The ways from one scene to the next. Each gives a scene to hand to the director, or null for a null incoming scene.
///
///     director.replaceScene(transition::fade(0.5f, next));
namespace engine::transition {

enum class Side { Left, Right, Bottom, Top };
enum class Wipe { Horizontal, Vertical, FromCentre, FromEdges };
enum class TileFade { ToTopRight, ToBottomLeft, RowsUp, RowsDown };
enum class FlipAxis { Horizontal, Vertical, Diagonal };
/// Which edge comes over towards the viewer.
enum class FlipOrientation { LeftOrUpOver, RightOrDownOver };

// Whole scenes that move.

/// The old scene shrinks and hops off to the left; the new one hops in and grows.
Ref<Transition> jumpZoom(float seconds, Scene* incoming);
Ref<Transition> shrinkGrow(float seconds, Scene* incoming);
Ref<Transition> rotateZoom(float seconds, Scene* incoming);
/// The new scene moves over the old one.
Ref<Transition> moveIn(float seconds, Scene* incoming, Side from);
/// The new scene pushes the old one out.
Ref<Transition> slideIn(float seconds, Scene* incoming, Side from);

// Fades and wipes.

/// Out to a colour, and in from it.
Ref<Transition> fade(float seconds, Scene* incoming, Color3 through = kBlack);
Ref<Transition> crossFade(float seconds, Scene* incoming);
Ref<Transition> radial(float seconds, Scene* incoming, bool clockwise);
Ref<Transition> wipe(float seconds, Scene* incoming, Wipe kind);

// The old scene falls apart in tiles.

Ref<Transition> fadeTiles(float seconds, Scene* incoming, TileFade direction);
Ref<Transition> turnOffTiles(float seconds, Scene* incoming);
/// Strips of the old scene part to both sides, and those of the new one come together.
Ref<Transition> splitRows(float seconds, Scene* incoming);
Ref<Transition> splitColumns(float seconds, Scene* incoming);

// Scenes that turn in space.

/// Forwards the old scene is turned away like a page; backwards the new one is turned onto it.
Ref<Transition> pageTurn(float seconds, Scene* incoming, bool backwards);
Ref<Transition> flip(float seconds, Scene* incoming, FlipAxis axis,
                     FlipOrientation orientation = FlipOrientation::RightOrDownOver);

}  // namespace engine::transition
