/*
 * Saves the profile, asks for the logout a second later and, once the wait is over, puts the
 * default user in place and reloads the game.
 */
#include "game/flow/GameUI_Logout.h"

#include "engine/action/Actions.h"
#include "engine/io/Store.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"

using namespace Brelith;
using namespace engine;

namespace {

/// Leaves the save its time to reach the cloud.
constexpr float kRequestDelay = 1;

}  // namespace

bool GameUI_Logout::init() {
    if (!initWait(CommonData::m_sUILoginOutName, MESSAGE_LOGIN_OUT_RESULT)) return false;
    // Saved before the request goes out, while the user is still logged in.
    kit::profile().VELDRIM_savaKjhgfdData();
    runAction(act::after(kRequestDelay, [] { Lib_GameAbout::getInstance()->VELDRIM_loginKjhgfdOut(); }));
    return true;
}

void GameUI_Logout::onWaitOver() {
    // Still being logged in means that the logout didn't happen, so the user's id stays as it is.
    if (Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdIsLoginSuc()) return kit::closeDialog(this);
    // The id must be back at the default before the reload, which picks the profile by whoever is
    // the user then. It is also stored and flushed, so that the last login on record agrees.
    Lib_CommonInfo::m_sUserId = Lib_CommonInfo::m_sDefaultUserID;
    Store::instance().setString(Lib_CommonInfo::kLastLoginUserKey, Lib_CommonInfo::m_sDefaultUserID);
    Store::instance().flush();
    reloadGame();
}
