#pragma once

#include <deque>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Sprite;
struct ImageData;
}  // namespace engine

/// Where a crop's produce sets off from at a harvest.
struct HarvestInfo {
    /// In the crop's own space.
    std::deque<engine::Vec2> m_dequePoints;
    /// How many pieces fly.
    int m_nCount = 0;
};

/// A run of levels on the map and the field that they make grow. Its nodes belong to the chapter's page.
struct FarmInfo {
    /// Takes what the farm's first crop carries. Its text is "NAME-x,y,x,y,COUNT-x,y,COUNT...", a path to a piece.
    void readCropData(const engine::ImageData& data);

    std::deque<engine::Sprite*> m_dequeCrops;
    std::deque<engine::Button*> m_dequeLevelButtons;
    int m_nStartLevel = 0;
    /// One past the last.
    int m_nEndLevel = 0;
    float m_fSwayAngle = 0;
    std::string m_sResourceDir;
    std::string m_sCropName;
    /// By a crop's piece number, less one.
    std::deque<HarvestInfo> m_dequeHarvestInfo;
};
