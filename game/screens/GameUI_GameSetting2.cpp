/*
 * Fits SettingsDialog to the layout shown inside a level: it wires Quit, Resume and Close, sets
 * the texts of the first two, saves the profile when a language is applied and lets Quit hand over
 * to another dialog.
 */
#include "game/screens/GameUI_GameSetting2.h"

#include "framework/ui/Lib_UIManager.h"
#include "game/play/GameUI_GamePause.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"

using namespace engine;

namespace {

constexpr int kComposedFontSize = 40;
constexpr float kHandOverSeconds = 0.2f;
constexpr float kHandOverDelay = 0.1f;

}  // namespace

bool GameUI_GameSetting2::init() {
    return initSettings(CommonData::m_sUIGameSetting2Name, "ui/UISetting2.csb");
}

void GameUI_GameSetting2::VELDRIM_initKjhgfdInfo() {
    // This layout has the links' names crosswise.
    initLinks("Panel_Bottom_2", "Label_Service", "Label_Policy");
    button("Button_Quit", [this] { quit(); });
    button("Button_Resume", [this] { VELDRIM_closeKjhgfdUI(); });
    initComposedButtons(kComposedFontSize);
    VELDRIM_initKjhgfdTopInfo();
}

void GameUI_GameSetting2::VELDRIM_initKjhgfdTopInfo() {
    initContent();
    button("Button_Close", [this] {
        applyChangedLanguage();
        VELDRIM_closeKjhgfdUI();
    });
}

void GameUI_GameSetting2::VELDRIM_upKjhgfdInfo() {
    SettingsDialog::VELDRIM_upKjhgfdInfo();
    showPreview(widget<Button>("Button_Quit"), "Quit", kit::kLeafEdge);
    showPreview(widget<Button>("Button_Resume"), "Resume", kit::kLeafEdge);
}

void GameUI_GameSetting2::onLanguageApplied() {
    kit::profile().VELDRIM_savaKjhgfdData();
}

void GameUI_GameSetting2::quit() {
    // A second click while the question is already up must not create another one.
    if (kit::isDialogShown(CommonData::m_sUIGamePauseName)) return;
    // Applied before the next dialog is created, so that its texts can be made in the language now
    // chosen.
    applyChangedLanguage();
    kit::playSound(kit::kCloseSound);
    // The manager swaps the two dialogs, so this method does not close its own.
    Brelith::Lib_UIManager::getInstance()->VELDRIM_replaceKjhgfdDialog(this, GameUI_GamePause::create(), true, nullptr,
                                                                       true, kHandOverSeconds, kHandOverDelay);
}
