#pragma once

#include "game/flow/AccountDialog.h"

/// Saves the profile, asks the platform for a logout and waits for it. Show it without the pop-in.
class GameUI_Logout : public AccountDialog {
public:
    static engine::Ref<GameUI_Logout> create() { return engine::makeNode<GameUI_Logout>(); }

    bool init() override;

private:
    void onWaitOver() override;
};
