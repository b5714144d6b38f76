/*
 * Tests the Julian day type. It covers conversion between calendar dates and day numbers, weekday
 * and day of year, leap years, and a full round trip over the years 1 to 9999. It also covers
 * damaged day numbers, construction from a GPS week and second, and copy, compare and step
 * operations.
 */
#include "Common/JulianDay.h"

#include <gtest/gtest.h>

using common::JulianDay;

TEST(JulianDay, CheckValues) {
    EXPECT_EQ(JulianDay::Create(2000, 1, 1), 2451545u);
    EXPECT_EQ(JulianDay(2000, 1, 1).GetDayOfWeek(), common::dSaturday);
    EXPECT_EQ(JulianDay(2024, 12, 16).GetDayOfWeek(), common::dMonday);
    EXPECT_EQ(JulianDay(2024, 12, 22).GetDayOfWeek(), common::dSunday);
    // 6 January 1980 gives the day number that GpsTime expects for week 0 at second 0.
    EXPECT_EQ(JulianDay::Create(1980, 1, 6), 2444245u);
    EXPECT_EQ(JulianDay::Create(1970, 1, 1), 2440588u);

    int32_t iY = 0, iM = 0, iD = 0;
    JulianDay(2024, 2, 29).GetGregorian(iY, iM, iD);
    EXPECT_EQ(iY, 2024);
    EXPECT_EQ(iM, 2);
    EXPECT_EQ(iD, 29);

    const JulianDay jd(2024, 12, 31);
    EXPECT_EQ(jd.GetDayOfYear(), 366);
    EXPECT_EQ(jd.GetYear(), 2024);
    EXPECT_EQ(jd.GetMonth(), common::mDecember);
    EXPECT_EQ(jd.GetDayOfMonth(), 31);
    EXPECT_EQ(JulianDay(2024, 1, 1).GetDayOfYear(), 1);
    EXPECT_EQ(JulianDay(2023, 12, 31).GetDayOfYear(), 365);
    // The decimal year adds the day of year divided by the days in that year. So 31 December 2024
    // gives 2024 + 366/366 = 2025, and 1 January 2023 gives 2023 + 1/365.
    EXPECT_EQ(JulianDay(2024, 12, 31).GetDateAsDecimalYear(), 2025.0f);
    EXPECT_EQ(JulianDay(2023, 12, 31).GetDateAsDecimalYear(), 2024.0f);
    EXPECT_FLOAT_EQ(JulianDay(2023, 1, 1).GetDateAsDecimalYear(), 2023.0f + 1.0f / 365.0f);
}

TEST(JulianDay, LeapYears) {
    // Century years are leap years only when they divide by 400, so 1900 and 2100 are not and 2000
    // is.
    EXPECT_FALSE(JulianDay::IsLeapYear(1900));
    EXPECT_TRUE(JulianDay::IsLeapYear(2000));
    EXPECT_FALSE(JulianDay::IsLeapYear(2100));
    EXPECT_TRUE(JulianDay::IsLeapYear(2024));
    EXPECT_FALSE(JulianDay::IsLeapYear(2023));
    EXPECT_TRUE(JulianDay(2024, 6, 1).IsLeapYear());

    // Around 29 February.
    EXPECT_EQ(JulianDay::Create(2024, 3, 1) - JulianDay::Create(2024, 2, 28), 2u);
    EXPECT_EQ(JulianDay::Create(2023, 3, 1) - JulianDay::Create(2023, 2, 28), 1u);
    EXPECT_EQ(JulianDay::Create(1900, 3, 1) - JulianDay::Create(1900, 2, 28), 1u);
    EXPECT_EQ(JulianDay::Create(2000, 3, 1) - JulianDay::Create(2000, 2, 28), 2u);
    EXPECT_EQ(JulianDay::Create(2100, 3, 1) - JulianDay::Create(2100, 2, 28), 1u);
    int32_t iY = 0, iM = 0, iD = 0;
    // 1900 has no 29 February, so the day after 28 February is 1 March.
    JulianDay(JulianDay::Create(1900, 2, 28) + 1).GetGregorian(iY, iM, iD);
    EXPECT_EQ(iM, 3);
    EXPECT_EQ(iD, 1);
}

