#include "gui/src/dialog/Dialog.h"

#include <string>

#include <gtest/gtest.h>
#include <images/BitmapDatabase.hpp>
#include <touchgfx/Bitmap.hpp>

#include "Common/Gui/dialog/support/DialogTestSupport.h"
#include "support/Pixels.h"

namespace {

using dialogtest::Rgb;

using testsupport::Narrow;

class DialogTest : public ::testing::Test {
protected:
    dialogtest::ListMenu m_menu{8};
    dialogtest::Harness m_harness;
};

TEST_F(DialogTest, GeometryAndChildren) {
    dialog::Dialog& frame = m_harness.Frame();
    EXPECT_EQ(0, frame.GetStartY());
    EXPECT_EQ(30, frame.GetStartX());
    EXPECT_EQ(0, frame.GetEndXOffset());
    EXPECT_EQ(5, frame.GetCount());
    EXPECT_EQ(80, frame.GetItemHeight());

    // Children: the widget's background, the marker, the underline, then the five rows.
    const touchgfx::Drawable* pChild = frame.getFirstChild();
    ASSERT_NE(nullptr, pChild);
    pChild = pChild->getNextSibling();
    EXPECT_EQ(&frame.GetMarker(), pChild);
    pChild = pChild->getNextSibling();
    EXPECT_EQ(&frame.GetUnderline(), pChild);
    for (int r = 0; r < 5; ++r) {
        pChild = pChild->getNextSibling();
        EXPECT_EQ(&frame.GetRow(r), pChild) << r;
    }
    EXPECT_EQ(nullptr, pChild->getNextSibling());

    // The marker: the current-row band across the display's centre.
    EXPECT_EQ(BITMAP_C_ACTIVE_LINE_ID, frame.GetMarker().getBitmapId());
    EXPECT_EQ(touchgfx::Rect(0, 125, 320, 70), frame.GetMarker().getRect());
    EXPECT_FALSE(frame.GetUnderline().isVisible());

    // InitUI gives every row the frame's row height; the first layout 80/45/70/45/80.
    frame.SetSize(320, 320);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(290, frame.GetRow(r).GetItemWidth());
        EXPECT_EQ(80, frame.GetRow(r).GetItemHeight());
    }
    frame.SetDialog(&m_menu);
    const int16_t aiY[5] = {0, 80, 125, 195, 240};
    const int16_t aiH[5] = {80, 45, 70, 45, 80};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(touchgfx::Rect(30, aiY[r], 290, aiH[r]), frame.GetRow(r).getRect()) << r;
    }
}

TEST_F(DialogTest, FiveRowsFromTheTopWithThePinnedTitle) {
    dialog::Dialog& frame = m_harness.Frame();
    frame.SetDialog(&m_menu);
    m_harness.Redraw();
    m_harness.Save("frame_top");
    EXPECT_EQ("Setup", Narrow(frame.GetRow(0).GetTitleAch()));
    EXPECT_EQ("Altitude", Narrow(frame.GetRow(2).GetTitleAch()));
    EXPECT_EQ("Climb rate", Narrow(frame.GetRow(3).GetTitleAch()));

    m_harness.Keys("SSSS");
    ASSERT_EQ(6, m_menu.GetCurrentIndex());
    ASSERT_EQ(4, m_menu.GetTopIndex());
    m_harness.Save("frame_scrolled");
    EXPECT_EQ("Setup", Narrow(frame.GetRow(0).GetTitleAch()));
    EXPECT_EQ("Wind speed", Narrow(frame.GetRow(1).GetTitleAch()));
    EXPECT_EQ("Distance", Narrow(frame.GetRow(2).GetTitleAch()));
    EXPECT_EQ("Pressure", Narrow(frame.GetRow(3).GetTitleAch()));
    EXPECT_EQ("Temperature", Narrow(frame.GetRow(4).GetTitleAch()));
    // The current row's title is green in the centre band; the rows around it are drawn
    // fainter, without green.
    EXPECT_GT(m_harness.Count(Rgb(0, 233, 60), 85, 130, 200, 40), 20);
    const uint16_t bg = Rgb(31, 51, 62);
    EXPECT_LT(m_harness.Count(bg, 95, 195, 200, 45), 200 * 45 - 20);
    EXPECT_EQ(0, m_harness.Count(Rgb(0, 233, 60), 0, 0, 320, 125));
    EXPECT_EQ(0, m_harness.Count(Rgb(0, 233, 60), 0, 195, 320, 125));
    // The band of the current row left of the rows: lighter than the background.
    const touchgfx::Bitmap::BitmapData* pBand = touchgfx::Bitmap(BITMAP_C_ACTIVE_LINE_ID).getData();
    ASSERT_NE(nullptr, pBand);
    EXPECT_EQ(touchgfx::Bitmap::pixel(*pBand, 10, 35), m_harness.Pixel(10, 160));
    EXPECT_EQ(Rgb(31, 51, 62), m_harness.Pixel(10, 100));
}

TEST_F(DialogTest, MarkerHidesOnTheTitle) {
    // A menu whose current row is its top row shows the title there instead.
    dialog::Dialog& frame = m_harness.Frame();
    frame.SetDialog(&m_menu);
    m_menu.SetCurrentIndex(0);
    frame.Update(0);
    EXPECT_FALSE(frame.GetMarker().isVisible());
    m_menu.SetCurrentIndex(2);
    frame.Update(0);
    EXPECT_TRUE(frame.GetMarker().isVisible());
}

}  // namespace
