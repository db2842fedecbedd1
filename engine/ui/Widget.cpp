/*
 * Gives widgets their size, their place and their press state. Changes of size end in
 * refreshSize(), which picks the natural or the asked size and then arranges the renderers;
 * percentages are turned into asked sizes first. A touch runs from onTouchBegan() through moves to
 * an end or a cancel: each step is first offered to this widget and its ancestors as a drag, then
 * updates the pressed state, then reaches the handlers. The click depends on the pressed state
 * left by the last move.
 */
#include "engine/ui/Widget.h"

#include "engine/render/FrameCache.h"

namespace engine {

Ref<SpriteFrame> findPicture(const std::string& name, PictureSource source) {
    if (name.empty()) return nullptr;
    if (source == PictureSource::File) return SpriteFrame::createWithFile(name);
    return FrameCache::instance().frame(name);
}

Ref<Widget> Widget::clone() const {
    Ref<Widget> copy = cloneContent();
    copy->m_adaptsToContent = m_adaptsToContent;
    copy->copyFrom(*this);
    // Assigned after copyFrom() and straight to the fields, because setContentSize() would record
    // a size of its own and drop the percentage.
    copy->m_askedSize = m_askedSize;
    copy->m_positionPercent = m_positionPercent;
    copy->m_sizePercent = m_sizePercent;
    copy->m_onTouch = m_onTouch;
    copy->m_onClick = m_onClick;
    copy->m_isTouchEnabled = m_isTouchEnabled;
    copy->m_isEnabled = m_isEnabled;
    // Goes through the setter so that showState() runs on the copy.
    copy->setBright(m_isBright);
    copy->setSwallowsTouches(swallowsTouches());
    cloneChildrenInto(*copy);
    return copy;
}

void Widget::cloneChildrenInto(Widget& copy) const {
    for (const Ref<Node>& child : children()) {
        if (const Widget* widget = as<Widget>(child)) copy.addChild(widget->clone());
    }
}

void Widget::setContentSize(Size size) {
    m_askedSize = size;
    // An explicit size replaces a percentage, or the next resize of the parent would undo it.
    m_sizePercent.reset();
    refreshSize();
}

void Widget::setAdaptsToContent(bool adapts) {
    m_adaptsToContent = adapts;
    refreshSize();
}

void Widget::refreshSize() {
    // A widget that has never had a size takes that of its first content.
    const bool takesNatural = m_adaptsToContent || (!m_askedSize && contentSize().isEmpty());
    // The base version must be called: the override would record this size as asked for and call
    // refreshSize() again without end.
    Node::setContentSize(takesNatural ? naturalSize() : m_askedSize.value_or(contentSize()));
    arrange();
}

void Widget::setPositionPercent(std::optional<Vec2> fractions) {
    m_positionPercent = fractions;
    onParentResized();
}

void Widget::setSizePercent(std::optional<Vec2> fractions) {
    m_sizePercent = fractions;
    // Otherwise refreshSize() would prefer the natural size to the percentage.
    if (fractions) m_adaptsToContent = false;
    onParentResized();
}

void Widget::onParentResized() {
    if (!parent()) return;
    const Size room = parent()->contentSize();
    if (m_sizePercent) {
        // Fractions of 0.5 and 1 in a parent of 200 by 100 ask for 100 by 100. The field is
        // written directly, since setContentSize() would clear the fractions.
        m_askedSize = Size{room.width * m_sizePercent->x, room.height * m_sizePercent->y};
        refreshSize();
    }
    if (m_positionPercent) setPosition(room.at(m_positionPercent->x, m_positionPercent->y));
}

void Widget::setEnabled(bool enabled) {
    m_isEnabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    m_isBright = bright;
    showState();
}

void Widget::setPressed(bool pressed) {
    // Only a real change reaches showState(), so repeated moves over the widget cost no update.
    if (std::exchange(m_isPressed, pressed) != pressed) showState();
}

bool Widget::isHit(const Node& target, Vec2 point) {
    if (!target.containsWorldPoint(point) || !target.isShown()) return false;
    // The walk starts at the target itself. One disabled widget on the way up, or one that clips
    // and does not contain the point, rejects the touch.
    for (const Node* node = &target; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && (!widget->m_isEnabled || (widget->clipsChildren() && !widget->containsWorldPoint(point)))) {
            return false;
        }
    }
    return true;
}

bool Widget::report(TouchPhase phase, const Touch& touch) {
    bool isDrag = false;
    for (Node* node = this; node; node = node->parent()) {
        // followDrag() stands first so that each widget up the tree hears the phase. With the
        // operands swapped, a drag found by an inner list would hide the touch from the outer
        // ones.
        if (auto* widget = as<Widget>(node)) isDrag = widget->followDrag(phase, touch) || isDrag;
    }
    return isDrag;
}

void Widget::notify(TouchPhase phase) {
    // Copies, since a handler may replace itself.
    if (const TouchHandler handler = m_onTouch) handler(this, phase);
    if (phase != TouchPhase::Ended) return;
    if (const ClickHandler handler = m_onClick) handler(this);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!m_isTouchEnabled || !isHit(touch.location)) return false;
    // A touch that already counts as a drag is still taken, but does not press the widget.
    setPressed(!report(TouchPhase::Began, touch));
    notify(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    const bool isDrag = report(TouchPhase::Moved, touch);
    // Sliding off releases the widget and sliding back presses it again, unless the touch is a
    // drag by then.
    setPressed(!isDrag && containsWorldPoint(touch.location));
    notify(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    report(TouchPhase::Ended, touch);
    // A widget that was locked while the finger was down must not act when it lifts.
    const bool isClick = m_isPressed && m_isTouchEnabled && m_isEnabled;
    setPressed(false);
    // Handlers see Ended only for a click; a lift elsewhere or after a drag arrives as Cancelled,
    // and notify() then leaves out the click handler.
    notify(isClick ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    report(TouchPhase::Cancelled, touch);
    setPressed(false);
    notify(TouchPhase::Cancelled);
}

}  // namespace engine
