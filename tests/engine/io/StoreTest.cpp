/*
 * Checks that the store on disk keeps its values through restarts, killed processes, damaged files
 * and refused writes. The fixture opens the one shared store on a temporary folder, and `reopen`
 * stands for a restart of the game. Lives that end without closing run in forked children, which
 * the parent waits for before it opens the folder again. Many tests build a folder by hand from a
 * database file, its "-wal" log and "store.lock", then compare what the store reads and what it
 * sets aside under a ".damaged-" name.
 */
#include "engine/io/Store.h"

#include "engine/core/FrameEnd.h"
#include "engine/io/Files.h"
#include "engine/io/StoreFile.h"
#include "tools/harness/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    void SetUp() override { reopen(); }
    // `open` gives nothing on success and a message otherwise, so the assertion prints the reason.
    // It may be called while the store is open, which several tests use as a restart.
    void reopen() { ASSERT_EQ(store.open(folder.path()), std::nullopt); }

    /// Runs `life` on the store in another process, which doesn't get to close it.
    template <typename Life>
    pid_t spawn(Life life) {
        // Closed before the fork because a SQLite connection must not be carried into a child, and
        // because the folder accepts one game at a time. The parent gets back a closed store and
        // has to call `reopen`, after the child has ended.
        store.close();
        const pid_t child = fork();
        if (child != 0) return child;
        if (!store.open(folder.path())) life();
        // `_exit` runs no destructors or exit handlers, so the store stays unclosed and the child
        // doesn't go on with the parent's tests.
        _exit(0);
    }

    harness::TempFolder folder;
    Store& store = Store::instance();
};

TEST_F(StoreTest, ValuesOfEveryKindSurviveARestart) {
    // 29 bytes with a zero, a byte that is not valid UTF-8, and a quote that would end an SQL
    // string if it were pasted into a statement. They serve as key and as value.
    const std::string bytes("a\0\xff'); DROP TABLE entries; --", 29);
    store.setString(bytes, bytes);
    store.setString("", "");
    store.setInt("int", -7);
    store.setFloat("float", 0.1f);
    store.setBool("bool", false);
    store.setInt("removed", 1);
    // Commits "removed" first, so that the removal has to delete an entry already on disk and not
    // just drop a pending one.
    store.flush();
    store.remove("removed");
    reopen();

    EXPECT_EQ(store.getString(bytes), bytes);
    EXPECT_EQ(store.getString("", "fallback"), "");
    EXPECT_EQ(store.getInt("int"), -7);
    EXPECT_EQ(store.getFloat("float"), 0.1f);
    EXPECT_FALSE(store.getBool("bool", true));
    EXPECT_EQ(store.getInt("removed", 5), 5);
    EXPECT_EQ(store.getInt(bytes, 5), 5);
    EXPECT_TRUE(store.getBool("int", true));
}

