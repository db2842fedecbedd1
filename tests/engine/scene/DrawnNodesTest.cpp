/*
 * Checks nodes that do more than draw a picture: timers, clips, captures, render textures,
 * particles, skeletons and frame animations. A test builds the node, moves the engine's clock with
 * advance() and reads the picture back through cells(), or, in the UndrawnNodes suite, asks the
 * nodes for their state without reading pixels. Files the nodes need are written to the test's own
 * asset folder first, since loading follows at once.
 */
#include "engine/action/SpriteActions.h"
#include "engine/scene/Capture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonCache.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

/// One white particle, 20 units wide, that flies right at 50 units a second and lives for 1.5 s.
void writeSpark(const harness::TempFolder& folder) {
    // The picture is named in the particle file relative to that file's folder, so both go under
    // fx.
    Image white(1, 1);
    white.setPixel(0, 0, withAlpha(kWhite));
    white.savePng(folder.write("fx/dot.png", ""));
    folder.write("fx/spark.plist", R"({"emitters": [{"picture": "dot.png", "burst": 1, "life": 1.5, "angle": 0,
        "speed": 50, "startSize": 20, "endAlpha": 1}]})");
}

class DrawnNodes : public PixelTest {
public:
    Sprite* showTexture(Texture* texture) {
        Sprite* sprite = show(Sprite::createWithTexture(texture));
        sprite->setPosition(50, 50);
        return sprite;
    }

    // The stencil's yellow should never be seen, as only its shape counts; a yellow cell where
    // none is expected would mean that the stencil itself was drawn.
    static Ref<ClippingNode> clipped(Node* content, const Rect& shape) {
        const auto stencil = DrawNode::create();
        stencil->drawSolidRect(shape, withAlpha(kYellow));
        auto clip = ClippingNode::create(stencil);
        clip->addChild(content);
        return clip;
    }
};

using UndrawnNodes = EngineTest;

}  // namespace

TEST_F(DrawnNodes, TimerShowsItsShareUnstretched) {
    ProgressTimer* timer = show(ProgressTimer::createBar(quarters()));
    timer->setPosition(50, 50);
    EXPECT_EQ(cells(4, 2), ".... ....");
    timer->runAction(act::progressTo(0.1f, 75));
    advance(0.2);
    // 75 per cent of four columns is three, and the colours keep their places. A stretched picture
    // would squeeze green and white into the share as well.
    EXPECT_EQ(cells(4, 2), "rrg. bbw.");
    // The midpoint is where the bar grows from, so with x at 1 the empty column moves to the left.
    timer->setMidpoint({1, 0});
    EXPECT_EQ(cells(4, 2), ".rgg .bww");
    timer->setMidpoint({0.5f, 0.5f});
    timer->setType(ProgressTimer::Type::Radial);
    // Radial fills clockwise from the top, so the quarter still missing at 75 per cent is the last
    // one, top left. Reversed, it is the top right.
    EXPECT_EQ(cells(), ".g bw");
    timer->setReversed(true);
    EXPECT_EQ(cells(), "r. bw");
}

TEST_F(DrawnNodes, ClipsNestInvertAndEnd) {
    // The inner clip keeps the top half and the outer one the left half, so only red, where both
    // agree, is left.
    const auto inner = clipped(quarters(), {0, 50, 100, 50});
    show(clipped(inner, {0, 0, 50, 100}));
    EXPECT_EQ(cells(), "r. ..");
    inner->setInverted(true);
    // Inverting the inner clip keeps the bottom half, still within the outer left half: blue. The
    // green box comes after the clips and outside their shapes, so it is visible only if clipping
    // has ended.
    show(box({50, 0, 50, 50}, kGreen));
    EXPECT_EQ(cells(), ".. bg");
}

TEST_F(DrawnNodes, AlphaThresholdCutsTheStencilsOutline) {
    Image holed = quartersImage(kSide);
    // The top left quarter gets alpha 10, which is 10 / 255 = 0.04. Any trace of a pixel counts as
    // stencil at first, so the inverted clip shows nothing; a threshold of 0.1 cuts this quarter
    // out and yellow comes through there.
    for (int i = 0; i < 50 * 50; ++i) holed.setPixel(i % 50, i / 50, {255, 0, 0, 10});
    const auto stencil = Sprite::createWithTexture(Texture::fromImage(std::move(holed)));
    stencil->setPosition(50, 50);
    ClippingNode* clip = show(ClippingNode::create(stencil));
    clip->addChild(box({0, 0, 100, 100}, kYellow));
    clip->setInverted(true);
    EXPECT_EQ(cells(), ".. ..");
    clip->setAlphaThreshold(0.1f);
    EXPECT_EQ(cells(), "y. ..");
}

TEST_F(DrawnNodes, CaptureIsUprightIgnoresPlacementAndOutlivesItsSource) {
    Ref<Sprite> source = quarters();
    // The clipped child leaves yellow at the bottom right only, which shows that clipping also
    // works while drawing into a capture.
    source->addChild(clipped(box({0, 0, 100, 100}, kYellow), {50, 0, 50, 50}));
    source->setPosition(900, 900);
    source->setScale(3);
    Sprite* picture = showTexture(captureNode(*source));
    // Only the sprite's texture is left after this, so the capture cannot depend on the node it
    // was taken from.
    source.reset();
    step();
    EXPECT_EQ(picture->contentSize(), Size(100, 100));
    EXPECT_EQ(cells(), "rg by");
    // A node without a size has nothing to capture and gives null.
    EXPECT_FALSE(captureNode(*Node::create()));
}

