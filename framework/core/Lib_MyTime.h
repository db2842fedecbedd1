#pragma once

#include <string>

namespace Brelith {

/// A date and time in UTC. Timestamps are milliseconds since 1970.
class Lib_MyTime {
public:
    Lib_MyTime() = default;
    explicit Lib_MyTime(long long timestamp) { VELDRIM_setKjhgfdTime(timestamp); }

    /// 0 for a year before 1970.
    long long VELDRIM_toKjhgfdTimestamp() const;
    void VELDRIM_setKjhgfdTime(long long timestamp);
    /// "2025-3-7 9:5:3:42".
    std::string VELDRIM_toKjhgfdString() const;
    /// Reads that form, up to the first incomplete piece. Fields that are not read keep their values.
    void VELDRIM_setKjhgfdTime(const std::string& text);

    bool operator==(const Lib_MyTime&) const = default;
    int millisecondOfDay() const { return ((m_nHour * 60 + m_nMinute) * 60 + m_nSecond) * 1000 + m_nMillisecond; }

    int m_nYear = 0;
    int m_nMonth = 0;  ///< From 1.
    int m_nDay = 0;    ///< From 1.
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nSecond = 0;
    int m_nMillisecond = 0;
};

}  // namespace Brelith
