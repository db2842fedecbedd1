#pragma once

#include <array>

#include "game/uikit/GameUI_Dialog.h"

/// The day's gift of coins and tickets, doubled for a reward video. The only way out is to collect it.
class GameUI_DailyBouns : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_DailyBouns> create() { return engine::makeNode<GameUI_DailyBouns>(); }
    bool init() override;

protected:
    virtual void VELDRIM_initKjhgfdInfo();
    virtual void VELDRIM_clickKjhgfdButton(engine::Button* sender);
    /// Grants the gift, and saves and closes when its animation is over.
    virtual void VELDRIM_playKjhgfdRewardAnimation();
    virtual void VELDRIM_onPlayKjhgfdVedioComplete(engine::Payload result);

private:
    enum class State { Idle, WaitingForVideo, Collecting };

    void dressDoubleButton();
    void setState(State state);
    /// Answers the seconds that the icons are in the air.
    float throwIcons(GameUI_UITools::AddType type, engine::Vec2 from);

    engine::Button* m_claimButton = nullptr;
    engine::Button* m_doubleButton = nullptr;
    /// The coins, then the tickets.
    std::array<engine::Button*, 2> m_prizeButtons{};
    std::array<int, 2> m_amounts{};
    int m_multiplier = 1;
    State m_state = State::Idle;
};
