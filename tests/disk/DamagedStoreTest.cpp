#include "tests/disk/Lives.h"

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/io/StoreFile.h"
#include "game/screens/GameUI_Shop.h"
#include "game/uikit/ScreenKit.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;
using drive::GameRunner;
using engine::Store;
using testing::HasSubstr;

constexpr int kSavedCoins = 777;
constexpr int kNewPlayersCoins = 5000;
constexpr int kCoinsGood = 3;
/// What that good gives a player this far on the map.
constexpr int kGoodsCoins = 5 * 3500;
constexpr int kFarLevel = 450;
constexpr int kRestoredCoins = kSavedCoins + kGoodsCoins;
constexpr std::size_t kPageBytes = 4096;
constexpr std::size_t kFileHeaderBytes = 100;
constexpr char kIndexLeafPage = 0x0a;
constexpr const char* kDamageWords = "could not be read";

/// What a life on a damaged store made of it.
enum Verdict {
    ReadBackWhole = 10,
    SetAsideAndTold,
    SilentLoss,
    WrongAlert,
    CantSaveAfter,
};

class DamagedStoreTest : public Lives {
protected:
    /// A saved profile far on the map, and a coin pack that was sold but that the game had not yet taken when it died.
    void SetUp() override {
        play([](GameRunner&) {
            profile().VELDRIM_setActiveKjhgfdStage(kFarLevel);
            saveCoins(kSavedCoins);
        });
        const auto buyAndDie = [this](GameRunner& game) {
            launch(game);
            const auto shop = GameUI_Shop::create();
            kit::showDialogAtOnce(shop);
            shop->pay(kCoinsGood);
            game.step();
            game.touchUp(pressConfirm(game));
            kill(getpid(), SIGKILL);
        };
        const int status = await(spawn(buyAndDie));
        ASSERT_TRUE(WIFSIGNALED(status)) << "the purchase ended by itself";
        foldLog();
        pristine = engine::Files::instance().read(storePath).value();
        ASSERT_EQ(pristine.size() % kPageBytes, 0u);
        play([this](GameRunner& game) {
            dismissAlert(game);
            wholeProfile.write(kProfileName, profile().VELDRIM_getKjhgfdJsonData());
        });
        replaceStore(pristine);
    }

    /// Opening and closing folds the log into the file, so that one file holds all of it.
    void foldLog() const {
        const auto fold = [this](GameRunner&) {
            ASSERT_EQ(Store::instance().open(folder.path()), std::nullopt);
            Store::instance().close();
        };
        ASSERT_EQ(await(spawn(fold)), 0);
    }

