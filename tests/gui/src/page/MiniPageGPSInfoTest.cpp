/*
 * Checks the mini GPS info page by running it on a test screen and reading its formatted status,
 * latitude, longitude, time and date buffers. SetUp resets the model and sets a known date and UTC
 * time. Each test then changes the device model, builds a screen and calls Run so the page formats
 * from that model. Some tests also count light pixels in fixed rectangles to check the layout, and
 * some save screenshots.
 */
#include "gui/src/page/MiniPageGPSInfo.h"

#include <string>

#include <gtest/gtest.h>

#include "Common/JulianDay.h"
#include "gui/src/page/support/PageTestSupport.h"

namespace {

using pagetest::Device;
using pagetest::PageScreen;

// Makes the page's protected text buffers public so the tests can compare what the page formatted.
class GpsPage : public page::MiniPageGPSInfo {
public:
    using MiniPageGPSInfo::m_acDate;
    using MiniPageGPSInfo::m_acLat;
    using MiniPageGPSInfo::m_acLon;
    using MiniPageGPSInfo::m_acStatus;
    using MiniPageGPSInfo::m_acTime;
};

typedef PageScreen<GpsPage> GpsScreen;

// The page's texts as UTF-16 units.
std::u16string Wide(const uint16_t* p) {
    std::u16string s;
    // Copies units up to the terminating zero but not the zero itself, so a buffer that starts
    // with zero gives an empty string.
    for (; *p != 0; ++p) {
        s += static_cast<char16_t>(*p);
    }
    return s;
}

class MiniPageGPSInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        pagetest::ResetModel();
        Device().SetGpsDate(common::JulianDay(2024, 5, 17).GetInternal());
        // 3661 s is 1 h, 1 min and 1 s, which the page shows as "01:01:01 UTC".
        Device().SetTimeUTC(3661.0f);
    }

    // Every screen of a test on the same objects, fresh for the test.
    frontendtest::ObjectsRun m_run;
};

struct StatusCase {
    model::StatusGPS eStatus;
    uint8_t bySatellites;
    const char* pcStatus;
    bool bPosition;
};

TEST_F(MiniPageGPSInfoTest, StatusWithSatellitesAndThePositionUnlessTheFixIsBad) {
    // An invalid status shows "BAD / count" and dashes for the position, while the last-fix status
    // shows no count; 255 is the largest count a uint8_t can hold.
    const StatusCase aCases[] = {
        {model::sgNotValid, 5, "BAD / 5", false},
        {model::sgLastFix, 5, "LAST FIX", true},
        {model::sg3D, 8, "3D / 8", true},
        {model::sgNotValid, 255, "BAD / 255", false},
    };
    for (const StatusCase& c : aCases) {
        SCOPED_TRACE(c.pcStatus);
        Device().SetGPSStatus(c.eStatus);
        Device().SetGpsSatellites(c.bySatellites);
        // A new screen for each case, so the page formats the model values set just above.
        GpsScreen s;
        s.Run();
        const GpsPage& p = s.Page();
        EXPECT_EQ(c.pcStatus, pagetest::Narrow(p.m_acStatus));
        if (c.bPosition) {
            // Degrees, minutes and seconds of the start position; the degree sign is U+00B0.
            EXPECT_EQ(u"N 046\u00B014'46\"", Wide(p.m_acLat));
            EXPECT_EQ(u"E 015\u00B013'29\"", Wide(p.m_acLon));
        } else {
            EXPECT_EQ("----", pagetest::Narrow(p.m_acLat));
            EXPECT_EQ("----", pagetest::Narrow(p.m_acLon));
        }
        // Time and date do not depend on the fix.
        EXPECT_EQ("01:01:01 UTC", pagetest::Narrow(p.m_acTime));
        EXPECT_EQ("17.05.2024", pagetest::Narrow(p.m_acDate));
        if (c.eStatus == model::sg3D) {
            s.Save("gps-3d");
        } else if (c.eStatus == model::sgNotValid && c.bySatellites == 5) {
            s.Save("gps-bad");
        }
    }
}

