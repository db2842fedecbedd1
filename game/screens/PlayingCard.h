#pragma once

#include "engine/scene/Sprite.h"

namespace engine {
class Text;
}

/// What the cards of both lotteries share: a front, a back that covers it, the turn between the two and a hit test.
/// A new card lies face down. Its frames come from kSheet, which the lottery loads.
class PlayingCard : public engine::Sprite {
public:
    static constexpr const char* kSheet = "cloud_value";
    /// The z of the back, and of what lies under it.
    static constexpr int g_nCardBackSpriteTag = 10;
    static constexpr int g_nCardOtherSpriteTag = 1;

    bool init() override;

    virtual engine::Size VELDRIM_getCardKjhgfdSize() const { return g_cCardSize; }
    /// Each turns the card in that many seconds, unless it lies that way already. The sign is the direction.
    virtual void VELDRIM_showKjhgfdBackSprite(float seconds) { turn(true, seconds); }
    virtual void VELDRIM_hideKjhgfdBackSprite(float seconds) { turn(false, seconds); }
    /// `point` is in the parent's space. The empty corners around a tilted card don't count.
    virtual bool VELDRIM_getIsKjhgfdClickedCardSprite(const engine::Vec2& point) const;
    virtual void VELDRIM_reSetCardKjhgfdAngle() { setTurn(0); }
    /// The middle of a turn, when the card is seen edge-on.
    virtual void VELDRIM_showKjhgfdBackSpriteCallFunc(float angle);
    virtual void VELDRIM_hideKjhgfdBackSpriteCallFunc(float angle);

    bool isFaceDown() const { return m_back && m_back->isVisible(); }

    static inline engine::Size g_cCardSize;

protected:
    /// Both are centred across the card. `height` is a share of the card's.
    engine::Node* addPicture(const std::string& frame, float height, int z);
    engine::Text* addAmount(const std::string& text, int fontSize);

private:
    void turn(bool faceDown, float seconds);
    void setTurn(float angle);

    engine::Node* m_back = nullptr;
};
