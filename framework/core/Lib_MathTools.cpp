/*
 * Draws random numbers from one global state and wraps logarithms and powers. The random methods
 * get their numbers from `draw`, which moves the state one step, and `uniform`, `unit` and
 * `normal` shape the result. Some of them draw again until a value fits, so adding or reordering
 * calls changes what later ones give for the same seed.
 */
#include "framework/core/Lib_MathTools.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include "framework/core/Saturate.h"

namespace Brelith {

namespace {

constexpr std::uint64_t kMultiplier = 16807;
constexpr std::uint64_t kModulus = 2147483647;
/// The largest value that `draw` gives.
constexpr std::uint64_t kLargestDraw = kModulus - 2;
constexpr float kUnitPerDraw = 0x1p-31f;

std::uint64_t g_state = 1;

/// Steps the engine; counts from 0, where its state counts from 1.
std::uint64_t draw() {
    // The product stays below 2^46, so it can't overflow. The modulus is prime, so a state from 1
    // to 2147483646 never becomes 0.
    g_state = g_state * kMultiplier % kModulus;
    return g_state - 1;
}

/// Uniform from 0 to `range`. Draws that would favour some results are thrown away.
std::uint64_t uniform(std::uint64_t range) {
    if (range == kLargestDraw) return draw();
    std::uint64_t value = 0;
    if (range < kLargestDraw) {
        // For a range of 5 the scaling is 2147483645 / 6 = 357913940. A draw of 1000000000 gives
        // 2, while the six draws from 2147483640 up would give 6 and are repeated.
        const std::uint64_t scaling = kLargestDraw / (range + 1);
        do {
            value = draw() / scaling;
        } while (value > range);
        return value;
    }
    do {
        // One draw can't cover this range, so a second one picks the high part. For 2147483647 the
        // high part is 0 or 1, and with 1 only the draws 0 and 1 are kept.
        const std::uint64_t high = uniform(range / (kLargestDraw + 1));
        value = high * (kLargestDraw + 1) + draw();
    } while (value > range);
    return value;
}

template <class Real>
Real unit() {
    // As a float the largest draws round up to 2^31, so the result can be exactly 1; as a double
    // it stays below 1.
    return static_cast<Real>(draw()) * kUnitPerDraw;
}

/// The polar method. Its second value is dropped, so that the engine's state is all that a draw depends on.
template <class Real>
Real normal(Real mean, Real deviation) {
    Real y = 0;
    Real square = 0;
    do {
        const Real x = 2 * unit<Real>() - 1;
        y = 2 * unit<Real>() - 1;
        // Points outside the unit circle are rejected, and so is the centre, whose logarithm would
        // be infinite.
        square = x * x + y * y;
    } while (square > 1 || square == 0);
    return mean + deviation * y * std::sqrt(-2 * std::log(square) / square);
}

template <class Real>
Real normalBetween(Real a, Real b) {
    // Bounds of 10 and 30 give a mean of 20 and a deviation of 5. Equal bounds don't step the
    // engine.
    return a == b ? a : normal<Real>((a + b) / 2, std::abs(b - a) / 4);
}

}  // namespace

void Lib_MathTools::VELDRIM_setKjhgfdTimeSeed(long long seed) {
    // A state of 0 would stay 0 for good, so seeds such as 0 and 2147483647 become 1.
    g_state = std::max<std::uint64_t>(static_cast<std::uint64_t>(seed) % kModulus, 1);
}

int Lib_MathTools::VELDRIM_randKjhgfdIntNum(int a, int b) {
    if (a == b) return a;
    // 64 bits are needed because the distance between two ints can exceed an int.
    const std::int64_t low = std::min(a, b);
    return static_cast<int>(low + static_cast<std::int64_t>(uniform(std::max(a, b) - low)));
}

int Lib_MathTools::VELDRIM_randKjhgfdIntNum(int b) {
    return VELDRIM_randKjhgfdIntNum(0, b);
}
int Lib_MathTools::VELDRIM_randKjhgfdIntNum() {
    return VELDRIM_randKjhgfdIntNum(0, INT_MAX);
}

float Lib_MathTools::VELDRIM_randKjhgfdFloatNum(float a, float b) {
    if (a == b) return a;
    return std::min(a, b) + std::abs(b - a) * unit<float>();
}

float Lib_MathTools::VELDRIM_randKjhgfdFloatNum(float b) {
    return VELDRIM_randKjhgfdFloatNum(0, b);
}
float Lib_MathTools::VELDRIM_randKjhgfdFloatNum() {
    return unit<float>();
}

int Lib_MathTools::VELDRIM_randKjhgfdIntWithGND(int a, int b) {
    // Working in double keeps `a + b` from overflowing an int.
    return saturatedInt(normalBetween<double>(a, b));
}
int Lib_MathTools::VELDRIM_randKjhgfdIntWithGND(int b) {
    return saturatedInt(normal<double>(b * 0.5, 1));
}
int Lib_MathTools::VELDRIM_randKjhgfdIntWithGND() {
    return saturatedInt(normal<double>(0, 1));
}
float Lib_MathTools::VELDRIM_randKjhgfdFloatWithGND(float a, float b) {
    return normalBetween(a, b);
}
float Lib_MathTools::VELDRIM_randKjhgfdFloatWithGND(float b) {
    return normal<float>(b / 2, 1);
}
float Lib_MathTools::VELDRIM_randKjhgfdFloatWithGND() {
    return normal<float>(0, 1);
}

double Lib_MathTools::VELDRIM_getKjhgfdMax(double a, double b) {
    return std::max(a, b);
}
double Lib_MathTools::VELDRIM_getKjhgfdMin(double a, double b) {
    return std::min(a, b);
}

int Lib_MathTools::VELDRIM_getKjhgfdNumBit(int n) {
    // Starting at 1 gives 0 its one digit. Division works on negatives too: -250 goes to -25, -2
    // and 0, which makes 3.
    int digits = 1;
    while ((n /= 10) != 0) ++digits;
    return digits;
}

float Lib_MathTools::VELDRIM_logeKjhgfd(float x) {
    return x == 0 ? 0 : std::log(x);
}
float Lib_MathTools::VELDRIM_log10Kjhgfd(float x) {
    return std::log10(x);
}
float Lib_MathTools::VELDRIM_log2Kjhgfd(float x) {
    return static_cast<float>(std::log(x) / std::log(2.0));
}

float Lib_MathTools::VELDRIM_lognKjhgfd(float base, float x) {
    if (base <= 0) return -1;
    return x == 0 ? 0 : std::log(x) / std::log(base);
}

float Lib_MathTools::VELDRIM_expeKjhgfd(float x) {
    return std::exp(x);
}
float Lib_MathTools::VELDRIM_exp2Kjhgfd(float x) {
    return static_cast<float>(std::pow(2.0, x));
}
float Lib_MathTools::VELDRIM_exp10Kjhgfd(float x) {
    return static_cast<float>(std::pow(10.0, x));
}
float Lib_MathTools::VELDRIM_expnKjhgfd(float base, float x) {
    return base < 0 ? 0 : std::pow(base, x);
}

}  // namespace Brelith
