#pragma once

#include "game/board/LargeObstacle.h"

namespace engine {
class Label;
}

/// A 2x2 object that counts eight hits, and leaves at the end of the move that brought the last one.
class ChargedObstacle : public LargeObstacle {
public:
    static constexpr int kFullCount = 8;

    int count() const { return m_nCount; }
    virtual bool VELDRIM_isReadyToKjhgfdCollected() const = 0;
    /// False from a counted hit until the next wave.
    virtual bool getCanBeAffact() const { return m_bCanBeAffact; }
    virtual void setCanBeAffact(bool can) { m_bCanBeAffact = can; }

protected:
    static constexpr float kLeaveSeconds = 0.8f;

    bool isFull() const { return m_nCount >= kFullCount; }
    void addCountLabel();
    void countHit();

private:
    bool m_bCanBeAffact = true;
    int m_nCount = 0;
    engine::Label* m_pCountLabel = nullptr;
};
