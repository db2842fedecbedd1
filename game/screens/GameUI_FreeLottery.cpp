/*
 * Plays a pick of one card out of three for coins. init() drops the cards in and opens m_isTouchOn
 * once they have landed; the touch handlers then only set target sizes, which updateCard() eases
 * towards, until a finger lifts over a card. That shuts m_isTouchOn for good, draws and grants the
 * prize at once, and leaves the rest to timed actions that reveal the cards, throw the coins and
 * close the dialog.
 */
#include "game/screens/GameUI_FreeLottery.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "framework/core/Lib_MathTools.h"
#include "game/screens/Prizes.h"
#include "game/screens/ZUVO_FreeLotteryPorkSprite.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/Scatter.h"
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
// The rows must stay in rising order of lastRoll, since the first that fits is taken. Out of 100
// rolls they cover 61, 20, 10, 5 and 4.
constexpr std::array<Tier, 5> kTiers{
    {{60, 0.1f, 0.2f}, {80, 0.2f, 0.4f}, {90, 0.4f, 0.6f}, {95, 0.6f, 0.8f}, {99, 0.8f, 1}}};
constexpr int kRolls = kTiers.back().lastRoll + 1;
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
constexpr kit::Look kTitleLook{.size = 60};
constexpr int kZTitle = 10;
constexpr int kZCoins = 100;

constexpr float kEnterSeconds = 0.3f;
constexpr float kTouchDelay = 0.5f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kFirstRevealDelay = 0.8f;
constexpr float kBurstDelay = 1.8f;
constexpr float kDiscardSeconds = 0.2f;
constexpr float kLingerSeconds = 2.5f;
constexpr float kDiscardDegrees = 720;

constexpr int kBurstCoins = 50;
constexpr float kBurstHeight = 700;
constexpr float kCoinStartScale = 0.1f;
constexpr float kCoinScale = 0.7f;
constexpr float kCoinGrowSeconds = 0.5f;
constexpr scatter::Range kCoinSpinSeconds{0.5f, 0.8f};
/// Where the VIP's coins fly to, from the screen's top-left corner.
constexpr Vec2 kCounterOffset{250, -90};
constexpr scatter::Range kCounterWidth{100, 200};

}  // namespace

std::pair<int, int> GameUI_FreeLottery::prizeRange(int roll, int top) {
    // The search stops short of the last row and falls back on it, so a roll above 99 still finds
    // a tier. A roll of 85 lands in the row up to 90 and wins 0.4 to 0.6 of the top prize.
    const Tier& tier =
        *std::find_if(kTiers.begin(), kTiers.end() - 1, [roll](const Tier& one) { return roll <= one.lastRoll; });
    return {prizes::shareOf(top, tier.least), prizes::shareOf(top, tier.most)};
}

bool GameUI_FreeLottery::init() {
    if (!initFrame(CommonData::m_sUIFreeLotteryName, BackKey::Ignored)) return false;
    setTouchEnabled(true);
    VELDRIM_initKjhgfdTopInfo();
    dealCards();
    // The cards need 0.3 seconds to land, so touches open at 0.5, when they are at rest.
    runAction(act::after(kTouchDelay, [this] { m_isTouchOn = true; }));
    schedule("updateCard", 0, [this](float dt) { updateCard(dt); });
    followVipState();
    return true;
}

void GameUI_FreeLottery::VELDRIM_initKjhgfdTopInfo() {
    GameUI_TopCommon* bar = addTopBar(this, 1);
    bar->closeButton()->setVisible(false);
    const Vec2 rest = bar->spanTop(GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint().x);
    bar->dropIn(rest.y + kBarDrop, kEnterSeconds);

    const Ref<Text> title = kit::makeLabel(kit::text("free_reward_prop"), kTitleLook);
    title->setPosition(kit::screen().center().x, rest.y - kTitleGap);
    addChild(title, kZTitle);
}

void GameUI_FreeLottery::dealCards() {
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(PlayingCard::kSheet);
    for (int i = 0; i < std::ssize(m_seats); ++i) {
        const Ref<ZUVO_FreeLotteryPorkSprite> card = ZUVO_FreeLotteryPorkSprite::create();
        card->setPosition(kit::screen().center().x, kit::screen().top() + kOffScreen);
        addChild(card, 0, "Card_" + std::to_string(i));
        m_seats[i] = {card, kRestingScale};
        kit::playSound("card_flick_02.mp3");
        // With three seats i - 1 gives -1, 0 and 1, one card on the centre and one to each side;
        // another number of seats would be off centre.
        card->runAction(act::moveTo(kEnterSeconds, kit::screen().center() + Vec2(i - 1, 0) * kCardSpacing));
    }
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(PlayingCard::kSheet);
}

void GameUI_FreeLottery::updateCard(float) {
    for (const auto& [card, target] : m_seats) {
        // The clamp lands exactly on the target instead of swinging past it. Growing from 1.5 to
        // 1.8 takes about 15 frames, whatever their length.
        card->setScale(std::clamp(target, card->scale() - kScaleStep, card->scale() + kScaleStep));
    }
}

