/*
 * Opens small dialogs, the top bar and a sliding panel on KitTest's empty screen and checks how
 * they look, sound and close. Offer builds itself from a layout that the fixture writes into the
 * assets, and it also plays the VIP dialog, so one class serves for both the dialog below and the
 * one on top. Tests act through taps, keys and posted notifications, then let time pass, since
 * opening and closing are animated. What they read back is widgets, recorded sounds and counters.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "game/uikit/GameUI_Dialog.h"
#include "game/uikit/ZUVOCommonUILayer.h"
#include "tests/game/uikit/KitTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The design is 2048 wide and the screen 1136, so a fitted layout is scaled by 0.5546875.
constexpr const char* kLayout = R"({"root": {"type": "panel", "size": [2048, 1536], "children": [
  {"type": "panel", "name": "Panel", "size": [1000, 600], "anchor": [0.5, 0.5], "positionPercent": [0.5, 0.5],
   "children": [
    {"type": "text", "name": "Label_Title", "position": [500, 500], "fontSize": 70},
    {"type": "button", "name": "Button_Close", "position": [900, 100], "size": [100, 100]},
    {"type": "button", "name": "Button_Vip", "position": [200, 200], "size": [230, 230]}]}]}})";

// Makes protected parts of the dialog public for the tests and uses the usual building steps in
// one init.
class Offer : public GameUI_Dialog {
public:
    using GameUI_Dialog::addTopBar;
    using GameUI_Dialog::BackKey;
    using GameUI_Dialog::init;
    using GameUI_Dialog::widget;

    bool init(const std::string& name, BackKey backKey) {
        // The frame has to exist before the layout is added to it, and the layout before its
        // widgets are looked up by name.
        if (!initFrame(name, backKey)) return false;
        addLayout("Offer.csb", "Panel");
        label("Label_Title", "Offer", {.style = 6});
        button("Button_Close", [this] { VELDRIM_closeKjhgfdUI(); });
        addVipBadge(VipBadge::kStandalone);
        followVipState();
        // Two observers of one name, adding 1 and 10, make a single post worth 11. A total of 1 or
        // 10 would show that one had replaced the other.
        observe("Ping", [this](Payload) { ++pings; });
        observe("Ping", [this](Payload) { pings += 10; });
        postOnExit("Gone");
        return true;
    }

    int pings = 0;
};

class DialogFrame : public KitTest {
public:
    // The layout must be in the assets before an Offer is made. The factory counts its calls, so a
    // test can tell a second VIP dialog from the first being shown again.
    DialogFrame() {
        assets.write("Offer.csb", kLayout);
        VipBadge::setDialogFactory([this] {
            ++vipDialogsMade;
            return makeNode<Offer>(CommonData::m_sUIBuyVipName, Offer::BackKey::Closes);
        });
    }

    Ref<Offer> open(Offer::BackKey backKey = Offer::BackKey::Ignored) {
        Ref<Offer> offer = makeNode<Offer>("Offer", backKey);
        kit::showDialog(offer);
        // Lets the opening animation finish, so that taps meet the widgets in their final places.
        advance(1);
        return offer;
    }
    // The rate is the last child of the badge's title, so a child added after it would be read in
    // its place.
    static Color3 rateColor(const Button* badge) { return badge->title()->children().back()->color(); }

    int vipDialogsMade = 0;
};

}  // namespace

TEST_F(DialogFrame, TheLayoutIsFittedAndStyled) {
    const Ref<Offer> offer = open();
    const Rect panel = offer->widget("Panel")->worldBox();
    EXPECT_NEAR(panel.center().distance(Director::instance().visibleRect().center()), 0, 0.01);
    // 1000 * 1136 / 2048 = 554.6875: the width of the screen decides the scale.
    EXPECT_FLOAT_EQ(panel.width, 554.6875f);

    Text* title = offer->widget<Text>("Label_Title");
    EXPECT_EQ(title->fontSize(), 70);
    EXPECT_EQ(title->color(), (Color3{163, 34, 36}));
    EXPECT_EQ(title->style().outlineWidth, 0);
    // The size is multiplied by the scale, 50 * 0.6 = 30, and style 3 brings an outline of 2 where
    // style 6 had none.
    GameUI_UITools::VELDRIM_setKjhgfdTextInfo(title, kit::textStyle(3), 50, 0.6f);
    EXPECT_FLOAT_EQ(title->fontSize(), 30);
    EXPECT_EQ(title->style().outlineWidth, 2);
}

TEST_F(DialogFrame, ItSoundsAndListensFromOpeningToClosing) {
    int farewells = 0;
    Notifications::instance().observe(this, "Gone", [&](Payload) { ++farewells; });
    // The reference keeps the dialog alive after it has closed, so its pings can still be read.
    const Ref<Offer> offer = open();
    Notifications::instance().post("Ping");
    press(Key::Back);
    EXPECT_TRUE(kit::isDialogShown("Offer"));

    tap(offer->widget("Button_Close"));
    // The second Ping comes after the closing, so pings stays at the 11 of the first. The Back key
    // in between was ignored, and the list of sounds is exact, so neither it nor the opening may
    // add one.
    advance(0.3);
    Notifications::instance().post("Ping");
    EXPECT_EQ(offer->pings, 11);
    EXPECT_EQ(farewells, 1);
    EXPECT_THAT(sounds, ElementsAre("buttonPressed.mp3", "close_Menu.mp3"));
}

TEST_F(DialogFrame, BadgesOpenOneVipDialogAndBrightenWhenItHasSoldASubscription) {
    const Ref<Offer> offer = open();
    const Button* badges[] = {offer->widget<Button>("Button_Vip"), offer->addTopBar(offer, 1)->vipButton()};
    for (const Button* badge : badges) EXPECT_EQ(rateColor(badge), kGray);

    tap(badges[0]);
    advance(1);
    // Asks for the VIP dialog while it is already open; the factory must not be called again.
    VipBadge::openDialog();
    EXPECT_EQ(vipDialogsMade, 1);

    kit::profile().VELDRIM_setIsKjhgfdVip(true);
    // Back closes the VIP dialog on top and leaves the Offer, which ignores the key. Both badges,
    // the one in the layout and the one in the top bar, must have followed the change of state.
    press(Key::Back);
    advance(0.3);
    for (const Button* badge : badges) EXPECT_EQ(rateColor(badge), kWhite);
    EXPECT_TRUE(kit::isDialogShown("Offer"));
}

TEST_F(DialogFrame, ABrokenLayoutIsReportedAndTheDialogCanStillBeClosed) {
    // Replaces the layout written by the constructor. The title, the close button and the VIP
    // badge are now absent, which makes the three missing assets; the Back key must still close
    // the dialog without them.
    assets.write("Offer.csb", R"({"root": {"type": "panel", "children": [{"type": "node", "name": "Panel"}]}})");
    open(Offer::BackKey::Closes);
    expectedMissingAssets = 3;
    press(Key::Back);
    EXPECT_FALSE(kit::isAnyDialogShown());
}

using TopBar = KitTest;

TEST_F(TopBar, ShowsTheProfilesStock) {
    kit::profile().VELDRIM_setCurrentKjhgfdCoin(1234567);
    kit::profile().VELDRIM_setToolDigOneKjhgfdCount(99);
    kit::profile().VELDRIM_setToolDigRowKjhgfdCount(100);
    kit::profile().VELDRIM_setToolShuffleKjhgfdCount(0);
    const Ref<GameUI_TopCommon> bar = GameUI_TopCommon::create();
    // Tool counts are written out up to 99 and become "99+" from 100, while coins are grouped in
    // thousands.
    const std::pair<const char*, const char*> texts[] = {{"Label_Coin", "1,234,567"},
                                                         {"Label_DigOneCount", "99"},
                                                         {"Label_DigLineCount", "99+"},
                                                         {"Label_RetryCount", "0"}};
    for (const auto& [name, text] : texts) EXPECT_EQ(bar->find<Text>(name)->text(), text);

    bar->spanTop(36);
    const Rect box = bar->root()->worldBox();
    EXPECT_NEAR(box.top(), Director::instance().visibleRect().top(), 0.01);
    // The right edge stays 36 short of the screen's 1136, which gives 1100.
    EXPECT_NEAR(box.right(), 1100, 0.01);
}

TEST_F(TopBar, CoinsCountEitherWayInASecondAndStopExactly) {
    kit::profile().VELDRIM_setCurrentKjhgfdCoin(1000);
    const Ref<GameUI_TopCommon> bar = GameUI_TopCommon::create();
    for (const int coins : {1600, 1000}) {
        kit::profile().VELDRIM_setCurrentKjhgfdCoin(coins);
        bar->VELDRIM_upKjhgfdUserCoin(screen);
        // Half a second is half of the way, 1,300 both from 1000 up to 1600 and back down. The
        // next 0.7 seconds overshoot the full second, and the label must stop on the exact number.
        bar->VELDRIM_upKjhgfdInfo(0.5f);
        EXPECT_EQ(bar->coinLabel()->text(), "1,300");
        bar->VELDRIM_upKjhgfdInfo(0.7f);
        EXPECT_EQ(bar->coinLabel()->text(), kit::thousands(coins));
    }
    kit::profile().VELDRIM_setCurrentKjhgfdCoin(5);
    // Without a layer the label does not count: after 0.1 seconds it already shows 5, where
    // counting down from 1000 would still be near 900.
    bar->VELDRIM_upKjhgfdUserCoin(nullptr);
    bar->VELDRIM_upKjhgfdInfo(0.1f);
    EXPECT_EQ(bar->coinLabel()->text(), "5");
}

namespace {

// The least that a sliding panel needs, with a counter for the end of its closing animation.
struct Notice : ZUVOCommonUILayer {
    bool VELDRIM_initTheKjhgfdInner() override { return true; }
    void VELDRIM_onCloseKjhgfdAnimEnd() override { ++closings; }
    std::string VELDRIM_getKjhgfdBGSpriteFrameName() const override { return "play_gold_small.png"; }
    Rect backgroundBox() const { return m_pBackground->worldBox(); }

    int closings = 0;
};

}  // namespace

using SlideInPanel = KitTest;

TEST_F(SlideInPanel, SlidesToTheCentreAndOutOnceOnTheBackKey) {
    const Notice* notice = show(makeNode<Notice>());
    // The background starts half a screen left of the edge, at -568, stops at the centre, 568, and
    // leaves past the right edge at 1136.
    EXPECT_FLOAT_EQ(notice->backgroundBox().center().x, -568);
    advance(0.5);
    EXPECT_NEAR(notice->backgroundBox().center().x, 568, 0.01);

    press(Key::Back);
    // The second press falls into the closing animation and must not start another, so closings
    // goes from 0 to just 1.
    press(Key::Back);
    EXPECT_EQ(notice->closings, 0);
    advance(0.6);
    EXPECT_GT(notice->backgroundBox().x, 1136);
    EXPECT_EQ(notice->closings, 1);
}
