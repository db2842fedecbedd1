/*
 * Builds or finds a chapter's page in a std::map, whose entries do not move, so the returned
 * pointer holds until that page is erased.
 */
#include "game/flow/SetLevelManager.h"

GameUI_SetLevel* SetLevelManager::VELDRIM_getKjhgfdSetLevel(int scene, int startLevel, GameUI_SelectLevel* map) {
    // A kept page ignores startLevel.
    const auto [entry, isNew] = m_mapSetLevel.try_emplace(scene, scene, startLevel);
    GameUI_SetLevel& page = entry->second;
    if (isNew) page.VELDRIM_initWidgetKjhgfd();
    page.VELDRIM_setUISelectKjhgfdLevel(map);
    return &page;
}
