#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// What a node wants to hear. Fill in what is needed and hand it to Input::add.
class InputListener : public Object {
public:
    using TouchesHandler = std::function<void(const TouchList&)>;

    /// Offered each new touch before any listener hears it through the four handlers below.
    TouchTarget* singleTouches = nullptr;

    TouchesHandler onTouchesBegan;
    TouchesHandler onTouchesMoved;
    TouchesHandler onTouchesEnded;
    TouchesHandler onTouchesCancelled;

    std::function<void(Key)> onKeyPressed;
    std::function<void(Key)> onKeyReleased;
    /// Keeps keys from the listeners behind.
    bool swallowsKeys = false;

private:
    friend class Input;

    Weak<Node> m_node;
};

/// Hands the host's touches and keys to the listeners: those of the overlay, then the scene's, topmost node first.
/// A listener hears only while its node is on stage, and goes when its node does.
class Input {
public:
    static Input& instance();

    void add(InputListener* listener, Node* node);
    void remove(InputListener* listener);

    // For hosts. Pixels count from the surface's top-left corner.

    void touchBegan(int id, Vec2 pixel);
    /// Ignored for a pointer that is not down or has not moved.
    void touchMoved(int id, Vec2 pixel);
    void touchEnded(int id, Vec2 pixel);
    void touchCancelled(int id);
    void cancelAllTouches();
    void keyPressed(Key key);
    /// Goes to those who were listening at the press, so that none of them is left waiting for it.
    void keyReleased(Key key);

private:
    using Listeners = std::vector<Ref<InputListener>>;

    struct Contact {
        Touch touch;
        Listeners claimants;
        bool isSwallowed = false;
    };

    static bool hears(const InputListener& listener);
    Listeners audience();
    std::vector<Contact>::iterator findContact(int id);
    void deliver(const Contact& contact, void (TouchTarget::*single)(const Touch&),
                 InputListener::TouchesHandler InputListener::*all);
    void deliver(Key key, const Listeners& listeners, std::function<void(Key)> InputListener::*handler);

    Listeners m_listeners;
    std::vector<Contact> m_contacts;
    std::map<Key, Listeners> m_heldKeys;
};

}  // namespace engine
