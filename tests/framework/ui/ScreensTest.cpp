// The screen model through real touches and keys, on a real context in which a unit is a pixel.

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Panel.h"
#include "framework/ui/Lib_UIManager.h"
#include "tests/support/EngineTest.h"

using namespace Brelith;
using namespace engine;

namespace {

// Buttons cover 50 to 150 in both directions, so the centre hits them and the corner misses them
// unless a test moves one there.
constexpr Size kFrame{200, 200};
constexpr Vec2 kCentre = kFrame.center();
constexpr Vec2 kCorner{10, 190};

/// What has happened, as words.
std::string g_trace;

void note(const std::string& word) {
    g_trace += (g_trace.empty() ? "" : " ") + word;
}
std::string trace() {
    // Reading also clears, so each expectation sees just what has happened since the last one.
    return std::exchange(g_trace, {});
}

Panel* addButton(Node& parent, const std::string& name, Color3 color = kWhite, int z = 0) {
    const Ref<Panel> button = Panel::create();
    button->setBackgroundColor(withAlpha(color));
    button->setContentSize({100, 100});
    button->setPosition(50, 50);
    button->setTouchEnabled(true);
    button->setOnClick([name](Widget*) { note(name); });
    parent.addChild(button, z);
    // The parent owns the button by now. The raw pointer is valid for as long as the button stays
    // in the tree.
    return button;
}

/// A layer or dialog with a coloured button in the middle, which notes its clicks, keys and own touches.
template <class Base>
struct Probe : Base {
    using Base::init;
    // This overload would hide the ones in Base, hence the using declaration above. The name is
    // set first because the notes of clicks, keys and touches are told apart by it.
    bool init(const std::string& name, Color3 color) {
        this->setUIName(name);
        button = addButton(*this, name, color);
        return Base::init();
    }
    void onTouchEnded(const Touch&) override { note(this->uiName() + ":surface"); }
    void VELDRIM_keyKjhgfdOnRelease(KEY_CODE key) override { note(this->uiName() + ":key" + std::to_string(key)); }

    Panel* button = nullptr;
};

using Screen = Probe<Lib_UILayer>;
using Dialog = Probe<Lib_UIDialog>;

class Screens : public RenderTest {
public:
    Screens() : RenderTest(kFrame) {
        // The scene becomes the current one in the next frame, so the step is needed before a test
        // can touch it.
        ui.VELDRIM_openKjhgfdScene(map);
        step();
        Notifications::instance().observe(this, kMessageDialogClose, [](Payload dialog) {
            // The message has to arrive while the dialog is still in the running scene, before it
            // is taken out.
            EXPECT_TRUE(dialog.object<Dialog>()->isRunning());
            note("closed:" + dialog.object<Dialog>()->uiName());
        });
    }

    Ref<Dialog> showAtOnce(const std::string& name, Color3 color = kRed) {
        Ref<Dialog> dialog = makeNode<Dialog>(name, color);
        ui.VELDRIM_showKjhgfdDialog(dialog);
        step();
        return dialog;
    }
    std::string tapped(Vec2 point = kCentre) {
        tap(point);
        return trace();
    }
    Color3 colorAt(Vec2 point) {
        // Picture rows count from the top and scene heights from the bottom: height 190 is row 10.
        // A point at height 0 would give row 200, one past the last.
        return screenshot().pixel(static_cast<int>(point.x), static_cast<int>(kFrame.height - point.y)).rgb();
    }

    Lib_UIManager& ui = *Lib_UIManager::getInstance();
    Ref<Screen> map = makeNode<Screen>("map", kGreen);
};

}  // namespace

