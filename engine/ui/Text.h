#pragma once

#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A TrueType label as a widget. With content adapting off, it wraps in the widget's size.
class Text : public Widget {
public:
    static Ref<Text> create(std::string text = {}, std::string font = {}, float fontSize = 20);
    Text() { addRenderer(m_label); }

    const std::string& text() const { return m_label->text(); }
    void setText(std::string text);
    const TextStyle& style() const { return m_label->style(); }
    void setStyle(const TextStyle& style);

    void setFont(std::string font) { change(&TextStyle::font, std::move(font)); }
    float fontSize() const { return style().fontSize; }
    void setFontSize(float size) { change(&TextStyle::fontSize, size); }
    void setAlign(TextAlign align) { m_label->setAlign(align); }
    void setVerticalAlign(TextVerticalAlign align) { m_label->setVerticalAlign(align); }
    void setFit(Size limit) { change(&TextStyle::fit, limit); }
    void setTextColor(Color4 color) { m_label->setTextColor(color); }
    void setOutline(Color4 color, float width) { m_label->setOutline(color, width); }
    void setShadow(Color4 color, Vec2 offset) { m_label->setShadow(color, offset); }
    /// Wraps at this size from now on.
    void setBox(Size box);
    /// Where its letters' ink lies, outline included, in its own space. Empty without ink.
    Rect inkBox() const;

protected:
    Ref<Widget> cloneContent() const override;
    Size naturalSize() const override;
    void arrange() override;

private:
    template <class T>
    void change(T TextStyle::*member, T value) {
        TextStyle changed = style();
        changed.*member = std::move(value);
        setStyle(changed);
    }

    Ref<Label> m_label = Label::create();
};

/// An atlas label as a widget.
class AtlasText : public Widget {
public:
    static Ref<AtlasText> create() { return make<AtlasText>(); }
    AtlasText() { addRenderer(m_label); }

    const std::string& text() const { return m_label->text(); }
    void setText(std::string text);
    void setGlyphs(const std::string& picture, PictureSource source, Size glyphSize, int firstCharacter);

protected:
    Ref<Widget> cloneContent() const override;
    Size naturalSize() const override { return m_label->contentSize(); }

private:
    Ref<AtlasLabel> m_label = make<AtlasLabel>();
};

}  // namespace engine
