/*
 * Puts a yes-or-no question before the player leaves a level: Yes goes to the map, No closes the
 * dialog. Both share m_bIsAnswered, so after one answer neither another Yes nor a request to close
 * does anything.
 */
#include "game/play/GameUI_GamePause.h"

#include "game/play/LevelDialogParts.h"
#include "game/play/LevelExits.h"
#include "game/state/CommonData.h"

using namespace engine;

Ref<GameUI_GamePause> GameUI_GamePause::create() {
    return makeNode<GameUI_GamePause>();
}

bool GameUI_GamePause::init() {
    if (!initFrame(CommonData::m_sUIGamePauseName, BackKey::Closes)) return false;
    addLayout("ui/UIGamePause.csb", "Panel", 1);
    VELDRIM_initKjhgfdInfo();
    return true;
}

void GameUI_GamePause::VELDRIM_initKjhgfdInfo() {
    setButtonTitle(button("Button_Yes", [this] { yesButton_lambda(); }), "yes");
    setButtonTitle(button("Button_No", [this] { noButton_lambda(); }), "no");
    label("Label_Title", kit::text("quitPrompt"), {.style = kit::kHeading});
    label("Label_Content", kit::text("quitContent"), {.style = kit::kOrangeInk});
}

void GameUI_GamePause::yesButton_lambda() {
    if (std::exchange(m_bIsAnswered, true)) return;
    kit::playClick();
    exits::toMapAfterQuit();
}

void GameUI_GamePause::noButton_lambda() {
    // Closing has to come before the flag is set, because the override refuses to close once it is
    // true.
    VELDRIM_closeKjhgfdUI();
    m_bIsAnswered = true;
}

void GameUI_GamePause::VELDRIM_closeKjhgfdUI() {
    if (!m_bIsAnswered) GameUI_Dialog::VELDRIM_closeKjhgfdUI();
}
