#pragma once

#include <string>

/// The two ways out for analytics: the app's Java bridge for milestones, and the `AnalyticsSdk` for all else.
class Analytics_api {
public:
    static void archievedLevel_Appsflyer(const std::string& level);
    static void archievedLevel_Firebase(const std::string& level);
    static void archievedLevel_Facebook(const std::string& level);

    static void triggerAnEvent_Umeng(const std::string& name);
    static void startALevel_Umeng(const std::string& level);
    static void finishALevel_Umeng(const std::string& level);
    static void failALevel_Umeng(const std::string& level);
    static void useATool_Umeng(const std::string& item, int amount, double price);
    static void getBonus_Umeng(double coins, int source);
    static void setLevelOfUser_Umeng(int level);
    static void payRealMoney_Umeng(double cash, int source, double coins);
    /// The bridge has no method for payments.
    static void payRealMoney_Appsflyer(double /*cash*/, int /*source*/, double /*coins*/) {}
};
