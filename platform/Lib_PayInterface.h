#pragma once

#include "framework/core/Lib_MyClass.h"

#include <memory>
#include <string>

namespace Brelith {

/// A platform's store, account and cloud save. `Lib_GameAbout` makes and owns the one registered as `g_sPayName`.
class Lib_PayInterface : public Lib_MyClass {
public:
    static constexpr const char* g_sPayName = "PAY_ABOUT";

    /// Null when no back end is registered.
    static std::unique_ptr<Lib_PayInterface> create();

    virtual void init() = 0;
    virtual void pay(int goodId) = 0;
    /// These two hand an answer to the front end.
    virtual void payResult(int goodId, bool success);
    virtual void VELDRIM_setKjhgfdGoodInfoSubsResult(bool subscribed);
    virtual void VELDRIM_gameKjhgfdExit() {}
    virtual void VELDRIM_restoreKjhgfdSubs() = 0;
    virtual void VELDRIM_upKjhgfdGoodIsSubs() = 0;
    virtual void VELDRIM_upKjhgfdShopInfo() = 0;
    virtual std::string VELDRIM_getKjhgfdShopInfo() = 0;
    virtual std::string VELDRIM_getKjhgfdCommonInfo() = 0;
    virtual void VELDRIM_savaKjhgfdNetData(const std::string& record, int version) = 0;
    virtual std::string VELDRIM_getKjhgfdNetSavaData() = 0;
    virtual void VELDRIM_toKjhgfdGetNetData() = 0;
    virtual void VELDRIM_loginKjhgfdAuto() = 0;
    virtual void VELDRIM_loginKjhgfdHand() = 0;
    virtual void VELDRIM_loginKjhgfdOut() = 0;
};

}  // namespace Brelith
