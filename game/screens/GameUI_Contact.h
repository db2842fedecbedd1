#pragma once

#include "game/uikit/GameUI_Dialog.h"

/// Asks the player to rate the game. The level-won dialog opens it, and waits until it leaves.
class GameUI_Contact : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_Contact> create() { return engine::makeNode<GameUI_Contact>(); }
    bool init() override;

protected:
    virtual void VELDRIM_initKjhgfdInfo();
    /// Nothing in it changes while it is open.
    virtual void VELDRIM_upKjhgfdInfo() {}

private:
    /// The player is never asked again.
    void rate();
};
