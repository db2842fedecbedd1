/*
 * Checks text in two ways: by the sizes and letter positions that typesetting reports, and by the
 * pixels a label leaves on a frame of 200 by 200. The drawing tests colour the letters red, so
 * that the red channel of a screenshot tells letter from background, and measure the box around
 * the bright pixels. Tests of heavier faces work on copies of a font in a temporary folder, where
 * a small file beside a copy gives its weight. That file has to be there before a label first uses
 * the copy.
 */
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

// No frame is drawn here, so each size has to be right as soon as the setter returns.
TEST_F(Texts, SizeIsRightAtOnceAndFontsAndGlyphsFallBack) {
    const Ref<Text> text = Text::create("Harvest", "no such font.ttf", 20);
    const Size small = text->contentSize();
    EXPECT_GT(small.width, 50);
    text->setFontSize(40);
    EXPECT_FLOAT_EQ(text->contentSize().width, small.width * 2);
    // At size 40 the text is more than 2 * 50 = 100 wide, so the fit has to shrink it.
    text->setFit({100, 0});
    EXPECT_FLOAT_EQ(text->contentSize().width, 100);

    // Neither of the last two bytes is valid UTF-8: 0xff never occurs in it, and 0xe5 opens a
    // sequence of three bytes that the end cuts off. Each still gives one letter, which makes
    // four.
    const SetText mixed = typeset("A农\xff\xe5", {});
    ASSERT_EQ(mixed.letters.size(), 4u);
    EXPECT_NE(mixed.letters[0].font, mixed.letters[1].font);
}

TEST_F(Texts, LinesBreakInsideTheBoxAndShrinkRatherThanOverflow) {
    TextStyle style;
    // Too narrow for any of the three texts on one line; the last has no space to break at, so it
    // must be split within the word.
    style.box = {90, 70};
    for (const char* text : {"swap two neighbouring pieces to make a run", "交换两个相邻的水果，连成三个就能消除。",
                             "Unbreakablewordiness"}) {
        const SetText set = typeset(text, style);
        std::set<float> baselines;
        for (const PlacedLetter& letter : set.letters) {
            EXPECT_TRUE(Rect({}, style.box).contains(letter.pen)) << text;
            // A Chinese comma may not open a line, and a pen at x 0 is the start of one.
            EXPECT_FALSE(letter.character == U'，' && letter.pen.x == 0);
            // Letters on one line share a pen height, so the number of distinct heights is the
            // number of lines.
            baselines.insert(letter.pen.y);
        }
        EXPECT_GT(baselines.size(), 1u) << text;
    }
}

class DrawnTexts : public RenderTest {
protected:
    // The loops below count to 200 in both directions and must change along with this size.
    DrawnTexts() : RenderTest({200, 200}) {}

    /// The box around the pixels in which this channel is bright.
    Rect extent(uint8_t Color4::*channel) {
        const Image image = screenshot();
        // Starts inside out, so that the first bright pixel sets all four sides. With no bright
        // pixel the width and height come out as -200.
        int left = 200, right = -1, top = 200, bottom = -1;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (image.pixel(x, y).*channel < 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows are visited downwards, so the latest bright one is the lowest and needs no
                // comparison.
                bottom = y;
            }
        }
        // Both ends are included: columns 10 to 19 make a width of 10.
        return {left, top, right - left + 1, bottom - top + 1};
    }
};

// Fill and outline have a colour channel each, so one screenshot can be measured for either. If
// the red tint reached the blue outline, the blue channel would go dark.
TEST_F(DrawnTexts, TheOutlineSurroundsTheLettersEvenlyAndIsNotTinted) {
    Label* label = show(Label::create("jH", "", 84));
    label->setPosition(100, 100);
    label->setColor(kRed);
    label->setOutline(withAlpha(kBlue), 5);
    const Rect fill = extent(&Color4::r);
    const Rect outline = extent(&Color4::b);
    // Loose, because the ink of these two letters need not be centred in the label's box.
    EXPECT_NEAR(fill.center().distance({100, 100}), 0, 14);
    EXPECT_NEAR(fill.center().distance(outline.center()), 0, 1);
    // Five pixels on the left and five on the right.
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
        // The label is centred on its position, so half its size back from there is its lower left
        // corner, from which the ink box is measured.
        const Vec2 corner = Vec2(100, 100) - label->contentSize().center();
        // Pixel rows count down from the top of the frame.
        EXPECT_NEAR(drawn.x, corner.x + ink.x, 2) << text;
        EXPECT_NEAR(drawn.right(), corner.x + ink.right(), 2) << text;
        EXPECT_NEAR(drawn.y, 200 - (corner.y + ink.top()), 2) << text;
        // The far side of the drawn box is the lower one on screen, so it pairs with the bottom of
        // the ink: a bottom at height 70 is drawn at row 130.
        EXPECT_NEAR(drawn.top(), 200 - (corner.y + ink.y), 2) << text;
        // Otherwise the next case would measure both labels together.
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
        // A box from 50 to 150 is walked from 51 to 148, leaving out pixels 50 and 149.
        for (auto x = static_cast<int>(drawn.x) + 1; x < static_cast<int>(drawn.right()) - 1; ++x)
            gaps += image.pixel(x, middleRow).r < 128 ? 1 : 0;
        EXPECT_EQ(gaps, 0) << text << " in " << font;
        // Each low line reaches a pixel past its advance, to join the next without a seam.
        EXPECT_NEAR(drawn.width, label->contentSize().width, 4) << text << " in " << font;
        EXPECT_NEAR(label->inkBox().width, drawn.width, 2) << text << " in " << font;
        label->removeFromParent();
    }
}

