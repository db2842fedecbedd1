/*
 * Makes random edits to a fuzz input in place, either by token or by byte. Both public functions
 * pick a place in the text and edit there. The choices all come from the caller's generator, so
 * the same text and seed give the same edit.
 */
#include "tools/fuzz/targets/Mutate.h"

#include <algorithm>
#include <string_view>

namespace fuzz {

namespace {

constexpr std::string_view kDigits = "0123456789";
/// Every code of a cell, a piece or an obstacle is below this.
constexpr unsigned kSmallNumbers = 100;
constexpr unsigned kTinyNumbers = 10;

constexpr const char* kOddValues[] = {
    "0",
    "-1",
    "0.5",
    "401",
    "65536",
    "2147483647",
    "2147483646",
    "-2147483648",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775808",
    "3e38",
    "-3e38",
    "1e300",
    "null",
    "true",
    "[]",
    "{}",
    "\"\"",
    "nan",
    "%s%n",
};

std::string anyValue(std::mt19937& random) {
    switch (random() % 3) {
        case 0: return std::to_string(random() % kTinyNumbers);
        case 1: return std::to_string(random() % kSmallNumbers);
        default: return kOddValues[random() % std::size(kOddValues)];
    }
}

std::size_t anyPlace(const std::string& text, std::mt19937& random) {
    return random() % (text.size() + 1);
}

void replaceNumber(std::string& text, std::mt19937& random) {
    // The search starts anywhere, so it can land inside a number: in 451 a start at the 5 keeps
    // the 4 and swaps only 51. A minus sign is no digit and stays.
    const std::size_t start = text.find_first_of(kDigits, anyPlace(text, random));
    if (start == std::string::npos) return;
    const std::size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
    text.replace(start, end - start, anyValue(random));
}

void dropOrDoubleLine(std::string& text, std::mt19937& random) {
    // The piece runs from one line break up to the next, so the first line is never dropped or
    // doubled.
    const std::size_t start = text.find('\n', anyPlace(text, random));
    if (start == std::string::npos) return;
    const std::string line = text.substr(start, text.find('\n', start + 1) - start);
    text.replace(start, line.size(), random() % 2 == 0 ? "" : line + line);
}

}  // namespace

void mutateToken(std::string& text, std::mt19937& random) {
    constexpr unsigned kLineOdds = 6;
    random() % kLineOdds == 0 ? dropOrDoubleLine(text, random) : replaceNumber(text, random);
}

void mutateBytes(std::string& text, std::mt19937& random) {
    const std::size_t place = anyPlace(text, random);
    const auto byte = static_cast<char>(random());
    switch (random() % 3) {
        // The place may be the text's end, where nothing is overwritten and the byte is appended.
        case 0: text.replace(place, 1, 1, byte); break;
        case 1: text.insert(place, 1, byte); break;
        default: text.resize(place);
    }
}

}  // namespace fuzz
