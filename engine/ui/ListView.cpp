/*
 * Lays widgets out in a row or a column and scrolls them inside a clipping panel. The items are
 * children of one content node, which moves as a whole; m_offset is the distance scrolled from the
 * start, and setOffset turns it into the node's position. While a finger holds the list, drag sets
 * the offset and update measures the speed. After the release glide uses that speed to coast, or
 * springs back from beyond an end.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/action/Actions.h"

namespace engine {
namespace {

/// How far a finger may wander, in world units, and still be tapping.
constexpr float kTapSlack = 12;
/// Rates of decay, per second.
constexpr float kGlideFriction = 3.5f;
constexpr float kSpringBack = 14;
constexpr float kSpeedMemory = 25;
/// In units a second: slower than this a glide stops, and faster than the other a touch only catches it.
constexpr float kRestingSpeed = 8;
constexpr float kCatchSpeed = 250;
constexpr float kTopSpeed = 8000;
/// The share of a pull past the end that the content follows.
constexpr float kOverPull = 0.4f;

}  // namespace

ListView::ListView() {
    setClipping(true);
    setTouchEnabled(true);
    addChild(m_content);
}

void ListView::onEnter() {
    // A hold left over from an earlier stay in the scene would keep update from ever gliding.
    m_isHeld = m_isDragging = false;
    layOutItems();
    scheduleUpdate();
}

void ListView::setDirection(ListDirection direction) {
    m_direction = direction;
    layOutItems();
}

void ListView::setGravity(ListGravity gravity) {
    m_gravity = gravity;
    layOutItems();
}

void ListView::setMargin(float margin) {
    m_margin = margin;
    layOutItems();
}

std::vector<Widget*> ListView::items() const {
    std::vector<Widget*> widgets;
    for (const Ref<Node>& child : m_content->children()) {
        // Nodes that are no widgets are passed over, so indices count widgets alone.
        if (auto* widget = as<Widget>(child)) widgets.push_back(widget);
    }
    return widgets;
}

Widget* ListView::item(int index) const {
    const std::vector<Widget*> all = items();
    return index >= 0 && index < std::ssize(all) ? all[index] : nullptr;
}

void ListView::addItem(Widget* item) {
    m_content->addChild(item, 0);
    layOutItems();
}

void ListView::removeAllItems() {
    m_content->removeAllChildren();
    layOutItems();
}

void ListView::arrange() {
    Panel::arrange();
    layOutItems();
}

void ListView::layOutItems() {
    const std::vector<Widget*> all = items();
    // Starting one margin short cancels the margin after the last item: three items of 50 with
    // margins of 10 make 170.
    float length = all.empty() ? 0 : -m_margin;
    for (const Widget* widget : all) length += along(widget->boundingBox().size()) + m_margin;
    // Filling at least the view keeps a short list at its start, with nothing to scroll.
    length = std::max(length, along(contentSize()));
    const float breadth = across(contentSize());
    m_content->setContentSize(isHorizontal() ? Size{length, breadth} : Size{breadth, length});

    float distance = 0;
    for (Widget* widget : all) {
        const Rect box = widget->boundingBox();
        // Gravity counts 0, 1, 2: an item of 120 in a breadth of 200 is inset by 0, 40 or 80.
        const float inset = (breadth - across(box.size())) * static_cast<float>(m_gravity) / 2;
        // Y runs upwards, so a column is filled from the top: in a length of 300 the first item,
        // 50 high, starts at 250.
        const Vec2 corner =
            isHorizontal() ? Vec2{distance, breadth - inset - box.height} : Vec2{inset, length - distance - box.height};
        // Adding the distance from the box's corner to the position puts the box itself at the
        // corner, whatever the item's anchor.
        widget->setPosition(corner + (widget->position() - box.origin()));
        distance += along(box.size()) + m_margin;
    }
    // The limit may have changed with the items, and a column's position depends on it.
    setOffset(clamped(m_offset));
}

float ListView::maxScrollOffset() const {
    return std::max(0.0f, along(m_content->contentSize()) - along(contentSize()));
}

float ListView::clamped(float offset) const {
    return offset > 0 ? std::min(offset, maxScrollOffset()) : 0;
}

void ListView::setOffset(float offset) {
    m_offset = offset;
    // With a view of 200 and content of 500, a column lies at -300 for offset 0, its top edges
    // level, and at 0 for offset 300.
    m_content->setPosition(isHorizontal() ? Vec2{-offset, 0} : Vec2{0, offset - maxScrollOffset()});
}

void ListView::jumpToOffset(float offset) {
    // A scroll still under way would go on moving the content after the jump.
    m_content->stopAllActions();
    m_speed = 0;
    layOutItems();
    setOffset(clamped(offset));
}

void ListView::jumpToPercent(float percent) {
    // The percentage is taken of the laid-out length, so the layout must be fresh before the limit
    // is read.
    layOutItems();
    jumpToOffset(maxScrollOffset() * percent / 100);
}

void ListView::scrollToPercent(float percent, float seconds) {
    // Stays in place, but ends any running scroll or glide, which would pull against the new one.
    jumpToOffset(m_offset);
    const float to = clamped(maxScrollOffset() * percent / 100);
    m_content->runAction(act::sineInOut(
        act::tween(seconds, [this, from = m_offset, to](Node&, float t) { setOffset(mix(from, to, t)); })));
}

// A touch may arrive twice, through an item and directly, so each phase must bear repeating.
bool ListView::followDrag(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        if (!isTouchEnabled()) return false;
        m_content->stopAllActions();
        m_isDragging = std::abs(m_speed) > kCatchSpeed;
        m_isHeld = true;
        m_speed = 0;
        m_offsetAtPress = m_offsetLastFrame = m_offset;
    } else if (phase == TouchPhase::Moved) {
        if (m_isHeld && isTouchEnabled()) drag(touch);
    } else {
        m_isHeld = false;
    }
    return m_isHeld && m_isDragging;
}

void ListView::drag(const Touch& touch) {
    const Vec2 travel = touch.location - touch.startLocation;
    const bool canScroll = m_bounces || maxScrollOffset() > 0;
    // Once begun, a drag goes on even if the finger comes back within the slack.
    m_isDragging = m_isDragging || (canScroll && std::abs(isHorizontal() ? travel.x : travel.y) > kTapSlack);
    if (!m_isDragging) return;
    // Both points are converted, so the content keeps up with the finger in a scaled list too.
    const Vec2 pull = worldToLocal(touch.location) - worldToLocal(touch.startLocation);
    const float wanted = m_offsetAtPress + (isHorizontal() ? -pull.x : pull.y);
    // With a limit of 300, a wanted 350 becomes 320 if the list bounces and 300 if not.
    setOffset(mix(clamped(wanted), wanted, m_bounces ? kOverPull : 0));
}

void ListView::update(float dt) {
    // The speed below is divided by dt.
    if (dt <= 0) return;
    if (!m_isHeld) {
        glide(dt);
        return;
    }
    const float speed = (m_offset - std::exchange(m_offsetLastFrame, m_offset)) / dt;
    // Smooths out jerks alike at any frame rate: at 1/60 s about 66% of the old speed stays. A
    // finger that rests before lifting lets it die away.
    m_speed = std::clamp(mix(speed, m_speed, std::exp(-kSpeedMemory * dt)), -kTopSpeed, kTopSpeed);
}

void ListView::glide(float dt) {
    const float overshoot = m_offset - clamped(m_offset);
    if (overshoot != 0) {
        m_speed = 0;
        // Within 0.1 s the overshoot falls to about a quarter. The last half unit is dropped, as
        // decay alone would never arrive.
        setOffset(clamped(m_offset) + (std::abs(overshoot) < 0.5f ? 0 : overshoot * std::exp(-kSpringBack * dt)));
    } else if (m_speed != 0) {
        const float wanted = m_offset + m_speed * dt;
        setOffset(clamped(wanted));
        m_speed *= std::exp(-kGlideFriction * dt);
        // A difference means that the offset was clamped, so the glide has hit an end.
        if (wanted != m_offset || std::abs(m_speed) < kRestingSpeed) m_speed = 0;
    }
}

Ref<Widget> ListView::cloneContent() const {
    const Ref<ListView> copy = create();
    copy->copyPanel(*this);
    copy->m_direction = m_direction;
    copy->m_gravity = m_gravity;
    copy->m_margin = m_margin;
    copy->m_bounces = m_bounces;
    return copy;
}

void ListView::cloneChildrenInto(Widget& copy) const {
    Widget::cloneChildrenInto(copy);
    // The items hang below the content node, so they are cloned here one by one. The cast holds
    // because cloneContent makes a ListView.
    for (const Widget* widget : items()) static_cast<ListView&>(copy).addItem(widget->clone());
}

}  // namespace engine
