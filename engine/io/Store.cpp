/*
 * Keeps all values as text in a map and passes changes on to a `StoreFile`. The setters write the
 * map and note each changed key; `flush` commits the noted keys, and the end of each frame calls
 * it too. After a failed commit the keys stay noted, and a countdown spaces out the retries at
 * frame end.
 */
#include "engine/io/Store.h"

#include "engine/core/FrameEnd.h"
#include "engine/io/StoreFile.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

/// A full disk shouldn't cost a failed write and a log line in every frame.
constexpr int kRetryFrames = 120;
// The shortest exact form of a double takes at most 24 characters, as in -1.7976931348623157e+308,
// so `setDouble` can't run out of room.
constexpr std::size_t kLongestNumber = 32;
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

template <typename Number>
Number parse(const std::string& text, Number fallback) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be one number in range: as an int, "12" gives 12, while "12px", "3.5"
    // and "99999999999" give the fallback.
    return error == std::errc() && stop == end ? number : fallback;
}

}  // namespace

Store::Store() {
    // The call-back holds `this`, which stays valid because `instance` never deletes the store.
    onFrameEnd([this] { flushAtFrameEnd(); });
}

// Defined here, where `StoreFile` is a complete type that the unique_ptr can delete.
Store::~Store() = default;

Store& Store::instance() {
    static auto* store = new Store;
    return *store;
}

std::optional<std::string> Store::open(const std::string& folder) {
    // The old file must go first: it holds the folder's lock, and opening the same folder again
    // would be refused.
    close();
    std::string error;
    m_file = StoreFile::open(folder, m_values, error);
    if (!m_file) {
        m_values.clear();
        return error;
    }
    // What could be saved from a damaged file is in no file now.
    if (!m_file->damageLosses().empty()) {
        // Loaded values don't count as changed, so without this the flush would have nothing to
        // commit.
        for (const auto& [key, value] : m_values) m_changedKeys.insert(key);
        flush();
    }
    return std::nullopt;
}

void Store::close() {
    flush();
    // Taken before the file is reset, since the current file's losses are read from it.
    m_earlierLosses = damageLosses();
    m_file.reset();
    m_values.clear();
    m_changedKeys.clear();
    m_trouble = SaveTrouble::None;
}

bool Store::wasDamaged() const {
    return m_file && !m_file->damageLosses().empty();
}

int Store::damagedFiles() const {
    return static_cast<int>(m_earlierLosses.size() + (m_file ? m_file->damageLosses().size() : 0));
}

std::vector<DamageLoss> Store::damageLosses() const {
    std::vector<DamageLoss> losses = m_earlierLosses;
    if (m_file) losses.insert(losses.end(), m_file->damageLosses().begin(), m_file->damageLosses().end());
    return losses;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

int Store::getInt(const std::string& key, int fallback) const {
    return parse(getString(key), fallback);
}

double Store::getDouble(const std::string& key, double fallback) const {
    return parse(getString(key), fallback);
}

float Store::getFloat(const std::string& key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

bool Store::getBool(const std::string& key, bool fallback) const {
    const std::string text = getString(key);
    // Text other than the two words gives the fallback.
    return text == kTrue || (text != kFalse && fallback);
}

void Store::setString(const std::string& key, std::string value) {
    const auto [entry, isNew] = m_values.try_emplace(key);
    // An equal value causes no commit. A new entry starts out empty, so without `isNew` an empty
    // text set on a missing key would never be saved.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    m_changedKeys.insert(key);
}

void Store::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Store::setDouble(const std::string& key, double value) {
    std::array<char, kLongestNumber> text{};
    setString(key, std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr));
}

void Store::setBool(const std::string& key, bool value) {
    setString(key, value ? kTrue : kFalse);
}

void Store::remove(const std::string& key) {
    // The key is noted though its value is gone; the commit finds no value for it and deletes the
    // row.
    if (m_values.erase(key) > 0) m_changedKeys.insert(key);
}

bool Store::flush() {
    // With no file open or nothing changed, the flush counts as a success.
    m_trouble = m_file && !m_changedKeys.empty() ? m_file->commit(m_values, m_changedKeys) : SaveTrouble::None;
    if (isFailing()) {
        m_framesUntilRetry = kRetryFrames;
        return false;
    }
    m_changedKeys.clear();
    m_framesUntilRetry = 0;
    return true;
}

void Store::flushAtFrameEnd() {
    // Only the flush at frame end waits: after a failure 120 frames pass and the next one tries
    // again. A direct `flush` tries at once.
    if (m_framesUntilRetry > 0) {
        --m_framesUntilRetry;
        return;
    }
    flush();
}

}  // namespace engine
