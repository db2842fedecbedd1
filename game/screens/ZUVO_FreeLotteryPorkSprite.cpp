/*
 * Adds a gold picture, an amount of coins and a turning light to a playing card. The light follows
 * the two callbacks for the card's back: it is hidden when the back shows, and appears when the
 * back goes if the card is set to shine.
 */
#include "game/screens/ZUVO_FreeLotteryPorkSprite.h"

#include "engine/action/Actions.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;

namespace {

constexpr int kZLight = 3;
constexpr int kZGold = 5;
constexpr float kGoldHeight = 0.6f;
constexpr int kValueFontSize = 24;
constexpr float kLightQuarterSeconds = 0.2f;

}  // namespace

bool ZUVO_FreeLotteryPorkSprite::init() {
    PlayingCard::init();
    addPicture("poker_gold.png", kGoldHeight, kZGold);
    return true;
}

void ZUVO_FreeLotteryPorkSprite::VELDRIM_initRewardKjhgfdCoins(int coins) {
    m_rewardCoins = coins;
    // The label is made on the first call; later calls only change its text.
    if (!m_value) {
        m_value = addAmount({}, kValueFontSize);
        m_value->setOutline(withAlpha(kYellow), 1);
    }
    m_value->setText(kit::thousands(coins));
}

void ZUVO_FreeLotteryPorkSprite::VELDRIM_showKjhgfdBackSpriteCallFunc(float angle) {
    if (m_light) m_light->setVisible(false);
    PlayingCard::VELDRIM_showKjhgfdBackSpriteCallFunc(angle);
}

void ZUVO_FreeLotteryPorkSprite::VELDRIM_hideKjhgfdBackSpriteCallFunc(float angle) {
    if (m_isPlayLight) {
        // Made on the first turn that needs it, then kept and only shown or hidden.
        if (!m_light) addLight();
        m_light->setVisible(true);
    }
    PlayingCard::VELDRIM_hideKjhgfdBackSpriteCallFunc(angle);
}

void ZUVO_FreeLotteryPorkSprite::addLight() {
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(kSheet);
    m_light = addPicture("light.png", 0.5f, kZLight);
    // A quarter turn each 0.2 seconds makes a full turn in 0.8.
    m_light->runAction(act::forever(act::rotateBy(kLightQuarterSeconds, 90)));
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(kSheet);
}
