#pragma once

#include <algorithm>
#include <limits>

// Numbers come from saved files and tables, so they stop at the ends of an int's range instead of wrapping round.

/// Cuts towards zero. What is not a number gives the least int.
constexpr int saturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value > Limits::min() ? static_cast<int>(std::min<double>(value, Limits::max())) : Limits::min();
}

constexpr int saturatedSum(long long a, long long b) {
    return saturatedInt(static_cast<double>(a) + static_cast<double>(b));
}
