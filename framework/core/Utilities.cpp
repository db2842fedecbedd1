/*
 * Free functions for clock readings and text conversion, thin layers over the string and time
 * tools.
 */
#include "framework/core/Utilities.h"

#include <cstdlib>

#include "framework/core/Lib_StringTools.h"
#include "framework/core/Lib_TimeTools.h"

using namespace Brelith;

int getCurrentTimeMills() {
    constexpr int kMillisPerHour = 3'600'000;
    // The time since the last full hour, from 0 to 3,599,999: 13:00:02.500 gives 2500.
    return Lib_TimeTools::VELDRIM_getKjhgfdLocalTimes().millisecondOfDay() % kMillisPerHour;
}

std::string getCurrentDate() {
    const Lib_MyTime now = Lib_TimeTools::VELDRIM_getKjhgfdNowTime();
    return Lib_StringTools::VELDRIM_formatKjhgfd("%d-%02d-%02d", now.m_nYear, now.m_nMonth, now.m_nDay);
}

unsigned long str2UnsignedLong(const std::string& text) {
    // Text that starts with no number gives 0, and one too large gives ULONG_MAX.
    return std::strtoul(text.c_str(), nullptr, 10);
}

std::string unsignedLong2Str(unsigned long value) {
    return Lib_StringTools::VELDRIM_toKjhgfdString(value);
}

std::string chars2String(const std::vector<char>& bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (!text.empty()) text += '\0';
    return text;
}

std::vector<std::string> splitString(std::string text, const std::string& separator) {
    // The split yields no piece after a final separator, so one more is added to keep an empty
    // last field: "a," becomes "a,," and gives "a" and "".
    text += separator;
    const Lib_StringTools::Fields fields = Lib_StringTools::VELDRIM_splitKjhgfd(text, separator);
    return {fields.begin(), fields.end()};
}
