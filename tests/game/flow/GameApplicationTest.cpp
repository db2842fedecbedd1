/*
 * Launches the whole game to check how it fits a window, and how it behaves when it goes to the
 * background and returns. The window cases compare the design size, the visible part and the inset
 * at the edges; the other test follows animation, music and the clock.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_TimeTools.h"
#include "game/uikit/GameUI_UITools.h"
#include "tests/support/GameTest.h"

namespace {

using namespace Brelith;
using namespace engine;

struct Fit {
    Size frame;
    float designWidth;
    Size visible;
    float edgeInset;
};

class FrameFitTest : public GameTest, public testing::WithParamInterface<Fit> {};

// At 1920 by 1200 the ratio is 1.6, and 1136 / 1.6 leaves 710 units of height. The height stops
// shrinking at 639, so at 1900 by 1000 the width grows instead, to 1.9 * 639 = 1214.1.
TEST_P(FrameFitTest, WiderFramesCropTheHeightUpTo16By9AndThenShowMore) {
    const Fit& fit = GetParam();
    launchOptions.frame = fit.frame;
    launch();
    const Director& director = Director::instance();
    EXPECT_NEAR(director.windowSize().width, fit.designWidth, 0.1);
    EXPECT_NEAR(director.windowSize().height, 852, 0.1);
    EXPECT_NEAR(director.visibleSize().width, fit.visible.width, 0.1);
    EXPECT_NEAR(director.visibleSize().height, fit.visible.height, 0.1);
    EXPECT_EQ(GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint(), Vec2(fit.edgeInset, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameFitTest,
    testing::Values(Fit{{600, 1200}, 1136, {1136, 2272}, 0}, Fit{{2048, 1536}, 1136, {1136, 852}, 0},
                    Fit{{1920, 1200}, 1136, {1136, 710}, 0}, Fit{{1920, 1080}, 1136, {1136, 639}, 0},
                    Fit{{1900, 1000}, 1214.1f, {1214.1, 639}, 0}, Fit{{2304, 1200}, 1226.9f, {1226.9, 639}, 36},
                    Fit{{2340, 1080}, 1384.5f, {1384.5, 639}, 36}));

using GameApplicationTest = GameTest;

TEST_F(GameApplicationTest, TheBackgroundSilencesTheGameAndTheReturnCorrectsItsClock) {
    constexpr std::int64_t kHourMillis = 3600000;
    setNetwork(true);
    boot();
    const int music = Audio::instance().play(data().write("tune.mp3", ""), true);

    setInBackground(true);
    EXPECT_FALSE(Director::instance().isAnimating());
    EXPECT_TRUE(Audio::instance().voice(music)->paused);
    // The jump falls into the pause, so the game's timestamp can only agree with the true time
    // again by a correction after the return, which the hour between the two clocks shows.
    jumpClock(kHourMillis);

    setInBackground(false);
    step(2);
    EXPECT_FALSE(Audio::instance().voice(music)->paused);
    EXPECT_NEAR(Clock::instance().nowMillis() - Lib_TimeTools::VELDRIM_getKjhgfdTimestamp(), kHourMillis, 1000);
}

}  // namespace
