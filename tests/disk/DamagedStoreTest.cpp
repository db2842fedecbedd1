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
#include <map>
#include <optional>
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
/// How the damage alert puts each outcome: nothing could be read, an earlier save was, what could be, or all of it.
constexpr const char* kLostWords = "Your saved game could not be read";
constexpr const char* kEarlierWords = "an earlier save is loaded";
constexpr const char* kKeptWords = "was damaged, but all of it";
constexpr const char* kPartWords = "What could\nbe read of it is kept";
constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kLogFrameBytes = 24 + kPageBytes;
constexpr std::size_t kRunLengths[] = {4, 32, 256, kPageBytes};
constexpr int kShortShare = 24;
/// Where the game and the practice store keep what was sold and not yet granted.
constexpr const char* kOwedKeys[] = {"practice.owed", "Lib_UndeliveredGoods"};
constexpr int kOtherPlayersCoins = 17000;
constexpr int kOtherPlayersStage = 9;

/// What a life on a damaged store made of it.
enum Verdict {
    ReadBackWhole = 10,
    SetAsideAndTold,
    SilentLoss,
    WrongAlert,
    CantSaveAfter,
};

/// What a game leaves in its folder: the store, its log, and the lock that also keeps a note of the last commit.
struct Leftovers {
    std::string store;
    std::optional<std::string> log;
    /// Missing where the lock file is.
    std::optional<std::string> lock;
};

class DamagedStoreTest : public Lives {
protected:
    /// A saved profile far on the map, and a coin pack that was sold but that the game had not yet taken when it died.
    void SetUp() override {
        play([](GameRunner&) {
            profile().VELDRIM_setActiveKjhgfdStage(kFarLevel);
            saveCoins(kSavedCoins);
        });
        // So that the file alone holds that save, and the log what came after it.
        foldLog();
        earlierLock = leftovers(folder).lock.value();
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
        killed = leftovers(folder);
        ASSERT_TRUE(killed.log && killed.log->size() > kLogHeaderBytes) << "the killed game left no log";
        foldLog();
        pristine = engine::Files::instance().read(storePath).value();
        ASSERT_EQ(pristine.size() % kPageBytes, 0u);
        const auto life = [this](GameRunner& game) {
            game.useDataFolder(folder.path());
            wholeProfile.write(kOwedName, owedGoods());
            game.boot();
            // Before an alert's taps, whose frames would count in the time played.
            wholeProfile.write(kProfileName, profile().VELDRIM_getKjhgfdJsonData());
            dismissAlert(game);
        };
        ASSERT_EQ(await(spawn(life)), 0);
        ASSERT_NE(soundOwedGoods(), "\n") << "nothing was owed";
        replaceStore(pristine);
    }

    static Leftovers leftovers(const harness::TempFolder& of) {
        const engine::Files& files = engine::Files::instance();
        const std::string store = of.path() + engine::StoreFile::kFileName;
        return {files.read(store).value(), files.read(store + "-wal"), files.read(of.path() + "store.lock")};
    }

    /// Every list of goods that were sold and not yet granted, as the store holds them.
    static std::string owedGoods() {
        std::string owed;
        for (const char* key : kOwedKeys) owed += Store::instance().getString(key) + '\n';
        return owed;
    }

    std::string soundOwedGoods() const {
        return engine::Files::instance().read(wholeProfile.path() + kOwedName).value();
    }

    /// Opening and closing folds the log into the file, so that one file holds all of it.
    void foldLog() const {
        const auto fold = [this](GameRunner&) {
            ASSERT_EQ(Store::instance().open(folder.path()), std::nullopt);
            Store::instance().close();
        };
        ASSERT_EQ(await(spawn(fold)), 0);
    }

    /// Puts `bytes` in place of the store, with the lock of the killed game, and forgets what earlier lives set aside.
    void replaceStore(const std::string& bytes) const { replaceFiles({bytes, std::nullopt, killed.lock}); }

    void replaceFiles(const Leftovers& files) const {
        for (const auto& file : fs::directory_iterator(folder.path())) fs::remove(file.path());
        folder.write(engine::StoreFile::kFileName, files.store);
        if (files.log) folder.write(std::string(engine::StoreFile::kFileName) + "-wal", *files.log);
        if (files.lock) folder.write("store.lock", *files.lock);
    }

