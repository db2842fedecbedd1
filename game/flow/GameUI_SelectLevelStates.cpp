// What the map does by itself, state by state, and how it presents a newly unlocked button.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/GameUI_SetLevel.h"
#include "game/flow/MapExits.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_GameAbout.h"

using namespace engine;
using namespace Brelith;
using Entry = SelectLevelSceneState;
using Map = GameUI_SelectLevel;

namespace {

constexpr int kDailyBonusFromStage = 15;
constexpr int kFreeCoinsOfferFromStage = 20;
// Must not be 0, which VELDRIM_upKjhgfdUIButtonInfo takes for a profile without a next button and
// sets back to the first one.
constexpr int kNothingLeftToUnlock = -1;
/// The pause after a dialog, before the map goes on.
constexpr float kBreathSeconds = 0.5f;

constexpr int kZSpotlight = 5000;
constexpr float kUnlockDelay = 0.6f;
constexpr float kArrowBounce = 40;

int activeStage() {
    return kit::profile().VELDRIM_getActiveKjhgfdStage();
}
int currentLevel() {
    return kit::profile().VELDRIM_getCurrentKjhgfdSelectLevel();
}

// The button that changeTo packed into the state's user data, or null if the state was entered
// without one.
Node* buttonOf(const Lib_State* state) {
    return as<Node>(state->VELDRIM_getKjhgfdUserDate().VELDRIM_getKjhgfdUserData());
}

}  // namespace

void Map::createStates() {
    using Hook = void (Map::*)(State*);
    // Hooks are bound as member pointers. Calls through them still reach an override in a derived
    // class, since the hooks are virtual.
    const auto add = [this](const char* name, Hook begin, void (Map::*update)(State*, float), Hook end) {
        State* state = m_states.VELDRIM_createKjhgfdState(name);
        state->VELDRIM_setKjhgfdStartState(this, begin);
        state->VELDRIM_setKjhgfdUpState(this, update);
        state->VELDRIM_setKjhgfdEndState(this, end);
    };
    add(kWait, &Map::beginSceneWait, &Map::updateSceneWait, &Map::endSceneWait);
    add(kShowDaily, &Map::beginSceneShowDaily, &Map::updateSceneShowDaily, &Map::endSceneShowDaily);
    add(kUnlockBtn, &Map::beginSceneUnlockBtn, &Map::updateSceneUnlockBtn, &Map::endSceneUnlockBtn);
    add(kShowTask, &Map::beginSceneShowTask, &Map::updateSceneShowTask, &Map::endSceneShowTask);
    add(kGoNextLevel, &Map::beginSceneGoNextLevel, &Map::updateSceneGoNextLevel, &Map::endSceneGoNextLevel);
    add(kShowRetryGame, &Map::beginSceneShowRetryGame, &Map::updateSceneShowRetryGame, &Map::endSceneShowRetryGame);
    add(kGoToGame, &Map::beginSceneGoToGame, &Map::updateSceneGoToGame, &Map::endSceneGoToGame);
    add(kHarvestFarm, &Map::beginSceneHarvestFarm, &Map::updateSceneHarvestFarm, &Map::endSceneHarvestFarm);
    add(kGoToLottery, &Map::beginSceneGoToLottery, &Map::updateSceneGoToLottery, &Map::endSceneGoToLottery);
    add(kGoToTutorial, &Map::beginSceneGoToTutorial, &Map::updateSceneGoToTutorial, &Map::endSceneGoToTutorial);
}

// Touches go off at the request, not at the change, and come back in beginSceneWait. Only a change
// from waiting to waiting leaves them on. The button travels as the new state's user data, and the
// delay puts off the change.
void Map::changeTo(const char* state, Node* button, float delay) {
    // The old state ends only when the change is made, and no second request may slip in before that.
    VELDRIM_setKjhgfdTouchState(nullptr, std::string_view(state) == kWait && isWaiting());
    m_states.VELDRIM_changeKjhgfdState(state, Lib_StateUserdata(button), delay);
}

