// A phone takes the graphics context away on most pauses; the game must show the same frame on the next one.

#include "engine/render/Image.h"
#include "game/flow/GameUI_Next.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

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

}  // namespace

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
