// The wind widget: the arrow's direction against the track, the direction, speed and unit
// texts, the status icons, and what it shows for no wind or values that are no number.
#include "gui/src/widget/WidgetWind.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <images/BitmapDatabase.hpp>
#include <touchgfx/Color.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/AbstractShape.hpp>

#include "Common/MathEx.h"
#include "gui/src/widget/support/InstrumentTestSupport.h"

namespace {

using instrumenttest::Child;
using instrumenttest::Hub;
using instrumenttest::Narrow;
using instrumenttest::Rgb8;

// Drawing order after AddWidgets.
enum {
    kMask = 0,
    kBt,
    kFlarm,
    kGps,
    kArrow,
    kDirection,
    kDegree,
    kSpeed,
    kUnit
};

// Where the screen host puts the widget, and the arrow's turning point on the display.
const int kX = 29;
const int kY = 105;
const int kArrowX = kX + 21;
const int kArrowY = kY + 47;

// The arrow is pure white; the panel under it is light but not white.
bool IsWhite(Rgb8 c) {
    return c.r >= 245 && c.g >= 245 && c.b >= 245;
}

class WidgetWindTest : public ::testing::Test {
protected:
    WidgetWindTest() : m_background(320, 320, touchgfx::Color::getColorFrom24BitRGB(31, 51, 62)) {
        instrumenttest::Reset();
        m_display.Add(m_background);
        m_wind.setXY(kX, kY);
        m_wind.SetSize(64, 111);
        m_wind.AddWidgets();
        m_display.Add(m_wind);
    }

    void SetWind(float fTrackDeg, float fWindDeg, float fSpeed) {
        Hub().SetGpsTrack(common::Rad(fTrackDeg));
        Hub().SetWindDirection(common::Rad(fWindDeg));
        Hub().SetWindSpeed(fSpeed);
    }

    // One timed update that is due.
    void Tick() { m_wind.Update(instrumenttest::Advance(1000)); }

    std::string Text(int i) { return Narrow(Child<touchgfx::TextAreaWithOneWildcard>(m_wind, i).getWildcard()); }
    float ArrowAngle() { return Child<touchgfx::AbstractShape>(m_wind, kArrow).getAngle(); }

    // The arrow's tip side is white and its notched tail shows the backdrop, 5 px from the
    // turning point, along the screen direction fDeg (clockwise from up).
    void ExpectArrowPointsTo(float fDeg) {
        const float fRad = common::Rad(fDeg);
        const int iTipX = static_cast<int>(std::floor(kArrowX + 5.0f * std::sin(fRad)));
        const int iTipY = static_cast<int>(std::floor(kArrowY - 5.0f * std::cos(fRad)));
        const int iTailX = static_cast<int>(std::floor(kArrowX - 5.0f * std::sin(fRad)));
        const int iTailY = static_cast<int>(std::floor(kArrowY + 5.0f * std::cos(fRad)));
        EXPECT_TRUE(IsWhite(m_display.At(iTipX, iTipY))) << "tip at " << iTipX << "," << iTipY;
        EXPECT_FALSE(IsWhite(m_display.At(iTailX, iTailY))) << "tail at " << iTailX << "," << iTailY;
    }

