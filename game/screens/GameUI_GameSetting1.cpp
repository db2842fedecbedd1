/*
 * Fits SettingsDialog to one layout: it wires the buttons and links found there, adds the title,
 * and applies a changed language before the head chooser opens.
 */
#include "game/screens/GameUI_GameSetting1.h"

#include "game/state/CommonData.h"

using namespace engine;

namespace {

constexpr int kTitleFontSize = 85;
constexpr int kComposedFontSize = 45;

}  // namespace

bool GameUI_GameSetting1::init() {
    return initSettings(CommonData::m_sUIGameSetting1Name, "ui/UISetting1.csb");
}

void GameUI_GameSetting1::VELDRIM_initKjhgfdInfo() {
    button("Button_Close", [this] { VELDRIM_closeKjhgfdUI(); });
    initLinks("Panel_Bottom", "Label_Policy", "Label_Service");
    initComposedButtons(kComposedFontSize);
    initContent();
}

void GameUI_GameSetting1::VELDRIM_upKjhgfdInfo() {
    SettingsDialog::VELDRIM_upKjhgfdInfo();
    showPreview(widget<Text>("Label_Title"), "Setting", kit::kHeading, kTitleFontSize);
}

void GameUI_GameSetting1::openHeadChooser() {
    // Must come before the base call, or the chooser would be opened while the old language still
    // holds.
    applyChangedLanguage();
    SettingsDialog::openHeadChooser();
}
