// The drawing path by itself, without the game.

#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "tools/bench/support/FrameMeter.h"
#include "tools/harness/Rig.h"

#include <chrono>

namespace bench {
namespace {

using namespace engine;

constexpr int kWarmUpFrames = 3;
constexpr int kFrames = 300;
constexpr int kSprites = 1000;
constexpr int kSpritesInRow = 40;
constexpr int kSheetSide = 512;
constexpr int kFrameSide = 32;

// One sheet serves all the sprites, so what differs between them is the cell and the place, not
// the texture.
Ref<Texture> makeSheet() {
    const std::vector<uint8_t> pixels(kSheetSide * kSheetSide * 4, 128);
    return Texture::fromPixels(kSheetSide, kSheetSide, pixels.data(), 1);
}

// Needs a running rig, since the places are worked out from the director's visible rectangle. Each
// sprite has its endless action before the scene is shown, so the warm-up frames already move it.
Ref<Scene> makeMovingSprites() {
    const Ref<Texture> sheet = makeSheet();
    const Rect screen = Director::instance().visibleRect();
    auto scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        const Rect cell{i * kFrameSide % kSheetSide, 0, kFrameSide, kFrameSide};
        const auto sprite = Sprite::createWithFrame(SpriteFrame::create(sheet, cell));
        // Column and row by whole-number division: i = 85 gives column 5 of row 2. With 1000
        // sprites, 40 in a row, there are 25 rows.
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
    // `beginFrame` is called once, ahead of the loop. After that the `endFrame` of one pass is the
    // last mark before the next pass, so `beforeFrame` and the step both lie between two marks.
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
    // Read after the warm-up, which has already drawn the text, so its first glyphs are left out
    // of the difference below.
    const int before = GlyphAtlas::instance().rasterisedCount();
    Figures figures = timeFrames(rig, [&] { label->setText(kText); });
    // The last value is the budget. Only a figure above its budget misses it, so 0 passes and a
    // single glyph rasterised during the 300 frames is already over.
    figures.push_back({"glyphs_rasterised", static_cast<double>(GlyphAtlas::instance().rasterisedCount() - before), 0});
    return figures;
}

/// The heavier Chinese face, at the size of a dialog's title on a 720-line screen, as a screen in Chinese asks for
/// its letters the first time that it opens.
Figures chineseGlyphs() {
    // 38 different letters, one element each in UTF-32, so `size()` below counts letters and not
    // bytes.
    constexpr std::u32string_view kLetters =
        U"设置音效乐语言更多游戏联系我们隐私政策服务条款退出关卡登录继续暂时还没有其他";
    constexpr int kTitlePixels = 53;
    constexpr int kRounds = 20;
    const harness::Rig rig;
    Font* face = Font::get(Files::instance().resolve("font/ZCOOLKUAILE-REGULAR.ttf"));
    // With no face there are no figures, and the case ends without counters instead of failing.
    if (!face) return {};
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        // Asks the face itself and does not go through a label or `GlyphAtlas`.
        for (const char32_t letter : kLetters) face->rasterise(letter, kTitlePixels, 0);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // The mean for one letter, with a budget of 0.8 ms: 20 rounds of 38 letters are 760 calls, so
    // 380 ms in all would give 0.5 ms.
    return {{"chinese_glyph_ms", spent.count() / (kRounds * static_cast<double>(kLetters.size())), 0.8}};
}

// The constructors do the work: each registers its case while the program's static objects are
// being set up, so a new case only needs an entry here.
const Case kCases[] = {
    {"movingSprites", movingSprites}, {"unchangedLabel", unchangedLabel}, {"chineseGlyphs", chineseGlyphs}};

}  // namespace
}  // namespace bench
