// The map's bars: the coin counter, the crown and the buttons that lead to the side screens.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "framework/core/Lib_Tools.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/MapExits.h"
#include "game/flow/SetLevelManager.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace Brelith;

namespace {

// These are indices into m_sideButtons, so both must keep the same order. The harvest has to stay
// first, since harvestButton() takes the front entry.
enum Side { kHarvest, kTasks, kFreeCoins, kPets };

constexpr int kFreeCoinsOpenLevel = 20;
constexpr int kPetsOpenLevel = 30;
// The free coins button keeps its reminder while the profile's count is below this.
constexpr int kFreeCoinsRungs = 12;

// On the layout's canvas.
constexpr float kEdgeMargin = 28;
constexpr float kButtonGap = 20;
constexpr Vec2 kVipTitleAt{83.5f, 115.5f};
constexpr float kVipSplit = 40;

constexpr int kPulseTag = 100;
// Stands in for a duration of zero or less, by which the speed could not be divided.
constexpr float kShortestRoll = 0.008f;

float width(const Node* node) {
    return node->contentSize().width;
}

/// Stands a button on the bottom bar, with its right edge at `right`. Answers where the next one to its left ends.
float standLeftOf(Node* button, float right) {
    // The position is the button's centre. With a width of 100 and a right edge at 500 the centre
    // is at 450, and the next button ends at 500 - 100 - 20 = 380.
    button->setPosition(right - width(button) / 2, button->contentSize().height / 2 + kButtonGap);
    return right - width(button) - kButtonGap;
}

// An empty slot is no news. A task in any state but Running is.
bool hasTaskNews() {
    return std::ranges::any_of(std::array{0, 1}, [](int slot) {
        const ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(slot);
        return task && task->VELDRIM_getTaskKjhgfdStaus() != ZUVO_TasksInfo::Running;
    });
}

// Groups are numbered from 1 up to and including kGroupCount.
bool hasFullPetGroup() {
    for (int group = 1; group <= ZUVO_PetsManager::kGroupCount; ++group) {
        if (ZUVO_PetsManager::getInstance()->VELDRIM_isKjhgfdGroupFull(group)) return true;
    }
    return false;
}

}  // namespace

void GameUI_SelectLevel::VELDRIM_initKjhgfdBtnInfo() {
    m_pRoot = kit::addLayout(this, "UISelectLevel.csb", {}, 1);
    const auto side = [this](const char* name, int openLevel) {
        return SideButton{kit::find<Button>(m_pRoot, name), openLevel, {}, 1};
    };
    // Filled before the bars are laid out, because both take their buttons from here.
    // beginSceneUnlockBtn treats the entry after the one just unlocked as the next to come, so the
    // open levels are expected to rise along the array.
    m_sideButtons = {side("Button_Reward", SetLevelManager::getInstance()->VELDRIM_getKjhgfdOpenLevel()),
                     side("Button_Task", ZUVO_TasksManager::getInstance()->VELDRIM_getKjhgfdOpenLevel()),
                     side("Button_Free", kFreeCoinsOpenLevel), side("Button_Pets", kPetsOpenLevel)};

    const float inset = GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint().x;
    initTopBar(inset);
    initBottomBar(inset);
    // Only now are the bars scaled and the buttons in place; measured earlier, the unlocking
    // animation would fly to the wrong spot. The buttons stay hidden until
    // VELDRIM_upKjhgfdUIButtonInfo is told the stage.
    for (SideButton& one : m_sideButtons) {
        one.position = kit::spot(one.button, this).origin();
        one.scale = one.button->parent()->scale();
        VELDRIM_setKjhgfdButtonState(one.button, false, false);
    }
    refreshReminders();
}

// The dialog is made at the press, not here, so it is built from the state of the game at that
// moment. A press while another dialog is up is ignored.
void GameUI_SelectLevel::wireDialog(Widget* widget, mapExits::Dialog (*makeDialog)()) {
    kit::wire(widget, [this, makeDialog] {
        if (kit::isAnyDialogShown()) return;
        kit::playClick();
        showDialog(makeDialog());
    });
}

void GameUI_SelectLevel::initTopBar(float inset) {
    const Size visible = Director::instance().visibleSize();
    const float canvasInset = inset / kit::kLayoutScale;
    Widget* bar = kit::find(m_pRoot, "Panel_Top");
    // The lower limit of 1 keeps a bar without a width from causing a division by zero.
    bar->setScale((visible.width - 2 * canvasInset) / std::max(width(bar), 1.0f));
    bar->setPosition(inset, visible.height - bar->contentSize().height * kit::kLayoutScale);

    wireDialog(kit::find(bar, "Button_Seting"), mapExits::settings);
    wireDialog(m_pVipButton = kit::find<Button>(bar, "Button_Vip"), mapExits::vip);
    wireDialog(kit::find(bar, "Image_Coin_Bg"), mapExits::shop);
    wireDialog(kit::find(bar, "Button_BuyCoin"), mapExits::shop);

    m_pCoinLabel = kit::find<Text>(bar, "Label_Coin");
    m_pCoinLabel->setOutline(withAlpha(kRed), 5);
    showProfileCoins();

    Button* pets = m_sideButtons[kPets].button;
    wireDialog(pets, mapExits::pets);
    // The screen's right edge is converted into the bar's own space, since the bar is scaled and
    // the button's x is counted inside it.
    const float right = Lib_Tools::VELDRIM_getKjhgfdRelativePosition(visible.at(1, 1), m_pRoot, bar).x;
    pets->setPositionX(right - width(pets) / 2 - kEdgeMargin - canvasInset);
}

