#pragma once

#include <algorithm>
#include <cmath>

/// The number on a coin label, which rolls to a new amount at a steady pace. Its owner steps it and writes the label.
class CoinCounter {
public:
    int shown() const { return m_shown; }
    int target() const { return m_target; }

    void jumpTo(int coins) { m_shown = m_target = coins; }
    void rollTo(int coins, float seconds) {
        m_target = coins;
        m_coinsPerSecond = std::ceil(std::abs(static_cast<double>(coins) - m_shown) / seconds);
    }

    /// Moves on by whole coins. False when it was at rest already.
    bool step(float dt) {
        if (m_shown == m_target) return false;
        const double stride = std::ceil(m_coinsPerSecond * dt);
        m_shown = static_cast<int>(std::clamp<double>(m_target, m_shown - stride, m_shown + stride));
        return true;
    }

private:
    int m_shown = 0;
    int m_target = 0;
    double m_coinsPerSecond = 0;
};
