/*
 * Holds 8-bit RGB and RGBA colours, with constexpr helpers that compare them, attach an alpha or
 * multiply them channel by channel.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

/// Straight alpha.
struct Color4 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kGray{166, 166, 166};
constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};
constexpr Color3 kYellow{255, 255, 0};
constexpr Color3 kMagenta{255, 0, 255};
constexpr Color3 kOrange{255, 127, 0};

constexpr Color4 withAlpha(Color3 color, uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

// Treats 255 as one, so white leaves the other colour unchanged and black gives black. The product
// is an int, so 255 * 255 does not overflow; the division rounds down: 128 * 128 / 255 gives 64.
constexpr uint8_t modulate(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}
constexpr Color3 modulate(Color3 a, Color3 b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}
constexpr Color4 modulate(Color4 a, Color4 b) {
    return withAlpha(modulate(a.rgb(), b.rgb()), modulate(a.a, b.a));
}

}  // namespace engine
