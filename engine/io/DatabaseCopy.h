#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace engine {

/// An SQLite file and its log as they stand, copied aside and opened read-only, for a check that reads what is on the
/// disk apart from the connection that writes it. That connection may hold the file locked, and may live in this
/// process.
class DatabaseCopy {
public:
    /// Copies the file at `path`, with its log where there is one, into `folder`. Throws `std::runtime_error` when
    /// there is no such file or it can't be copied or opened.
    DatabaseCopy(const std::string& path, const std::string& folder);
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    /// The first column of every row that `sql` answers, as bytes, with `parameter` bound to ?1. Throws
    /// `std::runtime_error` when SQLite fails.
    std::vector<std::string> firstColumn(const std::string& sql, const std::string& parameter) const;

private:
    std::string m_path;
    sqlite3* m_database = nullptr;
};

}  // namespace engine
