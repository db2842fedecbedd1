#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Label.h"

namespace engine {

struct PlacedLetter {
    Font* font;
    char32_t character;
    /// On the baseline, in the label's space.
    Vec2 pen;
};

struct SetText {
    std::vector<PlacedLetter> letters;
    Size size;
    /// Smaller than the style's where the text had to shrink.
    float fontSize = 0;
};

/// Breaks a UTF-8 text into lines and places its letters. Lines break at blanks and between ideographs.
SetText typeset(std::string_view text, const TextStyle& style);

}  // namespace engine
