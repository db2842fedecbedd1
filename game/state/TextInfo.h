#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// A text style. Lengths are in design units.
struct TextInfo {
    bool m_bIsShadow = false;
    bool m_bIsOutline = false;
    /// Its alpha is not used.
    engine::Color4 m_cTextColor{255, 255, 255, 255};
    engine::Color4 m_cShadowColor{0, 0, 0, 255};
    engine::Size m_cShadowOffset{2, -2};
    int m_nShadowBlur = 1;
    engine::Color4 m_cOutlineColor{0, 0, 0, 255};
    int m_nOutlineSize = 1;
};
