#pragma once

#include "game/play/LevelDialogParts.h"
#include "game/uikit/GameUI_Dialog.h"

/// The dialog that a level's button on the map opens: the level's stars, goals and price, and the button that pays
/// for it and starts it. Building it selects the level in the profile.
class GameUI_GameReady : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_GameReady> create(int level);
    explicit GameUI_GameReady(int level) : m_nLevel(level) {}
    bool init() override;

    void VELDRIM_initKjhgfdInfo();
    void VELDRIM_initDestKjhgfdInfo();
    void VELDRIM_clickKjhgfdButton(engine::Object* button);
    void VELDRIM_playKjhgfdGoToGameAnimation(PaymentKind kind, int amount);
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;

private:
    void showStars();
    void showPrice();
    void pay();
    void goToPlay_lambda();

    int m_nLevel;
    engine::Button* m_pCloseButton = nullptr;
    engine::Button* m_pPlayButton = nullptr;
    /// From the payment on, nothing may keep the level from starting.
    bool m_bIsPaid = false;
};
