/*
 * Tests the widget base class through two subclasses: one counts how often the base calls its
 * InitUI, UpdateUI and UpdateCritical hooks, and the other keeps only the overrides it must have.
 * Every test starts from widgettest::Reset, so the shared hub and settings are in a known state.
 * The tests show the order the base needs: SetSize attaches the registry model and lays the widget
 * out, and only after that does Update call any hook. UpdateUI runs only once the stored due time
 * is reached. The drawing tests place the widget on a headless display and count its pixels.
 */
#include "Common/Gui/widget/AbstractWidget.h"

#include <gtest/gtest.h>
#include <touchgfx/widgets/Box.hpp>

#include "Common/Gui/widget/support/WidgetTestSupport.h"
#include "gui/src/common/ApplicationObjects.h"

namespace {

using widgettest::Rgb;

// Counts the calls of the operations the base drives.
class CountingWidget : public widget::AbstractWidget {
public:
    // Each hook only counts its calls, so a test can compare the counts after SetSize and Update.
    void InitUI() override { ++m_iInit; }
    void UpdateUI() override { ++m_iUI; }
    void UpdateCritical() override { ++m_iCritical; }

    // These expose the model pointer and the due time that the base keeps, so the tests can check
    // them.
    model::AbstractModel* Model() const { return m_pModel; }
    uint32_t DueTime() const { return m_iLastUpdateTime; }

