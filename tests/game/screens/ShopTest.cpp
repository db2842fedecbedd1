#include "game/screens/GameUI_Shop.h"

#include "game/screens/GameUI_BuyVip.h"
#include "game/state/ZUVOUsersManager.h"
#include "host/standin/StandIn.h"
#include "platform/Lib_CommonInfo.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

#include <json/value.h>

namespace {

using ShopTest = GameTest;

TEST_F(ShopTest, AGoodPaidForAfterItsShopHasGoneIsGrantedAndSavedOnce) {
    storeProfile(R"({"m_nCurrentCoin": 0, "m_nActiveStage": 450})");
    boot();
    GameUI_Shop::create()->pay(3);
    advance(1);
    const auto shop = GameUI_Shop::create();
    kit::showDialogAtOnce(shop);
    tap(drive::findInSight(standin::PromptView::kConfirmButton));
    advance(5);
    EXPECT_EQ(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), 5 * 3500);
    EXPECT_EQ(drive::savedProfile(Brelith::Lib_CommonInfo::m_sUserId)["m_nCurrentCoin"].asInt(), 5 * 3500);
    EXPECT_EQ(shop->find<engine::Text>("Label_Coin")->text(), "17,500");
}

TEST_F(ShopTest, NeitherScreenTakesTheOthersAnswerForItsOwn) {
    storeProfile(R"({"m_nCurrentCoin": 0})");
    boot();
    GameUI_Shop::create()->payResult(11, true);
    GameUI_BuyVip::create()->payResult(3, true);
    EXPECT_EQ(kit::profile().VELDRIM_getCurrentKjhgfdCoin(), 0);
    EXPECT_FALSE(kit::profile().VELDRIM_getIsKjhgfdVip());
}

class VipLinks : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(VipLinks, TheUnderlinePassesBelowTheLowestInkOfItsLink) {
    standIn().account().setLanguage(GetParam());
    boot();
    const auto vip = GameUI_BuyVip::create();
    for (const char* name : {"Label_Policy", "Label_Service"}) {
        const auto* link = vip->find<engine::Text>(name);
        const auto* line = link->childByName<engine::Text>("Line_Policy");
        ASSERT_NE(line, nullptr) << name;
        const engine::Rect lineInk = line->inkBox();
        ASSERT_GT(lineInk.width, 0) << name;
        const float lineTop = line->toParent().apply({lineInk.x, lineInk.top()}).y;
        EXPECT_LT(lineTop, link->inkBox().y) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EitherLanguage, VipLinks, testing::Values("en", "zh"));

}  // namespace
