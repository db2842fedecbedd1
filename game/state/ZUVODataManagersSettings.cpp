/*
 * Keeps this device's settings in the engine's key-value store, apart from the player's profile.
 * The setters flush at once, except setPriceByDesc; getIsFirstLaunched also writes without a
 * flush. A coin pack's description doubles as its store key, so a price set by setPriceByDesc
 * replaces the built-in one that getPriceByDesc falls back on.
 */
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "framework/core/Utilities.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;

namespace {

constexpr const char* kPolicyKey = "ZQhaveAcceptPolicy";
constexpr const char* kFirstLaunchKey = "isFirstLaunched";
constexpr const char* kBannerHeightKey = "bHeight";
constexpr const char* kFirstPurchaseKey = "mnssgduty67354dfgr";
constexpr const char* kMovieStateKey = "movieState";
constexpr const char* kLastGiftKey = "lastSendDate";
constexpr const char* kNoPrice = "0";
constexpr unsigned long kMillisecondsBetweenAds = 240000;

struct CoinPack {
    const char* desc;
    const char* price;
};

constexpr CoinPack kCoinPacks[] = {
    {"32 coins", "$0.99"},   {"200 coins", "$4.99"},   {"420 coins", "$9.99"},
    {"900 coins", "$19.99"}, {"2400 coins", "$49.99"},
};

// Needs an exact match. Answering 0 for an unknown text keeps the result a valid index into
// kCoinPacks.
int findCoinPack(const std::string& desc) {
    for (int i = 0; i < std::ssize(kCoinPacks); ++i) {
        log::debug("getPriceByDesc::%s,%s", desc.c_str(), kCoinPacks[i].desc);
        if (desc == kCoinPacks[i].desc) return i;
    }
    return 0;
}

Store& store() {
    return Store::instance();
}

}  // namespace

bool ZUVODataManagers::getHaveAcceptPolicy() const {
    return store().getBool(kPolicyKey);
}

void ZUVODataManagers::setHaveAcceptPolicy(bool accepted) {
    store().setBool(kPolicyKey, accepted);
    store().flush();
}

bool ZUVODataManagers::getIsFirstLaunched() {
    // A missing key reads as true; writing false right after makes later calls answer false.
    const bool isFirst = store().getBool(kFirstLaunchKey, true);
    if (isFirst) store().setBool(kFirstLaunchKey, false);
    return isFirst;
}

float ZUVODataManagers::getBannerHeight() const {
    return getIsFirstPurchase() ? store().getFloat(kBannerHeightKey) : 0;
}

void ZUVODataManagers::setBannerHeight(float height) {
    store().setFloat(kBannerHeightKey, height);
    store().flush();
}

void ZUVODataManagers::setIsFirstPurchase(bool value) {
    store().setBool(kFirstPurchaseKey, value);
    store().flush();
}

int ZUVODataManagers::getMovieState() const {
    log::debug("getMovieState");
    return store().getInt(kMovieStateKey);
}

void ZUVODataManagers::setMovieState(int state) {
    store().setInt(kMovieStateKey, state);
    store().flush();
}

bool ZUVODataManagers::isSendCoins() const {
    // No gift until both the date and the amount are known, and none above the limit: 500 passes,
    // 501 doesn't.
    if (m_curDate.empty() || m_freeCoinsCount == 0 || m_freeCoinsCount > kDailyFreeCoins) return false;
    // Any difference counts, whichever date is later. Once resetLastSendDate has stored m_curDate,
    // this stays false until the date changes.
    return store().getString(kLastGiftKey) != m_curDate;
}

void ZUVODataManagers::resetLastSendDate() {
    store().setString(kLastGiftKey, m_curDate);
    store().flush();
}

Ref<String> ZUVODataManagers::getPriceByDesc(const std::string& desc) const {
    log::debug("getPriceByDesc::szDesc %s", desc.c_str());
    const int index = findCoinPack(desc);
    log::debug("getPriceByDesc::%d", index);
    // The key is the pack's own description, not desc, so an unknown text gets the price stored
    // for "32 coins", or $0.99 without one.
    const std::string price = store().getString(kCoinPacks[index].desc, kCoinPacks[index].price);
    log::debug("getPriceByDesc::%s", price.c_str());
    return String::create(price);
}

void ZUVODataManagers::setPriceByDesc(const std::string& desc, const String* price) {
    if (price) store().setString(desc, price->text());
}

Ref<String> ZUVODataManagers::getPriceByKey(const std::string& key) const {
    const std::string price = store().getString(key, kNoPrice);
    // A stored "0" can't be told from a missing price, so both give null.
    return price == kNoPrice ? nullptr : String::create(price);
}

void ZUVODataManagers::setPriceByKey(const std::string& key, const String* price) {
    setPriceByDesc(key, price);
    store().flush();
}

bool ZUVODataManagers::getIsShowAd() const {
    const auto now = static_cast<unsigned long>(getCurrentTimeMills());
    log::debug("last%lu,now%lu", getLastPlayTime(), now);
    // The wait is 4 minutes. getLastPlayTime has the fixed answer 0, so it is the whole clock
    // reading that is compared.
    return now - getLastPlayTime() >= kMillisecondsBetweenAds;
}
