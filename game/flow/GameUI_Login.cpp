/*
 * Sends the login request shortly after the dialog is set up, then waits for two messages, the
 * result and the user's picture. When both flags are set, a successful login reloads the game, and
 * a failed one closes the dialog and shows an alert.
 */
#include "game/flow/GameUI_Login.h"

#include "engine/action/Actions.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/state/CommonData.h"
#include "platform/ADS_api.h"
#include "platform/Lib_GameAbout.h"

using namespace Brelith;
using namespace engine;

namespace {

constexpr float kRequestDelay = 0.1f;

}  // namespace

bool GameUI_Login::init() {
    if (!initWait(CommonData::m_sUILoginInName, MESSAGE_LOGIN_RESULT)) return false;
    observe(MESSAGE_DOWNLOAD_HEAD_OVER, [this](Payload sender) { VELDRIM_downloadKjhgfdHeadOver(sender); });
    runAction(act::after(kRequestDelay, [] { Lib_GameAbout::getInstance()->VELDRIM_loginKjhgfdHand(); }));
    return true;
}

// The base class handles the result first; the picture's flag is added here because isWaitOver
// asks for both.
void GameUI_Login::VELDRIM_loginKjhgfdOver(Payload sender) {
    AccountDialog::VELDRIM_loginKjhgfdOver(sender);
    // A failed login has no picture to wait for.
    if (!Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdIsLoginSuc()) m_isHeadOver = true;
}

void GameUI_Login::onWaitOver() {
    if (Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdIsLoginSuc()) return reloadGame();
    // The wait can also end without a login, so the dialog makes way before the alert is shown.
    Lib_UIManager::getInstance()->VELDRIM_closeKjhgfdDialog(this, false);
    ADS_api::showAlert("", kit::text("login_in_false"), kit::text("login_in_false_yes"), "");
}
