#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "framework/core/Lib_StringTools.h"
#include "framework/core/Saturate.h"

namespace Brelith {

namespace {

constexpr std::size_t kFormatBufferSize = 10240;
constexpr std::size_t kDigitsPerGroup = 3;

struct Unit {
    long long size;
    const char* name;
};
constexpr std::array<Unit, 3> kUnits{{{1'000'000'000, "KM"}, {1'000'000, "M"}, {1'000, "K"}}};

template <class T>
std::deque<T> convertEach(const Lib_StringTools::Fields& fields, auto convert) {
    std::deque<T> values;
    for (const std::string& field : fields) values.push_back(static_cast<T>(convert(field)));
    return values;
}

}  // namespace

std::string Lib_StringTools::VELDRIM_toKjhgfdString(int value) {
    return std::to_string(value);
}
std::string Lib_StringTools::VELDRIM_toKjhgfdString(long value) {
    return std::to_string(value);
}
std::string Lib_StringTools::VELDRIM_toKjhgfdString(long long value) {
    return std::to_string(value);
}
std::string Lib_StringTools::VELDRIM_toKjhgfdString(unsigned int value) {
    return std::to_string(value);
}
std::string Lib_StringTools::VELDRIM_toKjhgfdString(unsigned long value) {
    return std::to_string(value);
}
std::string Lib_StringTools::VELDRIM_toKjhgfdString(float value) {
    return VELDRIM_formatKjhgfd("%f", value);
}
std::string Lib_StringTools::VELDRIM_toKjhgfdString(double value) {
    return VELDRIM_formatKjhgfd("%f", value);
}

std::string Lib_StringTools::VELDRIM_toKjhgfdString(const char* bytes, int count) {
    return bytes && count > 0 ? std::string(bytes, count) : std::string();
}

std::string Lib_StringTools::VELDRIM_toKjhgfdString(const unsigned char* bytes, int count) {
    return VELDRIM_toKjhgfdString(reinterpret_cast<const char*>(bytes), count);
}

std::string Lib_StringTools::VELDRIM_formatKjhgfd(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string Lib_StringTools::formatList(const char* format, va_list arguments) {
    char buffer[kFormatBufferSize];
    return std::vsnprintf(buffer, sizeof buffer, format, arguments) < 0 ? "" : buffer;
}

std::string Lib_StringTools::VELDRIM_toKjhgfdThousandPlaceString(int value) {
    return VELDRIM_toKjhgfdThousandPlaceString(static_cast<long long>(value));
}

std::string Lib_StringTools::VELDRIM_toKjhgfdThousandPlaceString(long value) {
    return VELDRIM_toKjhgfdThousandPlaceString(static_cast<long long>(value));
}

std::string Lib_StringTools::VELDRIM_toKjhgfdThousandPlaceString(unsigned int value) {
    return VELDRIM_toKjhgfdThousandPlaceString(static_cast<long long>(value));
}

std::string Lib_StringTools::VELDRIM_toKjhgfdThousandPlaceString(long long value) {
    std::string text = std::to_string(value);
    VELDRIM_toKjhgfdThousandPlaceString(text);
    return text;
}

void Lib_StringTools::VELDRIM_toKjhgfdThousandPlaceString(std::string& text) {
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + kDigitsPerGroup; end -= kDigitsPerGroup) {
        text.insert(end - kDigitsPerGroup, 1, ',');
    }
}

std::string Lib_StringTools::VELDRIM_toKjhgfdScienceString(int value, int decimals) {
    return VELDRIM_toKjhgfdScienceString(static_cast<long long>(value), decimals);
}

std::string Lib_StringTools::VELDRIM_toKjhgfdScienceString(long value, int decimals) {
    return VELDRIM_toKjhgfdScienceString(static_cast<long long>(value), decimals);
}

std::string Lib_StringTools::VELDRIM_toKjhgfdScienceString(unsigned int value, int decimals) {
    return VELDRIM_toKjhgfdScienceString(static_cast<long long>(value), decimals);
}

std::string Lib_StringTools::VELDRIM_toKjhgfdScienceString(long long value, int decimals) {
    for (const Unit& unit : kUnits) {
        if (value / unit.size == 0) continue;
        const long long tenths = value / (unit.size / 10);
        return VELDRIM_formatKjhgfd("%.*f%s", decimals, static_cast<float>(tenths) / 10, unit.name);
    }
    return std::to_string(value);
}

char Lib_StringTools::VELDRIM_charKjhgfdToHex(unsigned char value) {
    return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}

int Lib_StringTools::VELDRIM_toKjhgfdInt(const std::string& text) {
    return saturatedInt(static_cast<double>(VELDRIM_toKjhgfdLongLong(text)));
}

long Lib_StringTools::VELDRIM_toKjhgfdLong(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

long long Lib_StringTools::VELDRIM_toKjhgfdLongLong(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

float Lib_StringTools::VELDRIM_toKjhgfdFloat(const std::string& text) {
    return static_cast<float>(VELDRIM_toKjhgfdDouble(text));
}

double Lib_StringTools::VELDRIM_toKjhgfdDouble(const std::string& text) {
    // Cut first, or words such as "info" and "nanny" would read as infinity and not-a-number.
    const std::string decimal = text.substr(0, text.find_first_not_of(" \t\n\v\f\r+-.eE0123456789"));
    return std::strtod(decimal.c_str(), nullptr);
}

float Lib_StringTools::VELDRIM_stringKjhgfdToPerceFloat(const std::string& text) {
    const std::size_t sign = text.find('%');
    if (sign == std::string::npos) return VELDRIM_toKjhgfdFloat(text);
    return VELDRIM_toKjhgfdFloat(std::string(text).erase(sign, 1)) / 100;
}

bool Lib_StringTools::VELDRIM_isKjhgfdCanToNum(const std::string& text) {
    return !text.empty() && text.front() != '.' && text.find_first_not_of(".0123456789") == std::string::npos &&
           std::ranges::count(text, '.') <= 1;
}

std::deque<int> Lib_StringTools::VELDRIM_toKjhgfdIntArray(const Fields& fields) {
    return convertEach<int>(fields, VELDRIM_toKjhgfdInt);
}

std::deque<long> Lib_StringTools::VELDRIM_toKjhgfdLongArray(const Fields& fields) {
    return convertEach<long>(fields, VELDRIM_toKjhgfdLong);
}

std::deque<long long> Lib_StringTools::VELDRIM_toKjhgfdLongLongArray(const Fields& fields) {
    return convertEach<long long>(fields, VELDRIM_toKjhgfdLongLong);
}

std::deque<float> Lib_StringTools::VELDRIM_toKjhgfdFloatArray(const Fields& fields) {
    return convertEach<float>(fields, VELDRIM_toKjhgfdFloat);
}

std::deque<double> Lib_StringTools::VELDRIM_toKjhgfdDoubleArray(const Fields& fields) {
    return convertEach<double>(fields, VELDRIM_toKjhgfdDouble);
}

std::deque<bool> Lib_StringTools::VELDRIM_toKjhgfdBoolArray(const Fields& fields) {
    return convertEach<bool>(fields, VELDRIM_toKjhgfdInt);
}

std::deque<int> Lib_StringTools::VELDRIM_splitKjhgfdToIntArray(const std::string& text, const std::string& separator) {
    return VELDRIM_toKjhgfdIntArray(VELDRIM_splitKjhgfd(text, separator));
}

std::deque<long> Lib_StringTools::VELDRIM_splitKjhgfdToLongArray(const std::string& text,
                                                                 const std::string& separator) {
    return VELDRIM_toKjhgfdLongArray(VELDRIM_splitKjhgfd(text, separator));
}

std::deque<long long> Lib_StringTools::VELDRIM_splitKjhgfdToLongLongArray(const std::string& text,
                                                                          const std::string& separator) {
    return VELDRIM_toKjhgfdLongLongArray(VELDRIM_splitKjhgfd(text, separator));
}

std::deque<float> Lib_StringTools::VELDRIM_splitKjhgfdToFloatArray(const std::string& text,
                                                                   const std::string& separator) {
    return VELDRIM_toKjhgfdFloatArray(VELDRIM_splitKjhgfd(text, separator));
}

std::deque<double> Lib_StringTools::VELDRIM_splitKjhgfdToDoubleArray(const std::string& text,
                                                                     const std::string& separator) {
    return VELDRIM_toKjhgfdDoubleArray(VELDRIM_splitKjhgfd(text, separator));
}

std::deque<bool> Lib_StringTools::VELDRIM_splitKjhgfdToBoolArray(const std::string& text,
                                                                 const std::string& separator) {
    return VELDRIM_toKjhgfdBoolArray(VELDRIM_splitKjhgfd(text, separator));
}

}  // namespace Brelith
