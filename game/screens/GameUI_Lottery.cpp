/*
 * Plays a game of sixteen face-down cards in which firecrackers cost lives and everything else is
 * won. init() shuffles m_deck and deals cards without prizes; the first turn ties the one to the
 * other. Each turn then either adds to m_wonCards or takes a life, and the last life starts the
 * way out: the other cards are thrown off, the won ones are paid in the order they were turned,
 * and the dialog closes itself. m_isClose shuts out touches until the deal is over, and again
 * while the dialog closes.
 */
#include "game/screens/GameUI_Lottery.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Saturate.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/screens/Prizes.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/Scatter.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;
using namespace Brelith;
using Reward = LotteryRewardType;
using AddType = GameUI_UITools::AddType;

namespace {

constexpr int kCardCount = 16;
constexpr int kFirecrackers = 4;
/// Coin cards as shares of the entry cost.
constexpr float kSmallShare = 0.1f;
constexpr float kBigShare = 0.2f;
constexpr int kCardsPerBigOne = 3;
constexpr int kSwapsPerCard = 3;

constexpr float kDealDelay = 0.3f;
constexpr float kDealSeconds = 1.0f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightPeriod = 0.9f;
constexpr float kStraightenSeconds = 0.8f;
constexpr float kStraightenPeriod = 0.2f;
constexpr float kTurnSeconds = CommonData::m_fPokerShowBackTime;
constexpr float kRevealedSeconds = kTurnSeconds + 0.5f;
constexpr float kThrowSeconds = 0.3f;
constexpr float kPayoutDelay = 0.5f;
constexpr float kSecondsPerPrize = 0.5f;
constexpr float kCountingTail = 0.4f;
constexpr float kLingerSeconds = 1.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kAimSeconds = 0.3f;
constexpr float kGatherSeconds = 1;

// Beyond the edge of the screen.
constexpr float kStackDistance = 400;
constexpr float kLeaveDistance = 300;
constexpr scatter::Range kThrowDistance{200, 400};
constexpr scatter::Range kThrowDegrees{360, 720};

constexpr int kCoinIcons = 20;
constexpr float kIconJump = 700 * kit::kLayoutScale;
constexpr int kCounterPulseTag = 300;
constexpr float kPulseScale = 1.2f;
constexpr float kHalfPulseSeconds = 0.1f;

/// Where the cards wait, above the screen.
Vec2 stackPoint() {
    return {kit::screen().center().x, kit::screen().top() + kStackDistance};
}

/// The clockwise rotation of something that points along `direction`.
float heading(Vec2 direction) {
    return -toDegrees(direction.angle());
}

/// A coordinate well beyond the nearer end of a side of the screen.
float beyondEdge(bool isNearStart, float start, float end) {
    const auto [near, far] = kThrowDistance;
    return isNearStart ? scatter::draw({start - far, start - near}) : scatter::draw({end + near, end + far});
}

AddType kindOf(Reward prize) {
    switch (prize) {
        case Reward::FreeToPlay: return AddType::FreeToPlay;
        case Reward::DigOne: return AddType::DigOne;
        case Reward::DigRow: return AddType::DigRow;
        case Reward::Shuffle: return AddType::Shuffle;
        case Reward::Color: return AddType::Color;
        // Covers Coin itself. Firecrackers don't get this far, as turnCard() keeps them out of
        // m_wonCards.
        default: return AddType::Coin;
    }
}

Ref<Action> dealTo(Vec2 place) {
    return act::together(act::elasticOut(act::moveTo(kFlightSeconds, place), kFlightPeriod),
                         act::elasticOut(act::rotateTo(kStraightenSeconds, 0), kStraightenPeriod));
}

}  // namespace

GameUI_Lottery::GameUI_Lottery() {
    // Loaded for the dialog's whole life and not just for init(), because the cards get their
    // prizes only at the first turn.
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(PlayingCard::kSheet);
}

GameUI_Lottery::~GameUI_Lottery() {
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(PlayingCard::kSheet);
}