    /// Starts the game on `bytes` as the store, and tells what it made of them.
    Verdict startOn(const std::string& bytes) const { return startOn(Leftovers{bytes, std::nullopt, killed.lock}); }

    /// `shm`, where given, lies beside the store as SQLite's index of its log would.
    Verdict startOn(const Leftovers& files, const std::optional<std::string>& shm = std::nullopt) const {
        replaceFiles(files);
        if (shm) folder.write(std::string(engine::StoreFile::kFileName) + "-shm", *shm);
        const auto life = [this](GameRunner& game) {
            game.useDataFolder(folder.path());
            const std::string owed = owedGoods();
            game.boot();
            const std::string loaded = profile().VELDRIM_getKjhgfdJsonData();
            const std::string alert = dismissAlert(game);
            // Every member of the profile, every good owed, and the pack among them, which the coins include.
            const bool isRestored = coins() == kRestoredCoins && owed == soundOwedGoods() &&
                                    loaded == engine::Files::instance().read(wholeProfile.path() + kProfileName);
            const auto says = [&alert](const char* words) { return alert.find(words) != std::string::npos; };
            const bool isTold = says(kLostWords) || says(kEarlierWords) || says(kPartWords) || says(kKeptWords);
            saveCoins(coins() + 1);
            if (Store::instance().isFailing()) _exit(CantSaveAfter);
            if ((!alert.empty() && !isTold) || (says(kKeptWords) && !isRestored)) _exit(WrongAlert);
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

    /// The damaged bytes, and what was done to them.
    using Damaged = std::pair<std::string, std::string>;

    static Damaged flippedAt(const std::string& bytes, std::size_t offset, std::mt19937& random) {
        const int bit = static_cast<int>(random() % 8);
        return {flipped(bytes, offset, bit), "bit " + std::to_string(bit) + " flipped at " + std::to_string(offset)};
    }

    /// A run of zeros, of ones or of noise.
    static Damaged overwritten(std::string bytes, std::size_t offset, std::mt19937& random) {
        const std::size_t length = std::min(kRunLengths[random() % std::size(kRunLengths)], bytes.size() - offset);
        const int fill = static_cast<int>(random() % 3);
        for (std::size_t at = offset; at < offset + length; ++at) {
            bytes[at] = static_cast<char>(fill == 0 ? 0 : fill == 1 ? 0xff : random());
        }
        return {bytes, std::to_string(length) + " bytes overwritten at " + std::to_string(offset)};
    }

    static int damagesAsked() {
        const char* asked = std::getenv("TRESSIVAL_DAMAGES");
        return asked ? std::atoi(asked) : kShortShare;
    }

    /// What another player's game left when it was killed after a save.
    static Leftovers otherPlayersLeftovers() {
        const harness::TempFolder other;
        const auto saveAndDie = [&](GameRunner& game) {
            game.useDataFolder(other.path());
            game.boot();
            profile().VELDRIM_setActiveKjhgfdStage(kOtherPlayersStage);
            saveCoins(kOtherPlayersCoins);
            game.step();
            kill(getpid(), SIGKILL);
        };
        EXPECT_TRUE(WIFSIGNALED(await(spawn(saveAndDie)))) << "the other game ended by itself";
        return leftovers(other);
    }

    /// How many lives ended in each verdict.
    struct Tally {
        std::map<Verdict, int> counts;
        void count(Verdict verdict) { ++counts[verdict]; }
        void print(int damages, const char* what) {
            std::printf("%d %s: %d read back whole, %d set aside and told, %d lost in silence\n", damages, what,
                        counts[ReadBackWhole], counts[SetAsideAndTold], counts[SilentLoss]);
        }
    };

    const std::string storePath = folder.path() + engine::StoreFile::kFileName;
    /// What the game left when it was killed, its log unfolded.
    Leftovers killed;
    /// The lock as it was before the killed game's commits.
    std::string earlierLock;
    std::string pristine;
    /// The profile, as the game holds it after a start on the pristine store.
    harness::TempFolder wholeProfile;
    static constexpr const char* kProfileName = "profile.json";
    static constexpr const char* kOwedName = "owed.txt";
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
        EXPECT_THAT(dismissAlert(game), HasSubstr(kKeptWords));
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
        EXPECT_THAT(dismissAlert(game), HasSubstr(kKeptWords));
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

TEST_F(DamagedStoreTest, TheAlertSaysWhatTheDamageCost) {
    std::size_t indexPage = 0;
    for (std::size_t page = 1; page < pristine.size() / kPageBytes && indexPage == 0; ++page) {
        if (pristine[page * kPageBytes] == kIndexLeafPage) indexPage = page;
    }
    const std::size_t digit = pristine.find(std::to_string(kSavedCoins), pristine.find("m_nCurrentCoin"));
    ASSERT_NE(indexPage, 0u);
    ASSERT_NE(digit, std::string::npos);
    const Leftovers other = otherPlayersLeftovers();
    const struct {
        const char* what;
        Leftovers files;
        const char* words;
        int coins;
    } cases[] = {
        {"an index that lost its table",
         {flipped(pristine, (indexPage + 1) * kPageBytes - 1, 1), {}, killed.lock},
         kKeptWords,
         kRestoredCoins},
        {"a flipped digit", {flipped(pristine, digit, 0), {}, killed.lock}, kLostWords, kNewPlayersCoins},
        {"a log cut after its header",
         {killed.store, killed.log->substr(0, kLogHeaderBytes), killed.lock},
         kEarlierWords,
         kSavedCoins},
        {"another player's log", {killed.store, other.log, killed.lock}, kEarlierWords, kSavedCoins},
        {"a note of the last commit that can't be read", {pristine, {}, "rubbish"}, kPartWords, kRestoredCoins},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        replaceFiles(test.files);
        play([&test](GameRunner& game) {
            EXPECT_THAT(dismissAlert(game), HasSubstr(test.words));
            EXPECT_EQ(coins(), test.coins);
        });
    }
}

/// Bit flips and overwritten runs in every page. TRESSIVAL_DAMAGES=N tries N of them in place of the short share.
TEST_F(DamagedStoreTest, DamageAnywhereIsReadBackWholeOrSetAsideAndTold) {
    constexpr int kRunEvery = 3;
    constexpr int kAnywhereEvery = 5;
    const int damages = damagesAsked();
    const std::size_t pages = pristine.size() / kPageBytes;
    std::mt19937 random(1);
    Tally tally;

    for (int damage = 0; damage < damages && !HasFailure(); ++damage) {
        const std::size_t page = static_cast<std::size_t>(damage) % pages;
        const std::vector<std::size_t> used = usedBytes(page);
        // Now and then anywhere in the page, which is mostly free space.
        const std::size_t offset =
            damage % kAnywhereEvery == 0 ? page * kPageBytes + random() % kPageBytes : used[random() % used.size()];
        const auto [damaged, what] = damage % kRunEvery == kRunEvery - 1 ? overwritten(pristine, offset, random)
                                                                         : flippedAt(pristine, offset, random);
        const Verdict verdict = startOn(damaged);
        tally.count(verdict);
        ASSERT_THAT(verdict, testing::AnyOf(ReadBackWhole, SetAsideAndTold)) << what;
        if (verdict == SetAsideAndTold) expectKept(damaged);
    }
    tally.print(damages, "damaged stores");
}

/// The log that a killed game left, with bit flips, noise, cut-offs at many lengths, or another player's log in its
/// place. TRESSIVAL_DAMAGES=N tries N of them in place of the short share.
TEST_F(DamagedStoreTest, DamageToTheLogOfAKilledGameIsReadBackWholeOrSetAsideAndTold) {
    enum Kind { Flip, Noise, Cut, FrameCut, Foreign, kKinds };
    const Leftovers other = otherPlayersLeftovers();
    ASSERT_TRUE(other.log && other.log->size() > kLogHeaderBytes) << "the other game left no log";
    const std::string& log = *killed.log;
    const int damages = damagesAsked();
    std::mt19937 random(2);
    Tally tally;

    // Every damage is tried, so that the counts are whole.
    for (int damage = 0; damage < damages; ++damage) {
        const std::size_t offset = random() % log.size();
        const std::size_t frames = (log.size() - kLogHeaderBytes) / kLogFrameBytes;
        std::pair<std::string, std::string> damaged;
        switch (damage % kKinds) {
            case Flip: damaged = flippedAt(log, offset, random); break;
            case Noise: damaged = overwritten(log, offset, random); break;
            case Cut: damaged = {log.substr(0, offset), "cut to " + std::to_string(offset) + " bytes"}; break;
            case FrameCut: {
                const std::size_t length = kLogHeaderBytes + random() % frames * kLogFrameBytes;
                damaged = {log.substr(0, length), "cut to " + std::to_string(length) + " bytes, after a frame"};
                break;
            }
            default: {
                // Whole the first time, then cut after one of its frames.
                const std::size_t otherFrames = (other.log->size() - kLogHeaderBytes) / kLogFrameBytes;
                const std::size_t length = damage < kKinds
                                               ? other.log->size()
                                               : kLogHeaderBytes + (1 + random() % otherFrames) * kLogFrameBytes;
                damaged = {other.log->substr(0, length),
                           "another player's log of " + std::to_string(length) + " bytes"};
            }
        }
        const Verdict verdict = startOn(Leftovers{killed.store, damaged.first, killed.lock});
        tally.count(verdict);
        EXPECT_THAT(verdict, testing::AnyOf(ReadBackWhole, SetAsideAndTold)) << damaged.second;
        if (verdict == SetAsideAndTold) {
            EXPECT_TRUE(engine::Files::instance().read(storePath + ".damaged-1-wal") == damaged.first)
                << "the damaged log was lost";
            expectKept(killed.store);
        }
    }
    tally.print(damages, "damaged logs");
}

/// The lock's note of the last commit damaged, cut, emptied, missing, of an earlier commit or of another store, and
/// files of any bytes where SQLite would keep the index of its log, each beside the log that a killed game left.
/// TRESSIVAL_DAMAGES=N tries N of them in place of the short share.
TEST_F(DamagedStoreTest, DamageToTheNoteOrTheLogsIndexIsReadBackWholeOrSetAsideAndTold) {
    enum Kind { Flip, Noise, Cut, Foreign, Earlier, Empty, Missing, Index, kKinds };
    const Leftovers other = otherPlayersLeftovers();
    const std::string& lock = killed.lock.value();
    ASSERT_NE(other.lock.value(), lock);
    ASSERT_NE(earlierLock, lock);
    const int damages = damagesAsked();
    std::mt19937 random(3);
    Tally tally;

    for (int damage = 0; damage < damages; ++damage) {
        Leftovers files = killed;
        std::optional<std::string> shm;
        std::string what;
        const std::size_t offset = random() % lock.size();
        switch (damage % kKinds) {
            case Flip: std::tie(files.lock, what) = flippedAt(lock, offset, random); break;
            case Noise: std::tie(files.lock, what) = overwritten(lock, offset, random); break;
            case Cut:
                files.lock = lock.substr(0, offset);
                what = "the note cut to " + std::to_string(offset) + " bytes";
                break;
            case Foreign: std::tie(files.lock, what) = std::pair(other.lock, "another store's note"); break;
            case Earlier: std::tie(files.lock, what) = std::pair(earlierLock, "a note of an earlier commit"); break;
            case Empty: std::tie(files.lock, what) = std::pair("", "an empty note"); break;
            case Missing: std::tie(files.lock, what) = std::pair(std::nullopt, "no lock file"); break;
            default: {
                // Noise, zeros, or the log's own bytes, of any length up to some pages.
                const std::size_t length = random() % (8 * kPageBytes);
                const int fill = static_cast<int>(random() % 3);
                shm =
                    fill == 2 ? killed.log->substr(0, length) : overwritten(std::string(length, '\0'), 0, random).first;
                if (fill == 0) std::fill(shm->begin(), shm->end(), '\0');
                what = "an index of " + std::to_string(length) + " bytes, fill " + std::to_string(fill);
            }
        }
        const Verdict verdict = startOn(files, shm);
        tally.count(verdict);
        EXPECT_THAT(verdict, testing::AnyOf(ReadBackWhole, SetAsideAndTold)) << what;
        if (verdict == SetAsideAndTold) expectKept(killed.store);
    }
    tally.print(damages, "damaged notes and indexes");
}

}  // namespace
