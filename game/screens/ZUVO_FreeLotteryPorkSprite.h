#pragma once

#include "game/screens/PlayingCard.h"

/// A card of the free lottery, which owns it. It always shows coins, and the winning one shines once it is turned.
class ZUVO_FreeLotteryPorkSprite : public PlayingCard {
public:
    static engine::Ref<ZUVO_FreeLotteryPorkSprite> create() { return engine::makeNode<ZUVO_FreeLotteryPorkSprite>(); }
    bool init() override;

    virtual int VELDRIM_getRewardKjhgfdCoin() const { return m_rewardCoins; }
    virtual void VELDRIM_initRewardKjhgfdCoins(int coins);
    virtual void VELDRIM_setIsKjhgfdPlayLight(bool playsLight) { m_isPlayLight = playsLight; }
    /// Whether it is the winning card.
    bool playsLight() const { return m_isPlayLight; }

    void VELDRIM_showKjhgfdBackSpriteCallFunc(float angle) override;
    void VELDRIM_hideKjhgfdBackSpriteCallFunc(float angle) override;

private:
    void addLight();

    int m_rewardCoins = 0;
    bool m_isPlayLight = false;
    engine::Node* m_light = nullptr;
    engine::Text* m_value = nullptr;
};
