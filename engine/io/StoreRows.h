#pragma once

#include "engine/io/StoreSeal.h"

#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// How the store's file holds its entries, read the same through any connection to it: with its log, or as the file
/// stands without one.
namespace engine::storeRows {

using Values = std::map<std::string, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* database, const char* sql);
bool bindBytes(const Statement& statement, int index, const std::string& bytes);
/// 64-bit FNV-1a over the key's length, the key and the value: any flipped bit or moved boundary changes it.
long long digestOf(const std::string& key, const std::string& value);
/// Reads every entry and checks the file whole. `isWhole` tells whether every entry was read and matched its digest.
int readStore(sqlite3* database, Values& values, bool& isWhole, bool& hasDigests);
/// The store's number and its count of commits, as its file and log say.
int readSeal(sqlite3* database, StoreSeal& seal);
/// Counts the entries and folds their digests into the note.
void tally(const Values& values, StoreSeal& seal);
/// A path as SQLite reads it in an address.
std::string addressOf(const std::string& path);

}  // namespace engine::storeRows
