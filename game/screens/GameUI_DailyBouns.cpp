/*
 * Gives the daily coins and tickets, once or doubled for a watched video. The claim button goes
 * straight to collecting; the other one waits for the video's answer, which leads either to
 * collecting or back to the idle state. Both ways end in VELDRIM_playKjhgfdRewardAnimation(), the
 * only place that pays, and the dialog closes itself when the icons have flown. The amounts must
 * be set before the buttons are dressed, since their titles show them.
 */
#include "game/screens/GameUI_DailyBouns.h"

#include "engine/action/Actions.h"
#include "framework/core/Lib_TimeTools.h"
#include "game/screens/Prizes.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/ZUVO_Advertise.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;
using namespace Brelith;
using AddType = GameUI_UITools::AddType;

namespace {

constexpr int kLeastCoins = 2000;
constexpr int kTickets = 5;
constexpr int kVideoMultiplier = 2;

constexpr kit::Look kDoubleLook{.style = kit::kSkyEdge, .size = 45};
constexpr float kFilmSide = 80;
constexpr float kDoubleSignSide = 100;
constexpr float kGap = 10;
constexpr float kAmountDrop = 30;

constexpr int kIcons = 50;
constexpr float kIconRise = 100;
constexpr float kIconJump = 800;
constexpr float kIconDelay = 0.7f;
constexpr float kRockDelay = 0.3f;
constexpr float kLingerSeconds = 1;
constexpr float kLeaveSeconds = 0.5f;
constexpr Vec2 kLeaveOffset{0, 2048};

}  // namespace

bool GameUI_DailyBouns::init() {
    if (!initFrame(CommonData::m_sUIDailyBounsName, BackKey::Ignored)) return false;
    // Coins come first and tickets second, as the prize buttons do. The coins never fall below
    // 2000, but an entry cost of 3000 would raise them to 3000.
    m_amounts = {std::max(kLeastCoins, prizes::entryCost()), kTickets};
    addLayout("ui/UIDailyBouns.csb", "Panel");
    VELDRIM_initKjhgfdInfo();
    followVipState();
    observe(MESSAGE_ADVERTISE_WATCH_COMPLETE, [this](Payload result) { VELDRIM_onPlayKjhgfdVedioComplete(result); });
    postOnExit(CommonData::m_sMessageUpCoin);
    return true;
}

void GameUI_DailyBouns::VELDRIM_initKjhgfdInfo() {
    label("Label_Title", kit::text("dailyReward"), {.style = kit::kHeading});

    m_claimButton = button("Button_Claim", [this] { VELDRIM_clickKjhgfdButton(m_claimButton); });
    kit::setTitle(m_claimButton, kit::text("collect"), {.style = kit::kSkyEdge});
    kit::placeTitle(m_claimButton);
    m_doubleButton = button("Button_Claim2", [this] { VELDRIM_clickKjhgfdButton(m_doubleButton); });
    dressDoubleButton();

    for (int i = 0; i < std::ssize(m_prizeButtons); ++i) {
        Button* prize = m_prizeButtons[i] = widget<Button>(Lib_StringTools::VELDRIM_formatKjhgfd("Button_Props%d", i));
        // The prizes only show the amounts and mark where the icons take off.
        prize->setTouchEnabled(false);
        kit::setTitle(prize, Lib_StringTools::VELDRIM_formatKjhgfd("+%d", m_amounts[i]),
                      {kit::kBlackEdge, kit::Font::Numbers});
        // Moves the amount out under its button: from the middle of one 200 high, at 100, it goes
        // to -30.
        prize->title()->setPositionY(prize->title()->position().y - prize->contentSize().height / 2 - kAmountDrop);
    }
    addVipBadge(VipBadge::kStandalone);
}

/// A film, the title and the "x2" sign, side by side.
void GameUI_DailyBouns::dressDoubleButton() {
    kit::setTitle(m_doubleButton, kit::text("collect"), kDoubleLook);
    // The sign is 20 wider than the film, so the title moves 10 to the left. Film, title and sign
    // then reach equally far on both sides of the middle.
    kit::placeTitle(m_doubleButton, {(kFilmSide - kDoubleSignSide) / 2, 0});
    // Read only after the title is placed, because the film and the sign are set against its
    // edges.
    const Rect title = m_doubleButton->title()->boundingBox();
    const float height = m_doubleButton->contentSize().height;

    const Ref<ImageView> film = kit::image("video.png", {kFilmSide, kFilmSide});
    film->setPosition(title.x - kGap - kFilmSide / 2, height / 2);
    m_doubleButton->addChild(film);
    const Ref<ImageView> sign = kit::image("button_222.png", {kDoubleSignSide, kDoubleSignSide});
    sign->setAnchor({0.5f, 1});
    sign->setPosition(title.right() + kGap + kDoubleSignSide / 2, height);
    m_doubleButton->addChild(sign);
}

