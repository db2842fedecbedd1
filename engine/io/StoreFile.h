#pragma once

#include "engine/io/Store.h"
#include "engine/io/StoreSeal.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

/// The SQLite file behind the store, and the lock that keeps a second game out of its folder while it lives.
///
/// SQLite keeps no check of its own on what it stores, so every entry carries a digest of its key and value, and a
/// file is checked whole when it opens, with its log against the note of the last commit (`StoreSeal`). A file found
/// damaged, then or at any later commit, is set aside as it is, with its log, and a new file takes its place; the
/// caller's values then go to that file whole. Where the log alone let the file down, the file is read without it.
class StoreFile {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr const char* kFileName = "store.sqlite";

    /// Fills `values` from the file. Null on failure, and `error` then holds one line for the player. A damaged file
    /// leaves in `values` what could be read back sound of this store, the latest commit or an earlier one, or nothing.
    /// A file in the store's place that isn't a regular one, such as a pipe or a folder, is refused.
    static std::unique_ptr<StoreFile> open(const std::string& folder, Values& values, std::string& error);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Writes the given keys in one transaction; those that `values` lacks are deleted. Once a file has been replaced,
    /// every key of `values` is written, until that succeeds. Logs a failure, and never answers `Damage`.
    SaveTrouble commit(const Values& values, const std::set<std::string>& keys);
    /// What each damaged file that was set aside, at the opening or since, cost.
    const std::vector<DamageLoss>& damageLosses() const { return m_losses; }

private:
    StoreFile(std::string path, int lock) : m_path(std::move(path)), m_lock(lock) {}

    struct Loaded {
        /// An SQLite result code, `SQLITE_CORRUPT` also where only this store's own checks fail.
        int result;
        /// What a damaged file costs, once set aside, with what was left in the values.
        DamageLoss loss;
    };
    Loaded load(Values& values);
    /// What a damaged file costs, leaving in `values` what is worth keeping of it.
    DamageLoss damageLoss(Values& values, bool isWhole, bool isBehind) const;
    /// The first of the store's files that is there and isn't a regular file.
    std::optional<std::string> oddFile() const;
    /// Whether the header names file formats that this store writes. A file too short for a header passes.
    bool hasSoundVersions() const;
    /// Whether a file that says this of itself is the store that the note was written for.
    bool isOwnStore(const StoreSeal& found) const;
    /// Whether the log, with no note to check it against, makes another store of the file as it stands without it,
    /// which an older game's store also gets from a log: where the file says nothing of its own store, a log that
    /// names one is this store's only if it changes no value.
    bool isStrangersLog(const Values& values) const;
    /// The file as it stands without its log, when it is sound and this store's own.
    bool readWithoutLog(Values& values, StoreSeal& found) const;
    /// The file as it stands without its log, whichever store it is, when there is a log and the file is sound.
    bool readFileAlone(Values& values, StoreSeal& found) const;
    /// Forgets a note that speaks of another store than the file and its log, read whole as `m_found`.
    void forgetOthersNote();
    int addDigests(const Values& values);
    /// Gives a store from an older game a number of its own.
    void addNumber();
    /// Makes an empty store in its place, under another name first, so that a kill never leaves half of one.
    bool create();
    bool setAside(DamageLoss loss);
    std::string asideName(int number) const;
    /// The first number under which nothing has been set aside.
    int freeAsideNumber() const;
    /// Sets aside the companions of a store file that is missing.
    void setAsideOrphans();
    /// Sets a damaged file aside and opens a new one in its place.
    bool replace(DamageLoss loss);
    SaveTrouble write(const Values& values, const std::set<std::string>& keys);
    /// Brings the count and the digests of the entries up to a commit of `keys`.
    void tallyCommit(const Values& values, const std::set<std::string>& keys);
    SaveTrouble troubleOf(int result) const;
    /// Tries a write beside the store, to learn why one failed: the system's reason, or 0.
    int probeFolder() const;
    bool isWritable() const;
    bool execute(const std::string& sql);
    bool writeKey(const std::string& key, const std::string* value);

    std::string m_path;
    int m_lock;
    sqlite3* m_database = nullptr;
    /// The note found in the lock file, and then the one that this store wrote last.
    std::optional<StoreSeal> m_seal;
    /// What the open file says of itself.
    StoreSeal m_found;
    /// Of each entry in the file, for the note.
    std::map<std::string, std::uint64_t> m_digests;
    std::vector<DamageLoss> m_losses;
    bool m_isWholeWriteDue = false;
};

}  // namespace engine
