/*
 * A store keeps its database file open and commits to it while DatabaseCopy reads the same data
 * from a copy in a second folder. The tests check that a copy sees what was last flushed, that it
 * leaves the store able to commit, and that failures are thrown as exceptions.
 */
#include "engine/io/DatabaseCopy.h"

#include "engine/io/Store.h"
#include "engine/io/StoreFile.h"
#include "tools/harness/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kQuery = "SELECT value FROM entries WHERE key = ?1";

class DatabaseCopyTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(store.open(folder.path()), std::nullopt); }
    void TearDown() override { store.close(); }

    // Makes a new copy for each call, so it sees the latest commit, and drops it on return.
    std::vector<std::string> readAside(const std::string& key) const {
        return DatabaseCopy(folder.path() + StoreFile::kFileName, copies.path()).firstColumn(kQuery, key);
    }

    harness::TempFolder folder;
    harness::TempFolder copies;
    Store& store = Store::instance();
};

TEST_F(DatabaseCopyTest, ReadsEachCommitWhileTheStoreHoldsItsFile) {
    // The empty text must come back as one row, unlike the unknown key below, which has none.
    for (const char* value : {"first", "second", ""}) {
        store.setString("key", value);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readAside("key"), std::vector<std::string>{value});
    }
    EXPECT_TRUE(readAside("another").empty());
    // The store commits on after the copies, which leave nothing behind.
    store.setString("key", "third");
    EXPECT_TRUE(store.flush());
    // Closing and opening again makes the value come from the file and not from memory.
    store.close();
    ASSERT_EQ(store.open(folder.path()), std::nullopt);
    EXPECT_EQ(store.getString("key"), "third");
    EXPECT_TRUE(std::filesystem::is_empty(copies.path()));
}

TEST_F(DatabaseCopyTest, AMissingFileOrAQueryThatFailsIsSaidSo) {
    EXPECT_THROW(DatabaseCopy(folder.path() + "missing.sqlite", copies.path()), std::runtime_error);
    const DatabaseCopy copy(folder.path() + StoreFile::kFileName, copies.path());
    EXPECT_THROW(copy.firstColumn("SELECT value FROM nowhere WHERE key = ?1", "key"), std::runtime_error);
    // The table exists here, so it is the deletion itself that is refused.
    EXPECT_THROW(copy.firstColumn("DELETE FROM entries WHERE key = ?1", "key"), std::runtime_error);
}

}  // namespace
}  // namespace engine
