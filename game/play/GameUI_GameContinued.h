#pragma once

#include "game/play/LevelDialogParts.h"
#include "game/uikit/GameUI_Dialog.h"

/// The offer that the board makes when the moves run out: five more for coins, three more for a video, or giving up.
/// The play screen hears of a purchase through "Msg_PlayOnGame".
class GameUI_GameContinued : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_GameContinued> create();
    bool init() override;

    void VELDRIM_initKjhgfdInfo();
    void VELDRIM_initDestKjhgfdInfo();
    void VELDRIM_clickKjhgfdButton(engine::Object* button);
    void VELDRIM_playKjhgfdGoToGameAnimation(PaymentKind kind, int amount);
    void VELDRIM_playKjhgfdVedioComplete(engine::Payload result);
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;

private:
    void initVideoButton();
    void giveUp();
    void watchVideo();
    void pay();
    void playOn(engine::Payload video);
    void playOnAfterPayment_lambda() { playOn({}); }

    /// False once a choice is made, and true again only after a video that was not watched.
    bool m_bIsClickable = true;
    bool m_bAwaitsVideo = false;
    engine::Button* m_pCloseButton = nullptr;
    engine::Button* m_pPlayOnButton = nullptr;
    engine::Button* m_pVideoButton = nullptr;
};
