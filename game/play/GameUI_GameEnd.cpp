/*
 * Settles a lost level while the dialog is being built, then plays the figures and offers the map
 * or a replay. init credits the bomb coins to the profile, tells analytics and the tasks, and
 * saves, all before any animation starts. Half a second later VELDRIM_setKjhgfdInfos runs the
 * steps: an advert if one is due, then the panels and the running total. The buttons stay hidden
 * meanwhile and fade in after a delay that grows with the length of the count.
 */
#include "game/play/GameUI_GameEnd.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "framework/core/Lib_Tools.h"
#include "game/play/LevelDialogParts.h"
#include "game/play/LevelExits.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;
using Brelith::Lib_Tools;

namespace {

// The chain runs from -1 to 0, which plays all the rewards and names 3 as the next step; 3 matches
// no branch and ends it.
enum Step : int { StepAdvert = -1, StepRewards, StepOver = 3 };

constexpr int kTitleFontSize = 96;
constexpr int kCountFontSize = 70;
constexpr float kFoldedScale = 0.1f;
constexpr float kUnfoldSeconds = 0.3f;

}  // namespace

Ref<GameUI_GameEnd> GameUI_GameEnd::create() {
    return makeNode<GameUI_GameEnd>();
}

bool GameUI_GameEnd::init() {
    const bool isBuildingMap = CommonData::m_bIsDebug && CommonData::m_bIsBuildMap;
    if (!initFrame(CommonData::m_sUIGameEndName, isBuildingMap ? BackKey::Closes : BackKey::Ignored)) return false;
    setOpenSound({});
    const ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    ZUVO_Analytics::failALevel(data.getCurrentLevel());
    // Kept in a member because the bomb panel and the running total show it later, when the
    // profile has long been credited.
    m_nBombCoins = static_cast<int>(data.VELDRIM_getRewardCoinsForKjhgfdBombs());
    ZUVO_Analytics::getCoinsBonus(m_nBombCoins, Bonus_LevelEnd);
    kit::profile().VELDRIM_addCurrentKjhgfdCoin(m_nBombCoins);

    addLayout("ui/UIGameEnd.csb", "Panel");
    VELDRIM_initKjhgfdInfo();
    ZUVO_TasksManager::getInstance()->VELDRIM_playKjhgfdLevel(data.getCurrentLevel());
    // The coins are shown as earned at once, and the tasks count the play.
    kit::profile().VELDRIM_savaKjhgfdData();
    kit::playSound("categoryLoss.mp3");
    return true;
}

void GameUI_GameEnd::VELDRIM_initKjhgfdInfo() {
    m_pCloseButton = button("Button_Close", [this] { closeButton_lambda(); });
    m_pReplayButton = button("Button_Replay", [this] { replayButton_lambda(); });
    setButtonTitle(m_pReplayButton, "retry");
    showLevelTitle(root(), {.style = kit::kBlackEdge, .size = kTitleFontSize},
                   {.style = kit::kBlackEdge, .font = kit::Font::Numbers, .size = kTitleFontSize});

    Widget* won = widget("Panel_GetWon");
    kit::label(won, "Label_Name", kit::text("won"), {.style = kit::kOrangeInk});
    kit::label(won, "Label_Count", "0", {.style = kit::kOrangeInk, .font = kit::Font::Numbers, .size = kCountFontSize});
    initRewardPanels(root(), {.style = kit::kBlackEdge},
                     {.style = kit::kBlackEdge, .font = kit::Font::Numbers, .size = kCountFontSize});

    for (const char* name : {"Button_Close", "Button_Replay", kBombPanel, kStarPanel, kCompletionPanel}) {
        widget(name)->setVisible(false);
    }
    runAction(act::after(0.5f, [this] { VELDRIM_setKjhgfdInfos(StepAdvert); }));
}

void GameUI_GameEnd::VELDRIM_setKjhgfdInfos(int step) {
    if (step == StepAdvert) {
        showInterstitialIfDue();
        // Follows directly, with no callback from the advert, so the rewards play whether or not
        // one was due.
        VELDRIM_setKjhgfdInfos(StepRewards);
    } else if (step >= StepRewards && step < StepOver) {
        VELDRIM_playKjhgfdShowInfos(StepOver);
    }
}

void GameUI_GameEnd::VELDRIM_playKjhgfdShowInfos(int nextStep) {
    // A lost level shows 0 for completion and stars, so the bomb coins alone make up the total.
    unfold(kCompletionPanel, 0, 0);
    Notifications::instance().post(CommonData::m_sMessageUpCoin);
    unfold(kStarPanel, 0, 0.2f);
    unfold(kBombPanel, m_nBombCoins, 0.4f);

    const int pulses = countUpTotal(kit::find<Text>(widget("Panel_GetWon"), "Label_Count"), m_nBombCoins, 0.2f,
                                    kit::soundAction("token_increase_loop.mp3"),
                                    act::call([this, nextStep] { VELDRIM_setKjhgfdInfos(nextStep); }));
    for (Button* button : {m_pReplayButton, m_pCloseButton}) {
        // Opacity goes to 0 first so that the fade starts from nothing. The wait follows the
        // count: 10 pulses give 0.25 + 0.5 = 0.75 seconds.
        Lib_Tools::VELDRIM_setKjhgfdOpacity(button, 0);
        button->runAction(act::sequence(act::delay(0.25f + 0.05f * static_cast<float>(pulses)),
                                        act::together(act::show(), act::fadeIn(0.5f))));
    }
}

void GameUI_GameEnd::unfold(const char* name, int coins, float delay) {
    Widget* panel = widget(name);
    kit::find<Text>(panel, "Label_Count")->setText(std::to_string(coins));
    // Taken before the panel is moved and squashed to a tenth of its height, since the animation
    // has to bring it back here. A second call while the panel is still travelling would take a
    // point on the way for its home.
    const Vec2 home = panel->position();
    panel->setPosition(Lib_Tools::VELDRIM_getKjhgfdScaleNodePoint(panel, 1, kFoldedScale, kAnchorCenter));
    panel->setScale(1, kFoldedScale);
    panel->setVisible(false);
    panel->runAction(act::sequence(act::delay(delay), act::together(act::show(), act::moveTo(kUnfoldSeconds, home),
                                                                    act::scaleTo(kUnfoldSeconds, 1))));
}

void GameUI_GameEnd::closeButton_lambda() {
    kit::playClick();
    exits::toMap();
}

void GameUI_GameEnd::replayButton_lambda() {
    if (kit::isDialogShown(CommonData::m_sUIShopName) || kit::isDialogShown(CommonData::m_sUIGameReadyName)) return;
    kit::playClick();
    exits::toMapForReplay();
}

void GameUI_GameEnd::VELDRIM_refreshKjhgfdTopCoin(int target) {
    m_nRollingTarget = target;
    // A tenth of the distance, rounded up: from 0 to 105 the step is 11, so nine updates reach 99
    // and the tenth adds the last 6. The absolute value keeps the step from going negative, which
    // std::clamp below relies on.
    m_nRollingStep = static_cast<int>(std::ceil(0.1f * static_cast<float>(std::abs(target - m_nRollingCoins))));
}

void GameUI_GameEnd::VELDRIM_upKjhgfdInfo(float dt) {
    m_rewardWait.advance(dt);
    // Clamping on both sides lets the balance fall as well as rise and stops it exactly on the
    // target.
    m_nRollingCoins += std::clamp(m_nRollingTarget - m_nRollingCoins, -m_nRollingStep, m_nRollingStep);
    VELDRIM_setKjhgfdTopCoin(m_nRollingCoins);
}
