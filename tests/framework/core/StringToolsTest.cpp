/*
 * Checks text helpers with small tables of inputs and exact results, mostly at the edges: empty
 * text, missing fields, numbers out of range and broken multi-byte characters. Most helpers only
 * depend on their arguments. The wide conversions also depend on the process locale, so that test
 * sets one and checks that it is still in force afterwards.
 */
#include <gmock/gmock.h>

#include <climits>
#include <clocale>

#include "framework/core/Lib_StringTools.h"
#include "framework/core/Utilities.h"

using Tools = Brelith::Lib_StringTools;
using testing::ElementsAre;

TEST(StringTools, SplitKeepsInnerEmptyFieldsButAddsNoLastOne) {
    const std::pair<const char*, Tools::Fields> cases[] = {
        {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,", {"a"}}, {",,", {"", ""}}, {"", {}}};
    for (const auto& [text, fields] : cases) EXPECT_EQ(Tools::VELDRIM_splitKjhgfd(text, ","), fields) << text;
    EXPECT_THAT(Tools::VELDRIM_splitKjhgfd("a::b:c", "::"), ElementsAre("a", "b:c"));
    EXPECT_THAT(Tools::VELDRIM_splitKjhgfd("ab", ""), ElementsAre("ab"));
    EXPECT_THAT(Tools::VELDRIM_splitKjhgfdToBoolArray("2|0|x", "|"), ElementsAre(true, false, false));
    // This splitter differs: it keeps the field after the last separator, so even empty text gives
    // one field.
    EXPECT_THAT(splitString("a,", ","), ElementsAre("a", ""));
    EXPECT_THAT(splitString("", ","), ElementsAre(""));
}

TEST(StringTools, NumbersAreReadFromTheirDecimalPrefixOnly) {
    EXPECT_EQ(Tools::VELDRIM_toKjhgfdInt(" \t-12x"), -12);
    // A number too large for an int is held at the limit.
    EXPECT_EQ(Tools::VELDRIM_toKjhgfdInt("99999999999"), INT_MAX);
    EXPECT_EQ(Tools::VELDRIM_toKjhgfdDouble(" 1.5e2,"), 150);
    // The C library would read infinity, not-a-number and 31 from the last three; here they count
    // as text without a number.
    for (const char* text : {"", "info", "nanny", "0x1F"}) EXPECT_EQ(Tools::VELDRIM_toKjhgfdDouble(text), 0) << text;
    // The percent sign is dropped wherever it stands, leaving 50, which is divided by 100.
    EXPECT_EQ(Tools::VELDRIM_stringKjhgfdToPerceFloat("5%0"), 0.5f);
    for (const char* text : {"12", "12.5", "12."}) EXPECT_TRUE(Tools::VELDRIM_isKjhgfdCanToNum(text)) << text;
    // A number needs a digit first and has at most one point; signs, spaces and exponents are
    // refused.
    for (const char* text : {"", ".5", "-3", " 3", "1e5", "1.2.3"}) {
        EXPECT_FALSE(Tools::VELDRIM_isKjhgfdCanToNum(text)) << text;
    }
}

TEST(StringTools, LargeNumbersAreGroupedOrShortened) {
    const std::pair<long long, const char*> grouped[] = {
        {0, "0"}, {-100, "-100"}, {-1000, "-1,000"}, {123456, "123,456"}, {4294967295, "4,294,967,295"}};
    for (const auto& [number, text] : grouped) EXPECT_EQ(Tools::VELDRIM_toKjhgfdThousandPlaceString(number), text);

    const std::tuple<long long, int, const char*> shortened[] = {
        {999, 1, "999"},      {1000, 0, "1K"},         {1999, 1, "1.9K"},     {999999, 1, "999.9K"},
        {1000000, 1, "1.0M"}, {-2500000, 2, "-2.50M"}, {3000000000, 0, "3KM"}};
    for (const auto& [number, decimals, text] : shortened) {
        EXPECT_EQ(Tools::VELDRIM_toKjhgfdScienceString(number, decimals), text);
    }
}

TEST(StringTools, FormatCutsALongText) {
    EXPECT_EQ(Tools::VELDRIM_formatKjhgfd("%s", std::string(20000, 'x').c_str()), std::string(10239, 'x'));
}

TEST(StringTools, IgnoringCaseDoesNotIgnoreLength) {
    EXPECT_TRUE(Tools::VELDRIM_isKjhgfdEqual("Res", "rES", true));
    EXPECT_FALSE(Tools::VELDRIM_isKjhgfdEqual("Res", "res", false));
    // When one text is the beginning of the other, the shorter one comes first.
    EXPECT_EQ(Tools::VELDRIM_compareKjhgfd("ab", "ABC", true), -1);
    EXPECT_EQ(Tools::VELDRIM_compareKjhgfd("abc", "", true), 1);
    // Ignoring case, bytes above 0x7F sort before the letters; with case they sort after them. A
    // list sorted one way cannot be searched the other way.
    EXPECT_EQ(Tools::VELDRIM_compareKjhgfd("\xE4", "a", true), -1);
    EXPECT_GT(Tools::VELDRIM_compareKjhgfd("\xE4", "a", false), 0);
    EXPECT_EQ(Tools::VELDRIM_findKjhgfd("a Pig", "PIG", true), 2);
    EXPECT_EQ(Tools::VELDRIM_findKjhgfd("a Pig", "PIG", false), -1);
}

TEST(StringTools, EditsTouchOnlyWhatTheyShould) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text does not loop for ever.
    EXPECT_EQ(Tools::VELDRIM_replaceKjhgfd("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Tools::VELDRIM_replaceKjhgfd("abc", "", "x"), "abc");
    // Only spaces are trimmed: the tab stops the trimming at the front.
    EXPECT_EQ(Tools::VELDRIM_trimKjhgfd("  \ta b "), "\ta b");
    EXPECT_EQ(Tools::VELDRIM_trimKjhgfd("  "), "");
    const std::pair<const char*, const char*> folded[] = {
        {"a/b/../c", "a/c"}, {"a/b/c/../../d", "a/d"}, {"x/a/b/..", "x/a"}, {"b/../c", "b/../c"}, {"/../c", "/../c"}};
    for (const auto& [path, result] : folded) EXPECT_EQ(Tools::VELDRIM_getKjhgfdFilePath(path), result);
    // The name starts with the last separator, which is kept.
    EXPECT_EQ(Tools::VELDRIM_getKjhgfdFileName("a\\ui/btn.png"), "/btn.png");
    EXPECT_EQ(Tools::VELDRIM_toKjhgfdFilePathString("/a/b/"), "\\a\\b");
}

TEST(StringTools, OnlyCompleteMultiByteCharactersAreCounted) {
    // The result counts bytes, not characters, and leaves out single-byte ones: 2 for é and 3 for
    // 农.
    EXPECT_EQ(Tools::VELDRIM_countKjhgfdUTF8("aé农"), 5);
    // Only é counts. The first lead byte is followed by a plain z, and the last character lacks
    // its third byte.
    EXPECT_EQ(Tools::VELDRIM_countKjhgfdUTF8("\xC3zé\xE5\x86"), 2);
    // The first two high bytes form a pair; the third has no partner and is not counted.
    EXPECT_EQ(Tools::VELDRIM_countKjhgfdGBK("a\xB0\xB0\xB0"), 2);
}

TEST(StringTools, WideConversionsFitLongCharactersAndKeepTheLocale) {
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    // The text is copied at once, because later setlocale calls may overwrite the buffer it comes
    // from.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(Tools::VELDRIM_wstringKjhgfdToString(L"农场消消乐"), "农场消消乐");
    // Conversion stops at the first invalid byte and keeps what came before, so the "!" is lost
    // too.
    EXPECT_EQ(Tools::VELDRIM_stringKjhgfdToWString("农场\xFF!"), L"农场");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
}
