#pragma once

/// Every way from the play screen and the level dialogs to the rest of the game.
namespace exits {

// These replace the scene, through the transition layer.

void toPlayScreen();
/// The map, after a level that was not won or not started.
void toMap();
void toMapAfterQuit();
/// The map, which then offers the lost level again.
void toMapForReplay();
void toMapAfterWin();

// These open a dialog over the present scene.

void openShop();
void openShopAtOnce();
void openManual();
void openPauseMenu();
void openRatePrompt();

}  // namespace exits