bool GameUI_Lottery::init() {
    if (!initFrame(CommonData::m_sUILotteryName, BackKey::Ignored)) return false;
    setOpenSound({});
    setTouchEnabled(true);
    // The bar has to come first: the hearts are a label inside it, and the rows of cards are
    // placed by its height.
    VELDRIM_initKjhgfdTopInfo();
    VELDRIM_upKjhgfdLife();
    VELDRIM_initKjhgfdLotteryRewardInfos();
    scheduleUpdate();
    followVipState();
    return true;
}

void GameUI_Lottery::VELDRIM_initKjhgfdTopInfo() {
    GameUI_TopCommon* bar = addTopBar(this, 1);
    bar->spanTop(GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint().x / kit::kLayoutScale);
    kit::wire(bar->closeButton(), [this] { VELDRIM_closeKjhgfdUI(); });
    bar->closeButton()->setVisible(false);
    VELDRIM_upKjhgfdTopInfo();
}

void GameUI_Lottery::VELDRIM_upKjhgfdTopInfo() {
    topBar()->VELDRIM_upKjhgfdTopInfo();
    VELDRIM_setKjhgfdCoins(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), false);
}

void GameUI_Lottery::VELDRIM_upKjhgfdLife() {
    auto* hearts = kit::find<AtlasText>(topBar(), "AtlasLabel_Life_0");
    hearts->setVisible(true);
    // One character for each life, those left before those lost: with three lives and one of them
    // left it reads 011.
    hearts->setText(std::string(m_lives, '0') + std::string(kLives - m_lives, '1'));
}

// The deal

void GameUI_Lottery::VELDRIM_initKjhgfdLotteryRewardInfos() {
    m_deck.assign(kFirecrackers, {Reward::Firecracker, 1});
    m_deck.push_back({Reward::FreeToPlay, 1});
    m_deck.push_back({Reward::DigOne, 1});
    // Ten coin cards fill the deck up to 16. Numbers 3, 6 and 9 are worth 0.2 of the entry cost
    // and the other seven 0.1, which makes about 1.3 times the cost in all.
    for (int number = 1; std::ssize(m_deck) < kCardCount; ++number) {
        const float share = number % kCardsPerBigOne == 0 ? kBigShare : kSmallShare;
        m_deck.push_back({Reward::Coin, prizes::shareOf(prizes::entryCost(), share)});
    }
    while (m_cards.size() < m_deck.size()) {
        const Ref<ZUVO_LotteryPorkSprite> card = ZUVO_LotteryPorkSprite::create();
        card->setPosition(stackPoint());
        addChild(card, 0, "Card_" + std::to_string(m_cards.size()));
        m_cards.push_back(card);
    }
    shuffleDeck();
    VELDRIM_initKjhgfdLotteryRewardPoint();
    VELDRIM_upKjhgfdLotterCardSprite();
}

void GameUI_Lottery::shuffleDeck() {
    for (int pass = 0; pass < kSwapsPerCard * kCardCount; ++pass) {
        const int a = Lib_MathTools::VELDRIM_randKjhgfdIntNum(0, kCardCount - 1);
        const int b = Lib_MathTools::VELDRIM_randKjhgfdIntNum(0, kCardCount - 1);
        std::swap(m_deck[a], m_deck[b]);
    }
    // The first entry goes to the first card that is turned, and that one always wins.
    const auto prize =
        std::ranges::find_if(m_deck, [](const auto& entry) { return entry.type != Reward::Firecracker; });
    // If the first entry is a prize already, it is swapped with itself. The search can't come back
    // empty, as the deck holds twelve prizes.
    std::iter_swap(m_deck.begin(), prize);
}

void GameUI_Lottery::VELDRIM_initKjhgfdLotteryRewardPoint() {
    const float barHeight = topBar()->root()->contentSize().height * kit::kLayoutScale;
    // Lower than the screen's centre by half the bar's height, which is the middle of the space
    // under the bar.
    const Vec2 middle = kit::screen().center() - Vec2(0, barHeight / 2);
    constexpr std::array kRowsAboveMiddle{0.0f, 1.0f, -1.0f};
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        // The remainder goes to the first rows: 16 cards in three rows make 6, 5 and 5.
        row.count = static_cast<int>(m_cards.size() / m_rows.size() + (m_cards.size() % m_rows.size() > i ? 1 : 0));
        // Starting (1 - count) / 2 steps from the middle centres the row: 6 cards begin 2.5 steps
        // to the left and 5 cards 2.
        row.first = middle + g_cJianGeCard.at(static_cast<float>(1 - row.count) / 2, kRowsAboveMiddle[i]);
    }
}

