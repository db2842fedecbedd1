#include "platform/NativeEntries.h"

#include "engine/core/TaskQueue.h"
#include "framework/core/Lib_TimeTools.h"
#include "platform/ADS_api.h"
#include "platform/Lib_AdsAbout.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_ShopInfo.h"

#include <algorithm>
#include <map>

namespace native {

using namespace Brelith;

namespace {

void post(std::function<void()> task) {
    engine::TaskQueue::instance().post(std::move(task));
}

/// For posted tasks only: even making the front end is the frame thread's business.
Lib_GameAbout& services() {
    return *Lib_GameAbout::getInstance();
}

}  // namespace

void AdsApi::nativePlayRewardResult(bool rewarded) {
    post([=] { ADS_api::showRewardVedioComplete(rewarded); });
}

void AdsApi::nativeOnMainUIThread(int id, bool flag) {
    ADS_api::runUICallback(id, flag);
}

void JniApi::nativePayResult(int goodId, bool success) {
    post([=] { services().payResult(goodId, success); });
}

void JniApi::nativePayResult(int goodId, bool success, std::function<void()> taken) {
    post([=, taken = std::move(taken)]() mutable { services().payResult(goodId, success, std::move(taken)); });
}

void JniApi::nativeSetGoodInfoSubsResult(bool subscribed) {
    post([=] { services().VELDRIM_setKjhgfdGoodInfoSubsResult(subscribed); });
}

void JniApi::nativeLoginInResult(bool success, std::string text) {
    post([success, text = std::move(text)] { services().VELDRIM_setKjhgfdLoginInOver(success, text); });
}

void JniApi::nativeLoginOutResult(bool success, std::string text) {
    post([success, text = std::move(text)] { services().VELDRIM_setKjhgfdLoginOutOver(success, text); });
}

void JniApi::nativeDownLoadHeadUrl(std::string url) {
    post([url = std::move(url)] { services().VELDRIM_loadKjhgfdUserHead(url); });
}

void JniApi::nativeToContaingGetNetData(float seconds) {
    post([=] { services().VELDRIM_toKjhgfdContaingGetNetData(seconds); });
}

std::int64_t JniApi::nativeGetNowTime() {
    return Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
}

void JniApi::nativeSetSubsExpireReminTime(std::int64_t milliseconds) {
    post([=] { services().VELDRIM_setKjhgfdSubsExpireRemainTime(milliseconds); });
}

void JniApi::nativeSetShopSubs(int goodId, bool subscribed) {
    post([=] {
        const std::map<int, Lib_GoodInfo>& goods = Lib_ShopInfo::VELDRIM_getKjhgfdAllGoodInfos();
        const auto good = goods.find(goodId);
        if (good == goods.end() || good->second.isSubs == subscribed) return;
        Lib_ShopInfo::VELDRIM_setKjhgfdShopIsSubs(goodId, subscribed);
        services().planFlagsChanged();
    });
}

void JniApi::nativeResetAllShopSubs() {
    post([] {
        const std::map<int, Lib_GoodInfo>& goods = Lib_ShopInfo::VELDRIM_getKjhgfdAllGoodInfos();
        const bool anySubscribed = std::ranges::any_of(goods, [](const auto& good) {
            return good.second.goodType == Lib_GoodInfo::kSubscription && good.second.isSubs;
        });
        Lib_ShopInfo::VELDRIM_reSetKjhgfdShopIsSubs();
        if (anySubscribed) services().planFlagsChanged();
    });
}

void JniApi::nativeSetCommonInfoUserId(std::string userId) {
    post([userId = std::move(userId)] { services().nameUser(userId); });
}

void AdsAbout::nativePlayRewardResult(int result) {
    post([=] { Lib_AdsAbout::getInstance()->VELDRIM_watchKjhgfdVedioComplete(result == kVideoRewarded); });
}

void AdsAbout::nativeRateGameResult() {}

}  // namespace native
