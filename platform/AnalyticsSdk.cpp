/*
 * Turns each analytics report into one line of text and writes it to the log while no other SDK is
 * installed. `current` picks the receiver anew on each call, so an `install` counts from the next
 * report on. A subclass replaces the reporting methods one by one, and those it leaves alone still
 * log.
 */
#include "platform/AnalyticsSdk.h"

#include "engine/core/Log.h"
#include "framework/core/Lib_StringTools.h"

using Brelith::Lib_StringTools;

namespace {

std::unique_ptr<AnalyticsSdk> g_installed;

}  // namespace

AnalyticsSdk& AnalyticsSdk::current() {
    // Built on the first call and kept, so a null `g_installed` still leaves an object to refer
    // to.
    static AnalyticsSdk toLog;
    return g_installed ? *g_installed : toLog;
}

void AnalyticsSdk::install(std::unique_ptr<AnalyticsSdk> sdk) {
    // This destroys the SDK held before, so a reference taken from `current` must not be used
    // after an install.
    g_installed = std::move(sdk);
}

void AnalyticsSdk::event(const std::string& name) {
    write("event " + name);
}

void AnalyticsSdk::startLevel(const std::string& level) {
    write("start level " + level);
}

void AnalyticsSdk::finishLevel(const std::string& level) {
    write("finish level " + level);
}

void AnalyticsSdk::failLevel(const std::string& level) {
    write("fail level " + level);
}

void AnalyticsSdk::use(const std::string& item, int amount, double price) {
    write(Lib_StringTools::VELDRIM_formatKjhgfd("use %d %s for %.0f", amount, item.c_str(), price));
}

void AnalyticsSdk::bonus(double coins, int source) {
    write(Lib_StringTools::VELDRIM_formatKjhgfd("bonus of %.0f from source %d", coins, source));
}

void AnalyticsSdk::setUserLevel(int level) {
    write("user level " + std::to_string(level));
}

void AnalyticsSdk::pay(double cash, int source, double coins) {
    write(Lib_StringTools::VELDRIM_formatKjhgfd("pay %.2f at source %d for %.0f", cash, source, coins));
}

void AnalyticsSdk::write(const std::string& line) {
    engine::log::info("Analytics: %s", line.c_str());
}