TEST_F(Screens, ADialogBlocksTheScreenAtOnceButListensOnlyWhenReady) {
    EXPECT_EQ(tapped(), "map");
    const Ref<Dialog> shop = makeNode<Dialog>("shop", kRed);
    ui.VELDRIM_showKjhgfdDialogWithAnimate(shop);
    const double shownAt = Clock::instance().steadySeconds();
    // Waiting is measured from the moment of showing, so the time spent on taps and key presses in
    // between does not add up.
    const auto waitUntil = [&](double seconds) { advance(shownAt + seconds - Clock::instance().steadySeconds()); };
    step();
    // The screen below is shut off from the first frame, although the dialog itself does not
    // answer yet.
    EXPECT_EQ(tapped(), "");
    waitUntil(0.55);
    // The opening animation is over at 0.55 seconds, but the dialog stays deaf for a little
    // longer.
    EXPECT_EQ(shop->scale(), 1);
    press(Key::Back);
    EXPECT_EQ(tapped(), "");

    waitUntil(0.75);
    press(Key::Back);
    EXPECT_EQ(tapped(), "shop:key6 shop");
    EXPECT_EQ(colorAt(kCentre), kRed);
}

TEST_F(Screens, AClosedDialogLeavesTheStackAtOnceAndTheSceneAfterItsAnimation) {
    const Ref<Dialog> shop = showAtOnce("shop");
    ui.VELDRIM_closeKjhgfdDialog(shop);
    // Closing it again during the animation must do nothing: "closed:shop" is noted once.
    ui.VELDRIM_closeKjhgfdDialog(shop);
    EXPECT_FALSE(ui.VELDRIM_getKjhgfdIsShowDialog("shop"));
    // The dialog has left the stack but is still on the screen, and until it goes neither it nor
    // the map may take a touch.
    EXPECT_EQ(tapped(), "");
    EXPECT_EQ(colorAt(kCentre), kRed);

    advance(0.25);
    EXPECT_EQ(tapped(), "closed:shop map");
    EXPECT_EQ(colorAt(kCentre), kGreen);
    // The test's own reference is the last one, so the manager and the scene have let go
    // completely.
    EXPECT_EQ(shop->useCount(), 1);
}

TEST_F(Screens, OnlyTheTopDialogIsUnmaskedAndHeard) {
    const Ref<Dialog> first = showAtOnce("first");
    const Ref<Dialog> second = showAtOnce("second");
    const Ref<Dialog> third = showAtOnce("third", kBlue);
    // With its button in the corner, the third dialog leaves the centre free to show the second
    // one through the mask.
    third->button->setPosition(0, 150);
    EXPECT_THAT((std::array{first->zOrder(), second->zOrder(), third->zOrder()}),
                testing::ElementsAre(1001, 1002, 1003));
    EXPECT_EQ(colorAt(kCorner), kBlue);
    // The second dialog's red drops from 255 to 55 under the mask, and its button must no longer
    // react.
    EXPECT_NEAR(colorAt(kCentre).r, 55, 1);
    EXPECT_EQ(tapped(), "");
    EXPECT_EQ(tapped(kCorner), "third");

    // With those below it gone, a newcomer must still come out on top.
    ui.VELDRIM_closeKjhgfdDialog(first, false);
    ui.VELDRIM_closeKjhgfdDialog(second, false);
    // Only the third dialog, at 1003, is left. A place worked out from the number of open dialogs
    // would be 1002 and would put the newcomer underneath.
    showAtOnce("fourth");
    EXPECT_EQ(tapped(), "closed:first closed:second fourth");
    EXPECT_NEAR(colorAt(kCorner).b, 55, 1);

    ui.VELDRIM_closeKjhgfdAllDialog();
    step();
    // Closing everything works from the top down, so the fourth is reported before the third.
    EXPECT_EQ(tapped(), "closed:fourth closed:third map");
    EXPECT_EQ(colorAt(kCentre), kGreen);
}

TEST_F(Screens, ABackdropStaysZoomedUntilItsLastDialogHasGone) {
    Node* backdrop = map->button;
    const Rect rest = backdrop->boundingBox();
    const Ref<Dialog> first = makeNode<Dialog>("first", kRed);
    const Ref<Dialog> second = makeNode<Dialog>("second", kBlue);
    ui.VELDRIM_showKjhgfdDialogWithAnimate(first, backdrop);
    advance(1);
    // Both dialogs share the backdrop. Had the first one's closing restored it, the second would
    // open over a button of normal size.
    ui.VELDRIM_replaceKjhgfdDialog(first, second, true, nullptr, true, 0.2f, 0, {255, 255, 255, 255});
    advance(1);
    // The zoomed button now fills the frame, so the corner shows its green, dimmed from 255 to 55.
    EXPECT_EQ(backdrop->boundingBox(), Rect({}, kFrame));
    EXPECT_NEAR(colorAt(kCorner).g, 55, 1);
    EXPECT_EQ(tapped(), "closed:first second");

    ui.VELDRIM_closeKjhgfdDialog(second);
    advance(0.25);
    // The original box returns only after the last dialog's closing animation.
    EXPECT_EQ(backdrop->boundingBox(), rest);
}

