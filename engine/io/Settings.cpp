#include "engine/io/Settings.h"

#include <json/json.h>

#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

std::optional<std::string> applyMember(Settings& settings, const std::string& name, const Json::Value& value) {
    static const std::map<std::string, std::string Settings::*> texts = {
        {"timeSite", &Settings::timeSite},       {"fallbackTimeSite", &Settings::fallbackTimeSite},
        {"rateUrl", &Settings::rateUrl},         {"policyUrl", &Settings::policyUrl},
        {"termsUrl", &Settings::termsUrl},       {"moreGamesUrl", &Settings::moreGamesUrl},
        {"mailAddress", &Settings::mailAddress},
    };
    static const std::map<std::string, bool Settings::*> switches = {{"login", &Settings::login},
                                                                     {"debug", &Settings::debug}};

    if (const auto text = texts.find(name); text != texts.end()) {
        if (!value.isString()) return '"' + name + "\" must be a text";
        settings.*text->second = value.asString();
    } else if (const auto flag = switches.find(name); flag != switches.end()) {
        if (!value.isBool()) return '"' + name + "\" must be true or false";
        settings.*flag->second = value.asBool();
    } else {
        return "there is no setting \"" + name + '"';
    }
    return std::nullopt;
}

bool parseObject(const std::string& json, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    std::istringstream stream(json);
    try {
        return Json::parseFromStream(builder, stream, &root, nullptr) && root.isObject();
    } catch (const Json::Exception&) {
        return false;
    }
}

}  // namespace

Settings& Settings::instance() {
    static auto* settings = new Settings;
    return *settings;
}

std::optional<std::string> Settings::apply(const std::string& json) {
    Json::Value root;
    if (!parseObject(json, root)) return "the settings are not a JSON object";

    Settings changed = *this;
    for (const std::string& name : root.getMemberNames()) {
        if (auto fault = applyMember(changed, name, root[name])) return fault;
    }
    *this = std::move(changed);
    return std::nullopt;
}

std::optional<std::string> Settings::load(const std::string& path) {
    const std::ifstream file(path);
    if (!file) return "Can't read the settings file " + path;
    std::ostringstream json;
    json << file.rdbuf();
    if (const auto fault = apply(json.str())) return path + ": " + *fault;
    return std::nullopt;
}

}  // namespace engine