void GameUI_Lottery::VELDRIM_upKjhgfdLotterCardSprite() {
    auto next = m_cards.begin();
    for (const Row& row : m_rows) {
        for (int place = 0; place < row.count; ++place) {
            ZUVO_LotteryPorkSprite* card = *next++;
            card->setDestPoint(row.first + g_cJianGeCard.at(static_cast<float>(place), 0));
            card->setRotation(-heading(card->getDestPoint() - card->position()));
            card->runAction(act::sequence(act::delay(kDealDelay), dealTo(card->getDestPoint())));
        }
    }
    // Touches open after 0.3 + 1 seconds, when the cards, which need 0.3 + 0.8, have settled.
    runAction(act::sequence(act::delay(kDealDelay), kit::soundAction("card_reward.mp3"),
                            act::after(kDealSeconds, [this] { VELDRIM_setKjhgfdIsClose(false); })));
}

// The game

ZUVO_LotteryPorkSprite* GameUI_Lottery::getTouchLotteryPorkSprite(const Vec2& point) const {
    const auto hit =
        std::ranges::find_if(m_cards, [&](auto* card) { return card->VELDRIM_getIsKjhgfdClickedCardSprite(point); });
    return hit == m_cards.end() ? nullptr : *hit;
}

bool GameUI_Lottery::onTouchBegan(const Touch& touch) {
    m_pressedCard = m_isClose || m_lives <= 0 ? nullptr : getTouchLotteryPorkSprite(touch.location);
    return m_pressedCard != nullptr;
}

void GameUI_Lottery::onTouchMoved(const Touch& touch) {
    // A finger that slides off its card gives up the press, and coming back does not restore it,
    // since the pressed card is then null.
    if (getTouchLotteryPorkSprite(touch.location) != m_pressedCard) m_pressedCard = nullptr;
}

void GameUI_Lottery::onTouchEnded(const Touch& touch) {
    onTouchMoved(touch);
    ZUVO_LotteryPorkSprite* card = std::exchange(m_pressedCard, nullptr);
    // The conditions are checked again, as they may have changed since the press. A card that is
    // already turned is left alone.
    if (card && card->getDestIsShowBack() && !m_isClose && m_lives > 0) turnCard(*card);
}

void GameUI_Lottery::VELDRIM_initKjhgfdLotterySpriteValue(ZUVO_LotteryPorkSprite* first) {
    if (std::exchange(m_isDealt, true)) return;
    // Loads are not counted, so an earlier lottery may have taken the sheet with it.
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(PlayingCard::kSheet);
    // The deck is laid round the cards from the one just turned. If that is card 14, entries 0, 1
    // and 2 go to cards 14, 15 and 0, so entry 0, which is a prize, is the first to be seen.
    size_t index = std::ranges::find(m_cards, first) - m_cards.begin();
    for (const LotteryRewardInfo& entry : m_deck) {
        m_cards[index++ % m_cards.size()]->VELDRIM_initLotteryKjhgfdSprite(entry.type, entry.count);
    }
}

void GameUI_Lottery::turnCard(ZUVO_LotteryPorkSprite& card) {
    // Has to come before the type is read below, since before the first turn no card has been
    // given one.
    VELDRIM_initKjhgfdLotterySpriteValue(&card);
    // Marks the card as turned: it can't be turned again, and a won one is spared when the rest
    // are thrown away.
    card.setDestIsShowBack(false);
    card.VELDRIM_hideKjhgfdBackSprite(-kTurnSeconds);
    if (card.VELDRIM_getLotteryRewardKjhgfdType() != Reward::Firecracker) {
        kit::playSound("card_Place.mp3");
        m_wonCards.push_back(&card);
        return;
    }
    kit::playSound("button_on.mp3");
    --m_lives;
    VELDRIM_upKjhgfdLife();
    if (m_lives == 0) runAction(act::after(kTurnSeconds, [this] { VELDRIM_handleKjhgfdLotterComplete(0); }));
}

