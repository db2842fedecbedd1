// The drawing path by itself, without the game.

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "tools/bench/support/FrameMeter.h"
#include "tools/harness/Rig.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kWarmUpFrames = 3;
constexpr int kFrames = 300;
constexpr int kSprites = 1000;
constexpr int kSpritesInRow = 40;
constexpr int kSheetSide = 512;
constexpr int kFrameSide = 32;

Ref<Texture> makeSheet() {
    const std::vector<uint8_t> pixels(kSheetSide * kSheetSide * 4, 128);
    return Texture::fromPixels(kSheetSide, kSheetSide, pixels.data(), 1);
}

Ref<Scene> makeMovingSprites() {
    const Ref<Texture> sheet = makeSheet();
    const Rect screen = Director::instance().visibleRect();
    auto scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        const Rect cell{i * kFrameSide % kSheetSide, 0, kFrameSide, kFrameSide};
        const auto sprite = Sprite::createWithFrame(SpriteFrame::create(sheet, cell));
        const Vec2 place{i % kSpritesInRow, i / kSpritesInRow};
        sprite->setPosition(screen.origin() +
                            screen.size().at(place.x / kSpritesInRow, place.y * kSpritesInRow / kSprites));
        sprite->runAction(act::forever(act::sequence(act::moveBy(0.5f, {20, 10}), act::moveBy(0.5f, {-20, -10}))));
        scene->addChild(sprite);
    }
    return scene;
}

/// Times frames of the running scene, each after `beforeFrame`.
Figures timeFrames(harness::Rig& rig, const std::function<void()>& beforeFrame) {
    FrameMeter meter;
    meter.beginFrame();
    for (int frame = 0; frame < kFrames; ++frame) {
        beforeFrame();
        rig.step();
        meter.endFrame();
    }
    return meter.smoothness();
}

Figures movingSprites() {
    harness::Rig rig;
    rig.startDrawing();
    Director::instance().replaceScene(makeMovingSprites());
    rig.step(kWarmUpFrames);
    return timeFrames(rig, [] {});
}

/// The text is set again every frame, as a countdown does between two seconds.
Figures unchangedLabel() {
    constexpr const char* kText = "01:59:59";
    harness::Rig rig;
    rig.startDrawing();
    const auto label = Label::create(kText);
    label->setPosition(Director::instance().visibleRect().center());
    const auto scene = Scene::create();
    scene->addChild(label);
    Director::instance().replaceScene(scene);
    rig.step(kWarmUpFrames);
    const int before = GlyphAtlas::instance().rasterisedCount();
    Figures figures = timeFrames(rig, [&] { label->setText(kText); });
    figures.push_back({"glyphs_rasterised", static_cast<double>(GlyphAtlas::instance().rasterisedCount() - before), 0});
    return figures;
}

const Case kCases[] = {{"movingSprites", movingSprites}, {"unchangedLabel", unchangedLabel}};

}  // namespace
}  // namespace bench
