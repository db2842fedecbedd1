#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "framework/core/Lib_MyTime.h"

namespace engine {
struct HttpResponse;
}

namespace Brelith {

/// The game's clock: the device's, corrected by the "Date" header of a web site, so that setting the device's clock
/// doesn't move the game's days. Until a site has answered there is no correction.
class Lib_TimeTools {
public:
    /// `offset` is network time less device time in milliseconds; after a failure, the one that was known before.
    using NetTimeCallback = std::function<void(bool success, long long offset)>;

    /// The device's own clock.
    static Lib_MyTime VELDRIM_getKjhgfdLocalTimes();
    static long long VELDRIM_getKjhgfdLocalTimestamp();
    /// The corrected clock. Any thread may read it.
    static long long VELDRIM_getKjhgfdTimestamp();
    static Lib_MyTime VELDRIM_getKjhgfdNowTime();
    static Lib_MyTime VELDRIM_getKjhgfdTimeWithTimestamp(long long timestamp) { return Lib_MyTime(timestamp); }

    /// Asks the first time site of the settings, then the fallback one. The call-back always comes, in a later frame.
    static void VELDRIM_asynKjhgfdNetTime(NetTimeCallback callback);
    /// An empty call-back leaves the previous one in place, to be called again.
    static void VELDRIM_sendKjhgfdAsynNetTime(const std::string& url, NetTimeCallback callback);
    static void VELDRIM_getKjhgfdNetTimeCallback(const engine::HttpResponse& response);

    static inline std::atomic<long long> g_nTimeDiffent = 0;

private:
    static NetTimeCallback g_pGetNetCallback;
};

}  // namespace Brelith
