#pragma once

// Sums with the game's timestamps, which are milliseconds since 1970 UTC. Any value from a saved file is safe here.

inline constexpr long long kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

constexpr long long dayNumber(long long timestamp) {
    return timestamp / kMillisecondsPerDay - (timestamp % kMillisecondsPerDay < 0 ? 1 : 0);
}

constexpr bool isSameDay(long long first, long long second) {
    return dayNumber(first) == dayNumber(second);
}

/// A time stored while the device's clock ran ahead is brought back to `now`. True when it was.
constexpr bool bringBack(long long& stored, long long now) {
    if (stored <= now) return false;
    stored = now;
    return true;
}

constexpr float secondsBetween(long long earlier, long long later) {
    return static_cast<float>(static_cast<double>(later) - static_cast<double>(earlier)) * 0.001f;
}