void GameUI_SelectLevel::initBottomBar(float inset) {
    Widget* bar = kit::find(m_pRoot, "Panel_Bottom");
    bar->setScale(kit::kLayoutScale);
    const float margin = inset / kit::kLayoutScale + kEdgeMargin;

    // The bar is scaled by kLayoutScale, so the screen's width is divided by it to get a length
    // inside the bar. From there the buttons are set from right to left, with the harvest
    // outermost.
    float right = Director::instance().visibleSize().width / kit::kLayoutScale - margin;
    for (const Side side : {kHarvest, kTasks, kFreeCoins}) right = standLeftOf(m_sideButtons[side].button, right);
    wireDialog(m_sideButtons[kTasks].button, mapExits::tasks);
    wireDialog(m_sideButtons[kFreeCoins].button, mapExits::freeCoins);
    // Not wired like the others: the press changes the state, and beginSceneHarvestFarm opens the
    // dialog. An unripe harvest ignores the press.
    kit::wire(harvestButton(), [this] {
        if (kit::isAnyDialogShown() || !isHarvestRipe()) return;
        kit::playClick();
        changeTo(kHarvestFarm);
    });

    Button* more = kit::button(bar, "Button_MoreGame", [] {
        kit::playClick();
        GameUI_UITools::VELDRIM_openKjhgfdMoreGame();
    });
    // standLeftOf takes a right edge, so the width is added to the margin to bring the left edge
    // to the margin. With a margin of 28 and a width of 100 the button reaches from 28 to 128.
    standLeftOf(more, margin + width(more));
    Button* adsTest = kit::button(bar, "Button_Facebook", [this] { showDialog(mapExits::adsTest()); });
    adsTest->setVisible(CommonData::m_bIsDebug);
    adsTest->setPosition(more->position() + Vec2(width(more) + kEdgeMargin, 0));
}

void GameUI_SelectLevel::VELDRIM_upKjhgfdUIButtonInfo(int stage) {
    ZUVOUsersManager& profile = kit::profile();
    // Zero means that the profile has no next button noted yet, so it starts with the first one.
    if (profile.VELDRIM_getShowOpenButtonKjhgfdLevel() == 0) {
        profile.VELDRIM_setShowOpenButtonKjhgfdLevel(m_sideButtons.front().openLevel);
    }
    // Both flags are needed; then every button is shown whatever the stage.
    const bool showsAll = CommonData::m_bIsDebug && CommonData::m_bIsPlayAllLevel;
    for (const SideButton& side : m_sideButtons) {
        VELDRIM_setKjhgfdButtonState(side.button, showsAll || stage >= side.openLevel, isWaiting());
    }
}

void GameUI_SelectLevel::VELDRIM_setKjhgfdButtonState(Widget* button, bool shown, bool touchable) {
    // A hidden button is never left touchable, even when the map is waiting.
    button->setVisible(shown);
    button->setTouchEnabled(shown && touchable);
}

// Switches the side buttons without asking whether they are shown. After turning touches on,
// VELDRIM_upKjhgfdUIButtonInfo has to run to switch the hidden ones off again. The page has its
// own switch, which leftOut does not affect.
void GameUI_SelectLevel::VELDRIM_setKjhgfdTouchState(const Node* leftOut, bool on) {
    std::vector<Widget*> widgets{m_pList, m_pVipButton};
    for (const SideButton& side : m_sideButtons) widgets.push_back(side.button);
    for (const char* name : {"Button_Seting", "Image_Coin_Bg", "Button_BuyCoin", "Button_MoreGame"}) {
        widgets.push_back(kit::find(m_pRoot, name));
    }
    for (Widget* widget : widgets) {
        if (widget != leftOut) widget->setTouchEnabled(on);
    }
    m_pPage->VELDRIM_setCanKjhgfdTouch(on);
}

void GameUI_SelectLevel::refreshReminders() {
    const auto remind = [this](Side side, bool hasNews) {
        kit::find(m_sideButtons[side].button, "Image_remind")->setVisible(hasNews);
    };
    remind(kTasks, hasTaskNews());
    remind(kFreeCoins, kit::profile().VELDRIM_getShowRewardVedioKjhgfdCount() < kFreeCoinsRungs);
    remind(kPets, hasFullPetGroup());
}

