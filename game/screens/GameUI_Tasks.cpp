/*
 * Shows a general and a VIP task as cards, with a native ad panel beside them when ads are
 * allowed, and pays out rewards. Tasks live in ZUVO_TasksManager: init() fills its empty slots,
 * showPanels() lays out cards for them, and update() refreshes the cards each frame. A claim pays
 * and saves at once, while its card stays a moment longer; VELDRIM_taskKjhgfdTimeout() then
 * shrinks the panel and may bring in a new task. m_isClaimed marks cards that are paid but still
 * shown, and m_takesRequests lets one panel change run at a time.
 */
#include "game/screens/GameUI_Tasks.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "framework/core/Lib_TimeTools.h"
#include "framework/core/Lib_Tools.h"
#include "framework/core/Saturate.h"
#include "framework/ui/Lib_UIScene.h"
#include "game/screens/Prizes.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "platform/ZUVO_Advertise.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;
using namespace Brelith;

namespace {

constexpr int kGeneral = ZUVO_TasksManager::kGeneralSlot;
constexpr int kVip = ZUVO_TasksManager::kVipSlot;

constexpr float kCardWidth = 573 * kit::kLayoutScale;
constexpr float kShrunkScale = 0.1f;
constexpr float kBarClearance = 100;
constexpr int kAllDoneFontSize = 100;

constexpr float kBarDelay = 0.6f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopPeriod = 0.7f;
constexpr float kPanelStagger = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kRenewalPause = 0.2f;
constexpr float kRetireDelay = 1;
constexpr float kRetryDelay = 0.1f;

ZUVO_TasksManager& tasks() {
    return *ZUVO_TasksManager::getInstance();
}

long long now() {
    return Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
}

/// Puts a new task into an entry, unless the day's are used up.
bool handOutTask(int index) {
    // Each slot has its own daily count, which goes up before the task is made. The answer is
    // false when the count is used up, and also when no task comes back from the manager.
    if (index == kGeneral && tasks().VELDRIM_getTaskKjhgfdCount() < CommonData::m_nTaskCountDay) {
        tasks().VELDRIM_addTaskKjhgfdCount(1);
    } else if (index == kVip && tasks().VELDRIM_getVipTaskKjhgfdCount() < CommonData::m_nTaskVipCountDay) {
        tasks().VELDRIM_addVipTaskKjhgfdCount(1);
    } else {
        return false;
    }
    return tasks().VELDRIM_creatKjhgfdTask(index, now()) != nullptr;
}

bool offersNativeAd() {
    // All three must hold: the player has not removed ads, the game's switch is on, and the
    // platform can show one now.
    return !kit::profile().getIsRemoveAD() && CommonData::m_bIsShowNative && ZUVO_Advertise::KEMB_IsCanShowNativeAds();
}

void hideNativeAd() {
    // True hides the ad. VELDRIM_handKjhgfdDialogVipClose() passes false to bring it back.
    ZUVO_Advertise::KEMB_hideNativeAds(true);
}

std::string titleOf(int index) {
    return kit::text("task_title" + std::to_string(index + 1));
}

/// Where the panel stands when it has shrunk about its centre.
Vec2 shrunkPlace(const Node* panel) {
    return Lib_Tools::VELDRIM_getKjhgfdScaleNodePoint(panel, kShrunkScale, kAnchorCenter);
}

Ref<Action> growTo(Vec2 place) {
    // Scale and position run together with the same length and curve, so the panel seems to grow
    // out of its centre although it also moves.
    return act::together(act::show(), act::elasticOut(act::scaleTo(kPopSeconds, kit::kLayoutScale), kPopPeriod),
                         act::elasticOut(act::moveTo(kPopSeconds, place), kPopPeriod));
}

}  // namespace

// Building

