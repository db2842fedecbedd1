/*
 * Draws a picture chosen by the button's state, with a title over it. State and picture changes
 * meet in showState, which picks the frame and moves m_zoom towards its target; drawTree then
 * scales the whole button about its centre by it. The title's last given place is remembered, to
 * tell whether someone has moved it since.
 */
#include "engine/ui/Button.h"

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

constexpr float kZoomSeconds = 0.06f;

Ref<Button> Button::create(const std::string& normalPicture, PictureSource source) {
    Ref<Button> button = create();
    button->setPicture(ButtonState::Normal, normalPicture, source);
    return button;
}

Button::Button() {
    addRenderer(m_picture);
    addRenderer(m_title);
    m_title->setAlign(TextAlign::Center);
    setTouchEnabled(true);
}

void Button::setPicture(ButtonState state, const std::string& name, PictureSource source) {
    const Ref<SpriteFrame> found = findPicture(name, source);
    if (!found) return;
    m_frames[static_cast<size_t>(state)] = found;
    showState();
    refreshSize();
}

void Button::setSlice(std::optional<Slice> slice) {
    m_picture->setSlice(slice);
    if (slice) setAdaptsToContent(false);
}

void Button::setTitleOffset(Vec2 offset) {
    m_titleOffset = offset;
    // Back at its home, the title passes the test in arrange, so the offset also takes hold of a
    // title that had been moved.
    m_title->setPosition(m_titleHome);
    arrange();
}

Size Button::naturalSize() const {
    return frame(ButtonState::Normal) ? frame(ButtonState::Normal)->size() : m_title->contentSize();
}

void Button::arrange() {
    m_picture->setContentSize(contentSize());
    if (m_title->position() != m_titleHome) return;
    m_titleHome = contentSize().center() + m_titleOffset;
    m_title->setPosition(m_titleHome);
}

void Button::showState() {
    // Disabled wins over pressed.
    const ButtonState state = !isBright()   ? ButtonState::Disabled
                              : isPressed() ? ButtonState::Pressed
                                            : ButtonState::Normal;
    m_picture->setFrame(frame(state) ? frame(state) : frame(ButtonState::Normal));

    // The zoom is only drawn, and its action runs on the picture, so it never meets what the game animates.
    const float zoom = state == ButtonState::Pressed && m_zoomsWhenPressed ? 1 + m_zoomAmount : 1;
    // Stopped before the early return below, or a tween still under way would carry the zoom off
    // its target.
    m_picture->stopAllActions();
    // Outside a running scene the zoom is taken at once.
    if (!isRunning()) m_zoom = zoom;
    if (m_zoom == zoom) return;
    m_picture->runAction(
        act::tween(kZoomSeconds, [this, from = m_zoom, zoom](Node&, float t) { m_zoom = mix(from, zoom, t); }));
}

void Button::drawTree(Renderer& renderer, const Affine& toWorld) {
    Widget::drawTree(renderer, m_zoom == 1 ? toWorld : toWorld * Affine::scalingAbout(contentSize().center(), m_zoom));
}

Ref<Widget> Button::cloneContent() const {
    const Ref<Button> copy = create();
    copy->m_picture->copyLook(*m_picture);
    copy->m_frames = m_frames;
    copy->m_title->setStyle(m_title->style());
    copy->m_title->setText(m_title->text());
    copy->m_title->setColor(m_title->color());
    copy->m_title->setPosition(m_title->position());
    copy->m_titleOffset = m_titleOffset;
    // Position and home are copied together, so a title moved by hand counts as moved in the copy
    // too.
    copy->m_titleHome = m_titleHome;
    copy->m_zoomAmount = m_zoomAmount;
    copy->m_zoomsWhenPressed = m_zoomsWhenPressed;
    return copy;
}

}  // namespace engine
