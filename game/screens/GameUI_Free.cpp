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
constexpr int kTopRung = 2 * kRungsPerFlight;

constexpr float kGuardSeconds = 0.2f;
constexpr int kClaimIcons = 5;
constexpr float kClaimIconJump = 900 * kit::kLayoutScale;

constexpr float kUpperLineY = 40;
constexpr float kLowerLineY = -30;
constexpr float kLowerLineGap = 10;
constexpr int kLowerLineFontSize = 45;

int rung() {
    return kit::profile().VELDRIM_getShowRewardVedioKjhgfdCount();
}

/// Lines the nodes up, centred on their parent's origin.
void arrangeLowerLine(const Node::Children& nodes) {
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
    const Ref<Text> countdown = kit::makeLabel("00:00:00", {7, kit::Font::Numbers, 100});
    countdown->setPosition(frame->contentSize().center());
    frame->addChild(countdown, 0, "Label_Countdown");
    m_pCountdown = countdown;

    m_pListPanel = widget("Panel_List1");
    VELDRIM_initKjhgfdPanelInfo(m_pListPanel);
    VELDRIM_upKjhgfdPanelList1BtnInfo();
    VELDRIM_upKjhgfdInfo();
}

void GameUI_Free::VELDRIM_initKjhgfdPanelInfo(Widget* panel) {
    m_pClaimButton = kit::button(panel, "Button_Claim", [this] { request(Request::Claim); });
    m_pWatchButton = kit::button(panel, "Button_Watch", [this] { request(Request::Watch); });

    Label* title = m_pWatchButton->title();
    title->setPosition(m_pWatchButton->contentSize().center());
    const Ref<Text> upperLine = kit::makeLabel("WATCH AD", {.style = 0, .size = 55});
    upperLine->setPositionY(kUpperLineY);
    title->addChild(upperLine, 0, "Label_ButtonText");

    const Ref<Node> lowerLine = Node::create();
    lowerLine->addChild(kit::makeLabel("Up to", {.style = 0, .size = kLowerLineFontSize}), 0, "Label_UpTo");
    lowerLine->addChild(kit::image("free_coins_gold.png"));
    lowerLine->addChild(
        kit::makeLabel(std::to_string(prizes::topVideoPrize()), {0, kit::Font::Numbers, kLowerLineFontSize}));
    title->addChild(lowerLine);
}

void GameUI_Free::VELDRIM_upKjhgfdInfo() {
    label("Label_Title", kit::text("free_coin_and_more"), {.style = 3, .size = 78});
    label("Label_ComeBack", kit::text("free_coin_come_back"), {});
    VELDRIM_upKjhgfdPanleList1();
}

void GameUI_Free::VELDRIM_upKjhgfdPanleList1() {
    label("Label_Content", kit::text("reward_video"), {.style = 7});
    kit::setTitle(m_pClaimButton, kit::text("claim"), {.style = 0});
    kit::label(m_pWatchButton->title(), "Label_ButtonText", kit::text("free_coin_watch_ad"), {});
    const Text* upTo = kit::label(m_pWatchButton->title(), "Label_UpTo", kit::text("free_coin_up_to"), {});
    arrangeLowerLine(upTo->parent()->children());
}

void GameUI_Free::VELDRIM_upKjhgfdPanelList1BtnInfo() {
    const bool isDone = rung() >= kTopRung;
    m_pListPanel->setVisible(!isDone);
    m_pCountdown->setVisible(isDone);
    widget("Panel_Done")->setVisible(isDone);
    if (isDone) {
        m_pCountdown->setText(
            GameUI_UITools::VELDRIM_getKjhgfdTimeString(ZUVODataManagers::getInstance()->getTimeToNight()));
        return;
    }
    const int videos = rung() % kRungsPerFlight;
    widget<LoadingBar>("ProgressBar")->setPercent(static_cast<float>(videos) * 100 / kVideosPerFlight);
    widget("Image_Reward_0")->setVisible(rung() < kRungsPerFlight);
    widget("Image_Reward_1")->setVisible(rung() >= kRungsPerFlight);
    m_pClaimButton->setVisible(videos == kVideosPerFlight);
    m_pWatchButton->setVisible(videos != kVideosPerFlight);
}

void GameUI_Free::request(Request wanted) {
    if (m_fClickGuard > 0) return;
    kit::playClick();
    m_eRequest = wanted;
    m_fClickGuard = kGuardSeconds;
}

void GameUI_Free::VELDRIM_upKjhgfdLoading(float dt) {
    if (rung() >= kTopRung) VELDRIM_upKjhgfdPanelList1BtnInfo();
    m_fClickGuard = std::max(m_fClickGuard - dt, 0.0f);
    switch (std::exchange(m_eRequest, Request::None)) {
        case Request::Claim: claim(); break;
        case Request::Watch: ZUVO_Advertise::KEMB_showRewardVideoAds(); break;
        case Request::Close: VELDRIM_closeKjhgfdUI(); break;
        case Request::None: break;
    }
}

void GameUI_Free::claim() {
    if (kit::isDialogShown(CommonData::m_sUIFreeLotteryName)) return;
    const ToolType tool = rung() < kRungsPerFlight ? FreeToPlay : DigOne;
    kit::profile().addTool(tool,
                           tool == DigOne ? CommonData::m_nFreeViedoRewardDigOne : CommonData::m_nFreeViedoRewardFree);
    GameUI_UITools::VELDRIM_playKjhgfdThrowAnimation(this, GameUI_UITools::addTypeOf(tool),
                                                     kit::spot(m_pClaimButton, this), kClaimIcons, kClaimIconJump, 0);
    climb();
}

void GameUI_Free::climb() {
    kit::profile().VELDRIM_addShowRewardVedioKjhgfdCount();
    kit::profile().VELDRIM_savaKjhgfdData();
    VELDRIM_upKjhgfdPanelList1BtnInfo();
}

void GameUI_Free::VELDRIM_playKjhgfdVedioComplete(Payload result) {
    if (!result.number() || *result.number() <= 0) return;
    ZUVO_Analytics::triggerAnEvent(E_WatchRewardVideo);
    climb();
    kit::showDialogAtOnce(GameUI_FreeLottery::create());
}
