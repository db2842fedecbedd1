/*
 * Builds the screens that the map leads to and hands each dialog back as a counted Ref, leaving
 * the rest to the caller. The two chapter moves work differently: they go through GameUI_Next
 * themselves and return nothing.
 */
#include "game/flow/MapExits.h"

#include "framework/ui/Lib_UIManager.h"
#include "game/flow/GameUI_Harvest.h"
#include "game/flow/GameUI_Next.h"
#include "game/play/GameUI_GameReady.h"
#include "game/screens/GameUI_AdsTest.h"
#include "game/screens/GameUI_BuyVip.h"
#include "game/screens/GameUI_DailyBouns.h"
#include "game/screens/GameUI_Free.h"
#include "game/screens/GameUI_GameSetting1.h"
#include "game/screens/GameUI_Lottery.h"
#include "game/screens/GameUI_Pets.h"
#include "game/screens/GameUI_Shop.h"
#include "game/screens/GameUI_Tasks.h"

using namespace Brelith;

namespace mapExits {

Dialog settings() {
    return GameUI_GameSetting1::create();
}
Dialog vip() {
    return GameUI_BuyVip::create();
}
Dialog shop() {
    return GameUI_Shop::create();
}
Dialog pets() {
    return GameUI_Pets::create();
}
Dialog tasks() {
    return GameUI_Tasks::create();
}
Dialog freeCoins() {
    return GameUI_Free::create();
}
Dialog adsTest() {
    return GameUI_AdsTest::create();
}
Dialog dailyBonus() {
    return GameUI_DailyBouns::create();
}
Dialog lottery() {
    return GameUI_Lottery::create();
}
Dialog harvest(int farms) {
    return GameUI_Harvest::create(farms);
}
// Can be null, because GameUI_GameReady::create returns null when its init fails, so a caller has
// to test the result.
Dialog levelStart(int level) {
    return GameUI_GameReady::create(level);
}

void switchChapter(int leftScene, bool isForwards) {
    GameUI_Next::open(isForwards ? NextFollowingChapter : NextPreviousChapter, leftScene);
}

void walkIntoNextChapter() {
    // The temporary Ref from create lives until this whole call has ended, so the pointer from
    // get() stays valid while the manager takes over the scene.
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(GameUI_Next::create(NextMapAfterWin).get(),
                                                          TransitionType::FadeTilesToTopRight, {.duration = 1});
}

}  // namespace mapExits