/// Copies of the Chinese face in a folder of their own: "plain.ttf" as it comes, and heavier ones. A face is read
/// once for the process, so each weight has its own file.
class WeightedFaces : public DrawnTexts {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so no test runs without the font.
        ASSERT_FALSE(face.empty());
        std::filesystem::create_directories(folder);
        copyAs("plain.ttf");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// The copy that has that weight.
    std::string weighed(const std::string& share) {
        const std::string file = "heavy-" + share + ".ttf";
        copyAs(file);
        // The stream is a temporary that closes at the end of the statement, so the weight is on
        // disk before the name is returned.
        std::ofstream(folder / (file + ".weight")) << share << "\n";
        return file;
    }

    const std::string face = Files::instance().resolve("font/ZCOOLKUAILE-REGULAR.ttf");

    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("weighted-face-" + std::to_string(::getpid()));

private:
    void copyAs(const std::string& file) {
        std::filesystem::copy_file(face, folder / file, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(WeightedFaces, AFaceWithAWeightIsDrawnHeavierAndStillSolid) {
    const std::string heavy = weighed("0.05");

    // How wide the letter is, and how much of it is bright.
    const auto measure = [&](const std::string& file) {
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
    const auto [heavyWidth, heavyBright] = measure(heavy);
    // The weight is a share of the font size added on both sides: 0.05 of 84 is 4.2 pixels, so 8.4
    // in all.
    EXPECT_NEAR(heavyWidth - plainWidth, 2 * 0.05 * 84, 2);
    EXPECT_GT(heavyBright, plainBright * 5 / 4);
}

TEST_F(WeightedFaces, AHeavierFaceKeepsTheGapsBetweenStrokesOpen) {
    const std::string heavy = weighed("0.02");
    // The dark places that no path of dark pixels joins to the frame's edge, the letter's counters, leaving out dents
    // of a single pixel where partly covered edges meet.
    const auto counters = [&](const char* text, const std::string& file, int size) {
        Label* label = show(Label::create(text, (folder / file).string(), static_cast<float>(size)));
        label->setPosition(100, 100);
        const Image image = screenshot();
        label->removeFromParent();
        // Shared by all fills of one picture, so a dark place is counted once, at its first pixel.
        std::vector<bool> seen(200 * 200, false);
        // How many pixels the dark place there has.
        const auto fill = [&](int fromX, int fromY) {
            int pixels = 0;
            std::vector<std::pair<int, int>> todo{{fromX, fromY}};
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                // The bounds come first, as the lookups after them need a pixel inside the frame.
                if (x < 0 || y < 0 || x >= 200 || y >= 200 || seen[y * 200 + x] || image.pixel(x, y).r >= 128) continue;
                seen[y * 200 + x] = true;
                ++pixels;
                // Only the four direct neighbours: dark places that touch at a corner stay
                // separate.
                todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
            }
            return pixels;
        };
        // Marks the background from a corner of the frame, so that the dark pixels left over are
        // enclosed by the letter.
        fill(0, 0);
        int count = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (!seen[y * 200 + x] && image.pixel(x, y).r < 128) count += fill(x, y) > 1 ? 1 : 0;
            }
        }
        return count;
    };
    for (const char* text : {"置", "量", "器"}) {
        for (const int size : {40, 48, 56}) {
            const int plain = counters(text, "plain.ttf", size);
            // Without this, a plain letter with no counters would let the comparison below pass on
            // nothing.
            EXPECT_GE(plain, 2) << text << " at " << size;
            EXPECT_EQ(counters(text, heavy, size), plain) << text << " at " << size;
        }
    }
}

TEST_F(DrawnTexts, AnUnchangedTextIsNotRasterisedAgainButAnEnlargedOneIs) {
    Label* label = show(Label::create("120"));
    label->setPosition(100, 100);
    step(2);
    // The atlas is one for the process and may already have counted glyphs of other tests, so only
    // the difference matters.
    const int rasterised = GlyphAtlas::instance().rasterisedCount();
    label->setText("120");
    step(5);
    EXPECT_EQ(GlyphAtlas::instance().rasterisedCount(), rasterised);
    label->setScale(3);
    step(2);
    // One new glyph for each of the three digits, at the larger size.
    EXPECT_EQ(GlyphAtlas::instance().rasterisedCount(), rasterised + 3);
}

}  // namespace