TEST(JulianDay, RoundTripOverTheGregorianRange) {
    // Every day from 1 January of year 1 to 31 December 9999 maps back to itself,
    // and consecutive dates have consecutive day numbers.
    uint32_t uiPrev = JulianDay::Create(1, 1, 1) - 1;
    const int32_t aiDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int32_t iYear = 1; iYear <= 9999; ++iYear) {
        for (int32_t iMonth = 1; iMonth <= 12; ++iMonth) {
            // February has 28 days, plus one in a leap year.
            const int32_t iLast = aiDays[iMonth - 1] + ((iMonth == 2 && JulianDay::IsLeapYear(iYear)) ? 1 : 0);
            for (int32_t iDay = 1; iDay <= iLast; ++iDay) {
                const uint32_t uiJD = JulianDay::Create(iYear, iMonth, iDay);
                int32_t iY = 0, iM = 0, iD = 0;
                JulianDay(uiJD).GetGregorian(iY, iM, iD);
                if (uiJD != uiPrev + 1 || iY != iYear || iM != iMonth || iD != iDay) {
                    // FAIL() is fatal and returns from the test, so only the first bad date out of
                    // more than three and a half million is reported.
                    FAIL() << iYear << "-" << iMonth << "-" << iDay << " -> " << uiJD << " -> " << iY << "-" << iM
                           << "-" << iD;
                }
                uiPrev = uiJD;
            }
        }
    }
    // Confirms that the loop reached the last date.
    EXPECT_EQ(uiPrev, JulianDay::Create(9999, 12, 31));
}

TEST(JulianDay, DamagedDayNumbersGiveValidMonths) {
    // These numbers include 0 and the signed and unsigned 32-bit limits. Each must still give a
    // month from 1 to 12 and a day from 1 to 31.
    const uint32_t auiJD[] = {0u, 1u, 68569u, 1000000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
    for (uint32_t ui : auiJD) {
        int32_t iY = 0, iM = 0, iD = 0;
        JulianDay(ui).GetGregorian(iY, iM, iD);
        EXPECT_GE(iM, 1) << ui;
        EXPECT_LE(iM, 12) << ui;
        EXPECT_GE(iD, 1) << ui;
        EXPECT_LE(iD, 31) << ui;
    }
    // Day 0 is 24 November 4714 BC; years below 1 skip the year 0.
    int32_t iY = 0, iM = 0, iD = 0;
    JulianDay(0u).GetGregorian(iY, iM, iD);
    EXPECT_EQ(iY, -4714);
    EXPECT_EQ(iM, 11);
    EXPECT_EQ(iD, 24);
    // The day before 1 January of year 1 comes out as 31 December of year -1.
    JulianDay(JulianDay::Create(1, 1, 1) - 1).GetGregorian(iY, iM, iD);
    EXPECT_EQ(iY, -1);
    EXPECT_EQ(iM, 12);
    EXPECT_EQ(iD, 31);
}

TEST(JulianDay, GpsTime) {
    // The day is the epoch plus 7 days for each week plus the whole days in the seconds. Week 2000
    // gives 14000 days. 86399.9 s is still day 0, and 86400 s starts day 1.
    EXPECT_EQ(JulianDay(0u, 0.0f).GetInternal(), 2444245u);
    EXPECT_EQ(JulianDay(2000u, 86399.9f).GetInternal(), 2444245u + 14000u);
    EXPECT_EQ(JulianDay(2000u, 86400.0f).GetInternal(), 2444245u + 14001u);
    // The last second of a week stays in the week.
    EXPECT_EQ(JulianDay(2000u, 604799.0f).GetInternal(), 2444245u + 14006u);
    EXPECT_EQ(JulianDay(2001u, 0.0f).GetInternal(), 2444245u + 14007u);
    // Day 14006 is 14000 + 6, so it lies six days after the epoch weekday and comes out as
    // Saturday.
    EXPECT_EQ(JulianDay(2000u, 604799.0f).GetDayOfWeek(), common::dSaturday);
}

TEST(JulianDay, ValueSemantics) {
    JulianDay a;
    // A default-constructed value holds 0 and does not count as valid.
    EXPECT_EQ(a.GetInternal(), 0u);
    EXPECT_FALSE(a.IsValid());
    a.Set(2020, 5, 17);
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(a.GetJulianDay(), static_cast<int32_t>(JulianDay::Create(2020, 5, 17)));
    JulianDay b(a.GetInternal());
    EXPECT_TRUE(a == b);
    ++b;
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a != b);
    // Subtracting 1 undoes the earlier ++b.
    b -= 1;
    EXPECT_TRUE(a == b);
    // SetInternal stores the raw number as given.
    b.SetInternal(7u);
    EXPECT_EQ(b.GetInternal(), 7u);
    b = a;
    EXPECT_EQ(b.GetInternal(), a.GetInternal());
    b.Invalidate();
    EXPECT_FALSE(b.IsValid());
}
