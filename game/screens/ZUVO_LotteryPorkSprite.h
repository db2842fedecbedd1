#pragma once

#include "game/screens/PlayingCard.h"

enum class LotteryRewardType { Firecracker, FreeToPlay, Coin, DigOne, DigRow, Shuffle, Color };

/// A card of the card lottery, which owns it and decides what it is worth, when it turns and where it goes.
class ZUVO_LotteryPorkSprite : public PlayingCard {
public:
    static engine::Ref<ZUVO_LotteryPorkSprite> create() { return engine::makeNode<ZUVO_LotteryPorkSprite>(); }

    /// Gives the card its worth and its face. The three boosters that no deck holds have a bare front.
    virtual void VELDRIM_initLotteryKjhgfdSprite(const LotteryRewardType& type, const int& count);
    const LotteryRewardType& VELDRIM_getLotteryRewardKjhgfdType() const { return m_rewardType; }
    const int& VELDRIM_getLotteryRewardKjhgfdCounts() const { return m_rewardCount; }

    /// False from the moment at which the player turns the card.
    virtual bool getDestIsShowBack() const { return m_destIsShowBack; }
    virtual void setDestIsShowBack(bool showsBack) { m_destIsShowBack = showsBack; }
    /// Its place on the table.
    virtual engine::Vec2 getDestPoint() const { return m_destPoint; }
    virtual void setDestPoint(engine::Vec2 point) { m_destPoint = point; }

private:
    LotteryRewardType m_rewardType = LotteryRewardType::Firecracker;
    int m_rewardCount = 0;
    bool m_destIsShowBack = true;
    engine::Vec2 m_destPoint;
};
