/*
 * Keeps the offset between network and device time, and adds it to the device's clock for the
 * corrected one. A request goes out through the HTTP client and its answer arrives in
 * VELDRIM_getKjhgfdNetTimeCallback, which reads the date from the headers and either stores a new
 * offset or turns to the fallback site. The caller's function waits meanwhile in one static slot
 * that all requests share.
 */
#include "framework/core/Lib_TimeTools.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "framework/core/Lib_StringTools.h"
#include "framework/core/Lib_TxtReader.h"

namespace Brelith {

namespace {

constexpr int kTimeoutSeconds = 4;
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;
// The order matters: parseDate takes the position in this list plus one as the month, so "Dec" at
// index 11 gives 12.
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// The value of the last such line; empty when there is none.
std::string dateHeader(const std::string& headers) {
    constexpr std::string_view kPrefix = "Date:";
    std::string value;
    for (const std::string& line : Lib_TxtReader::splitLines(headers)) {
        if (line.starts_with(kPrefix)) value = line.substr(kPrefix.size());
    }
    return value;
}

/// Reads "Sun, 20 Dec 2026 23:37:49 GMT".
std::optional<Lib_MyTime> parseDate(const std::string& value) {
    const std::size_t comma = value.find(',');
    const std::string afterWeekday = comma == std::string::npos ? value : value.substr(comma + 1);
    // For the date above, the pieces are "20", "Dec", "2026", "23:37:49" and "GMT". Trimming
    // removes the space after the comma, which would otherwise make an empty first piece and shift
    // the rest. The zone is not looked at, since HTTP dates are in GMT.
    const auto pieces = Lib_StringTools::VELDRIM_splitKjhgfd(Lib_StringTools::VELDRIM_trimKjhgfd(afterWeekday), " ");
    if (pieces.size() < 4) return std::nullopt;

    const auto month = std::ranges::find(kMonthNames, pieces[1]);
    const std::deque<int> time = Lib_StringTools::VELDRIM_splitKjhgfdToIntArray(pieces[3], ":");
    Lib_MyTime date;
    date.m_nYear = Lib_StringTools::VELDRIM_toKjhgfdInt(pieces[2]);
    if (date.m_nYear < kFirstYear || date.m_nYear > kLastYear) return std::nullopt;
    // The size is tested before the minimum is taken, because std::ranges::min must not be given
    // an empty range.
    if (month == kMonthNames.end() || time.size() < 3 || std::ranges::min(time) < 0) return std::nullopt;

    date.m_nMonth = static_cast<int>(month - kMonthNames.begin()) + 1;
    date.m_nDay = Lib_StringTools::VELDRIM_toKjhgfdInt(pieces[0]);
    date.m_nHour = time[0];
    date.m_nMinute = time[1];
    date.m_nSecond = time[2];
    // A day 99 or an hour 5000 would carry over into another date, and move the game's days.
    if (Lib_MyTime(date.VELDRIM_toKjhgfdTimestamp()) != date) return std::nullopt;
    return date;
}

}  // namespace

Lib_TimeTools::NetTimeCallback Lib_TimeTools::g_pGetNetCallback;

Lib_MyTime Lib_TimeTools::VELDRIM_getKjhgfdLocalTimes() {
    return Lib_MyTime(VELDRIM_getKjhgfdLocalTimestamp());
}

long long Lib_TimeTools::VELDRIM_getKjhgfdLocalTimestamp() {
    return engine::Clock::instance().nowMillis();
}

long long Lib_TimeTools::VELDRIM_getKjhgfdTimestamp() {
    return VELDRIM_getKjhgfdLocalTimestamp() + g_nTimeDiffent;
}

Lib_MyTime Lib_TimeTools::VELDRIM_getKjhgfdNowTime() {
    return Lib_MyTime(VELDRIM_getKjhgfdTimestamp());
}

void Lib_TimeTools::VELDRIM_asynKjhgfdNetTime(NetTimeCallback callback) {
    VELDRIM_sendKjhgfdAsynNetTime(engine::Settings::instance().timeSite, std::move(callback));
}

void Lib_TimeTools::VELDRIM_sendKjhgfdAsynNetTime(const std::string& url, NetTimeCallback callback) {
    const std::string tag = callback ? "1" : "0";
    if (callback) g_pGetNetCallback = std::move(callback);
    engine::HttpClient& client = engine::HttpClient::instance();
    client.setConnectTimeout(kTimeoutSeconds);
    client.setReadTimeout(kTimeoutSeconds);
    client.get({url, tag, VELDRIM_getKjhgfdNetTimeCallback});
}

void Lib_TimeTools::VELDRIM_getKjhgfdNetTimeCallback(const engine::HttpResponse& response) {
    // A copy, because the call-back may ask again and so replace itself.
    const NetTimeCallback callback = g_pGetNetCallback;
    const std::string& fallbackSite = engine::Settings::instance().fallbackTimeSite;
    const std::optional<Lib_MyTime> date = response.isOk() ? parseDate(dateHeader(response.headers)) : std::nullopt;

    // A failure at the fallback site itself does not ask again, which ends the chain. The
    // call-back is passed on, so the caller hears only of the final outcome.
    if (!date && response.url != fallbackSite) return VELDRIM_sendKjhgfdAsynNetTime(fallbackSite, callback);
    // Measured against the device's own clock, not the corrected one, or the former offset would
    // distort the new one. If the site says 12:00:05 when the device says 12:00:00.000, the offset
    // is 5000. The header has whole seconds, so the correction is no finer than that.
    if (date) g_nTimeDiffent = date->VELDRIM_toKjhgfdTimestamp() - VELDRIM_getKjhgfdLocalTimestamp();
    if (callback) callback(date.has_value(), g_nTimeDiffent);
}

}  // namespace Brelith
