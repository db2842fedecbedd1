#pragma once

#include <vector>

#include "engine/ui/Panel.h"

namespace engine {

enum class ListDirection { Vertical, Horizontal };
/// Where items sit across the list: Start is the left of a vertical list and the top of a horizontal one.
enum class ListGravity { Start, Center, End };

/// Widgets in a row or a column that scrolls by dragging, also when the drag starts on one of them. It has no scroll
/// bar. The items are the children of `content()`, which is an ordinary child of the list.
class ListView : public Panel {
public:
    static Ref<ListView> create() { return make<ListView>(); }
    ListView();

    void setDirection(ListDirection direction);
    void setGravity(ListGravity gravity);
    /// The gap between items.
    void setMargin(float margin);
    /// Whether the content can be pulled past its ends and springs back.
    void setBounces(bool bounces) { m_bounces = bounces; }

    Node* content() const { return m_content; }
    std::vector<Widget*> items() const;
    /// Null outside the bounds.
    Widget* item(int index) const;
    void addItem(Widget* item);
    void removeAllItems();
    /// Lines the items up again. Needed only after one of them was resized, scaled or removed.
    void layOutItems();

    /// Units from the start: the left, or the top.
    float scrollOffset() const { return m_offset; }
    float maxScrollOffset() const;
    void jumpToOffset(float offset);
    /// 0 is the start and 100 the end.
    void jumpToPercent(float percent);
    void scrollToPercent(float percent, float seconds);

    void update(float dt) override;

protected:
    Ref<Widget> cloneContent() const override;
    void cloneChildrenInto(Widget& copy) const override;
    void arrange() override;
    bool followDrag(TouchPhase phase, const Touch& touch) override;
    void onEnter() override;

private:
    bool isHorizontal() const { return m_direction == ListDirection::Horizontal; }
    float along(Size size) const { return isHorizontal() ? size.width : size.height; }
    float across(Size size) const { return isHorizontal() ? size.height : size.width; }
    float clamped(float offset) const;
    void setOffset(float offset);
    void drag(const Touch& touch);
    void glide(float dt);

    Ref<Node> m_content = Node::create();
    ListDirection m_direction = ListDirection::Vertical;
    ListGravity m_gravity = ListGravity::Start;
    float m_margin = 0;
    float m_offset = 0;
    float m_offsetAtPress = 0;
    float m_offsetLastFrame = 0;
    /// Units a second.
    float m_speed = 0;
    bool m_bounces = false;
    bool m_isHeld = false;
    bool m_isDragging = false;
};

}  // namespace engine
