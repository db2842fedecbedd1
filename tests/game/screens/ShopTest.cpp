#include "game/screens/GameUI_Shop.h"

#include "engine/bridge/Java.h"
#include "engine/scene/Director.h"
#include "game/screens/GameUI_BuyVip.h"
#include "game/state/ZUVOUsersManager.h"
#include "host/standin/StandIn.h"
#include "platform/Lib_CommonInfo.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

#include <json/value.h>

#include <memory>
#include <optional>

#include <string>
#include <vector>

namespace {

using ShopTest = GameTest;

/// The buy button of the good on screen, or null.
engine::Node* buyButtonOf(int goodId) {
    for (engine::Node* button : drive::findAllInSight("Button_Buy")) {
        // The buttons share one name, so the good's id, kept as the node's user number, tells them
        // apart.
        if (button->userInt() == goodId) return button;
    }
    return nullptr;
}

TEST_F(ShopTest, AGoodPaidForAfterItsShopHasGoneIsGrantedAndSavedOnce) {
    storeProfile(R"({"m_nCurrentCoin": 0, "m_nActiveStage": 450})");
    boot();
    // This shop is not kept in a variable. Only its prompt is used later, when a second shop is on
    // screen to show the result.
    GameUI_Shop::create()->pay(3);
    advance(1);
    const auto shop = GameUI_Shop::create();
    kit::showDialogAtOnce(shop);
    tap(drive::findInSight(standin::PromptView::kConfirmButton));
    advance(5);
    // Good 3 brings 5 * 3500 = 17,500 coins here. The sum is checked in memory, in the saved
    // profile and on the label, and a second grant would make it 35,000.
    EXPECT_EQ(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), 5 * 3500);
    EXPECT_EQ(drive::savedProfile(Brelith::Lib_CommonInfo::m_sUserId)["m_nCurrentCoin"].asInt(), 5 * 3500);
    EXPECT_EQ(shop->find<engine::Text>("Label_Coin")->text(), "17,500");
}

/// The store hears of one sale of a good at a time. A shop whose press came while another's sale of it was open must
/// not wait for an answer that the store will never give.
TEST_F(ShopTest, AShopWhosePurchaseWasNotSentTakesPressesAgain) {
    storeProfile(R"({"m_nCurrentCoin": 0, "m_nActiveStage": 450})");
    boot();
    GameUI_Shop::create()->pay(3);
    advance(1);
    const auto shop = GameUI_Shop::create();
    kit::showDialogAtOnce(shop);
    advance(1);
    engine::Node* buy = buyButtonOf(3);
    ASSERT_NE(buy, nullptr);
    // The handler is called directly while the prompt of the first sale is still open, so this
    // press cannot start a sale of its own.
    shop->VELDRIM_gotoKjhgfdBuy(buy);
    tap(drive::findInSight(standin::PromptView::kConfirmButton));
    advance(5);
    // One confirmation, one grant: the press above added nothing.
    EXPECT_EQ(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), 5 * 3500);

    // A shop still waiting for an answer would ignore this tap and no prompt would come up. The
    // second sale brings the total to 2 * 17,500 = 35,000.
    tap(buy);
    advance(1);
    EXPECT_EQ(standIn().prompts().currentKind(), "purchase");
    tap(drive::findInSight(standin::PromptView::kConfirmButton));
    advance(5);
    EXPECT_EQ(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), 2 * 5 * 3500);
}

/// The stand-in, but for the app's store method while `payMissing` holds.
class WithoutPay : public engine::java::Backend {
public:
    explicit WithoutPay(standin::StandIn& standIn) : m_standIn(standIn) {}

    std::optional<engine::java::Value> call(const engine::java::Method& method,
                                            const engine::java::Arguments& arguments) override {
        // An empty optional stands for a call that found no method. Only the method's name is
        // compared, and other calls pass through unchanged.
        if (payMissing && method.name == "pay") return std::nullopt;
        return m_standIn.call(method, arguments);
    }

    // Public so that a test can bring the method back between two presses on the same shop.
    bool payMissing = true;

private:
    standin::StandIn& m_standIn;
};

