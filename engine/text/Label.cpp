/*
 * Lays out a text in units and draws it with glyphs rasterised near the size at which they appear
 * on the surface. layOut() places the letters and empties the quads; the next draw() picks a
 * raster size in chooseRaster() and refills them through buildQuads(). Until the text, the layout
 * or the raster size changes, drawing reuses the same quads. Colours and the shadow are applied
 * only while painting, so they need no new quads.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <limits>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typesetting.h"

namespace engine {
namespace {

/// Few sizes, so that labels share glyphs, yet close enough that a glyph is never much reduced.
constexpr int kRasterSizes[] = {12, 16, 20, 26, 32, 40, 52, 66, 84, 108, 140, 180};
/// How far a label may be enlarged or reduced before it is rasterised again.
constexpr float kMostEnlarged = 1.08f;
constexpr float kMostEnlargedInMotion = 1.5f;
constexpr float kMostReduced = 0.65f;
/// A label that first shows at next to nothing is popping in, most likely to this scale or more.
constexpr float kLeastFirstScale = 0.5f;
/// The stroke that makes a text bold, in ems.
constexpr float kBoldStroke = 0.025f;

// The smallest size that needs no more than the allowed enlargement: for 30 pixels, 26 reaches
// only 28.08, so it is 32. Beyond the reach of the largest size, the largest is used and enlarged
// further.
int rasterSizeFor(float pixels) {
    const int* size = std::ranges::find_if(kRasterSizes, [&](float one) { return one * kMostEnlarged >= pixels; });
    return size == std::end(kRasterSizes) ? *(size - 1) : *size;
}

}  // namespace

// One glyph to draw, with its box in the label's units, where the atlas gives pixels.
struct Label::Quad {
    Ref<Texture> page;
    Rect uv;
    Rect box;
};

void TextNode::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

Ref<Label> Label::create(std::string text, std::string font, float fontSize) {
    Ref<Label> label = make<Label>();
    label->m_style.font = std::move(font);
    label->m_style.fontSize = fontSize;
    // Comes last, as it lays out the text and that reads the font and its size.
    label->setText(std::move(text));
    return label;
}

Label::Label() = default;

Label::~Label() = default;

void Label::setStyle(const TextStyle& style) {
    if (style == m_style) return;
    m_style = style;
    layOut();
}

void Label::setOutline(Color4 color, float width) {
    m_style.outlineColor = color;
    // Unlike the colour, the width is part of the rasterised strokes and of the quads' boxes.
    change(&TextStyle::outlineWidth, width);
}

void Label::setShadow(Color4 color, Vec2 offset) {
    // The shadow is the same quads painted again at an offset, so nothing is laid out or rebuilt.
    m_style.shadowColor = color;
    m_style.shadowOffset = offset;
}

void Label::layOut() {
    SetText set = typeset(text(), m_style);
    m_letters = std::move(set.letters);
    reshaped();
    m_setSize = set.fontSize;
    // An empty fill makes chooseRaster() build new quads at the next draw. m_pixelSize stays, so a
    // changed text keeps its raster size while that still fits.
    m_fill.clear();
    m_outline.clear();
    setContentSize(set.size);
}

// Worked out from the font's measures alone, so it holds before the label is first drawn. The
// shadow is not counted.
Rect Label::inkBox() const {
    const float stroke = m_style.outlineWidth + (m_style.isBold ? m_setSize * kBoldStroke : 0);
    // The edges start inside out, so the first inked letter sets all four; if there is none, left
    // stays beyond right and the result is an empty box.
    float left = std::numeric_limits<float>::infinity(), bottom = left, right = -left, top = -left;
    for (const PlacedLetter& letter : m_letters) {
        const Rect ink = letter.font->ink(letter.character);
        if (ink.width <= 0 || ink.height <= 0) continue;
        const float spread = stroke + letter.font->thickening() * m_setSize;
        left = std::min(left, letter.pen.x + ink.x * m_setSize - spread);
        right = std::max(right, letter.pen.x + ink.right() * m_setSize + spread);
        bottom = std::min(bottom, letter.pen.y + ink.y * m_setSize - spread);
        top = std::max(top, letter.pen.y + ink.top() * m_setSize + spread);
    }
    return left < right ? Rect(left, bottom, right - left, top - bottom) : Rect();
}

void Label::chooseRaster(const Affine& toWorld) {
    const float fullPixels = m_setSize * Director::instance().view().pixelsPerUnit();
    // The length of the transformed y axis, so turning the label doesn't change the raster size,
    // and neither does stretching it sideways.
    const float wanted = fullPixels * Vec2{toWorld.c, toWorld.d}.length();
    // At rest means the same size as at the last draw. While the size changes, the limits are
    // looser, so that an animation doesn't rasterise at every step: from 32, a growing label
    // passes 45 pixels at a zoom of 1.41 and keeps its glyphs. Once it stays at 45, that exceeds
    // 1.08 and it moves to 52.
    const bool isAtRest = std::exchange(m_lastWantedPixels, wanted) == wanted;
    const float zoom = m_pixelSize > 0 ? wanted / static_cast<float>(m_pixelSize) : 0;

    int size = m_pixelSize;
    if (size == 0) {
        // A label that is 40 pixels at full scale but first appears at 2 is rasterised for 20
        // pixels, not at the smallest size.
        size = rasterSizeFor(std::max(wanted, fullPixels * kLeastFirstScale));
    } else if (zoom > (isAtRest ? kMostEnlarged : kMostEnlargedInMotion) || (isAtRest && zoom < kMostReduced)) {
        size = rasterSizeFor(wanted);
    }
    if (size != m_pixelSize || m_fill.empty()) buildQuads(size);
}

void Label::buildQuads(int pixelSize) {
    m_pixelSize = pixelSize;
    m_fill.clear();
    m_outline.clear();
    const float unitsPerPixel = m_setSize / static_cast<float>(pixelSize);
    const auto add = [&](std::vector<Quad>& quads, const PlacedLetter& letter, float stroke) {
        // At half a unit to the pixel, an outline of 2 units is 4 pixels wide. A very thin one
        // would round to 0, which asks for the plain glyph, so it gets at least 1.
        const int strokePixels = stroke > 0 ? std::max(1, static_cast<int>(std::lround(stroke / unitsPerPixel))) : 0;
        const GlyphAtlas::Glyph glyph =
            GlyphAtlas::instance().glyph(*letter.font, letter.character, pixelSize, strokePixels);
        if (!glyph.page) return;
        quads.push_back({glyph.page,
                         glyph.uv,
                         {letter.pen + glyph.box.origin() * unitsPerPixel, glyph.box.size() * unitsPerPixel}});
    };
    const float bold = m_style.isBold ? m_setSize * kBoldStroke : 0;
    for (const PlacedLetter& letter : m_letters) {
        add(m_fill, letter, 0);
        // The stroke covers only the band along the edge, so it is added to the plain glyph and
        // doesn't replace it.
        if (bold > 0) add(m_fill, letter, bold);
        // Widened by the bold stroke, which would otherwise cover part of the outline.
        if (m_style.outlineWidth > 0) add(m_outline, letter, m_style.outlineWidth + bold);
    }
    m_quadsBox = {};
    bool first = true;
    for (const std::vector<Quad>* quads : {&m_fill, &m_outline}) {
        for (const Quad& quad : *quads) {
            // Starts from the first quad, as an empty box at the origin would stretch the bounds
            // to there.
            if (std::exchange(first, false)) m_quadsBox = Bounds::of(quad.box);
            m_quadsBox.include(quad.box.x, quad.box.y);
            m_quadsBox.include(quad.box.right(), quad.box.top());
        }
    }
}

Rect Label::reach() const {
    Bounds reach = m_quadsBox;
    if (m_style.shadowColor.a > 0) {
        reach.include(m_quadsBox.left + m_style.shadowOffset.x, m_quadsBox.bottom + m_style.shadowOffset.y);
        reach.include(m_quadsBox.right + m_style.shadowOffset.x, m_quadsBox.top + m_style.shadowOffset.y);
    }
    return {reach.left, reach.bottom, reach.right - reach.left, reach.top - reach.bottom};
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    // A label scaled to nothing has no size to rasterise for, so it leaves before a raster is
    // chosen.
    if (m_letters.empty() || displayedOpacity() == 0 || !toWorld.isInvertible()) return;
    chooseRaster(toWorld);
    const auto quads = static_cast<int>(m_fill.size() + m_outline.size());
    // Tested after the raster is chosen, because reach() depends on the quads. A shadow paints
    // each quad twice.
    if (quads == 0 || renderer.isFarOutOfSight(reach(), toWorld, m_style.shadowColor.a > 0 ? 2 * quads : quads)) return;

    const auto paint = [&](const std::vector<Quad>& quads, const Affine& transform, Color4 color) {
        for (const Quad& quad : quads) renderer.drawQuad(*quad.page, quad.box, quad.uv, transform, color, program());
    };
    const Color4 faded = withAlpha(kWhite, displayedOpacity());
    if (m_style.shadowColor.a > 0) {
        const Affine shifted = toWorld * Affine::translation(m_style.shadowOffset);
        paint(m_outline, shifted, modulate(m_style.shadowColor, faded));
        paint(m_fill, shifted, modulate(m_style.shadowColor, faded));
    }
    // Painted back to front: shadow, outline, fill. The label's tint colours only the fill; the
    // outline and the shadow take on just its opacity.
    paint(m_outline, toWorld, modulate(m_style.outlineColor, faded));
    paint(m_fill, toWorld, modulate(m_style.color, displayedTint()));
}

}  // namespace engine
