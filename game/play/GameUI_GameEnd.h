#pragma once

#include "framework/ui/Lib_UIDialog.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

/// The dialog that ends a lost level. Building it settles the loss: the player keeps the coins that specials earned.
/// It stays until one of its buttons replaces the scene.
class GameUI_GameEnd : public Brelith::Lib_UIDialog {
public:
    static engine::Ref<GameUI_GameEnd> create();
    bool init() override;

    void VELDRIM_initKjhgfdInfo();
    /// Runs a step of the presentation.
    virtual void VELDRIM_setKjhgfdInfos(int step);
    void VELDRIM_playKjhgfdShowInfos(int nextStep);

private:
    void closeButton_lambda();
    void replayButton_lambda();

    engine::Widget* m_pRoot = nullptr;
    engine::Button* m_pCloseButton = nullptr;
    engine::Button* m_pReplayButton = nullptr;
    int m_nBombCoins = 0;
};
