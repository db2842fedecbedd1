/*
 * Renders shader effects and debug shapes and reads back single pixels or a grid of cells. Nodes
 * pushed to an effect are not in the scene: the effect draws them into a picture of its own and
 * puts that on the screen for as long as the test keeps the node alive. The same picture has to
 * come out on a cropped view, in a capture and after the graphics context was replaced. The video
 * test draws nothing and instead answers the layer's Java calls from a table of lambdas.
 */
#include "engine/bridge/JavaTable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Capture.h"
#include "engine/scene/Director.h"
#include "framework/ui/Lib_AudioViewLayer.h"
#include "framework/ui/Lib_GLESDebugDraw.h"
#include "framework/ui/Lib_RemindShader.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using namespace Brelith;

namespace {

using RenderEffects = PixelTest;
using VideoLayer = EngineTest;

Color3 grey(int shade) {
    // The cast is needed because braces do not allow an int to be narrowed to a byte.
    const auto channel = static_cast<uint8_t>(shade);
    return {channel, channel, channel};
}

// Debug drawing issues its calls immediately, so it has to run inside a draw pass. This node lends
// it one.
class Painter : public Node {
public:
    explicit Painter(std::function<void()> paint) : m_paint(std::move(paint)) {}
    void draw(Renderer&, const Affine&) override { m_paint(); }

private:
    std::function<void()> m_paint;
};

struct CountingLayer : Lib_AudioViewLayer {
    void onVideoFinished() override { ++finishes; }
    int finishes = 0;
};

}  // namespace

TEST_F(RenderEffects, PushedNodesAreDrawnOnceInGreyUntilLetGo) {
    show(box({0, 0, 100, 100}, kBlue));
    Lib_RenderShader* effect = show(Lib_RenderShader::create());
    // The test holds the one lasting reference, so resetting it later must make the picture
    // disappear.
    Ref<Node> pushed = box({0, 50, 50, 50}, kGreen);
    effect->push2Draw(pushed);
    // Green counts for 0.587 of the brightness: 255 * 0.587 is about 150.
    EXPECT_TRUE(isNear(colorAt(25, 75), grey(150)));
    EXPECT_EQ(cells(), "?b bb");
    pushed->setOpacity(128);
    effect->push2Draw(pushed);
    // At half opacity the grey gives 75 and the blue behind it keeps 127, so blue is 75 + 127 =
    // 202. Drawing the node twice, or multiplying by alpha twice, would change these sums.
    EXPECT_TRUE(isNear(colorAt(25, 75), {75, 75, 202}));
    pushed.reset();
    EXPECT_EQ(cells(), "bb bb");
}

TEST_F(RenderEffects, ThePictureStaysInPlaceOnACroppedDesignAndInACapture) {
    // The width fits and the height is cropped, so design heights 50 to 150 remain visible. The
    // box at 100 to 150 therefore fills the upper half.
    Director::instance().view().setDesignResolution({100, 200}, ResolutionPolicy::FollowWidth);
    const auto pushed = box({0, 100, 50, 50}, kWhite);
    Lib_RenderShader* effect = show(Lib_RenderShader::create());
    effect->push2Draw(pushed);
    EXPECT_EQ(cells(), "w. ..");

    // The effect needs a size of its own for the capture to cover the whole design.
    effect->setContentSize({100, 200});
    show(Sprite::createWithTexture(captureNode(*effect)))->setPosition(50, 100);
    // Without the effect in the scene, what is seen can come from the captured texture alone.
    effect->removeFromParent();
    EXPECT_EQ(cells(), "w. ..");
}

TEST_F(RenderEffects, WithoutAProgramTheScreenIsStillGivenBack) {
    const auto pushed = quarters();
    for (const Ref<Lib_RenderShader>& effect : {Lib_RenderShader::create(), {Lib_RemindShader::create()}}) {
        effect->LoadByteArray(nullptr, nullptr);
        effect->push2Draw(pushed);
        scene().removeAllChildren();
        // One box is drawn before the effect and one after it. If the effect left its own target
        // bound, the later, yellow one would be missing from the screen.
        show(box({0, 0, 50, 50}, kRed));
        show(effect);
        show(box({50, 0, 50, 50}, kYellow));
        EXPECT_EQ(cells(), ".. ry");
    }
}

TEST_F(RenderEffects, AfterimagesFadeWithAgeTheSameEveryFrame) {
    Lib_RemindShader* effect = show(Lib_RemindShader::create());
    step();
    Ref<Node> mover = box({0, 0, 20, 100}, kWhite);
    effect->push2Draw(mover);
    for (int capture = 0; capture < 5; ++capture) {
        // Each move is as wide as the box, so the images lie side by side. Three frames pass
        // between captures, and the last one needs just the frame that takes it.
        mover->setPositionX(static_cast<float>(capture) * 20);
        step(capture < 4 ? 3 : 1);
    }
    const Image picture = screenshot();
    int x = 10;
    // The oldest image is leftmost and faintest. White over black gives 255 * alpha, for example
    // 76 for 0.30.
    for (const double alpha : {0.30, 0.321, 0.392, 0.513, 0.684}) {
        EXPECT_TRUE(isNear(picture.pixel(x, 50).rgb(), grey(static_cast<int>(255 * alpha)))) << alpha;
        x += 20;
    }

    mover.reset();
    // The effect needs a frame without any node to drop its old images before the next one is
    // pushed.
    step();
    mover = box({0, 0, 20, 100}, kWhite);
    effect->push2Draw(mover);
    EXPECT_EQ(cells(5, 1), "?....") << "old images are gone, and the first frame captures";
}

