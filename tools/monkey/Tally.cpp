/*
 * Counts in a fixed array that fills from the front, so the first entry with a zero count ends the
 * search.
 */
#include "tools/monkey/Tally.h"

#include <stdexcept>

namespace monkey {

void Tally::count(const std::string& name) {
    for (Entry& entry : m_entries) {
        // A free entry takes the name, cut to 55 characters, and then matches it.
        if (entry.count == 0) name.copy(entry.name.data(), kLongestName);
        if (name.compare(0, kLongestName, entry.name.data()) != 0) continue;
        ++entry.count;
        return;
    }
    throw std::length_error("the tally has no room for " + name);
}

void Tally::addTo(std::map<std::string, long>& sums) const {
    for (const Entry& entry : m_entries) {
        if (entry.count > 0) sums[entry.name.data()] += entry.count;
    }
}

}  // namespace monkey
