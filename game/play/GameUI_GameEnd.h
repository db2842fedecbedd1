#pragma once

#include "game/play/RewardWait.h"
#include "game/uikit/GameUI_Dialog.h"

/// The dialog that ends a lost level. Building it settles the loss: the player keeps the coins that specials earned.
/// It stays until one of its buttons replaces the scene.
class GameUI_GameEnd : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_GameEnd> create();
    bool init() override;

    void VELDRIM_initKjhgfdInfo();
    /// Runs a step of the presentation.
    virtual void VELDRIM_setKjhgfdInfos(int step);
    void VELDRIM_playKjhgfdShowInfos(int nextStep);
    void VELDRIM_closeKjhgfdUI() override { closeButton_lambda(); }

    // A balance that rolls to its target, for a layout that has a place to show it.
    virtual void VELDRIM_onKjhgfdShowRewardComplete(engine::Object*) { m_rewardWait.isWaiting = false; }
    void VELDRIM_refreshKjhgfdTopCoin(int target);
    void VELDRIM_setKjhgfdTopCoin(int coins) { m_sTopCoin = kit::thousands(coins); }
    void VELDRIM_upKjhgfdInfo(float dt);

private:
    void unfold(const char* name, int coins, float delay);
    void closeButton_lambda();
    void replayButton_lambda();

    engine::Button* m_pCloseButton = nullptr;
    engine::Button* m_pReplayButton = nullptr;
    int m_nBombCoins = 0;
    RewardWait m_rewardWait;
    int m_nRollingCoins = 0;
    int m_nRollingTarget = 0;
    int m_nRollingStep = 0;
    std::string m_sTopCoin;
};
