/*
 * Runs a dialog that turns watched reward videos into a twelve-rung ladder. The rung is kept in
 * the profile alone, and VELDRIM_upKjhgfdPanelList1BtnInfo() works out from it what is on show, so
 * it has to be called after a change. Clicks only leave a request behind, which the per-frame
 * VELDRIM_upKjhgfdLoading() carries out. A rewarded video and a claim both move on through
 * climb(), which counts, saves and redraws.
 */
#include "game/screens/GameUI_Free.h"

#include "engine/ui/LoadingBar.h"
#include "game/screens/GameUI_FreeLottery.h"
#include "game/screens/Prizes.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/ZUVO_Advertise.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;

namespace {

/// The ladder has two flights, each of five videos and a claim, which counts as a rung too.
constexpr int kVideosPerFlight = 5;
constexpr int kRungsPerFlight = kVideosPerFlight + 1;
// Rungs 0 to 11 can be played; at 12 the panel gives way to the countdown.
constexpr int kTopRung = 2 * kRungsPerFlight;

constexpr float kGuardSeconds = 0.2f;
constexpr int kClaimIcons = 5;
constexpr float kClaimIconJump = 900 * kit::kLayoutScale;

constexpr float kUpperLineY = 40;
constexpr float kLowerLineY = -30;
constexpr float kLowerLineGap = 10;

constexpr kit::Look kTitleLook{.style = kit::kHeading, .size = 78};
constexpr kit::Look kCountdownLook{kit::kOrangeInk, kit::Font::Numbers, 100};
constexpr kit::Look kUpperLineLook{.style = kit::kSkyEdge, .size = 55};
constexpr kit::Look kLowerLineLook{.style = kit::kSkyEdge, .size = 45};
constexpr kit::Look kTopPrizeLook{kit::kSkyEdge, kit::Font::Numbers, kLowerLineLook.size};

int rung() {
    return kit::profile().VELDRIM_getShowRewardVedioKjhgfdCount();
}

/// Lines the nodes up, centred on their parent's origin.
void arrangeLowerLine(const Node::Children& nodes) {
    // Starting one gap short makes n nodes share n - 1 gaps. Widths of 100, 50 and 80 add up to
    // 250, so x starts at -125 and the centres fall at -75, 10 and 85.
    float width = -kLowerLineGap;
    for (const Node* node : nodes) width += node->contentSize().width + kLowerLineGap;
    float x = -width / 2;
    for (Node* node : nodes) {
        node->setPosition(x + node->contentSize().width / 2, kLowerLineY);
        x += node->contentSize().width + kLowerLineGap;
    }
}

}  // namespace

bool GameUI_Free::init() {
    if (!initFrame(CommonData::m_sUIFreeName, BackKey::Ignored)) return false;
    addLayout("ui/UIFree.csb", "Panel_1");
    addVipBadge(VipBadge::kStandalone);
    VELDRIM_initKjhgfdInfo();
    observe(MESSAGE_ADVERTISE_WATCH_COMPLETE, [this](Payload result) { VELDRIM_playKjhgfdVedioComplete(result); });
    followVipState();
    postOnExit(CommonData::m_sMessageUpFreeButton);
    schedule("upLoading", 0, [this](float dt) { VELDRIM_upKjhgfdLoading(dt); });
    return true;
}

void GameUI_Free::VELDRIM_initKjhgfdInfo() {
    Node* frame = button("Button_Close", [this] { request(Request::Close); })->parent();
    const Ref<Text> countdown = kit::makeLabel("00:00:00", kCountdownLook);
    countdown->setPosition(frame->contentSize().center());
    frame->addChild(countdown, 0, "Label_Countdown");
    m_countdown = countdown;

    m_listPanel = widget("Panel_List1");
    // The order matters: this finds the buttons and adds the named lines to the watch button, and
    // the two calls after it use both.
    VELDRIM_initKjhgfdPanelInfo(m_listPanel);
    VELDRIM_upKjhgfdPanelList1BtnInfo();
    VELDRIM_upKjhgfdInfo();
}

void GameUI_Free::VELDRIM_initKjhgfdPanelInfo(Widget* panel) {
    m_claimButton = kit::button(panel, "Button_Claim", [this] { request(Request::Claim); });
    m_watchButton = kit::button(panel, "Button_Watch", [this] { request(Request::Watch); });

    Label* title = m_watchButton->title();
    title->setPosition(m_watchButton->contentSize().center());
    const Ref<Text> upperLine = kit::makeLabel("WATCH AD", kUpperLineLook);
    upperLine->setPositionY(kUpperLineY);
    title->addChild(upperLine, 0, "Label_ButtonText");

    const Ref<Node> lowerLine = Node::create();
    lowerLine->addChild(kit::makeLabel("Up to", kLowerLineLook), 0, "Label_UpTo");
    lowerLine->addChild(kit::image("free_coins_gold.png"));
    lowerLine->addChild(kit::makeLabel(std::to_string(prizes::topVideoPrize()), kTopPrizeLook));
    title->addChild(lowerLine);
}

