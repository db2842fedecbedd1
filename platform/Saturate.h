#pragma once

#include <algorithm>
#include <limits>

/// Counters come from saved files, so sums stop at the ends of the range instead of wrapping round.
constexpr int saturatedSum(long long a, long long b) {
    return static_cast<int>(
        std::clamp<long long>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
