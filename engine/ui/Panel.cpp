/*
 * Draws a container in layers: a colour fill in draw(), then a picture fitted to the content size,
 * with the whole subtree optionally cut to the panel's box. Subclasses can reuse copyPanel() when
 * they clone themselves.
 */
#include "engine/ui/Panel.h"

#include "engine/render/SpriteFrame.h"

#include "engine/render/Renderer.h"

namespace engine {

Panel::Panel() {
    setAnchor({});
    addRenderer(m_picture);
    // The size is the one that was set; a new picture does not change it.
    setAdaptsToContent(false);
}

void Panel::setBackgroundPicture(const std::string& name, PictureSource source) {
    m_picture->setFrame(findPicture(name, source));
}

Ref<Widget> Panel::cloneContent() const {
    const Ref<Panel> copy = create();
    copy->copyPanel(*this);
    return copy;
}

void Panel::copyPanel(const Panel& other) {
    m_picture->copyLook(*other.m_picture);
    m_background = other.m_background;
    m_clips = other.m_clips;
}

void Panel::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 color = modulate(m_background, displayedTint());
    if (color.a > 0) renderer.fillRect({{}, contentSize()}, toWorld, color);
}

void Panel::drawTree(Renderer& renderer, const Affine& toWorld) {
    // Pushed before the background and popped after the last child, so the two calls must stay
    // paired around the walk.
    if (m_clips) renderer.pushScissor(toWorld.bounds({{}, contentSize()}));
    Widget::drawTree(renderer, toWorld);
    if (m_clips) renderer.popScissor();
}

}  // namespace engine
