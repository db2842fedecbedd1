// A phone takes the graphics context away on most pauses; the game must show the same frame on the next one.

#include "engine/render/Image.h"
#include "game/flow/GameUI_Next.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/harness/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

constexpr int kChanges = 3;
/// Long enough for a dialog to have slid in.
constexpr double kDialogSeconds = 1;
/// About half the wipe's time: the cover, a picture of a help page, has come half across the picture of the map.
constexpr double kHalfWipeSeconds = 0.35;

class LostContext : public GameTest {
protected:
    /// Takes the context away a few times, and compares each first frame with the one drawn before.
    void expectSameFrames(const std::string& where, ContextLoss loss = ContextLoss::Announced) {
        // The frames in between were not drawn, and the first that is may still lay out what changed in them.
        screenshot();
        const Image before = screenshot();
        for (int change = 1; change <= kChanges; ++change) {
            changeContext(loss);
            const Image after = screenshot();
            int differing = 0;
            for (int y = 0; y < before.height(); ++y) {
                for (int x = 0; x < before.width(); ++x) differing += after.pixel(x, y) != before.pixel(x, y);
            }
            EXPECT_EQ(differing, 0) << "pixels differ on " << where << " after change " << change;
        }
    }

    void tapInSight(const std::string& path) {
        Node* node = drive::findInSight(path);
        ASSERT_TRUE(node) << path;
        tap(node);
    }
};

/// The map, the level's dialog and the level, reached by touches. At each, `stop` is called once the screen is still.
void playToALevel(drive::GameRunner& game, const std::function<void(const std::string&)>& stop) {
    game.start();
    const auto mapWaits = [] {
        const auto* map = as<GameUI_SelectLevel>(drive::currentScreen());
        return map && map->isWaiting() && drive::openDialogs().empty();
    };
    if (!game.runUntil(mapWaits)) throw std::runtime_error("the map never waited");
    stop("map");
    game.tap(drive::findInSight("Button_Level1"));
    game.advance(kDialogSeconds);
    stop("dialog");
    game.tap(drive::findInSight("GameUI_GameReady/Button_Retry"));
    if (!game.runUntil([&game] { return game.playScreen() != nullptr; }) || !game.runUntilBoardRests()) {
        throw std::runtime_error("the level never came to rest");
    }
    stop("level");
}

/// Plays the same seeded session in a process of its own, into `folder`, and keeps each stop's frame there, as
/// NAME-STOP. A session that `changes` loses its context three times at each stop before its frame is taken.
int playInItsOwnProcess(const harness::TempFolder& folder, const std::string& name, bool changes) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            drive::GameRunner game;
            game.launchOptions.takesScreenshots = true;
            game.launchOptions.frame = {1920, 1080};
            game.useDataFolder(folder.path() + name);
            playToALevel(game, [&](const std::string& stop) {
                game.screenshot();
                for (int change = 1; changes && change <= kChanges; ++change) game.changeContext();
                const Image frame = game.screenshot();
                const auto* bytes = reinterpret_cast<const char*>(frame.data());
                folder.write(name + '-' + stop, {bytes, std::size_t(frame.width()) * frame.height() * 4});
            });
        } catch (const std::exception& fault) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), fault.what());
            status = EXIT_FAILURE;
        }
        _exit(status);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

// The same session twice, from the same seed on the virtual clock: what the one that lost its context shows at each
// stop is what the one that kept it shows there, so nothing that a change lost is drawn wrong later on.
TEST(LostContextAcrossSessions, ShowsWhatTheSameSessionShowsThatKeptItsContext) {
    // Where nothing is drawn, the sessions would end where they start to draw, and this test with them.
    if (harness::Rig::beforeDrawing) harness::Rig::beforeDrawing();
    const harness::TempFolder folder;
    ASSERT_EQ(playInItsOwnProcess(folder, "kept", false), 0);
    ASSERT_EQ(playInItsOwnProcess(folder, "changed", true), 0);
    for (const char* stop : {"map", "dialog", "level"}) {
        const std::string kept = contentOf(folder.path() + "kept-" + stop);
        const std::string changed = contentOf(folder.path() + "changed-" + stop);
        ASSERT_FALSE(kept.empty()) << stop;
        ASSERT_EQ(kept.size(), changed.size()) << stop;
        int differing = 0;
        for (std::size_t byte = 0; byte < kept.size(); byte += 4)
            differing += kept.compare(byte, 4, changed, byte, 4) != 0;
        EXPECT_EQ(differing, 0) << "pixels differ on the " << stop;
    }
}

TEST_F(LostContext, LeavesTheMapItsDialogAndALevelAsTheyWere) {
    launchOptions.takesScreenshots = true;
    // Big enough for the pictures under dialogs to be kept at 16 bits, as on a phone.
    launchOptions.frame = {1920, 1080};
    storeProfile(R"({"m_nCurrentCoin": 9876})");
    start();
    ASSERT_TRUE(runUntil([] {
        const auto* map = as<GameUI_SelectLevel>(drive::currentScreen());
        return map && map->isWaiting() && drive::openDialogs().empty();
    }));
    expectSameFrames("the map");

    tapInSight("Button_Level1");
    advance(kDialogSeconds);
    ASSERT_TRUE(drive::findInSight("GameUI_GameReady"));
    expectSameFrames("the level's dialog");

    tapInSight("GameUI_GameReady/Button_Retry");
    ASSERT_TRUE(runUntil([this] { return playScreen() != nullptr; }));
    ASSERT_TRUE(runUntilBoardRests());
    expectSameFrames("the level");
}

TEST_F(LostContext, DrawsTheBoardsFrameAgainWhenTheContextWentUnannounced) {
    launchOptions.takesScreenshots = true;
    openLevel(1);
    expectSameFrames("the level", ContextLoss::Unannounced);
}

TEST_F(LostContext, KeepsTheWipeToALevelWhenTheContextWentUnannounced) {
    launchOptions.takesScreenshots = true;
    launchOptions.frame = {1920, 1080};
    start();
    ASSERT_TRUE(runUntil([] {
        const auto* map = as<GameUI_SelectLevel>(drive::currentScreen());
        return map && map->isWaiting() && drive::openDialogs().empty();
    }));
    tapInSight("Button_Level1");
    advance(kDialogSeconds);
    tapInSight("GameUI_GameReady/Button_Retry");
    ASSERT_TRUE(runUntil([] { return as<GameUI_Next>(drive::currentScreen()) != nullptr; }));
    advance(kHalfWipeSeconds);
    ASSERT_TRUE(drive::findInSight("Cover"));
    expectSameFrames("the wipe", ContextLoss::Unannounced);
}
