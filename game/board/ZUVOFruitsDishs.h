#pragma once

#include "game/board/ChargedObstacle.h"

/// A 2x2 dish of eight fruits. Every hit takes one, and the empty dish is carried off.
class ZUVOFruitsDishs : public ChargedObstacle {
public:
    static engine::Ref<ZUVOFruitsDishs> create();
    bool init() override;

    /// Takes a fruit; false when none is left.
    bool VELDRIM_affectedKjhgfd();
    bool VELDRIM_isReadyToKjhgfdCollected() const override { return isFull() && !m_bIsCollected; }
    float disappear() override;

    virtual int getAffectedCountInOneMove() const { return m_nAffectedCountInOneMove; }
    virtual void setAffectedCountInOneMove(int count) { m_nAffectedCountInOneMove = count; }

private:
    void adopt(ZUVOMyObstructs& obstacle) override;

    int m_nAffectedCountInOneMove = 0;
    engine::Sprite* m_pDishSprite = nullptr;
    bool m_bIsCollected = false;
    std::vector<engine::Sprite*> m_pFruits;
};