// A wait that is already ending no longer counts, or touches would be taken while the map is on
// its way to another state. Before the first state there is none, and the answer is false.
bool Map::isWaiting() const {
    const State* state = m_states.VELDRIM_getKjhgfdNowState();
    return state && state->VELDRIM_getKjhgfdStateName() == kWait &&
           state->VELDRIM_getKjhgfdRunState() != State::RunState::Ending;
}

void Map::beginSceneWait(State*) {
    // Comes first because it switches on every side button, including hidden ones; the next call
    // then switches off those that are not unlocked.
    VELDRIM_setKjhgfdTouchState(nullptr, true);
    VELDRIM_upKjhgfdUIButtonInfo(activeStage());
}

void Map::endSceneWait(State*) {
    VELDRIM_setKjhgfdTouchState(nullptr, false);
}

// On first entry

void Map::beginSceneShowDaily(State*) {
    // The daily bonus comes before the VIP offer, and at most one of them is opened. Without
    // either the chain goes on at once.
    if (activeStage() >= kDailyBonusFromStage && Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdIsAsynNetTime() &&
        kit::profile().VELDRIM_getIsCanGetDailyKjhgfdBonus()) {
        showDialog(mapExits::dailyBonus());
    } else if (activeStage() >= CommonData::m_nFristGoToBuyVip) {
        showDialog(mapExits::vip());
    } else {
        changeTo(kUnlockBtn);
    }
}

void Map::updateSceneShowDaily(State*, float) {
    // Either dialog may have been opened, so both must be gone before the map moves on.
    if (kit::isDialogShown(CommonData::m_sUIDailyBounsName) || kit::isDialogShown(CommonData::m_sUIBuyVipName)) return;
    changeTo(kUnlockBtn, nullptr, kBreathSeconds);
}

// Unlocking

void Map::beginSceneUnlockBtn(State*) {
    const int stage = activeStage();
    // Only the exact stage noted in the profile presents a button; at any other the chain passes
    // straight on.
    if (stage != kit::profile().VELDRIM_getShowOpenButtonKjhgfdLevel()) {
        goOnAfterUnlock();
        return;
    }
    // One stage less keeps the new button hidden until its animation lands. At stage 20 the
    // buttons are set as for 19, so the free coins are not yet there.
    VELDRIM_upKjhgfdUIButtonInfo(stage - 1);
    const auto side = std::ranges::find(m_sideButtons, stage, &SideButton::openLevel);
    if (side == m_sideButtons.end()) {
        changeTo(kShowTask);
        return;
    }
    const auto next = std::next(side);
    // Noted before the animation starts, so that the same button is not presented a second time.
    // After the free coins at 20 the next is 30, for the pets, and after those nothing is left.
    kit::profile().VELDRIM_setShowOpenButtonKjhgfdLevel(next == m_sideButtons.end() ? kNothingLeftToUnlock
                                                                                    : next->openLevel);
    VELDRIM_playKjhgfdUIAnimation(*side);
}

// Also used when a new button has no lesson. On first entry there is no level behind the player,
// so the task list is left out.
void Map::goOnAfterUnlock() {
    changeTo(m_eEntry == Entry::FirstEntry ? kWait : kShowTask);
}

/// At scale 1 the copy is as large as the button is on the screen.
Ref<Node> Map::VELDRIM_getKjhgfdCopyUIButton(const SideButton& side) {
    const Ref<Widget> face = side.button->clone();
    // The original may be hidden while it is being presented, so the copy has to be made visible.
    face->setVisible(true);
    face->setTouchEnabled(false);
    face->setPosition({});
    // The bar's scale goes on the face and not on the node around it, so the animation can scale
    // that node without knowing the bar.
    face->setScale(side.scale);
    as<Button>(face)->title()->setVisible(side.button->title()->isVisible());
    face->removeChildByName("Image_remind");
    Ref<Node> copy = Node::create();
    copy->addChild(face);
    return copy;
}

