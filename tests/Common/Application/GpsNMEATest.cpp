/*
 * Checks that GpsNMEA, read through its AbstractGPS interface, returns what its setters stored and
 * fixed values for everything else. It also checks that day seconds are always stored as whole,
 * non-negative numbers.
 */
#include "Common/Application/GpsNMEA.h"

#include <gtest/gtest.h>

#include <limits>

TEST(GpsNMEATest, AnswersWhatWasSet) {
    GpsNMEA gps;
    const AbstractGPS& g = gps;
    EXPECT_EQ(g.GetLatitude(), 0.0f);
    EXPECT_EQ(g.GetDaySeconds(), 0.0f);

    gps.SetLatitude(0.8f);
    gps.SetLongitude(0.14f);
    gps.SetAltitude(1452.0f);
    gps.SetVelocity(35.9f);
    gps.SetJulianDay(2460673u);
    gps.SetDaySeconds(3599.9f);
    EXPECT_EQ(g.GetLatitude(), 0.8f);
    EXPECT_EQ(g.GetLongitude(), 0.14f);
    EXPECT_EQ(g.GetAltitude(), 1452.0f);
    EXPECT_EQ(gps.GetEllipsoidAltitude(), 1452.0f);
    EXPECT_EQ(gps.GetCorrectedAltitude(), 1452.0f);
    EXPECT_EQ(g.GetVelocity(), 35.9f);
    EXPECT_EQ(g.GetJulianDay(), 2460673u);
    // Day seconds are cut to whole seconds: 3599.9 reads back as 3599.0, not rounded up to 3600.
    EXPECT_EQ(g.GetDaySeconds(), 3599.0f);

    // A steady 3D fix.
    EXPECT_EQ(g.GetTracking(), 0.0f);
    EXPECT_EQ(g.GetSatelliteCount(), 10);
    EXPECT_EQ(g.GetFix(), 3);
    EXPECT_EQ(g.GetVario(), 0.0f);
    EXPECT_EQ(g.GetHDOP(), 1.0f);
    EXPECT_EQ(g.GetActiveSatIds(), nullptr);
    EXPECT_TRUE(g.IsValid());
    EXPECT_EQ(g.GetPositionTime(), 0u);
    EXPECT_EQ(g.GetVelocityTime(), 0u);
    EXPECT_TRUE(g.IsPositionAvailable());
    // The flag reads as available again after clearing and Process.
    gps.ClearPositionAvailable();
    gps.Process();
    EXPECT_TRUE(g.IsPositionAvailable());
}

TEST(GpsNMEATest, DaySecondsAreWholeAndNeverNegative) {
    GpsNMEA gps;
    struct Case {
        float fIn;
        float fOut;
    };
    // Negatives, NaN and both infinities give 0, while 1e12 saturates at 4294967295, the largest
    // 32-bit unsigned value.
    const Case cases[] = {
        {3599.9f, 3599.0f},
        {86399.5f, 86399.0f},
        {0.4f, 0.0f},
        {-1.0f, 0.0f},
        {-0.5f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {1e12f, 4294967295.0f},
    };
    for (const Case& c : cases) {
        // Setting 12 first means a case that expects 0 cannot pass on a value left over from the
        // case before.
        gps.SetDaySeconds(12.0f);
        gps.SetDaySeconds(c.fIn);
        EXPECT_EQ(gps.GetDaySeconds(), c.fOut) << c.fIn;
    }
}
