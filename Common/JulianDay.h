// Date as a Julian Day Number (1 January 2000 is day 2451545; 0 = no date).
#pragma once

#include <cstdint>

namespace common {

// The values match m_uiJD % 7 as GetDayOfWeek returns it.
enum Day {
    dMonday = 0,
    dTuesday,
    dWednesday,
    dThursday,
    dFriday,
    dSaturday,
    dSunday = 6
};

// Numbered 1..12 so that GetMonth can cast the month from GetGregorian directly.
enum Month {
    mJanuary = 1,
    mFebruary,
    mMarch,
    mApril,
    mMay,
    mJune,
    mJuly,
    mAugust,
    mSeptember,
    mOctober,
    mNovember,
    mDecember = 12
};

// Holds one day count; the comparisons and arithmetic act on that raw number, and calendar fields
// are computed on request.
class JulianDay {
public:
    // A count of 0 marks "no date", and IsValid reports it as invalid.
    JulianDay() : m_uiJD(0) {}
    JulianDay(int32_t iYear, int32_t iMonth, int32_t iDay);
    // Takes a raw count with no check.
    JulianDay(uint32_t uiJulianDay) : m_uiJD(uiJulianDay) {}
    // GPS time: extended week number and seconds into the week.
    JulianDay(uint32_t uiGPSExtendedWeek, float fWeekSeconds);

    void Set(int32_t iYear, int32_t iMonth, int32_t iDayInMonth);
    void SetInternal(uint32_t uiJD) { m_uiJD = uiJD; }

    // Day number of a Gregorian date; no range check.
    static uint32_t Create(int32_t iYear, int32_t iMonth, int32_t iDay);
    static bool IsLeapYear(int32_t iYear);

    void GetGregorian(int32_t& iYear, int32_t& iMonth, int32_t& iDay) const;
    int32_t GetDayOfMonth() const;
    Month GetMonth() const;
    int32_t GetYear() const;
    Day GetDayOfWeek() const;
    int32_t GetDayOfYear() const;
    bool IsLeapYear() const;
    float GetDateAsDecimalYear() const;

    uint32_t GetInternal() const { return m_uiJD; }
    // Counts above INT32_MAX come back negative.
    int32_t GetJulianDay() const { return static_cast<int32_t>(m_uiJD); }

    bool IsValid() const { return m_uiJD != 0; }
    void Invalidate() { m_uiJD = 0; }

    JulianDay& operator=(const JulianDay& o) = default;
    JulianDay(const JulianDay& o) = default;
    bool operator==(const JulianDay& o) const { return m_uiJD == o.m_uiJD; }
    bool operator!=(const JulianDay& o) const { return m_uiJD != o.m_uiJD; }
    bool operator<(const JulianDay& o) const { return m_uiJD < o.m_uiJD; }
    bool operator<=(const JulianDay& o) const { return m_uiJD <= o.m_uiJD; }
    bool operator>(const JulianDay& o) const { return m_uiJD > o.m_uiJD; }
    bool operator>=(const JulianDay& o) const { return m_uiJD >= o.m_uiJD; }
    JulianDay& operator++() { ++m_uiJD; return *this; }
    JulianDay& operator--() { --m_uiJD; return *this; }
    // A negative iDays becomes a large unsigned value, and the unsigned wraparound makes the sum
    // move the date back: adding -1 gives one day earlier.
    JulianDay& operator+=(int32_t iDays) { m_uiJD += static_cast<uint32_t>(iDays); return *this; }
    JulianDay& operator-=(int32_t iDays) { m_uiJD -= static_cast<uint32_t>(iDays); return *this; }

private:
    uint32_t m_uiJD;
};

}  // namespace common
