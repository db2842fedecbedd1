/*
 * Filters the game's reports and forwards them to the analytics services. Every method checks the
 * shared switch `m_bIsOpenAnalytics` first, and it starts off, so nothing is sent until it is
 * turned on. Values outside their enum's range are dropped as well. Tool, event, level and bonus
 * reports go to Umeng, payments to Umeng and Appsflyer, and the milestone level to Facebook,
 * Firebase and Appsflyer.
 */
#include "platform/ZUVO_Analytics.h"

#include <string>

#include "platform/Analytics_api.h"

namespace {

// In the order of `ANALYTICS_TOOL`, which starts at 1: `Tool_Retry` is 3 and finds its name at
// index 2. A tool added at the end needs a name here and a new upper bound in `useATool`.
constexpr const char* kToolNames[] = {"Tool_DigOne",     "Tool_DigRow",     "Tool_Retry",  "Tool_Color_Bombs",
                                      "Tool_Add_5_Step", "Tool_Add_3_Step", "Start_level", "Start_Level_free"};
constexpr const char* kEventNames[] = {"E_LackOfCoins", "E_WatchRewardVideo", "E_FinishAllLevels"};
constexpr int kAppStoreSource = 1;
constexpr int kMilestoneLevel = 15;

}  // namespace

void ZUVO_Analytics::useATool(ANALYTICS_TOOL tool, int coins) {
    if (!m_bIsOpenAnalytics || tool < Tool_DigOne || tool > Start_Level_free) return;
    Analytics_api::useATool_Umeng(kToolNames[tool - Tool_DigOne], 1, coins);
}

void ZUVO_Analytics::triggerAnEvent(ANALYTICS_EVENT event) {
    if (!m_bIsOpenAnalytics || event < E_LackOfCoins || event > E_FinishAllLevels) return;
    Analytics_api::triggerAnEvent_Umeng(kEventNames[event - E_LackOfCoins]);
}

void ZUVO_Analytics::startALevel(int level) {
    if (m_bIsOpenAnalytics) Analytics_api::startALevel_Umeng(std::to_string(level));
}

void ZUVO_Analytics::finishALevel(int level) {
    if (m_bIsOpenAnalytics) Analytics_api::finishALevel_Umeng(std::to_string(level));
}

void ZUVO_Analytics::failALevel(int level) {
    if (m_bIsOpenAnalytics) Analytics_api::failALevel_Umeng(std::to_string(level));
}

void ZUVO_Analytics::setLevelOfUser(int level) {
    if (m_bIsOpenAnalytics) Analytics_api::setLevelOfUser_Umeng(level);
}

void ZUVO_Analytics::getCoinsBonus(int coins, ANALYTICS_BONUS_ID source) {
    // The lowest source is 2, so 0 and 1 are refused too.
    if (!m_bIsOpenAnalytics || source < Bonus_FreeLottery || source > Bonus_Other) return;
    Analytics_api::getBonus_Umeng(coins, source);
}

void ZUVO_Analytics::payRealMoney(double cash, int coins) {
    if (!m_bIsOpenAnalytics) return;
    Analytics_api::payRealMoney_Umeng(cash, kAppStoreSource, coins);
    Analytics_api::payRealMoney_Appsflyer(cash, kAppStoreSource, coins);
}

void ZUVO_Analytics::archievedLevel(int level) {
    // Compared for equality, so 15 is reported and 14 or 16 is not. A second call with 15 reports
    // it again.
    if (!m_bIsOpenAnalytics || level != kMilestoneLevel) return;
    const std::string text = std::to_string(level);
    Analytics_api::archievedLevel_Facebook(text);
    Analytics_api::archievedLevel_Firebase(text);
    Analytics_api::archievedLevel_Appsflyer(text);
}
