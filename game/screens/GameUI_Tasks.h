#pragma once

#include <array>
#include <optional>

#include "game/screens/TaskCard.h"
#include "game/uikit/CoinCounter.h"
#include "game/uikit/GameUI_Dialog.h"

/// The daily tasks: a panel for the general task, one for the VIP task and one for a native ad. It fills the task
/// manager's empty entries within the day's limits, pays rewards, and saves the profile as it leaves.
class GameUI_Tasks : public GameUI_Dialog {
public:
    /// Of the action that takes a panel away, and perhaps brings it back with a new task.
    static constexpr int g_nLayoutActionTag = 100;
    static constexpr float g_fUpCoinTime = 1;
    /// The room of one panel on the screen.
    static constexpr engine::Size g_cUITaskPanelSize{651 * kit::kLayoutScale, 1016 * kit::kLayoutScale};

    static engine::Ref<GameUI_Tasks> create() { return engine::makeNode<GameUI_Tasks>(); }
    bool init() override;
    void update(float dt) override;
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;
    void VELDRIM_closeKjhgfdUI() override;

protected:
    virtual void VELDRIM_initKjhgfdTopInfo();
    virtual void VELDRIM_upKjhgfdTopInfo();
    virtual void VELDRIM_checkKjhgfdTaskInfo();
    virtual void VELDRIM_initKjhgfdNativeUI();
    virtual void VELDRIM_initKjhgfdTaskUI(int index);
    /// Empties the entry of the sender's panel, and renews it where the day allows. Ignored while a panel moves.
    virtual void VELDRIM_taskKjhgfdTimeout(engine::Widget* sender);
    virtual void VELDRIM_clumKjhgfdReward(engine::Widget* sender);
    virtual void VELDRIM_handKjhgfdDialogVipClose(engine::Object* sender);
    virtual void VELDRIM_upKjhgfdTask(float dt);
    virtual void VELDRIM_upKjhgfdTaskUI(int index);
    /// A panel has popped in.
    virtual void VELDRIM_gotoKjhgfdSceneOver(int index);

    // The coin counter
    virtual void VELDRIM_addKjhgfdCoins(int amount);
    virtual void VELDRIM_setCoinsKjhgfdPlayAnimation(int coins) { VELDRIM_setKjhgfdCoins(coins, true); }
    virtual void VELDRIM_setKjhgfdCoins(int coins, bool animated);
    virtual void VELDRIM_upKjhgfdCoin(float dt);
    virtual void VELDRIM_setKjhgfdCoinUI(int coins);

    // Each answers how long its gift flies. Only coins have a flight.
    virtual float VELDRIM_playKjhgfdGiveCoinAnimation(engine::Vec2 from, int count, float delay);
    virtual float VELDRIM_playKjhgfdGiveWildAnimation(engine::Vec2, int, float) { return 0; }
    virtual float VELDRIM_playKjhgfdGiveVolcanicAnimation(engine::Vec2, int, float) { return 0; }
    virtual float VELDRIM_playKjhgfdGiveLifeAnimation(engine::Vec2, int, float) { return 0; }

private:
    static constexpr int kAdPanel = 2;

    /// Answers how many of them show a task.
    int showPanels();
    void popIn(int index, engine::Vec2 place);
    void grant(int index, const ZUVO_TasksInfo& task);
    /// Once no other panel is moving.
    void retireClaimed(engine::Widget* claimButton);
    void onLeft();

    std::array<engine::Widget*, kAdPanel + 1> m_panels{};
    std::array<std::optional<TaskCard>, kAdPanel> m_cards;
    /// Paid, but still in its entry.
    std::array<bool, kAdPanel> m_isClaimed{};
    engine::Text* m_allDoneLabel = nullptr;
    CoinCounter m_coins;
    /// For the back key and the time-out.
    bool m_takesRequests = false;
    bool m_isClosing = false;
};
