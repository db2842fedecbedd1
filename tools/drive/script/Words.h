#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace drive {

/// A line of a scenario, split at blanks. Double quotes hold a word together, and a '#' that begins a word begins a
/// comment. Asking for a word that is missing or malformed throws `std::runtime_error`.
class Words {
public:
    explicit Words(std::string line);

    std::size_t size() const { return m_words.size(); }
    bool empty() const { return m_words.empty(); }
    /// The words from `index` on.
    Words from(std::size_t index) const { return Words(raw(index)); }

    const std::string& text(std::size_t index) const;
    /// The line from that word on, quotes and all; empty when there are no more words.
    std::string raw(std::size_t index = 0) const;
    bool is(std::size_t index, const char* word) const { return index < size() && text(index) == word; }
    bool isNumber(std::size_t index) const;
    double number(std::size_t index) const;
    int integer(std::size_t index) const;
    /// A number of seconds, or one that ends in s, m, h or d. It may have a sign.
    double seconds(std::size_t index) const;
    /// "on" or "off".
    bool isOn(std::size_t index) const;

private:
    struct Word {
        std::string text;
        std::size_t start;
    };

    std::string m_line;
    std::vector<Word> m_words;
};

}  // namespace drive
