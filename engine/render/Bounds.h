/*
 * Keeps rectangles as four edges, so that overlap and clipping need only comparisons.
 */
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// A rectangle by its edges.
struct Bounds {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static Bounds of(const Rect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

    bool isEmpty() const { return right <= left || top <= bottom; }
    // Edges that merely touch don't overlap, unless the margin is above 0.
    bool overlaps(const Bounds& other, float margin = 0) const {
        return left < other.right + margin && right > other.left - margin && bottom < other.top + margin &&
               top > other.bottom - margin;
    }
    Bounds clippedTo(const Bounds& other) const {
        const float newLeft = std::max(left, other.left);
        const float newBottom = std::max(bottom, other.bottom);
        // Without the outer max, disjoint bounds would turn inside out: 0 to 10 clipped to 20 to
        // 30 gives 20 to 20, which is empty.
        return {newLeft, newBottom, std::max(newLeft, std::min(right, other.right)),
                std::max(newBottom, std::min(top, other.top))};
    }
    // Default bounds already hold the origin, so start from a first point instead.
    void include(float x, float y) {
        *this = {std::min(left, x), std::min(bottom, y), std::max(right, x), std::max(top, y)};
    }
};

}  // namespace engine
