/*
 * Checks the shared UI helpers: time and price texts, icons that fly to a counter or are thrown
 * off the screen, missing texts, help pages and the help wipe. The animation tests start a helper,
 * run frames until the counter has no actions left, count how often it swelled and then look at
 * the icons. KitTest fails a test whose missing assets differ from the expected number, which also
 * covers the pictures these helpers ask for.
 */
#include <gmock/gmock.h>

#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "platform/Lib_ShopInfo.h"
#include "tests/game/uikit/KitTest.h"

using namespace engine;
using AddType = GameUI_UITools::AddType;
using testing::ElementsAre;

namespace {

class UITools : public KitTest {
public:
    // The counter hangs on the scene and not on the screen, so the children of the screen are the
    // icons alone.
    UITools() { scene().addChild(counter); }

    /// Runs the counter's animation to its end.
    int countPulses() {
        int pulses = 0;
        bool wasSwollen = false;
        EXPECT_TRUE(runUntil([&] {
            // A pulse is counted when the scale rises past 1.1, not for each frame above it, so
            // one slow swelling still counts once.
            const bool isSwollen = counter->scale() > 1.1f;
            pulses += isSwollen && !wasSwollen;
            wasSwollen = isSwollen;
            return counter->runningActionCount() == 0;
        }));
        EXPECT_EQ(counter->scale(), 1);
        return pulses;
    }

    const Rect source{300, 300, 50, 50};
    // Without a size, the goal is a single point and the icons' end position can be checked
    // exactly.
    const Rect goal{100, 700, 0, 0};
    Ref<Text> counter = Text::create();
};

}  // namespace

TEST_F(UITools, TimesAreCutToWholeSecondsAndHoursGrow) {
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds, and the fraction is dropped. Hours
    // take a third digit when they need it, as in 360000 / 3600 = 100.
    const std::pair<float, const char*> cases[] = {{3725.9f, "01:02:05"}, {0, "00:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameUI_UITools::VELDRIM_getKjhgfdTimeString(seconds), text);
}

TEST_F(UITools, APriceIsItsDescriptionWithoutLetters) {
    Brelith::Lib_ShopInfo::VELDRIM_setKjhgfdShopInfo(R"({"shop": [{"shopId": "1", "des": "US$0.99"}]})");
    EXPECT_EQ(GameUI_UITools::VELDRIM_getKjhgfdShopPrice(1), "$0.99");
    // An unknown id gives an empty price.
    EXPECT_EQ(GameUI_UITools::VELDRIM_getKjhgfdShopPrice(77), "");
}

TEST_F(UITools, AnAddFliesItsIconsThenCountsUp) {
    const std::tuple<int, int, int, const char*> cases[] = {
        {35, 20, 5, "1,025"}, {5, 5, 5, "995"}, {3, 3, 0, "993"}, {0, 0, 0, "990"}};
    for (const auto& [added, icons, pulses, text] : cases) {
        sounds.clear();
        GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(screen, counter, AddType::Coin, source, goal, 990, added, 0.2f);
        EXPECT_EQ(screen->childCount(), icons);
        // Copied while the icons are still on the screen, so that their end positions can be read
        // after it has let them go.
        const Node::Children flown = screen->children();
        EXPECT_EQ(countPulses(), pulses) << added;
        EXPECT_EQ(counter->text(), text);
        advance(1);
        EXPECT_EQ(screen->childCount(), 0);
        for (const Node* icon : flown) EXPECT_NEAR(icon->position().distance(goal.origin()), 0, 0.01);
        EXPECT_THAT(sounds, ElementsAre("coins.mp3", "coins.mp3"));
    }
}

TEST_F(UITools, AnAddThrowPulsesForEachOfAFew) {
    // Here each added piece gives a pulse, 4 for 4, up to a limit of five, so 12 gives 5. The text
    // still shows the full sum of 13.
    for (const auto& [added, pulses] : {std::pair{4, 4}, {12, 5}, {0, 0}}) {
        GameUI_UITools::VELDRIM_playKjhgfdAddThrowAnimation(screen, counter, AddType::Color, source, 300, 1, added, 0);
        EXPECT_EQ(countPulses(), pulses) << added;
        EXPECT_EQ(counter->text(), std::to_string(1 + added));
    }
}

TEST_F(UITools, ThrownIconsOfEveryKindHaveLeftTheScreenByTheTimeAnswered) {
    // Goes through the types by number, which needs Color to stay the last of them.
    for (int type = 0; type <= static_cast<int>(AddType::Color); ++type) {
        screen->removeAllChildren();
        const float seconds = GameUI_UITools::VELDRIM_playKjhgfdThrowAnimation(screen, AddType(type), goal, 8, 300, 1);
        // The answered time does not include the delay of one second that was passed in. Just
        // before the sum of both an icon is still visible, and just after it none is.
        advance(1 + seconds - 0.05);
        EXPECT_TRUE(std::ranges::any_of(screen->children(), &Node::isVisible));
        advance(0.1);
        for (const Node* icon : screen->children()) {
            EXPECT_FALSE(icon->isVisible());
            EXPECT_NEAR(icon->position().y, Director::instance().visibleOrigin().y - 200, 0.01);
            EXPECT_NEAR(std::abs(icon->position().x - goal.x), 300, 200.01);
        }
    }
}

TEST_F(UITools, ATextThatTheLanguageLacksFailsTheTest) {
    EXPECT_NE(kit::text("Manual"), "");
    EXPECT_EQ(log::missingAssetCount(), 0);
    EXPECT_EQ(kit::text("Manual_missing"), "");
    EXPECT_EQ(log::lastMissingAsset(), R"(text "Manual_missing")");
    // Tells KitTest that the one missing text was intended; otherwise its destructor would fail
    // this test.
    expectedMissingAssets = 1;
}

TEST_F(UITools, AHelpPageFillsOnlyTheLinesThatItHas) {
    const Ref<Node> page = Node::create();
    // Label_des2 is left out on purpose: a page without it must be filled without a report of a
    // missing asset.
    for (const char* name : {"Label_play", "Label_des1", "Label_des3"}) page->addChild(Text::create(), 0, name);
    GameUI_UITools::VELDRIM_initKjhgfdHelpPanelItemInfo(page, 1);
    EXPECT_FALSE(page->find("Label_play")->isVisible());
    // Pages count from 0 but their texts from 1, so page 1 takes "Manual2_1". It has no third
    // text, and that label is emptied.
    EXPECT_THAT(page->find<Text>("Label_des1")->text(), testing::AllOf(testing::Ne(""), kit::text("Manual2_1")));
    EXPECT_EQ(page->find<Text>("Label_des3")->text(), "");
}

TEST_F(UITools, TheHelpWipeComesFromTheLeftAndOutlivesItsSheet) {
    startDrawing();
    ProgressTimer* wipe = show(GameUI_UITools::VELDRIM_getKjhgfdProgressTimer(0));
    ASSERT_TRUE(wipe);
    // The sheet is already out of the cache, so the wipe has to draw from a picture that it holds
    // itself.
    EXPECT_FALSE(FrameCache::instance().isSheetLoaded("help.plist"));
    wipe->setPosition(Director::instance().windowSize().center());
    wipe->setPercent(50);
    step();
    const Image picture = screenshot();
    // At 50 percent the left half is drawn. The two points lie 40 pixels to either side of the
    // middle.
    EXPECT_NE(picture.pixel(600, 360).rgb(), kBlack);
    EXPECT_EQ(picture.pixel(680, 360).rgb(), kBlack);
}
