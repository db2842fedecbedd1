#include "game/play/LevelExits.h"

#include "engine/core/Log.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/screens/GameUI_Contact.h"
#include "game/screens/GameUI_GameHelp.h"
#include "game/screens/GameUI_GameSetting2.h"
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
    kit::showDialog(GameUI_GameHelp::create());
}

void openPauseMenu() {
    kit::showDialog(GameUI_GameSetting2::create());
}

void openRatePrompt() {
    kit::showDialog(GameUI_Contact::create());
}

}  // namespace exits
