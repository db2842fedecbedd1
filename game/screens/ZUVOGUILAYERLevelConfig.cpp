/*
 * Lays map pictures side by side, puts four buttons over them and turns touches into numbered
 * markers. Pictures and markers share one content layer that scrollBy() shifts, while the menu
 * hangs on the screen's own layer and stays put. The scroll offset links the two: it moves the
 * content left and is added to each touch, so a marker lands under the finger and its logged point
 * does not depend on the scrolling. The next number is also the tag by which a marker is found
 * again.
 */
#include "game/screens/ZUVOGUILAYERLevelConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/core/Lib_StringTools.h"
#include "game/screens/ZUVOGUIUtils.h"

using namespace engine;
using namespace Brelith;

namespace {

constexpr const char* kMarkerFrame = "levelenabled.png";
constexpr int kPictureCount = 10;
constexpr float kScrollStep = 400;
/// From the edges of the screen to the buttons' centres, and between them.
constexpr float kButtonSpacing = 100;
constexpr float kButtonFontSize = 52;
constexpr float kNumberFontSize = 20;
constexpr float kShadowScale = 5;
constexpr uint8_t kShadowOpacity = 30;

/// Its shadow shows how much room a level button takes. Null without the frame.
Ref<Sprite> makeMarker(int number) {
    Ref<Sprite> marker = Sprite::createWithFrame(kMarkerFrame);
    if (!marker) return nullptr;
    // Not checked for null, since the same frame has just been found for the marker. As its child,
    // the shadow moves and goes away with it.
    const Ref<Sprite> shadow = Sprite::createWithFrame(kMarkerFrame);
    shadow->setColor(kBlack);
    shadow->setScale(kShadowScale);
    shadow->setOpacity(kShadowOpacity);
    shadow->setPosition(marker->contentSize().center());
    marker->addChild(shadow);
    marker->addChild(Label::create(std::to_string(number), ZUVOGUIUtils::kFont, kNumberFontSize));
    return marker;
}

}  // namespace

Ref<Lib_UIScene> ZUVOGUILAYERLevelConfig::VELDRIM_createKjhgfdScene() {
    Ref<Lib_UIScene> scene = makeNode<Lib_UIScene>();
    scene->addChild(create());
    return scene;
}

bool ZUVOGUILAYERLevelConfig::init() {
    if (!Lib_UILayer::init()) return false;
    setTouchEnabled(true);
    const Ref<Layer> content = Layer::create();
    // Both steps below rely on this order: the pictures need the layer to go on, and the menu,
    // added later, is drawn over it.
    addChild(m_pContentLayer = content);
    VELDRIM_initKjhgfdMaps();
    VELDRIM_initKjhgfdUIs();
    return true;
}

void ZUVOGUILAYERLevelConfig::VELDRIM_initKjhgfdMaps() {
    log::debug("VELDRIM_initKjhgfdMaps...");
    const Rect visible = Director::instance().visibleRect();
    std::vector<Ref<Sprite>> pictures;
    for (int index = 0; index < kPictureCount; ++index) {
        const Ref<Sprite> picture =
            Sprite::createWithFile(Lib_StringTools::VELDRIM_formatKjhgfd("mapBg_%d_%d.jpg", 0, index));
        // The first missing picture ends the strip, so with 0, 1 and 3 present only 0 and 1 are
        // shown.
        if (!picture) break;
        const Size size = picture->contentSize();
        log::debug("maps contentsize%d heigth=%f,width=%f", index, size.height, size.width);
        if (index == 0) {
            // The first picture sets the scale for the whole strip: 1280 high on a visible height
            // of 640 gives 0.5. Later pictures fill the height only if they are as tall as the
            // first.
            m_fMapPicScale = visible.height / size.height;
            log::debug("m_fMapPicScale %f", m_fMapPicScale);
        } else if (index == 1) {
            const Size first = pictures.front()->contentSize();
            log::debug("map size = (%f, %f)", first.width, first.height);
        }
        picture->setAnchor({0, 0.5f});
        picture->setScale(m_fMapPicScale);
        // With the anchor on the left edge, each picture starts where the scaled one before it
        // ends. At a scale of 0.5, pictures 1000 wide start at 0, 500 and 1000.
        picture->setPosition(pictures.empty() ? 0 : pictures.back()->boundingBox().right(), visible.center().y);
        pictures.push_back(picture);
    }
    // Added from last to first, so that where two edges overlap the left picture is drawn on top.
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) m_pContentLayer->addChild(*picture);
    const Size size = m_pContentLayer->contentSize();
    log::debug("content Layer size:%f, %f", size.width, size.height);
}

void ZUVOGUILAYERLevelConfig::VELDRIM_initKjhgfdUIs() {
    const Rect visible = Director::instance().visibleRect();
    const Ref<Menu> menu = Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);

    // Rows count down from the top of the screen: with the top at 640, row 1 is at 540 and row 3
    // at 340. The command becomes the item's tag, which the handler switches on. A missing frame
    // leaves out that button alone.
    const auto addButton = [&](const char* title, Command command, float x, float row) {
        const Ref<MenuItem> item = ZUVOGUIUtils::VELDRIM_createKjhgfdMenuItemSprite("store_button.png");
        if (!item) return;
        item->selectedLook()->setColor(kGray);
        item->setHandler([this](MenuItem* sender) { VELDRIM_onKjhgfdSelected(sender); });
        item->setName(title);
        item->setPosition(x, visible.top() - row * kButtonSpacing);
        const Ref<Label> label = Label::create(title, ZUVOGUIUtils::kFont, kButtonFontSize);
        label->setPosition(item->contentSize().center());
        item->addChild(label);
        menu->addChild(item, 0, command);
    };
    addButton("Left", Left, visible.x + kButtonSpacing, 1);
    addButton("Right", Right, visible.x + kButtonSpacing, 2);
    addButton("Delete", Delete, visible.x + kButtonSpacing, 3);
    addButton("Save", Save, visible.right() - kButtonSpacing, 3);
}

void ZUVOGUILAYERLevelConfig::VELDRIM_onKjhgfdSelected(const Node* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case Left: return scrollBy(-kScrollStep);
        case Right: return scrollBy(kScrollStep);
        case Delete:
            // Counts back first, so the newest marker goes and its number is used again: with 4 as
            // the next number, marker 3 is removed and 3 is next. At 1 there is nothing left to
            // delete.
            if (m_nNextNumber > 1) m_pContentLayer->removeChildByTag(--m_nNextNumber);
            return;
        // The log is all the output there is.
        default: return;
    }
}

// A positive distance moves the content left and so shows what lies further right.
void ZUVOGUILAYERLevelConfig::scrollBy(float distance) {
    m_fScrollOffset += distance;
    m_pContentLayer->setPositionX(-m_fScrollOffset);
}

bool ZUVOGUILAYERLevelConfig::onTouchBegan(const Touch& touch) {
    // From the screen to the strip: a touch at x = 100 after scrolling by 400 is the point 500.
    const Vec2 point = touch.location + Vec2(m_fScrollOffset, 0);
    if (const Ref<Sprite> marker = makeMarker(m_nNextNumber)) {
        marker->setPosition(point);
        m_pContentLayer->addChild(marker, 0, m_nNextNumber);
    }
    log::info("%f,%f", point.x, point.y);
    // Counts even when the marker could not be made, so the numbers keep step with the logged
    // points.
    ++m_nNextNumber;
    return true;
}
