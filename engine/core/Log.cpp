/*
 * Formats printf-style lines, drops those below the current level and hands the rest to the sink
 * or, without one, to standard error. The four level functions all pass through `write`, and
 * `missingAsset` records its report before logging it as an error. One mutex guards the sink and
 * the missing-asset record; the level is atomic, so a dropped line costs no lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

constexpr size_t kLongestLine = 16384;

struct State {
    // Recursive, because `missingAsset` still holds it when `error` reaches `write`, which locks
    // it again on the same thread.
    std::recursive_mutex mutex;
    Sink sink;
    int missingCount = 0;
    std::string lastMissing;
};

std::atomic<Level> g_least = Level::Warning;

// Never destroyed: a worker may still log while the process ends.
State& state() {
    static auto* instance = new State;
    return *instance;
}

void write(Level level, const char* format, va_list arguments) {
    if (level < g_least) return;
    char line[kLongestLine];
    // Text that is too long is cut to 16383 characters and still written; only a formatting error
    // drops the line.
    if (std::vsnprintf(line, sizeof line, format, arguments) < 0) return;

    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(level, line);
        return;
    }
    // Indexed by the level's value, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"debug: ", "", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line);
}

}  // namespace

#define ENGINE_LOG_FUNCTION(name, level) \
    void name(const char* format, ...) { \
        va_list arguments;               \
        va_start(arguments, format);     \
        write(level, format, arguments); \
        va_end(arguments);               \
    }

ENGINE_LOG_FUNCTION(debug, Level::Debug)
ENGINE_LOG_FUNCTION(info, Level::Info)
ENGINE_LOG_FUNCTION(warning, Level::Warning)
ENGINE_LOG_FUNCTION(error, Level::Error)

void missingAsset(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(state().mutex);
    ++state().missingCount;
    state().lastMissing = std::string(kind) + " \"" + std::string(name) + "\"";
    error("missing %s", state().lastMissing.c_str());
}

int missingAssetCount() {
    const std::lock_guard lock(state().mutex);
    return state().missingCount;
}

std::string lastMissingAsset() {
    const std::lock_guard lock(state().mutex);
    return state().lastMissing;
}

void setLevel(Level least) {
    g_least = least;
}

void setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

}  // namespace engine::log
