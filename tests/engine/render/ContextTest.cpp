// A phone takes the graphics context away on most pauses. What the game holds must look the same on the next one.

#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureMemory.h"
#include "engine/scene/Capture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

using ContextLoss = harness::Rig::ContextLoss;

/// Opaque and large enough to be kept at 16 bits, as the picture of a screen under a dialog is on a phone.
constexpr Size kBigPicture{1100, 1000};
constexpr int kChanges = 3;
/// Enough for a capture of the big picture to be copied to main memory, a band of rows a frame.
constexpr int kCopyFrames = 12;

testing::AssertionResult isSamePicture(const Image& actual, const Image& expected) {
    int differing = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
            if (differing++ == 0) first = " first at " + std::to_string(x) + ", " + std::to_string(y);
        }
    }
    if (differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ," << first;
}

/// Shows a picture's colours turned round, as only a program of its own would.
constexpr const char* kTurningShader = R"(
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() { gl_FragColor = (v_fragmentColor * texture2D(u_texture, v_texCoord)).gbra; })";

/// In the picture's top-left quarter, where the text is.
int litPixelsOfText(const Image& picture) {
    int lit = 0;
    for (int y = 0; y < picture.height() / 2; ++y) {
        for (int x = 0; x < picture.width() / 2; ++x) lit += picture.pixel(x, y).rgb() != kBlack;
    }
    return lit;
}

class NewContext : public PixelTest {
protected:
    /// A letter, a picture from memory, a texture drawn into once, and a big opaque capture, each in a quarter, and
    /// between them a picture drawn by a program of its own.
    void showAll() {
        Label* label = show(Label::create("Ag", "", 40));
        label->setPosition(25, 75);

        Image orange(2, 2);
        for (int corner = 0; corner < 4; ++corner) orange.setPixel(corner % 2, corner / 2, {255, 128, 0, 200});
        Sprite* fromMemory = show(Sprite::createWithTexture(Texture::fromImage(std::move(orange))));
        fromMemory->setContentSize({40, 40});
        fromMemory->setPosition(75, 75);

        canvas = show(RenderTexture::create({40, 40}));
        canvas->setPosition(25, 25);
        const auto half = box({0, 0, 20, 40}, kGreen);
        canvas->render(*half);

        const auto big = box({{}, kBigPicture}, {90, 160, 230});
        big->addChild(box({0, 0, kBigPicture.width / 2, kBigPicture.height / 2}, kYellow));
        Sprite* captured = show(Sprite::createWithTexture(captureNode(*big, Opacity::Opaque)));
        captured->setScale(40 / kBigPicture.width);
        captured->setPosition(75, 25);

        Sprite* turned = show(quarters(10));
        turned->setPosition(50, 50);
        program = Program::create(Program::kSpriteVertexShader, kTurningShader);
        turned->setProgram(program);
    }

    Ref<Program> program;

    RenderTexture* canvas = nullptr;
};

}  // namespace

TEST_F(NewContext, ShowsAllThatTheLastOneShowed) {
    showAll();
    const Image before = screenshot();
    ASSERT_GT(litPixelsOfText(before), kSide) << "the text is drawn";
    for (int change = 0; change < kChanges; ++change) {
        changeContext();
        EXPECT_TRUE(isSamePicture(screenshot(), before)) << "after change " << change + 1;
    }
}

TEST_F(NewContext, ShowsTextEvenUnannounced) {
    Label* label = show(Label::create("Ag", "", 40));
    label->setPosition(25, 75);
    const Image before = screenshot();
    changeContext(ContextLoss::Unannounced);
    EXPECT_TRUE(isSamePicture(screenshot(), before));

    // Letters that a frame lays out while there is no context, as in the background, arrive on the next one.
    Renderer::instance().useNull();
    label->setText("Qz");
    label->setFontSize(37);
    step();
    changeContext(ContextLoss::Unannounced);
    EXPECT_GT(litPixelsOfText(screenshot()), kSide);
}

TEST_F(NewContext, DrawsARedrawableTextureAgainWhenItsPixelsAreLost) {
    const auto drawn = box({0, 0, 40, 20}, kYellow);
    const auto paint = [this, &drawn] {
        auto canvas = RenderTexture::create({40, 40});
        canvas->renderRedrawable(drawn);
        show(Sprite::createWithTexture(canvas->texture()))->setPosition(20, 20);
    };
    paint();
    const Image before = screenshot();
    ASSERT_NE(before.pixel(20, 70), before.pixel(20, 90)) << "half of it is yellow";
    changeContext(ContextLoss::Unannounced);
    EXPECT_TRUE(isSamePicture(screenshot(), before));

    // Painted while there was no context, it is drawn on the next.
    scene().removeAllChildren();
    Renderer::instance().useNull();
    paint();
    changeContext(ContextLoss::Unannounced);
    EXPECT_TRUE(isSamePicture(screenshot(), before));
}

