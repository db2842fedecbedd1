/*
 * Checks the scene helpers by what ends up on the screen, the node geometry by exact positions,
 * and the listing of files in an app package. The rendering tests use a picture that covers the
 * whole view, so reading its middle pixel is enough. The geometry tests use scale zero, where a
 * transform cannot be inverted, and the package test builds a real zip file first.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "engine/io/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/core/Lib_Tools.h"
#include "tests/support/EngineTest.h"

using namespace Brelith;
using namespace engine;

namespace {

class NodeTools : public RenderTest {
public:
    NodeTools() : RenderTest({40, 40}) {
        addFrame("dot1", kRed);
        addFrame("dot2", kBlue);
    }

    static void addFrame(const std::string& name, Color3 color) {
        Image pixel(1, 1);
        pixel.setPixel(0, 0, withAlpha(color));
        // At a scale of 1/40 the single pixel covers 40 by 40 points, the size of the view.
        FrameCache::instance().add(name, SpriteFrame::create(Texture::fromImage(std::move(pixel), 1.0f / 40)));
    }
    Button* showButton() {
        Button* button = show(Button::create("dot1", PictureSource::Frame));
        button->setPosition(20, 20);
        return button;
    }
    Color3 shownColor() { return screenshot().pixel(20, 20).rgb(); }
};

}  // namespace

TEST_F(NodeTools, GreyingReachesAWidgetsPictureButNotItsTextAndCanBeUndone) {
    Button* button = showButton();
    Lib_Tools::VELDRIM_switchKjhgfdColor(&scene(), true);
    EXPECT_EQ(shownColor(), (Color3{100, 100, 100}));
    // The title must keep its own drawing program, since greying replaces the one of the picture.
    EXPECT_EQ(button->title()->program(), nullptr);
    // The red weight of 30 shows up in all three channels of the red picture.
    Lib_Tools::VELDRIM_switchKjhgfdColor(&scene(), true, {30, 0, 0});
    EXPECT_EQ(shownColor(), (Color3{30, 30, 30}));
    Lib_Tools::VELDRIM_switchKjhgfdColor(&scene(), false);
    EXPECT_EQ(shownColor(), kRed);
}

TEST_F(NodeTools, OpacityReachesEveryDescendantButAWidgetsPictureOnlyOnce) {
    showButton();
    Lib_Tools::VELDRIM_setKjhgfdOpacity(&scene(), 128);
    // Half opacity applied to both the widget and its inner picture would multiply and leave about
    // 64.
    EXPECT_NEAR(shownColor().r, 128, 1);
}

TEST_F(NodeTools, ASnapshotKeepsWhatTheNodeShowed) {
    Button* button = showButton();
    Lib_Tools::VELDRIM_loadKjhgfdButtonAllTexture(button, "dot2", true);
    show(Lib_Tools::VELDRIM_getKjhgfdTextureSprite(button))->setPosition(20, 20);
    // With the button gone, the blue can only come from the snapshot, which therefore must not
    // depend on the button.
    button->removeFromParent();
    step();
    EXPECT_EQ(shownColor(), kBlue);
    // A node without a picture gives null.
    EXPECT_FALSE(Lib_Tools::VELDRIM_getKjhgfdTextureSprite(Node::create()));
}

TEST_F(NodeTools, ANumberedAnimationFillsItsDuration) {
    Sprite* sprite = show(Sprite::create());
    // Two pictures share one second, so the change falls at 0.5: 0.4 still has the first and 0.6
    // the second.
    sprite->runAction(Lib_Tools::VELDRIM_getKjhgfdSimpleAnimate("dot%d", 1, 2, 1, true));
    advance(0.4);
    EXPECT_EQ(sprite->frame(), FrameCache::instance().find("dot1"));
    advance(0.2);
    EXPECT_EQ(sprite->frame(), FrameCache::instance().find("dot2"));
}

TEST(NodeGeometry, ScalingAboutAPointKeepsItInPlaceEvenFromScaleZero) {
    const Ref<Node> node = Node::create();
    node->setContentSize({100, 40});
    node->setPosition(10, 10);
    // The pivot (1, 0.5) of a 100 by 40 node is the local point (100, 20), at (110, 30) in the
    // world. Scale 3 has to move the node to (-190, -30) to keep it there. The step from 0 to 0.5
    // fails if the new position is found by dividing by the old scale.
    for (const float scale : {3.0f, 0.0f, 0.5f}) {
        Lib_Tools::VELDRIM_adjustmentKjhgfdNodeScale(node, scale, {1, 0.5f});
        EXPECT_EQ(node->localToWorld({100, 20}), Vec2(110, 30)) << scale;
    }
}

TEST(NodeGeometry, RelativePositionsHoldInsideADialogThatHasNotPoppedIn) {
    const Ref<Node> dialog = Node::create();
    const Ref<Node> bar = Node::create();
    const Ref<Node> coin = Node::create();
    dialog->addChild(bar);
    bar->addChild(coin);
    bar->setScale(0.5f);
    bar->setPosition(0, 100);
    coin->setPosition(40, 20);
    // The bar halves the coin's (40, 20) to (20, 10) and adds its own (0, 100).
    EXPECT_EQ(Lib_Tools::VELDRIM_getKjhgfdRelativePosition(coin, Node::create()), Vec2(20, 110));

    // At scale zero the dialog's world transform flattens everything to one point, so positions
    // inside it can only be found by walking the parents up to the dialog.
    dialog->setScale(0);
    EXPECT_EQ(Lib_Tools::VELDRIM_getKjhgfdRelativePosition(coin, dialog), Vec2(20, 110));
    EXPECT_EQ(Lib_Tools::VELDRIM_getKjhgfdRelativePosition({20, 110}, dialog, bar), Vec2(40, 20));
    // Coming from outside, the way into the bar leads through the dialog's zero scale, which has
    // no inverse; the result is then the zero vector.
    EXPECT_EQ(Lib_Tools::VELDRIM_getKjhgfdRelativePosition(dialog, bar), Vec2());
}

TEST(Package, ListsOnlyTheFilesThatEndInTheExtension) {
    const harness::TempFolder folder;
    Files::instance().setPackagePath(folder.path() + "app.zip");
    zip_t* archive = zip_open(Files::instance().packagePath().c_str(), ZIP_CREATE, nullptr);
    for (const char* name : {"assets/x.png", "assets/ui/a.png.txt", "assets/ui/b.png", "assets/png", "res/c.png"}) {
        // The buffer is not copied or freed by libzip (last argument 0), so it must stay valid
        // until zip_close; a string literal does.
        zip_file_add(archive, name, zip_source_buffer(archive, "x", 1, 0), 0);
    }
    // The archive is written only here, so the listing has nothing to read before this succeeds.
    ASSERT_EQ(zip_close(archive), 0);

    using testing::ElementsAre;
    // An empty folder means all of assets. Names are given relative to assets, even when a
    // subfolder is asked for, and "assets/png" fails for want of the dot.
    EXPECT_THAT(Lib_Tools::VELDRIM_getKjhgfdAllFolder("", "png"), ElementsAre("x.png", "ui/b.png"));
    EXPECT_THAT(Lib_Tools::VELDRIM_getKjhgfdAllFolder("assets/ui/", ""), ElementsAre("ui/a.png.txt", "ui/b.png"));
}
