#pragma once

#include "engine/scene/Sprite.h"
#include "game/state/BoardTypes.h"

/// What lies on a cell under its piece: ice, grass, dust, jelly or the turf over a bottom piece. A child of the board
/// picture until its last layer is gone.
class ZUVOCoveredItem : public engine::Sprite {
public:
    /// Null for a type without a picture.
    static engine::Ref<ZUVOCoveredItem> create(CoverType type);
    virtual bool init(CoverType type);

    /// Takes a layer off ice or turf, and returns what is left.
    virtual CoverType disappear();
    virtual CoverType getCoverType() const { return m_eCoverType; }
    static bool VELDRIM_isCoverKjhgfdFreezeType(CoverType type) { return isIceCover(type); }

    /// `position` is in the parent's space.
    void VELDRIM_updateTheKjhgfdCandySum(int code, int count, engine::Vec2 position, BombType bomb);

private:
    CoverType m_eCoverType = CoverNone;
};
