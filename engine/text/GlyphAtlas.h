#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"

namespace engine {

class Font;

/// The rasterised glyphs of all labels, white, on one texture, so that texts share their draw calls.
///
/// When the page is full a new one is begun. Labels keep the old page alive for as long as they draw from it. A page
/// keeps its glyphs' coverage, a byte a pixel, so that it comes back whole on a new device.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a glyph without pixels.
        Ref<Texture> page;
        Rect uv;
        /// In pixels from the pen on the baseline.
        Rect box;
    };

    static GlyphAtlas& instance();

    Glyph glyph(Font& font, char32_t character, int pixelSize, int outlinePixels);
    /// How many glyphs have been rasterised so far.
    int rasterisedCount() const { return m_rasterisedCount; }

private:
    /// Moves the cursor to a free block of this size.
    void makeRoom(int width, int height);

    std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> m_glyphs;
    Ref<Texture> m_page;
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_rowHeight = 0;
    int m_rasterisedCount = 0;
};

}  // namespace engine