void GameUI_Lottery::VELDRIM_handleKjhgfdLotterComplete(int) {
    for (ZUVO_LotteryPorkSprite* card : m_cards) {
        if (card->getDestIsShowBack() || card->VELDRIM_getLotteryRewardKjhgfdType() == Reward::Firecracker)
            throwAway(*card);
    }
    runAction(act::after(kRevealedSeconds, [this] { VELDRIM_playKjhgfdRewardAnimation(kPayoutDelay); }));
}

void GameUI_Lottery::throwAway(ZUVO_LotteryPorkSprite& card) {
    kit::playSound("card_Place.mp3");
    card.VELDRIM_hideKjhgfdBackSprite(-kTurnSeconds);
    const Rect screen = kit::screen();
    // Each card leaves by its nearest corner, landing 200 to 400 past both edges; one exactly in
    // the middle goes right and down.
    const Vec2 target{beyondEdge(card.position().x < screen.center().x, screen.x, screen.right()),
                      beyondEdge(card.position().y <= screen.center().y, screen.y, screen.top())};
    const Vec3 tumble{scatter::draw(kThrowDegrees), scatter::draw(kThrowDegrees), scatter::draw(kThrowDegrees)};
    // The wait covers the turn and half a second more, so that the player can see what the card
    // was.
    card.runAction(act::sequence(act::delay(kRevealedSeconds), act::together(act::moveTo(kThrowSeconds, target),
                                                                             act::rotate3DTo(kThrowSeconds, tumble))));
}

// The payout

void GameUI_Lottery::payCard(ZUVO_LotteryPorkSprite& card, float delay) {
    const int count = card.VELDRIM_getLotteryRewardKjhgfdCounts();
    const AddType kind = kindOf(card.VELDRIM_getLotteryRewardKjhgfdType());
    const bool isCoins = kind == AddType::Coin;
    const Rect from{card.position(), {}};
    if (isCoins) {
        GameUI_UITools::VELDRIM_playKjhgfdThrowAnimation(this, kind, from, kCoinIcons, kIconJump, delay);
    } else {
        // The number held is read before give() raises it, so the animation gets the old number
        // and the gain.
        GameUI_UITools::VELDRIM_playKjhgfdAddThrowAnimation(this, topBar()->counterOf(kind), kind, from, kIconJump,
                                                            prizes::held(kind), count, delay);
    }
    prizes::give(kind, count);
    card.runAction(act::sequence(act::delay(delay), kit::soundAction(isCoins ? "coins.mp3" : "obtain_wild.mp3"),
                                 prizes::rocking(),
                                 act::moveTo(kLeaveSeconds, {from.x, kit::screen().top() + kLeaveDistance})));
}

void GameUI_Lottery::VELDRIM_playKjhgfdRewardAnimation(float delay) {
    const float vipRate = ZUVODataManagers::getInstance()->VELDRIM_getLotterVipKjhgfdRate();
    int vipCoins = 0;
    int reportedCoins = 0;
    float seconds = 0;
    for (ZUVO_LotteryPorkSprite* card : m_wonCards) {
        // Prizes start half a second apart: three of them with a delay of 0.5 begin at 0.5, 1 and
        // 1.5.
        payCard(*card, delay + seconds);
        seconds += kSecondsPerPrize;
        if (card->VELDRIM_getLotteryRewardKjhgfdType() != Reward::Coin) continue;
        const auto coins = static_cast<float>(card->VELDRIM_getLotteryRewardKjhgfdCounts());
        // The fraction is dropped after each card. At a rate of 0.5, cards of 15 and 25 give 7 and
        // then 19, and the reported sum goes to 22 and then 59, which is the 40 coins won plus the
        // 19.
        vipCoins = static_cast<int>(static_cast<float>(vipCoins) + coins * vipRate);
        reportedCoins = static_cast<int>(static_cast<float>(reportedCoins) + coins * (vipRate + 1));
    }
    ZUVO_Analytics::getCoinsBonus(reportedCoins, Bonus_CardLottery);
    if (vipCoins != 0) {
        kit::profile().VELDRIM_addCurrentKjhgfdCoin(vipCoins);
        GameUI_UITools::VELDRIM_playKjhgfdGiveAnimation(this, AddType::Coin, kit::spot(topBar()->vipButton(), this),
                                                        kit::spot(topBar()->coinLabel(), this), kCoinIcons, delay);
    }
    // Set before the counter is started, since a roll takes its running time from here: three
    // prizes make 1.5 + 0.4 = 1.9 seconds.
    g_fUpCoinTime = seconds + kCountingTail;
    // All prizes are granted by now, so one save keeps them and the cleared flag together, and
    // quitting during the animation loses nothing.
    kit::profile().setIsLotteryUnpaid(false);
    kit::profile().VELDRIM_savaKjhgfdData();

    const auto count = [this] {
        VELDRIM_setKjhgfdCoinsPlayAnimation(kit::profile().VELDRIM_getCurrentKjhgfdCoin());
        Notifications::instance().post(CommonData::m_sMessageUpCoin, this);
    };
    const auto leave = [this] {
        Notifications::instance().post(CommonData::m_sMessageUpGifBtn, this);
        closeAtOnce();
    };
    // With three prizes and a delay of 0.5 the dialog closes after 0.5 + 1.9 + 1.5 = 3.9 seconds.
    runAction(act::sequence(act::after(delay, count), act::after(g_fUpCoinTime + kLingerSeconds, leave)));
}

