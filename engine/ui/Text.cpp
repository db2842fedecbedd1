/*
 * Wraps two kinds of label as widgets: changes to text, style or glyphs go to the label and then
 * through refreshSize(), which measures it and arranges it anew. For Text, the label's box decides
 * between wrapping and free width, and naturalSize() and arrange() take turns setting it.
 */
#include "engine/ui/Text.h"

#include "engine/render/SpriteFrame.h"

namespace engine {

Ref<Text> Text::create(std::string text, std::string font, float fontSize) {
    Ref<Text> widget = make<Text>();
    widget->setFont(std::move(font));
    widget->setFontSize(fontSize);
    widget->setText(std::move(text));
    return widget;
}

void Text::setText(std::string text) {
    m_label->setText(std::move(text));
    refreshSize();
}

void Text::setStyle(const TextStyle& style) {
    m_label->setStyle(style);
    refreshSize();
}

void Text::setBox(Size box) {
    // While the text still adapts, this only records the box; switching adapting off then applies
    // it.
    setContentSize(box);
    setAdaptsToContent(false);
}

Rect Text::inkBox() const {
    const Rect ink = m_label->inkBox();
    if (ink.width <= 0) return ink;
    const Affine& toText = m_label->toParent();
    // Two opposite corners are enough because the label is taken to be unrotated within the
    // widget.
    const Vec2 corner = toText.apply(ink.origin());
    const Vec2 across = toText.apply({ink.right(), ink.top()}) - corner;
    return {corner, Size(across.x, across.y)};
}

Size Text::naturalSize() const {
    // Removes the wrap limit to measure the text at its free width. When the widget does not
    // adapt, arrange() sets the box again right after.
    m_label->setBox({});
    return m_label->contentSize();
}

void Text::arrange() {
    if (!adaptsToContent()) m_label->setBox(contentSize());
    m_label->setPosition(contentSize().center());
}

Ref<Widget> Text::cloneContent() const {
    const Ref<Text> copy = make<Text>();
    copy->setStyle(style());
    copy->setText(text());
    return copy;
}

void AtlasText::setText(std::string text) {
    m_label->setText(std::move(text));
    refreshSize();
}

void AtlasText::setGlyphs(const std::string& picture, PictureSource source, Size glyphSize, int firstCharacter) {
    m_label->setGlyphs(findPicture(picture, source), glyphSize, firstCharacter);
    refreshSize();
}

Ref<Widget> AtlasText::cloneContent() const {
    const Ref<AtlasText> copy = create();
    // Glyphs go first, so that setText() measures the text with them.
    copy->m_label->copyGlyphs(*m_label);
    copy->setText(text());
    return copy;
}

}  // namespace engine
