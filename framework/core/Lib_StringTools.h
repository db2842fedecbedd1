#pragma once

#include <cstdarg>
#include <deque>
#include <string>

namespace Brelith {

/// Stateless operations on byte strings. None of them reports an error: what can't be read as a number reads as 0.
class Lib_StringTools {
public:
    using Fields = std::deque<std::string>;

    // Numbers to text. Floats and doubles get six decimals.
    static std::string VELDRIM_toKjhgfdString(int value);
    static std::string VELDRIM_toKjhgfdString(long value);
    static std::string VELDRIM_toKjhgfdString(long long value);
    static std::string VELDRIM_toKjhgfdString(unsigned int value);
    static std::string VELDRIM_toKjhgfdString(unsigned long value);
    static std::string VELDRIM_toKjhgfdString(float value);
    static std::string VELDRIM_toKjhgfdString(double value);
    /// The first `count` bytes; empty for a null pointer or a count below 1.
    static std::string VELDRIM_toKjhgfdString(const char* bytes, int count);
    static std::string VELDRIM_toKjhgfdString(const unsigned char* bytes, int count);
    /// As printf, cut at 10239 bytes.
    [[gnu::format(printf, 1, 2)]] static std::string VELDRIM_formatKjhgfd(const char* format, ...);
    static std::string formatList(const char* format, va_list arguments);
    /// 1234567 becomes "1,234,567".
    static std::string VELDRIM_toKjhgfdThousandPlaceString(int value);
    static std::string VELDRIM_toKjhgfdThousandPlaceString(long value);
    static std::string VELDRIM_toKjhgfdThousandPlaceString(long long value);
    static std::string VELDRIM_toKjhgfdThousandPlaceString(unsigned int value);
    static void VELDRIM_toKjhgfdThousandPlaceString(std::string& text);
    /// 1500 becomes "1.5K"; the units are K, M and KM. Only the first decimal is ever other than 0.
    static std::string VELDRIM_toKjhgfdScienceString(int value, int decimals);
    static std::string VELDRIM_toKjhgfdScienceString(long value, int decimals);
    static std::string VELDRIM_toKjhgfdScienceString(long long value, int decimals);
    static std::string VELDRIM_toKjhgfdScienceString(unsigned int value, int decimals);
    /// The hexadecimal digit of a value from 0 to 15, in upper case.
    static char VELDRIM_charKjhgfdToHex(unsigned char value);

    // Text to numbers: white space is skipped and the longest decimal prefix is read.
    static int VELDRIM_toKjhgfdInt(const std::string& text);
    static long VELDRIM_toKjhgfdLong(const std::string& text);
    static long long VELDRIM_toKjhgfdLongLong(const std::string& text);
    static float VELDRIM_toKjhgfdFloat(const std::string& text);
    static double VELDRIM_toKjhgfdDouble(const std::string& text);
    /// "50%" reads as 0.5, "12.5" as 12.5.
    static float VELDRIM_stringKjhgfdToPerceFloat(const std::string& text);
    /// Whether the text is digits with at most one '.', which is not first. No sign, blank or exponent.
    static bool VELDRIM_isKjhgfdCanToNum(const std::string& text);

    // Lists.
    /// Keeps empty fields between separators and adds none for a trailing one. An empty separator splits nothing.
    static Fields VELDRIM_splitKjhgfd(const std::string& text, const std::string& separator);
    static std::deque<int> VELDRIM_toKjhgfdIntArray(const Fields& fields);
    static std::deque<long> VELDRIM_toKjhgfdLongArray(const Fields& fields);
    static std::deque<long long> VELDRIM_toKjhgfdLongLongArray(const Fields& fields);
    static std::deque<float> VELDRIM_toKjhgfdFloatArray(const Fields& fields);
    static std::deque<double> VELDRIM_toKjhgfdDoubleArray(const Fields& fields);
    static std::deque<bool> VELDRIM_toKjhgfdBoolArray(const Fields& fields);
    static std::deque<int> VELDRIM_splitKjhgfdToIntArray(const std::string& text, const std::string& separator);
    static std::deque<long> VELDRIM_splitKjhgfdToLongArray(const std::string& text, const std::string& separator);
    static std::deque<long long> VELDRIM_splitKjhgfdToLongLongArray(const std::string& text,
                                                                    const std::string& separator);
    static std::deque<float> VELDRIM_splitKjhgfdToFloatArray(const std::string& text, const std::string& separator);
    static std::deque<double> VELDRIM_splitKjhgfdToDoubleArray(const std::string& text, const std::string& separator);
    static std::deque<bool> VELDRIM_splitKjhgfdToBoolArray(const std::string& text, const std::string& separator);

    // Comparing and searching. Only ASCII letters have a case.
    static int VELDRIM_compareKjhgfd(const std::string& a, const std::string& b, bool ignoreCase = false);
    static bool VELDRIM_isKjhgfdEqual(const std::string& a, const std::string& b, bool ignoreCase = false);
    /// The position of the first occurrence, or -1.
    static int VELDRIM_findKjhgfd(const std::string& text, const std::string& sought, bool ignoreCase = false);
    static bool VELDRIM_isKjhgfdContain(const std::string& text, const std::string& sought, bool ignoreCase = false);

    // Editing.
    static std::string VELDRIM_toKjhgfdLowerString(const std::string& text);
    static std::string VELDRIM_toKjhgfdUpperString(const std::string& text);
    /// Replaces every occurrence, from the left; what was put in is not searched again.
    static std::string VELDRIM_replaceKjhgfd(const std::string& text, const std::string& sought,
                                             const std::string& replacement);
    /// Gives the text as it is. To take something out, replace it by "".
    static std::string VELDRIM_removeKjhgfdString(const std::string& text, const std::string& unwanted);
    /// Drops leading and trailing spaces, but no tabs or line breaks.
    static std::string VELDRIM_trimKjhgfd(const std::string& text);

    // Paths.
    /// Folds parent references: "a/b/../c" becomes "a/c".
    static std::string VELDRIM_getKjhgfdFilePath(const std::string& path);
    /// The tail from the last slash or backslash, that one included; empty when there is none.
    static std::string VELDRIM_getKjhgfdFileName(const std::string& path);
    /// The path with backslashes for slashes.
    static std::string VELDRIM_toKjhgfdFilePathString(const std::string& path);

    // Encodings.
    /// The length in bytes.
    static int VELDRIM_getKjhgfdStringCount(const std::string& text);
    /// The number of bytes that belong to multi-byte characters.
    static int VELDRIM_countKjhgfdUTF8(const char* text);
    static int VELDRIM_countKjhgfdGBK(const char* text);
    /// Both convert in the locale "chs" where the platform knows it, else in the current one, and stop at the first
    /// character that it lacks.
    static std::string VELDRIM_wstringKjhgfdToString(const std::wstring& text);
    static std::wstring VELDRIM_stringKjhgfdToWString(const std::string& text);
};

}  // namespace Brelith
