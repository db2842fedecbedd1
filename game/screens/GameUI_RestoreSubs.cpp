/*
 * Starts a subscription restore when the dialog is entered, runs a clock each frame that answers
 * from the store can shorten, and at the end closes the dialog and shows an alert with the result;
 * the exit handler takes down the wait view and stops the restore.
 */
#include "game/screens/GameUI_RestoreSubs.h"

#include "framework/ui/Lib_UIManager.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/ADS_api.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_ShopInfo.h"

using namespace Brelith;
using namespace engine;

namespace {

constexpr float kSecondsSavedPerAnswer = 3;

}  // namespace

bool GameUI_RestoreSubs::init() {
    if (!initFrame(CommonData::m_sUIRestoreSubsName, BackKey::Ignored)) return false;
    Lib_ShopInfo::VELDRIM_upKjhgfdShopInfo();
    setOpenSound({});
    observe(MESSAGE_VIP_IS_SUB, [this](Payload sender) { VELDRIM_upKjhgfdVipBtn(sender); });
    setOnEnter([] {
        Lib_GameAbout::getInstance()->VELDRIM_restoreKjhgfdSubs();
        ADS_api::showWaitVideo();
    });
    // Also when the scene changes under the dialog, or the wait view would stay for ever.
    setOnExit([] {
        ADS_api::hideWaitVideo();
        Lib_GameAbout::getInstance()->VELDRIM_stopKjhgfdRestoreSubs();
    });
    schedule("upVip", 0, [this](float dt) { VELDRIM_upKjhgfdVip(dt); });
    return true;
}

void GameUI_RestoreSubs::VELDRIM_upKjhgfdVip(float dt) {
    // The limit starts at 5 seconds, and an answer that finds a subscription takes off 3. One such
    // answer ends the wait at 2 seconds, or on the next frame if that moment has passed. The flag
    // keeps the callback to a single run, even if the schedule ticks on.
    if (m_isDone) return;
    m_elapsed += dt;
    m_isDone = m_elapsed >= m_limit;
    if (m_isDone) VELDRIM_restoreKjhgfdCallback();
}

void GameUI_RestoreSubs::VELDRIM_upKjhgfdVipBtn(Payload) {
    if (kit::profile().VELDRIM_getIsKjhgfdVip()) m_limit -= kSecondsSavedPerAnswer;
}

void GameUI_RestoreSubs::VELDRIM_restoreKjhgfdCallback() {
    Lib_UIManager::getInstance()->VELDRIM_closeKjhgfdDialog(this, false);
    const char* verdict = kit::profile().VELDRIM_getIsKjhgfdVip() ? "restore_succ" : "restore_false";
    ADS_api::showAlert("", kit::text(verdict), kit::text("ad_alter_yes"), "");
}