bool GameUI_Tasks::init() {
    if (!initFrame(CommonData::m_sUITaskName, BackKey::Closes)) return false;
    // Slots are filled before the panels are built, since showPanels() gives a card only to a slot
    // that has a task.
    VELDRIM_checkKjhgfdTaskInfo();
    addLayout("ui/UITask.csb", {}, 1);
    if (Node* top = root()->find("Panel_Top")) top->setVisible(false);
    VELDRIM_initKjhgfdTopInfo();
    const int taskCount = showPanels();

    const Ref<Text> allDone = kit::makeLabel(kit::text("task_all_over"), {.size = kAllDoneFontSize});
    allDone->setPosition(kit::screen().center());
    allDone->setVisible(false);
    addChild(m_allDoneLabel = allDone, 0, "Label_AllDone");

    // Holds back time-outs and the back key until the panels have popped in. Two tasks give (2 +
    // 1) * 0.5 = 1.5 seconds.
    runAction(act::after(static_cast<float>(taskCount + 1) * kPopSeconds, [this] { m_takesRequests = true; }));
    scheduleUpdate();
    observe(kMessageDialogClose, [this](Payload closed) { VELDRIM_handKjhgfdDialogVipClose(closed.object()); });
    setOnExit([this] { onLeft(); });
    return true;
}

void GameUI_Tasks::VELDRIM_checkKjhgfdTaskInfo() {
    for (const int index : {kGeneral, kVip}) {
        // A task that is still in its slot is kept, so coming back to this screen uses up none of
        // the day's count.
        if (!tasks().VELDRIM_getTaskKjhgfdInfo(index)) handOutTask(index);
    }
}

void GameUI_Tasks::VELDRIM_initKjhgfdTopInfo() {
    GameUI_TopCommon* bar = addTopBar(this, 2, VipBadge::kTasksTopBar, hideNativeAd);
    bar->spanTop(GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint().x);
    bar->alignCloseButton(root());
    kit::wire(bar->closeButton(), [this] { VELDRIM_closeKjhgfdUI(); });
    bar->dropIn(kit::screen().top() + kBarClearance, kPopSeconds, kBarDelay);
    VELDRIM_upKjhgfdTopInfo();
}

void GameUI_Tasks::VELDRIM_upKjhgfdTopInfo() {
    topBar()->VELDRIM_upKjhgfdTopInfo();
    // The rolling counter must jump along with the bar, because later additions start from its
    // target.
    VELDRIM_setKjhgfdCoins(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), false);
}

int GameUI_Tasks::showPanels() {
    const Size visible = kit::screen().size();
    // Needs the top bar to be in place already, as its height is taken off the room for the
    // panels.
    const Size room(visible.width, visible.height - topBar()->root()->boundingBox().height);
    Widget* area = widget("Panel_TaskPanel");
    area->setContentSize(room);
    area->setPosition(0, 0);

    std::vector<int> shown;
    for (int index = 0; index <= kAdPanel; ++index) {
        m_panels[index] = kit::find(area, "Panel_Task" + std::to_string(index + 1));
        m_panels[index]->setScale(kit::kLayoutScale);
        m_panels[index]->setVisible(false);
        // The ad panel is decided after the loop: it only ever accompanies at least one task.
        if (index == kAdPanel || !tasks().VELDRIM_getTaskKjhgfdInfo(index)) continue;
        VELDRIM_initKjhgfdTaskUI(index);
        shown.push_back(index);
    }
    const int taskCount = static_cast<int>(shown.size());
    if (taskCount > 0 && offersNativeAd()) {
        VELDRIM_initKjhgfdNativeUI();
        shown.push_back(kAdPanel);
    }

    const Size pitch = g_cUITaskPanelSize;
    // Centres the row, which takes one pitch for each panel but the last and a card's width for
    // that one. With a room of 2000, a pitch of 600 and, say, cards of 500, two panels start at
    // (2000 - 1200 + 600 - 500) / 2 = 450 and end at 1550, leaving 450 on both sides.
    Vec2 place((room.width - static_cast<float>(shown.size()) * pitch.width + pitch.width - kCardWidth) / 2,
               (room.height - pitch.height) / 2);
    for (const int index : shown) {
        popIn(index, place);
        place.x += pitch.width;
    }
    return taskCount;
}

