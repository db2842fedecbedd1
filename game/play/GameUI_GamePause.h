#pragma once

#include "framework/ui/Lib_UIDialog.h"

namespace engine {
class Widget;
}

/// Asks whether the player really wants to leave the level, which refunds nothing. The pause menu's Quit opens it.
class GameUI_GamePause : public Brelith::Lib_UIDialog {
public:
    static engine::Ref<GameUI_GamePause> create();
    bool init() override;

    void VELDRIM_initKjhgfdInfo();
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;

private:
    void yesButton_lambda();
    void noButton_lambda();
    void onEnter_lambda();

    engine::Widget* m_pRoot = nullptr;
    /// Only the first answer counts.
    bool m_bIsAnswered = false;
};
