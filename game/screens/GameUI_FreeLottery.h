#pragma once

#include <array>

#include "game/uikit/GameUI_Dialog.h"

class ZUVO_FreeLotteryPorkSprite;

/// The prize for a reward video: the player picks one of three cards and wins coins. It can't be left before the pick,
/// and closes by itself afterwards.
class GameUI_FreeLottery : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_FreeLottery> create() { return engine::makeNode<GameUI_FreeLottery>(); }
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The least and the most that a roll of 0 to 99 wins, when the top prize is `top`.
    static std::pair<int, int> prizeRange(int roll, int top);

    // The coin counter is the top bar's.
    virtual void VELDRIM_upKjhgfdTopInfo() { topBar()->VELDRIM_upKjhgfdTopInfo(); }
    virtual void VELDRIM_upKjhgfdUserCoin(engine::Object* sender) { topBar()->VELDRIM_upKjhgfdUserCoin(sender); }
    virtual void VELDRIM_refreshKjhgfdTopCoin(int coins) { topBar()->VELDRIM_refreshKjhgfdTopCoin(coins); }
    virtual void VELDRIM_setKjhgfdTopCoin(int coins) { topBar()->VELDRIM_setKjhgfdTopCoin(coins); }
    virtual void VELDRIM_upKjhgfdInfo(float dt) { topBar()->VELDRIM_upKjhgfdInfo(dt); }

protected:
    /// Slides the bar in, and hangs the title under it.
    virtual void VELDRIM_initKjhgfdTopInfo();
    /// Eases each card towards its size, by a fixed step a frame.
    virtual void updateCard(float dt);
    /// Draws the prize, grants it and plays everything up to the close.
    virtual void VELDRIM_playKjhgfdRewardAnimation();
    /// A fountain of coins. Answers the seconds until the last has fallen out of sight.
    virtual float VELDRIM_playKjhgfdGiveCoinAnimation(const engine::Vec2& from, const int& count, const float& delay);

private:
    struct Seat {
        ZUVO_FreeLotteryPorkSprite* card = nullptr;
        float targetScale = 1;
    };

    void dealCards();
    void grant(int prize);
    void discardOtherCards();

    std::array<Seat, 3> m_seats;
    ZUVO_FreeLotteryPorkSprite* m_chosenCard = nullptr;
    bool m_isTouchOn = false;
};
