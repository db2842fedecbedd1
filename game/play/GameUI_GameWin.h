#pragma once

#include "game/play/LevelReward.h"
#include "game/play/RewardWait.h"
#include "game/uikit/GameUI_Dialog.h"

/// The dialog that ends a won level. Building it pays and saves the reward, so all that follows is show, and the
/// player may leave for the map at any moment of it. The show is in GameUI_GameWinShow.cpp.
class GameUI_GameWin : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_GameWin> create();
    bool init() override;

    void VELDRIM_initKjhgfdInfo();
    virtual void VELDRIM_initKjhgfdTopInfo();
    /// Shows the balance from before the reward.
    virtual void VELDRIM_upKjhgfdTopInfo();

    /// Runs a step of the show.
    virtual void VELDRIM_setKjhgfdInfos(int step);
    /// Goes on with the show after the rate prompt.
    virtual void VELDRIM_setKjhgfdInfosNotice(engine::Object*) { VELDRIM_setKjhgfdInfos(StepAllowLeaving); }
    virtual void VELDRIM_playKjhgfdShowInfos(int nextStep);
    /// Sends coins to the total's icon, and answers the seconds of the longest flight.
    virtual float VELDRIM_playCoinKjhgfdToMainCoinAnimation(engine::Vec2 from, int coins, float delay);

    virtual void VELDRIM_onKjhgfdShowRewardComplete(engine::Object*) { m_rewardWait.isWaiting = false; }
    void VELDRIM_upKjhgfdInfo(float dt) { m_rewardWait.advance(dt); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override { nextButton_lambda(); }
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;

private:
    enum Step : int {
        StepInterlude = -1,
        StepAllowLeaving,
        StepCounters,
        StepCountersAgain,
        StepTopBar,
        StepHandOver,
        StepOver,
    };

    /// A sound of the music manager's id table, as an action.
    static engine::Ref<engine::Action> soundById(int id);

    void initScenery();
    void initNextButton();
    void initPetCard();
    engine::Vec2 topBarPosition() const;
    int coinsBeforeReward() const;
    void nextButton_lambda();
    /// Ends the count-up at the figures that were paid.
    void showPaidFigures();

    void popStars();
    static void starParticle_lambda(engine::Node* star, float seconds);
    void startInterlude();
    void allowLeaving();
    void countReward(const char* panel, int coins, float delay);
    void handOver();
    void filePetCard();

    LevelReward m_reward;
    RewardWait m_rewardWait;
    bool m_bHasLeft = false;
    /// Holds the continue button. The player may leave once it is visible.
    engine::Widget* m_pNext = nullptr;
    engine::Widget* m_pCoinIcon = nullptr;
    engine::Text* m_pTotalLabel = nullptr;
    engine::Widget* m_pPetCard = nullptr;
    engine::Widget* m_pNotebook = nullptr;
};
