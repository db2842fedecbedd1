#pragma once

#include <map>

#include "framework/core/Lib_Singleton.h"
#include "game/flow/GameUI_SetLevel.h"

/// Keeps at most one page for each chapter, until it is told to let go of it. Lives as long as the process.
class SetLevelManager : public Brelith::Lib_Singleton<SetLevelManager> {
public:
    /// Builds the page unless it is kept already, and hands it to the map. Never null.
    GameUI_SetLevel* VELDRIM_getKjhgfdSetLevel(int scene, int startLevel, GameUI_SelectLevel* map);
    void VELDRIM_removeKjhgfdLevel(int scene) { m_mapSetLevel.erase(scene); }
    void removeAllLevels() { m_mapSetLevel.clear(); }
    std::size_t keptPages() const { return m_mapSetLevel.size(); }

    /// The level from which the map has side buttons.
    const int& VELDRIM_getKjhgfdOpenLevel() const { return m_nOpenLevel; }

private:
    std::map<int, GameUI_SetLevel> m_mapSetLevel;
    int m_nOpenLevel = 6;
};
