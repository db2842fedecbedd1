#pragma once

#include "framework/core/Lib_MyClass.h"

#include <memory>
#include <string>

namespace Brelith {

/// What an analytics back end supplies to `Lib_AnalyticsManager`. It registers itself as `g_sAnalyticsName`.
class Lib_AnalyticsInterface : public Lib_MyClass {
public:
    static constexpr const char* g_sAnalyticsName = "ANALYTICS_ABOUT";

    /// Null when no back end is registered.
    static std::unique_ptr<Lib_AnalyticsInterface> create();

    virtual void init() = 0;
    virtual void VELDRIM_analyticKjhgfdEvent(const std::string& event) = 0;
    virtual void VELDRIM_startKjhgfdLevel(const std::string& level) = 0;
    virtual void VELDRIM_finishKjhgfdLevel(const std::string& level) = 0;
    virtual void VELDRIM_failKjhgfdLevel(const std::string& level) = 0;
    virtual void VELDRIM_useKjhgfd(const std::string& item, int amount, double price) = 0;
    virtual void VELDRIM_bonusKjhgfd(double coins, int source) = 0;
    virtual void VELDRIM_useKjhgfdLevel(int level) = 0;
    virtual void VELDRIM_logKjhgfdEvent(const std::string& event) = 0;
};

}  // namespace Brelith
