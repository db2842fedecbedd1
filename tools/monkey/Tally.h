#pragma once

#include <array>
#include <map>
#include <string>

namespace monkey {

/// Counts what a run has seen and done, by name. Its size is fixed, so it can lie in memory that processes share.
class Tally {
public:
    void count(const std::string& name);
    void addTo(std::map<std::string, long>& sums) const;

private:
    static constexpr std::size_t kMostNames = 128;
    static constexpr std::size_t kLongestName = 55;

    struct Entry {
        std::array<char, kLongestName + 1> name;
        long count;
    };

    std::array<Entry, kMostNames> m_entries{};
};

}  // namespace monkey
