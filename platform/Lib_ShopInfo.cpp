#include "platform/Lib_ShopInfo.h"

#include <json/value.h>

#include "framework/core/Lib_StringTools.h"
#include "platform/JsonTools.h"
#include "platform/Lib_GameAbout.h"

namespace Brelith {

namespace {

/// The store writes its ids and prices as texts.
void readNumberText(const Json::Value& entry, const char* key, int& value) {
    std::string text;
    if (json::read(entry, key, text) && Lib_StringTools::VELDRIM_isKjhgfdCanToNum(text)) {
        value = Lib_StringTools::VELDRIM_toKjhgfdInt(text);
    }
}

Lib_GoodInfo readGood(const Json::Value& entry) {
    Lib_GoodInfo good;
    readNumberText(entry, "shopId", good.shopId);
    readNumberText(entry, "price", good.price);
    json::read(entry, "des", good.des);
    json::read(entry, "remark", good.remark);
    json::read(entry, "name", good.name);
    json::read(entry, "priceStr", good.priceStr);
    json::read(entry, "gamePrice", good.gamePrice);
    json::read(entry, "goodType", good.goodType);
    if (std::string type; json::read(entry, "goodType", type))
        good.goodType = Lib_StringTools::VELDRIM_toKjhgfdInt(type);
    return good;
}

}  // namespace

void Lib_ShopInfo::VELDRIM_initKjhgfdinitShopInfo() {
    VELDRIM_setKjhgfdShopInfo(Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdShopInfo());
}

void Lib_ShopInfo::VELDRIM_setKjhgfdShopInfo(const std::string& text) {
    Json::Value root;
    if (!json::parseObject(text, root)) return;
    m_mapShopInfos.clear();

    const Json::Value& entries = json::member(root, "shop");
    if (!entries.isArray()) return;
    for (const Json::Value& entry : entries) {
        if (!entry.isObject()) continue;
        const Lib_GoodInfo good = readGood(entry);
        m_mapShopInfos[good.shopId] = good;
    }
}

void Lib_ShopInfo::VELDRIM_upKjhgfdShopInfo() {
    Lib_GameAbout::getInstance()->VELDRIM_upKjhgfdShopInfo();
}

Lib_GoodInfo* Lib_ShopInfo::find(int id) {
    const auto found = m_mapShopInfos.find(id);
    return found == m_mapShopInfos.end() ? nullptr : &found->second;
}

const Lib_GoodInfo& Lib_ShopInfo::VELDRIM_getKjhgfdGoodInfo(int id) {
    static const Lib_GoodInfo unknown{.price = m_nDefault,
                                      .des = m_sDefault,
                                      .remark = m_sDefault,
                                      .name = m_sDefault,
                                      .priceStr = m_sDefault,
                                      .goodType = m_eDefaultType,
                                      .gamePrice = m_sDefault};
    const Lib_GoodInfo* good = find(id);
    return good ? *good : unknown;
}

void Lib_ShopInfo::VELDRIM_setKjhgfdShopIsSubs(int id, bool subscribed) {
    if (Lib_GoodInfo* good = find(id)) good->isSubs = subscribed;
}

void Lib_ShopInfo::VELDRIM_setKjhgfdShopDes(int id, const std::string& des) {
    if (Lib_GoodInfo* good = find(id)) good->des = des;
}

void Lib_ShopInfo::VELDRIM_reSetKjhgfdShopIsSubs() {
    for (auto& [id, good] : m_mapShopInfos) {
        if (good.goodType == Lib_GoodInfo::kSubscription) good.isSubs = false;
    }
}

}  // namespace Brelith