TEST_F(StoreTest, TheEndOfAFrameCommitsWithoutAFlush) {
    const pid_t child = spawn([this] {
        store.setInt("whole frame", 1);
        runFrameEndHooks();
        store.setInt("half frame", 1);
    });
    waitpid(child, nullptr, 0);
    reopen();
    EXPECT_TRUE(store.contains("whole frame"));
    EXPECT_FALSE(store.contains("half frame"));
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesTheOldOrTheNewStateAndLosesNoCommit) {
    constexpr int kKills = 40;
    constexpr int kLongestLifeMicros = 8000;
    // Length and fill both depend on the version, so mixed states show. Versions 44 and 300 share
    // a fill byte, but their records are 20044 and 20300 bytes long.
    const auto recordOf = [](int version) { return std::string(20000 + version, static_cast<char>(version)); };
    // The fixed seed gives the same sequence of delays on every run, though where a kill lands
    // still depends on timing.
    std::minstd_rand random(1);

    for (int round = 0; round < kKills; ++round) {
        int commits[2];
        ASSERT_EQ(pipe(commits), 0);
        const pid_t child = spawn([&] {
            for (int version = store.getInt("first") + 1;; ++version) {
                store.setInt("first", version);
                store.setString("middle", recordOf(version));
                store.setInt("tail", version);
                // The version is reported only after its flush succeeded, so a number in the pipe
                // stands for a commit that must survive.
                if (!store.flush() || write(commits[1], &version, sizeof version) < 0) return;
            }
        });
        // The parent gives up its copy of the writing end; otherwise the draining loop below would
        // wait forever instead of seeing the end of the pipe.
        close(commits[1]);
        int committed = 0;
        // Blocks until the child's first commit, so the kill comes after at least one. A child
        // that ended without committing gives 0 here and fails the test.
        ASSERT_GT(read(commits[0], &committed, sizeof committed), 0);
        usleep(random() % kLongestLifeMicros);
        kill(child, SIGKILL);
        // With the child gone, nothing more can enter the pipe, and the loop leaves the last
        // reported version in `committed`.
        waitpid(child, nullptr, 0);
        while (read(commits[0], &committed, sizeof committed) > 0) continue;
        close(commits[0]);

        reopen();
        const int version = store.getInt("first");
        // A kill can fall between the flush and the report: with 6 the last number in the pipe,
        // the store may already hold 7. Anything lower is a lost commit.
        ASSERT_THAT(version, testing::AnyOf(committed, committed + 1));
        ASSERT_EQ(store.getInt("tail"), version);
        // Compared inside ASSERT_TRUE so that a failure doesn't print records of 20000 bytes.
        ASSERT_TRUE(store.getString("middle") == recordOf(version));
    }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    for (const std::string number : {"1", "2"}) {
        store.close();
        // Ending in its number makes the two files differ, so the check below would notice if the
        // second had replaced the first. The second must take "-2" because "-1" is still there.
        const std::string rubbish = std::string(5000, 'x') + number;
        const std::string path = folder.write(StoreFile::kFileName, rubbish);
        reopen();
        EXPECT_EQ(Files::instance().read(path + ".damaged-" + number), rubbish);
    }
    store.setInt("fresh", 1);
    reopen();
    EXPECT_EQ(store.getInt("fresh"), 1);
}

TEST_F(StoreTest, DamageFoundByACommitSetsTheFileAsideAndKeepsEveryValue) {
    constexpr int kEntries = 300;
    constexpr std::size_t kPageBytes = 4096;
    const auto valueOf = [](int entry) { return std::string(1000, static_cast<char>('a' + entry % 26)); };
    for (int entry = 0; entry < kEntries; ++entry) store.setString(std::to_string(entry), valueOf(entry));
    // Brings the entries into the main file and starts again from it, so the damage below hits
    // pages that hold values.
    reopen();
    const std::string path = folder.path() + StoreFile::kFileName;
    std::string damaged = Files::instance().read(path).value();
    // Every page but the first, which holds the table's description.
    std::fill(damaged.begin() + kPageBytes, damaged.end(), '\xff');
    // Opened for reading and writing, the file is overwritten in place and not truncated. The open
    // store keeps the same file under it and meets the damage only when it reads a page.
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << damaged;

    // An entry in the middle, whose page the cache no longer holds.
    const int damagedBefore = store.damagedFiles();
    store.setInt(std::to_string(kEntries / 2), 1);
    // The flush must succeed in spite of the damage: the file is set aside and the values go to a
    // new one, where the loop below looks for all 300.
    EXPECT_TRUE(store.flush());
    // Compared with an earlier count because the store is shared by all tests in the process.
    EXPECT_EQ(store.damagedFiles(), damagedBefore + 1);
    EXPECT_TRUE(Files::instance().read(path + ".damaged-1") == damaged);
    reopen();
    EXPECT_FALSE(store.wasDamaged());
    for (int entry = 0; entry < kEntries; ++entry) {
        // Entry 150 was overwritten and reads "1", as an integer is readable as text; entry 151
        // still reads a thousand times 'v', since 151 % 26 is 21.
        ASSERT_EQ(store.getString(std::to_string(entry)), entry == kEntries / 2 ? "1" : valueOf(entry));
    }
}