// While a video is awaited the buttons stay visible but take no touch; while collecting they are
// hidden as well.
void GameUI_DailyBouns::setState(State state) {
    m_state = state;
    for (Button* claim : {m_claimButton, m_doubleButton}) {
        claim->setTouchEnabled(state == State::Idle);
        claim->setVisible(state != State::Collecting);
    }
}

void GameUI_DailyBouns::VELDRIM_clickKjhgfdButton(Button* sender) {
    if (m_state != State::Idle || !kit::isDialogShown(CommonData::m_sUIDailyBounsName)) return;
    kit::playClick();
    if (sender == m_claimButton) {
        VELDRIM_playKjhgfdRewardAnimation();
        return;
    }
    // Set before the ad is asked for, as an answer in any other state is dropped.
    setState(State::WaitingForVideo);
    ZUVO_Analytics::triggerAnEvent(E_WatchRewardVideo);
    ZUVO_Advertise::KEMB_showRewardVideoAds();
}

void GameUI_DailyBouns::VELDRIM_onPlayKjhgfdVedioComplete(Payload result) {
    // A late or repeated answer must neither pay again nor bring the buttons back.
    if (m_state != State::WaitingForVideo) return;
    if (!kit::isVideoRewarded(result)) {
        // The player gets both buttons back, and can try again or take the single gift.
        setState(State::Idle);
        return;
    }
    m_multiplier = kVideoMultiplier;
    VELDRIM_playKjhgfdRewardAnimation();
}

float GameUI_DailyBouns::throwIcons(AddType type, Vec2 from) {
    return GameUI_UITools::VELDRIM_playKjhgfdThrowAnimation(this, type, {from, {}}, kIcons, kIconJump, kIconDelay);
}

// Saves the claim time and the gift first and animates afterwards. Callers must have set the
// multiplier, and the change of state keeps a second press or answer from paying again.
void GameUI_DailyBouns::VELDRIM_playKjhgfdRewardAnimation() {
    setState(State::Collecting);
    ZUVOUsersManager& profile = kit::profile();
    profile.VELDRIM_setLastGetDailyBounsKjhgfdTime(Lib_TimeTools::VELDRIM_getKjhgfdTimestamp());

    int coins = m_multiplier * m_amounts[0];
    float seconds = 0;
    if (profile.VELDRIM_getIsKjhgfdVip()) {
        // The VIP share is taken of the amount after doubling, so of 4000 rather than 2000 for the
        // least gift. Tickets get no share.
        coins += prizes::shareOf(coins, CommonData::m_fVipRateDailyReward);
        seconds = throwIcons(AddType::Coin, kit::spot(widget("Button_Vip"), this).origin());
    }
    ZUVO_Analytics::getCoinsBonus(coins, Bonus_Daily);
    profile.VELDRIM_addCurrentKjhgfdCoin(coins);
    profile.VELDRIM_addToolKjhgfdFreeToPlay(m_multiplier * m_amounts[1]);
    // The counters show the gift at once, and the player may leave before it has flown.
    profile.VELDRIM_savaKjhgfdData();

    for (const AddType type : {AddType::Coin, AddType::FreeToPlay}) {
        // Relies on the values of AddType matching the order of the prize buttons.
        Button* prize = m_prizeButtons[static_cast<size_t>(type)];
        seconds = std::max(seconds, throwIcons(type, kit::spot(prize, this).origin() + Vec2(0, kIconRise)));
        prize->runAction(act::sequence(act::delay(kRockDelay), prizes::rocking()));
    }
    // Waits for the longest of the flights plus a second, then moves the dialog away and hides it
    // before closing.
    runAction(act::sequence(act::delay(seconds + kLingerSeconds), act::moveBy(kLeaveSeconds, kLeaveOffset), act::hide(),
                            act::call([this] { VELDRIM_closeKjhgfdUI(); })));
}
