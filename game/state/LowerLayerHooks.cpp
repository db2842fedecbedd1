/*
 * Fills the slots of GameHooks and the tablet query with lambdas that fetch their singleton when
 * they are called, not when they are set, so connecting makes none of those managers early.
 */
#include "game/state/LowerLayerHooks.h"

#include "framework/core/ZUVOArmaturesHelper.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "platform/GameHooks.h"

void connectLowerLayers() {
    GameHooks& hooks = GameHooks::instance();
    hooks.setVip = [](bool isVip) { ZUVOUsersManager::getInstance()->VELDRIM_setIsKjhgfdVip(isVip); };
    hooks.trueTimeKnown = [] { ZUVOUsersManager::getInstance()->bringStoredTimesBack(); };
    hooks.languageText = [](const char* key) { return ZUVO_GameData::getInstance()->text(key); };
    ZUVOArmaturesHelper::setTabletQuery([] { return ZUVODataManagers::getInstance()->getIsAIpadDevice(); });
}
