#pragma once

#include <string>

namespace Brelith {

/// Maths operations around the game's one random engine, a minimal-standard generator whose state starts at 1.
/// The range rules are written out here, so that a seed gives the same game with every standard library.
/// Draws belong on the frame thread.
class Lib_MathTools {
public:
    /// The function that the evaluator applies to a value, in radians.
    enum class MathStype { None, Sin, Cos, Tan, ArcSin, ArcCos, ArcTan };

    static void VELDRIM_setKjhgfdTimeSeed(long long seed);

    // Uniform draws. Both bounds are included and may come in either order; equal bounds don't step the engine.
    static int VELDRIM_randKjhgfdIntNum(int a, int b);
    static int VELDRIM_randKjhgfdIntNum(int b);
    /// From 0 to 2147483647.
    static int VELDRIM_randKjhgfdIntNum();
    static float VELDRIM_randKjhgfdFloatNum(float a, float b);
    static float VELDRIM_randKjhgfdFloatNum(float b);
    /// From 0 to 1.
    static float VELDRIM_randKjhgfdFloatNum();

    // Normal draws, not limited to the bounds. Two bounds lie two deviations either side of the mean; one bound is
    // twice the mean, with deviation 1; without any the draw is standard.
    static int VELDRIM_randKjhgfdIntWithGND(int a, int b);
    static int VELDRIM_randKjhgfdIntWithGND(int b);
    static int VELDRIM_randKjhgfdIntWithGND();
    static float VELDRIM_randKjhgfdFloatWithGND(float a, float b);
    static float VELDRIM_randKjhgfdFloatWithGND(float b);
    static float VELDRIM_randKjhgfdFloatWithGND();

    static double VELDRIM_getKjhgfdMax(double a, double b);
    static double VELDRIM_getKjhgfdMin(double a, double b);
    /// The number of decimal digits, without the sign.
    static int VELDRIM_getKjhgfdNumBit(int n);
    /// 0 for x = 0.
    static float VELDRIM_logeKjhgfd(float x);
    static float VELDRIM_log10Kjhgfd(float x);
    static float VELDRIM_log2Kjhgfd(float x);
    /// -1 for a base that is not positive, 0 for x = 0.
    static float VELDRIM_lognKjhgfd(float base, float x);
    static float VELDRIM_expeKjhgfd(float x);
    static float VELDRIM_exp2Kjhgfd(float x);
    static float VELDRIM_exp10Kjhgfd(float x);
    /// 0 for a negative base.
    static float VELDRIM_expnKjhgfd(float base, float x);

    // The evaluator. Values travel as texts with six decimals; a missing operand is 0, and there is no unary sign.
    /// One of + - * / on two operands; any other operator gives 0.
    static std::string VELDRIM_mathKjhgfding(const std::string& a, const std::string& b, const std::string& operation);
    /// An expression without parentheses. A lone operand comes back as it is.
    static std::string VELDRIM_mathKjhgfdArithmetic(const std::string& expression);
    /// `function` of an expression with parentheses, sin, cos, tan, acsin, accos and actan. Empty when a ')' has no
    /// '('.
    static std::string VELDRIM_mathKjhgfdFunc(std::string expression, MathStype function = MathStype::None);
    /// Fills in an expression as printf does, then evaluates it.
    [[gnu::format(printf, 1, 2)]] static std::string VELDRIM_stringKjhgfdToFormula(const char* format, ...);
};

}  // namespace Brelith