bool GameUI_FreeLottery::onTouchBegan(const Touch& touch) {
    if (m_isTouchOn) onTouchMoved(touch);
    return m_isTouchOn;
}

void GameUI_FreeLottery::onTouchMoved(const Touch& touch) {
    for (auto& [card, target] : m_seats) {
        target = card->VELDRIM_getIsKjhgfdClickedCardSprite(touch.location) ? kTouchedScale : kRestingScale;
    }
}

void GameUI_FreeLottery::onTouchEnded(const Touch& touch) {
    // The loop runs on after a hit so that every card shrinks back. Closing m_isTouchOn at the
    // first hit keeps a second card under the finger, or a second finger, from winning as well.
    for (auto& [card, target] : m_seats) {
        target = kRestingScale;
        if (!m_isTouchOn || !card->VELDRIM_getIsKjhgfdClickedCardSprite(touch.location)) continue;
        m_isTouchOn = false;
        m_chosenCard = card;
        VELDRIM_playKjhgfdRewardAnimation();
    }
}

void GameUI_FreeLottery::VELDRIM_playKjhgfdRewardAnimation() {
    // Two draws: the first picks the tier and the second the prize inside it.
    const auto [least, most] = prizeRange(Lib_MathTools::VELDRIM_randKjhgfdIntNum() % kRolls, prizes::topVideoPrize());
    const int prize = Lib_MathTools::VELDRIM_randKjhgfdIntNum(least, most);
    // Written on the card before it turns, so that the number is there when the front comes into
    // view.
    m_chosenCard->VELDRIM_initRewardKjhgfdCoins(prize);
    kit::playSound("flower_card.mp3");
    m_chosenCard->VELDRIM_setIsKjhgfdPlayLight(true);
    m_chosenCard->VELDRIM_hideKjhgfdBackSprite(kTurnSeconds);

    discardOtherCards();
    VELDRIM_playKjhgfdGiveCoinAnimation(m_chosenCard->position(), kBurstCoins, kBurstDelay);
    // Granted now, although the coins burst only after 1.8 seconds; the map is told at the burst.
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
    // Taken before the coins are added, because the VIP's counter animation is given the old total
    // and the gain.
    const int before = kit::profile().VELDRIM_getCurrentKjhgfdCoin();
    kit::profile().VELDRIM_addCurrentKjhgfdCoin(total);
    // The video is spent already, so quitting during the animation must not lose its prize.
    kit::profile().VELDRIM_savaKjhgfdData();
    ZUVO_Analytics::getCoinsBonus(total, Bonus_FreeLottery);
    if (!kit::profile().VELDRIM_getIsKjhgfdVip()) return;

    const Rect counter{Vec2(kit::screen().x, kit::screen().top()) + kCounterOffset, {scatter::draw(kCounterWidth), 0}};
    GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(this, topBar()->coinLabel(), GameUI_UITools::AddType::Coin,
                                                   kit::spot(topBar()->vipButton(), this), counter, before, total,
                                                   kBurstDelay);
}

void GameUI_FreeLottery::discardOtherCards() {
    // The first discarded card turns at 0.8 seconds and the second at 1.3, and each then waits so
    // that both leave at 1.8, together with the burst. A third would have no wait left, and a
    // fourth a negative one.
    float revealDelay = kFirstRevealDelay;
    for (const Seat& seat : m_seats) {
        ZUVO_FreeLotteryPorkSprite* card = seat.card;
        if (card == m_chosenCard) continue;
        const bool goesLeft = card->position().x < m_chosenCard->position().x;
        const Vec2 away{(goesLeft ? kit::screen().x : kit::screen().right()) - kOffScreen,
                        kit::screen().top() + kOffScreen};
        card->VELDRIM_initRewardKjhgfdCoins(Lib_MathTools::VELDRIM_randKjhgfdIntNum(kLeastShown, kMostShown));
        card->runAction(
            act::sequence(act::after(revealDelay, [card] { card->VELDRIM_hideKjhgfdBackSprite(kTurnSeconds); }),
                          act::delay(kBurstDelay - revealDelay),
                          act::together(act::moveTo(kDiscardSeconds, away),
                                        act::rotateTo(kDiscardSeconds, goesLeft ? -kDiscardDegrees : kDiscardDegrees)),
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
        coin->setScale(kCoinStartScale);
        // Transparent until its own wait is over, or all the coins would lie on the card
        // beforehand.
        coin->setOpacity(0);
        addChild(coin, kZCoins);

        const auto [landing, wait, flight] = scatter::drawToss(from, delay);
        coin->runAction(scatter::drawSpin(kCoinSpinSeconds));
        coin->runAction(
            act::sequence(act::delay(wait),
                          act::together(act::fadeIn(kCoinGrowSeconds), act::scaleTo(kCoinGrowSeconds, kCoinScale),
                                        act::jumpTo(flight, landing, kBurstHeight, 1)),
                          act::hide()));
        // A count of 0 answers 0. The coins are hidden at the end, not removed, so they stay
        // children of the dialog until it goes.
        longest = std::max(longest, wait + flight);
    }
    return longest;
}
