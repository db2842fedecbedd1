/*
 * Checks the renderer by the pixels it leaves and by its counters. A test puts nodes into a small
 * scene, draws it through cells(), colorAt() or step(), and compares the result with strings such
 * as "rg bw": the top row, then the bottom one, a letter for a cell's colour and a dot for bare
 * background. Positions count from the bottom left. The cases go from blending and batching
 * through sheets and mipmaps to how long textures stay in memory, and end with image decoding that
 * needs no scene. The caches and TextureMemory are shared singletons, so loops that measure or
 * reload a picture release it before their next round.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Program.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureMemory.h"
#include "engine/scene/Preloader.h"
#include "engine/ui/Panel.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

using Drawing = PixelTest;
using UndrawnPictures = EngineTest;

// Read after cells() or step(), since the counts describe a drawn frame.
const DrawStatistics& statistics() {
    return Renderer::instance().statistics();
}

// Makes a texture of its own on each call, one pixel stretched over the rectangle, so two flat
// sprites have no texture in common.
Ref<Sprite> flat(Color4 color, const Rect& rect) {
    Image image(1, 1);
    image.setPixel(0, 0, color);
    auto sprite = Sprite::createWithTexture(Texture::fromImage(std::move(image)));
    sprite->setContentSize(rect.size());
    // A sprite is placed by its middle, hence the centre and not the corner of the rectangle.
    sprite->setPosition(rect.center());
    return sprite;
}

/// Runs a command that calls OpenGL itself where it is drawn.
class CustomCommand : public Node {
public:
    explicit CustomCommand(std::function<void()> command) : m_command(std::move(command)) {}
    void draw(Renderer& renderer, const Affine&) override { renderer.runCustom(m_command); }

private:
    // Kept for as long as the node lives and run again in each frame that draws it, so whatever
    // the command captures by reference must outlive those frames.
    std::function<void()> m_command;
};

/// "whole.png" is all of the quarters at two pixels a unit, and "green.png" one of them, trimmed to the top right.
void writeSheet(const harness::TempFolder& folder) {
    // write() gives back the path that savePng() then fills. The bytes are PNG although the name
    // ends in .pvr.ccz, so the sheet loads only if pictures are recognised by content.
    PixelTest::quartersImage(200).savePng(folder.write("deep/quarters.pvr.ccz", ""));
    // The green rectangle stays 10 pixels inside its quarter, which spans 100 to 200 across and 0
    // to 100 down, so no neighbouring colour can bleed in. Its 80 pixels fill the trimmed 50 by 50
    // units whose corner is at (50, 50).
    folder.write("deep/quarters.plist", R"({"texture": "quarters.pvr.ccz", "pixels": [200, 200], "frames": {
        "whole.png": {"rect": [0, 0, 200, 200], "size": [100, 100]},
        "green.png": {"rect": [110, 10, 80, 80], "size": [100, 100], "trim": [50, 50, 50, 50]}}})");
}

}  // namespace

// The order shows in the third check. Flipping "rg bw" gives "gr wb", and a clockwise quarter turn
// of that gives "wg br"; turning first and flipping afterwards would give "rb gw".
TEST_F(Drawing, FlipComesBeforeRotationAndLeavesChildrenAlone) {
    Sprite* sprite = show(quarters());
    EXPECT_EQ(cells(), "rg bw");
    sprite->setFlippedX(true);
    EXPECT_EQ(cells(), "gr wb");
    sprite->setRotation(90);
    EXPECT_EQ(cells(), "wg br");
    sprite->setRotation(0);
    sprite->setFlippedY(true);
    // With both flips the picture alone reads "wb gr". The yellow box belongs at the bottom left
    // and has to stay there; if children were mirrored too, it would land at the top right.
    sprite->addChild(box({0, 0, 50, 50}, kYellow));
    EXPECT_EQ(cells(), "wb yr");
}

// Alpha 128 over blue 200 leaves 200 * 128 / 255 = 100 of the red and 200 * 127 / 255 = 100 of the
// blue. Were alpha multiplied in twice, red would drop to about 50 in this first check.
TEST_F(Drawing, AlphaIsAppliedOnceAndAdditiveHidesNothing) {
    show(box({0, 0, 100, 100}, {0, 0, 200}));
    Sprite* sprite = show(flat({200, 0, 0, 128}, {0, 0, 100, 100}));
    EXPECT_TRUE(isNear(colorAt(50, 50), {100, 0, 100}));
    // Opacity multiplies with the colour's own alpha: 128 / 255 of 128 is about 64, a quarter,
    // which gives red 50 and blue 150.
    sprite->setOpacity(128);
    EXPECT_TRUE(isNear(colorAt(50, 50), {50, 0, 150}));
    // Additive still scales the red by alpha, to 50, but takes nothing from what lies beneath, so
    // blue returns to its full 200.
    sprite->setBlend(Blend::Additive);
    EXPECT_TRUE(isNear(colorAt(50, 50), {50, 0, 200}));
}

// Buttons as wide as a few cells of the batch's grid, or as a letter, which is placed by other means.
TEST_F(Drawing, PicturesShareACallUnlessThatWouldChangeWhatCoversWhat) {
    // The buttons use one frame and thus one texture, while their yellow children use another
    // source. Drawn strictly in tree order, the two would alternate ten times.
    const auto face = SpriteFrame::create(quarters()->texture());
    for (const float width : {16.0f, 4.0f}) {
        SCOPED_TRACE(width);
        scene().removeAllChildren();
        for (int i = 0; i < 5; ++i) {
            Sprite* button = show(Sprite::createWithFrame(face));
            button->setContentSize({width, 100});
            // Centres are 20 apart and the widest button is 16, so the first covers 2 to 18 and
            // the next starts at 22. Without any overlap the faces may be drawn together and the
            // boxes after them.
            button->setPosition({10 + i * 20, 50});
            button->setBlend(i % 2 ? Blend::Additive : Blend::Normal);
            button->addChild(box({0, 0, width, 100}, kYellow));
        }
        EXPECT_EQ(cells(5, 1), "yyyyy");
        // One call for the five faces, although their blend modes alternate, and one for the
        // yellow boxes.
        EXPECT_EQ(statistics().drawCalls, 2);

        Sprite* onTop = show(Sprite::createWithFrame(face));
        onTop->setContentSize({400, 400});
        // Spans -250 to 150 both ways, so its green top right quarter, from -50 to 150, covers the
        // whole view. It shares the faces' texture but must not join their call, which would put
        // it under the yellow boxes; hence the third call.
        onTop->setPosition(-50, -50);
        EXPECT_EQ(cells(5, 1), "ggggg");
        EXPECT_EQ(statistics().drawCalls, 3);
    }
}

// Each layer covers the whole view and hides the one before, so a single reordering at the top of
// the 600 layers would leave yellow showing.
TEST_F(Drawing, HundredsOfAlternatingLayersKeepTheirOrder) {
    const auto frame = SpriteFrame::create(quarters()->texture());
    for (int i = 0; i < 300; ++i) {
        show(box({0, 0, 100, 100}, kYellow));
        show(Sprite::createWithFrame(frame))->setPosition(50, 50);
    }
    EXPECT_EQ(cells(), "rg bw");
}

// 17001 sprites make 68004 vertices, past the 65536 that a 16-bit index can reach. The picture
// shown last lies at the very end of that run, so its colours appear only if the overflow is
// carried into a further batch with its indices intact.
TEST_F(Drawing, MoreSpritesThanABatchHoldsAreAllDrawn) {
    const auto frame = SpriteFrame::create(quarters(2)->texture());
    for (int i = 0; i < 17000; ++i) show(Sprite::createWithFrame(frame));
    show(quarters());
    EXPECT_EQ(cells(), "rg bw");
    EXPECT_EQ(statistics().vertices, 17001 * 4);
}

TEST_F(Drawing, AProgramColoursItsOwnNodeOnlyAndABrokenOneDrawsNothing) {
    show(quarters());
    Sprite* sprite = show(flat(withAlpha(kRed), {50, 0, 50, 50}));
    // The shader reads .rrba, which turns red (1, 0, 0) into (1, 1, 0), yellow. The fragment
    // source declares only v_texCoord itself and relies on Program for u_texture.
    sprite->setProgram(Program::create(Program::kSpriteVertexShader, R"(varying vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).rrba; })"));
    // Added after the sprite with its own program and just as red, so it would turn yellow if that
    // program stayed in use.
    show(flat(withAlpha(kRed), {0, 0, 50, 50}));
    EXPECT_EQ(cells(), "rg ry");
    sprite->setProgram(Program::create(Program::kSpriteVertexShader, "nonsense"));
    // White at the bottom right is the quarters picture underneath: a program that does not
    // compile leaves its node out and does not fall back to the standard one.
    EXPECT_EQ(cells(), "rg rw");
}

TEST_F(Drawing, WhatACustomCommandChangesBehindTheEnginesBackIsSetUpAgainForTheDrawsAfterIt) {
    const Ref<Program> program = Program::create(Program::kSpriteVertexShader, Program::kSpriteFragmentShader);
    show(make<CustomCommand>([&] {
        // Using the program and then clearing it through OpenGL directly is the hard case. The
        // next sprite wants this very program, so a renderer that relied on its memory of the last
        // use() would skip the call and draw with none.
        program->use();
        glUseProgram(0);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, 0);
    }));
    show(quarters())->setProgram(program);
    show(flat({255, 255, 0, 128}, {0, 0, 50, 50}));
    // The second frame starts from the state that the first one's draws left, so the command is
    // met both at the start and after ordinary drawing.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(cells(), "rg ?w");
        // Half-transparent yellow over blue: 255 * 128 / 255 = 128 for red and green, and 127 of
        // the blue remains. With blending still off, the yellow would be opaque.
        EXPECT_TRUE(isNear(colorAt(25, 25), {128, 128, 127}));
    }
}

TEST_F(Drawing, FramesKeepTheirDensityAndTrimAndOutliveTheirSheet) {
    writeSheet(assets);
    FrameCache& frames = FrameCache::instance();
    ASSERT_TRUE(frames.loadSheet("deep/quarters.plist"));
    // Loading twice is deliberate. The single unload below must be enough to forget the frames, so
    // loads are not counted.
    ASSERT_TRUE(frames.loadSheet("deep/quarters.plist"));
    Sprite* sprite = show(Sprite::createWithFrame("green.png"));
    sprite->setPosition(50, 50);
    EXPECT_EQ(cells(), ".g ..");
    sprite->setFlippedX(true);
    // Flipping mirrors the trimmed margin along with the pixels, so the green moves to the other
    // side of the 100 unit frame and does not turn in place.
    EXPECT_EQ(cells(), "g. ..");

    frames.unloadSheet("deep/quarters.plist");
    // The sprite holds its frame and texture itself, so it goes on drawing after the cache has
    // dropped the sheet, while a new lookup by name fails and is reported once.
    step();
    EXPECT_EQ(cells(), "g. ..");
    EXPECT_FALSE(Sprite::createWithFrame("whole.png"));
    EXPECT_EQ(log::missingAssetCount(), 1);

    frames.loadSheet("deep/quarters.plist");
    // The texture still alive in the sprite is found again on reloading. A second one would double
    // the memory for the same picture.
    EXPECT_EQ(frames.frame("whole.png")->texture(), sprite->texture()) << "no second copy";
    frames.unloadSheet("deep/quarters.plist");
    sprite->removeFromParent();
    step();
    // Sheet and sprite are both gone by now, so nothing holds the texture any longer; a leaked
    // reference in either would show as leftover bytes.
    EXPECT_EQ(TextureMemory::instance().residentBytes(), 0u);
}

TEST_F(Drawing, ASheetThatSaysItNeedsNoMipmapsDrawsTheSameInAQuarterLessMemory) {
    // 200 * 200 * 4 is 160000 bytes, and the two mipmap levels add 50000. Leaving them out saves
    // 50000 of 210000, just under a quarter.
    constexpr std::size_t kPictureBytes = 200 * 200 * 4;
    // Mipmaps go down to the last level that is sampled: a half and a quarter.
    constexpr std::size_t kMipmapBytes = (100 * 100 + 50 * 50) * 4;
    const std::pair<const char*, std::size_t> cases[] = {{"", kPictureBytes + kMipmapBytes},
                                                         {R"("mipmaps": false,)", kPictureBytes}};
    for (const auto& [member, bytes] : cases) {
        PixelTest::quartersImage(200).savePng(assets.write("flat.pvr.ccz", ""));
        assets.write("flat.plist",
                     std::string(R"({"texture": "flat.pvr.ccz", "pixels": [200, 200], )") + member +
                         R"("frames": {"flat_whole.png": {"rect": [0, 0, 200, 200], "size": [100, 100]}}})");
        ASSERT_TRUE(FrameCache::instance().loadSheet("flat.plist"));
        Sprite* sprite = show(Sprite::createWithFrame("flat_whole.png"));
        sprite->setPosition(50, 50);
        EXPECT_EQ(cells(), "rg bw") << member;
        EXPECT_EQ(TextureMemory::instance().residentBytes(), bytes) << member;
        // The sheet, the sprite and the step after them all have to go through before the next
        // round, which writes the same file names and counts the bytes of its own picture alone.
        FrameCache::instance().unloadSheet("flat.plist");
        sprite->removeFromParent();
        step();
    }
}

TEST_F(Drawing, APictureThatSaysItNeedsNoMipmapsDrawsTheSameInAQuarterLessMemory) {
    constexpr std::size_t kPictureBytes = 200 * 200 * 4;
    // Mipmaps go down to the last level that is sampled: a half and a quarter.
    constexpr std::size_t kMipmapBytes = (100 * 100 + 50 * 50) * 4;
    // A picture without a sheet takes its settings from a file beside it, named after it with
    // ".meta" added. Density 2 makes 200 pixels 100 units wide.
    const std::tuple<const char*, const char*, std::size_t> cases[] = {
        {"mipmapped.png", R"({"density": 2})", kPictureBytes + kMipmapBytes},
        {"plain.png", R"({"density": 2, "mipmaps": false})", kPictureBytes}};
    for (const auto& [file, meta, bytes] : cases) {
        PixelTest::quartersImage(200).savePng(assets.write(file, ""));
        assets.write(std::string(file) + ".meta", meta);
        Sprite* sprite = show(Sprite::createWithFile(file));
        sprite->setPosition(50, 50);
        EXPECT_EQ(cells(), "rg bw") << meta;
        EXPECT_EQ(TextureMemory::instance().residentBytes(), bytes) << meta;
        sprite->removeFromParent();
        // A sprite made from a file name leaves its texture in TextureCache, so removing the
        // sprite alone would keep the bytes and spoil the next round's count.
        TextureCache::instance().remove(file);
        step();
    }
}

TEST_F(Drawing, PicturesOutOfSightAreNeitherDrawnNorKeptForEver) {
    quartersImage(100).savePng(assets.path() + "far.png");
    Ref<Texture> backdrop = Texture::fromFile(assets.path() + "far.png", {100, 100, true}, 1);
    Sprite* sprite = show(Sprite::createWithTexture(backdrop));
    sprite->setPosition(1000, 50);
    // The sprite is in the scene but 1000 units to the right of a view 100 wide. Having a texture
    // is not enough to bring it into memory; it has to be drawn.
    step(2);
    EXPECT_EQ(statistics().drawCalls, 0);
    EXPECT_FALSE(backdrop->isResident());

    // The second visit shows that a texture dropped from memory is brought back from its file when
    // it is seen again, by the same object. This backdrop, made with true, is gone after one
    // second out of sight; the sheets below, made with false, last longer.
    for (int visit = 0; visit < 2; ++visit) {
        sprite->setPosition(50, 50);
        EXPECT_EQ(cells(), "rg bw");
        sprite->setPosition(1000, 50);
        advance(1);
        EXPECT_FALSE(backdrop->isResident());
    }
}

/// Memory for pictures is short while it lives.
class ShortMemory {
public:
    // The old budget is read in the initialiser, before the body overwrites it, and the destructor
    // puts it back even when an ASSERT leaves the test early. The budget belongs to the shared
    // TextureMemory, so it would otherwise carry over into later tests.
    explicit ShortMemory(std::size_t budget) : m_budget(TextureMemory::instance().budget()) {
        TextureMemory::instance().setBudget(budget);
    }
    ~ShortMemory() { TextureMemory::instance().setBudget(m_budget); }
    // A copy would restore the budget a second time, at the wrong moment.
    ShortMemory(const ShortMemory&) = delete;
    ShortMemory& operator=(const ShortMemory&) = delete;

private:
    std::size_t m_budget;
};

/// Draws the sheet's picture once and takes it off the screen again.
void drawOnce(EngineTest& test, const Ref<Texture>& sheet) {
    // The caller's Ref keeps the sheet alive after the sprite is gone. From here on the texture is
    // idle, which is the state that the tests below measure.
    Sprite* sprite = test.show(Sprite::createWithTexture(sheet));
    sprite->setPosition(50, 50);
    test.step();
    sprite->removeFromParent();
}

/// What the next screen draws behind its cover for a frame.
void preloadAScreen(EngineTest& test) {
    Image image(1, 1);
    const auto screen = Sprite::createWithTexture(Texture::fromImage(std::move(image)));
    // The Preloader stands in for the node's drawing for one step, which is the event that makes
    // TextureMemory look for room earlier than it otherwise would.
    screen->setDrawWrapper(make<Preloader>());
    test.show(screen);
    test.step();
    screen->removeFromParent();
}

// With a budget of 0 nothing fits, so only idle time protects a sheet. It outlasts 15 seconds but
// not 31, and a preloaded screen lowers the limit to somewhere between 5 and 15.
TEST_F(Drawing, AnIdleSheetGoesAfterSoManySecondsInFramesOfAnyLengthAndSoonerAsTheNextScreenIsPreloaded) {
    const ShortMemory nothingToSpare(0);
    quartersImage(100).savePng(assets.path() + "sheet.png");
    struct Case {
        const char* idle;
        float frameSeconds;
        double idleSeconds;
        bool preloaded;
        bool kept;
    };
    constexpr float kSixtieth = 1.0f / 60;
    // The frame lengths rule out counting frames: 15 s at a sixtieth are 900 frames and the sheet
    // stays, while 31 s at a twentieth are only 620 and it goes.
    const Case cases[] = {{"a moment, then a screen preloaded", kSixtieth, 5, true, true},
                          {"a while", kSixtieth, 15, false, true},
                          {"a while, then a screen preloaded", kSixtieth, 15, true, false},
                          {"half a minute", kSixtieth, 31, false, false},
                          {"half a minute, in frames of a twentieth", 0.05f, 31, false, false},
                          {"a while, in frames of a twentieth", 0.05f, 15, false, true}};
    for (const Case& test : cases) {
        setFrameSeconds(test.frameSeconds);
        const Ref<Texture> sheet = Texture::fromFile(assets.path() + "sheet.png", {100, 100, false}, 1);
        drawOnce(*this, sheet);
        ASSERT_TRUE(sheet->isResident()) << test.idle;
        advance(test.idleSeconds);
        if (test.preloaded) preloadAScreen(*this);
        EXPECT_EQ(sheet->isResident(), test.kept) << test.idle;
    }
}

TEST_F(Drawing, TheSheetIdleLongestGoesFirstAndOnlyUntilThePicturesFit) {
    quartersImage(100).savePng(assets.path() + "older.png");
    quartersImage(100).savePng(assets.path() + "newer.png");
    const Ref<Texture> older = Texture::fromFile(assets.path() + "older.png", {100, 100, false}, 1);
    const Ref<Texture> newer = Texture::fromFile(assets.path() + "newer.png", {100, 100, false}, 1);
    drawOnce(*this, older);
    const std::size_t withOne = TextureMemory::instance().residentBytes();
    advance(2);
    drawOnce(*this, newer);
    const std::size_t sheetBytes = TextureMemory::instance().residentBytes() - withOne;
    // Both sheets together exceed this budget by half a sheet, so dropping one is enough. The
    // sizes are measured, and before the budget shrinks, so the test assumes nothing about mipmaps
    // or other pictures in memory.
    const ShortMemory roomForOne(withOne + sheetBytes / 2);
    // Now newer has been idle for 15 s and older for 17, long enough for either to go when a
    // screen is preloaded. That newer stays is therefore due to the budget being met.
    advance(15);
    preloadAScreen(*this);
    EXPECT_FALSE(older->isResident());
    EXPECT_TRUE(newer->isResident());
}

TEST_F(Drawing, AWidgetOutOfSightStillShowsARendererThatReachesIntoSight) {
    quartersImage(100).savePng(assets.path() + "backing.png");
    const auto panel = Panel::create();
    panel->setBackgroundPicture("backing.png", PictureSource::File);
    panel->setContentSize({100, 100});
    show(panel)->setPosition(-1000, 0);
    EXPECT_EQ(cells(), ".. ..");
    // The renderer's place is relative to the panel, so -1000 + 1000 puts it at 0, in full view.
    // What is skipped has to be decided by the renderer's own bounds and not by the panel's.
    panel->renderers().front()->setPosition(1000, 0);
    EXPECT_EQ(cells(), "rg bw");
}

TEST_F(Drawing, ABackdropThatTakesOverTheMemoryOfAnotherShowsItsOwnPixels) {
    constexpr int kBackdropSide = 1024;
    Image picture = quartersImage(kBackdropSide);
    // Both pictures have the same size, so the second can take over the first one's memory. Stale
    // pixels would show as "rg bw" again in the second round, as only the rows are swapped.
    for (const char* expected : {"rg bw", "bw rg"}) {
        picture.savePng(assets.path() + "backdrop.png");
        Sprite* sprite = show(Sprite::createWithTexture(
            Texture::fromFile(assets.path() + "backdrop.png", {kBackdropSide, kBackdropSide, true}, 1)));
        // The picture is 1024 units wide in a view of 100, so only its middle is seen, where the
        // four quarters meet.
        sprite->setPosition(50, 50);
        EXPECT_EQ(cells(), expected);
        sprite->removeFromParent();
        step();
        picture.flipVertically();
    }
}

TEST_F(Drawing, APreloadedNodeWaitsForNoPictureAndIsWholeOnceItIsShown) {
    quartersImage(100).savePng(assets.path() + "late.png");
    Sprite* sprite = show(Sprite::createWithFile("late.png"));
    sprite->setPosition(50, 50);
    sprite->setDrawWrapper(make<Preloader>());
    step();
    // Under the Preloader the node causes no draw call. Once the wrapper is off, the very next
    // frame has to hold the finished picture, even if loading is still under way.
    EXPECT_EQ(statistics().drawCalls, 0);
    sprite->setDrawWrapper(nullptr);
    EXPECT_EQ(cells(), "rg bw");
}

TEST_F(Drawing, ABigPictureIsWholeWhenShownAtAnyPointOfItsUploadOverSeveralFrames) {
    quartersImage(1100).savePng(assets.path() + "big.png");
    // Each round stops the preloading after a different number of frames, from none at all to
    // eight, and then demands the whole picture at once.
    for (int frames = 0; frames <= 8; ++frames) {
        // Its middle, where no mipmap is drawn, and which only the second band of rows holds.
        Sprite* sprite = show(Sprite::createWithFile("big.png"));
        sprite->setPosition(50, 50);
        sprite->setDrawWrapper(make<Preloader>());
        for (int frame = 0; frame < frames; ++frame) {
            step();
            // Real time has to pass here, so that work outside the frame, such as decoding, can
            // move on between steps and the rounds really stop at different stages.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        sprite->setDrawWrapper(nullptr);
        EXPECT_EQ(cells(), "rg bw") << frames;
        sprite->removeFromParent();
        // Without this the next round would find the finished texture in the cache and upload
        // nothing.
        TextureCache::instance().remove("big.png");
        step();
    }
}

TEST_F(Drawing, ARepeatingTextureTilesItsRectangle) {
    Sprite* sprite = show(quarters(50));
    sprite->texture()->setWrap(Wrap::Repeat);
    // The rectangle is twice the 50 pixel picture each way, which gives two by two tiles. 50 is no
    // power of two, and OpenGL ES 2.0 without an extension does not repeat such textures.
    sprite->setTextureRect({0, 0, 100, 100});
    sprite->setPosition(50, 50);
    EXPECT_EQ(cells(4, 4), "rgrg bwbw rgrg bwbw");
}

TEST_F(Drawing, FineStripesReducedThreeTimesDoNotShimmer) {
    Image stripes(300, 4);
    // The width is even, so i % 2 gives a column the same shade in all four rows: upright stripes
    // one pixel wide.
    for (int i = 0; i < 300 * 4; ++i) stripes.setPixel(i % 300, i / 300, withAlpha(i % 2 ? kWhite : kBlack));
    stripes.savePng(assets.path() + "stripes.png");
    Sprite* sprite = show(Sprite::createWithFile("stripes.png"));
    sprite->setScale(1.0f / 3, 10);
    // Three stripes fall on one unit, so plain sampling would give a shade that changes with these
    // small shifts. Halving the picture once already averages each black and white pair to 127.5,
    // which stays grey wherever the sprite stands.
    for (const float x : {50.0f, 50.2f, 50.35f}) {
        sprite->setPosition(x, 50);
        EXPECT_TRUE(isNear(colorAt(50, 50), {128, 128, 128})) << x;
    }
}

// Five bits hold steps of 255 / 31 = 8.2. Shade 100 is 12.16 steps, and rounding each pixel to 12
// would give 98.7, off by 1.3. Mixing 12s and 13s over the 16 pixels brings the average within
// 0.6, as one pixel moves it by only 0.51.
TEST(ImageTest, SixteenBitsKeepTheAverageOfAnyShade) {
    for (const uint8_t shade : {0, 3, 100, 131, 255}) {
        Image image(4, 4);
        for (int i = 0; i < 16; ++i) image.setPixel(i % 4, i / 4, {shade, shade, shade});
        double red = 0;
        // Red is the top five bits of a 565 pixel, so the shift alone isolates it.
        for (const uint16_t pixel : image.toRgb565()) red += (pixel >> 11) * 255.0 / 31 / 16;
        EXPECT_NEAR(red, shade, 0.6);
    }
}

TEST(ImageTest, APhotoPackedWhileDecodingHasTheColoursOfOnePackedAfterwards) {
    std::ifstream file(TRESSIVAL_ASSETS_DIR "/other/loading_1.jpg", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    const std::optional<Image> image = Image::decode(bytes);
    ASSERT_TRUE(image);
    const std::optional<Image::Rgb565> packed = Image::decodeRgb565(bytes, image->width(), image->height());
    ASSERT_TRUE(packed);
    const std::vector<std::uint16_t> afterwards = image->toRgb565();
    // The packed buffer carries no length, so the comparison takes it from the other result.
    EXPECT_EQ(std::vector(packed->get(), packed->get() + afterwards.size()), afterwards);
    EXPECT_FALSE(Image::decodeRgb565(bytes, image->width() + 1, image->height()))
        << "a size that the header lied about";
    EXPECT_FALSE(Image::decodeRgb565("not a picture", 1, 1));
}

TEST(ImageTest, APngWhoseChunksRunPastItsBytesIsNoPicture) {
    const harness::TempFolder folder;
    Image image(3, 2);
    image.setPixel(1, 1, {10, 20, 30});
    ASSERT_TRUE(image.savePng(folder.path() + "sound.png"));
    const std::string sound = Files::instance().read(folder.path() + "sound.png").value();
    // Signature 8, then the first chunk's length, type and checksum 12 and its data 13: offset 33
    // is the top byte of the second chunk's length, which 0x7f raises to about two billion.
    constexpr std::size_t kSecondChunkAt = 8 + 12 + 13;
    std::string longChunk = sound;
    longChunk[kSecondChunkAt] = '\x7f';
    std::string noIhdr = sound;
    // Offset 12 is the first letter of the first chunk's type, after the signature and a four-byte
    // length.
    noIhdr[12] = 'i';
    for (const std::string& bytes :
         {sound.substr(0, sound.size() - 1), sound.substr(0, sound.size() / 2), longChunk, noIhdr}) {
        EXPECT_FALSE(Image::readHeader(bytes));
        EXPECT_FALSE(Image::decode(bytes));
    }
    // The undamaged bytes do decode, which shows that the failures above come from the damage.
    const std::optional<Image> decoded = Image::decode(sound);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixel(1, 1), (Color4{10, 20, 30}));
}

TEST_F(UndrawnPictures, SizesComeFromHeadersAndNothingIsDecoded) {
    using namespace std::string_view_literals;
    // The literal is a string_view because the bytes contain zeros, at which a plain C string
    // would end. No picture data follows the header, so an attempt to decode it would fail and be
    // counted as a missing asset.
    assets.write("only-a-header.jpg", "\xFF\xD8\xFF\xE0\0\4..\xFF\xC0\0\x11\x08\x01\x00\x02\x00"sv);
    assets.write("only-a-header.jpg.meta", R"({"density": 2})");
    const Sprite* sprite = show(Sprite::createWithFile("only-a-header.jpg"));
    step(2);
    // Density 2 halves the header's 512 by 256 pixels.
    EXPECT_EQ(sprite->contentSize(), Size(256, 128));
    EXPECT_EQ(log::missingAssetCount(), 0);
}

TEST_F(UndrawnPictures, BadFilesAreReportedAndGiveNothing) {
    assets.write("text.png", "not a picture");
    assets.write("cut.jpg", "\xFF\xD8\xFF");
    assets.write("list.plist", "[1]");
    assets.write("broken.plist", "{");
    for (const char* file : {"absent.png", "text.png", "cut.jpg"}) EXPECT_FALSE(Sprite::createWithFile(file)) << file;
    for (const char* file : {"absent.plist", "list.plist", "broken.plist"}) {
        EXPECT_FALSE(FrameCache::instance().loadSheet(file)) << file;
    }
    // Three pictures and three sheets, reported once each whether absent or malformed.
    EXPECT_EQ(log::missingAssetCount(), 6);
}
