#pragma once

#include "framework/ui/Lib_UIDialog.h"

namespace Brelith {

/// A dialog that sells through the purchase manager's script listener. Without one it does nothing.
class UIPayDialog : public Lib_UIDialog {
public:
    static engine::Ref<UIPayDialog> create();

    virtual void pay(int goodId);
    virtual void payResult(int goodId, bool success);
};

}  // namespace Brelith
