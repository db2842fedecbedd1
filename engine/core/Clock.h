#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The one source of time. It reads the system's clocks until a host makes it virtual; then it moves only with the
/// director's frames and when told to. It can be read on any thread.
class Clock {
public:
    static Clock& instance();

    /// The device's clock since 1970 UTC. The user can set it, so it may jump either way.
    int64_t nowMillis() const { return nowMicros() / 1000; }
    int64_t nowMicros() const;
    /// Seconds since some fixed moment. Never jumps.
    double steadySeconds() const;

    void useVirtual(int64_t millisSince1970);
    bool isVirtual() const { return m_isVirtual; }
    /// Lets virtual time pass.
    void advance(double seconds);
    /// Sets the virtual device clock forward or back, as a user would. No time passes.
    void jump(int64_t millis) { m_virtualEpochMicros += millis * 1000; }

private:
    std::atomic<bool> m_isVirtual = false;
    std::atomic<int64_t> m_virtualEpochMicros = 0;
    std::atomic<int64_t> m_virtualElapsedMicros = 0;
};

}  // namespace engine
