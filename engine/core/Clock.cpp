/*
 * Serves calendar and steady time from the system's clocks or, after `useVirtual`, derives both
 * from one elapsed counter that `advance` moves.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

constexpr double kMicrosPerSecond = 1e6;

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

int64_t Clock::nowMicros() const {
    using namespace std::chrono;
    if (m_isVirtual) return m_virtualEpochMicros + m_virtualElapsedMicros;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::steadySeconds() const {
    using namespace std::chrono;
    if (m_isVirtual) return static_cast<double>(m_virtualElapsedMicros) / kMicrosPerSecond;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::useVirtual(int64_t millisSince1970) {
    m_virtualEpochMicros = millisSince1970 * 1000;
    m_virtualElapsedMicros = 0;
    // Set last, so a thread that sees the flag turn on also sees the epoch stored before it.
    m_isVirtual = true;
}

void Clock::advance(double seconds) {
    // Rounds to whole microseconds: 0.0166667 seconds adds 16667.
    m_virtualElapsedMicros += std::llround(seconds * kMicrosPerSecond);
}

}  // namespace engine
