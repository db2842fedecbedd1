#pragma once

#include "game/screens/SettingsDialog.h"

/// The pause menu of a level: the settings, with Quit and Resume.
class GameUI_GameSetting2 : public SettingsDialog {
public:
    static engine::Ref<GameUI_GameSetting2> create() { return engine::makeNode<GameUI_GameSetting2>(); }
    bool init() override;

private:
    void VELDRIM_initKjhgfdInfo() override;
    void VELDRIM_initKjhgfdTopInfo();
    void VELDRIM_upKjhgfdInfo() override;
    void onLanguageApplied() override;
    /// Gives way to the question whether to leave the level.
    void quit();
};
