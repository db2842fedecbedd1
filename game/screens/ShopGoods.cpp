/*
 * Turns the shop's goods into coins, tickets and boosters on the player's profile. The table is
 * built afresh on each call, because its coins are counted in level entries and the cost of an
 * entry moves with the player's progress. A purchase goes through grant(), which marks the
 * profile, adds the goods, saves and then notifies; grantUnclaimed() does the same for a bare id.
 */
#include "game/screens/ShopGoods.h"

#include <algorithm>

#include "engine/core/Notifications.h"
#include "framework/core/Saturate.h"
#include "game/screens/Prizes.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_ShopInfo.h"
#include "platform/ZUVO_Analytics.h"

namespace {

struct Offer {
    /// The coins, counted in level entries.
    int entries;
    int tickets;
    int ofEachBooster;
};
constexpr Offer kOffers[] = {{30, 10, 6}, {90, 10, 18}, {5, 0, 0}, {14, 0, 0}, {30, 0, 0},
                             {70, 0, 0},  {0, 0, 2},    {0, 0, 5}, {0, 0, 12}, {0, 0, 36}};
constexpr int kLeastEntryCost = 3000;
constexpr int kLeastPriceWithoutAds = 4;
/// So far ahead that the save goes to the cloud at once, and wins over any other device's.
constexpr int kVersionsPerPurchase = 200;

}  // namespace

std::vector<ShopGoods> ShopGoods::table() {
    // The floor means that 5 entries bring at least 15000 coins. As a double, the cost keeps the
    // product from overflowing before it is saturated.
    const double entryCost = std::max(prizes::entryCost(), kLeastEntryCost);
    std::vector<ShopGoods> goods;
    // A good's id is its place in kOffers plus kFirstId, so moving a row changes what an id buys.
    for (int id = kFirstId; const auto& [entries, tickets, each] : kOffers) {
        goods.push_back({saturatedInt(entries * entryCost), {tickets, each, each, each, each}, id++});
    }
    return goods;
}

void ShopGoods::grantUnclaimed(int id) {
    if (!isGoodId(id)) return;
    table()[id - kFirstId].grant();
    engine::Notifications::instance().post(CommonData::m_sMessageCoinNumberChanged);
}

int ShopGoods::grant() const {
    ZUVOUsersManager& profile = kit::profile();
    const int price = Brelith::Lib_ShopInfo::VELDRIM_getKjhgfdShopPrice(id);
    profile.VELDRIM_setIsKjhgfdPurchased(true);
    if (price >= kLeastPriceWithoutAds) profile.VELDRIM_setIsBuyKjhgfdRemoveAD(true);

    const float rate = ZUVODataManagers::getInstance()->VELDRIM_getBuyCoinVipKjhgfdRate();
    // The rate is a share on top: at 0.5, 15000 coins become 22500.
    const int granted = saturatedInt(static_cast<float>(coins) * (1 + rate));
    ZUVO_Analytics::payRealMoney(price, granted);
    if (granted > 0) profile.VELDRIM_addCurrentKjhgfdCoin(granted);
    for (int tool = FreeToPlay; tool <= Color; ++tool) profile.addTool(ToolType(tool), tools[tool]);

    // Saved after the last change to the profile, so that the save holds the whole purchase.
    profile.VELDRIM_savaKjhgfdData(kVersionsPerPurchase);
    engine::Notifications::instance().post(CommonData::m_sMessageUpCoin);
    return granted;
}
