// What a node that indexes its children draws, and what the actions that wait out of sight come to.

#include <functional>

#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

using Sight = PixelTest;

/// A red bar, 4 units wide and 200 high, standing on its pivot.
Ref<Sprite> bar(Vec2 position) {
    Image red(1, 1);
    red.setPixel(0, 0, withAlpha(kRed));
    auto sprite = Sprite::createWithTexture(Texture::fromImage(std::move(red)));
    sprite->setContentSize({4, 200});
    sprite->setAnchor({0.5f, 0});
    sprite->setPosition(position);
    return sprite;
}

/// Beyond what is fetched ahead, 61 units from the sight, unless it is turned.
constexpr Vec2 kFar{-120, 30};
constexpr Vec2 kInSight{50, 30};

Ref<Action> sway() {
    return act::forever(act::sequence(act::delay(0.3f), act::rotateTo(0.7f, 40), act::rotateTo(0.9f, -25),
                                      act::fadeTo(0.4f, 90), act::rotateTo(0.2f, 0), act::fadeTo(0.3f, 255)));
}

using Step = std::function<void(Node& layer, Node& child)>;

struct Change {
    const char* name;
    Step apply;
    Step setUp = [](Node&, Node&) {};
};

}  // namespace

// Each change comes after the index was made, while the child was not to be drawn, and must show it as a plain parent
// does.
TEST_F(Sight, AnIndexedChildIsDrawnOnceAChangeBringsItIntoSight) {
    const Change changes[] = {
        {"moved", [](Node&, Node& child) { child.setPosition(kInSight); }},
        {"scaled", [](Node&, Node& child) { child.setScale(80, 1); }},
        {"resized",
         [](Node&, Node& child) {
             child.setContentSize({400, 200});
         }},
        {"anchored",
         [](Node&, Node& child) {
             child.setAnchor({-42, 0});
         }},
        {"shown", [](Node&, Node& child) { child.setVisible(true); },
         [](Node&, Node& child) {
             child.setPosition(kInSight);
             child.setVisible(false);
         }},
        {"turned", [](Node&, Node& child) { child.setRotation(90); }},
        {"tipped",
         [](Node&, Node& child) {
             child.setRotation3D({0, 40, 90});
         }},
        {"given a child",
         [](Node&, Node& child) {
             child.addChild(bar({172, 0}));
         }},
        {"given a sibling", [](Node& layer, Node&) { layer.addChild(bar(kInSight)); }},
        {"carried by its layer", [](Node& layer, Node&) { layer.setPosition(0, 0); },
         [](Node& layer, Node& child) {
             layer.setPosition(-1000, 0);
             child.setPosition(kInSight);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        std::string seen[2];
        for (const bool indexes : {false, true}) {
            scene().removeAllChildren();
            Node* layer = show(Node::create());
            layer->setIndexesChildren(indexes);
            Sprite* child = bar(kFar);
            layer->addChild(child);
            change.setUp(*layer, *child);
            EXPECT_EQ(cells(5, 5), "..... ..... ..... ..... .....");
            change.apply(*layer, *child);
            seen[indexes] = cells(5, 5);
        }
        EXPECT_NE(seen[0], "..... ..... ..... ..... .....");
        EXPECT_EQ(seen[1], seen[0]);
    }
}

TEST_F(Sight, AnIndexedLayerKeepsItsChildrenInOrderAroundItsOwnPicture) {
    const auto panel = Panel::create();
    panel->setContentSize({100, 100});
    panel->setBackgroundColor({0, 0, 255, 255});
    panel->setIndexesChildren(true);
    show(panel);
    panel->addChild(bar({30, 20}), -1);
    panel->addChild(bar({50, 20}), 1);
    panel->addChild(bar({400, 20}), -2);
    // Behind the panel's colour, the first bar is hidden; the second is in front of it.
    EXPECT_EQ(cells(5, 5), "bbrbb bbrbb bbrbb bbrbb bbbbb");
}

TEST_F(Sight, APressedButtonSwellsIntoSightFromTheIndex) {
    Image blue(1, 1);
    blue.setPixel(0, 0, withAlpha(kBlue));
    blue.savePng(assets.path() + "face.png");
    Node* layer = show(Node::create());
    layer->setIndexesChildren(true);
    const auto button = Button::create("face.png", PictureSource::File);
    button->setAdaptsToContent(false);
    button->setContentSize({100, 100});
    button->setPressedZoom(true);
    button->setZoomAmount(4);
    // Even in any turn it would stay beyond what is fetched ahead, 61 units from the sight.
    button->setPosition(-61 - 100, 50);
    layer->addChild(button);
    EXPECT_EQ(cells(), ".. ..");
    const Vec2 centre = button->localToWorld(button->contentSize().center());
    button->onTouchBegan({.location = centre, .previousLocation = centre, .startLocation = centre});
    advance(0.2);
    EXPECT_EQ(cells(), "bb bb");
}

// The same sway on two bars, one that waits while it is out of sight and one that never does.
TEST_F(Sight, ActionsThatWaitOutOfSightCatchUpToWhereTheyWouldHaveBeen) {
    const Change looks[] = {
        {"read", [](Node&, Node& child) { child.rotation(); }},
        {"placed in the world", [](Node&, Node& child) { child.localToWorld({}); }},
        {"brought into sight", [](Node& layer, Node&) { layer.setPosition(0, 0); }},
        {"given an action", [](Node&, Node& child) { child.runAction(act::fadeTo(0.1f, 7)); }},
        {"faded", [](Node&, Node& child) { child.setOpacity(3); }},
    };
    for (const Change& look : looks) {
        for (const int frames : {1, 37, 2500}) {
            SCOPED_TRACE(std::string(look.name) + " after " + std::to_string(frames) + " frames");
            scene().removeAllChildren();
            Node* layer = show(Node::create());
            layer->setIndexesChildren(true);
            layer->setPosition(-1000, 0);
            Sprite* waiting = bar(kInSight);
            Sprite* steady = bar(kInSight);
            for (Sprite* child : {waiting, steady}) {
                layer->addChild(child);
                child->runAction(sway());
            }
            waiting->setActionsWaitOutOfSight(true);
            for (int i = 0; i < frames; ++i) {
                // Frames of uneven length, as a real clock gives.
                setFrameSeconds(1.0f / 60 + static_cast<float>(i % 7) * 0.0013f);
                step();
            }
            look.apply(*layer, *waiting);
            look.apply(*layer, *steady);
            step();
            EXPECT_EQ(waiting->rotation(), steady->rotation());
            EXPECT_EQ(waiting->opacity(), steady->opacity());
            EXPECT_EQ(waiting->runningActionCount(), steady->runningActionCount());
        }
    }
}
