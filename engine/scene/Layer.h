#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

class InputListener;

enum class TouchMode { OneByOne, AllAtOnce };

/// A window-sized node, placed by its bottom-left corner, that can listen to touches and keys.
class Layer : public Node, public TouchTarget {
public:
    static Ref<Layer> create() { return makeNode<Layer>(); }
    Layer();
    ~Layer() override;
    bool init() override;

    bool isTouchEnabled() const { return m_isTouchEnabled; }
    /// Gives the layer a listener of its own. One by one, it is served before the scene's.
    virtual void setTouchEnabled(bool enabled);
    /// One by one at first.
    virtual void setTouchMode(TouchMode mode);
    void setKeysEnabled(bool enabled);

    /// Claims every touch.
    bool onTouchBegan(const Touch&) override { return true; }
    virtual void onTouchesBegan(const TouchList&) {}
    virtual void onTouchesMoved(const TouchList&) {}
    virtual void onTouchesEnded(const TouchList&) {}
    virtual void onTouchesCancelled(const TouchList&) {}
    virtual void onKeyPressed(Key) {}
    virtual void onKeyReleased(Key) {}

protected:
    /// For layers that get their touches from somewhere else: sets the flag and registers nothing.
    void setTouchFlag(bool enabled) { m_isTouchEnabled = enabled; }

private:
    Ref<InputListener> m_touchListener;
    Ref<InputListener> m_keyListener;
    TouchMode m_touchMode = TouchMode::OneByOne;
    bool m_isTouchEnabled = false;
};

}  // namespace engine
