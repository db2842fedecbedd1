#pragma once

#include <string>

namespace Json {
class Value;
}

/// Reading JSON that came from a disk, a cloud or the Java side. Nothing here throws, whatever the text or the kinds.
namespace json {

/// False, with `root` unchanged, unless the text is a JSON object.
bool parseObject(const std::string& text, Json::Value& root);
/// One line with sorted keys, so that equal values give equal texts.
std::string compact(const Json::Value& value);

/// A null value when there is no such member, or when `object` is no object.
const Json::Value& member(const Json::Value& object, const char* key);

/// Each takes the member when it is of the right kind and fits, and says whether it did. Otherwise `value` is kept.
/// Any number serves for an integer; its fraction is dropped.
bool read(const Json::Value& object, const char* key, int& value);
bool read(const Json::Value& object, const char* key, long long& value);
bool read(const Json::Value& object, const char* key, float& value);
bool read(const Json::Value& object, const char* key, bool& value);
bool read(const Json::Value& object, const char* key, std::string& value);
/// As `read`, but refuses a number with a fraction.
bool readWhole(const Json::Value& object, const char* key, int& value);
/// As `read`, but refuses a number below 0.
bool readCount(const Json::Value& object, const char* key, int& value);

}  // namespace json