void GameUI_Tasks::popIn(int index, Vec2 place) {
    Widget* panel = m_panels[index];
    panel->setPosition(place);
    // The shrunken place is worked out from the panel at its final position and full scale, so
    // both must be set before this line and the small scale only after it.
    panel->setPosition(shrunkPlace(panel));
    panel->setScale(kShrunkScale);
    // The delay goes by panel number and not by place in the row. The closing call reaches
    // VELDRIM_gotoKjhgfdSceneOver() for each panel, but only the ad panel does anything there.
    panel->runAction(act::sequence(act::delay(static_cast<float>(index) * kPanelStagger), growTo(place),
                                   act::call([this, index] { VELDRIM_gotoKjhgfdSceneOver(index); })));
}

// Tasks

void GameUI_Tasks::VELDRIM_initKjhgfdTaskUI(int index) {
    const ZUVO_TasksInfo* task = tasks().VELDRIM_getTaskKjhgfdInfo(index);
    if (!task) return m_panels[index]->setVisible(false);
    // The card is built and its buttons wired once. When a later task takes the slot, only the
    // contents are filled in again.
    if (!m_cards[index]) {
        const TaskCard& card = m_cards[index].emplace(m_panels[index]);
        Button* claim = card.claimButton();
        Button* timeOut = card.timeOutButton();
        claim->setUserNumber(index);
        timeOut->setUserNumber(index);
        kit::wire(claim, [this, claim] { VELDRIM_clumKjhgfdReward(claim); });
        kit::wire(timeOut, [this, timeOut] {
            kit::playClick();
            VELDRIM_taskKjhgfdTimeout(timeOut);
        });
    }
    m_cards[index]->fill(*task, titleOf(index));
}

void GameUI_Tasks::update(float dt) {
    VELDRIM_upKjhgfdCoin(dt);
    VELDRIM_upKjhgfdTask(dt);
}

void GameUI_Tasks::VELDRIM_upKjhgfdTask(float /*dt*/) {
    for (const int index : {kGeneral, kVip}) VELDRIM_upKjhgfdTaskUI(index);
    // A claimed task has left the manager while its card is still on screen, so the manager alone
    // would bring up the "all done" text too early.
    const bool isClaimShown = std::ranges::find(m_isClaimed, true) != m_isClaimed.end();
    m_allDoneLabel->setVisible(!tasks().VELDRIM_getIsHavaKjhgfdTask() && !isClaimShown);
}

void GameUI_Tasks::VELDRIM_upKjhgfdTaskUI(int index) {
    const ZUVO_TasksInfo* task = tasks().VELDRIM_getTaskKjhgfdInfo(index);
    // Skips a panel that is being exchanged. Its slot may already hold the next task, which must
    // not appear on the old card while that shrinks.
    if (task && m_cards[index] && !m_panels[index]->actionByTag(g_nLayoutActionTag)) m_cards[index]->refresh(*task);
}

void GameUI_Tasks::VELDRIM_clumKjhgfdReward(Widget* sender) {
    const int index = sender->userInt();
    const ZUVO_TasksInfo* task = tasks().VELDRIM_getTaskKjhgfdInfo(index);
    // A second tap finds the slot empty or the flag set, so a reward is paid once.
    if (!task || m_isClaimed[index]) return;
    kit::playClick();
    // Without a subscription the tap leads to the VIP dialog and the task stays unclaimed.
    // hideNativeAd goes along because the ad lies over everything the game draws.
    if (index == kVip && !kit::profile().VELDRIM_getIsKjhgfdVip()) return VipBadge::openDialog(hideNativeAd);

    m_isClaimed[index] = true;
    sender->setTouchEnabled(false);
    if (index == kVip) tasks().VELDRIM_setVipTaskKjhgfdLastClumTime(now());
    // Must come before the reset below, as it still reads the task out of the slot.
    grant(index, *task);
    // Any save from now on, this screen's or another's, must find the reward paid and the task gone. The card keeps
    // showing it until the time-out takes the panel away.
    tasks().VELDRIM_resetTaskKjhgfdInfo(index);
    kit::profile().VELDRIM_savaKjhgfdData();
    Notifications::instance().post(CommonData::m_sMessageUpCoin);
    // Leaves the reward animation a second before the card goes.
    runAction(act::after(kRetireDelay, [this, sender] { retireClaimed(sender); }));
}

