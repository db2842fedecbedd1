/*
 * Closes a dialog on an unclaimed tap in two steps: the touch only sets a request, and the
 * scheduled update carries it out, outside the touch handler.
 */
#include "framework/ui/Lib_UIDialog.h"

#include "framework/ui/Lib_UIManager.h"

namespace Brelith {

bool Lib_UIDialog::init() {
    if (!Layer::init()) return false;
    schedule("upSelfActive", 0, [this](float dt) { VELDRIM_upKjhgfdSelfActive(dt); });
    return true;
}

void Lib_UIDialog::VELDRIM_setKjhgfdIsAutoCloseSelf(bool autoClose, CloseCallback callback) {
    m_isAutoClose = autoClose;
    m_closeCallback = std::move(callback);
}

void Lib_UIDialog::onTouchesEnded(const engine::TouchList& touches) {
    if (touches.empty()) return;
    if (!isTouchClaimed() && m_isAutoClose && takesInput()) m_isAutoCloseRequested = true;
    Lib_UIScreen::onTouchesEnded(touches);
}

void Lib_UIDialog::VELDRIM_upKjhgfdSelfActive(float /*dt*/) {
    if (!m_isAutoCloseRequested || m_hasAutoClosed || !takesInput()) return;
    // Set before the call, so that later frames don't close the dialog again.
    m_hasAutoClosed = true;
    // Works on a copy, which stays valid if the call-back replaces the stored one or frees the
    // dialog.
    if (const CloseCallback callback = m_closeCallback) {
        callback(this);
    } else {
        Lib_UIManager::getInstance()->VELDRIM_closeKjhgfdDialog(this);
    }
}

}  // namespace Brelith
