#pragma once

#include "game/screens/SettingsDialog.h"

/// The settings, as the map opens them.
class GameUI_GameSetting1 : public SettingsDialog {
public:
    static engine::Ref<GameUI_GameSetting1> create() { return engine::makeNode<GameUI_GameSetting1>(); }
    bool init() override;

private:
    void VELDRIM_initKjhgfdInfo() override;
    void VELDRIM_upKjhgfdInfo() override;
    /// In the chosen language.
    void openHeadChooser() override;
};
