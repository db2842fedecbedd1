/*
 * Builds the map of one chapter and keeps it up to date. How it was entered decides the scroll
 * position and the state in which its state machine starts. The page of levels comes from
 * SetLevelManager and is put into a horizontal list. While the map is on stage, messages refresh
 * its parts and a per-frame update drives the states, the harvest time, the coins and the page;
 * leaving the stage ends both.
 */
#include "game/flow/GameUI_SelectLevel.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ListView.h"
#include "framework/ui/Lib_MusicManager.h"
#include "framework/ui/Lib_UIScene.h"
#include "game/flow/SetLevelManager.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_GameAbout.h"
#include "platform/PlatformMessages.h"

using namespace engine;
using namespace Brelith;
using Entry = SelectLevelSceneState;

namespace {

constexpr int kZEffects = 2;
constexpr int kZSnow = 10;
constexpr float kSnowScale = 4;
/// The transition's cover takes this long to clear the screen.
constexpr float kArrivalSeconds = 1.5f;

}  // namespace

Ref<GameUI_SelectLevel> GameUI_SelectLevel::create(Entry entry) {
    // The entry goes to the constructor, since init takes no argument but depends on it. A failed
    // init gives null.
    Ref<GameUI_SelectLevel> map = make<GameUI_SelectLevel>(entry);
    return map->init() ? map : nullptr;
}

bool GameUI_SelectLevel::init() {
    if (!Lib_UILayer::init()) return false;
    setOnEnter([this] { VELDRIM_onKjhgfdEnterCallback(); });
    setOnExit([this] { VELDRIM_onKjhgfdExitCallback(); });
    createStates();
    // Must come before the map is built, which takes its page from the scene chosen here. The
    // other entries keep the selection already in the profile.
    if (m_eEntry == Entry::FirstEntry) chooseCurrentLevel();
    VELDRIM_initKjhgfdBtnInfo();
    VELDRIM_initKjhgfdMapScene();
    VELDRIM_upKjhgfdGameLanguage();
    VELDRIM_setKjhgfdTouchState(nullptr, false);
    addSnow();
    setAnchor({});

    if (m_eEntry == Entry::FirstEntry) {
        m_states.VELDRIM_startKjhgfdState(kShowDaily);
    } else {
        // Changing chapters starts in the waiting state, coming from a level in the unlocking one.
        // Both are given 1.5 s, which outlasts the 1.2 s that the transition's cover needs to hold
        // and wipe away.
        const bool isBrowsing = m_eEntry == Entry::EnteredNextScene || m_eEntry == Entry::EnteredPreviousScene;
        m_states.VELDRIM_startKjhgfdState(isBrowsing ? kWait : kUnlockBtn, kArrivalSeconds);
    }
    return true;
}

void GameUI_SelectLevel::chooseCurrentLevel() {
    ZUVOUsersManager& profile = kit::profile();
    // Limited to the last level of the last scene: with 120 as that level, an active stage of 121
    // selects 120.
    const int level =
        std::min(profile.VELDRIM_getActiveKjhgfdStage(), CommonData::m_nMaxLevels[CommonData::m_nMaxScene - 1]);
    int scene = 1;
    int farm = 0;
    // Looks up the scene that holds the level; the farm is asked for along with it but not used
    // here.
    GameUI_SetLevel::VELDRIM_getInfosWithKjhgfdLevel(level, scene, farm);
    profile.VELDRIM_setCurrentKjhgfdSelectLevel(level);
    profile.VELDRIM_setNowSelectKjhgfdScene(scene);
}

void GameUI_SelectLevel::VELDRIM_initKjhgfdMapScene() {
    addChild(m_pEffectLayer = Node::create(), kZEffects);
    // Sets the page, which the gift button's refresh in the next line calls without a check.
    VELDRIM_initKjhgfdMapInfo();
    VELDRIM_upKjhgfdGiftBtn();
}

void GameUI_SelectLevel::VELDRIM_initKjhgfdMapInfo() {
    m_pList = ListView::create();
    m_pList->setDirection(ListDirection::Horizontal);
    m_pList->setContentSize(Director::instance().windowSize());
    addChild(m_pList);
    // The page may come from the manager's cache, which a change of user empties before a new map
    // is built.
    m_pPage = SetLevelManager::getInstance()->VELDRIM_getKjhgfdSetLevel(
        kit::profile().VELDRIM_getNowSelectKjhgfdScene(), kit::profile().VELDRIM_getStartKjhgfdLevel(), this);
    m_pList->addItem(m_pPage->VELDRIM_getWidgetKjhgfd());
    placeAvatar();
    scrollToStart();
    // The transition shows a picture of the map before it has had a frame.
    VELDRIM_upKjhgfdHarvestTime();
}

