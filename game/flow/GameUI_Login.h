#pragma once

#include "game/flow/AccountDialog.h"

/// Asks the platform for a login, and waits for it and for the user's picture. Show it without the pop-in.
class GameUI_Login : public AccountDialog {
public:
    static engine::Ref<GameUI_Login> create() { return engine::makeNode<GameUI_Login>(); }

    bool init() override;
    void VELDRIM_loginKjhgfdOver(engine::Payload sender) override;
    virtual void VELDRIM_downloadKjhgfdHeadOver(engine::Payload) { m_isHeadOver = true; }

private:
    bool isWaitOver() const override { return AccountDialog::isWaitOver() && m_isHeadOver; }
    void onWaitOver() override;

    bool m_isHeadOver = false;
};
