// What a frame costs us. The time reported is that of our own work: stepping the actions, walking the tree and filling
// the batch. Rasterising, which is the driver's, is reported beside it as `raster_ms`.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/action/ActionRunner.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "tools/harness/Rig.h"

using namespace engine;

namespace {

constexpr int kWarmUpFrames = 3;
constexpr int kFrames = 300;
constexpr int kSprites = 1000;
constexpr int kSpritesInRow = 40;
constexpr int kSheetSide = 512;
constexpr int kFrameSide = 32;

// Grey, half see-through pixels: 512 * 512 * 4 is 1,048,576 bytes, each 128. All the sprites are
// cut from this one texture.
Ref<Texture> makeSheet() {
    const std::vector<uint8_t> pixels(kSheetSide * kSheetSide * 4, 128);
    return Texture::fromPixels(kSheetSide, kSheetSide, pixels.data(), 1);
}

Ref<Scene> makeMovingSprites() {
    const Ref<Texture> sheet = makeSheet();
    const Rect screen = Director::instance().visibleRect();
    auto scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        // The 16 cells of the sheet's top row are handed out in turn: i = 17 gives 544 % 512 = 32,
        // the second cell again.
        const Rect cell{i * kFrameSide % kSheetSide, 0, kFrameSide, kFrameSide};
        const auto sprite = Sprite::createWithFrame(SpriteFrame::create(sheet, cell));
        const Vec2 place{i % kSpritesInRow, i / kSpritesInRow};
        // Spreads the grid over the visible screen as fractions that stay below 1. The last
        // sprite, i = 999, is in column 39 of row 24, hence at 39 / 40 = 0.975 and 24 * 40 / 1000
        // = 0.96.
        sprite->setPosition(screen.origin() +
                            screen.size().at(place.x / kSpritesInRow, place.y * kSpritesInRow / kSprites));
        // Out and back in one second, so a sprite keeps near its place however many frames are
        // run, while its position changes from frame to frame.
        sprite->runAction(act::forever(act::sequence(act::moveBy(0.5f, {20, 10}), act::moveBy(0.5f, {-20, -10}))));
        scene->addChild(sprite);
    }
    return scene;
}

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times frames of the running scene, each after `beforeFrame`.
void timeFrames(benchmark::State& state, const std::function<void()>& beforeFrame) {
    Director& director = Director::instance();
    Renderer& renderer = Renderer::instance();
    double rasterSeconds = 0;
    for (auto _ : state) {
        // Stays outside the measured stretch, as do `endFrame` and the reading of the pixel below.
        renderer.beginFrame(director.view().viewport(), director.windowSize());
        // The cases are registered with manual time, so each pass has to report its own seconds.
        // `beforeFrame` is run inside the stretch, which is how the cost of setting a label's text
        // gets counted.
        state.SetIterationTime(secondsOf([&] {
            beforeFrame();
            Scheduler::instance().beginFrame();
            // A fixed step, not the time that has really passed, so the actions move equally far
            // per frame on a slow machine and a fast one.
            ActionRunner::stepAll(harness::Rig::kFrameSeconds);
            director.runningScene()->visit(renderer, {});
        }));
        // Reading a pixel waits for the picture.
        rasterSeconds += secondsOf([&] {
            renderer.endFrame();
            renderer.readPixels(1, 1);
        });
    }
    state.counters["draw_calls"] = renderer.statistics().drawCalls;
    // `kAvgIterations` divides the sum by the number of passes: 0.6 seconds over 300 frames is
    // shown as 2 ms.
    state.counters["raster_ms"] = benchmark::Counter(rasterSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void movingSprites(benchmark::State& state) {
    harness::Rig rig;
    rig.startDrawing();
    Director::instance().replaceScene(makeMovingSprites());
    // These frames are run before the timed loop, so what only the first frames of a new scene
    // have to do is not counted.
    rig.step(kWarmUpFrames);
    timeFrames(state, [] {});
}

/// The text is set again every frame, as a countdown does between two seconds.
void unchangedLabel(benchmark::State& state) {
    constexpr const char* kText = "01:59:59";
    // Declared before the label and the scene, so that it is destroyed after these references to
    // them are gone.
    harness::Rig rig;
    rig.startDrawing();
    const auto label = Label::create(kText);
    label->setPosition(Director::instance().visibleRect().center());
    const auto scene = Scene::create();
    scene->addChild(label);
    Director::instance().replaceScene(scene);
    rig.step(kWarmUpFrames);
    // Taken after the warm-up, so that the counter holds only what the timed frames rasterised: 0
    // if they needed no new glyph.
    const int rasterised = GlyphAtlas::instance().rasterisedCount();
    timeFrames(state, [&] { label->setText(kText); });
    state.counters["glyphs_rasterised"] = GlyphAtlas::instance().rasterisedCount() - rasterised;
}

}  // namespace

// A fixed number of passes, so the library does not choose one itself and every run times the same
// stretch of the animation.
BENCHMARK(movingSprites)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedLabel)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
