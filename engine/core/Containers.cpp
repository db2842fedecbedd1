/*
 * Parses counted texts into numbers and flags, and finds, sets and removes dictionary entries by
 * scanning a vector, which keeps them in insertion order.
 */
#include "engine/core/Containers.h"

#include <climits>
#include <cstdlib>

namespace engine {

int String::toInt() const {
    // `long` may be wider than `int`, so "3000000000" becomes 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<long>(std::strtol(m_text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

float String::toFloat() const {
    return std::strtof(m_text.c_str(), nullptr);
}

bool String::toBool() const {
    return !m_text.empty() && m_text != "0" && m_text != "false";
}

Object* Dictionary::find(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        if (entry.key == key) return entry.value;
    }
    return nullptr;
}

const String& Dictionary::string(std::string_view key) const {
    // Static, so that the returned reference outlives the call.
    static const String empty("");
    const String* found = find<String>(key);
    return found ? *found : empty;
}

void Dictionary::set(std::string_view key, Object* value) {
    for (Entry& entry : m_entries) {
        if (entry.key != key) continue;
        // An existing key keeps its place in the order.
        entry.value = value;
        return;
    }
    m_entries.push_back({std::string(key), value});
}

void Dictionary::remove(std::string_view key) {
    std::erase_if(m_entries, [key](const Entry& entry) { return entry.key == key; });
}

}  // namespace engine