TEST_F(StoreTest, ALogLeftWithoutItsFileJoinsTheFileSetAsideAndNeverTheNewStore) {
    store.setInt("kept", 1);
    store.close();
    const std::string path = folder.path() + StoreFile::kFileName;
    const std::string log(5000, 'w');
    // As a kill leaves it between the moves of a damaged file and its log, and where the file went missing alone.
    for (const bool wasFileMoved : {true, false}) {
        // In the first round the log joins the file already moved, as ".damaged-1-wal". In the
        // second no moved file is waiting for a log and that name is taken, so the log becomes
        // ".damaged-2-wal" with no file beside it.
        if (wasFileMoved) fs::rename(path, path + ".damaged-1");
        if (!wasFileMoved) fs::remove(path);
        folder.write(std::string(StoreFile::kFileName) + "-wal", log);
        reopen();
        EXPECT_TRUE(store.wasDamaged());
        EXPECT_FALSE(store.contains("kept"));
        store.close();
    }
    EXPECT_EQ(Files::instance().read(path + ".damaged-1-wal"), log);
    EXPECT_EQ(Files::instance().read(path + ".damaged-2-wal"), log);
    EXPECT_TRUE(fs::exists(path + ".damaged-1"));
    EXPECT_FALSE(fs::exists(path + "-wal"));
    reopen();
    EXPECT_FALSE(store.wasDamaged());
}