TEST_F(DrawnNodes, RenderTextureComesOutUpsideDown) {
    const auto canvas = RenderTexture::create({100, 100});
    canvas->render(*quarters());
    // The second render adds to the first without clearing it. Upright, the canvas reads "rg yw";
    // its bare texture shows the rows swapped, while showing the canvas node puts them right.
    canvas->render(*box({0, 0, 50, 50}, kYellow));
    showTexture(canvas->texture());
    EXPECT_EQ(cells(), "yw rg");
    show(canvas)->setPosition(50, 50);
    EXPECT_EQ(cells(), "rg yw");
}

TEST_F(DrawnNodes, FreeParticlesStayBehindAndGroupedOnesFollow) {
    writeSpark(assets);
    ParticleSystem* system = show(ParticleSystem::create("fx/spark.plist"));
    system->setPosition(25, 25);
    EXPECT_EQ(cells(), ".. w.");
    // In one second the particle flies 50 units, from x 25 to 75. Left free it stays at y 25 when
    // its system moves up; grouped, it is drawn 50 units to the right of the system's new place,
    // at (75, 75).
    advance(1);
    system->setPosition(25, 75);
    EXPECT_EQ(cells(), ".. .w");
    system->setPositionType(ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(cells(), ".w ..");
}

TEST_F(UndrawnNodes, ParticlesEndOnTimeUnseenAndEndlessOnesOnlyWhenStopped) {
    writeSpark(assets);
    std::vector<ParticleEmitter> endless = *loadParticleFile("fx/spark.plist");
    // These changes go to the test's own vector, so spark still has the single burst from the
    // file.
    endless[0].rate = 10;
    endless[0].duration = ParticleEmitter::kForever;
    // Held by Ref so that parent() can still be asked after the system has removed itself from the
    // scene.
    const Ref<ParticleSystem> spark = show(ParticleSystem::create("fx/spark.plist"));
    const Ref<ParticleSystem> fountain = show(ParticleSystem::create(endless));
    spark->setRemoveOnFinish(true);
    advance(1.4);
    EXPECT_TRUE(spark->parent());
    advance(0.2);
    EXPECT_FALSE(spark->parent());
    fountain->stop();
    // Stopping ends the births, not the particles. At ten a second, the last was born less than
    // 0.1 s before the stop and lives 1.5 s, so the system is unfinished after 1.4 s and finished
    // after 1.6.
    advance(1.4);
    EXPECT_FALSE(fountain->isFinished());
    advance(0.2);
    EXPECT_TRUE(fountain->isFinished());
}

TEST_F(DrawnNodes, SkeletonPartsFollowTheirParentAndHoldTheLastPose) {
    quartersImage(100).savePng(assets.path() + "Toy0.png");
    // Both rectangles lie well inside their quarter of the picture, so a part is of one plain
    // colour.
    assets.write("Toy0.plist", R"({"texture": "Toy0.png", "frames": {
        "red.png": {"rect": [10, 10, 30, 30]}, "green.png": {"rect": [60, 10, 30, 30]}}})");
    assets.write("Toy.ExportJson", R"({"name": "Toy", "sheets": ["Toy0"], "movements": [
        {"name": "rest", "parts": [{"frame": "green.png"}]},
        {"name": "slide", "duration": 1, "loop": false, "parts": [
            {"frame": "red.png", "keys": [{"time": 0}, {"time": 1, "position": [50, 0], "frame": "green.png"}]},
            {"frame": "red.png", "parent": 0, "keys": [{"position": [0, 50]}]}]}]})");
    ASSERT_TRUE(SkeletonCache::instance().load("Toy0.png", "Toy0.plist", "Toy.ExportJson"));
    Skeleton* toy = show(Skeleton::create("Toy"));
    toy->setPosition(25, 25);
    // Nothing has been played yet: the first movement gives the pose at the start.
    EXPECT_EQ(cells(), ".. g.");
    toy->play("slide");
    advance(0.5);
    // Halfway, part 0 is at 25 + 25 = 50, and its child stands 50 above it at the same x. Position
    // is interpolated, but the frame changes only on reaching its key, so part 0 is still red.
    EXPECT_EQ(cells(3, 2), ".r. .r.");
    advance(1);
    // Half a second past the end, the movement stays on its last key: part 0 at x 75 and now
    // green.
    EXPECT_EQ(cells(), ".r .g");
    toy->playIndex(1, Skeleton::Loop::Forever);
    advance(1.1);
    // 1.1 s is 0.1 s into the second round, so x is 25 + 5 = 30 and the red frame is back.
    EXPECT_EQ(cells(), "r. r.");
    EXPECT_FALSE(toy->playIndex(2));
}

TEST_F(UndrawnNodes, AnimationShowsEachFrameAndKeepsTheLast) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const int side : {2, 4, 6}) frames.push_back(PixelTest::quarters(side)->frame());
    Sprite* sprite = show(Sprite::create());
    sprite->runAction(act::animate(Animation::create(frames, 0.2f)));
    // Half a frame's time ahead, so the checks fall at 0.1, 0.3, 0.5 and 0.7 s, in the middle of
    // the 0.2 s frames and not on their edges. The last comes after the animation's end at 0.6 s.
    advance(0.1);
    for (const int index : {0, 1, 2, 2}) {
        EXPECT_EQ(sprite->frame(), frames[index]);
        advance(0.2);
    }
}
