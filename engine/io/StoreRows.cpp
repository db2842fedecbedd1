/*
 * Reads a store's entries through an SQLite connection and judges whether they are sound.
 * `readStore` settles from the table's columns whether digests exist, then reads and compares the
 * rows, and runs SQLite's own check last, so a failing result can still leave entries in the
 * caller's map. Nothing is kept between calls. `digestOf` also serves the check on the notes in
 * the lock file, so a change to its result would make existing digests and notes fail to match.
 */
#include "engine/io/StoreRows.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

namespace engine::storeRows {
namespace {

constexpr int kColumnsWithDigest = 3;

// The length comes from SQLite, not from a terminator, so zero bytes inside a key or value
// survive. SQLite gives a null pointer for an empty blob as well as for NULL, and both become an
// empty string.
std::string columnBytes(const Statement& statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))) : "";
}

// A mismatch doesn't stop the loop: the remaining rows are still read, and the bad entry stays in
// `values` too. `isWhole` is set only once the last row has been passed, so a read that breaks off
// leaves it as the caller set it.
int readEntries(sqlite3* database, Values& values, bool hasDigests, bool& isWhole) {
    const Statement select =
        prepare(database, hasDigests ? "SELECT key, value, digest FROM entries" : "SELECT key, value FROM entries");
    if (!select) return sqlite3_extended_errcode(database);
    bool isSound = true;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = columnBytes(select, 0);
        std::string value = columnBytes(select, 1);
        // The type is checked first because SQLite would convert a NULL or a text to a number
        // here. The digest must also be taken before the moves below empty both strings.
        isSound = isSound && (!hasDigests || (sqlite3_column_type(select.get(), 2) == SQLITE_INTEGER &&
                                              sqlite3_column_int64(select.get(), 2) == digestOf(key, value)));
        values[std::move(key)] = std::move(value);
    }
    if (result != SQLITE_DONE) return result;
    isWhole = isSound;
    return isSound ? SQLITE_OK : SQLITE_CORRUPT;
}

int checkWhole(sqlite3* database) {
    // The store is small, so the full check costs little, and it also sees an index that no longer matches its table.
    const Statement check = prepare(database, "PRAGMA integrity_check(1)");
    if (!check) return sqlite3_extended_errcode(database);
    const int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) return result;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return verdict && std::strcmp(verdict, "ok") == 0 ? SQLITE_OK : SQLITE_CORRUPT;
}

int readNumber(sqlite3* database, const char* pragma, std::uint32_t& number) {
    const Statement statement = prepare(database, pragma);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return sqlite3_extended_errcode(database);
    // SQLite hands the number back signed; the cast restores the upper half of the range, so
    // -2147483648 becomes 2147483648.
    number = static_cast<std::uint32_t>(sqlite3_column_int(statement.get(), 0));
    return SQLITE_OK;
}

}  // namespace

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// `SQLITE_STATIC` makes SQLite keep the pointer without copying, so `bytes` must stay alive and
// unchanged until the statement is done with it or bound anew.
bool bindBytes(const Statement& statement, int index, const std::string& bytes) {
    return sqlite3_bind_blob64(statement.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC) == SQLITE_OK;
}

long long digestOf(const std::string& key, const std::string& value) {
    constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    constexpr int kByteBits = 8;
    std::uint64_t digest = kOffset;
    const auto add = [&digest](unsigned char byte) { digest = (digest ^ byte) * kPrime; };
    // Without the length, key "ab" with value "c" would hash the same bytes as "a" with "bc".
    for (std::size_t length = key.size(), byte = 0; byte < sizeof length; ++byte) {
        add(static_cast<unsigned char>(length >> (byte * kByteBits)));
    }
    for (const char byte : key) add(static_cast<unsigned char>(byte));
    for (const char byte : value) add(static_cast<unsigned char>(byte));
    return static_cast<long long>(digest);
}

// `isWhole` can be true beside a failing result: the entries all matched, but the check of the
// file's structure did not pass.
int readStore(sqlite3* database, Values& values, bool& isWhole, bool& hasDigests) {
    isWhole = false;
    // A false comparison `OR NULL` is NULL, which `count` skips, so the second number counts only
    // columns named digest. A missing table still yields a row, with 0 in both.
    const Statement columns =
        prepare(database, "SELECT count(*), count(name = 'digest' OR NULL) FROM pragma_table_info('entries')");
    if (!columns || sqlite3_step(columns.get()) != SQLITE_ROW) return sqlite3_extended_errcode(database);
    // A store is made whole under another name before it takes its place, so a file without the table, an empty one
    // too, has lost it. A table of three columns without the digest has a damaged description, and reading it as one
    // from before digests would believe every entry.
    const int columnCount = sqlite3_column_int(columns.get(), 0);
    hasDigests = sqlite3_column_int(columns.get(), 1) > 0;
    if (columnCount != (hasDigests ? kColumnsWithDigest : kColumnsWithDigest - 1)) return SQLITE_CORRUPT;
    if (const int read = readEntries(database, values, hasDigests, isWhole); read != SQLITE_OK) return read;
    return checkWhole(database);
}

// Fills only the store's number and its commits; the entry count and folded digests come from
// `tally`.
int readSeal(sqlite3* database, StoreSeal& seal) {
    const int read = readNumber(database, "PRAGMA application_id", seal.store);
    return read == SQLITE_OK ? readNumber(database, "PRAGMA user_version", seal.commits) : read;
}

void tally(const Values& values, StoreSeal& seal) {
    seal.entries = static_cast<std::uint32_t>(values.size());
    seal.digests = 0;
    for (const auto& [key, value] : values) seal.digests ^= static_cast<std::uint64_t>(digestOf(key, value));
}

std::string addressOf(const std::string& path) {
    // These three would start or escape a part of the address.
    std::string address = "file:";
    for (const char letter : path) {
        if (letter == '%' || letter == '?' || letter == '#') {
            constexpr const char* kDigits = "0123456789abcdef";
            // For example, '#' is 0x23 and becomes "%23".
            address += {'%', kDigits[static_cast<unsigned char>(letter) >> 4], kDigits[letter & 0xf]};
        } else {
            address += letter;
        }
    }
    return address;
}

}  // namespace engine::storeRows