void GameUI_SelectLevel::scrollToStart() {
    if (m_eEntry == Entry::EnteredNextScene || m_eEntry == Entry::EnteredPreviousScene) {
        // Going on to the next chapter arrives at its left end, going back arrives at the right
        // end, so the scroll seems to continue from the page just left.
        m_pList->jumpToPercent(m_eEntry == Entry::EnteredNextScene ? 0 : 100);
    } else if (const Node* button =
                   m_pPage->VELDRIM_getButtonWithKjhgfdLevel(kit::profile().VELDRIM_getCurrentKjhgfdSelectLevel())) {
        // Brings the selected level's button to the middle: a button at x = 1500 on a view 800
        // wide gives an offset of 1100. Without such a button the list stays where it is.
        m_pList->jumpToOffset(button->position().x - Director::instance().visibleSize().width / 2);
    }
}

void GameUI_SelectLevel::addSnow() {
    const Ref<ParticleSystem> snow = ParticleSystem::create("snow.plist");
    // The snow is decoration, so the map does without it if its file can't be loaded.
    if (!snow) return;
    const Rect visible = Director::instance().visibleRect();
    snow->setPosition(visible.center().x, visible.top());
    snow->setPositionType(ParticleSystem::PositionType::Grouped);
    snow->setScale(kSnowScale);
    addChild(snow, kZSnow);
}

void GameUI_SelectLevel::VELDRIM_onKjhgfdEnterCallback() {
    Notifications& center = Notifications::instance();
    // Wraps a handler without parameters as an observer and drops the payload.
    const auto on = [&](const char* message, void (GameUI_SelectLevel::*handler)()) {
        center.observe(this, message, [this, handler](Payload) { (this->*handler)(); });
    };
    on(CommonData::m_sMessageUpLanguage, &GameUI_SelectLevel::VELDRIM_upKjhgfdGameLanguage);
    on(CommonData::m_sMessageHarvest, &GameUI_SelectLevel::VELDRIM_harvestKjhgfdFarm);
    on(CommonData::m_sMessageUpTaskButton, &GameUI_SelectLevel::refreshReminders);
    on(CommonData::m_sMessageUpFreeButton, &GameUI_SelectLevel::refreshReminders);
    on(CommonData::m_sMessageUpPetButton, &GameUI_SelectLevel::refreshReminders);
    on(CommonData::m_sMessageUpCoin, &GameUI_SelectLevel::showProfileCoins);
    on(CommonData::m_sMessageUpHead, &GameUI_SelectLevel::VELDRIM_upKjhgfdImageHead);
    on(CommonData::m_sMessageUpGifBtn, &GameUI_SelectLevel::VELDRIM_upKjhgfdGiftBtn);
    on(MESSAGE_VIP_IS_SUB, &GameUI_SelectLevel::VELDRIM_upKjhgfdVipBtn);
    // Registered apart from the others because its handler needs the payload, to tell which dialog
    // was closed.
    center.observe(this, kMessageDialogClose,
                   [this](Payload closed) { VELDRIM_handleKjhgfdDialogClose(closed.object()); });

    Lib_MusicManager::getInstance()->VELDRIM_playKjhgfdMusic("map_bg.mp3");
    scheduleUpdate();
}

void GameUI_SelectLevel::VELDRIM_onKjhgfdExitCallback() {
    // Takes off everything registered on entering, so entering again doesn't leave two observers
    // for one message.
    Notifications::instance().removeAll(this);
    unscheduleUpdate();
}

// Runs between entering and leaving, and relies on init having set the page.
void GameUI_SelectLevel::update(float dt) {
    m_states.VELDRIM_upKjhgfdState(dt);
    VELDRIM_upKjhgfdHarvestTime();
    VELDRIM_upKjhgfdUICoin(dt);
    m_pPage->VELDRIM_upSetLevelKjhgfdDate(dt);
}

void GameUI_SelectLevel::VELDRIM_keyKjhgfdOnRelease(KEY_CODE key) {
    if (key == KeyBack) Lib_GameAbout::getInstance()->VELDRIM_gameKjhgfdExit();
}

void GameUI_SelectLevel::VELDRIM_upKjhgfdGiftBtn() {
    m_pPage->VELDRIM_upGiftKjhgfdButton(kit::profile().VELDRIM_getLotteryKjhgfdLevel());
}

void GameUI_SelectLevel::showDialog(Lib_UIDialog* dialog) {
    kit::showDialog(dialog, m_pRoot);
}
