#pragma once

#include <cstdint>

namespace engine {

/// How a picture combines with what lies under it. Changing it never costs a draw call.
enum class Blend : std::uint8_t {
    Normal,
    /// Adds its light, weighted by its alpha, and hides nothing.
    Additive,
};

}  // namespace engine
