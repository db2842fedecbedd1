/*
 * Gathers the ways out of a level, so that callers need not know the screens behind them. Scene
 * changes go through GameUI_Next with a destination, and dialogs are created and handed to the
 * screen kit.
 */
#include "game/play/LevelExits.h"

#include "framework/ui/Lib_UIManager.h"
#include "game/flow/GameUI_Next.h"
#include "game/screens/GameUI_Contact.h"
#include "game/screens/GameUI_GameHelp.h"
#include "game/screens/GameUI_GameSetting2.h"
#include "game/screens/GameUI_Shop.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"

using namespace Brelith;
using namespace engine;

namespace exits {

// Passes on the scene selected in the profile, so that selection must be made before the call.
void toPlayScreen() {
    GameUI_Next::open(NextPlayScreen, kit::profile().VELDRIM_getNowSelectKjhgfdScene());
}

void toMap() {
    GameUI_Next::open(NextMapAfterLeaving);
}

// Builds the transition layer itself, because this way out sets its own effect and a duration of 1
// second.
void toMapAfterQuit() {
    const auto next = GameUI_Next::create(NextMapAfterLeaving, TransitionType::FadeTilesToTopRight, {.duration = 1});
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(next.get());
}

void toMapForReplay() {
    GameUI_Next::open(NextMapForReplay);
}

void toMapAfterWin() {
    GameUI_Next::open(NextMapAfterWin);
}

void openShop() {
    kit::showDialog(GameUI_Shop::create());
}

// takeCoinsOrOpenShop comes here when the coins fall short.
void openShopAtOnce() {
    kit::showDialogAtOnce(GameUI_Shop::create());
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
