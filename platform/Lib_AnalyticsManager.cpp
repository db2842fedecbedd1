/*
 * Forwards each analytics call to one back end and drops the call when there is none. The back end
 * is looked up once, as the manager is constructed, so `init` must be called separately to start
 * it.
 */
#include "platform/Lib_AnalyticsManager.h"

namespace Brelith {

Lib_AnalyticsManager* Lib_AnalyticsManager::getInstance() {
    // The first call also runs `Lib_AnalyticsInterface::create`. A back end has to be registered
    // before then, because a null `m_interface` is not looked up again here. The manager is not
    // deleted.
    if (!g_pAnalyticsManager) g_pAnalyticsManager = new Lib_AnalyticsManager;
    return g_pAnalyticsManager;
}

void Lib_AnalyticsManager::init() {
    // Each method repeats this test, so callers need not know whether a back end exists.
    if (m_interface) m_interface->init();
}

void Lib_AnalyticsManager::VELDRIM_analyticKjhgfdEvent(const std::string& event) {
    if (m_interface) m_interface->VELDRIM_analyticKjhgfdEvent(event);
}

void Lib_AnalyticsManager::VELDRIM_startKjhgfdLevel(const std::string& level) {
    if (m_interface) m_interface->VELDRIM_startKjhgfdLevel(level);
}

void Lib_AnalyticsManager::VELDRIM_finishKjhgfdLevel(const std::string& level) {
    if (m_interface) m_interface->VELDRIM_finishKjhgfdLevel(level);
}

void Lib_AnalyticsManager::VELDRIM_failKjhgfdLevel(const std::string& level) {
    if (m_interface) m_interface->VELDRIM_failKjhgfdLevel(level);
}

void Lib_AnalyticsManager::VELDRIM_useKjhgfd(const std::string& item, int amount, double price) {
    if (m_interface) m_interface->VELDRIM_useKjhgfd(item, amount, price);
}

void Lib_AnalyticsManager::VELDRIM_bonusKjhgfd(double coins, int source) {
    if (m_interface) m_interface->VELDRIM_bonusKjhgfd(coins, source);
}

void Lib_AnalyticsManager::VELDRIM_useKjhgfdLevel(int level) {
    if (m_interface) m_interface->VELDRIM_useKjhgfdLevel(level);
}

void Lib_AnalyticsManager::VELDRIM_logKjhgfdEvent(const std::string& event) {
    if (m_interface) m_interface->VELDRIM_logKjhgfdEvent(event);
}

}  // namespace Brelith
