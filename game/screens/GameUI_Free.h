#pragma once

#include "game/uikit/GameUI_Dialog.h"

/// Free coins for reward videos. Each video opens the free lottery and climbs a ladder that the profile keeps for the
/// day: five videos earn a ticket, five more a booster, and then a countdown runs to midnight.
class GameUI_Free : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_Free> create() { return engine::makeNode<GameUI_Free>(); }
    bool init() override;

protected:
    virtual void VELDRIM_initKjhgfdInfo();
    virtual void VELDRIM_initKjhgfdPanelInfo(engine::Widget* panel);
    /// Both set the texts.
    virtual void VELDRIM_upKjhgfdInfo();
    virtual void VELDRIM_upKjhgfdPanleList1();
    /// Shows where the player stands on the ladder.
    virtual void VELDRIM_upKjhgfdPanelList1BtnInfo();
    /// Every frame: ticks the countdown and carries out the last click.
    virtual void VELDRIM_upKjhgfdLoading(float dt);
    virtual void VELDRIM_playKjhgfdVedioComplete(engine::Payload result);

private:
    enum class Request { None, Claim, Watch, Close };

    void request(Request wanted);
    void claim();
    void climb();

    engine::Widget* m_listPanel = nullptr;
    engine::Button* m_watchButton = nullptr;
    engine::Button* m_claimButton = nullptr;
    engine::Text* m_countdown = nullptr;
    Request m_request = Request::None;
    float m_clickGuard = 0;
};