TEST_F(StoreTest, ALogThatFallsShortOfTheLastCommitIsSetAsideWithTheEarlierSaveKept) {
    const std::string path = folder.path() + StoreFile::kFileName;
    const auto read = [](const std::string& file) { return Files::instance().read(file); };
    store.setInt("saves", 1);
    // Closing moves the first save into the main file. The child's second save then stays in the
    // log, so 1 or 2 tells whether the log was read.
    store.close();
    // Lives that save once more and end without closing leave the commit in the log.
    waitpid(spawn([this] {
                store.setInt("saves", 2);
                store.flush();
            }),
            nullptr, 0);
    const std::string file = read(path).value();
    const std::string log = read(path + "-wal").value();
    const std::string lock = read(folder.path() + "store.lock").value();
    std::string othersLog;
    std::string othersLock;
    {
        harness::TempFolder other;
        // The parent's store is closed since `spawn`, so this child can open the same object on
        // another folder. The value 9 would betray a stranger's log that was read.
        if (const pid_t child = fork(); child == 0) {
            if (!store.open(other.path())) {
                store.setInt("saves", 9);
                store.flush();
            }
            _exit(0);
        } else {
            waitpid(child, nullptr, 0);
        }
        othersLog = read(other.path() + StoreFile::kFileName + "-wal").value();
        othersLock = read(other.path() + "store.lock").value();
    }
    std::string flipped = log;
    flipped[log.size() / 2] ^= 4;
    const std::optional<DamageLoss> kSound;
    // The lock holds a note of the last commit and one of the commit before, written in turn.
    const std::size_t note = lock.size() / 2;
    // The cases below damage the notes by position. Were the older note first, they would hit the
    // wrong one and prove nothing about the last.
    ASSERT_EQ(lock.substr(0, note).find(' '), 8u) << "the last commit's note comes first";
    const auto zeroed = [&lock](std::size_t from, std::size_t length) {
        std::string bytes = lock;
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), length, '\0');
        return bytes;
    };
    const auto flip = [](std::string bytes, std::size_t at) {
        bytes[at] ^= 1;
        return bytes;
    };
    const std::string bothFlipped = flip(flip(lock, 3), note + 3);

    // `saves` is 2 where the log is read and 1 where only the main file counts. One readable note
    // is enough, and a lock that is empty or all zeros counts as having no note. A log that falls
    // short of a readable note loses the latest saves. Where there are notes but none can be read,
    // the loss is `Part`, even if the log turns out whole.
    const struct {
        const char* what;
        std::optional<std::string> log;
        std::string lock;
        int saves;
        std::optional<DamageLoss> loss;
    } cases[] = {
        {"a sound log", log, lock, 2, kSound},
        {"noise after the last commit", log + std::string(5000, 'n'), lock, 2, kSound},
        {"no note, as older games leave it", log, "", 2, kSound},
        {"a log cut short", log.substr(0, log.size() / 2), lock, 1, DamageLoss::LatestSaves},
        {"a flipped bit", flipped, lock, 1, DamageLoss::LatestSaves},
        {"no log", std::nullopt, lock, 1, DamageLoss::LatestSaves},
        {"another store's log", othersLog, lock, 1, DamageLoss::LatestSaves},
        {"another store's note, as a folder keeps it when only its store comes back from a copy", log, othersLock, 2,
         kSound},
        {"a note that can't be read", log, "rubbish", 2, DamageLoss::Part},
        {"the last note torn by a power cut", log, zeroed(note / 2, note / 2), 2, kSound},
        {"the last note lost to a power cut", log, zeroed(0, note), 2, kSound},
        {"a lock of zeros, as a lost first note leaves it", log, zeroed(0, lock.size()), 2, kSound},
        {"a flipped bit in the last note", log, flip(lock, 20), 2, kSound},
        {"the lock cut after the last note", log, lock.substr(0, note), 2, kSound},
        {"a note as the builds before its check wrote it", log, lock.substr(0, note - 10) + '\n', 2, kSound},
        {"both notes flipped", log, bothFlipped, 2, DamageLoss::Part},
        {"both notes flipped, and a log cut short", log.substr(0, log.size() / 2), bothFlipped, 1, DamageLoss::Part},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        store.close();
        // Also clears what the last case set aside, so the numbering starts at ".damaged-1" again.
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
        folder.write(StoreFile::kFileName, file);
        if (test.log) folder.write(std::string(StoreFile::kFileName) + "-wal", *test.log);
        folder.write("store.lock", test.lock);
        const int damagedBefore = store.damagedFiles();
        reopen();
        EXPECT_EQ(store.getInt("saves"), test.saves);
        EXPECT_EQ(store.damagedFiles(), damagedBefore + (test.loss ? 1 : 0));
        // Stops too when an expected loss was not counted, since `back()` would then read an older
        // entry or an empty list.
        if (!test.loss || store.damagedFiles() == damagedBefore) continue;
        EXPECT_EQ(store.damageLosses().back(), *test.loss);
        EXPECT_TRUE(read(path + ".damaged-1") == file);
        // Both sides fall back to the same text, so the case without a log passes when no log was
        // set aside.
        EXPECT_TRUE(read(path + ".damaged-1-wal").value_or("") == test.log.value_or(""));
        // What was kept went whole to the new file, which its note now vouches for.
        reopen();
        EXPECT_FALSE(store.wasDamaged());
        EXPECT_EQ(store.getInt("saves"), test.saves);
    }
}

TEST_F(StoreTest, AStoreFromBeforeDigestsKeepsItsValuesAndIsCheckedFromThenOn) {
    const std::string path = folder.path() + StoreFile::kFileName;
    const std::string record = "{\"Lib_Data\":\"{\\\"m_nCurrentCoin\\\":777}\\n\",\"version\":3}\n";
    const std::string bytes("\0\xff'\n", 4);
    store.close();
    // As an older game leaves its folder: its lock holds no note of the last commit.
    folder.write("store.lock", "");
    // Overwrites the store that `SetUp` made; it was closed first, so nothing still writes to the
    // folder.
    fs::copy_file(fs::path(TRESSIVAL_SOURCE_DIR) / "tests/engine/io/stores/before-digests.sqlite", path,
                  fs::copy_options::overwrite_existing);
    reopen();
    EXPECT_FALSE(store.wasDamaged());
    EXPECT_EQ(store.getString("ZUVOUsersManager"), record);
    EXPECT_EQ(store.getString("bytes"), bytes);

    store.setInt("new", 1);
    reopen();
    EXPECT_FALSE(store.wasDamaged());
    EXPECT_EQ(store.getInt("new"), 1);
    EXPECT_EQ(store.getString("bytes"), bytes);

    // Its entries have digests now, so a changed byte is seen.
    store.close();
    std::string damaged = Files::instance().read(path).value();
    const std::size_t coins = damaged.find("777");
    ASSERT_NE(coins, std::string::npos);
    // Turning 777 into 877 keeps the length and the structure of the database, so SQLite itself
    // has nothing to object to and only a digest can tell.
    damaged[coins] = '8';
    folder.write(StoreFile::kFileName, damaged);
    reopen();
    EXPECT_TRUE(store.wasDamaged());
}

