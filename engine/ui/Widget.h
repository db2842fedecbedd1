#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

class SpriteFrame;

/// Where a picture's name points.
enum class PictureSource { File, Frame };

/// Null for an empty name, and, with a line in the log, for a picture that is missing.
Ref<SpriteFrame> findPicture(const std::string& name, PictureSource source);

/// The borders of a picture that keep their size when it is stretched.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Base of what layouts are made of. A widget draws itself with renderers (see Node::renderers) and can be pressed.
///
/// It registers no listener: whoever routes the screen's touches calls its touch hooks, which do their own hit test.
/// A press that is let go on the widget is a click, and one that is let go elsewhere or drags a list is cancelled.
///
/// Visited every frame: starting on a cache line, what the walk reads of it lies in the fewest lines.
class alignas(64) Widget : public Node, public TouchTarget {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;
    using ClickHandler = std::function<void(Widget* sender)>;

    Widget() { setAnchor(kAnchorCenter); }

    /// A copy with its handlers and with copies of the widgets under it.
    Ref<Widget> clone() const;
    /// Its renderers do the drawing.
    bool drawsOnlyInBox() const override { return true; }

    // Size and place

    /// While the widget adapts to its content, the size is only remembered for when it no longer does.
    void setContentSize(Size size) override;
    bool adaptsToContent() const { return m_adaptsToContent; }
    /// Switched off, the widget has the size last set, or else keeps the one it has, whatever it then shows.
    void setAdaptsToContent(bool adapts);
    /// Fractions of the parent's size, applied now and whenever the parent is resized.
    void setPositionPercent(std::optional<Vec2> fractions);
    void setSizePercent(std::optional<Vec2> fractions);

    // Touch

    bool isTouchEnabled() const { return m_isTouchEnabled; }
    void setTouchEnabled(bool enabled) { m_isTouchEnabled = enabled; }
    /// A widget that is not enabled, or is under one, takes no touch. Disabling also takes its brightness.
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);
    /// A button that is not bright shows its disabled picture.
    bool isBright() const { return m_isBright; }
    void setBright(bool bright);
    bool isPressed() const { return m_isPressed; }
    void setOnTouch(TouchHandler handler) { m_onTouch = std::move(handler); }
    void setOnClick(ClickHandler handler) { m_onClick = std::move(handler); }
    /// Whether a touch at this world point would land on the widget: it is shown, enabled and not clipped away there.
    bool isHit(Vec2 point) const { return isHit(*this, point); }
    /// The same for any node that may lie within widgets.
    static bool isHit(const Node& target, Vec2 point);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// A new widget of the same class that shows the same.
    virtual Ref<Widget> cloneContent() const = 0;
    virtual void cloneChildrenInto(Widget& copy) const;
    /// The size that the content asks for.
    virtual Size naturalSize() const { return contentSize(); }
    /// Fits the renderers to the content size.
    virtual void arrange() {}
    /// Pressed or bright has changed.
    virtual void showState() {}
    virtual bool clipsChildren() const { return false; }
    /// Hears the touches of this widget and of those under it. True when the touch has become a drag.
    virtual bool followDrag(TouchPhase, const Touch&) { return false; }

    /// To be called when the content has changed.
    void refreshSize();
    void onParentResized() override;
    void onExit() override { setPressed(false); }

private:
    bool report(TouchPhase phase, const Touch& touch);
    void notify(TouchPhase phase);
    void setPressed(bool pressed);

    std::optional<Size> m_askedSize;
    std::optional<Vec2> m_positionPercent;
    std::optional<Vec2> m_sizePercent;
    TouchHandler m_onTouch;
    ClickHandler m_onClick;
    bool m_adaptsToContent = true;
    bool m_isTouchEnabled = false;
    bool m_isEnabled = true;
    bool m_isBright = true;
    bool m_isPressed = false;
};

}  // namespace engine