void GameUI_Free::VELDRIM_upKjhgfdInfo() {
    label("Label_Title", kit::text("free_coin_and_more"), kTitleLook);
    label("Label_ComeBack", kit::text("free_coin_come_back"), {});
    VELDRIM_upKjhgfdPanleList1();
}

void GameUI_Free::VELDRIM_upKjhgfdPanleList1() {
    label("Label_Content", kit::text("reward_video"), {.style = kit::kOrangeInk});
    kit::setTitle(m_claimButton, kit::text("claim"), {.style = kit::kSkyEdge});
    kit::label(m_watchButton->title(), "Label_ButtonText", kit::text("free_coin_watch_ad"), {});
    const Text* upTo = kit::label(m_watchButton->title(), "Label_UpTo", kit::text("free_coin_up_to"), {});
    // The width of the translated words is known only now, so the row of words, coin and number is
    // centred after the text is set.
    arrangeLowerLine(upTo->parent()->children());
}

void GameUI_Free::VELDRIM_upKjhgfdPanelList1BtnInfo() {
    const bool isDone = rung() >= kTopRung;
    m_listPanel->setVisible(!isDone);
    m_countdown->setVisible(isDone);
    widget("Panel_Done")->setVisible(isDone);
    if (isDone) {
        m_countdown->setText(
            GameUI_UITools::VELDRIM_getKjhgfdTimeString(ZUVODataManagers::getInstance()->getTimeToNight()));
        return;
    }
    // Rung 3 gives 3 videos, a bar at 60 percent and films 0 to 2 marked. Rungs 5 and 11 give 5,
    // which swaps the watch button for the claim button, and rung 6 starts the second flight at 0.
    const int videos = rung() % kRungsPerFlight;
    widget<LoadingBar>("ProgressBar")->setPercent(static_cast<float>(videos) * 100 / kVideosPerFlight);
    for (int film = 0; film < kVideosPerFlight; ++film)
        kit::find(widget("Image_Film_" + std::to_string(film)), "Image_Watched")->setVisible(film < videos);
    widget("Image_Reward_0")->setVisible(rung() < kRungsPerFlight);
    widget("Image_Reward_1")->setVisible(rung() >= kRungsPerFlight);
    m_claimButton->setVisible(videos == kVideosPerFlight);
    m_watchButton->setVisible(videos != kVideosPerFlight);
}

void GameUI_Free::request(Request wanted) {
    // The first click wins: others are dropped for 0.2 seconds, so they can't overwrite a request
    // that is still waiting for its frame.
    if (m_clickGuard > 0) return;
    kit::playClick();
    m_request = wanted;
    m_clickGuard = kGuardSeconds;
}

void GameUI_Free::VELDRIM_upKjhgfdLoading(float dt) {
    // With the ladder done, this redraw is what makes the countdown tick.
    if (rung() >= kTopRung) VELDRIM_upKjhgfdPanelList1BtnInfo();
    m_clickGuard = std::max(m_clickGuard - dt, 0.0f);
    // The exchange clears the request as it is read, so one click is carried out once.
    switch (std::exchange(m_request, Request::None)) {
        case Request::Claim: claim(); break;
        case Request::Watch: ZUVO_Advertise::KEMB_showRewardVideoAds(); break;
        case Request::Close: VELDRIM_closeKjhgfdUI(); break;
        case Request::None: break;
    }
}

void GameUI_Free::claim() {
    // The fifth video brings up the claim button and the lottery together, so a claim has to wait
    // until the lottery is gone.
    if (kit::isDialogShown(CommonData::m_sUIFreeLotteryName)) return;
    // A claim from rung 5 gives FreeToPlay and one from rung 11 DigOne, relying on the button
    // being visible on those two rungs only. The rung must be read before climb() moves it on.
    const ToolType tool = rung() < kRungsPerFlight ? FreeToPlay : DigOne;
    kit::profile().addTool(tool,
                           tool == DigOne ? CommonData::m_nFreeViedoRewardDigOne : CommonData::m_nFreeViedoRewardFree);
    GameUI_UITools::VELDRIM_playKjhgfdThrowAnimation(this, GameUI_UITools::addTypeOf(tool),
                                                     kit::spot(m_claimButton, this), kClaimIcons, kClaimIconJump, 0);
    // Comes last so that its save takes in the tool added above along with the new rung.
    climb();
}

void GameUI_Free::climb() {
    kit::profile().VELDRIM_addShowRewardVedioKjhgfdCount();
    kit::profile().VELDRIM_savaKjhgfdData();
    VELDRIM_upKjhgfdPanelList1BtnInfo();
}

void GameUI_Free::VELDRIM_playKjhgfdVedioComplete(Payload result) {
    if (!kit::isVideoRewarded(result)) return;
    ZUVO_Analytics::triggerAnEvent(E_WatchRewardVideo);
    // The rung is counted and saved before the lottery opens, so quitting during the lottery does
    // not cost the player the rung.
    climb();
    kit::showDialogAtOnce(GameUI_FreeLottery::create());
}
