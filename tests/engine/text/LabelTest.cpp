#include "engine/io/Files.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typesetting.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

using namespace engine;

namespace {

using Texts = EngineTest;

TEST_F(Texts, SizeIsRightAtOnceAndFontsAndGlyphsFallBack) {
    const Ref<Text> text = Text::create("Harvest", "no such font.ttf", 20);
    const Size small = text->contentSize();
    EXPECT_GT(small.width, 50);
    text->setFontSize(40);
    EXPECT_FLOAT_EQ(text->contentSize().width, small.width * 2);
    text->setFit({100, 0});
    EXPECT_FLOAT_EQ(text->contentSize().width, 100);

    const SetText mixed = typeset("A农\xff\xe5", {});
    ASSERT_EQ(mixed.letters.size(), 4u);
    EXPECT_NE(mixed.letters[0].font, mixed.letters[1].font);
}

TEST_F(Texts, LinesBreakInsideTheBoxAndShrinkRatherThanOverflow) {
    TextStyle style;
    style.box = {90, 70};
    for (const char* text : {"swap two neighbouring pieces to make a run", "交换两个相邻的水果，连成三个就能消除。",
                             "Unbreakablewordiness"}) {
        const SetText set = typeset(text, style);
        std::set<float> baselines;
        for (const PlacedLetter& letter : set.letters) {
            EXPECT_TRUE(Rect({}, style.box).contains(letter.pen)) << text;
            EXPECT_FALSE(letter.character == U'，' && letter.pen.x == 0);
            baselines.insert(letter.pen.y);
        }
        EXPECT_GT(baselines.size(), 1u) << text;
    }
}

class DrawnTexts : public RenderTest {
protected:
    DrawnTexts() : RenderTest({200, 200}) {}

    /// The box around the pixels in which this channel is bright.
    Rect extent(uint8_t Color4::*channel) {
        const Image image = screenshot();
        int left = 200, right = -1, top = 200, bottom = -1;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (image.pixel(x, y).*channel < 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
        return {left, top, right - left + 1, bottom - top + 1};
    }
};

TEST_F(DrawnTexts, TheOutlineSurroundsTheLettersEvenlyAndIsNotTinted) {
    Label* label = show(Label::create("jH", "", 84));
    label->setPosition(100, 100);
    label->setColor(kRed);
    label->setOutline(withAlpha(kBlue), 5);
    const Rect fill = extent(&Color4::r);
    const Rect outline = extent(&Color4::b);
    EXPECT_NEAR(fill.center().distance({100, 100}), 0, 14);
    EXPECT_NEAR(fill.center().distance(outline.center()), 0, 1);
    EXPECT_NEAR(outline.width - fill.width, 10, 1);
}

TEST_F(DrawnTexts, TheInkBoxIsWhereTheLettersAreDrawn) {
    const std::pair<const char*, const char*> cases[] = {{"jH", ""}, {"条款", "font/ZCOOLKUAILE-REGULAR.ttf"}};
    for (const auto& [text, font] : cases) {
        Label* label = show(Label::create(text, font, 84));
        label->setPosition(100, 100);
        label->setColor(kRed);
        label->setBold(true);
        const Rect drawn = extent(&Color4::r);
        const Rect ink = label->inkBox();
        const Vec2 corner = Vec2(100, 100) - label->contentSize().center();
        // Pixel rows count down from the top of the frame.
        EXPECT_NEAR(drawn.x, corner.x + ink.x, 2) << text;
        EXPECT_NEAR(drawn.right(), corner.x + ink.right(), 2) << text;
        EXPECT_NEAR(drawn.y, 200 - (corner.y + ink.top()), 2) << text;
        EXPECT_NEAR(drawn.top(), 200 - (corner.y + ink.y), 2) << text;
        label->removeFromParent();
    }
}

TEST_F(DrawnTexts, ARowOfLowLinesIsOneUnbrokenLineAcrossItsAdvance) {
    const std::pair<const char*, const char*> cases[] = {
        {"____", ""}, {"＿＿＿", "font/ZCOOLKUAILE-REGULAR.ttf"}, {"＿＿＿", ""}};
    for (const auto& [text, font] : cases) {
        Label* label = show(Label::create(text, font, 40));
        label->setPosition(100, 100);
        label->setColor(kRed);
        const Rect drawn = extent(&Color4::r);
        const Image image = screenshot();
        const auto middleRow = static_cast<int>(drawn.center().y);
        // Only the two ends may fade.
        int gaps = 0;
        for (auto x = static_cast<int>(drawn.x) + 1; x < static_cast<int>(drawn.right()) - 1; ++x)
            gaps += image.pixel(x, middleRow).r < 128 ? 1 : 0;
        EXPECT_EQ(gaps, 0) << text << " in " << font;
        // Each low line reaches a pixel past its advance, to join the next without a seam.
        EXPECT_NEAR(drawn.width, label->contentSize().width, 4) << text << " in " << font;
        EXPECT_NEAR(label->inkBox().width, drawn.width, 2) << text << " in " << font;
        label->removeFromParent();
    }
}

TEST_F(DrawnTexts, AFaceWithAWeightIsDrawnHeavierAndStillSolid) {
    namespace fs = std::filesystem;
    const std::string face = Files::instance().resolve("font/ZCOOLKUAILE-REGULAR.ttf");
    ASSERT_FALSE(face.empty());
    const fs::path folder = fs::temp_directory_path() / ("weighted-face-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy_file(face, folder / "plain.ttf", fs::copy_options::overwrite_existing);
    fs::copy_file(face, folder / "heavy.ttf", fs::copy_options::overwrite_existing);
    std::ofstream(folder / "heavy.ttf.weight") << "0.05\n";

    // How wide the letter is, and how much of it is bright.
    const auto measure = [&](const char* file) {
        Label* label = show(Label::create("中", (folder / file).string(), 84));
        label->setPosition(100, 100);
        const Rect box = extent(&Color4::r);
        const Image image = screenshot();
        int bright = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) bright += image.pixel(x, y).r >= 128 ? 1 : 0;
        }
        label->removeFromParent();
        return std::pair{box.width, bright};
    };
    const auto [plainWidth, plainBright] = measure("plain.ttf");
    const auto [heavyWidth, heavyBright] = measure("heavy.ttf");
    fs::remove_all(folder);
    EXPECT_NEAR(heavyWidth - plainWidth, 2 * 0.05 * 84, 2);
    EXPECT_GT(heavyBright, plainBright * 5 / 4);
}

TEST_F(DrawnTexts, AnUnchangedTextIsNotRasterisedAgainButAnEnlargedOneIs) {
    Label* label = show(Label::create("120"));
    label->setPosition(100, 100);
    step(2);
    const int rasterised = GlyphAtlas::instance().rasterisedCount();
    label->setText("120");
    step(5);
    EXPECT_EQ(GlyphAtlas::instance().rasterisedCount(), rasterised);
    label->setScale(3);
    step(2);
    EXPECT_EQ(GlyphAtlas::instance().rasterisedCount(), rasterised + 3);
}

}  // namespace