void GameUI_SelectLevel::VELDRIM_upKjhgfdVipBtn() {
    constexpr const char* kCrownName = "VIP_IMAGE_NAME";
    constexpr const char* kActiveName = "ACTIVITY_NAME";
    Label* title = m_pVipButton->title();
    title->setPosition(kVipTitleAt);
    // The crown and the caption are made once and found by name afterwards, so this can be called
    // again after any change of VIP status or language.
    if (!title->childByName(kCrownName)) {
        title->addChild(kit::image("crown_2.png", {60, 60}), 0, kCrownName);
        title->addChild(Text::create(), 1, kActiveName);
    }
    const bool isVip = kit::profile().VELDRIM_getIsKjhgfdVip();
    Node* crown = title->childByName(kCrownName);
    crown->setScale(1.5f);
    // Both parts hang on the title. For a VIP the crown moves up by 40 to make room for the
    // caption 40 below; otherwise it sits in the middle alone.
    crown->setPositionY(isVip ? kVipSplit : 0);
    Lib_Tools::VELDRIM_switchKjhgfdColor(crown, !isVip);
    Text* active = kit::label(title, kActiveName, kit::text("active"), {.size = 35});
    active->setPositionY(-kVipSplit);
    active->setVisible(isVip);
}

void GameUI_SelectLevel::VELDRIM_upKjhgfdGameLanguage() {
    const auto caption = [](Button* button, const char* key, int size, Vec2 offset) {
        kit::setTitle(button, kit::text(key), {.style = kit::kSmallHeading, .size = size});
        kit::placeTitle(button, offset);
    };
    // Has to be emptied before VELDRIM_upKjhgfdHarvestTime runs below, or a ripe harvest would
    // keep its title in the old language.
    m_sRipeTitle.clear();
    // The wording does not last: VELDRIM_upKjhgfdHarvestTime below puts in the ripe title or the
    // time left. The call is needed for the style and the place.
    caption(harvestButton(), "now_harvest", 46, {10, -88});
    caption(m_sideButtons[kTasks].button, "task_name", 46, {0, -64});
    caption(m_sideButtons[kFreeCoins].button, "free_coin_name", 46, {0, -64});
    caption(m_sideButtons[kPets].button, "pets_game_name", 46, {0, -68});
    // The caption is set but kept hidden, and VELDRIM_getKjhgfdCopyUIButton carries that over to
    // its copies.
    m_sideButtons[kPets].button->title()->setVisible(false);
    caption(kit::find<Button>(m_pRoot, "Button_MoreGame"), "more_game_name", 36, {0, -34});
    kit::setLook(m_pCoinLabel, {.style = kit::kCounter, .font = kit::Font::Numbers});

    VELDRIM_upKjhgfdHarvestTime();
    VELDRIM_upKjhgfdVipBtn();
    m_pPage->VELDRIM_upGameKjhgfdLanguage();
}

// The coin counter

void GameUI_SelectLevel::showProfileCoins() {
    m_nTargetCoins = kit::profile().VELDRIM_getCurrentKjhgfdCoin();
    m_fShownCoins = static_cast<double>(m_nTargetCoins);
    // Ends a roll that is still under way, so the counter stays at the value just set.
    m_nCoinsPerSecond = 0;
    m_pCoinLabel->setText(kit::thousands(m_nTargetCoins));
}

// Adds to a roll already under way: the target moves on and the speeds add up. 300 coins over 2
// seconds give 150 a second; over 0 seconds they give about 37,500, which is practically at once.
void GameUI_SelectLevel::VELDRIM_addKjhgfdUICoin(int coins, float seconds) {
    m_nTargetCoins += coins;
    const auto speed = static_cast<long long>(static_cast<float>(coins) / (seconds > 0 ? seconds : kShortestRoll));
    // The cast drops the fraction. One coin over 2 seconds would come to 0, which means that no
    // roll is running, so a gain goes at 1 a second at least.
    m_nCoinsPerSecond += speed != 0 ? speed : coins > 0 ? 1 : -1;
}

void GameUI_SelectLevel::VELDRIM_upKjhgfdUICoin(float dt) {
    if (m_nCoinsPerSecond == 0) return;
    // The tag keeps a new pulse from starting on every frame while the last one is still playing.
    if (!m_pCoinLabel->actionByTag(kPulseTag)) {
        m_pCoinLabel->runAction(act::tagged(kPulseTag, act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1))));
    }
    const auto target = static_cast<double>(m_nTargetCoins);
    const double step = static_cast<double>(std::abs(m_nCoinsPerSecond)) * dt;
    // Moves towards the target from either side without passing it. From 100 to 110 at 20 a
    // second, a frame of 0.1 seconds has a step of 2 and shows 102.
    m_fShownCoins = std::clamp(target, m_fShownCoins - step, m_fShownCoins + step);
    // The exact comparison works because the clamp returns the target itself once it lies within a
    // step.
    if (m_fShownCoins == target) m_nCoinsPerSecond = 0;
    m_pCoinLabel->setText(kit::thousands(static_cast<long long>(m_fShownCoins)));
}
