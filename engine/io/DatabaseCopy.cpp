/*
 * Copies a database and its log in a forked child, which reports back through its exit status,
 * then opens the copy and queries it. The copy's files belong to the object and are deleted with
 * it. Their name is fixed, so a folder can serve only one live copy at a time.
 */
#include "engine/io/DatabaseCopy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kIndexSuffix = "-shm";
constexpr mode_t kCopyMode = 0600;
// These are the child's exit codes too, so they must fit in a byte.
enum CopyStatus : int { Copied, NoFile, Failed };

/// Only what is safe in a child forked from a process that may run other threads.
CopyStatus copyFile(const char* from, const char* to, bool mayBeMissing) {
    // Static, because allocating memory isn't safe in such a child and the block is large for a
    // stack.
    static std::array<char, 1 << 16> buffer;
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno == ENOENT && mayBeMissing ? Copied : errno == ENOENT ? NoFile : Failed;
    const int out = ::open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kCopyMode);
    bool isCopied = out >= 0;
    for (ssize_t got = 1; isCopied && got > 0;) {
        got = ::read(in, buffer.data(), buffer.size());
        // A short write counts as a failure. At the end of the file, got is 0, which ends the loop
        // with isCopied still true.
        isCopied = got >= 0 && ::write(out, buffer.data(), static_cast<std::size_t>(got)) == got;
    }
    ::close(in);
    isCopied = out >= 0 && ::close(out) == 0 && isCopied;
    return isCopied ? Copied : Failed;
}

void removeCopy(const std::string& path) {
    for (const char* suffix : {"", kLogSuffix, kIndexSuffix}) std::remove((path + suffix).c_str());
}

}  // namespace

DatabaseCopy::DatabaseCopy(const std::string& path, const std::string& folder)
    : m_path((folder.ends_with('/') ? folder : folder + '/') + "copy.sqlite") {
    // A log left by an earlier copy would otherwise be read as part of the new one when the source
    // has none.
    removeCopy(m_path);
    // Both names are built before the fork, since joining strings may allocate.
    const std::string log = path + kLogSuffix;
    const std::string logCopy = m_path + kLogSuffix;
    // Closing any descriptor of a file lets go of every lock that its process holds on it, so the copy is made by a
    // process of its own.
    const pid_t child = fork();
    if (child == 0) {
        const CopyStatus file = copyFile(path.c_str(), m_path.c_str(), false);
        // Leaves without running the parent's exit handlers or flushing its buffered output a
        // second time.
        _exit(file != Copied ? file : copyFile(log.c_str(), logCopy.c_str(), true));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != Copied) {
        const bool isMissing = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == NoFile;
        throw std::runtime_error(isMissing ? "there is no " + path : "could not copy " + path);
    }
    if (sqlite3_open_v2(m_path.c_str(), &m_database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. A failed open
        // still needs that close, and the destructor doesn't run when a constructor throws.
        const std::string reason = sqlite3_errmsg(m_database);
        sqlite3_close(m_database);
        removeCopy(m_path);
        throw std::runtime_error("could not open a copy of " + path + ": " + reason);
    }
}

DatabaseCopy::~DatabaseCopy() {
    sqlite3_close(m_database);
    removeCopy(m_path);
}

std::vector<std::string> DatabaseCopy::firstColumn(const std::string& sql, const std::string& parameter) const {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(m_database, sql.c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    if (!statement ||
        sqlite3_bind_blob64(prepared, 1, parameter.data(), parameter.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        throw std::runtime_error("could not ask the copy \"" + sql + "\": " + sqlite3_errmsg(m_database));
    }
    std::vector<std::string> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
        // A null and an empty value both give a null pointer and become an empty string.
        rows.emplace_back(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(prepared, 0)));
    }
    if (result != SQLITE_DONE) throw std::runtime_error("the copy failed \"" + sql + "\": " + sqlite3_errstr(result));
    return rows;
}

}  // namespace engine