    /// Puts `bytes` in place of the store and forgets what earlier lives set aside.
    void replaceStore(const std::string& bytes) const {
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".lock") fs::remove(file.path());
        }
        folder.write(engine::StoreFile::kFileName, bytes);
    }

    /// Starts the game on `bytes` as the store, and tells what it made of them.
    Verdict startOn(const std::string& bytes) const {
        replaceStore(bytes);
        const auto life = [this](GameRunner& game) {
            launch(game);
            const std::string alert = dismissAlert(game);
            // Every member of the profile, and the pack, which the coins include.
            const bool isRestored =
                coins() == kRestoredCoins && profile().VELDRIM_getKjhgfdJsonData() ==
                                                 engine::Files::instance().read(wholeProfile.path() + kProfileName);
            const bool isTold = alert.find(kDamageWords) != std::string::npos;
            saveCoins(coins() + 1);
            if (Store::instance().isFailing()) _exit(CantSaveAfter);
            if (!alert.empty() && !isTold) _exit(WrongAlert);
            _exit(isTold ? SetAsideAndTold : isRestored ? ReadBackWhole : SilentLoss);
        };
        const int status = await(spawn(life));
        return static_cast<Verdict>(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }

    /// A copy of the damaged file, as it was, is beside the new one.
    void expectKept(const std::string& bytes) const {
        EXPECT_TRUE(engine::Files::instance().read(storePath + ".damaged-1") == bytes) << "the damaged file was lost";
    }

    /// The offsets in `page` of the bytes that the file uses: its header, the page's own with its cell pointers, and
    /// the cells. Damage elsewhere in a page is harmless, and random offsets would mostly land there.
    std::vector<std::size_t> usedBytes(std::size_t page) const {
        constexpr std::size_t kLeafHeaderBytes = 8;
        constexpr std::size_t kInteriorHeaderBytes = 12;
        constexpr char kLeafFlag = 0x08;
        const std::size_t start = page * kPageBytes;
        const std::size_t header = start + (page == 0 ? kFileHeaderBytes : 0);
        const auto word = [this](std::size_t at) {
            return static_cast<std::size_t>(static_cast<unsigned char>(pristine[at]) << 8 |
                                            static_cast<unsigned char>(pristine[at + 1]));
        };
        const std::size_t cells = word(header + 3);
        const std::size_t content = word(header + 5);
        const std::size_t headerEnd =
            header + ((pristine[header] & kLeafFlag) != 0 ? kLeafHeaderBytes : kInteriorHeaderBytes) + 2 * cells;
        std::vector<std::size_t> used;
        for (std::size_t at = start; at < std::min(headerEnd, start + kPageBytes); ++at) used.push_back(at);
        for (std::size_t at = start + std::max(content, headerEnd - start); at < start + kPageBytes; ++at) {
            used.push_back(at);
        }
        return used;
    }

    static std::string flipped(std::string bytes, std::size_t offset, int bit) {
        bytes[offset] = static_cast<char>(bytes[offset] ^ (1 << bit));
        return bytes;
    }

    const std::string storePath = folder.path() + engine::StoreFile::kFileName;
    std::string pristine;
    /// The profile, as the game holds it after a start on the pristine store.
    harness::TempFolder wholeProfile;
    static constexpr const char* kProfileName = "profile.json";
};

TEST_F(DamagedStoreTest, AnIndexThatNoLongerMatchesItsTableIsSetAsideAndCostsNeitherProgressNorALaterPurchase) {
    std::size_t indexPage = 0;
    for (std::size_t page = 1; page < pristine.size() / kPageBytes && indexPage == 0; ++page) {
        if (pristine[page * kPageBytes] == kIndexLeafPage) indexPage = page;
    }
    ASSERT_NE(indexPage, 0u);
    // The last byte of the page is the last key's row number.
    const std::string damaged = flipped(pristine, (indexPage + 1) * kPageBytes - 1, 1);
    replaceStore(damaged);

    play([](GameRunner& game) {
        EXPECT_THAT(dismissAlert(game), HasSubstr(kDamageWords));
        EXPECT_EQ(coins(), kRestoredCoins);
        const auto shop = GameUI_Shop::create();
        kit::showDialogAtOnce(shop);
        shop->pay(kCoinsGood);
        game.step();
        game.touchUp(pressConfirm(game));
        game.advance(1);
        EXPECT_EQ(coins(), kRestoredCoins + kGoodsCoins);
        EXPECT_EQ(dismissAlert(game), "");
    });
    expectKept(damaged);
    play([](GameRunner& game) {
        EXPECT_EQ(dismissAlert(game), "");
        EXPECT_EQ(coins(), kRestoredCoins + kGoodsCoins);
    });
}

TEST_F(DamagedStoreTest, DamageThatSQLiteCannotSeeIsToldAndKeptByteForByte) {
    // A flipped bit in the saved coins would read as other coins.
    const std::size_t coinsAt = pristine.find("m_nCurrentCoin");
    ASSERT_NE(coinsAt, std::string::npos);
    const std::size_t digit = pristine.find(std::to_string(kSavedCoins), coinsAt);
    ASSERT_NE(digit, std::string::npos);
    const std::string damaged = flipped(pristine, digit, 0);

    EXPECT_EQ(startOn(damaged), SetAsideAndTold);
    expectKept(damaged);
    play([](GameRunner& game) {
        EXPECT_EQ(dismissAlert(game), "");
        EXPECT_EQ(coins(), kNewPlayersCoins + 1);
    });
}

