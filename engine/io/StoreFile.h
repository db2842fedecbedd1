#pragma once

#include "engine/io/Store.h"

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace engine {

/// The SQLite file behind the store, and the lock that keeps a second game out of its folder while it lives.
///
/// SQLite keeps no check of its own on what it stores, so every entry carries a digest of its key and value, and a
/// file is checked whole when it opens. A file found damaged, then or at any later commit, is set aside as it is, with
/// its log, and a new file takes its place; the caller's values then go to that file whole.
class StoreFile {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr const char* kFileName = "store.sqlite";

    /// Fills `values` from the file. Null on failure, and `error` then holds one line for the player. A damaged file
    /// leaves `values` as they were only when every entry was read and found sound; otherwise empty.
    static std::unique_ptr<StoreFile> open(const std::string& folder, Values& values, std::string& error);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Writes the given keys in one transaction; those that `values` lacks are deleted. Once a file has been replaced,
    /// every key of `values` is written, until that succeeds. Logs a failure, and never answers `Damage`.
    SaveTrouble commit(const Values& values, const std::set<std::string>& keys);
    /// How many damaged files were set aside, at the opening or since.
    int damagedFiles() const { return m_damagedFiles; }

private:
    StoreFile(std::string path, int lock) : m_path(std::move(path)), m_lock(lock) {}

    /// Answers an SQLite result code, `SQLITE_CORRUPT` also where only this file's own checks fail. `isWhole` tells
    /// whether every entry was read and matched its digest.
    int load(Values& values, bool& isWhole);
    /// Whether the header names file formats that this store writes. A file too short for a header passes.
    bool hasSoundVersions() const;
    int readEntries(Values& values, bool hasDigests, bool& isWhole);
    int checkWhole();
    int addDigests(const Values& values);
    /// Makes an empty store in its place, under another name first, so that a kill never leaves half of one.
    bool create();
    bool setAside();
    std::string asideName(int number) const;
    /// The first number under which nothing has been set aside.
    int freeAsideNumber() const;
    /// Sets aside the companions of a store file that is missing.
    void setAsideOrphans();
    /// Sets a damaged file aside and opens a new one in its place.
    bool replace();
    SaveTrouble write(const Values& values, const std::set<std::string>& keys);
    SaveTrouble troubleOf(int result) const;
    /// Tries a write beside the store, to learn why one failed.
    SaveTrouble probeFolder() const;
    bool isWritable() const;
    bool execute(const char* sql);
    bool writeKey(const std::string& key, const std::string* value);

    std::string m_path;
    int m_lock;
    sqlite3* m_database = nullptr;
    int m_damagedFiles = 0;
    bool m_isWholeWriteDue = false;
};

}  // namespace engine
