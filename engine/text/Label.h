#pragma once

#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;
struct PlacedLetter;

/// What the kinds of label have in common. Anchored at the centre, and sized by their text at once.
///
/// Drawn every frame: starting on a cache line, what drawing reads of it lies in the fewest lines.
class alignas(64) TextNode : public Node {
public:
    TextNode() { setAnchor(kAnchorCenter); }

    const std::string& text() const { return m_text; }
    /// UTF-8. Setting the same text again costs nothing.
    void setText(std::string text);

protected:
    virtual void layOut() = 0;

private:
    std::string m_text;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Center, Bottom };

/// How a label looks. Lengths are in the label's own units. What every frame's drawing reads comes first.
struct TextStyle {
    Color4 color{255, 255, 255, 255};
    Color4 outlineColor;
    Color4 shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;
    float fontSize = 20;
    float outlineWidth = 0;
    /// With a width, lines wrap at it. With a height too, text that would overflow is set smaller.
    Size box;
    /// The most that the text may measure. A longer one is set smaller. 0 is no limit.
    Size fit;
    bool isBold = false;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// A font file. An empty or unknown one gives the default font.
    std::string font;

    bool operator==(const TextStyle&) const = default;
};

/// A text in a TrueType font. Its glyphs are rasterised at the size that they have on the screen and are shared by all
/// labels. The node's colour tints the letters but not their outline or shadow.
class Label : public TextNode {
public:
    static Ref<Label> create(std::string text = {}, std::string font = {}, float fontSize = 20);
    Label();
    ~Label() override;

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);

    void setFont(std::string font) { change(&TextStyle::font, std::move(font)); }
    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float size) { change(&TextStyle::fontSize, size); }
    void setTextColor(Color4 color) { m_style.color = color; }
    void setBold(bool bold) { change(&TextStyle::isBold, bold); }
    void setAlign(TextAlign align) { change(&TextStyle::align, align); }
    void setVerticalAlign(TextVerticalAlign align) { change(&TextStyle::verticalAlign, align); }
    void setBox(Size box) { change(&TextStyle::box, box); }
    void setFit(Size limit) { change(&TextStyle::fit, limit); }
    /// A width of 0 takes the outline off.
    void setOutline(Color4 color, float width);
    /// A transparent colour takes the shadow off.
    void setShadow(Color4 color, Vec2 offset);

    /// Where its letters' ink lies, outline and boldness included, in its own space. Empty without ink.
    Rect inkBox() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;
    /// Letters may reach past the box; no letters draw nothing.
    bool drawsOnlyInBox() const override { return m_letters.empty(); }

protected:
    void layOut() override;

private:
    struct Quad;

    template <class T>
    void change(T TextStyle::*member, T value) {
        if (m_style.*member == value) return;
        m_style.*member = std::move(value);
        layOut();
    }

    void chooseRaster(const Affine& toWorld);
    void buildQuads(int pixelSize);
    /// What the quads cover, shadow included.
    Rect reach() const;

    // What drawing reads comes first, in two cache lines: the quads, the raster's choice, and the style's colours.
    std::vector<Quad> m_fill;
    std::vector<Quad> m_outline;
    Bounds m_quadsBox;
    std::vector<PlacedLetter> m_letters;
    /// The font size after shrinking to the box or the fit.
    float m_setSize = 0;
    int m_pixelSize = 0;
    float m_lastWantedPixels = 0;
    TextStyle m_style;
};

}  // namespace engine
