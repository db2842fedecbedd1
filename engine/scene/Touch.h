#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One finger, or the mouse while its button is down. Locations are in world space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

using TouchList = std::vector<Touch>;

/// What takes single touches: layers, menus and widgets. A began may never get its ended.
class TouchTarget {
public:
    virtual ~TouchTarget() = default;

    /// True claims the touch, and the later hooks follow.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// Whether a claimed touch is kept from those behind. On at first.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }

private:
    bool m_swallowsTouches = true;
};

/// The numbers are fixed. F1 to F12, the digits and the letters each run on without a gap.
enum class Key {
    None = 0,
    Escape = 6,
    Back = Escape,
    Backspace = 7,
    Tab = 8,
    Menu = 18,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    F1 = 47,
    F12 = 58,
    Space = 59,
    Digit0 = 76,
    Digit9 = 85,
    A = 124,
    B = 125,
    M = 136,
    Z = 149,
    PadLeft = 159,
    PadRight = 160,
    PadUp = 161,
    PadDown = 162,
    PadCenter = 163,
    Enter = 164,
};

}  // namespace engine
