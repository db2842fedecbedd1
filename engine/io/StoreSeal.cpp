#include "engine/io/StoreSeal.h"

#include <unistd.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <string>

namespace engine {
namespace {

constexpr const char* kFormat = "%08" PRIx32 " %08" PRIx32 " %08" PRIx32 " %016" PRIx64 "\n";
constexpr const char* kScanFormat = "%8" SCNx32 " %8" SCNx32 " %8" SCNx32 " %16" SCNx64;
/// Hex numbers of fixed width with a space after each but the last, and a line's end: always this long, so a write
/// replaces the whole note.
constexpr std::size_t kNoteBytes = 3 * 9 + 17;
/// Counts wrap; a store is behind its note by less than half of their range.
constexpr std::uint32_t kHalfRange = 1U << 31;

}  // namespace

std::optional<StoreSeal> StoreSeal::read(int lock) {
    std::array<char, kNoteBytes + 2> text{};
    const ssize_t length = pread(lock, text.data(), kNoteBytes + 1, 0);
    if (length == 0) return std::nullopt;
    StoreSeal seal;
    const bool isParsed =
        length == static_cast<ssize_t>(kNoteBytes) &&
        std::sscanf(text.data(), kScanFormat, &seal.store, &seal.commits, &seal.entries, &seal.digests) == 4;
    // Only a note as this store writes it, to the letter, is believed.
    return isParsed && seal.text() == text.data() ? seal : StoreSeal{};
}

std::string StoreSeal::text() const {
    std::array<char, kNoteBytes + 1> text{};
    std::snprintf(text.data(), text.size(), kFormat, store, commits, entries, digests);
    return text.data();
}

bool StoreSeal::write(int lock) const {
    const std::string note = text();
    return pwrite(lock, note.data(), note.size(), 0) == static_cast<ssize_t>(note.size()) &&
           ftruncate(lock, static_cast<off_t>(note.size())) == 0;
}

bool StoreSeal::isMetBy(const StoreSeal& found) const {
    const std::uint32_t behind = commits - found.commits;
    return store != kNoStore && found.store == store && (behind == 0 || behind >= kHalfRange);
}

bool StoreSeal::isWholeIn(const StoreSeal& found) const {
    return store != kNoStore && found.store == store && found.commits == commits && found.entries == entries &&
           found.digests == digests;
}

std::uint32_t StoreSeal::newStoreNumber() {
    // SQLite keeps it as a signed number; a positive one reads the same everywhere.
    constexpr std::uint32_t kLargest = (1U << 31) - 1;
    std::random_device device;
    return std::uniform_int_distribution<std::uint32_t>(kNoStore + 1, kLargest)(device);
}

}  // namespace engine
