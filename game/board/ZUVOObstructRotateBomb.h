#pragma once

#include "game/board/ChargedObstacle.h"

/// A 2x2 bomb that lights one of its eight segments per wave and, when all are lit, clears the whole board.
class ZUVOObstructRotateBomb : public ChargedObstacle {
public:
    static engine::Ref<ZUVOObstructRotateBomb> create();
    bool init() override;

    void VELDRIM_affectedKjhgfd();
    bool VELDRIM_isReadyToKjhgfdCollected() const override { return isFull() && !m_bIsFired; }
    /// Its cells stay blocked until the blast reaches them.
    float disappear() override;

private:
    void adopt(ZUVOMyObstructs& obstacle) override;

    engine::Sprite* m_pBombSprite = nullptr;
    bool m_bIsFired = false;
    std::vector<engine::Sprite*> m_pSegments;
};
