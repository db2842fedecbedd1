/*
 * Evaluates a formula by rewriting its text until one number is left. `VELDRIM_mathKjhgfdFunc`
 * replaces each parenthesised group, with any function name before it, by its value, calling
 * itself for the inside. What remains is flat and is split into tokens, which are reduced operator
 * by operator. Results pass between the steps as text, so each step rounds to the decimals that
 * the text holds.
 */
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_StringTools.h"

namespace Brelith {

namespace {

using MathStype = Lib_MathTools::MathStype;

/// Stands for the sign of a group's negative result while it is spliced back in, where a '-' would be taken for an
/// operator and "2*(1-4)" would come to -3.
constexpr char kSign = '\x01';

// Links the name found before a '(' to the type that the recursive call receives and to the
// function applied at its end.
struct Function {
    std::string_view name;
    MathStype type;
    float (*apply)(float);
};

// The arc functions come first, since their names end in the plain ones.
constexpr std::array<Function, 6> kFunctions{{
    {"acsin", MathStype::ArcSin, [](float x) { return std::asin(x); }},
    {"accos", MathStype::ArcCos, [](float x) { return std::acos(x); }},
    {"actan", MathStype::ArcTan, [](float x) { return std::atan(x); }},
    {"sin", MathStype::Sin, [](float x) { return std::sin(x); }},
    {"cos", MathStype::Cos, [](float x) { return std::cos(x); }},
    {"tan", MathStype::Tan, [](float x) { return std::tan(x); }},
}};

Function functionEnding(std::string_view text) {
    for (const Function& function : kFunctions) {
        if (text.ends_with(function.name)) return function;
    }
    // The empty name has length 0, so the caller then replaces just the parentheses and their
    // content.
    return {"", MathStype::None, nullptr};
}

float apply(MathStype type, float value) {
    for (const Function& function : kFunctions) {
        if (function.type == type) return function.apply(value);
    }
    // `None` has no row in the table, so a plain group keeps its value.
    return value;
}

float readOperand(std::string text) {
    if (text.starts_with(kSign)) text.front() = '-';
    return Lib_StringTools::VELDRIM_toKjhgfdFloat(text);
}

/// Operands at the even places, some of them empty, with an operator between each two.
std::vector<std::string> tokensOf(const std::string& expression) {
    // Starting with one empty token gives a leading operator a left operand: "-3+5" becomes "",
    // "-", "3", "+", "5", and the empty text counts as 0. The number of tokens is always odd.
    std::vector<std::string> tokens(1);
    for (const char c : expression) {
        if (std::string_view("+-*/").find(c) == std::string_view::npos) {
            tokens.back() += c;
        } else {
            tokens.emplace_back(1, c);
            tokens.emplace_back();
        }
    }
    return tokens;
}

void reduce(std::vector<std::string>& tokens, std::string_view operators) {
    for (auto token = tokens.begin() + 1; token != tokens.end();) {
        if (operators.find(*token) == std::string_view::npos) {
            // Two steps lead to the next operator or exactly to the end, because the number of
            // tokens is odd.
            token += 2;
        } else {
            token[-1] = Lib_MathTools::VELDRIM_mathKjhgfding(token[-1], token[1], *token);
            // The result has replaced the left operand, and erasing gives the next operator, so
            // equal ranks go from left to right: "8-3-2" becomes 5-2, then 3.
            token = tokens.erase(token, token + 2);
        }
    }
}

/// The '(' that matches the ')' at `close`, or npos.
std::size_t openingOf(const std::string& expression, std::size_t close) {
    int depth = 0;
    // The scan starts on the ')' itself, which brings the depth to 1; each further ')' needs a '('
    // of its own before the match.
    for (std::size_t at = close + 1; at-- > 0;) {
        if (expression[at] == ')') ++depth;
        if (expression[at] == '(' && --depth == 0) return at;
    }
    return std::string::npos;
}

}  // namespace

std::string Lib_MathTools::VELDRIM_mathKjhgfding(const std::string& a, const std::string& b,
                                                 const std::string& operation) {
    const float left = readOperand(a);
    const float right = readOperand(b);
    float result = 0;
    if (operation == "+") result = left + right;
    if (operation == "-") result = left - right;
    if (operation == "*") result = left * right;
    if (operation == "/") result = left / right;
    return Lib_StringTools::VELDRIM_toKjhgfdString(result);
}

std::string Lib_MathTools::VELDRIM_mathKjhgfdArithmetic(const std::string& expression) {
    std::vector<std::string> tokens = tokensOf(expression);
    // The order of these two passes is what gives precedence: "1+2*3" becomes 1+6, then 7.
    reduce(tokens, "*/");
    reduce(tokens, "+-");
    return tokens.front();
}

std::string Lib_MathTools::VELDRIM_mathKjhgfdFunc(std::string expression, MathStype function) {
    // The last ')' closes an outermost group, and the recursion deals with those nested in it. The
    // value put in its place has no parentheses, so each round leaves fewer and the loop ends.
    for (std::size_t close = expression.rfind(')'); close != std::string::npos; close = expression.rfind(')')) {
        const std::size_t open = openingOf(expression, close);
        if (open == std::string::npos) return {};
        const Function named = functionEnding(std::string_view(expression).substr(0, open));
        std::string value = VELDRIM_mathKjhgfdFunc(expression.substr(open + 1, close - open - 1), named.type);
        if (value.starts_with('-')) value.front() = kSign;
        // The function name goes along with its group. In "2*sin(0)" the '(' is at 5 and the name
        // has 3 letters, so the replacement starts at 2 and gives "2*0.000000".
        const std::size_t start = open - named.name.size();
        expression.replace(start, close + 1 - start, value);
    }
    // For a formula that is one negative group, such as "(1-4)", the operand still carries the
    // sign mark, which `readOperand` turns back into '-'.
    const float value = readOperand(VELDRIM_mathKjhgfdArithmetic(expression));
    return Lib_StringTools::VELDRIM_toKjhgfdString(apply(function, value));
}

std::string Lib_MathTools::VELDRIM_stringKjhgfdToFormula(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string expression = Lib_StringTools::formatList(format, arguments);
    va_end(arguments);
    return VELDRIM_mathKjhgfdFunc(std::move(expression));
}

}  // namespace Brelith
