/*
 * Sends level milestones to static Java methods and hands all other reports to the current
 * `AnalyticsSdk`. The two ways share no state, so installing another SDK leaves the milestones as
 * they are. Nothing is queued here: each call is passed on before it returns.
 */
#include "platform/Analytics_api.h"

#include "engine/bridge/Java.h"
#include "platform/AnalyticsSdk.h"

namespace {

// The signature is fixed to one string in and nothing out, so `method` must name a static Java
// method of that shape. The name is looked up as text, and the C++ compiler can't check it.
void reportMilestone(const char* method, const std::string& level) {
    engine::java::callStatic("com/vosk/analytics/AnalyticsApi", method, "(Ljava/lang/String;)V", {level});
}

}  // namespace

void Analytics_api::archievedLevel_Appsflyer(const std::string& level) {
    reportMilestone("archievedLevel_Appsflyer", level);
}

void Analytics_api::archievedLevel_Firebase(const std::string& level) {
    reportMilestone("archievedLevel_Firebase", level);
}

void Analytics_api::archievedLevel_Facebook(const std::string& level) {
    reportMilestone("archievedLevel_Facebook", level);
}

void Analytics_api::triggerAnEvent_Umeng(const std::string& name) {
    // `current()` is asked on each call and not kept, because an install destroys the SDK before
    // it.
    AnalyticsSdk::current().event(name);
}

void Analytics_api::startALevel_Umeng(const std::string& level) {
    AnalyticsSdk::current().startLevel(level);
}

void Analytics_api::finishALevel_Umeng(const std::string& level) {
    AnalyticsSdk::current().finishLevel(level);
}

void Analytics_api::failALevel_Umeng(const std::string& level) {
    AnalyticsSdk::current().failLevel(level);
}

void Analytics_api::useATool_Umeng(const std::string& item, int amount, double price) {
    AnalyticsSdk::current().use(item, amount, price);
}

void Analytics_api::getBonus_Umeng(double coins, int source) {
    AnalyticsSdk::current().bonus(coins, source);
}

void Analytics_api::setLevelOfUser_Umeng(int level) {
    AnalyticsSdk::current().setUserLevel(level);
}

void Analytics_api::payRealMoney_Umeng(double cash, int source, double coins) {
    AnalyticsSdk::current().pay(cash, source, coins);
}
