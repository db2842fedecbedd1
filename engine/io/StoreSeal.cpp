#include "engine/io/StoreSeal.h"

#include "engine/io/StoreRows.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <string>

namespace engine {
namespace {

constexpr const char* kFormat = "%08" PRIx32 " %08" PRIx32 " %08" PRIx32 " %016" PRIx64;
constexpr const char* kScanFormat = "%8" SCNx32 " %8" SCNx32 " %8" SCNx32 " %16" SCNx64;
/// Hex numbers of fixed width with a space between them: always this long, so a write replaces a whole note.
constexpr std::size_t kFieldsBytes = 3 * 9 + 16;
/// The fields, a space, their own check in hex and a line's end.
constexpr std::size_t kNoteBytes = kFieldsBytes + 1 + 8 + 1;
constexpr std::size_t kNotes = 2;
/// How the builds before the check left a note: the fields and a line's end, once.
constexpr std::size_t kUncheckedBytes = kFieldsBytes + 1;
/// Counts wrap; a store is behind its note by less than half of their range.
constexpr std::uint32_t kHalfRange = 1U << 31;

std::string fieldsOf(const StoreSeal& seal) {
    std::array<char, kFieldsBytes + 1> text{};
    std::snprintf(text.data(), text.size(), kFormat, seal.store, seal.commits, seal.entries, seal.digests);
    return text.data();
}

std::uint32_t checkOf(const std::string& fields) {
    return static_cast<std::uint32_t>(storeRows::digestOf("note", fields));
}

/// The fields with their check after them, as one note.
std::string lineOf(const std::string& fields, std::uint32_t check) {
    std::array<char, kNoteBytes - kFieldsBytes + 1> end{};
    std::snprintf(end.data(), end.size(), " %08" PRIx32 "\n", check);
    return fields + end.data();
}

/// The note in `text` when it reads to the letter as written, with its check unless it is from before checks.
std::optional<StoreSeal> parse(const std::string& text, bool isChecked) {
    StoreSeal seal;
    if (std::sscanf(text.c_str(), kScanFormat, &seal.store, &seal.commits, &seal.entries, &seal.digests) != 4) {
        return std::nullopt;
    }
    const std::string fields = fieldsOf(seal);
    const std::string expected = isChecked ? lineOf(fields, checkOf(fields)) : fields + '\n';
    return text == expected ? std::optional(seal) : std::nullopt;
}

}  // namespace

std::optional<StoreSeal> StoreSeal::read(int lock) {
    std::array<char, kNotes * kNoteBytes> bytes{};
    const ssize_t length = pread(lock, bytes.data(), bytes.size(), 0);
    // A note whose write was lost to a power cut can read as zeros, which say no more than an empty lock.
    if (length <= 0 || std::all_of(bytes.begin(), bytes.begin() + length, [](char byte) { return byte == 0; })) {
        return std::nullopt;
    }
    const std::string text(bytes.data(), static_cast<std::size_t>(length));
    if (text.size() == kUncheckedBytes) return parse(text, false).value_or(StoreSeal{});
    // A commit writes one of the two notes in turn, so a cut or torn write leaves the other one sound.
    std::optional<StoreSeal> latest;
    for (std::size_t at = 0; at + kNoteBytes <= text.size(); at += kNoteBytes) {
        const std::optional<StoreSeal> note = parse(text.substr(at, kNoteBytes), true);
        if (!note) continue;
        // Two sound notes of different stores accuse each other.
        if (latest && latest->store != note->store) return StoreSeal{};
        if (!latest || note->commits - latest->commits < kHalfRange) latest = note;
    }
    return latest.value_or(StoreSeal{});
}

std::string StoreSeal::text() const {
    const std::string fields = fieldsOf(*this);
    return lineOf(fields, checkOf(fields));
}

bool StoreSeal::write(int lock) const {
    const std::string note = text();
    const off_t at = static_cast<off_t>(commits % kNotes * kNoteBytes);
    return pwrite(lock, note.data(), note.size(), at) == static_cast<ssize_t>(note.size()) &&
           ftruncate(lock, static_cast<off_t>(kNotes * kNoteBytes)) == 0;
}

bool StoreSeal::writeAlone(int lock) const {
    std::string notes;
    for (std::size_t note = 0; note < kNotes; ++note) notes += text();
    return pwrite(lock, notes.data(), notes.size(), 0) == static_cast<ssize_t>(notes.size()) &&
           ftruncate(lock, static_cast<off_t>(notes.size())) == 0;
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
