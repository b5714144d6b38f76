/*
 * Converts between Gregorian dates and one unsigned day count, the Julian Day Number that
 * JulianDay stores, compares and steps. Create turns year, month and day into the count with
 * integer arithmetic only. GetGregorian reverses it, and every calendar getter calls it afresh, so
 * each getter costs a full conversion. A GPS week and seconds-of-week pair becomes a count by
 * adding whole days to the GPS epoch.
 */
#include "Common/JulianDay.h"

#include <cmath>

namespace common {

namespace {

constexpr int64_t c_iGpsEpoch = 2444245;  // 6 January 1980

}  // namespace

JulianDay::JulianDay(int32_t iYear, int32_t iMonth, int32_t iDay) : m_uiJD(Create(iYear, iMonth, iDay)) {}

// Only whole days count, because the division is truncated: 172799 s gives 1 day, and NaN gives 0.
// Week 0 at 0 s gives 2444245.
JulianDay::JulianDay(uint32_t uiGPSExtendedWeek, float fWeekSeconds) : m_uiJD(0) {
    float fDays = std::trunc(fWeekSeconds / 86400.0f);
    if (!(fDays == fDays)) {
        fDays = 0.0f;
    }
    // Far beyond any week; keeps the conversion defined.
    if (fDays > 1e9f) {
        fDays = 1e9f;
    } else if (fDays < -1e9f) {
        fDays = -1e9f;
    }
    const int64_t iJD = c_iGpsEpoch + 7 * static_cast<int64_t>(uiGPSExtendedWeek) + static_cast<int64_t>(fDays);
    m_uiJD = static_cast<uint32_t>(iJD);
}

void JulianDay::Set(int32_t iYear, int32_t iMonth, int32_t iDayInMonth) {
    m_uiJD = Create(iYear, iMonth, iDayInMonth);
}

// January and February count as months 13 and 14 of the year before, so a leap day falls at the
// end of the counted year. Adding 7999 or 8000 keeps iY non-negative from year -7999 on, where the
// truncating divisions act as floor. For 1 January 2000: iY 9999, iM 13, 1 + 398 + 3649635 + 2499
// - 99 + 24 = 3652458, minus 1200820, 92 and 1 gives 2451545.
uint32_t JulianDay::Create(int32_t iYear, int32_t iMonth, int32_t iDay) {
    int64_t iY = 0;
    int64_t iM = 0;
    if (iMonth < 3) {
        iY = static_cast<int64_t>(iYear) + 7999;
        iM = static_cast<int64_t>(iMonth) + 12;
    } else {
        iY = static_cast<int64_t>(iYear) + 8000;
        iM = iMonth;
    }
    const int64_t iJD = iDay + (153 * iM + 3) / 5 + 365 * iY + iY / 4 - iY / 100 + iY / 400 - 1200820 - 92 - 1;
    return static_cast<uint32_t>(iJD);
}

bool JulianDay::IsLeapYear(int32_t iYear) {
    // 1900 is divisible by 100 but not by 400, so it is not a leap year; 2000 is.
    return (iYear % 400 == 0) || ((iYear % 4 == 0) && (iYear % 100 != 0));
}

void JulianDay::GetGregorian(int32_t& iYear, int32_t& iMonth, int32_t& iDay) const {
    // 64-bit intermediates: 4 l and 4000 (l + 1) overflow 32 bits for large day numbers.
    int64_t l = static_cast<int64_t>(m_uiJD) + 68569;
    // Trace for 2451545: l 2520114, n 68, l 36465, i 99, l 337, j 11, d 1, l 1, m 1, y = 100 * 19
    // + 99 + 1 = 2000, which is 1 January 2000.
    const int64_t n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const int64_t i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const int64_t j = 80 * l / 2447;
    const int64_t d = l - 2447 * j / 80;
    l = j / 11;
    const int64_t m = j + 2 - 12 * l;
    int64_t y = 100 * (n - 49) + i + l;
    if (y < 1) {
        // There is no year 0.
        --y;
    }
    iYear = static_cast<int32_t>(y);
    iMonth = static_cast<int32_t>(m);
    iDay = static_cast<int32_t>(d);
}

int32_t JulianDay::GetDayOfMonth() const {
    int32_t iY = 0;
    int32_t iM = 0;
    int32_t iD = 0;
    GetGregorian(iY, iM, iD);
    return iD;
}

Month JulianDay::GetMonth() const {
    int32_t iY = 0;
    int32_t iM = 0;
    int32_t iD = 0;
    GetGregorian(iY, iM, iD);
    return static_cast<Month>(iM);
}

int32_t JulianDay::GetYear() const {
    int32_t iY = 0;
    int32_t iM = 0;
    int32_t iD = 0;
    GetGregorian(iY, iM, iD);
    return iY;
}

Day JulianDay::GetDayOfWeek() const {
    // 2451545 % 7 is 5, which is dSaturday; a count divisible by 7 is a Monday, which is why
    // dMonday is 0.
    return static_cast<Day>(m_uiJD % 7);
}

int32_t JulianDay::GetDayOfYear() const {
    // Subtracting the count of this year's 1 January and adding 1 makes 1 January day 1.
    return static_cast<int32_t>(m_uiJD - Create(GetYear(), 1, 1) + 1);
}

bool JulianDay::IsLeapYear() const {
    return IsLeapYear(GetYear());
}

float JulianDay::GetDateAsDecimalYear() const {
    const int32_t iYear = GetYear();
    const float fDays = IsLeapYear(iYear) ? 366.0f : 365.0f;
    // Day 1 already adds a fraction, so 1 January 2000 gives 2000 + 1/366, and 31 December 2000
    // gives exactly 2001.
    return static_cast<float>(iYear) + static_cast<float>(GetDayOfYear()) / fDays;
}

}  // namespace common