TEST_F(Screens, ATouchOrKeyThatStraddlesAChangeOfTargetReachesNobody) {
    touchDown(kCentre);
    const Ref<Dialog> shop = showAtOnce("shop");
    // The finger went down on the map's button and comes up with a dialog on top, so neither may
    // count it as a click.
    touchUp(kCentre);
    Input::instance().keyPressed(Key::Back);
    // A null dialog means the top one. The key went down while it was there and is released after
    // it has gone, so the map must not hear the release.
    ui.VELDRIM_closeKjhgfdDialog(nullptr);
    step();
    Input::instance().keyReleased(Key::Back);
    EXPECT_EQ(trace(), "closed:shop");

    press(Key::F1);
    press(Key::F12);
    press(Key::Enter);
    // Three keys are pressed but two codes arrive: a key without a code of its own is not passed
    // on. The corner tap adds nothing, as the map does not take touches itself.
    EXPECT_EQ(tapped(kCorner), "map:key19 map:key5");
    // The interrupted touch must not leave the button looking pressed.
    EXPECT_FALSE(map->button->isPressed());
}

TEST_F(Screens, ATouchGoesFromTheTopDownUntilItIsSwallowed) {
    map->setTouchEnabled(true);
    // A negative order puts this button behind the map itself, so the map's own surface gets the
    // touch first and swallows it.
    addButton(*map, "behind", kWhite, -1);
    const Ref<Node> hidden = Node::create();
    hidden->setVisible(false);
    addButton(*hidden, "hidden");
    // Order 9 would make this the first to be asked, but a child of an invisible node is passed
    // over.
    map->addChild(hidden, 9);
    Panel* above = addButton(*map, "above");
    EXPECT_EQ(tapped(), "above");
    EXPECT_EQ(tapped(kCorner), "map:surface");

    above->setSwallowsTouches(false);
    map->button->setSwallowsTouches(false);
    // Two buttons now let the touch through. It goes on down to the map's surface and ends there,
    // before "behind".
    EXPECT_EQ(tapped(), "above map map:surface");

    const Ref<Menu> menu = Menu::create({MenuItem::create(ColorLayer::create({}), [](MenuItem*) { note("item"); })});
    map->addChild(menu);
    EXPECT_EQ(tapped(), "item");
    // An enabled menu keeps the touch from everything below it, while a disabled one is passed
    // over.
    menu->setEnabled(false);
    EXPECT_EQ(tapped(kCorner), "map:surface");
}

TEST_F(Screens, ATouchedWidgetLivesUntilTheFingerLiftsAndAScreenNoLonger) {
    const Weak<Panel> button = map->button;
    touchDown(kCentre);
    button->removeFromParent();
    step(2);
    // The button is out of the tree and the test holds it weakly, so the touch in progress is what
    // keeps it alive. Lifting the finger frees it without a click.
    EXPECT_TRUE(button);
    touchUp(kCentre);
    EXPECT_FALSE(button);
    EXPECT_EQ(trace(), "");

    map->setTouchEnabled(true);
    touchDown(kCentre);
    // The exchange gives up the test's reference to the old screen. Although the finger is still
    // down, replacing the scene must free it.
    const Weak<Screen> left = std::exchange(map, makeNode<Screen>("level", kBlue));
    ui.VELDRIM_openKjhgfdScene(map);
    step(2);
    EXPECT_FALSE(left);
}

