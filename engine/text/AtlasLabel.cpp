/*
 * Draws a text from a picture cut into equal cells, one quad for each character that has a cell.
 * setGlyphs() works out the grid and keeps a copy of the strip's patch, which draw() reads on
 * every call. The content size follows from the glyph size and the number of bytes in the text, so
 * both new glyphs and a new text lead to layOut().
 */
#include "engine/text/AtlasLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

Ref<AtlasLabel> AtlasLabel::create(std::string text, const std::string& file, Size glyphSize, int firstCharacter) {
    return makeNode<AtlasLabel>(std::move(text), file, glyphSize, firstCharacter);
}

bool AtlasLabel::init(std::string text, const std::string& file, Size glyphSize, int firstCharacter) {
    setGlyphs(SpriteFrame::createWithFile(file), glyphSize, firstCharacter);
    setText(std::move(text));
    return m_strip != nullptr;
}

void AtlasLabel::setGlyphs(SpriteFrame* strip, Size glyphSize, int firstCharacter) {
    m_strip = strip;
    m_glyphSize = glyphSize;
    m_firstCharacter = firstCharacter;
    m_patch = strip ? strip->patch() : FramePatch{};
    if (strip && !glyphSize.isEmpty()) {
        m_columns = static_cast<int>(std::lround(strip->size().width / glyphSize.width));
        m_rows = static_cast<int>(std::lround(strip->size().height / glyphSize.height));
    } else {
        // With no cells, the range check in draw() turns down every character.
        m_columns = m_rows = 0;
    }
    layOut();
}

void AtlasLabel::copyGlyphs(const AtlasLabel& other) {
    setGlyphs(other.m_strip, other.m_glyphSize, other.m_firstCharacter);
}

void AtlasLabel::layOut() {
    setContentSize({m_glyphSize.width * static_cast<float>(text().size()), m_glyphSize.height});
}

void AtlasLabel::draw(Renderer& renderer, const Affine& toWorld) {
    if (!m_patch.texture || m_glyphSize.isEmpty()) return;
    // Every glyph lies within the content.
    if (renderer.isFarOutOfSight({{}, contentSize()}, toWorld, static_cast<int>(text().size()))) return;
    Rect place{{}, m_glyphSize};
    for (const char character : text()) {
        // Without the cast, a byte above 127 would be negative wherever char is signed.
        const int cell = static_cast<uint8_t>(character) - m_firstCharacter;
        if (cell >= 0 && cell < m_columns * m_rows) {
            // Cells count from the top row, but y points up. With 10 columns and 2 rows, cell 12
            // is column 2 of row 0, the bottom one.
            const int row = m_rows - 1 - cell / m_columns;
            const Vec2 corner = m_glyphSize.at(static_cast<float>(cell % m_columns), static_cast<float>(row));
            m_patch.drawPart(renderer, {corner, m_glyphSize}, place, toWorld, displayedTint(), program());
        }
        // Outside the check, so that a character without a cell still takes up its width.
        place.x += m_glyphSize.width;
    }
}

}  // namespace engine
