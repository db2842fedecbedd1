#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct _TTF_Font;

namespace engine {

/// One TrueType file. Fonts are opened on first use and stay for the life of the process.
///
/// Measures are in ems and unhinted, so a text takes the same room at every size, drawn or not.
class Font {
public:
    /// The coverage of one glyph, rows from the top.
    struct Bitmap {
        int width = 0;
        int height = 0;
        /// From the pen, on the baseline, to the bitmap's top-left corner, in pixels with y up.
        Vec2 offset;
        std::vector<uint8_t> coverage;
    };

    /// The default font stands in for an empty or unknown name. That is the first file of the assets' "font" folder;
    /// without any, the result is null.
    static Font* get(const std::string& file);
    /// This font if it has the character, else the first of the "font" folder that has it, else this one.
    Font& withGlyph(char32_t character);

    float ascent() const { return m_ascent; }
    float lineHeight() const { return m_lineHeight; }
    float advance(char32_t character) { return measure(character).advance; }
    /// Where the glyph's ink lies, from the pen on the baseline, in ems with y up; before any thickening.
    Rect ink(char32_t character) { return measure(character).ink; }
    /// How far each stroke is grown on either side, as a share of the size.
    float thickening() const { return m_thickening; }
    /// With an outline, the bitmap is the stroke of that radius along the glyph's edge. A face with a weight file is
    /// grown by that share of the size first; without an outline, its strokes don't grow into the narrow gaps between
    /// them, so that a dense glyph stays legible.
    Bitmap rasterise(char32_t character, int pixelSize, int outlinePixels);

private:
    struct Measure {
        bool exists = false;
        float advance = 0;
        Rect ink;
    };

    Font(_TTF_Font* face, float thickening);
    static Font* open(const std::string& path);
    static const std::vector<std::string>& installedPaths();
    const Measure& measure(char32_t character);
    void select(int pixelSize, int outlinePixels);
    Bitmap rasteriseAsDrawn(char32_t character, int pixelSize, int outlinePixels);

    _TTF_Font* m_face;
    /// How far each stroke is grown on either side, as a share of the pixel size.
    float m_thickening;
    int m_pixelSize = 0;
    float m_ascent = 0;
    float m_lineHeight = 0;
    std::unordered_map<char32_t, Measure> m_measures;
};

}  // namespace engine
