/*
 * Rasterises each combination of font, character, pixel size and outline once per page and packs
 * the results in rows, left to right. glyph() answers from the map if it can; otherwise makeRoom()
 * finds a place, and the cursor moves on once the coverage is copied in.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
/// Empty pixels around each glyph, so that smoothing fades its edge and picks up no neighbour.
constexpr int kMargin = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

void GlyphAtlas::makeRoom(int width, int height) {
    // At x 1000, a block 30 wide would end at 1030, past 1024, so a new row begins above the
    // tallest block of this one.
    if (m_cursorX + width > kPageSize) {
        m_cursorX = 0;
        m_cursorY += std::exchange(m_rowHeight, 0);
    }
    if (!m_page || m_cursorY + height > kPageSize) {
        m_page = Texture::whiteCoverage(kPageSize, kPageSize, 1);
        // These entries point to the old page, so the glyphs are rasterised anew when next asked
        // for.
        m_glyphs.clear();
        m_cursorX = m_cursorY = m_rowHeight = 0;
    }
    m_rowHeight = std::max(m_rowHeight, height);
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Font& font, char32_t character, int pixelSize, int outlinePixels) {
    const std::tuple key{&font, character, pixelSize, outlinePixels};
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;

    const Font::Bitmap bitmap = font.rasterise(character, pixelSize, outlinePixels);
    ++m_rasterisedCount;
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // Remembered as empty too, so that a blank or oversized glyph isn't rasterised at each
    // request.
    if (bitmap.coverage.empty() || width > kPageSize || height > kPageSize) return m_glyphs[key] = {};

    makeRoom(width, height);
    m_page->updateCoverage(m_cursorX + kMargin, m_cursorY + kMargin, bitmap.width, bitmap.height,
                           bitmap.coverage.data());

    // The quad takes in one pixel of the margin.
    const Size size{bitmap.width + 2, bitmap.height + 2};
    const Vec2 corner{m_cursorX + kMargin - 1, m_cursorY + kMargin - 1};
    m_cursorX += width;
    // The bitmap's offset is to its top, the box starts at its bottom: for a height of 10 and a
    // top at 8, the box starts at 8 + 1 - 12 = -3, a pixel below the ink.
    return m_glyphs[key] = {
               m_page, {corner / kPageSize, size / kPageSize}, {bitmap.offset + Vec2{-1, 1 - size.height}, size}};
}

}  // namespace engine
