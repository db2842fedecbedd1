#pragma once

#include <array>
#include <deque>
#include <vector>

#include "game/screens/ZUVO_LotteryPorkSprite.h"
#include "game/uikit/CoinCounter.h"
#include "game/uikit/GameUI_Dialog.h"

struct LotteryRewardInfo {
    LotteryRewardType type;
    int count;
};

/// The card lottery in the map's gift box. The player turns cards until three firecrackers have cost the three lives,
/// and wins every other card that was turned. It can't be left before that, and closes by itself after the payout.
class GameUI_Lottery : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_Lottery> create() { return engine::makeNode<GameUI_Lottery>(); }
    GameUI_Lottery();
    ~GameUI_Lottery() override;
    bool init() override;
    void update(float dt) override { VELDRIM_upKjhgfdCoin(dt); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void VELDRIM_closeKjhgfdUI() override;
    /// Gathers the cards off the top of the screen and closes, paying nothing.
    virtual void VELDRIM_closeKjhgfdDialog();

    // The coin counter
    virtual void VELDRIM_addKjhgfdCoins(const int& coins);
    virtual void VELDRIM_setKjhgfdCoinsPlayAnimation(const int& coins) { VELDRIM_setKjhgfdCoins(coins, true); }
    virtual void VELDRIM_setKjhgfdCoins(const int& coins, bool animate);

    /// In the order of the deal: the middle row, the upper, the lower.
    const std::deque<ZUVO_LotteryPorkSprite*>& cards() const { return m_cards; }

    /// From card to card, and from row to row.
    static constexpr engine::Size g_cJianGeCard{168 * kit::kLayoutScale, 250 * kit::kLayoutScale};
    /// The seconds that the coin counter takes.
    static inline float g_fUpCoinTime = 1;

protected:
    virtual void VELDRIM_initKjhgfdTopInfo();
    virtual void VELDRIM_upKjhgfdTopInfo();
    virtual void VELDRIM_upKjhgfdCoin(float dt);
    virtual void VELDRIM_setKjhgfdCoinUI(const int& coins);
    virtual void VELDRIM_upKjhgfdLife();

    // The deal
    virtual void VELDRIM_initKjhgfdLotteryRewardInfos();
    virtual void VELDRIM_initKjhgfdLotteryRewardPoint();
    virtual void VELDRIM_upKjhgfdLotterCardSprite();
    /// While closed, the cards take no touch.
    virtual void VELDRIM_setKjhgfdIsClose(bool closed) { m_isClose = closed; }

    // The game
    virtual ZUVO_LotteryPorkSprite* getTouchLotteryPorkSprite(const engine::Vec2& point) const;
    /// Puts the deck on the cards, its first entry on this one. Only the first call counts.
    virtual void VELDRIM_initKjhgfdLotterySpriteValue(ZUVO_LotteryPorkSprite* first);
    virtual void VELDRIM_handleKjhgfdLotterComplete(int unused);
    /// Grants and saves at once; the animations begin after `delay`.
    virtual void VELDRIM_playKjhgfdRewardAnimation(float delay);

private:
    static constexpr int kLives = 3;

    struct Row {
        engine::Vec2 first;
        int count = 0;
    };

    void shuffleDeck();
    void turnCard(ZUVO_LotteryPorkSprite& card);
    void throwAway(ZUVO_LotteryPorkSprite& card);
    void payCard(ZUVO_LotteryPorkSprite& card, float delay);
    void closeAtOnce();

    std::deque<ZUVO_LotteryPorkSprite*> m_cards;
    std::deque<LotteryRewardInfo> m_deck;
    std::array<Row, 3> m_rows;
    std::vector<ZUVO_LotteryPorkSprite*> m_wonCards;
    ZUVO_LotteryPorkSprite* m_pressedCard = nullptr;
    int m_lives = kLives;
    CoinCounter m_coins;
    bool m_isClose = true;
    bool m_isDealt = false;
};