    instrumenttest::Display m_display;
    touchgfx::Box m_background;
    widget::WidgetWind m_wind;
};

struct ArrowCase {
    float fTrack;
    float fWind;
    float fPointsTo;  // screen direction of the tip, clockwise from up
    const char* pcName;
};

TEST_F(WidgetWindTest, ArrowPointsDownwindRelativeToTheTrack) {
    const ArrowCase aCases[] = {
        {0, 0, 180, "headwind_north"},
        {0, 90, 270, "from_right_north"},
        {0, 270, 90, "from_left_north"},
        {0, 180, 0, "tailwind_north"},
        {90, 90, 180, "headwind_east"},
        {270, 0, 270, "from_right_west"},
        {45, 0, 135, "from_left_front_northeast"},
    };
    for (const ArrowCase& c : aCases) {
        SCOPED_TRACE(c.pcName);
        SetWind(c.fTrack, c.fWind, 5.0f);
        Tick();
        m_display.Redraw();
        m_display.Save(std::string("wind_") + c.pcName);
        ExpectArrowPointsTo(c.fPointsTo);
    }
}

TEST_F(WidgetWindTest, FirstUpdateDrawsNoWindAsHeadwindArrowAndZeros) {
    Tick();
    EXPECT_EQ(180.0f, ArrowAngle());
    EXPECT_EQ("000", Text(kDirection));
    EXPECT_EQ("0", Text(kSpeed));
    EXPECT_EQ("km/h", Text(kUnit));
    EXPECT_EQ("\xB0", Text(kDegree));
    m_display.Redraw();
    ExpectArrowPointsTo(180);
}

TEST_F(WidgetWindTest, TextsShowDirectionTruncatedSpeedAndUnit) {
    SetWind(0, 7, 5.9f);  // 21.24 km/h
    Tick();
    EXPECT_EQ("007", Text(kDirection));
    EXPECT_EQ("21", Text(kSpeed));
    EXPECT_EQ("km/h", Text(kUnit));

    instrumenttest::SetUnits(0, 0, 3);  // wind in m/s
    SetWind(0, 275.9f, 5.9f);
    Tick();
    EXPECT_EQ("275", Text(kDirection));
    EXPECT_EQ("5", Text(kSpeed));
    EXPECT_EQ("m/s", Text(kUnit));

    instrumenttest::SetUnits(0, 0, 2);  // knots
    SetWind(0, 275.9f, 5.9f);
    Tick();
    EXPECT_EQ("11", Text(kSpeed));
    EXPECT_EQ("kts", Text(kUnit));
}

TEST_F(WidgetWindTest, SpeedChangeWithSteadyDirectionIsShownAtTheNextUpdate) {
    SetWind(30, 10, 5.0f);  // 18 km/h
    Tick();
    EXPECT_EQ("18", Text(kSpeed));
    SetWind(30, 10, 10.0f);  // same relative direction, 36 km/h
    const float fAngleBefore = ArrowAngle();
    Tick();
    EXPECT_EQ("36", Text(kSpeed));
    EXPECT_EQ(fAngleBefore, ArrowAngle());
    // Between due times nothing is redrawn.
    SetWind(30, 10, 20.0f);
    m_wind.Update(instrumenttest::Now() + 10);
    EXPECT_EQ("36", Text(kSpeed));
}

TEST_F(WidgetWindTest, DegreeSignFollowsTheDirectionText) {
    auto& rDirection = Child<touchgfx::TextAreaWithOneWildcard>(m_wind, kDirection);
    auto& rDegree = Child<touchgfx::TextAreaWithOneWildcard>(m_wind, kDegree);
    EXPECT_EQ(rDirection.getTextWidth() / 2 + 23, rDegree.getX());
    SetWind(0, 123, 1.0f);
    Tick();
    EXPECT_GT(rDirection.getTextWidth(), 0);
    EXPECT_EQ(rDirection.getTextWidth() / 2 + 18, rDegree.getX());
    EXPECT_EQ(21, rDegree.getY());
}

TEST_F(WidgetWindTest, IconsFollowTheirStatesOnlyWhenTheyChange) {
    auto& rGps = Child<touchgfx::Image>(m_wind, kGps);
    auto& rBt = Child<touchgfx::Image>(m_wind, kBt);
    auto& rFlarm = Child<touchgfx::Image>(m_wind, kFlarm);
    EXPECT_EQ(BITMAP_W_WIND_GPS_BAD_ID, rGps.getBitmapId());
    EXPECT_FALSE(rBt.isVisible());
    EXPECT_FALSE(rFlarm.isVisible());

    Hub().SetGPSStatus(model::sg3D);
    Hub().m_bBtWiFiAlive = true;
    Hub().m_bFlarm = true;
    Tick();
    EXPECT_EQ(BITMAP_W_WIND_GPS_OK_ID, rGps.getBitmapId());
    EXPECT_TRUE(rBt.isVisible());
    EXPECT_TRUE(rFlarm.isVisible());
    m_display.Redraw();
    m_display.Save("wind_icons_on");

    // A bitmap set by hand stays while the validity does not change.
    rGps.setBitmap(touchgfx::Bitmap(BITMAP_W_WIND_GPS_BAD_ID));
    Tick();
    EXPECT_EQ(BITMAP_W_WIND_GPS_BAD_ID, rGps.getBitmapId());

    Hub().SetGPSStatus(model::sgLastFix);
    Hub().m_bFlarm = false;
    Tick();
    EXPECT_EQ(BITMAP_W_WIND_GPS_BAD_ID, rGps.getBitmapId());
    EXPECT_TRUE(rBt.isVisible());
    EXPECT_FALSE(rFlarm.isVisible());
}

TEST_F(WidgetWindTest, LayingOutAgainKeepsTheShownIcons) {
    Hub().SetGPSStatus(model::sg3D);
    Tick();
    m_wind.SetSize(64, 111);
    EXPECT_EQ(BITMAP_W_WIND_GPS_OK_ID, Child<touchgfx::Image>(m_wind, kGps).getBitmapId());
    // The wind is drawn again after a layout.
    SetWind(0, 0, 0.0f);
    Tick();
    EXPECT_EQ(180.0f, ArrowAngle());
}

TEST_F(WidgetWindTest, ValuesThatAreNoNumberDrawNoWind) {
    SetWind(0, 90, 10.0f);
    Tick();
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    Hub().SetGpsTrack(fNaN);
    Hub().SetWindDirection(fNaN);
    Hub().SetWindSpeed(fNaN);
    Tick();
    EXPECT_EQ(180.0f, ArrowAngle());
    EXPECT_EQ("000", Text(kDirection));
    EXPECT_EQ("0", Text(kSpeed));

    // Speeds outside what three digits hold are bounded.
    SetWind(0, 90, -3.0f);
    Tick();
    EXPECT_EQ("0", Text(kSpeed));
    SetWind(0, 90, 1.0e9f);
    Tick();
    EXPECT_EQ("999", Text(kSpeed));
    SetWind(0, 90, std::numeric_limits<float>::infinity());
    Tick();
    EXPECT_EQ("999", Text(kSpeed));
    m_display.Redraw();
    m_display.Save("wind_bounded");
    ExpectArrowPointsTo(270);
}

}  // namespace