    int m_iInit = 0;
    int m_iUI = 0;
    int m_iCritical = 0;
};

// Overrides nothing but what it must.
class PlainWidget : public widget::AbstractWidget {
public:
    void InitUI() override {}
    void UpdateUI() override {}
};

class AbstractWidgetTest : public ::testing::Test {
protected:
    // The settings and hub are one object for the whole test program, so each test first puts back
    // their starting values.
    void SetUp() override { widgettest::Reset(); }
};

TEST_F(AbstractWidgetTest, NewWidgetDefaults) {
    CountingWidget w;
    EXPECT_EQ(nullptr, w.Model());
    EXPECT_EQ(0u, w.DueTime());
    EXPECT_EQ(1000u, w.GetRefreshInterval());
    w.SetRefreshInterval(500);
    EXPECT_EQ(500u, w.GetRefreshInterval());
    // GetColor packs the channels as 0xRRGGBB: 31 is 0x1F, 51 is 0x33 and 62 is 0x3E, which gives
    // 0x1F333E.
    EXPECT_EQ(0x1F333Eu, static_cast<uint32_t>(widget::AbstractWidget::GetColor(31, 51, 62)));
}

TEST_F(AbstractWidgetTest, UnsizedWidgetNeverUpdates) {
    CountingWidget w;
    // The times run from zero to the 32-bit limit, and without SetSize none of them reaches a
    // hook.
    for (uint32_t t : {0u, 1u, 5000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        w.Update(t);
    }
    EXPECT_EQ(0, w.m_iCritical);
    EXPECT_EQ(0, w.m_iUI);
    EXPECT_EQ(0, w.m_iInit);
}

TEST_F(AbstractWidgetTest, SetSizeAttachesTheRegistryModelAndLaysOut) {
    CountingWidget w;
    w.SetSize(40, 30);
    // The model comes from the application objects, and the test support has installed its hub
    // there.
    EXPECT_EQ(core::ApplicationObjects::GetInstance().GetModel(), w.Model());
    EXPECT_EQ(&widgettest::Hub(), w.Model());
    EXPECT_EQ(40, w.getWidth());
    EXPECT_EQ(30, w.getHeight());
    EXPECT_EQ(1, w.m_iInit);
    // A second sizing lays the widget out again.
    w.SetSize(50, 20);
    EXPECT_EQ(2, w.m_iInit);
    EXPECT_EQ(50, w.getWidth());
}

TEST_F(AbstractWidgetTest, UpdateRunsUIOnlyWhenDue) {
    CountingWidget w;
    w.SetSize(10, 10);
    struct Step {
        uint32_t uiTime;
        int iCritical;
        int iUI;
        uint32_t uiDue;
    };
    const Step steps[] = {
        {5000, 1, 1, 6000},  // first non-zero time: due time starts at 0
        {5999, 2, 1, 6000},  // not yet due: only the critical update
        {6000, 3, 2, 7000},  // due
        {0, 4, 3, 7000},     // at once, due time kept
        {6500, 5, 3, 7000},
        {7000, 6, 4, 8000},
    };
    // Every Update calls UpdateCritical. UpdateUI runs when the time reaches the due time, which
    // then becomes time + 1000, so 6000 gives 7000. A time of 0 runs UpdateUI but leaves the due
    // time at 7000, so 6500 is still not due.
    for (const Step& s : steps) {
        w.Update(s.uiTime);
        EXPECT_EQ(s.iCritical, w.m_iCritical) << "t=" << s.uiTime;
        EXPECT_EQ(s.iUI, w.m_iUI) << "t=" << s.uiTime;
        EXPECT_EQ(s.uiDue, w.DueTime()) << "t=" << s.uiTime;
    }
}

TEST_F(AbstractWidgetTest, UpdateFollowsTheRefreshInterval) {
    CountingWidget w;
    w.SetRefreshInterval(500);
    w.SetSize(10, 10);
    // The interval is 500. Time 1 reaches the initial due time of 0, so the next due time is 1 +
    // 500 = 501. Time 500 is then too early, and 501 runs UpdateUI and moves the due time to 1001.
    w.Update(1);
    EXPECT_EQ(501u, w.DueTime());
    w.Update(500);
    EXPECT_EQ(1, w.m_iUI);
    w.Update(501);
    EXPECT_EQ(2, w.m_iUI);
    EXPECT_EQ(1001u, w.DueTime());
}

TEST_F(AbstractWidgetTest, HandlersDefaultToNotConsumed) {
    PlainWidget w;
    EXPECT_FALSE(w.HandleKnob1(true));
    EXPECT_FALSE(w.HandleKnob1(false));
    EXPECT_FALSE(w.HandleKnob2(true));
    EXPECT_FALSE(w.HandleKnob2(false));
    EXPECT_FALSE(w.HandleOk());
    EXPECT_FALSE(w.HandleLongPressOk());
    EXPECT_FALSE(w.HandleCancel());
    EXPECT_FALSE(w.HandleF1());
    EXPECT_FALSE(w.HandleF2());
}

TEST_F(AbstractWidgetTest, CenterTo) {
    struct Case {
        int16_t w, h;
        int x, y;
        int16_t ex, ey;
    };
    // CenterTo subtracts half the size, using integer division, and keeps the size. So 100 - 25/2
    // = 88, and 100 - 24/2 is also 88. The last case shows that the x value is held in 16 bits.
    const Case cases[] = {
        {25, 25, 100, 100, 88, 88},
        {24, 24, 100, 100, 88, 88},
        {25, 10, -10, -20, -22, -25},
        {0, 0, 7, 9, 7, 9},
        {10, 10, 40000, 5, static_cast<int16_t>(40000 - 5), 0},  // truncated to 16 bits
    };
    for (const Case& c : cases) {
        touchgfx::Box b;
        b.setPosition(1, 2, c.w, c.h);
        widget::AbstractWidget::CenterTo(b, c.x, c.y);
        EXPECT_EQ(c.ex, b.getX()) << c.w << "x" << c.h << " on " << c.x << "," << c.y;
        EXPECT_EQ(c.ey, b.getY()) << c.w << "x" << c.h << " on " << c.x << "," << c.y;
        EXPECT_EQ(c.w, b.getWidth());
    }
}

// The background fills the widget wherever it lies, also when it was moved before sizing.
TEST_F(AbstractWidgetTest, BackgroundCoversTheWidgetAfterMoveThenSize) {
    widgettest::Display d;
    PlainWidget w;
    w.setXY(50, 60);
    w.SetSize(100, 80);
    d.Add(w);
    d.Redraw();
    d.Save("widget-background");
    // This is the default background colour from NewWidgetDefaults, converted to the display's
    // pixel format.
    const uint16_t bg = Rgb(31, 51, 62);
    EXPECT_EQ(bg, d.Pixel(50, 60));
    EXPECT_EQ(bg, d.Pixel(149, 139));
    // The widget covers x 50 to 149 and y 60 to 139. Exactly 100 * 80 background pixels on the
    // whole 320 x 320 display means the background is drawn nowhere else.
    EXPECT_EQ(100 * 80, d.Count(bg, 0, 0, 320, 320));
    EXPECT_EQ(0, d.Pixel(49, 60));
    EXPECT_EQ(0, d.Pixel(150, 139));
}

TEST_F(AbstractWidgetTest, SetBackgroundColorTakesColourAndOpacity) {
    widgettest::Display d;
    PlainWidget w;
    w.SetSize(20, 20);
    d.Add(w);
    // Clearing the record first shows that the invalidation comes from SetBackgroundColor itself.
    d.ClearInvalidated();
    w.SetBackgroundColor(0xFF0000, 255);
    EXPECT_FALSE(d.Invalidated().empty());
    d.Redraw();
    EXPECT_EQ(Rgb(255, 0, 0), d.Pixel(10, 10));
    w.SetBackgroundColor(0x00FF00, 0);
    d.Redraw();
    EXPECT_EQ(0, d.Pixel(10, 10));  // transparent over the black display
}

}  // namespace
