#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace engine {

/// The SQLite file behind the store, and the lock that keeps a second game out of its folder while it lives.
class StoreFile {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr const char* kFileName = "store.sqlite";

    /// Fills `values` from the file. Null on failure, and `error` then holds one line for the player.
    static std::unique_ptr<StoreFile> open(const std::string& folder, Values& values, std::string& error);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Writes the given keys in one transaction; those that `values` lacks are deleted. Logs a failure.
    bool commit(const Values& values, const std::set<std::string>& keys);
    /// Whether `open` had to set a file aside and begin anew.
    bool replacesDamagedFile() const { return m_replacesDamagedFile; }

private:
    StoreFile(std::string path, int lock) : m_path(std::move(path)), m_lock(lock) {}

    /// Answers an SQLite result code.
    int load(Values& values);
    bool setAside();
    bool execute(const char* sql);
    bool writeKey(const std::string& key, const std::string* value);

    std::string m_path;
    int m_lock;
    sqlite3* m_database = nullptr;
    bool m_replacesDamagedFile = false;
};

}  // namespace engine
