/*
 * Exercises widgets by handing touches straight to them and reading back clicks, scroll offsets
 * and boxes. Layouts are written as JSON into a test asset and loaded from there, while other
 * widgets are built in code. A gesture is a touch that begins, moves once and ends, and handlers
 * add to one click counter that starts at zero for each test. Most checks need no frame to be
 * drawn, so layout has to be up to date whenever it is asked for.
 */
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Widgets : public EngineTest {
protected:
    // Each call overwrites the same asset. The text of the root is put in as it is, so a malformed
    // one makes the whole file malformed.
    Ref<Widget> load(const std::string& root) {
        assets.write("test.csb", R"({"root": )" + root + "}");
        return loadLayout("test.csb");
    }

    /// Three buttons of 200 in a row, of which the list shows 300.
    ListView* showList() {
        const std::string button = R"({"type": "button", "name": "Item", "size": [200, 100]})";
        auto* list = as<ListView>(show(load(R"({"type": "list", "direction": "horizontal", "size": [300, 100],
            "children": [)" + button + "," + button +
                                            "," + button + "]}")));
        for (Widget* item : list->items()) item->setOnClick([this](Widget*) { ++clicks; });
        return list;
    }

    /// Offers a gesture to the targets as a screen would. False when the first refuses it.
    bool gesture(const std::vector<TouchTarget*>& targets, Vec2 from, Vec2 to) {
        for (TouchTarget* target : targets) {
            // Targets after the one that refuses are not asked, and nobody gets a move or an end.
            if (!target->onTouchBegan({0, from, from, from})) return false;
        }
        for (TouchTarget* target : targets) target->onTouchMoved({0, to, from, from});
        for (TouchTarget* target : targets) target->onTouchEnded({0, to, to, from});
        return true;
    }

    int clicks = 0;
};

TEST_F(Widgets, ADragFromAButtonScrollsItsListOnceAndClicksNothing) {
    ListView* list = showList();
    // A move of 3 left and 2 up is small enough to remain a click.
    gesture({list->item(0)}, {150, 50}, {147, 52});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->scrollOffset(), 0);

    // Button and list both get this drag of 50, yet the offset must be 50 and not 100.
    gesture({list->item(0), list}, {150, 50}, {100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->scrollOffset(), 50);

    list->setTouchEnabled(false);
    // Even from its button, a list that takes no touch must not be scrolled.
    gesture({list->item(0)}, {100, 50}, {20, 50});
    EXPECT_EQ(list->scrollOffset(), 50);
}

TEST_F(Widgets, ClippedPartsTakeNoTouchAndAJumpWorksBeforeTheFirstFrame) {
    ListView* list = showList();
    // The second item spans 200 to 400, so 350 is on it but outside the 300 that the list shows.
    EXPECT_FALSE(gesture({list->item(1)}, {350, 50}, {350, 50}));
    list->jumpToPercent(100);
    // The items are 600 wide, so the end is an offset of 300, which puts the third item at 400 -
    // 300 = 100.
    EXPECT_EQ(list->item(2)->worldBox(), Rect(100, 0, 200, 100));
    // All three items share this name, and the first is the one found.
    EXPECT_EQ(list->find("Item"), list->item(0));
}

TEST_F(Widgets, AButtonLockedOrLeftWhilePressedDoesNotClick) {
    Widget* button = showList()->item(0);
    // Lifts at a height of 300, far above a button 100 high.
    gesture({button}, {50, 50}, {50, 300});
    button->onTouchBegan({0, {50, 50}, {50, 50}, {50, 50}});
    // The end of the touch still arrives after the lock and must not count.
    button->setTouchEnabled(false);
    button->onTouchEnded({0, {50, 50}, {50, 50}, {50, 50}});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, PercentsFollowTheParentAndSurviveCloning) {
    const Ref<Widget> root = load(R"({"type": "panel", "size": [2048, 1536], "children": [
        {"type": "image", "name": "Image", "positionPercent": [0.5, 0.5], "sizePercent": [0.25, 1],
         "data": {"text": "crop", "int": 4}}]})")
                                 ->clone();
    root->setContentSize({1000, 600});
    const auto* image = root->find<ImageView>("Image");
    // A quarter of 1000 is 250 wide, and centred on 500 it begins at 375; the full height of 600
    // centred on 300 begins at 0.
    EXPECT_EQ(image->boundingBox(), Rect(375, 0, 250, 600));
    EXPECT_EQ(image->data()->intValue, 4);
}

TEST_F(Widgets, AMalformedLayoutGivesNull) {
    // In turn: broken JSON, a number for a root, an unknown type, a type not accepted as the root,
    // and text where a number belongs.
    for (const char* root :
         {"{", "7", R"({"type": "dial"})", R"({"type": "node"})", R"({"type": "panel", "z": "top"})"}) {
        EXPECT_EQ(load(root).get(), nullptr) << root;
    }
}

TEST_F(Widgets, ANewPictureKeepsTheSizeOnlyWithAdaptingOff) {
    const auto frame = [](int side) { return SpriteFrame::create(Texture::blank({side, side}, 1)); };
    const Ref<ImageView> image = ImageView::create();
    image->setFrame(frame(10));
    image->setFrame(frame(20));
    EXPECT_EQ(image->contentSize(), Size(20, 20));
    image->setAdaptsToContent(false);
    image->setFrame(frame(30));
    EXPECT_EQ(image->contentSize(), Size(20, 20));
}

TEST_F(Widgets, AnEmptyTitleHasNoSizeTakesTheButtonsOpacityAndKeepsAPositionOfItsOwn) {
    const Ref<Button> button = Button::create();
    button->setAdaptsToContent(false);
    button->setContentSize({100, 60});
    button->setOpacity(40);
    // An empty box in the middle of 100 by 60.
    EXPECT_EQ(button->title()->boundingBox(), Rect(50, 30, 0, 0));
    EXPECT_EQ(button->title()->displayedOpacity(), 40);
    button->title()->setPosition(10, 10);
    button->setTitleText("Play");
    // A title that still followed the button would move to its new middle, (100, 30).
    button->setContentSize({200, 60});
    EXPECT_EQ(button->title()->position(), Vec2(10, 10));
}

TEST_F(Widgets, AMenuActivatesTheItemUnderTheFingerWhenItLifts) {
    std::vector<MenuItem*> items;
    // Different worths show which item was activated: 10 means the second alone.
    for (const int worth : {1, 10})
        items.push_back(MenuItem::create(Label::create("Choice"), [=, this](MenuItem*) { clicks += worth; }));
    const Ref<Menu> menu = Menu::create(items);
    menu->alignVertically();
    gesture({menu}, items[0]->worldBox().center(), items[1]->worldBox().center());
    EXPECT_EQ(clicks, 10);
    items[1]->setEnabled(false);
    // The touch is refused at its beginning, so the empty end point is never used.
    EXPECT_FALSE(gesture({menu}, items[1]->worldBox().center(), {}));
}

TEST_F(Widgets, AMenuItemThatIsClippedAwayTakesNoTouch) {
    const Ref<Widget> panel = load(R"({"type": "panel", "clip": true, "size": [10, 10]})");
    const Ref<MenuItem> item = MenuItem::create(Label::create("Choice"), MenuItem::Handler());
    const Ref<Menu> menu = Menu::create({item});
    panel->addChild(menu);
    EXPECT_FALSE(gesture({menu}, item->worldBox().center(), {}));
    // With the panel as large as the menu, the same point is no longer clipped.
    panel->setContentSize(menu->contentSize());
    EXPECT_TRUE(gesture({menu}, item->worldBox().center(), {}));
}

}  // namespace
