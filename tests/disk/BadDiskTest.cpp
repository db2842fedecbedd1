/*
 * Checks that a full, read-only or damaged disk is told to the player and that no sound save is
 * lost to it. `SetUp` saves 777 coins, and most of the tests then spoil the disk or the stored
 * bytes and look at the alert, the coins and the files left behind. A later `play` on the same
 * folder stands for the next start of the game, and so shows what really reached the disk. Lives
 * that give up root's rights run through `spawn`, in a process of their own.
 */
#include "tests/disk/Lives.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/io/StoreFile.h"
#include "host/standin/StandIn.h"
#include "platform/Lib_CommonInfo.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/harness/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using drive::GameRunner;
using engine::Store;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr int kSavedCoins = 777;
constexpr int kNewPlayersCoins = 5000;

class BadDiskTest : public Lives {
protected:
    void SetUp() override {
        play([](GameRunner&) { saveCoins(kSavedCoins); });
    }

    /// Rights mean nothing to root.
    static void becomeAnOrdinaryUser() {
        constexpr uid_t kNobody = 65534;
        // Only root has to change, as any other user passes the first half. For root the change
        // can't be undone within the process, so this belongs in a spawned life.
        ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
    }

    /// Reads the alert and taps it away. Empty when there is none.
    static std::string dismissAlert(GameRunner& game) {
        // The alert is raised in a frame's update, so some frames have to pass before it can be
        // found.
        game.advance(1);
        const engine::Node* message = drive::findInSight("PromptView/Label_Message");
        if (!message) return {};
        std::string text = drive::textOf(*message).value();
        game.tap(drive::findInSight(standin::PromptView::kConfirmButton));
        EXPECT_EQ(engine::log::missingAssetCount(), 0);
        return text;
    }

    // Starts the game again, so the coins are those read from the disk and not those in memory. It
    // expects silence as well: trouble from an earlier life must not be told once more.
    void expectSavedCoins(int expected) const {
        play([expected](GameRunner& game) {
            EXPECT_EQ(coins(), expected);
            EXPECT_EQ(dismissAlert(game), "");
        });
    }

    void setRights(fs::perms ofFolder, fs::perms ofStore) const {
        for (const auto& file : fs::directory_iterator(folder.path())) {
            // The lock file keeps full rights in every case, so that what stops a write is the
            // folder or the store.
            fs::permissions(file, file.path().extension() == ".lock" ? fs::perms::all : ofStore);
        }
        fs::permissions(folder.path(), ofFolder);
    }

    const std::string storePath = folder.path() + engine::StoreFile::kFileName;
};

TEST_F(BadDiskTest, AFullDiskIsReportedOnceAndCostsNoEarlierSave) {
    play([](GameRunner& game) {
        setDiskFull(true);
        saveCoins(1);
        EXPECT_THAT(dismissAlert(game), AllOf(HasSubstr("disk is full"), Not(HasSubstr("read-only"))));
        saveCoins(2);
        // Leaves time for more refused writes. As long as the store keeps failing, they must not
        // raise a second alert.
        game.advance(10);
        EXPECT_EQ(dismissAlert(game), "");
    });
    // Finds 777, neither 1 nor 2, since the refused writes must leave the earlier save as it was.
    expectSavedCoins(kSavedCoins);
}

TEST_F(BadDiskTest, ProgressReachesTheDiskOnceThereIsRoomAgain) {
    play([](GameRunner& game) {
        setDiskFull(true);
        saveCoins(1);
        game.advance(10);
        // The coins were set while the disk was full and aren't set again, so finding 1 at the
        // next start proves that refused progress is kept and written later.
        setDiskFull(false);
        game.advance(10);
    });
    expectSavedCoins(1);
}

