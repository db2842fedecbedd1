#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/play/LevelExits.h"
#include "game/state/ZUVODataManagers.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

using Transition = GameTest;

// What is asked for ahead is decoded on a worker; what is not is decoded on the spot, in a frame that has enough to do.

TEST_F(Transition, LoadsTheBoardsSheetsWhileItStillCoversTheMap) {
    boot();
    ZUVODataManagers::getInstance()->setCurrentLevel(1);
    exits::toPlayScreen();
    step(2);
    ASSERT_EQ(playScreen(), nullptr);
    for (const char* sheet : {"fruit2.plist", "fruit3.plist", "help.plist"}) {
        EXPECT_TRUE(FrameCache::instance().isSheetLoaded(sheet)) << sheet;
    }
    EXPECT_TRUE(runUntil([this] { return playScreen() != nullptr; }));
}

TEST_F(Transition, FindsTheWipesEdgeAskedForByTheLoadingScreen) {
    start();
    EXPECT_NE(TextureCache::instance().find("loading_2.png"), nullptr);
}

}  // namespace