void GameUI_Tasks::grant(int index, const ZUVO_TasksInfo& task) {
    const auto kind = TaskCard::rewardOf(task);
    if (!kind) return;
    const int amount = task.VELDRIM_getTaskKjhgfdRewardCount();
    Text* counter = topBar()->counterOf(*kind);
    // The amount held is read before prizes::give() raises it, so the counter starts from the old
    // value: holding 3 and winning 2 counts from 3. Swapping the two calls would start it at 5.
    GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(this, counter, *kind,
                                                   kit::spot(m_cards[index]->rewardHolder(), this),
                                                   kit::spot(counter, this), prizes::held(*kind), amount, 0);
    prizes::give(*kind, amount);
    if (*kind == GameUI_UITools::AddType::Coin) {
        ZUVO_Analytics::getCoinsBonus(amount, index == kVip ? Bonus_VipTask : Bonus_Task);
    }
}

void GameUI_Tasks::retireClaimed(Widget* claimButton) {
    // VELDRIM_taskKjhgfdTimeout() drops calls while another panel is changing, so a claimed card
    // asks again every 0.1 seconds. If a second card is claimed 0.3 seconds after the first, it is
    // due while the first is still being renewed, and waits for that to finish.
    if (m_takesRequests) return VELDRIM_taskKjhgfdTimeout(claimButton);
    runAction(act::after(kRetryDelay, [this, claimButton] { retireClaimed(claimButton); }));
}

void GameUI_Tasks::VELDRIM_taskKjhgfdTimeout(Widget* sender) {
    // Shuts the gate for both panels and the back key; the last step of the sequence below opens
    // it again.
    if (!std::exchange(m_takesRequests, false)) return;
    kit::playClick();
    const int index = sender->userInt();
    // For a claimed task the slot is already empty. For one that ran out, this is where it is
    // cleared, which must happen before handOutTask() fills the slot again.
    tasks().VELDRIM_resetTaskKjhgfdInfo(index);
    m_isClaimed[index] = false;

    Widget* panel = m_panels[index];
    Ref<Action> change = act::sequence(
        act::together(act::moveTo(kShrinkSeconds, shrunkPlace(panel)), act::scaleTo(kShrinkSeconds, kShrunkScale)),
        act::hide());
    if (handOutTask(index)) {
        // The card is refilled only once the panel is hidden. The place to grow back to is read
        // now, before the shrinking has moved the panel.
        change = act::sequence(change, act::call([this, index] { VELDRIM_initKjhgfdTaskUI(index); }),
                               act::delay(kRenewalPause), growTo(panel->position()));
    }
    // The tag is what VELDRIM_upKjhgfdTaskUI() looks for to leave the panel alone during the
    // change.
    panel->runAction(act::sequence(change, act::call([this] { m_takesRequests = true; })))->setTag(g_nLayoutActionTag);
}

// The native ad, which the platform draws over the game

void GameUI_Tasks::VELDRIM_initKjhgfdNativeUI() {
    Text* title = kit::label(m_panels[kAdPanel], "Label_TaskName", titleOf(kAdPanel), {.style = kit::kHeading});
    title->setPositionY(title->position().y + kit::reviseHeight());
}