void Map::VELDRIM_playKjhgfdUIAnimation(const SideButton& side) {
    const Ref<ColorLayer> shade = ColorLayer::create({0, 0, 0, 128});
    shade->setVisible(false);
    // The shade waits as long as the copy does, so both appear together.
    shade->runAction(act::sequence(act::delay(kUnlockDelay), act::show()));
    addChild(shade, kZSpotlight);
    // The real button stays away while its copy flies, or it would be seen twice.
    side.button->setVisible(false);

    const Ref<Node> copy = VELDRIM_getKjhgfdCopyUIButton(side);
    copy->setPosition(Director::instance().visibleRect().center());
    copy->setScale(0.1f);
    copy->setVisible(false);
    addChild(copy, kZSpotlight + 1);
    // Shows the real button at the place where the copy has just arrived, before the copy removes
    // itself, so there is no gap between them.
    const auto land = [this, shade, button = side.button] {
        shade->removeFromParent();
        VELDRIM_upKjhgfdUIButtonInfo(activeStage());
        changeTo(kGoToTutorial, button);
    };
    // Takes 0.6 + 0.5 + 0.3 + 1.5 + 0.5 = 3.4 seconds. Landing comes before the removal, which has
    // to be the last step because it takes the node that runs the sequence off the map.
    copy->runAction(act::sequence(
        act::delay(kUnlockDelay), act::show(), act::scaleTo(0.5f, 4), act::scaleTo(0.3f, 2), act::delay(1.5f),
        act::together(act::moveTo(0.5f, side.position), act::scaleTo(0.5f, 1)), act::call(land), act::removeSelf()));
}

void Map::beginSceneGoToTutorial(State* state) {
    // The lesson ends only with a harvest, so it must not begin while there is none to be had.
    if (buttonOf(state) == harvestButton() && isHarvestRipe()) {
        VELDRIM_playKjhgfdRewardTeacher();
    } else {
        goOnAfterUnlock();
    }
}

void Map::VELDRIM_playKjhgfdRewardTeacher() {
    const SideButton& side = m_sideButtons.front();
    // changeTo has switched off everything else, so the harvest button is the only thing that can
    // be pressed during the lesson.
    VELDRIM_setKjhgfdButtonState(side.button, true, true);
    removeTeacher();
    addChild(m_pTeacher = Node::create(), kZSpotlight, "Teacher");

    // The copy serves as the stencil. Inverted, it leaves the shade everywhere but over the
    // button, and the alpha threshold makes the hole follow the picture's outline instead of its
    // rectangle.
    const Ref<Node> hole = VELDRIM_getKjhgfdCopyUIButton(side);
    hole->setPosition(side.position);
    const Ref<ClippingNode> spotlight = ClippingNode::create(hole);
    spotlight->setInverted(true);
    spotlight->setAlphaThreshold(0.1f);
    spotlight->addChild(ColorLayer::create({0, 0, 0, 200}));
    m_pTeacher->addChild(spotlight);

    const Ref<ImageView> arrow = kit::image("arrow.png");
    arrow->setAnchor({1, 0.5f});
    arrow->setScale(0.5f);
    arrow->setRotation(90);
    // The middle of the button's upper edge as it appears on the screen. A button 100 high at
    // scale 0.5 has it 25 above its centre.
    arrow->setPosition(side.position + side.button->contentSize().at(0, 0.5f) * side.scale);
    arrow->runAction(
        act::forever(act::sequence(act::moveBy(0.5f, {0, kArrowBounce}), act::moveBy(0.5f, {0, -kArrowBounce}))));
    m_pTeacher->addChild(arrow);
}

void Map::removeTeacher() {
    // The member is cleared in the same step, so it never points to a node that has been removed.
    removeChild(std::exchange(m_pTeacher, nullptr));
}

// After a level

void Map::beginSceneShowTask(State*) {
    // Below the level that opens the tasks there is no list to show, and the chain goes on at
    // once.
    if (activeStage() >= ZUVO_TasksManager::getInstance()->VELDRIM_getKjhgfdOpenLevel()) {
        showDialog(mapExits::tasks());
    } else {
        goOnAfterTasks();
    }
}

void Map::updateSceneShowTask(State*, float) {
    if (!kit::isDialogShown(CommonData::m_sUITaskName)) goOnAfterTasks();
}

