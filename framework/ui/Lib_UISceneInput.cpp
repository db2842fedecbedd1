#include "framework/core/Lib_TimeTools.h"
#include "framework/ui/Lib_UIScene.h"

using namespace engine;

namespace Brelith {

void Lib_UIScene::visit(Renderer& renderer, const Affine& parentToWorld) {
    Scene::visit(renderer, parentToWorld);
    m_pTarget.reset();
    for (auto child = children().rbegin(); child != children().rend() && !m_pTarget; ++child) {
        if ((*child)->isVisible()) m_pTarget = as<Lib_UIScreen>(*child);
    }
}

void Lib_UIScene::VELDRIM_onKjhgfdEnterHandler() {
    if (m_pListener) return;
    m_pListener = make<InputListener>();
    m_pListener->onKeyPressed = [this](Key key) {
        VELDRIM_keyKjhgfdOnPress(Lib_KeyDelegate::VELDRIM_getKjhgfdKeyCode(key));
    };
    m_pListener->onKeyReleased = [this](Key key) {
        VELDRIM_keyKjhgfdOnRelease(Lib_KeyDelegate::VELDRIM_getKjhgfdKeyCode(key));
    };
    m_pListener->onTouchesBegan = std::bind_front(&Lib_UIScene::VELDRIM_touchKjhgfdOnBegan, this);
    m_pListener->onTouchesMoved = std::bind_front(&Lib_UIScene::VELDRIM_touchKjhgfdOnMoved, this);
    m_pListener->onTouchesEnded = std::bind_front(&Lib_UIScene::VELDRIM_touchKjhgfdOnEnded, this);
    m_pListener->onTouchesCancelled = std::bind_front(&Lib_UIScene::VELDRIM_touchKjhgfdOnCanceled, this);
    Input::instance().add(m_pListener, this);
}

void Lib_UIScene::VELDRIM_onKjhgfdExitHandler() {
    m_mapKeyOwners.clear();
    // A finger that is down now will be lifted unheard.
    m_nTouchCount = 0;
    m_pTouchOwner.reset();
    Input::instance().remove(std::exchange(m_pListener, nullptr));
}

void Lib_UIScene::VELDRIM_setKjhgfdTouchDeltTime(float seconds) {
    m_nTouchInterval = static_cast<long long>(seconds * 1000);
}

void Lib_UIScene::VELDRIM_keyKjhgfdOnPress(KEY_CODE key) {
    // These two are kept for developers.
    if (key == KeyF1 || key == KeyF2) return;
    Ref<Lib_UIScreen>& owner = m_mapKeyOwners[key];
    Lib_UIScreen* target = inputTarget();
    if (!target || (owner && owner.get() != target)) return;
    owner = target;
    if (target->takesInput()) target->VELDRIM_keyKjhgfdOnPress(key);
}

void Lib_UIScene::VELDRIM_keyKjhgfdOnRelease(KEY_CODE key) {
    const Ref<Lib_UIScreen> owner = std::exchange(m_mapKeyOwners[key], nullptr);
    if (owner && owner.get() == inputTarget() && owner->takesInput()) owner->VELDRIM_keyKjhgfdOnRelease(key);
}

void Lib_UIScene::VELDRIM_touchKjhgfdOnBegan(const TouchList& touches) {
    if (isBounce()) return;
    if (m_pTouchOwner && m_pTouchOwner != m_pTarget) {
        if (!holds(m_pTouchOwner)) return m_pTouchOwner.reset();
        m_nTouchCount = 0;
        m_pTouchOwner = m_pTarget;
    }
    if (!inputTarget()) return;
    m_pTouchOwner = m_pTarget;
    ++m_nTouchCount;
    deliver(&Lib_UIScreen::onTouchesBegan, touches);
}

void Lib_UIScene::VELDRIM_touchKjhgfdOnMoved(const TouchList& touches) {
    if (!inputTarget() || (m_pTouchOwner && m_pTouchOwner != m_pTarget)) return;
    m_pTouchOwner = m_pTarget;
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
    const long long since = now - m_nLastTouchTime;
    if (m_nLastTouchTime != 0 && since >= 0 && since < m_nTouchInterval) return true;
    m_nLastTouchTime = now;
    return false;
}

void Lib_UIScene::deliver(TouchesHook hook, const TouchList& touches) {
    if (m_pTarget->takesInput()) {
        (m_pTarget.get()->*hook)(touches);
    } else {
        m_pTarget.reset();
    }
}

void Lib_UIScene::endTouch(TouchesHook hook, const TouchList& touches) {
    const bool beganElsewhere = m_pTouchOwner && m_pTouchOwner != m_pTarget;
    if (--m_nTouchCount <= 0) {
        m_nTouchCount = 0;
        m_pTouchOwner.reset();
    }
    if (!beganElsewhere && inputTarget()) deliver(hook, touches);
}

}  // namespace Brelith
