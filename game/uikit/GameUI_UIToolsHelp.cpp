/*
 * Makes the picture that wipes in a help page. A tiled background, wider than the window, takes
 * the page's layout as a child, and the whole tree is rendered into one texture. That texture
 * becomes a bar timer, and the wipe's edge is added to it as a separate child. The sheet is loaded
 * before the layout is built and dropped after the rendering, together with the loose images.
 * Filling a page's labels stands apart from all this, so a page made of live widgets can use it
 * too.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "framework/core/Lib_Tools.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace Brelith;

namespace {

constexpr const char* kHelpSheet = "help";
constexpr const char* kTileFile = "loading_1.jpg";
constexpr const char* kEdgeFile = "loading_2.png";
// The background is widened by the full width, and the edge waits half of it left of the bar.
constexpr Size kEdgeSize{171.3984375f, 1704};
constexpr int kLinesPerPage = 4;
constexpr int kLineFontSize = 60;

/// Wider than the window by the edge, which has to be off the screen when the wipe ends.
Ref<Sprite> makeTiledBackground() {
    Ref<Sprite> background = Sprite::createWithFile(kTileFile);
    if (!background) return nullptr;
    const Size window = Director::instance().windowSize();
    background->texture()->setFilter(Filter::Linear);
    // Lets the texture rectangle below be larger than the image: the picture then repeats across
    // it.
    background->texture()->setWrap(Wrap::Repeat);
    background->setTextureRect({0, 0, window.width + kEdgeSize.width, window.height});
    return background;
}

void addHelpPage(Node& background, int page) {
    const Ref<Widget> layout = kit::loadLayout("UIZheDang.csb");
    layout->setContentSize(Director::instance().visibleSize());
    layout->setPosition(background.contentSize().center() - layout->contentSize().center());
    kit::find(layout, "Panel")->setScale(kit::kLayoutScale);
    kit::label(layout, "Label_Title", kit::text("Manual"), {.style = kit::kBlackEdge});
    // All the pages are panels of one layout, counted from 1 there: page 0 shows Panel_Item1 and
    // hides the other four.
    for (int index = 0; index < GameUI_UITools::kHelpPageCount; ++index) {
        Widget* item = kit::find(layout, Lib_StringTools::VELDRIM_formatKjhgfd("Panel_Item%d", index + 1));
        item->setVisible(index == page);
        if (index == page) GameUI_UITools::VELDRIM_initKjhgfdHelpPanelItemInfo(item, page);
    }
    background.addChild(layout, 1, "help");
}

Ref<ImageView> makeWipeEdge() {
    Ref<ImageView> edge = ImageView::create(kEdgeFile, PictureSource::File);
    edge->setAdaptsToContent(false);
    edge->setContentSize(kEdgeSize);
    edge->setAnchor({0.5f, 0});
    // The anchor is at the middle of the bottom side, so at -85.7 the edge covers about -171.4 to
    // 0 and its right side touches the bar.
    edge->setPosition(-kEdgeSize.width / 2, 0);
    return edge;
}

}  // namespace

Ref<ProgressTimer> GameUI_UITools::VELDRIM_getKjhgfdProgressTimer(int page, bool /*unused*/) {
    const Ref<Sprite> background = makeTiledBackground();
    // Nothing has been loaded into the sheet's place yet, so there is nothing to release here.
    if (!background) return nullptr;
    VELDRIM_addKjhgfdSpriteAndTexture(kHelpSheet);
    addHelpPage(*background, page);
    Ref<ProgressTimer> timer =
        ProgressTimer::createBar(Lib_Tools::VELDRIM_getKjhgfdTextureSprite(background, Opacity::Opaque));
    // Added after the rendering, so the edge is not part of the picture and can be moved while the
    // bar fills.
    if (timer) timer->addChild(makeWipeEdge(), 1, kWipeEdgeTag);

    // The timer has its own picture of all this.
    TextureCache::instance().remove(kTileFile);
    TextureCache::instance().remove(kEdgeFile);
    VELDRIM_removeKjhgfdSpriteAndTexture(kHelpSheet);
    return timer;
}

void GameUI_UITools::VELDRIM_initKjhgfdHelpPanelItemInfo(Node* item, int page) {
    if (item) fillHelpPage(item, page, kit::kBlackEdge);
}

void GameUI_UITools::fillHelpPage(Node* item, int page, int style) {
    const kit::Look look{.style = style, .size = kLineFontSize};
    kit::label(item, "Label_play", kit::text("ManualPlay"), look)->setVisible(page == 0);
    for (int line = 1; line <= kLinesPerPage; ++line) {
        const std::string name = Lib_StringTools::VELDRIM_formatKjhgfd("Label_des%d", line);
        if (!item->find(name)) break;
        kit::label(item, name, kit::text(Lib_StringTools::VELDRIM_formatKjhgfd("Manual%d_%d", page + 1, line)), look);
    }
}
