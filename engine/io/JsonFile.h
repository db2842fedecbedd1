#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Reads the baked formats. A value of the wrong kind gives the fallback, so a malformed file never throws.
/// For .cpp files only.
namespace engine::json {

/// Nothing when the text is malformed or nested too deeply; `problem` then says why.
std::optional<Json::Value> parse(const std::string& text, std::string* problem = nullptr);

/// Nothing when the file is missing; nothing and a log line when it is malformed.
std::optional<Json::Value> readFile(const std::string& name);

/// Null unless `object` is an object with that member.
const Json::Value& member(const Json::Value& object, const char* key);

float number(const Json::Value& value, float fallback = 0);
bool flag(const Json::Value& value, bool fallback = false);
std::string text(const Json::Value& value, const std::string& fallback = {});
/// [x, y], or one number for both.
Vec2 vec2(const Json::Value& value, Vec2 fallback = {});
Rect rect(const Json::Value& value, const Rect& fallback = {});
/// [r, g, b] or [r, g, b, a].
Color4 color(const Json::Value& value, Color4 fallback = withAlpha(kWhite));

/// What a file at `path` means by `name`: the file beside it if there is one, else the name as it stands.
std::string pathBeside(const std::string& path, const std::string& name);

}  // namespace engine::json
