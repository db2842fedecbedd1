/*
 * Shows dialogs above children of a lower z, and closes those on the record from the newest to the
 * oldest.
 */
#include "framework/ui/Lib_UIBaseScene.h"

namespace Brelith {

void Lib_UIBaseScene::VELDRIM_showKjhgfdDialog(Lib_UIDialog* dialog) {
    constexpr int kDialogZ = 1000;
    addChild(dialog, kDialogZ);
}

void Lib_UIBaseScene::VELDRIM_closeKjhgfdDialog() {
    if (m_dialogs.empty()) return;
    Lib_UIDialog* dialog = m_dialogs.back();
    m_dialogs.pop_back();
    removeChild(dialog);
}

// Ends because each close takes one entry off the record.
void Lib_UIBaseScene::VELDRIM_closeKjhgfdAllDialog() {
    while (!m_dialogs.empty()) VELDRIM_closeKjhgfdDialog();
}

}  // namespace Brelith
