#include "tests/disk/Lives.h"

#include "engine/io/Store.h"
#include "game/screens/GameUI_Shop.h"
#include "game/uikit/ScreenKit.h"
#include "host/standin/StandIn.h"
#include "tools/drive/runner/Inspect.h"

#include <gmock/gmock.h>
#include <sys/mman.h>

#include <atomic>
#include <random>

namespace {

constexpr int kUsualKills = 25;
constexpr int kLongestSavingMicros = 30000;
/// One life in this many is also killed while it opens the store and replays what the last one left.
constexpr int kLivesPerEarlyKill = 5;
constexpr int kLongestOpeningMicros = 3000;
constexpr int kFirstCoins = 5000;
constexpr int kLevels = 400;
constexpr int kCoinsGood = 3;
/// What that good gives a player this far on the map.
constexpr int kGoodsCoins = 5 * 3500;
constexpr int kFarLevel = 450;
#if defined(__SANITIZE_ADDRESS__)
/// A sanitized game sells several times slower, and a life must have time to finish a sale.
constexpr int kLongestBuyingMicros = 150000;
#else
constexpr int kLongestBuyingMicros = 20000;
#endif

/// What a life lets its killer know. Saves are numbered by the coins in them.
struct Progress {
    std::atomic<int> begun = kFirstCoins;
    std::atomic<int> finished = kFirstCoins;
    std::atomic<bool> isReady = false;
};

class KillTest : public Lives {
protected:
    /// Spreads the number over the whole record, so that a mixture of two saves would show.
    static void save(int number) {
        profile().VELDRIM_setKjhgfdLevelState(number % kLevels + 1, LevelOpen);
        profile().VELDRIM_setToolColorKjhgfdCount(number);
        profile().VELDRIM_setToolShuffleKjhgfdCount(number);
        saveCoins(number);
    }

    void checkWhatWasLoaded(drive::GameRunner& game) {
        EXPECT_THAT(coins(), testing::AnyOf(progress.finished.load(), progress.begun.load()));
        EXPECT_EQ(game.standIn().prompts().currentKind(), "");
        if (coins() == kFirstCoins) return;
        EXPECT_EQ(profile().toolCount(Color), coins());
        EXPECT_EQ(profile().toolCount(Shuffle), coins());
        EXPECT_EQ(profile().VELDRIM_getKjhgfdLevelState(coins() % kLevels + 1), LevelOpen);
    }

    void saveForEver(drive::GameRunner& game) {
        launch(game);
        checkWhatWasLoaded(game);
        progress.begun = progress.finished = coins();
        progress.isReady = !HasFailure();
        while (!HasFailure()) {
            save(++progress.begun);
            progress.finished = progress.begun.load();
            game.step();
        }
    }

    /// Sales are counted from the player's yes; one is finished once the store has it on the disk.
    void checkWhatWasSold() {
        EXPECT_THAT(coins(), testing::AnyOf(progress.finished * kGoodsCoins, progress.begun * kGoodsCoins));
    }

    void buyForEver(drive::GameRunner& game) {
        launch(game);
        // Time to hand over what the last life left.
        game.advance(1);
        checkWhatWasSold();
        progress.begun = progress.finished = coins() / kGoodsCoins;
        progress.isReady = !HasFailure();
        const auto shop = GameUI_Shop::create();
        kit::showDialogAtOnce(shop);
        game.standIn().prompts().onAnswer = [this](const std::string&, bool) { ++progress.begun; };
        while (!HasFailure()) {
            shop->pay(kCoinsGood);
            game.step();
            game.touchUp(pressConfirm(game));
            progress.finished = progress.begun.load();
            game.step(2);
        }
    }

    void openForEver(drive::GameRunner& game) {
        progress.isReady = true;
        for (;;) game.useDataFolder(folder.path());
    }

    /// False when the life ended by itself.
    bool killWithin(int mostMicros, const Life& life) {
        constexpr int kPollMicros = 200;
        progress.isReady = false;
        const pid_t child = spawn(life);
        while (!progress.isReady) {
            if (waitpid(child, nullptr, WNOHANG) != 0) return false;
            usleep(kPollMicros);
        }
        usleep(random() % mostMicros);
        kill(child, SIGKILL);
        return await(child) == SIGKILL;
    }

    /// TRESSIVAL_KILLS=1000 in the environment asks for the long form.
    static int killsAsked() {
        const char* asked = std::getenv("TRESSIVAL_KILLS");
        return asked ? std::atoi(asked) : kUsualKills;
    }

    std::minstd_rand random;
    Progress& progress =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
};

TEST_F(KillTest, AGameKilledWhileItSavesRestartsWithTheLastOrThePreviousSave) {
    const int kills = killsAsked();
    int killsInsideASave = 0;
    for (int round = 1; round <= kills; ++round) {
        ASSERT_TRUE(killWithin(kLongestSavingMicros, [this](auto& game) { saveForEver(game); })) << "life " << round;
        killsInsideASave += progress.begun != progress.finished;
        if (round % kLivesPerEarlyKill != 0) continue;
        ASSERT_TRUE(killWithin(kLongestOpeningMicros, [this](auto& game) { openForEver(game); })) << "life " << round;
    }
    play([this](auto& game) { checkWhatWasLoaded(game); });
    EXPECT_GT(killsInsideASave, 0);
    std::printf("%d kills, %d of them inside a save; %d saves\n", kills, killsInsideASave,
                progress.finished - kFirstCoins);
}

TEST_F(KillTest, AGameKilledWhileItBuysIsGrantedEachSaleOnce) {
    play([](auto&) {
        profile().VELDRIM_setActiveKjhgfdStage(kFarLevel);
        saveCoins(0);
    });
    progress.begun = progress.finished = 0;
    const int kills = killsAsked();
    for (int round = 1; round <= kills; ++round) {
        ASSERT_TRUE(killWithin(kLongestBuyingMicros, [this](auto& game) { buyForEver(game); })) << "life " << round;
    }
    play([this](auto& game) {
        game.advance(1);
        checkWhatWasSold();
    });
    EXPECT_GT(progress.finished, 0);
    std::printf("%d kills, %d sales\n", kills, progress.finished.load());
}

}  // namespace
