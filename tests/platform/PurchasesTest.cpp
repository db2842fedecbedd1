#include <optional>

#include "platform/Lib_PayManager.h"
#include "platform/Lib_SavaDataListener.h"
#include "platform/Lib_ShopInfo.h"
#include "platform/NativeEntries.h"
#include "platform/PlatformMessages.h"
#include "platform/UIPayDialog.h"
#include "tests/support/PlatformTest.h"

using namespace Brelith;
using namespace native::JniApi;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::SizeIs;

namespace {

struct Screen : Lib_PayLuaListener {
    void payResult(int goodId, bool success) override { answers.emplace_back(goodId, success); }

    std::vector<std::pair<int, bool>> answers;
};

struct Purchases : PlatformTest {
    Purchases() { startServices(); }

    void collectUnclaimedGoods() {
        manager.setFallbackReceiver([this](int goodId) { unclaimed.push_back(goodId); });
    }

    Lib_PayManager& manager = *Lib_PayManager::getInstance();
    std::vector<int> unclaimed;
};

TEST_F(Purchases, EachAnswerReachesItsOwnScreenOnce) {
    collectUnclaimedGoods();
    Screen shop;
    Screen vip;
    shop.pay(3);
    shop.pay(3);
    vip.pay(11);
    shop.pay(4);
    EXPECT_THAT(java->take("pay"), ElementsAre("pay(3)", "pay(11)", "pay(4)"));

    nativePayResult(4, false);
    nativePayResult(11, true);
    nativePayResult(3, true);
    nativePayResult(9, true);
    step(3);
    EXPECT_THAT(shop.answers, ElementsAre(Pair(3, true), Pair(4, false)));
    EXPECT_THAT(vip.answers, ElementsAre(Pair(11, true)));
    EXPECT_THAT(unclaimed, IsEmpty());

    shop.pay(3);
    EXPECT_THAT(java->take("pay"), ElementsAre("pay(3)"));
}

TEST_F(Purchases, AGoodPaidAfterItsScreenClosedGoesToTheFallbackAndNoOtherScreen) {
    std::optional<Screen> shop(std::in_place);
    for (const int good : {3, 4, 5}) shop->pay(good);
    shop.reset();
    Screen newcomer;

    nativePayResult(3, true);
    nativePayResult(4, false);
    step();
    collectUnclaimedGoods();
    nativePayResult(5, true);
    step(3);
    EXPECT_THAT(unclaimed, ElementsAre(3, 5));
    EXPECT_THAT(newcomer.answers, IsEmpty());
}

/// A store may answer one sale twice, at once or a little later. The good is granted once, and none of it is left
/// owed for the next start to grant again.
TEST_F(Purchases, ASaleAnsweredTwiceIsGrantedOnceAlsoAfterARestart) {
    for (const int framesBetween : {0, 3}) {
        collectUnclaimedGoods();
        Screen shop;
        shop.pay(3);
        nativePayResult(3, true);
        step(framesBetween);
        nativePayResult(3, true);
        step(3);
        EXPECT_THAT(shop.answers, ElementsAre(Pair(3, true))) << framesBetween << " frames between";
        EXPECT_FALSE(store.contains("Lib_UndeliveredGoods")) << framesBetween << " frames between";

        // What the next start does.
        services.VELDRIM_initKjhgfdAsynTimeHandle(false, 0);
        Lib_SavaDataListener().VELDRIM_loadKjhgfdData();
        step(3);
        EXPECT_THAT(unclaimed, IsEmpty()) << framesBetween << " frames between";
    }
}

/// Thousands of sales handed over at once each save a grant. They are taken a few a frame, so that the game keeps
/// drawing, and each is granted once, in the order that they came, and kept owed on the disk until then.
TEST_F(Purchases, AFloodOfSalesIsSpreadOverTheFrames) {
    constexpr int kSales = 2000;
    constexpr size_t kMostInAFrame = 64;
    collectUnclaimedGoods();
    Lib_SavaDataListener().VELDRIM_loadKjhgfdData();
    int taken = 0;
    for (int sale = 0; sale < kSales; ++sale) nativePayResult(100 + sale % 7, true, [&taken] { ++taken; });
    size_t frames = 0;
    for (size_t before = 0; unclaimed.size() < kSales && frames < kSales; ++frames, before = unclaimed.size()) {
        step();
        ASSERT_GT(unclaimed.size(), before) << "frame " << frames;
        ASSERT_LE(unclaimed.size() - before, kMostInAFrame) << "frame " << frames;
        const std::string owed = store.getString("Lib_UndeliveredGoods");
        EXPECT_EQ(std::ranges::count(owed, ',') + !owed.empty(), taken - static_cast<int>(unclaimed.size()));
    }
    ASSERT_THAT(unclaimed, SizeIs(kSales));
    for (int sale = 0; sale < kSales; ++sale) ASSERT_EQ(unclaimed[sale], 100 + sale % 7) << "sale " << sale;
    EXPECT_EQ(taken, kSales);
    EXPECT_FALSE(store.contains("Lib_UndeliveredGoods"));
}

using LeftoverGoods = PlatformTest;

/// Granted to a profile that has not been loaded yet, a good would go into a fresh one, whose save wins over the real.
TEST_F(LeftoverGoods, WaitForALoadedProfileAndAreGrantedOnce) {
    engine::Store::instance().setString("Lib_UndeliveredGoods", "3,x,4");
    std::vector<int> granted;
    Lib_PayManager::getInstance()->setFallbackReceiver([&granted](int goodId) { granted.push_back(goodId); });
    startServices();
    nativePayResult(5, true);
    nativePayResult(6, false);
    step(3);
    EXPECT_THAT(granted, IsEmpty());

    Lib_SavaDataListener().VELDRIM_loadKjhgfdData();
    step(3);
    EXPECT_THAT(granted, ElementsAre(3, 4, 5));
    EXPECT_FALSE(engine::Store::instance().contains("Lib_UndeliveredGoods"));
}

using PurchasesBeforeStartUp = PlatformTest;

/// Until the services have started there is no store to send a purchase to.
TEST_F(PurchasesBeforeStartUp, AreRefusedOnceTheServicesRunAndMayBeMadeAgain) {
    Screen shop;
    shop.pay(5);
    startServices();
    EXPECT_THAT(shop.answers, ElementsAre(Pair(5, false)));
    shop.pay(5);
    EXPECT_THAT(java->take("pay"), ElementsAre("pay(5)"));
}

/// An app whose store bridge lacks the method, or whose method threw, never started the sale.
TEST_F(Purchases, ASaleThatNeverReachedTheStoreIsRefusedAndMayBeMadeAgain) {
    collectUnclaimedGoods();
    Screen shop;
    java->missing.insert("pay");
    shop.pay(5);
    step(2);
    EXPECT_THAT(shop.answers, ElementsAre(Pair(5, false)));

    java->missing.clear();
    shop.pay(5);
    EXPECT_THAT(java->take("pay"), ElementsAre("pay(5)", "pay(5)"));
    nativePayResult(5, true);
    step(2);
    EXPECT_THAT(shop.answers, ElementsAre(Pair(5, false), Pair(5, true)));
    EXPECT_THAT(unclaimed, IsEmpty());
}

TEST_F(Purchases, AnAnswerWithoutARequestReachesEveryScreen) {
    Screen first;
    Screen second;
    manager.VELDRIM_addKjhgfdPayListener(&first);
    manager.payResult(2, true, Lib_PayManager::kEveryClient);
    EXPECT_THAT(first.answers, ElementsAre(Pair(2, true)));
    EXPECT_THAT(second.answers, ElementsAre(Pair(2, true)));
}

TEST_F(Purchases, TheScriptDialogSellsOnlyThroughAScriptListener) {
    const auto dialog = UIPayDialog::create();
    dialog->pay(1);
    manager.setPayLuaListener(std::make_unique<Screen>());
    dialog->pay(2);
    EXPECT_THAT(java->take("pay"), ElementsAre("pay(2)"));
}

struct Catalogue : PlatformTest {
    Catalogue() {
        java->answers["getShopInfo"] = std::string(R"({"shop":[
            {"shopId":"7","price":"1"}, {"shopId":"7.9","price":"4","des":"$4.99","remark":"best"},
            5, "text", [1], null,
            {"shopId":"11","goodType":"1"}, {"shopId":"12","goodType":1}, {"shopId":"13","goodType":1e30,"price":9},
            {"shopId":8}, {"shopId":"-7"}]})");
        startServices();
    }
};