TEST_F(StoreTest, WithoutANoteALogThatMakesAnotherStoreOfTheFileIsSetAsideAndAnOlderGamesOwnIsRead) {
    const std::string path = folder.path() + StoreFile::kFileName;
    const std::string log = path + "-wal";
    const auto read = [](const std::string& file) { return Files::instance().read(file); };
    // Leaves the store closed with exactly these files in the folder, ready for `reopen` or
    // `killedLife`. Without a log given, there is none.
    const auto restart = [&](const std::string& file, const std::optional<std::string>& withLog) {
        store.close();
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
        folder.write(StoreFile::kFileName, file);
        if (withLog) folder.write(std::string(StoreFile::kFileName) + "-wal", *withLog);
        // As an older game leaves its folder, or a lost lock.
        folder.write("store.lock", "");
    };
    // A life of this game that saves, if asked, and is killed, leaving its file and log.
    const auto killedLife = [&](const std::string& in, std::optional<int> saves) {
        if (const pid_t child = fork(); child == 0) {
            if (!store.open(in) && saves) {
                store.setInt("saves", *saves);
                store.flush();
            }
            _exit(0);
        } else {
            waitpid(child, nullptr, 0);
        }
    };
    harness::TempFolder other;
    store.close();
    killedLife(other.path(), 9);
    const std::string othersLog = read(other.path() + StoreFile::kFileName + "-wal").value();
    const std::string older =
        read(fs::path(TRESSIVAL_SOURCE_DIR) / "tests/engine/io/stores/before-digests.sqlite").value();
    // An older game that saved once more and was killed: its log holds no number.
    restart(older, std::nullopt);
    // Uses SQLite directly, because the store itself would add its number to the log.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(database,
                     "PRAGMA journal_mode = WAL; INSERT INTO entries VALUES (CAST('saves' AS BLOB), CAST('2' AS BLOB))",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Closing the last connection would otherwise copy the log into the main file and delete it,
    // leaving nothing to read below.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
    const std::string oldersLog = read(log).value();
    // This game numbered that store, and the note of its number was lost.
    restart(older, oldersLog);
    // Opening alone is enough to number the store. As the child ends without closing, the number
    // stays in the log, and both files are read in that state.
    killedLife(folder.path(), std::nullopt);
    const std::string numbered = read(path).value();
    const std::string numberingLog = read(log).value();
    // A whole life with a proper close, after which the main file holds the save of 2 by itself.
    reopen();
    store.close();
    const std::string current = read(path).value();

    // In the third case `saves` is 0 because the older file has no such entry; 9 would mean the
    // other store's log had been applied.
    const struct {
        const char* what;
        std::string file;
        std::string log;
        int saves;
        bool isDamaged;
    } cases[] = {
        {"an older game's own log", older, oldersLog, 2, false},
        {"an older game's store numbered, its note lost", numbered, numberingLog, 2, false},
        {"another store's log beside an older game's store", older, othersLog, 0, true},
        {"another store's log beside this game's store", current, othersLog, 2, true},
        {"an older game's log beside this game's store", current, oldersLog, 2, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        restart(test.file, test.log);
        const int damagedBefore = store.damagedFiles();
        reopen();
        EXPECT_EQ(store.getInt("saves"), test.saves);
        // Only the older game's file has this record, so finding it shows that the store still
        // reads its own file and not the other one.
        EXPECT_EQ(store.getString("ZUVOUsersManager").empty(), false);
        EXPECT_EQ(store.damagedFiles() - damagedBefore, test.isDamaged ? 1 : 0);
        if (store.damagedFiles() == damagedBefore) continue;
        EXPECT_EQ(store.damageLosses().back(), DamageLoss::LatestSaves);
        EXPECT_TRUE(read(path + ".damaged-1-wal") == test.log) << "the stranger's log was lost";
    }
}

TEST_F(StoreTest, AFileInTheStoresPlaceThatIsntARegularOneIsRefusedInOneLine) {
    constexpr unsigned kLongestOpeningSeconds = 10;
    const std::string file = StoreFile::kFileName;
    const auto pipe = [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; };
    const auto folderAt = [](const std::string& path) { return fs::create_directory(path); };
    // A link to a device; `fs::status` follows links, so the type compared later is the device's.
    const auto device = [](const std::string& path) { return symlink("/dev/null", path.c_str()) == 0; };
    const struct {
        std::string name;
        std::function<bool(const std::string&)> make;
    } cases[] = {
        {file, pipe},          {file, folderAt},          {file, device},
        {file + "-wal", pipe}, {file + "-shm", folderAt}, {"store.lock", pipe},
    };
    for (const auto& [name, make] : cases) {
        const std::string odd = folder.path() + name;
        SCOPED_TRACE(name);
        store.close();
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
        ASSERT_TRUE(make(odd));
        const fs::file_type type = fs::status(odd).type();
        // The opening runs in a child so that the alarm can end it. A blocked opening dies by the
        // signal, and `WIFEXITED` is then false in the parent.
        const pid_t child = fork();
        if (child == 0) {
            // A pipe would keep the opening waiting for a writer.
            alarm(kLongestOpeningSeconds);
            const std::optional<std::string> error = Store::instance().open(folder.path());
            EXPECT_THAT(error, testing::Optional(odd + " is not a regular file, so it can't hold a saved game"));
            // A failed expectation in the child is unknown to the parent, so it travels as the
            // exit status.
            _exit(HasFailure() ? 1 : 0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the opening was blocked";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(fs::status(odd).type(), type) << "the file was moved";
    }
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
    reopen();
}

TEST_F(StoreTest, ASecondGameOnTheFolderIsRefused) {
    StoreFile::Values values;
    std::string error;
    // The fixture already holds this folder, so opening the file directly plays the second game;
    // `Store` can't, being the one shared object.
    EXPECT_EQ(StoreFile::open(folder.path(), values, error), nullptr);
    EXPECT_THAT(error, testing::HasSubstr("already running"));
}

TEST_F(StoreTest, AWriteThatFailsIsKeptAndTriedAgain) {
    const std::string large(1 << 20, 'x');
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Half of the large value, 524288 bytes. Only the soft limit changes, since a lowered hard
    // limit could not be raised again.
    const rlimit diskFull{large.size() / 2, unlimited.rlim_max};
    // Set before the fork, so the child inherits it. A write past the limit then fails with an
    // error instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);

    const pid_t child = spawn([&] {
        setrlimit(RLIMIT_FSIZE, &diskFull);
        store.setString("large", large);
        // The flush runs first and its outcome is stored afterwards, so "refused" itself waits in
        // memory for a later commit.
        store.setBool("refused", !store.flush());
        setrlimit(RLIMIT_FSIZE, &unlimited);
        // No flush follows the lifted limit: the frame ends alone must try again and commit before
        // the child leaves without closing.
        for (int frame = 0; frame < 600; ++frame) runFrameEndHooks();
    });
    waitpid(child, nullptr, 0);
    reopen();
    EXPECT_TRUE(store.getBool("refused"));
    EXPECT_TRUE(store.getString("large") == large);
}

}  // namespace
}  // namespace engine