TEST_F(BadDiskTest, AStartOnADiskThatCantBeWrittenSaysSoAndKeepsTheSave) {
    constexpr fs::perms kAll = fs::perms::all;
    constexpr fs::perms kReadOnly{0555};
    using engine::SaveTrouble;
    // The folder's rights, the rights of the files in it, whether the disk is full, and the
    // trouble expected. A store that can't even be read counts as `ReadOnly` too.
    const std::tuple<fs::perms, fs::perms, bool, SaveTrouble> disks[] = {
        {kAll, kAll, true, SaveTrouble::DiskFull},
        {kReadOnly, kReadOnly, false, SaveTrouble::ReadOnly},
        {kAll, kReadOnly, false, SaveTrouble::ReadOnly},
        {kAll, fs::perms::none, false, SaveTrouble::ReadOnly}};
    for (const auto& [ofFolder, ofStore, isFull, trouble] : disks) {
        setRights(ofFolder, ofStore);
        const auto life = [&, isFull = isFull, trouble = trouble](GameRunner&) {
            // Has to come before the store is opened: root passes the checks of rights, and the
            // write would succeed.
            becomeAnOrdinaryUser();
            setDiskFull(isFull);
            // Either the start is refused with a reason, or the save is there and the first write is seen to fail.
            Store& store = Store::instance();
            if (const auto error = store.open(folder.path())) {
                EXPECT_THAT(*error, HasSubstr(folder.path()));
                if (trouble == SaveTrouble::ReadOnly) {
                    EXPECT_THAT(*error, HasSubstr("read-only"));
                }
                // A refused start must not take a sound store for a damaged one and set it aside.
                EXPECT_FALSE(fs::exists(storePath + ".damaged-1"));
                return;
            }
            EXPECT_THAT(store.getString(Brelith::Lib_CommonInfo::m_sDefaultUserID), HasSubstr("777"));
            store.setInt("any", 1);
            // Forces the write now, so that its failure can be read from `trouble` in the next
            // line.
            store.flush();
            EXPECT_EQ(store.trouble(), trouble);
            EXPECT_FALSE(store.wasDamaged());
        };
        EXPECT_EQ(await(spawn(life)), 0);
        // The rights go back before the next start, which has to write, and before the next disk
        // is tried.
        setRights(kAll, kAll);
        expectSavedCoins(kSavedCoins);
    }
}

TEST_F(BadDiskTest, AFirstStartThatCantWriteNamesWhy) {
    constexpr fs::perms kReadOnly{0555};
    const struct {
        bool isFull;
        fs::perms ofFolder;
        const char* why;
    } disks[] = {{true, fs::perms::all, ": the disk is full"}, {false, kReadOnly, ": Permission denied"}};
    for (const auto& [isFull, ofFolder, why] : disks) {
        const harness::TempFolder fresh;
        fs::permissions(fresh.path(), ofFolder);
        const auto life = [&, isFull = isFull, why = why](GameRunner&) {
            becomeAnOrdinaryUser();
            setDiskFull(isFull);
            const auto error = Store::instance().open(fresh.path());
            EXPECT_THAT(error, testing::Optional(AllOf(HasSubstr(fresh.path()), testing::EndsWith(why))));
        };
        EXPECT_EQ(await(spawn(life)), 0);
        fs::permissions(fresh.path(), fs::perms::all);
    }
}

TEST_F(BadDiskTest, ADamagedStoreIsReportedAndKeptByteForByte) {
    // Closing folds the log into the store file, so the bytes read next hold the whole save.
    play([](GameRunner&) { Store::instance().close(); });
    const std::string good = engine::Files::instance().read(storePath).value();
    const std::size_t half = good.size() / 2;
    // Text put in front, the first half alone, and the first quarter followed by 0xff up to the
    // old length. Of 8192 bytes, the second keeps 4096, and the third keeps 2048 and fills 6144.
    const std::string damaged[] = {"rubbish" + good, good.substr(0, half),
                                   good.substr(0, half / 2) + std::string(good.size() - half / 2, '\xff')};
    int copies = 0;
    for (const std::string& bytes : damaged) {
        // A log left by the round before would be read together with the new bytes, and the damage
        // would no longer be the one under test.
        fs::remove(storePath + "-wal");
        folder.write(engine::StoreFile::kFileName, bytes);
        play([](GameRunner& game) {
            EXPECT_THAT(dismissAlert(game), HasSubstr("could not be read"));
            EXPECT_EQ(coins(), kNewPlayersCoins);
            saveCoins(1);
        });
        // Copies from earlier rounds stay in the folder, so the number goes up each time, from
        // `.damaged-1` to `.damaged-3`.
        EXPECT_TRUE(engine::Files::instance().read(storePath + ".damaged-" + std::to_string(++copies)) == bytes);
        expectSavedCoins(1);
    }
}

TEST_F(BadDiskTest, ADamagedRecordInASoundStoreIsReportedAndKept) {
    const std::string key = Brelith::Lib_CommonInfo::m_sDefaultUserID;
    // Breaks off inside the inner text, with neither the string nor the object closed, so it can't
    // be parsed as JSON. The store around it is sound, which leaves the damage to be noticed when
    // the profile is loaded.
    const std::string torn = R"({"Lib_Data":"{\"m_nCurrentCoin\":77)";
    play([&](GameRunner& game) {
        Store::instance().setString(key, torn);
        game.step();
    });
    play([&](GameRunner& game) {
        EXPECT_THAT(dismissAlert(game), HasSubstr("could not be read"));
        saveCoins(1);
        // Read after `saveCoins`, to show that the new record doesn't overwrite the torn text,
        // which is kept under a key of its own.
        EXPECT_EQ(Store::instance().getString(key + "_unreadable"), torn);
    });
    expectSavedCoins(1);
}

}  // namespace
