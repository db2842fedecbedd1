#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The engine's log. Safe on any thread.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

[[gnu::format(printf, 1, 2)]] void debug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void warning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);

/// Reports a file, frame, widget, sound or text that was asked for and is not there. `kind` says which.
void missingAsset(std::string_view kind, std::string_view name);
int missingAssetCount();
/// "kind "name"" of the last report.
std::string lastMissingAsset();

/// Lines below this level are dropped before they are formatted. Warning at first.
void setLevel(Level least);

/// Takes the lines in place of standard error. An empty sink restores that.
using Sink = std::function<void(Level, const std::string& line)>;
void setSink(Sink sink);

}  // namespace engine::log
