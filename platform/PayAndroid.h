#pragma once

#include "platform/Lib_PayInterface.h"

/// The back end that speaks to the app's Java store and account bridge.
class PayAndroid : public Brelith::Lib_PayInterface {
public:
    static const Brelith::Lib_MyClassInfo* const g_pMyClassInfo;
    static std::unique_ptr<Brelith::Lib_MyClass> createMyClass();

    void init() override {}
    void pay(int goodId) override;
    void VELDRIM_gameKjhgfdExit() override;
    /// The store restores by itself; polling picks the outcome up.
    void VELDRIM_restoreKjhgfdSubs() override {}
    void VELDRIM_upKjhgfdGoodIsSubs() override;
    void VELDRIM_upKjhgfdShopInfo() override {}
    std::string VELDRIM_getKjhgfdShopInfo() override;
    std::string VELDRIM_getKjhgfdCommonInfo() override;
    void VELDRIM_savaKjhgfdNetData(const std::string& record, int version) override;
    std::string VELDRIM_getKjhgfdNetSavaData() override;
    void VELDRIM_toKjhgfdGetNetData() override;
    void VELDRIM_loginKjhgfdAuto() override;
    void VELDRIM_loginKjhgfdHand() override;
    void VELDRIM_loginKjhgfdOut() override;
};
