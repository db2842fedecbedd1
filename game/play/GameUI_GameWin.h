#pragma once

#include "framework/ui/Lib_UIDialog.h"

/// The dialog that ends a won level.
class GameUI_GameWin : public Brelith::Lib_UIDialog {
public:
    static engine::Ref<GameUI_GameWin> create();
    bool init() override;
};
