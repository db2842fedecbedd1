#include "game/screens/GameUI_FreeLottery.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_MathTools.h"
#include "game/screens/Prizes.h"
#include "game/screens/ZUVO_FreeLotteryPorkSprite.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;
using namespace Brelith;

namespace {

struct Tier {
    int lastRoll;
    /// Shares of the top prize.
    float least;
    float most;
};
constexpr std::array<Tier, 5> kTiers{
    {{60, 0.1f, 0.2f}, {80, 0.2f, 0.4f}, {90, 0.4f, 0.6f}, {95, 0.6f, 0.8f}, {99, 0.8f, 1}}};
/// What the cards that were not picked claim to have been worth.
constexpr int kLeastShown = 300;
constexpr int kMostShown = 5000;

constexpr float kRestingScale = 1.5f;
constexpr float kTouchedScale = 1.8f;
constexpr float kScaleStep = 0.02f;
constexpr float kCardSpacing = 300 * kit::kLayoutScale;
constexpr float kOffScreen = 300;
constexpr float kBarDrop = 500 * kit::kLayoutScale;
constexpr float kTitleGap = 100 * kit::kLayoutScale;
constexpr int kZTitle = 10;
constexpr int kZCoins = 100;

constexpr float kEnterSeconds = 0.3f;
constexpr float kTouchDelay = 0.5f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kFirstRevealDelay = 0.8f;
constexpr float kBurstDelay = 1.8f;
constexpr float kDiscardSeconds = 0.2f;
constexpr float kLingerSeconds = 2.5f;
constexpr int kBurstCoins = 50;
constexpr float kBurstHeight = 700;

Rect visible() {
    return Director::instance().visibleRect();
}
int randomInt(int least, int most) {
    return Lib_MathTools::VELDRIM_randKjhgfdIntNum(least, most);
}
float randomFloat(float least, float most) {
    return Lib_MathTools::VELDRIM_randKjhgfdFloatNum(least, most);
}

/// Two turns about a random axis, again and again.
Ref<Action> tumbling() {
    Vec3 axis{randomFloat(0, 10), randomFloat(0, 10), randomFloat(0, 10)};
    if (axis == Vec3{}) axis.x = 1;
    const float degrees = 720 / std::hypot(axis.x, axis.y, axis.z);
    return act::forever(
        act::rotate3DBy(randomFloat(0.5f, 0.8f), {axis.x * degrees, axis.y * degrees, axis.z * degrees}));
}

}  // namespace

std::pair<int, int> GameUI_FreeLottery::prizeRange(int roll, int top) {
    const Tier& tier =
        *std::find_if(kTiers.begin(), kTiers.end() - 1, [roll](const Tier& one) { return roll <= one.lastRoll; });
    return {prizes::shareOf(top, tier.least), prizes::shareOf(top, tier.most)};
}

bool GameUI_FreeLottery::init() {
    if (!initFrame(CommonData::m_sUIFreeLotteryName, BackKey::Ignored)) return false;
    setTouchEnabled(true);
    VELDRIM_initKjhgfdTopInfo();
    dealCards();
    runAction(act::after(kTouchDelay, [this] { m_bIsTouchOn = true; }));
    schedule("updateCard", 0, [this](float dt) { updateCard(dt); });
    followVipState();
    return true;
}

void GameUI_FreeLottery::VELDRIM_initKjhgfdTopInfo() {
    GameUI_TopCommon* bar = addTopBar(this, 1);
    bar->closeButton()->setVisible(false);
    const Vec2 rest = bar->spanTop(GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint().x);
    bar->root()->setVisible(false);
    bar->root()->setPositionY(rest.y + kBarDrop);
    bar->root()->runAction(act::together(act::show(), act::moveTo(kEnterSeconds, rest)));

    const Ref<Text> title = kit::makeLabel(kit::text("free_reward_prop"), {.size = 60});
    title->setPosition(visible().center().x, rest.y - kTitleGap);
    addChild(title, kZTitle);
}

void GameUI_FreeLottery::dealCards() {
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(PlayingCard::kSheet);
    for (int i = 0; i < std::ssize(m_seats); ++i) {
        const Ref<ZUVO_FreeLotteryPorkSprite> card = ZUVO_FreeLotteryPorkSprite::create();
        card->setPosition(visible().center().x, visible().top() + kOffScreen);
        addChild(card, 0, "Card_" + std::to_string(i));
        m_seats[i] = {card, kRestingScale};
        kit::playSound("card_flick_02.mp3");
        card->runAction(act::moveTo(kEnterSeconds, visible().center() + Vec2(i - 1, 0) * kCardSpacing));
    }
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(PlayingCard::kSheet);
}

void GameUI_FreeLottery::updateCard(float) {
    for (const auto& [card, target] : m_seats) {
        card->setScale(std::clamp(target, card->scale() - kScaleStep, card->scale() + kScaleStep));
    }
}

bool GameUI_FreeLottery::onTouchBegan(const Touch& touch) {
    if (m_bIsTouchOn) onTouchMoved(touch);
    return m_bIsTouchOn;
}

