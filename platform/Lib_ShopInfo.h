#pragma once

#include <map>
#include <string>

namespace Brelith {

/// One good of the store.
struct Lib_GoodInfo {
    static constexpr int kSubscription = 1;
    static constexpr int kOrdinary = 2;

    int shopId = -1;
    int price = 0;
    std::string des = "default";
    std::string remark = "default";
    std::string name = "default";
    std::string priceStr = "default";
    int goodType = kOrdinary;
    std::string gamePrice = "default";
    /// The player holds this subscription now.
    bool isSubs = false;
};

/// What the store sells, as last reported. For an unknown id the getters give the defaults below and the setters do
/// nothing. Don't keep a reference past the next report. Frame thread only.
class Lib_ShopInfo {
public:
    static inline const std::string m_sDefault;
    static constexpr int m_nDefault = 0;
    static constexpr int m_eDefaultType = Lib_GoodInfo::kOrdinary;

    /// Reads the catalogue from the platform.
    static void VELDRIM_initKjhgfdinitShopInfo();
    /// Replaces the catalogue, unless the text is no JSON object.
    static void VELDRIM_setKjhgfdShopInfo(const std::string& text);
    static void VELDRIM_upKjhgfdShopInfo();

    static const int& VELDRIM_getKjhgfdShopPrice(int id) { return VELDRIM_getKjhgfdGoodInfo(id).price; }
    static const int& VELDRIM_getKjhgfdShopGoodType(int id) { return VELDRIM_getKjhgfdGoodInfo(id).goodType; }
    static const std::string& VELDRIM_getKjhgfdShopDes(int id) { return VELDRIM_getKjhgfdGoodInfo(id).des; }
    static const std::string& VELDRIM_getKjhgfdShopRemark(int id) { return VELDRIM_getKjhgfdGoodInfo(id).remark; }
    static const std::string& VELDRIM_getKjhgfdShopInfo(int id) { return VELDRIM_getKjhgfdShopRemark(id); }
    static const std::string& VELDRIM_getKjhgfdShopName(int id) { return VELDRIM_getKjhgfdGoodInfo(id).name; }
    static const std::string& VELDRIM_getKjhgfdShopPricestr(int id) { return VELDRIM_getKjhgfdGoodInfo(id).priceStr; }
    static const std::string& VELDRIM_getKjhgfdGamePrice(int id) { return VELDRIM_getKjhgfdGoodInfo(id).gamePrice; }
    static bool VELDRIM_getKjhgfdShopIsSubs(int id) { return VELDRIM_getKjhgfdGoodInfo(id).isSubs; }
    static const Lib_GoodInfo& VELDRIM_getKjhgfdGoodInfo(int id);
    static const std::map<int, Lib_GoodInfo>& VELDRIM_getKjhgfdAllGoodInfos() { return m_mapShopInfos; }

    static void VELDRIM_setKjhgfdShopIsSubs(int id, bool subscribed);
    static void VELDRIM_setKjhgfdShopDes(int id, const std::string& des);
    /// Marks every subscription as not held.
    static void VELDRIM_reSetKjhgfdShopIsSubs();

private:
    static Lib_GoodInfo* find(int id);

    static inline std::map<int, Lib_GoodInfo> m_mapShopInfos;
};

}  // namespace Brelith
