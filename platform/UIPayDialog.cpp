/*
 * Passes a purchase request and its result on to the script listener, which is looked up on each
 * call and never stored here, so the dialog holds no pointer that could outlive it.
 */
#include "platform/UIPayDialog.h"

#include "platform/Lib_PayManager.h"

namespace Brelith {

namespace {

Lib_PayLuaListener* scriptListener() {
    return Lib_PayManager::getInstance()->VELDRIM_getKjhgfdPayLuaListener();
}

}  // namespace

engine::Ref<UIPayDialog> UIPayDialog::create() {
    return engine::makeNode<UIPayDialog>();
}

void UIPayDialog::pay(int goodId) {
    if (Lib_PayLuaListener* listener = scriptListener()) listener->pay(goodId);
}

void UIPayDialog::payResult(int goodId, bool success) {
    if (Lib_PayLuaListener* listener = scriptListener()) listener->payResult(goodId, success);
}

}  // namespace Brelith
