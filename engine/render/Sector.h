#pragma once

#include "engine/core/Math.h"

namespace engine {

class Renderer;

/// Keeps drawing, until Renderer::popMask, to what a clock hand on `pivot` sweeps of `area` from twelve o'clock.
/// Positive turns are clockwise, and 1 is the full circle.
void pushSectorMask(Renderer& renderer, const Rect& area, Vec2 pivot, float turns, const Affine& toWorld);

}  // namespace engine
