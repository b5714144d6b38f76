// The speed-command arc: its extent on the needle's scale, the redraw threshold, the
// bounds at the ends of the scale, and a full scale or value that cannot be drawn.
#include "gui/src/widget/WidgetScArc.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <touchgfx/Color.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>

#include "Common/MathEx.h"
#include "gui/src/widget/support/InstrumentTestSupport.h"

namespace {

using instrumenttest::Child;
using instrumenttest::Hub;
using instrumenttest::Rgb8;

using testsupport::IsGreen;

class WidgetScArcTest : public ::testing::Test {
protected:
    WidgetScArcTest() : m_background(320, 320, touchgfx::Color::getColorFrom24BitRGB(31, 51, 62)) {
        instrumenttest::Reset();
        m_display.Add(m_background);
        m_arc.SetSize(320, 320);
        // AddWidgets must run before Arc() can reach child 0.
        m_arc.AddWidgets();
        m_display.Add(m_arc);
    }

    const touchgfx::Circle& Arc() { return Child<touchgfx::Circle>(m_arc, 0); }

    // Sets the speed command and runs one update; true when the arc was redrawn.
    bool Sc(float fSc) {
        Hub().SetSpeedCommand(fSc);
        // UpdateSC reads the speed command from the hub; its bool tells whether the arc changed,
        // which the threshold tests check.
        return m_arc.UpdateSC();
    }

    // The pixel on the arc's centre line at dial angle fDeg.
    Rgb8 OnArc(float fDeg) {
        const float fRad = common::Rad(fDeg);
        // Radius 128 is the arc's own, so the probe lands on its centre line; dial 0 is up, so -90
        // is (32, 160).
        return m_display.At(static_cast<int>(std::floor(160.0f + 128.0f * std::sin(fRad))),
                            static_cast<int>(std::floor(160.0f - 128.0f * std::cos(fRad))));
    }

    void ExpectArc(float fStart, float fEnd) {
        EXPECT_EQ(fStart, Arc().getArcStart());
        EXPECT_EQ(fEnd, Arc().getArcEnd());
        EXPECT_TRUE(Arc().isVisible());
    }

    instrumenttest::Display m_display;
    touchgfx::Box m_background;
    widget::WidgetScArc m_arc;
};

TEST_F(WidgetScArcTest, LaidOutAsAGreenRingOnRadius128) {
    const touchgfx::Circle& rArc = Arc();
    EXPECT_EQ(320, rArc.getWidth());
    EXPECT_EQ(320, rArc.getHeight());
    EXPECT_EQ(160.0f, rArc.getCenterX());
    EXPECT_EQ(160.0f, rArc.getCenterY());
    EXPECT_EQ(128.0f, rArc.getRadius());
    EXPECT_EQ(6.0f, rArc.getLineWidth());
    EXPECT_EQ(18, rArc.getCapPrecision());
    EXPECT_EQ(0.0f, rArc.getArcStart());
    EXPECT_EQ(0.0f, rArc.getArcEnd());
    EXPECT_EQ(500u, m_arc.GetRefreshInterval());
}

TEST_F(WidgetScArcTest, ZeroAfterTheStartValueIsTheDotAtNineOClock) {
    // Zero puts start and end both at -90: a dot with no extent.
    EXPECT_TRUE(Sc(0.0f));
    ExpectArc(-90, -90);
    m_display.Redraw();
    m_display.Save("scarc_zero");
    EXPECT_TRUE(IsGreen(OnArc(-90)));
    EXPECT_FALSE(IsGreen(OnArc(-80)));
}

TEST_F(WidgetScArcTest, ExtentFollowsTheNeedleScale) {
    struct Case {
        float fSc;
        float fStart;
        float fEnd;
    };
    // Full scale 5 spans 136 degrees from -90: 2.5 gives -90 + 68 = -22, 5 gives 46 and anything
    // above stops there; negatives mirror to -158 and -226. 0.1 gives 2.72 degrees, drawn as -87.
    // The smaller angle is always the start.
    const Case aCases[] = {
        {2.5f, -90, -22},  {5.0f, -90, 46},    {6.0f, -90, 46},    {1.0e30f, -90, 46},
        {-2.5f, -158, -90}, {-5.0f, -226, -90}, {-7.0f, -226, -90}, {-1.0e30f, -226, -90},
        {0.1f, -90, -87},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.fSc);
        EXPECT_TRUE(Sc(c.fSc));
        ExpectArc(c.fStart, c.fEnd);
    }
}

TEST_F(WidgetScArcTest, DrawsFromNineOClockToTheValue) {
    Sc(5.0f);
    m_display.Redraw();
    m_display.Save("scarc_full_positive");
    EXPECT_TRUE(IsGreen(OnArc(-90)));
    EXPECT_TRUE(IsGreen(OnArc(0)));
    // 44 lies inside the 46 end, 60 beyond it and -110 before the -90 start.
    EXPECT_TRUE(IsGreen(OnArc(44)));
    EXPECT_FALSE(IsGreen(OnArc(60)));
    EXPECT_FALSE(IsGreen(OnArc(-110)));

    Sc(-2.5f);
    m_display.Redraw();
    m_display.Save("scarc_half_negative");
    // For -2.5 the arc covers -158 to -90, so -156 and -120 are green while -170 and 0 are not.
    EXPECT_TRUE(IsGreen(OnArc(-156)));
    EXPECT_TRUE(IsGreen(OnArc(-120)));
    EXPECT_FALSE(IsGreen(OnArc(-170)));
    EXPECT_FALSE(IsGreen(OnArc(0)));
}

TEST_F(WidgetScArcTest, ChangesBelowTheThresholdKeepTheArc) {
    Sc(2.5f);
    // 0.04 from the drawn 2.5 is ignored and 0.06 redraws, so the threshold lies between them.
    EXPECT_FALSE(Sc(2.54f));
    ExpectArc(-90, -22);
    EXPECT_TRUE(Sc(2.56f));
}

TEST_F(WidgetScArcTest, RunsOnEveryUpdateOfTheBase) {
    Hub().SetSpeedCommand(5.0f);
    m_arc.Update(instrumenttest::Advance(1000));
    ExpectArc(-90, 46);
    Hub().SetSpeedCommand(-5.0f);
    m_arc.Update(instrumenttest::Now() + 1);  // not due for a redraw, the arc still follows
    ExpectArc(-226, -90);
}

TEST_F(WidgetScArcTest, UserUnitsGiveTheSameExtent) {
    instrumenttest::SetUnits(0, 1, 0);  // vario in knots: value and full scale alike
    EXPECT_TRUE(Sc(2.5f));
    ExpectArc(-90, -22);
}

TEST_F(WidgetScArcTest, NoFullScaleOrNoValueKeepsTheLastArc) {
    Sc(2.5f);
    // A full scale of 0, below 0 or NaN makes UpdateSC return false and keeps the arc at -90 to
    // -22; a NaN value under a usable scale does the same.
    Hub().SetVarioScale(0.0f);
    EXPECT_FALSE(Sc(4.0f));
    Hub().SetVarioScale(-5.0f);
    EXPECT_FALSE(Sc(4.0f));
    Hub().SetVarioScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(Sc(4.0f));
    ExpectArc(-90, -22);

    Hub().SetVarioScale(5.0f);
    EXPECT_FALSE(Sc(std::numeric_limits<float>::quiet_NaN()));
    ExpectArc(-90, -22);
    // The next usable value is drawn.
    EXPECT_TRUE(Sc(5.0f));
    ExpectArc(-90, 46);
}

}  // namespace
