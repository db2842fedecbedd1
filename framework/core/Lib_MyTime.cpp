#include "framework/core/Lib_MyTime.h"

#include <ctime>

#include "framework/core/Lib_StringTools.h"

namespace Brelith {

namespace {

constexpr int kEpochYear = 1970;
constexpr int kTmFirstYear = 1900;
constexpr int kMillisPerSecond = 1000;

}  // namespace

long long Lib_MyTime::VELDRIM_toKjhgfdTimestamp() const {
    if (m_nYear < kEpochYear) return 0;
    std::tm fields{};
    fields.tm_year = m_nYear - kTmFirstYear;
    fields.tm_mon = m_nMonth - 1;
    fields.tm_mday = m_nDay;
    fields.tm_hour = m_nHour;
    fields.tm_min = m_nMinute;
    fields.tm_sec = m_nSecond;
    return static_cast<long long>(timegm(&fields)) * kMillisPerSecond + m_nMillisecond;
}

void Lib_MyTime::VELDRIM_setKjhgfdTime(long long timestamp) {
    const std::time_t seconds = timestamp / kMillisPerSecond;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    m_nYear = fields.tm_year + kTmFirstYear;
    m_nMonth = fields.tm_mon + 1;
    m_nDay = fields.tm_mday;
    m_nHour = fields.tm_hour;
    m_nMinute = fields.tm_min;
    m_nSecond = fields.tm_sec;
    m_nMillisecond = static_cast<int>(timestamp % kMillisPerSecond);
}

std::string Lib_MyTime::VELDRIM_toKjhgfdString() const {
    return Lib_StringTools::VELDRIM_formatKjhgfd("%d-%d-%d %d:%d:%d:%d", m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute,
                                                 m_nSecond, m_nMillisecond);
}

void Lib_MyTime::VELDRIM_setKjhgfdTime(const std::string& text) {
    for (const std::string& piece : Lib_StringTools::VELDRIM_splitKjhgfd(text, " ")) {
        if (Lib_StringTools::VELDRIM_isKjhgfdContain(piece, "-")) {
            const std::deque<int> date = Lib_StringTools::VELDRIM_splitKjhgfdToIntArray(piece, "-");
            if (date.size() < 3) return;
            m_nYear = date[0];
            m_nMonth = date[1];
            m_nDay = date[2];
        } else if (Lib_StringTools::VELDRIM_isKjhgfdContain(piece, ":")) {
            const std::deque<int> time = Lib_StringTools::VELDRIM_splitKjhgfdToIntArray(piece, ":");
            if (time.size() < 4) return;
            m_nHour = time[0];
            m_nMinute = time[1];
            m_nSecond = time[2];
            m_nMillisecond = time[3];
        }
    }
}

}  // namespace Brelith