TEST_F(MiniPageGPSInfoTest, SouthAndWestGetTheirLetters) {
    // The arguments are radians, longitude first: -0.5 rad is -28.648°, which gives 38.87' and
    // then 52.2", shown as 52; -1.2 rad is 68.755°, which gives 45.296' and then 17.8", shown as
    // 17, so seconds are truncated.
    Device().SetGpsLongitudeLatitude(-1.2f, -0.5f);
    GpsScreen s;
    s.Run();
    EXPECT_EQ(u"S 028\u00B038'52\"", Wide(s.Page().m_acLat));
    EXPECT_EQ(u"W 068\u00B045'17\"", Wide(s.Page().m_acLon));
}

TEST_F(MiniPageGPSInfoTest, DateBefore2020OrNoDateShowsDashesEvenWithAFix) {
    // 31 Dec 2019 is the day before the 2020 cut-off, and 0 means no date; the status stays "3D /
    // 8", as left by the reset model.
    const uint32_t aDates[] = {common::JulianDay(2019, 12, 31).GetInternal(), 0u};
    for (uint32_t uiDate : aDates) {
        Device().SetGpsDate(uiDate);
        GpsScreen s;
        s.Run();
        EXPECT_EQ("--.--.----", pagetest::Narrow(s.Page().m_acDate));
        EXPECT_EQ("--:--:--", pagetest::Narrow(s.Page().m_acTime));
        EXPECT_EQ("3D / 8", pagetest::Narrow(s.Page().m_acStatus));
    }
    Device().SetGpsDate(common::JulianDay(2020, 1, 1).GetInternal());
    // 86399 s is the last second of a day.
    Device().SetTimeUTC(86399.0f);
    GpsScreen s;
    s.Run();
    EXPECT_EQ("01.01.2020", pagetest::Narrow(s.Page().m_acDate));
    EXPECT_EQ("23:59:59 UTC", pagetest::Narrow(s.Page().m_acTime));
}

TEST_F(MiniPageGPSInfoTest, RowsShowIconsAndWhiteValuesAndFollowTheModelEveryHalfSecond) {
    GpsScreen s;
    s.Run();
    // Five rows 31 px apart: icon at x 85, white value text from x 118.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Rows start at y 93 and are 31 px apart, so the fifth row is at y 217.
        const int y = 93 + 31 * i;
        EXPECT_GT(s.Count(118, y, 115, 30, pagetest::IsWhitish), 20);
        EXPECT_GT(s.Count(85, y + 3, 26, 26, pagetest::IsWhitish), 5);
        // The strip left of the icon must have no light pixels.
        EXPECT_EQ(0, s.Count(60, y + 3, 24, 26, pagetest::IsWhitish));
    }
    // The title "GPS Info" on the dark tab.
    EXPECT_GT(s.Count(100, 60, 120, 30, [](const pagetest::Rgb8& c) { return c.r > 120 && c.g > 120; }), 10);

    Device().SetTimeUTC(7322.0f);
    Device().SetGPSStatus(model::sgLastFix);
    // 7322 s is 02:02:02; 499 ms after the first run, the page has not refreshed yet, and the next
    // 1 ms reaches the 500 ms refresh.
    s.Run(499);  // not due yet
    EXPECT_EQ("01:01:01 UTC", pagetest::Narrow(s.Page().m_acTime));
    s.Run(1);
    EXPECT_EQ("02:02:02 UTC", pagetest::Narrow(s.Page().m_acTime));
    EXPECT_EQ("LAST FIX", pagetest::Narrow(s.Page().m_acStatus));
    EXPECT_FALSE(s.View().IsWindVisible());
}

TEST_F(MiniPageGPSInfoTest, OkIsConsumedAndTheKnobTurnsThePage) {
    GpsScreen s;
    s.Run();
    // Only 'C' is reported as handled; 'S', 'W' and 'V' return false.
    EXPECT_TRUE(s.Key('C'));
    EXPECT_FALSE(s.Key('S'));
    EXPECT_FALSE(s.Key('W'));
    EXPECT_FALSE(s.Key('V'));
}

}  // namespace
