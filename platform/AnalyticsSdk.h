#pragma once

#include <memory>
#include <string>

/// The game-analytics service. This base writes each report to the log; a host that links a real SDK installs a
/// subclass. Frame thread only.
class AnalyticsSdk {
public:
    static AnalyticsSdk& current();
    /// Null goes back to the log.
    static void install(std::unique_ptr<AnalyticsSdk> sdk);

    virtual ~AnalyticsSdk() = default;

    virtual void event(const std::string& name);
    virtual void startLevel(const std::string& level);
    virtual void finishLevel(const std::string& level);
    virtual void failLevel(const std::string& level);
    virtual void use(const std::string& item, int amount, double price);
    virtual void bonus(double coins, int source);
    virtual void setUserLevel(int level);
    virtual void pay(double cash, int source, double coins);

private:
    static void write(const std::string& line);
};
