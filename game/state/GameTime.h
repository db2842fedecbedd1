#pragma once

// Sums with the game's timestamps, which are milliseconds since 1970 UTC. Any value from a saved file is safe here.

inline constexpr long long kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

constexpr long long dayNumber(long long timestamp) {
    return timestamp / kMillisecondsPerDay - (timestamp % kMillisecondsPerDay < 0 ? 1 : 0);
}

constexpr bool isSameDay(long long first, long long second) {
    return dayNumber(first) == dayNumber(second);
}

constexpr float secondsBetween(long long earlier, long long later) {
    return static_cast<float>(static_cast<double>(later) - static_cast<double>(earlier)) * 0.001f;
}