TEST_F(Catalogue, KeepsWhatIsUsableInEachEntry) {
    EXPECT_THAT(Lib_ShopInfo::VELDRIM_getKjhgfdAllGoodInfos(), ElementsAre(Key(-1), Key(7), Key(11), Key(12), Key(13)));
    EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopPrice(7), 4);
    EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopDes(7), "$4.99");
    EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopInfo(7), "best");
    EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopName(7), "default");
    EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopName(99), "");
    EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopGoodType(13), 2);
    EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopPrice(13), 0);

    Lib_ShopInfo::VELDRIM_setKjhgfdShopInfo("[]");
    EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopPrice(7), 4);
    Lib_ShopInfo::VELDRIM_setKjhgfdShopInfo(R"({"shop":{"shopId":"7"}})");
    EXPECT_THAT(Lib_ShopInfo::VELDRIM_getKjhgfdAllGoodInfos(), IsEmpty());
}

/// The store may tell whether the player subscribes a frame before it tells which plan runs. Each change of a plan's
/// flag after an answer is announced again, so that the plans on screen follow; one that changes nothing is not.
TEST_F(Catalogue, APlanFlagThatChangesAfterTheStoresAnswerIsAnnouncedAgain) {
    listenTo(MESSAGE_VIP_IS_SUB);
    nativeSetShopSubs(11, true);
    step(2);
    EXPECT_THAT(heard, IsEmpty());

    nativeSetGoodInfoSubsResult(true);
    step(2);
    nativeSetShopSubs(12, true);
    step(2);
    EXPECT_EQ(heard.size(), 2u);
    nativeSetShopSubs(12, true);
    nativeSetShopSubs(99, true);
    step(2);
    EXPECT_EQ(heard.size(), 2u);
    nativeResetAllShopSubs();
    step(2);
    EXPECT_EQ(heard.size(), 3u);
    nativeResetAllShopSubs();
    step(2);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Catalogue, AResetClearsOnlySubscriptions) {
    for (const int good : {7, 11, 12, 99}) nativeSetShopSubs(good, true);
    nativeResetAllShopSubs();
    nativeSetShopSubs(12, true);
    step();
    for (const int good : {7, 11, 12, 99}) {
        EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopIsSubs(good), good == 7 || good == 12) << good;
    }
}

}  // namespace
