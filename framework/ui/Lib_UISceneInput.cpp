/*
 * Decides which screen hears a touch or key. Each drawing pass picks the target anew, and the
 * listener, which lives from entering the scene to leaving it, hands events to the handlers here.
 * These compare the target with the owner on which the touch or key began: all fingers share one
 * owner and a count, while each key has its own. Last, the target's takesInput() decides whether
 * the event is delivered.
 */
#include "framework/core/Lib_TimeTools.h"
#include "framework/ui/Lib_UIScene.h"

using namespace engine;

namespace Brelith {

void Lib_UIScene::visit(Renderer& renderer, const Affine& parentToWorld) {
    Scene::visit(renderer, parentToWorld);
    m_target.reset();
    for (auto child = children().rbegin(); child != children().rend() && !m_target; ++child) {
        // A visible child that is no screen, such as a mask or the toast, yields null here, and
        // the search goes on beneath it.
        if ((*child)->isVisible()) m_target = as<Lib_UIScreen>(*child);
    }
}

void Lib_UIScene::VELDRIM_onKjhgfdEnterHandler() {
    if (m_listener) return;
    m_listener = make<InputListener>();
    m_listener->onKeyPressed = [this](Key key) {
        VELDRIM_keyKjhgfdOnPress(Lib_KeyDelegate::VELDRIM_getKjhgfdKeyCode(key));
    };
    m_listener->onKeyReleased = [this](Key key) {
        VELDRIM_keyKjhgfdOnRelease(Lib_KeyDelegate::VELDRIM_getKjhgfdKeyCode(key));
    };
    m_listener->onTouchesBegan = std::bind_front(&Lib_UIScene::VELDRIM_touchKjhgfdOnBegan, this);
    m_listener->onTouchesMoved = std::bind_front(&Lib_UIScene::VELDRIM_touchKjhgfdOnMoved, this);
    m_listener->onTouchesEnded = std::bind_front(&Lib_UIScene::VELDRIM_touchKjhgfdOnEnded, this);
    m_listener->onTouchesCancelled = std::bind_front(&Lib_UIScene::VELDRIM_touchKjhgfdOnCanceled, this);
    Input::instance().add(m_listener, this);
}

void Lib_UIScene::VELDRIM_onKjhgfdExitHandler() {
    m_keyOwners.clear();
    // A finger that is down now will be lifted unheard.
    m_touchCount = 0;
    m_touchOwner.reset();
    // Clearing the member as well lets the next entry pass its guard and register a new listener.
    Input::instance().remove(std::exchange(m_listener, nullptr));
}

void Lib_UIScene::VELDRIM_setKjhgfdTouchDeltTime(float seconds) {
    m_touchInterval = static_cast<long long>(seconds * 1000);
}

void Lib_UIScene::VELDRIM_keyKjhgfdOnPress(KEY_CODE key) {
    // These two are kept for developers.
    if (key == KeyF1 || key == KeyF2) return;
    Ref<Lib_UIScreen>& owner = m_keyOwners[key];
    Lib_UIScreen* target = inputTarget();
    // While a key is held, repeated presses reach only the screen that got the first one; a dialog
    // opened meanwhile hears nothing of it until the key is released and pressed again.
    if (!target || (owner && owner.get() != target)) return;
    owner = target;
    if (target->takesInput()) target->VELDRIM_keyKjhgfdOnPress(key);
}

void Lib_UIScene::VELDRIM_keyKjhgfdOnRelease(KEY_CODE key) {
    // The owner is forgotten even when the release is not delivered, so the next press can go to
    // another screen.
    const Ref<Lib_UIScreen> owner = std::exchange(m_keyOwners[key], nullptr);
    if (owner && owner.get() == inputTarget() && owner->takesInput()) owner->VELDRIM_keyKjhgfdOnRelease(key);
}

void Lib_UIScene::VELDRIM_touchKjhgfdOnBegan(const TouchList& touches) {
    if (isBounce()) return;
    if (m_touchOwner && m_touchOwner != m_target) {
        // If the old owner has left the scene, this touch only clears it and goes no further. If
        // it is still there, the present target takes over with a fresh count.
        if (!holds(m_touchOwner)) return m_touchOwner.reset();
        m_touchCount = 0;
        m_touchOwner = m_target;
    }
    if (!inputTarget()) return;
    m_touchOwner = m_target;
    ++m_touchCount;
    deliver(&Lib_UIScreen::onTouchesBegan, touches);
}

void Lib_UIScene::VELDRIM_touchKjhgfdOnMoved(const TouchList& touches) {
    if (!inputTarget() || (m_touchOwner && m_touchOwner != m_target)) return;
    m_touchOwner = m_target;
    deliver(&Lib_UIScreen::onTouchesMoved, touches);
}

void Lib_UIScene::VELDRIM_touchKjhgfdOnEnded(const TouchList& touches) {
    endTouch(&Lib_UIScreen::onTouchesEnded, touches);
}

void Lib_UIScene::VELDRIM_touchKjhgfdOnCanceled(const TouchList& touches) {
    endTouch(&Lib_UIScreen::onTouchesCancelled, touches);
}

bool Lib_UIScene::isBounce() {
    const long long now = Lib_TimeTools::VELDRIM_getKjhgfdLocalTimestamp();
    // Negative when the device's clock has been set back.
    const long long since = now - m_lastTouchTime;
    // Counts from the last accepted touch. With an interval of 300 ms and one accepted at 1000, a
    // touch at 1200 is dropped and one at 1310 passes. An interval of 0 drops nothing.
    if (m_lastTouchTime != 0 && since >= 0 && since < m_touchInterval) return true;
    m_lastTouchTime = now;
    return false;
}

// Callers check inputTarget() first, as the target is used here unchecked. One that takes no input
// yet is dropped until the next drawing pass picks again.
void Lib_UIScene::deliver(TouchesHook hook, const TouchList& touches) {
    if (m_target->takesInput()) {
        (m_target.get()->*hook)(touches);
    } else {
        m_target.reset();
    }
}

void Lib_UIScene::endTouch(TouchesHook hook, const TouchList& touches) {
    // Must be read before the owner is reset below, or the end of a foreign touch would reach the
    // present target.
    const bool beganElsewhere = m_touchOwner && m_touchOwner != m_target;
    if (--m_touchCount <= 0) {
        m_touchCount = 0;
        m_touchOwner.reset();
    }
    if (!beganElsewhere && inputTarget()) deliver(hook, touches);
}

}  // namespace Brelith