TEST_F(RenderEffects, AreDrawnTheSameOnEveryNewContext) {
    using ContextLoss = harness::Rig::ContextLoss;
    show(box({0, 0, 100, 100}, kBlue));
    Ref<Lib_RenderShader> greying = Lib_RenderShader::create();
    const Ref<Node> pushed = box({0, 50, 50, 50}, kGreen);
    greying->push2Draw(pushed);
    show(greying);
    Lib_RemindShader* afterimages = show(Lib_RemindShader::create());
    const Ref<Node> mover = box({50, 0, 50, 50}, kWhite);
    afterimages->push2Draw(mover);
    // Every slot holds the mover: whichever was written last, the frame looks the same.
    const int fillsEverySlot = 3 * static_cast<int>(Lib_RemindShader::kDefaultSlotCount);
    step(fillsEverySlot);
    const Image before = screenshot();
    // These two checks make sure both effects are visible, as otherwise the comparison after the
    // context change would prove nothing.
    ASSERT_TRUE(isNear(before.pixel(25, 25).rgb(), grey(150)));
    ASSERT_NE(before.pixel(75, 75).rgb(), before.pixel(25, 75).rgb()) << "afterimages over the blue";

    for (const ContextLoss loss : {ContextLoss::Announced, ContextLoss::Unannounced}) {
        changeContext(loss);
        // The afterimages start again from none, as they do when the pushed nodes come back.
        step(fillsEverySlot);
        const Image after = screenshot();
        // One point lies in each quarter: the greyed node, the afterimages and the two that show
        // plain blue.
        for (const auto& [x, y] : {std::pair{25, 25}, {75, 75}, {25, 75}, {75, 25}}) {
            EXPECT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
        }
    }

    // Made while there is no context, they have their objects made on the next one.
    scene().removeAllChildren();
    Renderer::instance().useNull();
    show(box({0, 0, 100, 100}, kBlue));
    greying = Lib_RenderShader::create();
    greying->push2Draw(pushed);
    show(greying);
    changeContext(ContextLoss::Unannounced);
    EXPECT_TRUE(isNear(colorAt(25, 75), grey(150)));
}

TEST_F(RenderEffects, DebugShapesAreScaledFilledAndCounted) {
    Lib_GLESDebugDraw debug(10);
    const b2Color white(1, 1, 1);
    show(make<Painter>([&] {
        // The scale is 10, so 1.05 becomes 10.5, the centre of a pixel. This keeps lines from
        // falling between two pixels.
        const b2Vec2 square[] = {{1.05f, 1.05f}, {3.05f, 1.05f}, {3.05f, 3.05f}, {1.05f, 3.05f}};
        debug.DrawSolidPolygon(square, 4, white);
        debug.DrawSolidCircle({7.05f, 2.05f}, 1.5f, {0, 1}, b2Color(1, 0, 0));
        const b2AABB bounds{{1.05f, 6.05f}, {3.05f, 8.05f}};
        debug.DrawAABB(&bounds, b2Color(0, 0, 1));
        debug.DrawTransform(b2Transform({6.05f, 6.05f}, b2Rot(0)));
        debug.DrawPoint({9.05f, 9.05f}, 30, white);
    }));
    // Fills have a quarter of the outline's colour, 255 / 4 being about 64. The plain box is not
    // filled, so its middle stays black. The point's size of 30 comes out about 3 pixels wide,
    // which leaves x = 92 black.
    const std::pair<Vec2, Color3> expected[] = {
        {{20, 20}, grey(64)}, {{10, 20}, kWhite}, {{70, 28}, kRed},   {{62, 20}, {64, 0, 0}}, {{30, 70}, kBlue},
        {{20, 70}, kBlack},   {{62, 60}, kRed},   {{60, 62}, kGreen}, {{90, 90}, kWhite},     {{92, 90}, kBlack}};
    for (const auto& [at, color] : expected) {
        EXPECT_TRUE(isNear(colorAt(static_cast<int>(at.x), static_cast<int>(at.y)), color)) << at.x << ", " << at.y;
    }
    // The polygon and the circle take a fill and an outline each, the circle also its axis; then
    // come the box, two axes of the transform and the point.
    EXPECT_EQ(Renderer::instance().statistics().drawCalls, 2 + 3 + 1 + 2 + 1);
}

TEST_F(VideoLayer, PollsUntilTheEndReportsItOnceAndSkipsWhenDestroyed) {
    constexpr const char* kPlayer = "com/Brelith/view/PlayVideo";
    std::string heard;
    int polls = 0;
    const auto player = std::make_shared<java::Table>();
    for (const char* method : {"playVideo", "playNetVideo"}) {
        player->defineInstance(kPlayer, method, "(Ljava/lang/String;)V",
                               [&heard, method](const java::Arguments& given) {
                                   heard += method + (" " + std::get<std::string>(given[0])) + ", ";
                               });
    }
    // A result of 1 means finished and 2 means still playing, so the end is reported at the third
    // poll.
    player->defineInstance(kPlayer, "isVideoFinished", "()I",
                           [&](const java::Arguments&) { return ++polls == 3 ? 1 : 2; });
    player->defineInstance(kPlayer, "skipVideo", "()V", [&](const java::Arguments&) { heard += "skip"; });

    CountingLayer* layer = show(makeNode<CountingLayer>());
    // The layer already runs before there is a backend, and an unanswered call must not be taken
    // for the end of a video.
    step(3);
    EXPECT_EQ(layer->finishes, 0) << "no player to be reached";
    java::setBackend(player);
    layer->playAudio("intro.mp4");
    layer->playNetAudio("http://localhost/a");
    // Ten frames would allow more polls than three, so the count shows that polling stops after
    // the end.
    step(10);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(layer->finishes, 1);
    layer->removeFromParent();
    step();
    EXPECT_EQ(heard, "playVideo intro.mp4, playNetVideo http://localhost/a, skip");
}
