/*
 * Parses JSON with jsoncpp and reads typed values out of the result. A caller gets a root from
 * `parse` or `readFile`, steps into it with `member`, and hands what it finds to a getter. A
 * missing member comes back as a null value, which the getters take as a wrong kind, so a lookup
 * and its conversion chain without checks between them.
 */
#include "engine/io/JsonFile.h"

#include <json/reader.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::json {
namespace {

bool isList(const Json::Value& value, unsigned leastSize) {
    return value.isArray() && value.size() >= leastSize;
}

uint8_t channel(const Json::Value& value) {
    // Clamped before the cast, since a float outside the range of the type has no defined
    // conversion: 300 gives 255, and -5 gives 0.
    return static_cast<uint8_t>(std::clamp(number(value, 255), 0.0f, 255.0f));
}

}  // namespace

std::optional<Json::Value> parse(const std::string& text, std::string* problem) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        // jsoncpp answers false for bad syntax but throws past its nesting limit; both end as
        // nullopt.
        if (reader->parse(text.data(), text.data() + text.size(), &root, problem)) return root;
    } catch (const Json::Exception& tooDeep) {
        if (problem) *problem = tooDeep.what();
    }
    return std::nullopt;
}

std::optional<Json::Value> readFile(const std::string& name) {
    const auto bytes = Files::instance().read(name);
    if (!bytes) return std::nullopt;
    std::string problem;
    std::optional<Json::Value> root = parse(*bytes, &problem);
    if (!root) log::error("%s is malformed: %s", name.c_str(), problem.c_str());
    return root;
}

const Json::Value& member(const Json::Value& object, const char* key) {
    // jsoncpp throws when an array or a number is asked for a member by name.
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

float number(const Json::Value& value, float fallback) {
    return value.isNumeric() ? value.asFloat() : fallback;
}

bool flag(const Json::Value& value, bool fallback) {
    return value.isBool() ? value.asBool() : fallback;
}

std::string text(const Json::Value& value, const std::string& fallback) {
    return value.isString() ? value.asString() : fallback;
}

Vec2 vec2(const Json::Value& value, Vec2 fallback) {
    if (value.isNumeric()) return {value.asFloat(), value.asFloat()};
    // An element of the wrong kind becomes 0, not the fallback's part: ["a", 5] gives (0, 5).
    return isList(value, 2) ? Vec2{number(value[0]), number(value[1])} : fallback;
}

Rect rect(const Json::Value& value, const Rect& fallback) {
    return isList(value, 4) ? Rect{number(value[0]), number(value[1]), number(value[2]), number(value[3])} : fallback;
}

Color4 color(const Json::Value& value, Color4 fallback) {
    if (!isList(value, 3)) return fallback;
    // With three elements, `value[3]` is null, so `channel` gives 255 and the colour is opaque.
    return {channel(value[0]), channel(value[1]), channel(value[2]), channel(value[3])};
}

std::string pathBeside(const std::string& path, const std::string& name) {
    // With no slash, `rfind` gives npos, and adding 1 wraps to 0, so the folder part is empty.
    // "ui/a.json" and "b.png" give "ui/b.png".
    const std::string beside = path.substr(0, path.rfind('/') + 1) + name;
    return Files::instance().exists(beside) ? beside : name;
}

}  // namespace engine::json
