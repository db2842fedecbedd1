#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bridge/Java.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "platform/Lib_GameAbout.h"
#include "tests/support/EngineTest.h"

/// A Java side that notes every call as a line such as "pay(5)", and gives the answers that a test has put in.
class RecordingJava : public engine::java::Backend {
public:
    std::optional<engine::java::Value> call(const engine::java::Method& method,
                                            const engine::java::Arguments& arguments) override {
        std::ostringstream line;
        line << std::boolalpha << method.name << '(';
        for (const engine::java::Value& argument : arguments) {
            if (&argument != &arguments.front()) line << ',';
            std::visit([&line](const auto& value) { print(line, value); }, argument);
        }
        m_calls.push_back(line.str() + ')');
        if (missing.contains(method.name)) return std::nullopt;
        return answers[method.name];
    }

    /// The calls since the last take whose method starts with `prefix`. The others are forgotten too.
    std::vector<std::string> take(const std::string& prefix = {}) {
        std::erase_if(m_calls, [&prefix](const std::string& line) { return !line.starts_with(prefix); });
        return std::exchange(m_calls, {});
    }

    /// By method name.
    std::map<std::string, engine::java::Value> answers;
    /// Methods that the app lacks, by name. Calls to them are noted all the same.
    std::set<std::string> missing;

private:
    static void print(std::ostream&, std::monostate) {}
    static void print(std::ostream& out, const auto& value) { out << value; }

    std::vector<std::string> m_calls;
};

/// The engine with a recording Java side under it.
class PlatformTest : public EngineTest {
public:
    PlatformTest() { engine::java::setBackend(java); }

    /// Runs the services' start-up, offline, and forgets the calls that it made.
    void startServices() {
        services.init();
        ASSERT_TRUE(runUntil([this] { return services.VELDRIM_getKjhgfdIsAsynaTimeOver(); }));
        step(2);
        java->take();
    }

    /// From now on the platform reports this user, or a guest for an empty id, and holds this cloud record.
    void setAccount(const std::string& userId, const std::string& cloudRecord = {}) {
        java->answers["getCommonInfo"] = R"({"userid":")" + userId + R"("})";
        java->answers["getNetSavaData"] = cloudRecord;
    }

    /// Adds each post of the notification to `heard`, followed by its number when it has one.
    void listenTo(const std::string& name) {
        engine::Notifications::instance().observe(this, name, [this, name](engine::Payload payload) {
            heard.push_back(payload.number() ? name + " " + std::to_string(*payload.number()) : name);
        });
    }

    const std::shared_ptr<RecordingJava> java = std::make_shared<RecordingJava>();
    Brelith::Lib_GameAbout& services = *Brelith::Lib_GameAbout::getInstance();
    engine::Store& store = engine::Store::instance();
    std::vector<std::string> heard;
};
