/*
 * Pins the random draws to exact numbers and checks digit counts, logarithms and the text
 * calculator at their edges. The draws share one engine, so each expected number depends on the
 * seed and on how many steps were taken since. A new draw placed between two checks shifts all the
 * exact values after it until the next seeding.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "framework/core/Lib_MathTools.h"

using Maths = Brelith::Lib_MathTools;

namespace {

/// The one range that hands out the engine's values themselves.
int nextState() {
    // These bounds are the lowest and highest engine values, so a value passes through without
    // being scaled.
    return Maths::VELDRIM_randKjhgfdIntNum(1, 2147483646);
}

}  // namespace

TEST(MathTools, TheEngineRunsItsFixedSequenceFromEverySeed) {
    // A range of one value takes no step: the sequence below still starts at 16807.
    EXPECT_EQ(Maths::VELDRIM_randKjhgfdIntNum(5, 5), 5);
    for (const int expected : {16807, 282475249, 1622650073}) EXPECT_EQ(nextState(), expected);

    // Seeds are reduced modulo 2147483647, and a remainder of 0 becomes 1. For example, 4294967296
    // is 2 * 2147483647 + 2 and gives state 2.
    const std::pair<long long, int> states[] = {{0, 1}, {2147483647, 1}, {2147483648, 1}, {4294967296, 2}};
    for (const auto& [seed, state] : states) {
        Maths::VELDRIM_setKjhgfdTimeSeed(seed);
        EXPECT_EQ(nextState(), 16807 * state) << seed;
    }
}

TEST(MathTools, RangesAreCutFromTheSequenceTheSameWayEverywhere) {
    // The bound 9 is included, so the engine's range is cut into ten parts. The values 16807,
    // 282475249 and 1622650073 lie at about 0.00, 0.13 and 0.76 of it, which gives 0, 1 and 7.
    // This needs an engine still in state 1.
    for (const int expected : {0, 1, 7}) EXPECT_EQ(Maths::VELDRIM_randKjhgfdIntNum(9), expected);

    Maths::VELDRIM_setKjhgfdTimeSeed(1);
    // This is the second value of the sequence, 282475249, less the engine's minimum of 1, so one
    // call takes two steps here.
    EXPECT_EQ(Maths::VELDRIM_randKjhgfdIntNum(), 282475248);

    Maths::VELDRIM_setKjhgfdTimeSeed(16807);
    // One step from 16807 gives 282475249; less 1 and divided by 2^31 that is about 0.1315, so the
    // result is near 2.526. The bounds may come in either order.
    EXPECT_EQ(Maths::VELDRIM_randKjhgfdFloatNum(6, 2), 2 + 4 * (282475248.0f * 0x1p-31f));
}

TEST(MathTools, DrawsCoverBothBoundsAndNothingElse) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Maths::VELDRIM_randKjhgfdIntNum(2, -1));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // The width of this range does not fit an int, so it must not be computed as one.
    EXPECT_NE(Maths::VELDRIM_randKjhgfdIntNum(INT_MIN, INT_MAX), Maths::VELDRIM_randKjhgfdIntNum(INT_MIN, INT_MAX));
}

TEST(MathTools, NormalDrawsHaveTheirMeanAndDeviation) {
    constexpr int kDraws = 20000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The bounds 30 and 10 give a mean of 20 and a deviation of 5, a quarter of their
        // distance.
        const double offset = Maths::VELDRIM_randKjhgfdFloatWithGND(30, 10) - 20;
        sum += offset;
        squares += offset * offset;
    }
    EXPECT_NEAR(sum / kDraws, 0, 0.15);
    EXPECT_NEAR(std::sqrt(squares / kDraws), 5, 0.15);
}

TEST(MathTools, DigitsAreCountedExactly) {
    // The sign is not counted. 99999999 would round up to 100000000 as a float and gain a digit,
    // and INT_MIN has no positive counterpart in an int.
    const std::pair<int, int> cases[] = {{0, 1}, {-7, 1}, {100, 3}, {99999999, 8}, {INT_MIN, 10}};
    for (const auto& [number, digits] : cases) EXPECT_EQ(Maths::VELDRIM_getKjhgfdNumBit(number), digits) << number;
}

TEST(MathTools, LogarithmsAndPowersGuardTheirDomains) {
    // A bad base gives -1 but a bad argument gives 0, which is also the logarithm of 1.
    EXPECT_EQ(Maths::VELDRIM_lognKjhgfd(0, 8), -1);
    EXPECT_EQ(Maths::VELDRIM_lognKjhgfd(2, 0), 0);
    EXPECT_FLOAT_EQ(Maths::VELDRIM_lognKjhgfd(2, 8), 3);
    EXPECT_EQ(Maths::VELDRIM_logeKjhgfd(0), 0);
    EXPECT_EQ(Maths::VELDRIM_expnKjhgfd(-2, 2), 0);
}

TEST(MathTools, ExpressionsFollowPrecedenceAndParentheses) {
    // Text without an operator comes back unchanged, while a computed result has six decimals. An
    // operand that is missing or no number counts as 0, and equal ranks go from left to right:
    // 8/2/2 is 2.
    const std::pair<const char*, const char*> arithmetic[] = {
        {"7", "7"},          {"", ""},           {"1+2*3", "7.000000"}, {"8/2/2", "2.000000"},
        {"1+x", "1.000000"}, {"1+", "1.000000"}, {"2*-3", "-3.000000"}, {"1-5+2", "-2.000000"}};
    for (const auto& [text, value] : arithmetic) EXPECT_EQ(Maths::VELDRIM_mathKjhgfdArithmetic(text), value) << text;

    // Inner results are put back as text with six decimals before the next step: acsin(1) becomes
    // 1.570796, the sum 4.570796 and the product 9.141592, where full precision would round to
    // 9.141593.
    const std::pair<const char*, const char*> nested[] = {{"(1+2)*3", "9.000000"},
                                                          {"2*(3+acsin(1))", "9.141592"},
                                                          {"cos(0)+(2)", "3.000000"},
                                                          {"(1+2", "2.000000"},
                                                          {"1+2)", ""},
                                                          {"2*(1-4)", "-6.000000"},
                                                          {"1-(1-4)", "4.000000"}};
    for (const auto& [text, value] : nested) EXPECT_EQ(Maths::VELDRIM_mathKjhgfdFunc(text), value) << text;
    EXPECT_EQ(Maths::VELDRIM_stringKjhgfdToFormula("%d*(1+%d)", 2, 3), "8.000000");
}
