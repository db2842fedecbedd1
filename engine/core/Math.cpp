/*
 * Builds clockwise rotations and inverts affine transforms.
 */
#include "engine/core/Math.h"

namespace engine {

Affine Affine::rotation(float degrees) {
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    // With y up, 90 degrees takes (1, 0) to (0, -1).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Affine Affine::inverse() const {
    if (!isInvertible()) return scaling(0, 0);
    const float k = 1 / (a * d - b * c);
    // For a scale of 2 with tx = 6, the inverse has scale 0.5 and tx = -3.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
