// The progress bar: where the line ends for values in, at and beyond the range, a range
// without width, values that are no number, and the drawn bar.
#include "gui/src/widget/WidgetProgressBar.h"

#include <limits>

#include <gtest/gtest.h>
#include <images/BitmapDatabase.hpp>
#include <touchgfx/Color.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/canvas/Line.hpp>

#include "gui/src/widget/support/InstrumentTestSupport.h"

namespace {

using instrumenttest::Child;
using instrumenttest::Rgb8;

using testsupport::IsGreen;

class WidgetProgressBarTest : public ::testing::Test {
protected:
    // Placed at (100, 200) on a dark blue backdrop so the green line stands out; the bar sets its
    // own height to 8 whatever size it is given.
    WidgetProgressBarTest() : m_background(320, 320, touchgfx::Color::getColorFrom24BitRGB(31, 51, 62)) {
        instrumenttest::Reset();
        m_display.Add(m_background);
        m_bar.setXY(100, 200);
        m_bar.SetSize(127, 20);
        m_display.Add(m_bar);
    }

    // Child 0 is the mask image and child 1 the line.
    const touchgfx::Line& Line() { return Child<touchgfx::Line>(m_bar, 1); }

    // Each update must leave the line starting at (3, 4) and level at y 4; only the end x moves,
    // and that is what is returned.
    float EndOf(float fVal) {
        m_bar.Update(fVal);
        EXPECT_EQ(3.0f, Line().getStartX());
        EXPECT_EQ(4.0f, Line().getStartY());
        EXPECT_EQ(4.0f, Line().getEndY());
        return Line().getEndX();
    }

    instrumenttest::Display m_display;
    touchgfx::Box m_background;
    widget::WidgetProgressBar m_bar;
};

TEST_F(WidgetProgressBarTest, LaidOutAsFrameAndRoundEndedLine) {
    EXPECT_EQ(8, m_bar.getHeight());
    EXPECT_EQ(BITMAP_W_PROGRESS_BAR_MASK_ID, Child<touchgfx::Image>(m_bar, 0).getBitmapId());
    const touchgfx::Line& rLine = Line();
    EXPECT_EQ(127, rLine.getWidth());
    EXPECT_EQ(10, rLine.getHeight());
    EXPECT_EQ(7.0f, rLine.getLineWidth());
    EXPECT_EQ(touchgfx::Line::ROUND_CAP_ENDING, rLine.getLineEndingStyle());
    EXPECT_EQ(0.0f, rLine.getEndX());
    EXPECT_EQ(1000u, m_bar.GetRefreshInterval());
}

TEST_F(WidgetProgressBarTest, LineEndFollowsTheValue) {
    struct Case {
        float fVal;
        float fEnd;
    };
    // With the default range 0 to 1 the end runs from 3 to 122: 0.5 gives 63 and even 0.001 moves
    // it to 4. Values below the range, -infinity included, stay at 3; values above it, 1.01 up to
    // +infinity, give 121, one short of the 122 of exactly 1.
    const Case aCases[] = {
        {0.0f, 3}, {-1.0f, 3}, {0.5f, 63}, {1.0f, 122}, {1.01f, 121}, {1.0e30f, 121}, {0.001f, 4},
        {std::numeric_limits<float>::infinity(), 121}, {-std::numeric_limits<float>::infinity(), 3},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.fVal);
        EXPECT_EQ(c.fEnd, EndOf(c.fVal));
    }
}

TEST_F(WidgetProgressBarTest, RangeIsTakenAsSet) {
    // 900 to 1100 maps as 0 to 1 does: the midpoint 1000 gives 63.
    m_bar.SetMinMaxRange(900.0f, 1100.0f);
    EXPECT_EQ(3.0f, EndOf(900.0f));
    EXPECT_EQ(63.0f, EndOf(1000.0f));
    EXPECT_EQ(122.0f, EndOf(1100.0f));

    // No width: at or below gives the empty bar, above the full one.
    m_bar.SetMinMaxRange(5.0f, 5.0f);
    EXPECT_EQ(3.0f, EndOf(5.0f));
    EXPECT_EQ(121.0f, EndOf(5.5f));
}

TEST_F(WidgetProgressBarTest, NoNumberGivesTheEmptyBar) {
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    // A NaN value, or either bound NaN, gives the empty bar at 3.
    EXPECT_EQ(3.0f, EndOf(fNaN));
    m_bar.SetMinMaxRange(fNaN, 1.0f);
    EXPECT_EQ(3.0f, EndOf(0.5f));
    m_bar.SetMinMaxRange(0.0f, fNaN);
    EXPECT_EQ(3.0f, EndOf(0.5f));
}

TEST_F(WidgetProgressBarTest, DrawsTheLineUpToTheValue) {
    m_bar.Update(0.5f);
    m_display.Redraw();
    m_display.Save("progress_half");
    // The line's middle row lies at y 204; it runs from x 103 to 163 plus its round end.
    EXPECT_TRUE(IsGreen(m_display.At(104, 204)));
    EXPECT_TRUE(IsGreen(m_display.At(150, 204)));
    EXPECT_TRUE(IsGreen(m_display.At(163, 204)));
    EXPECT_FALSE(IsGreen(m_display.At(170, 204)));

    m_bar.Update(1.0f);
    m_display.Redraw();
    m_display.Save("progress_full");
    EXPECT_TRUE(IsGreen(m_display.At(220, 204)));
}

TEST_F(WidgetProgressBarTest, TimedUpdateOfTheBaseLeavesTheLine) {
    m_bar.Update(0.5f);
    // Called through the AbstractWidget reference this is the timed update, not the float one;
    // neither a due time nor time 0 may move the line from 63.
    widget::AbstractWidget& rBase = m_bar;
    rBase.Update(instrumenttest::Advance(1000));
    rBase.Update(0);
    EXPECT_EQ(63.0f, Line().getEndX());
}

}  // namespace