void Map::goOnAfterTasks() {
    // Only a won or lost level leads to another start; every other way in ends at rest.
    changeTo(m_eEntry == Entry::WonLevel ? kGoNextLevel : m_eEntry == Entry::LostLevel ? kShowRetryGame : kWait);
}

void Map::beginSceneGoNextLevel(State*) {
    const int scene = kit::profile().VELDRIM_getNowSelectKjhgfdScene();
    // Scenes count from 1, but the table of last levels from 0. The chapter's last level leads
    // into the next chapter, and in the final chapter the search for a next button decides.
    if (scene >= 1 && scene < CommonData::m_nMaxScene && currentLevel() == CommonData::m_nMaxLevels[scene - 1]) {
        // The profile has to name the new chapter before the map is left for it.
        kit::profile().VELDRIM_setNowSelectKjhgfdScene(scene + 1);
        mapExits::walkIntoNextChapter();
    } else {
        startLevelOrWait(currentLevel() + 1);
    }
}

void Map::beginSceneShowRetryGame(State*) {
    startLevelOrWait(currentLevel());
}

// Starting a level

void Map::startLevelOrWait(int level, float delay) {
    // A level that has no button on this page cannot be started from here, so the map comes to
    // rest. The delay applies only to a start.
    if (Node* button = m_pPage->VELDRIM_getButtonWithKjhgfdLevel(level)) {
        changeTo(kGoToGame, button, delay);
    } else {
        changeTo(kWait);
    }
}

void Map::VELDRIM_clickKjhgfdLevelButton(Node* button) {
    changeTo(kGoToGame, button);
}

void Map::beginSceneGoToGame(State* state) {
    Node* button = buttonOf(state);
    if (!button) {
        changeTo(kWait);
        return;
    }
    // Noted before the walk, because the return from the lottery and the next or repeated level
    // all start from this number.
    kit::profile().VELDRIM_setCurrentKjhgfdSelectLevel(button->userInt());
    // No walk if the avatar already stands there, as when the same level is offered again or after
    // the lottery.
    if (CommonData::m_bIsPlayLevelAnimation && m_pAvatar->userInt() != button->userInt()) {
        walkTo(button);
    } else {
        VELDRIM_handKjhgfdLevelButton(button);
    }
}

// Reached directly or at the end of walkTo. On the gift level the lottery comes first, and its
// closing starts the level again through VELDRIM_handleKjhgfdDialogClose.
void Map::VELDRIM_handKjhgfdLevelButton(Node* button) {
    if (button->userInt() == kit::profile().VELDRIM_getLotteryKjhgfdLevel()) {
        changeTo(kGoToLottery, button);
    } else {
        showDialog(mapExits::levelStart(button->userInt()));
    }
}

void Map::updateSceneGoToGame(State*, float) {
    // The map goes to rest as soon as the dialog is up, not when it closes, so it is ready behind
    // it. During the walk neither is shown, and the state holds.
    if (kit::isDialogShown(CommonData::m_sUIGameReadyName) || kit::isDialogShown(CommonData::m_sUILotteryName))
        changeTo(kWait);
}

void Map::beginSceneGoToLottery(State* state) {
    // The lottery opens only when the page's gift animation calls back.
    m_pPage->VELDRIM_openGiftKjhgfdAnimation(buttonOf(state), [this] { showDialog(mapExits::lottery()); });
}

// The lottery leads back to the level chosen before it. A closed shop may be followed by the free
// coins offer, but not while the level's dialog is up, before stage 20, or once the profile counts
// as purchased. Other dialogs change nothing here; the states watch for those themselves.
void Map::VELDRIM_handleKjhgfdDialogClose(Object* closed) {
    const auto* dialog = as<Lib_UIDialog>(closed);
    if (!dialog) return;
    if (dialog->uiName() == CommonData::m_sUILotteryName) {
        startLevelOrWait(currentLevel(), kBreathSeconds);
    } else if (dialog->uiName() == CommonData::m_sUIShopName && !kit::isDialogShown(CommonData::m_sUIGameReadyName) &&
               activeStage() >= kFreeCoinsOfferFromStage && !kit::profile().VELDRIM_getIsKjhgfdPurchased()) {
        showDialog(mapExits::freeCoins());
    }
}
