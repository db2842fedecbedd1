#pragma once

#include "platform/Lib_AnalyticsInterface.h"

namespace Brelith {

/// The framework's own analytics layer: it passes each call to the registered back end, when there is one.
class Lib_AnalyticsManager {
public:
    static Lib_AnalyticsManager* getInstance();

    void init();
    void VELDRIM_analyticKjhgfdEvent(const std::string& event);
    void VELDRIM_startKjhgfdLevel(const std::string& level);
    void VELDRIM_finishKjhgfdLevel(const std::string& level);
    void VELDRIM_failKjhgfdLevel(const std::string& level);
    void VELDRIM_useKjhgfd(const std::string& item, int amount, double price);
    void VELDRIM_bonusKjhgfd(double coins, int source);
    void VELDRIM_useKjhgfdLevel(int level);
    void VELDRIM_logKjhgfdEvent(const std::string& event);

private:
    static inline Lib_AnalyticsManager* g_pAnalyticsManager = nullptr;

    std::unique_ptr<Lib_AnalyticsInterface> m_interface = Lib_AnalyticsInterface::create();
};

}  // namespace Brelith