void GameUI_Tasks::VELDRIM_gotoKjhgfdSceneOver(int index) {
    // Shown after a quick close, the ad would never be taken away.
    if (index != kAdPanel || m_isClosing) return;
    const Widget* slot = kit::find(m_panels[kAdPanel], "Panel_Ads");
    // Takes the slot's rectangle through world space into this dialog's own coordinates. The
    // platform is then given the left and top edges, not the lower corner.
    const Rect box = (toWorld().inverse() * slot->toWorld()).bounds({{}, slot->contentSize()});
    ZUVO_Advertise::KEMB_showNativeAds(box.x, box.top(), box.width, box.height);
    // A quick player is at the VIP screen by now. The ad comes back when that closes.
    if (kit::isDialogShown(CommonData::m_sUIBuyVipName)) hideNativeAd();
}

void GameUI_Tasks::VELDRIM_handKjhgfdDialogVipClose(Object* sender) {
    const auto* closed = as<Lib_UIDialog>(sender);
    // Other dialogs close here too. The ad returns only after the VIP dialog, and only where its
    // panel is on screen.
    if (closed && closed->uiName() == CommonData::m_sUIBuyVipName && m_panels[kAdPanel]->isVisible()) {
        ZUVO_Advertise::KEMB_hideNativeAds(false);
    }
}

// The coin counter

void GameUI_Tasks::VELDRIM_addKjhgfdCoins(int amount) {
    // Adds to the target and not to the number shown, so gains that overlap are not lost: 50 more
    // during a roll from 100 to 150 leads to 200. The sum saturates instead of overflowing, and
    // does not fall below zero.
    VELDRIM_setKjhgfdCoins(std::max(saturatedSum(m_coins.target(), amount), 0), true);
}

void GameUI_Tasks::VELDRIM_setKjhgfdCoins(int coins, bool animated) {
    // An animated change only sets the goal here; VELDRIM_upKjhgfdCoin() moves the text towards it
    // frame by frame.
    if (animated) return m_coins.rollTo(coins, g_fUpCoinTime);
    m_coins.jumpTo(coins);
    VELDRIM_setKjhgfdCoinUI(coins);
}

void GameUI_Tasks::VELDRIM_upKjhgfdCoin(float dt) {
    if (m_coins.step(dt)) VELDRIM_setKjhgfdCoinUI(m_coins.shown());
}

void GameUI_Tasks::VELDRIM_setKjhgfdCoinUI(int coins) {
    if (coins >= 0) topBar()->coinLabel()->setText(kit::thousands(coins));
}

float GameUI_Tasks::VELDRIM_playKjhgfdGiveCoinAnimation(Vec2 from, int count, float delay) {
    // The start is a single point, given as a rectangle without size.
    return GameUI_UITools::VELDRIM_playKjhgfdGiveAnimation(this, GameUI_UITools::AddType::Coin, {from, {}},
                                                           kit::spot(topBar()->coinImage(), this), count, delay);
}

// Leaving

void GameUI_Tasks::VELDRIM_keyKjhgfdOnRelease(KEY_CODE key) {
    // Works only while requests are taken, and shuts the gate, so a second release of the key does
    // not close again.
    if (key == KeyBack && std::exchange(m_takesRequests, false)) VELDRIM_closeKjhgfdUI();
}

void GameUI_Tasks::VELDRIM_closeKjhgfdUI() {
    // Set first, because a panel that is still popping in may yet ask for the ad.
    m_isClosing = true;
    topBar()->setVisible(false);
    hideNativeAd();
    GameUI_Dialog::VELDRIM_closeKjhgfdUI();
}

void GameUI_Tasks::onLeft() {
    // Saves before the messages go out, so whoever reacts to them finds the profile already
    // stored.
    kit::profile().VELDRIM_savaKjhgfdData();
    Notifications::instance().post(CommonData::m_sMessageUpTaskButton);
    Notifications::instance().post(CommonData::m_sMessageCanHandleNextLevel);
}