TEST_F(Screens, OnlyATapThatNothingTakesClosesAnAutoClosingDialog) {
    showAtOnce("tip")->VELDRIM_setKjhgfdIsAutoCloseSelf(true);
    // The button takes this tap, so the dialog stays open. The wait is long enough for a closing
    // to have shown up in the trace.
    tap(kCentre);
    advance(0.3);
    tap(kCorner);
    advance(0.3);
    EXPECT_EQ(trace(), "tip closed:tip");

    showAtOnce("ask")->VELDRIM_setKjhgfdIsAutoCloseSelf(true, [](Lib_UIDialog*) { note("asked"); });
    tap(kCorner);
    // The second tap comes straight after the first, and the handler is still called just once.
    EXPECT_EQ(tapped(kCorner), "asked");
}

TEST_F(Screens, QuickTouchesAreDroppedButNotAfterTheClockWasSetBack) {
    ui.VELDRIM_getKjhgfdNowScene()->VELDRIM_setKjhgfdTouchDeltTime(0.5f);
    // This tap and the next are less than half a second apart, so together they give one "map".
    tap(kCentre);
    EXPECT_EQ(tapped(), "map");
    advance(0.5);
    EXPECT_EQ(tapped(), "map");
    // An hour is taken off the wall clock. Measured by it, the time since the last touch would be
    // negative and every tap would be dropped for an hour.
    Clock::instance().jump(-3'600'000);
    EXPECT_EQ(tapped(), "map");
}

TEST_F(Screens, EveryTransitionIsDeafWhileItRunsAndEndsOnTheNewScreen) {
    for (int type = 1; type <= static_cast<int>(TransitionType::SlideInFromBottom); ++type) {
        // Alternating colours keep the previous screen from passing for the new one.
        const Color3 color = type % 2 ? kBlue : kRed;
        ui.VELDRIM_openKjhgfdScene(makeNode<Screen>("next", color), TransitionType(type), {.duration = 0.2f});
        step();
        EXPECT_EQ(tapped(), "") << type;
        advance(0.25);
        EXPECT_EQ(tapped(), "next") << type;
        EXPECT_EQ(colorAt(kCentre), color) << type;
    }
    // For this value the screen opens without a transition: it answers after one frame, despite
    // the duration of 9 seconds.
    ui.VELDRIM_openKjhgfdScene(makeNode<Screen>("plain", kRed), TransitionType(34), {.duration = 9});
    step();
    EXPECT_EQ(tapped(), "plain");
}

TEST_F(Screens, ASceneReplacedDuringItsTransitionLeavesCleanly) {
    Ref<Screen> stale = makeNode<Screen>("stale", kRed);
    for (Screen* screen : {map.get(), stale.get()}) screen->setOnExit([screen] { note("left:" + screen->uiName()); });
    ui.VELDRIM_openKjhgfdScene(stale, TransitionType::FadeTilesToTopRight, {.duration = 1});
    // Giving up the test's references leaves the engine as the only owner, so the weak ones show
    // whether it lets both screens go.
    const Weak<Screen> watched[] = {std::exchange(map, nullptr), std::exchange(stale, nullptr)};
    advance(0.3);

    ui.VELDRIM_openKjhgfdScene(makeNode<Screen>("level", kBlue));
    advance(1);
    // Both screens exit exactly once, although the transition between them was cut off after 0.3
    // of its 1 second.
    EXPECT_EQ(tapped(), "left:map left:stale level");
    EXPECT_EQ(colorAt(kCentre), kBlue);
    EXPECT_FALSE(watched[0] || watched[1]);
}