// The coin counter

void GameUI_Lottery::VELDRIM_addKjhgfdCoins(const int& coins) {
    // Added to the target, not to the number on show, so that adding during a roll keeps what is
    // still to come: 30 more on the way to 150 makes 180. The sum stops at the type's limit
    // instead of overflowing, and does not fall below 0.
    VELDRIM_setKjhgfdCoins(std::max(saturatedSum(m_coins.target(), coins), 0), true);
}

void GameUI_Lottery::VELDRIM_setKjhgfdCoins(const int& coins, bool animate) {
    if (animate) return m_coins.rollTo(coins, g_fUpCoinTime);
    m_coins.jumpTo(coins);
    VELDRIM_setKjhgfdCoinUI(coins);
}

void GameUI_Lottery::VELDRIM_upKjhgfdCoin(float dt) {
    if (!m_coins.step(dt)) return;
    VELDRIM_setKjhgfdCoinUI(m_coins.shown());
    Text* counter = topBar()->coinLabel();
    // One pulse at a time: the counter can change many times in the 0.2 seconds that a pulse
    // takes, and overlapping ones would fight over the scale.
    if (counter->actionByTag(kCounterPulseTag)) return;
    counter->runAction(act::tagged(kCounterPulseTag, act::sequence(act::scaleTo(kHalfPulseSeconds, kPulseScale),
                                                                   act::scaleTo(kHalfPulseSeconds, 1))));
}

void GameUI_Lottery::VELDRIM_setKjhgfdCoinUI(const int& coins) {
    if (coins >= 0) topBar()->VELDRIM_setKjhgfdTopCoin(coins);
}

// Closing

void GameUI_Lottery::closeAtOnce() {
    Lib_UIManager::getInstance()->VELDRIM_closeKjhgfdDialog(this, false);
}

void GameUI_Lottery::VELDRIM_closeKjhgfdUI() {
    topBar()->setVisible(false);
    GameUI_Dialog::VELDRIM_closeKjhgfdUI();
}

void GameUI_Lottery::VELDRIM_closeKjhgfdDialog() {
    // A second call finds the flag set and does nothing, so the cards are gathered once. The flag
    // also stops new touches meanwhile.
    if (std::exchange(m_isClose, true)) return;
    Notifications::instance().post(CommonData::m_sMessageUpCoin);
    for (ZUVO_LotteryPorkSprite* card : m_cards) {
        // The offsets are 360 degrees apart, so they lead to the same attitude and differ in the
        // way round. From upright, a card on the left that sees the stack at 60 degrees turns 30
        // clockwise, and one on the right that sees it at 120 turns 390 anticlockwise.
        const float upright = card->position().x < stackPoint().x ? 90 : -270;
        card->runAction(act::sequence(act::rotateTo(kAimSeconds, heading(stackPoint() - card->position()) + upright),
                                      act::moveTo(kFlightSeconds, stackPoint())));
    }
    // Aiming and flying take 0.3 + 0.6 = 0.9 seconds, so the cards are away before the dialog
    // closes at 1.
    runAction(act::sequence(act::delay(kGatherSeconds), kit::soundAction(kit::kCloseSound),
                            act::call([this] { closeAtOnce(); })));
}
