/*
 * Splits a script line into words and reads them as text, numbers, times or switches. The
 * constructor keeps each word without its quotes, along with the place where it begins in the
 * line, so text() gives the bare word and raw() the rest of the line as written. from() splits
 * that raw rest again, which gives the same words only because the quotes are still in it. The
 * readers get their word through text(), which throws if it is missing.
 */
#include "tools/drive/script/Words.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

namespace drive {
namespace {

constexpr const char* kBlanks = " \t\r";

// The whole text must be a number: "12x" fails because strtod() stops at the x, and "1e999"
// because it overflows to infinity. An empty text needs its own test, as `end` then points to the
// closing zero too.
std::optional<double> parseNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

[[noreturn]] void reject(const std::string& word, const char* expected) {
    throw std::runtime_error('"' + word + "\" is not " + expected);
}

}  // namespace

Words::Words(std::string line) : m_line(std::move(line)) {
    std::size_t at = 0;
    for (std::size_t start = 0; (start = m_line.find_first_not_of(kBlanks, at)) != std::string::npos;) {
        if (m_line[start] == '#') break;
        Word word{"", start};
        bool isQuoted = false;
        // A blank ends the word only outside quotes. Quotes may open anywhere, so a"b c"d is the
        // one word "ab cd", and a quote that is not closed runs to the end of the line.
        for (at = start; at < m_line.size() && (isQuoted || m_line.find_first_of(kBlanks, at) != at); ++at) {
            if (m_line[at] == '"') {
                isQuoted = !isQuoted;
            } else {
                word.text += m_line[at];
            }
        }
        m_words.push_back(std::move(word));
    }
    // `at` is just past the last word, so a comment and trailing blanks are cut off and raw()
    // never returns them.
    m_line.resize(at);
}

const std::string& Words::text(std::size_t index) const {
    if (index >= size()) throw std::runtime_error("an argument is missing");
    return m_words[index].text;
}

std::string Words::raw(std::size_t index) const {
    return index < size() ? m_line.substr(m_words[index].start) : "";
}

bool Words::isNumber(std::size_t index) const {
    return index < size() && parseNumber(text(index));
}

double Words::number(std::size_t index) const {
    if (const auto number = parseNumber(text(index))) return *number;
    reject(text(index), "a number");
}

int Words::integer(std::size_t index) const {
    const double value = number(index);
    // 2.5 is refused, while 1e3 is read as 1000. The range is tested before the cast, which would
    // be undefined for a value that an int can't hold.
    if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max())
        reject(text(index), "a whole number");
    return static_cast<int>(value);
}

double Words::seconds(std::size_t index) const {
    static const std::map<char, double> units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string& word = text(index);
    // The last letter chooses the factor: "5m" is 5 * 60 = 300 and "-1h" is -3600. "1.5" ends in
    // no unit and is read as seconds. A lone "s" leaves an empty count and is refused.
    const auto unit = word.empty() ? units.end() : units.find(word.back());
    const auto count = parseNumber(unit == units.end() ? word : word.substr(0, word.size() - 1));
    if (!count) reject(word, "a time such as 1.5, 90s, 5m, 2h or 1d");
    return unit == units.end() ? *count : *count * unit->second;
}

bool Words::isOn(std::size_t index) const {
    // Tested first, so that a misspelt word throws and is not taken for "off".
    if (text(index) != "on" && text(index) != "off") reject(text(index), "on or off");
    return text(index) == "on";
}

}  // namespace drive