TEST_F(DamagedStoreTest, AStoreOfZeroBytesIsDamageWhereANewFolderIsANewPlayer) {
    EXPECT_EQ(startOn(""), SetAsideAndTold);
    expectKept("");

    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    play([](GameRunner& game) {
        EXPECT_EQ(dismissAlert(game), "");
        EXPECT_EQ(coins(), kNewPlayersCoins);
    });
}

TEST_F(DamagedStoreTest, DamageThatTurnsUpDuringAGameIsToldOnceAndCostsNothing) {
    // Enough entries that SQLite reads most pages from the disk again when it saves.
    constexpr int kFillers = 300;
    const std::string filler(1000, 'f');
    play([&](GameRunner& game) {
        for (int entry = 0; entry < kFillers; ++entry) Store::instance().setString(std::to_string(entry), filler);
        game.advance(1);
    });
    foldLog();
    play([&](GameRunner& game) {
        EXPECT_EQ(dismissAlert(game), "");
        std::string bytes = engine::Files::instance().read(storePath).value();
        std::fill(bytes.begin() + kPageBytes, bytes.end(), '\xff');
        std::fstream(storePath, std::ios::in | std::ios::out | std::ios::binary) << bytes;
        saveCoins(1);
        EXPECT_THAT(dismissAlert(game), HasSubstr(kDamageWords));
        saveCoins(2);
        EXPECT_EQ(dismissAlert(game), "");
    });
    play([&](GameRunner& game) {
        EXPECT_EQ(dismissAlert(game), "");
        EXPECT_EQ(coins(), 2);
        for (int entry = 0; entry < kFillers; ++entry) {
            ASSERT_EQ(Store::instance().getString(std::to_string(entry)), filler);
        }
    });
}

/// Bit flips and overwritten runs in every page. TRESSIVAL_DAMAGES=N tries N of them in place of the short share.
TEST_F(DamagedStoreTest, DamageAnywhereIsReadBackWholeOrSetAsideAndTold) {
    constexpr int kShortShare = 24;
    constexpr int kRunEvery = 3;
    constexpr int kAnywhereEvery = 5;
    constexpr std::size_t kRunLengths[] = {4, 32, 256, kPageBytes};
    const char* asked = std::getenv("TRESSIVAL_DAMAGES");
    const int damages = asked ? std::atoi(asked) : kShortShare;
    const std::size_t pages = pristine.size() / kPageBytes;
    std::mt19937 random(1);
    std::map<Verdict, int> counts;

    for (int damage = 0; damage < damages && !HasFailure(); ++damage) {
        const std::size_t page = static_cast<std::size_t>(damage) % pages;
        const std::vector<std::size_t> used = usedBytes(page);
        // Now and then anywhere in the page, which is mostly free space.
        const std::size_t offset =
            damage % kAnywhereEvery == 0 ? page * kPageBytes + random() % kPageBytes : used[random() % used.size()];
        std::string damaged = pristine;
        std::string what;
        if (damage % kRunEvery == kRunEvery - 1) {
            const std::size_t length =
                std::min(kRunLengths[random() % std::size(kRunLengths)], damaged.size() - offset);
            const int fill = static_cast<int>(random() % 3);
            for (std::size_t at = offset; at < offset + length; ++at) {
                damaged[at] = static_cast<char>(fill == 0 ? 0 : fill == 1 ? 0xff : random());
            }
            what = std::to_string(length) + " bytes overwritten at " + std::to_string(offset);
        } else {
            const int bit = static_cast<int>(random() % 8);
            damaged = flipped(damaged, offset, bit);
            what = "bit " + std::to_string(bit) + " flipped at " + std::to_string(offset);
        }
        const Verdict verdict = startOn(damaged);
        ++counts[verdict];
        ASSERT_THAT(verdict, testing::AnyOf(ReadBackWhole, SetAsideAndTold)) << what;
        if (verdict == SetAsideAndTold) expectKept(damaged);
    }
    std::printf("%d damaged stores: %d read back whole, %d set aside and told, %d lost in silence\n", damages,
                counts[ReadBackWhole], counts[SetAsideAndTold], counts[SilentLoss]);
}

}  // namespace