TEST_F(ShopTest, AShopWhoseSaleNeverReachedTheStoreTakesPressesAgain) {
    storeProfile(R"({"m_nCurrentCoin": 0, "m_nActiveStage": 450})");
    boot();
    const auto java = std::make_shared<WithoutPay>(standIn());
    engine::java::setBackend(java);
    const auto shop = GameUI_Shop::create();
    kit::showDialogAtOnce(shop);
    advance(1);
    engine::Node* buy = buyButtonOf(3);
    ASSERT_NE(buy, nullptr);
    tap(buy);
    advance(5);
    // No prompt and no coins show that the first press got nowhere, so the second one below tests
    // the shop's recovery.
    EXPECT_EQ(standIn().prompts().currentKind(), "");
    EXPECT_EQ(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), 0);

    java->payMissing = false;
    tap(buy);
    advance(1);
    EXPECT_EQ(standIn().prompts().currentKind(), "purchase");
    tap(drive::findInSight(standin::PromptView::kConfirmButton));
    advance(5);
    EXPECT_EQ(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), 5 * 3500);
    engine::java::setBackend(nullptr);
}

TEST_F(ShopTest, NeitherScreenTakesTheOthersAnswerForItsOwn) {
    storeProfile(R"({"m_nCurrentCoin": 0})");
    boot();
    // Good 3 is sold by the shop, as the tests above show, but its success is told to the VIP
    // screen here, and that of 11 to the shop. Neither may grant anything.
    GameUI_Shop::create()->payResult(11, true);
    GameUI_BuyVip::create()->payResult(3, true);
    EXPECT_EQ(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), 0);
    EXPECT_FALSE(kit::profile().VELDRIM_getIsKjhgfdVip());
}

class ShopLayout : public GameTest, public testing::WithParamInterface<engine::Size> {};

/// The panels and the box of the top bar over them, once both have come in.
struct ShopSight {
    engine::Rect bar;
    engine::Rect badge;
    std::vector<engine::Rect> panels;
};

// Boots the game itself, so a test has to set the frame in launchOptions before calling this.
ShopSight openShop(GameTest& game) {
    game.boot();
    const auto shop = GameUI_Shop::create();
    kit::showDialogAtOnce(shop);
    // The panels and the bar move in; boxes taken earlier would be those of a moving screen.
    game.advance(3);
    const auto* badge = shop->find<engine::Widget>("Button_Vip");
    ShopSight sight{badge->parent()->worldBox(), badge->worldBox(), {}};
    for (int panel = 1; panel <= 4; ++panel) {
        auto* item = shop->find<engine::Widget>("Panel_Item" + std::to_string(panel));
        // The background inside each item is measured, not the item around it.
        sight.panels.push_back(item->find<engine::Widget>("Panel_Item_Bg")->worldBox());
    }
    return sight;
}

TEST_P(ShopLayout, ThePanelsStayClearOfTheVipBadge) {
    launchOptions.frame = GetParam();
    const ShopSight sight = openShop(*this);
    for (const engine::Rect& panel : sight.panels) EXPECT_FALSE(panel.intersects(sight.badge));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ShopLayout,
                         testing::Values(engine::Size(1024, 768), engine::Size(1280, 720), engine::Size(1560, 720)));

TEST_F(ShopTest, OnATallScreenThePanelsSitInTheMiddleOfTheRoomBelowTheBar) {
    launchOptions.frame = {1024, 768};
    const ShopSight sight = openShop(*this);
    const engine::Rect screen = engine::Director::instance().visibleRect();
    for (const engine::Rect& panel : sight.panels) {
        // With y growing upwards, the left side is the gap between bar and panel and the right
        // side the gap below the panel. A panel from 100 to 500 under a bar that begins at 600, on
        // a screen starting at 0, has 100 on both sides.
        EXPECT_NEAR(sight.bar.y - panel.top(), panel.y - screen.y, 2);
    }
}

class VipLinks : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(VipLinks, TheUnderlinePassesBelowTheLowestInkOfItsLink) {
    // The language is set before booting, so that the labels are made with its texts.
    standIn().account().setLanguage(GetParam());
    boot();
    const auto vip = GameUI_BuyVip::create();
    for (const char* name : {"Label_Policy", "Label_Service"}) {
        const auto* link = vip->find<engine::Text>(name);
        const auto* line = link->childByName<engine::Text>("Line_Policy");
        ASSERT_NE(line, nullptr) << name;
        const engine::Rect lineInk = line->inkBox();
        // An underline that draws nothing would have an empty box and could pass the comparison
        // below without meaning anything.
        ASSERT_GT(lineInk.width, 0) << name;
        // The line is a child of its link, so its box is turned into the link's coordinates before
        // the two are compared. The top of the line must lie under the lowest ink, such as the
        // tail of a "y".
        const float lineTop = line->toParent().apply({lineInk.x, lineInk.top()}).y;
        EXPECT_LT(lineTop, link->inkBox().y) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EitherLanguage, VipLinks, testing::Values("en", "zh"));

}  // namespace
