/*
 * Wraps the JSON library so that a caller can take typed members out of untrusted text without
 * checking kinds itself. `parseObject` gives the root, `member` finds a value, and the `read`
 * family checks its kind and range before it writes to the caller's variable. Both integer
 * overloads share `takeInteger`, and the stricter readers build on `read`.
 */
#include "platform/JsonTools.h"

#include <json/json.h>

#include <cmath>
#include <limits>

#include "engine/io/JsonFile.h"

namespace json {

namespace {

template <typename Integer>
bool takeInteger(const Json::Value& number, Integer& value) {
    using Limits = std::numeric_limits<Integer>;
    // Whole numbers go this way because a double holds them exactly only up to 2^53; a larger
    // `long long` could come out changed.
    if (number.isInt64()) {
        const Json::Int64 whole = number.asInt64();
        if (whole < Limits::min() || whole > Limits::max()) return false;
        value = static_cast<Integer>(whole);
        return true;
    }
    // The least value is a power of two, so unlike the greatest it is exact as a double.
    const double bound = -static_cast<double>(Limits::min());
    // For an int the bound is 2147483648: 2147483647.9 passes and becomes 2147483647, while
    // 2147483648.5 is refused. The negated comparison also refuses NaN, for which every ordering
    // test is false. Converting a double outside the range would be undefined.
    if (!number.isNumeric() || !(std::abs(number.asDouble()) < bound)) return false;
    value = static_cast<Integer>(number.asDouble());
    return true;
}

}  // namespace

bool parseObject(const std::string& text, Json::Value& root) {
    std::optional<Json::Value> parsed = engine::json::parse(text);
    // Checked before the move, so an array or a bare number leaves `root` untouched.
    if (!parsed || !parsed->isObject()) return false;
    root = std::move(*parsed);
    return true;
}

std::string compact(const Json::Value& value) {
    // `FastWriter` ends the text with a line feed.
    return Json::FastWriter().write(value);
}

const Json::Value& member(const Json::Value& object, const char* key) {
    return engine::json::member(object, key);
}

bool read(const Json::Value& object, const char* key, int& value) {
    return takeInteger(member(object, key), value);
}

bool read(const Json::Value& object, const char* key, long long& value) {
    return takeInteger(member(object, key), value);
}

bool read(const Json::Value& object, const char* key, float& value) {
    const Json::Value& number = member(object, key);
    // A double such as 1e39 is finite but too large for a float, so the range is tested before the
    // conversion.
    if (!number.isNumeric() || !(std::abs(number.asDouble()) <= std::numeric_limits<float>::max())) return false;
    value = number.asFloat();
    return true;
}

bool read(const Json::Value& object, const char* key, bool& value) {
    const Json::Value& flag = member(object, key);
    if (flag.isBool()) value = flag.asBool();
    return flag.isBool();
}

bool read(const Json::Value& object, const char* key, std::string& value) {
    const Json::Value& text = member(object, key);
    if (text.isString()) value = text.asString();
    return text.isString();
}

bool readWhole(const Json::Value& object, const char* key, int& value) {
    // `isInt` goes by the value and not the spelling: 3.0 passes, 3.5 does not.
    return member(object, key).isInt() && read(object, key, value);
}

bool readCount(const Json::Value& object, const char* key, int& value) {
    // Read into a local first, so that a refused -1 never reaches `value`.
    int count = 0;
    if (!read(object, key, count) || count < 0) return false;
    value = count;
    return true;
}

}  // namespace json
