#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// A note of the last commit that a store made, kept in the lock file beside it.
///
/// SQLite takes a frame of its log that fails its checksum for the end of the log, and applies any log that lies beside
/// the file, so a damaged, cut-off or stranger's log would read as an older save without a word. Each store carries a
/// number of its own and counts its commits in its file, and the note repeats both after each commit. A store that
/// reads back as another store, or behind its note, lost what its log held. The note is written after the log is on
/// the disk, so a kill or a power loss leaves it at most behind the store, never ahead. It also holds how many entries
/// that commit left and their digests folded into one, so that a file can show that it lost none.
///
/// The note isn't synced, which would cost a second sync a save: the lock holds two, each with a check of its own,
/// and commits write them in turn, so a write torn or lost by a power cut leaves the one before, which is behind the
/// store and so no alarm. A lock of zeros, as a lost first write can leave it, holds no note.
struct StoreSeal {
    /// No store has this number: a note that can't be read carries it, so it matches none.
    static constexpr std::uint32_t kNoStore = 0;

    std::uint32_t store = kNoStore;
    std::uint32_t commits = 0;
    std::uint32_t entries = 0;
    /// The digests of the entries, each an exclusive or, so that one entry changes it alone.
    std::uint64_t digests = 0;

    /// Empty for a lock file that holds no note, as older games left it.
    static std::optional<StoreSeal> read(int lock);
    /// Writes this note in the place of the one before the one before, so that the one before stays.
    bool write(int lock) const;
    /// Writes this note in both places, where no note of an earlier commit or store may stay.
    bool writeAlone(int lock) const;
    std::string text() const;
    /// Whether a store that reads back as `found` has all that this note saw committed.
    bool isMetBy(const StoreSeal& found) const;
    /// Whether the note speaks of the very commit that `found` reads back as, and finds every entry of it there.
    bool isWholeIn(const StoreSeal& found) const;
    /// A number for a new store, never `kNoStore`.
    static std::uint32_t newStoreNumber();
};

}  // namespace engine
