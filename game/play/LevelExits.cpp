#include "game/play/LevelExits.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/play/GameUI_GamePause.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/CommonData.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;

namespace exits {

void toPlayScreen() {
    Brelith::Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(makeNode<ZUVOGUISCENEPlay>());
}

void toMap() {
    log::warning("This build has no map");
}

void toMapAfterQuit() {
    toMap();
}

void toMapForReplay() {
    toMap();
}

void toMapAfterWin() {
    toMap();
}

void openShop() {
    log::warning("This build has no shop");
}

void openShopAtOnce() {
    openShop();
}

void openManual() {
    log::warning("This build has no manual");
}

void openPauseMenu() {
    kit::showDialog(GameUI_GamePause::create());
}

void openRatePrompt() {
    Notifications::instance().post(CommonData::m_sMessageUIWinNextInfo);
}

}  // namespace exits
