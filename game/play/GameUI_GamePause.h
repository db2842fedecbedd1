#pragma once

#include "game/uikit/GameUI_Dialog.h"

/// Asks whether the player really wants to leave the level, which refunds nothing. The pause menu's Quit opens it.
class GameUI_GamePause : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_GamePause> create();
    bool init() override;

    void VELDRIM_initKjhgfdInfo();
    void VELDRIM_closeKjhgfdUI() override;

private:
    void yesButton_lambda();
    void noButton_lambda();

    /// Only the first answer counts.
    bool m_bIsAnswered = false;
};
