/*
 * Puts two text buttons near the lower corners, above the height kept for the banner. Retry opens
 * a new play screen through the UI manager, while Clear goes straight to the board of the screen
 * that was passed in. The layer keeps only a plain pointer to that screen, which is its parent.
 */
#include "game/play/ZUVOGUILAYERTestGame.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;

namespace {

constexpr int kAboveEverything = 100000;
constexpr Vec2 kInset{100, 80};

Ref<MenuItem> shortcut(const std::string& title, Vec2 position, MenuItem::Handler handler) {
    Ref<Label> label = Label::create(title, board::kNumberFont, 50);
    label->setColor(kRed);
    Ref<MenuItem> item = MenuItem::create(label, std::move(handler));
    item->setName(title);
    item->setPosition(position);
    return item;
}

}  // namespace

ZUVOGUILAYERTestGame* ZUVOGUILAYERTestGame::VELDRIM_createKjhgfdLayer(ZUVOGUISCENEPlay* screen) {
    ZUVOGUILAYERTestGame* layer = makeNode<ZUVOGUILAYERTestGame>();
    layer->m_pScreen = screen;
    screen->addChild(layer, kAboveEverything);

    const Rect visible = Director::instance().visibleRect();
    const float y = visible.y + ZUVODataManagers::getInstance()->getBannerHeight() + kInset.y;
    Ref<Menu> menu = Menu::create({
        shortcut("Retry", {visible.right() - kInset.x, y}, [layer](MenuItem* i) { layer->VELDRIM_onKjhgfdRetry(i); }),
        shortcut("Clear", {visible.x + kInset.x, y}, [layer](MenuItem* i) { layer->VELDRIM_onKjhgfdClearAll(i); }),
    });
    // With the menu at the origin, the items' positions count from the layer's own origin.
    menu->setPosition({});
    layer->addChild(menu);
    return layer;
}

void ZUVOGUILAYERTestGame::VELDRIM_onKjhgfdRetry(Object*) {
    // Further taps may arrive before the new screen takes over, and each would open one more.
    if (std::exchange(m_bHasRetried, true)) return;
    Brelith::Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(makeNode<ZUVOGUISCENEPlay>());
}

void ZUVOGUILAYERTestGame::VELDRIM_onKjhgfdClearAll(Object*) {
    ZUVOGameChest& board = *m_pScreen->chest();
    // A tap on a locked board is dropped, not kept for later.
    if (!board.getIsLocked()) board.VELDRIM_testKjhgfdClearAll();
}