TEST_F(NewContext, ShowsACaptureWhoseNodesAreGoneHoweverTheContextWent) {
    struct Capture {
        Size size;
        Opacity opacity;
    };
    // A big opaque one, kept at 16 bits like the picture of a screen, and a small one with clear pixels around a
    // picture from memory that goes with its nodes.
    const Capture captures[] = {{kBigPicture, Opacity::Opaque}, {{40, 40}, Opacity::Translucent}};
    for (const ContextLoss loss : {ContextLoss::Unannounced, ContextLoss::Announced}) {
        scene().removeAllChildren();
        float x = 25;
        for (const auto& [size, opacity] : captures) {
            Ref<Node> source = opacity == Opacity::Opaque ? Ref<Node>(box({{}, size}, {90, 160, 230})) : Node::create();
            source->setContentSize(size);
            const Ref<Sprite> inside = quarters(static_cast<int>(size.width / 2));
            inside->setPosition(size.width / 4, size.height / 4);
            source->addChild(inside);
            Sprite* captured = show(Sprite::createWithTexture(captureNode(*source)));
            captured->setScale(40 / size.width);
            captured->setPosition(x, 50);
            x += 50;
        }
        // And one let go before it is copied.
        captureNode(*box({{}, kBigPicture}, kRed), Opacity::Opaque);
        // One that is announced has what is still to be copied read at once.
        if (loss == ContextLoss::Unannounced) step(kCopyFrames);
        const Image before = screenshot();
        ASSERT_NE(before.pixel(25, 50), before.pixel(75, 50));
        for (int change = 0; change < kChanges; ++change) {
            changeContext(loss);
            EXPECT_TRUE(isSamePicture(screenshot(), before))
                << (loss == ContextLoss::Unannounced ? "unannounced" : "announced") << ", after change " << change + 1;
        }
    }
}

TEST_F(NewContext, DrawsIntoATextureOverWhatItHeld) {
    showAll();
    changeContext();
    canvas->begin();
    box({20, 0, 20, 40}, kBlue)->visit(Renderer::instance(), {});
    canvas->end();
    EXPECT_TRUE(isNear(colorAt(15, 25), kGreen));
    EXPECT_TRUE(isNear(colorAt(35, 25), kBlue));
}

TEST_F(NewContext, LetsGoOfWhatItReadBackOnceItIsDrawn) {
    const std::size_t keptBefore = TextureMemory::instance().keptBytes();
    showAll();
    step(kCopyFrames);
    screenshot();
    // Two bytes a pixel for the opaque capture, kept from its first frames on.
    constexpr auto kCaptureBytes = static_cast<std::size_t>(kBigPicture.width * kBigPicture.height * 2);
    const std::size_t keptFromMemory = TextureMemory::instance().keptBytes();
    EXPECT_GE(keptFromMemory, keptBefore + kCaptureBytes);
    changeContext();
    // Four bytes a pixel for the canvas, at twice the screen's density.
    constexpr std::size_t kCanvasBytes = 80 * 80 * 4;
    EXPECT_EQ(TextureMemory::instance().keptBytes(), keptFromMemory + kCanvasBytes);
    screenshot();
    EXPECT_EQ(TextureMemory::instance().keptBytes(), keptFromMemory);
}

TEST_F(NewContext, ShowsWhatWasDrawnIntoACaptureAfterIt) {
    const Ref<Texture> captured = captureNode(*box({{}, kBigPicture}, kYellow), Opacity::Opaque);
    Sprite* shown = show(Sprite::createWithTexture(captured));
    shown->setScale(kSide / kBigPicture.width);
    shown->setPosition(kSide / 2.0f, kSide / 2.0f);
    const auto target = make<RenderTarget>(captured, RenderTarget::Orientation::Upright);
    Renderer::instance().pushTarget(*target, {{}, kBigPicture}, std::nullopt);
    box({{}, kBigPicture}, kBlue)->visit(Renderer::instance(), {});
    Renderer::instance().popTarget();
    ASSERT_EQ(cells(), "bb bb");
    changeContext();
    EXPECT_EQ(cells(), "bb bb") << "not the yellow that was captured";
}
