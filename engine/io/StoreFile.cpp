#include "engine/io/StoreFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr const char* kLockName = "store.lock";
constexpr mode_t kLockMode = 0644;

// A write-ahead log with full syncing costs one sync a commit and survives a power loss.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool bindBytes(const Statement& statement, int index, const std::string& bytes) {
    return sqlite3_bind_blob64(statement.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC) == SQLITE_OK;
}

std::string columnBytes(const Statement& statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))) : "";
}

/// Any other trouble, such as a full disk or a missing right, says nothing about the progress in the file.
bool isDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

std::unique_ptr<StoreFile> StoreFile::open(const std::string& folder, Values& values, std::string& error) {
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    const int lock = ::open((prefix + kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
    if (lock < 0) {
        error = "Can't write to the data folder " + folder + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<StoreFile> file(new StoreFile(prefix + kFileName, lock));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = "Another game is already running on the data folder " + folder;
        return nullptr;
    }

    int result = file->load(values);
    if (isDamage(result) && file->setAside()) result = file->load(values);
    if (result != SQLITE_OK) {
        error = "Can't open " + file->m_path + ": " + sqlite3_errstr(result);
        return nullptr;
    }
    return file;
}

StoreFile::~StoreFile() {
    sqlite3_close(m_database);
    close(m_lock);
}

int StoreFile::load(Values& values) {
    values.clear();
    const int opened = sqlite3_open(m_path.c_str(), &m_database);
    if (opened != SQLITE_OK) return opened;
    if (!execute(kSetUp)) return sqlite3_errcode(m_database);

    const Statement select = prepare(m_database, "SELECT key, value FROM entries");
    if (!select) return sqlite3_errcode(m_database);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) values[columnBytes(select, 0)] = columnBytes(select, 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool StoreFile::setAside() {
    // Closing would otherwise fold the log into the damaged file and delete it.
    if (m_database) sqlite3_db_config(m_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(m_database);
    m_database = nullptr;

    std::string aside;
    for (int number = 1; aside.empty() || access(aside.c_str(), F_OK) == 0; ++number) {
        aside = m_path + ".damaged-" + std::to_string(number);
    }
    if (std::rename(m_path.c_str(), aside.c_str()) != 0) return false;
    std::rename((m_path + "-wal").c_str(), (aside + "-wal").c_str());
    log::error("%s can't be read; it was set aside as %s", m_path.c_str(), aside.c_str());
    m_replacesDamagedFile = true;
    return true;
}

bool StoreFile::execute(const char* sql) {
    return sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool StoreFile::writeKey(const std::string& key, const std::string* value) {
    const Statement statement = prepare(
        m_database, value ? "INSERT OR REPLACE INTO entries VALUES (?1, ?2)" : "DELETE FROM entries WHERE key = ?1");
    return statement && bindBytes(statement, 1, key) && (!value || bindBytes(statement, 2, *value)) &&
           sqlite3_step(statement.get()) == SQLITE_DONE;
}

bool StoreFile::commit(const Values& values, const std::set<std::string>& keys) {
    bool written = execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        written = written && writeKey(key, found == values.end() ? nullptr : &found->second);
    }
    if (written && execute("COMMIT")) return true;

    log::error("Can't save to %s: %s", m_path.c_str(), sqlite3_errmsg(m_database));
    execute("ROLLBACK");
    return false;
}

}  // namespace engine
