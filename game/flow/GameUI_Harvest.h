#pragma once

#include "game/uikit/GameUI_Dialog.h"

/// Shows what the ripe crops bring. Collecting is the only way out, and tells the map, which does the paying.
class GameUI_Harvest : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_Harvest> create(int activeFarms) { return engine::makeNode<GameUI_Harvest>(activeFarms); }

    using GameUI_Dialog::init;
    bool init(int activeFarms);
    virtual void VELDRIM_upKjhgfdLoading(float) {}
    virtual void VELDRIM_initKjhgfdInfo();
    virtual void VELDRIM_initKjhgfdVipInfo();
    /// Writes the words in the current language.
    virtual void VELDRIM_upKjhgfdInfo();

private:
    void collect();

    int m_activeFarms = 0;
    engine::Button* m_collectButton = nullptr;
};