TEST_F(Screens, APausedSceneShowsBehindItsCoverAndIsHeardOnceAfterwards) {
    const auto cover = [&](const char* name) {
        const Ref<Dialog> dialog = makeNode<Dialog>(name, kRed);
        dialog->button->setPosition(0, 150);
        // The paused screen does not run under the cover; it shows through as a dimmed background,
        // hence green at 55 in the centre.
        ui.VELDRIM_pauseKjhgfdScene(dialog, true, Lib_UIManager::kMaskColor);
        step();
    };
    cover("first");
    EXPECT_NEAR(colorAt(kCentre).g, 55, 1);
    cover("second");
    // One resume removes one cover, so the first is heard again and not the map.
    ui.VELDRIM_resumeKjhgfdScene();
    step();
    EXPECT_EQ(tapped(kCorner), "first");

    cover("third");
    ui.VELDRIM_resumeKjhgfdToRootScene();
    // Already back at the root, this further resume has nothing to remove and must leave the map
    // in place.
    ui.VELDRIM_resumeKjhgfdScene();
    step();
    EXPECT_EQ(tapped(), "map");

    cover("fourth");
    ui.VELDRIM_openKjhgfdScene(makeNode<Screen>("level", kBlue));
    step();
    // Opening a screen replaces the whole stack, including the paused scene below the cover.
    EXPECT_EQ(Director::instance().sceneCount(), 1);
    EXPECT_EQ(tapped(), "level");
}

TEST_F(Screens, PushedLayersLieBetweenTheScreenAndItsDialogs) {
    const Ref<Dialog> shop = showAtOnce("shop");
    // The page is added after the dialog but still lies below it, so the dialog keeps the touch
    // until it is closed.
    ui.VELDRIM_showKjhgfdLayer(makeNode<Screen>("page", kBlue));
    step();
    EXPECT_EQ(tapped(), "shop");
    ui.VELDRIM_closeKjhgfdDialog(shop, false);
    step();
    EXPECT_EQ(tapped(), "closed:shop page");
    ui.VELDRIM_closeKjhgfdLayer();
    // No pushed layer is left for this call, and it must not take away the map.
    ui.VELDRIM_closeKjhgfdLayer();
    step();
    EXPECT_EQ(tapped(), "map");
}

TEST_F(Screens, AToastFadesInAndGoes) {
    Lib_UIScene* scene = ui.VELDRIM_getKjhgfdNowScene();
    ui.VELDRIM_showKjhgfdToast("first", 20);
    // The second toast takes the place of the first, so the background is sized for its ten bytes.
    ui.VELDRIM_showKjhgfdToast("ten bytes!", 0);
    step();
    const Node* background = scene->find("UIScene_Toast_BG");
    EXPECT_EQ(background->contentSize(), Size(110, 44));
    EXPECT_EQ(background->displayedOpacity(), 0);
    advance(1);
    EXPECT_EQ(background->displayedOpacity(), 68);
    advance(1.1);
    // The node is hidden and not destroyed, which is why the pointer may still be used here.
    EXPECT_FALSE(background->isShown());
}

TEST_F(Screens, AShakenSceneComesBackToItsPlace) {
    const Node* scene = ui.VELDRIM_getKjhgfdNowScene();
    ui.VELDRIM_shakeKjhgfdScene(0.1f, 5, 0);
    advance(1.05);
    // Long after 0.1 seconds the scene is still moving, so this shake goes on until something ends
    // it.
    EXPECT_NE(scene->position(), Vec2());
    EXPECT_TRUE(Rect(-5, -5, 10, 10).contains(scene->position()));
    // The next shake begins while the scene is displaced. It must return to the true origin and
    // not to the place where it started.
    ui.VELDRIM_shakeKjhgfdSceneOnly(0.2f, 5, 30);
    advance(0.3);
    EXPECT_EQ(scene->position(), Vec2());
}

using NoScene = EngineTest;

TEST_F(NoScene, DialogsAreIgnoredAndPausingNeedsNothingToPause) {
    Lib_UIManager& ui = *Lib_UIManager::getInstance();
    // With no current scene these calls must return without effect, and no dialog may be
    // remembered as shown.
    ui.VELDRIM_showKjhgfdDialogWithAnimate(Lib_UIDialog::create());
    ui.VELDRIM_closeKjhgfdDialog(nullptr);
    ui.VELDRIM_unshakeKjhgfdScene();
    EXPECT_FALSE(ui.VELDRIM_getKjhgfdIsShowDialog());

    // There is nothing to put behind the cover, but the screen itself must still open and take
    // touches.
    ui.VELDRIM_pauseKjhgfdScene(makeNode<Screen>("alone", kRed), true, Lib_UIManager::kMaskColor);
    step();
    tap(Vec2(100, 140));
    EXPECT_EQ(trace(), "alone");
}