void GameUI_FreeLottery::onTouchMoved(const Touch& touch) {
    for (auto& [card, target] : m_seats) {
        target = card->VELDRIM_getIsKjhgfdClickedCardSprite(touch.location) ? kTouchedScale : kRestingScale;
    }
}

void GameUI_FreeLottery::onTouchEnded(const Touch& touch) {
    for (auto& [card, target] : m_seats) {
        target = kRestingScale;
        if (!m_bIsTouchOn || !card->VELDRIM_getIsKjhgfdClickedCardSprite(touch.location)) continue;
        m_bIsTouchOn = false;
        m_pChosenCard = card;
        VELDRIM_playKjhgfdRewardAnimation();
    }
}

void GameUI_FreeLottery::VELDRIM_playKjhgfdRewardAnimation() {
    const auto [least, most] = prizeRange(Lib_MathTools::VELDRIM_randKjhgfdIntNum() % 100, prizes::topVideoPrize());
    const int prize = randomInt(least, most);
    m_pChosenCard->VELDRIM_initRewardKjhgfdCoins(prize);
    kit::playSound("flower_card.mp3");
    m_pChosenCard->VELDRIM_setIsKjhgfdPlayLight(true);
    m_pChosenCard->VELDRIM_hideKjhgfdBackSprite(kTurnSeconds);

    discardOtherCards();
    VELDRIM_playKjhgfdGiveCoinAnimation(m_pChosenCard->position(), kBurstCoins, kBurstDelay);
    grant(prize);

    const auto tellMap = [this] { Notifications::instance().post(CommonData::m_sMessageUpCoin, this); };
    const auto leave = [this] {
        kit::profile().VELDRIM_savaKjhgfdData();
        topBar()->setVisible(false);
        VELDRIM_closeKjhgfdUI();
    };
    runAction(act::sequence(act::delay(kBurstDelay), kit::soundAction("coins.mp3"), act::call(tellMap),
                            act::after(kLingerSeconds, leave)));
}

void GameUI_FreeLottery::grant(int prize) {
    const int total =
        prize + prizes::shareOf(prize, ZUVODataManagers::getInstance()->VELDRIM_getRewardVedioVipKjhgfdRate());
    const int before = kit::profile().VELDRIM_getCurrentKjhgfdCoin();
    kit::profile().VELDRIM_addCurrentKjhgfdCoin(total);
    // The video is spent already, so quitting during the animation must not lose its prize.
    kit::profile().VELDRIM_savaKjhgfdData();
    ZUVO_Analytics::getCoinsBonus(total, Bonus_FreeLottery);
    if (!kit::profile().VELDRIM_getIsKjhgfdVip()) return;

    const Rect counter{visible().x + 250, visible().top() - 90, randomFloat(100, 200), 0};
    GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(this, topBar()->coinLabel(), GameUI_UITools::AddType::Coin,
                                                   kit::spot(topBar()->vipButton(), this), counter, before, total,
                                                   kBurstDelay);
}

void GameUI_FreeLottery::discardOtherCards() {
    float revealDelay = kFirstRevealDelay;
    for (const Seat& seat : m_seats) {
        ZUVO_FreeLotteryPorkSprite* card = seat.card;
        if (card == m_pChosenCard) continue;
        const bool goesLeft = card->position().x < m_pChosenCard->position().x;
        const Vec2 away{(goesLeft ? visible().x : visible().right()) - kOffScreen, visible().top() + kOffScreen};
        card->VELDRIM_initRewardKjhgfdCoins(randomInt(kLeastShown, kMostShown));
        card->runAction(act::sequence(
            act::after(revealDelay, [card] { card->VELDRIM_hideKjhgfdBackSprite(kTurnSeconds); }),
            act::delay(kBurstDelay - revealDelay),
            act::together(act::moveTo(kDiscardSeconds, away), act::rotateTo(kDiscardSeconds, goesLeft ? -720 : 720)),
            act::hide()));
        revealDelay += kTurnSeconds;
    }
}

float GameUI_FreeLottery::VELDRIM_playKjhgfdGiveCoinAnimation(const Vec2& from, const int& count, const float& delay) {
    float longest = 0;
    for (int i = 0; i < count; ++i) {
        const Ref<Sprite> coin = Sprite::create();
        coin->setFrame("play_gold_01.png");
        coin->setPosition(from);
        coin->setScale(0.1f);
        coin->setOpacity(0);
        addChild(coin, kZCoins);

        const int direction = randomFloat(0, 100) > 50 ? 1 : -1;
        const Vec2 landing{from.x + static_cast<float>(direction * randomInt(100, 500)), visible().y - 200};
        const float wait = delay + randomFloat(0, 1);
        const float flight = randomFloat(1.2f, 1.5f);
        coin->runAction(tumbling());
        coin->runAction(act::sequence(
            act::delay(wait),
            act::together(act::fadeIn(0.5f), act::scaleTo(0.5f, 0.7f), act::jumpTo(flight, landing, kBurstHeight, 1)),
            act::hide()));
        longest = std::max(longest, wait + flight);
    }
    return longest;
}
