#pragma once

#include "game/board/LargeObstacle.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

/// The boss: a 2x2 monster with a life bar, on the board picture until its life is gone.
class ZUVOObstructMonster : public LargeObstacle {
public:
    static engine::Ref<ZUVOObstructMonster> create();
    bool init() override;

    virtual int getVELDRIM_Life() const { return m_nLife; }
    /// Sets the full life too.
    virtual void setVELDRIM_Life(int life);
    void VELDRIM_setKjhgfdChest(ZUVOGameChest* chest);

    void VELDRIM_damagedKjhgfdTo(int damage);
    void VELDRIM_updateKjhgfdMonsterLife();
    void VELDRIM_onDamageKjhgfdEnd() { m_bIsDamaging = false; }
    float disappear() override;

private:
    void adopt(ZUVOMyObstructs& obstacle) override;
    void wince();

    engine::Sprite* m_pBossSprite = nullptr;
    int m_nLife = 0;
    int m_nFullLife = 0;
    engine::Label* m_pLifeLabel = nullptr;
    bool m_bIsDamaging = false;
    engine::ProgressTimer* m_pLifeBar = nullptr;
    engine::Weak<ZUVOGameChest> m_pGameChest;
};
