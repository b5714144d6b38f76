/*
 * Checks the vario dial widget through ExposedVario, a subclass that makes its protected members
 * public. Each test resets the test hub and settings, builds a fresh vario at 320 by 320 as the
 * screen host does, and adds it to a test display that can redraw and read pixels. The hub and
 * settings are set first, then Update, UpdateUI or a single update method runs. The needle's box
 * and angle are compared with Expected, which turns a dial angle into a pose, and each marker is
 * compared by the direction of its line's outer end. Drawn pixels are checked for the needle
 * colour, and the last tests compare a partial redraw with a full one.
 */
#include "gui/src/widget/WidgetVario.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Gui/widget/support/WidgetTestSupport.h"

namespace {

using widgettest::Rgb;

// The using-declarations only widen access; the class adds no state, so it builds and draws as a
// WidgetVario.
class ExposedVario : public widget::WidgetVario {
public:
    using widget::WidgetVario::m_acPageName;
    using widget::WidgetVario::m_acScaleName;
    using widget::WidgetVario::m_acScaleUnit;
    using widget::WidgetVario::m_aNavBox;
    using widget::WidgetVario::m_background;
    using widget::WidgetVario::m_imgAvg;
    using widget::WidgetVario::m_imgBattery;
    using widget::WidgetVario::m_imgMask;
    using widget::WidgetVario::m_imgMc;
    using widget::WidgetVario::m_imgNavBoxMask;
    using widget::WidgetVario::m_imgScale;
    using widget::WidgetVario::m_imgScaleType;
    using widget::WidgetVario::m_imgThermal;
    using widget::WidgetVario::m_iMaxAngle;
    using widget::WidgetVario::m_iMinAngle;
    using widget::WidgetVario::m_lineAvg;
    using widget::WidgetVario::m_lineMc;
    using widget::WidgetVario::m_lineThermal;
    using widget::WidgetVario::m_shapeNeedle;
    using widget::WidgetVario::m_txtPageName;
    using widget::WidgetVario::m_txtScaleName;
    using widget::WidgetVario::m_txtScaleUnit;
};

using testsupport::Text;

const double c_dPi = 3.14159265358979323846;
const float c_fNaN = std::numeric_limits<float>::quiet_NaN();

// Where the angle rule puts the needle: dial degrees clockwise from 12 o'clock; the pivot
// lies on a circle of radius 144 around the display centre.
struct Pose {
    int iX;  // needle box
    int iY;
    double dPivotX;
    double dPivotY;
    double dRot;  // clockwise degrees
    double dT;    // mathematical angle
};

// For dial -90, dT is pi, so iX = 145 - 144 + 1 = 2, the pivot row is 160, iY 146 and the rotation
// 0. For dial 46, dT is 44 degrees, cos gives 104 and sin 100, so iX is 250, the pivot (264, 60)
// and the rotation 136.
Pose Expected(int iDial) {
    Pose p;
    p.dT = c_dPi / 2 - iDial * c_dPi / 180;
    p.iX = 145 + static_cast<int>(std::lround(144 * std::cos(p.dT))) + 1;
    const int iY = 160 - static_cast<int>(std::lround(144 * std::sin(p.dT)));
    p.iY = iY - 14;
    p.dPivotX = p.iX + 14;
    p.dPivotY = iY;
    p.dRot = 180 - p.dT * 180 / c_dPi;
    return p;
}

// Dial angle of a point seen from the display centre.
double DialOf(double x, double y) {
    // atan2(dx, -dy) puts 0 at 12 o'clock and turns clockwise: (16, 160) gives -90 and (264, 60)
    // about 46.
    return std::atan2(x - 160, 160 - y) * 180 / c_dPi;
}

// Two dial angles are the same direction within a degree.
::testing::AssertionResult SameDirection(double dExpected, double dActual) {
    // Adding 540 keeps the fmod argument positive and folds the difference into -180 to 180;
    // expected -226 against 134 gives 900 mod 360 - 180 = 0, the same direction.
    const double d = std::fmod(dActual - dExpected + 540.0, 360.0) - 180.0;
    if (std::fabs(d) <= 1.0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected dial " << dExpected << ", got " << dActual;
}

class WidgetVarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset runs before the vario is built, so construction and AddWidgets see the reset hub
        // and settings; TearDown frees the two in reverse order.
        widgettest::Reset();
        m_pDisplay = new widgettest::Display();
        m_pVario = new ExposedVario();
        Build(*m_pVario);
        m_pDisplay->Add(*m_pVario);
    }
    void TearDown() override {
        delete m_pVario;
        delete m_pDisplay;
    }

    // As the screen host does it.
    static void Build(ExposedVario& v) {
        v.SetSize(320, 320);
        v.setXY(0, 0);
        v.AddWidgets();
    }

    widgettest::TestHub& Hub() { return widgettest::Hub(); }
    set::AbstractSettings& Settings() { return widgettest::Settings(); }
    ExposedVario& V() { return *m_pVario; }
    widgettest::Display& D() { return *m_pDisplay; }

    // The needle's pose against the rule; its pixels drawn along the radius.
    void ExpectNeedleAt(int iDial, const std::string& png) {
        // The box must match to the pixel and the rotation within a degree; then three pixels on
        // the needle's axis, 8 px in, at and 6 px out from the pivot, must carry its colour after
        // a full redraw.
        const Pose p = Expected(iDial);
        EXPECT_EQ(p.iX, V().m_shapeNeedle.getX());
        EXPECT_EQ(p.iY, V().m_shapeNeedle.getY());
        EXPECT_NEAR(p.dRot, V().m_shapeNeedle.getAngle(), 1.0);
        EXPECT_EQ(28, V().m_shapeNeedle.getWidth());
        EXPECT_TRUE(V().m_shapeNeedle.isVisible());
        D().Redraw();
        D().Save(png);
        // Rgb packs (255, 69, 29) into the display's 16-bit pixel value for direct comparison.
        const uint16_t needle = Rgb(255, 69, 29);
        // Outward unit vector on the screen.
        const double ux = std::cos(p.dT);
        // Negative because screen y runs down.
        const double uy = -std::sin(p.dT);
        for (double s : {-8.0, 0.0, 6.0}) {
            const int x = static_cast<int>(std::floor(p.dPivotX + s * ux));
            const int y = static_cast<int>(std::floor(p.dPivotY + s * uy));
            EXPECT_EQ(needle, D().Pixel(x, y)) << png << " at " << x << "," << y << " (s " << s << ")";
        }
        // The needle lies where the dial angle says.
        EXPECT_TRUE(SameDirection(iDial, DialOf(p.dPivotX, p.dPivotY)));
    }

    // Does not redraw: it reads the frame left by the last ExpectNeedleAt, to show the needle was
    // not also left at another place.
    bool NeedleColourAt(int iDial) {
        const Pose p = Expected(iDial);
        return D().Pixel(static_cast<int>(p.dPivotX), static_cast<int>(p.dPivotY)) == Rgb(255, 69, 29);
    }

    // Dial angle of a marker: its line's outer end.
    double MarkerDial(const touchgfx::Line& rLine) { return DialOf(rLine.getStartX(), rLine.getStartY()); }

    widgettest::Display* m_pDisplay = nullptr;
    ExposedVario* m_pVario = nullptr;
};

TEST_F(WidgetVarioTest, ConstructionAndLayout) {
    // A vario never built shows the constructor's state: angles -46 and 226, the texts filled, and
    // the background not among its children.
    ExposedVario v;
    EXPECT_EQ(500u, v.GetRefreshInterval());
    EXPECT_EQ(-46, v.m_iMinAngle);
    EXPECT_EQ(226, v.m_iMaxAngle);
    EXPECT_FALSE(v.contains(v.m_background));
    EXPECT_EQ(u"Main", Text(v.m_acPageName));
    EXPECT_EQ(u"VAR", Text(v.m_acScaleName));
    EXPECT_EQ(u"m/s", Text(v.m_acScaleUnit));
    EXPECT_FALSE(v.m_imgNavBoxMask.isVisible());

    Build(v);
    EXPECT_EQ(-226, v.m_iMinAngle);
    EXPECT_EQ(46, v.m_iMaxAngle);
    EXPECT_EQ(BITMAP_W_VARIO_MASK_ID, v.m_imgMask.getBitmapId());
    EXPECT_EQ(BITMAP_W_VARIO_SCALE_5_ID, v.m_imgScale.getBitmapId());
    EXPECT_EQ(BITMAP_W_VARIO_VARIO_ICON_ID, v.m_imgScaleType.getBitmapId());
    EXPECT_EQ(touchgfx::Rect(275, 221, 24, 24), v.m_imgScaleType.getRect());
    EXPECT_EQ(touchgfx::Rect(248, 140, 100, 15), v.m_txtPageName.getRect());
    EXPECT_EQ(touchgfx::Rect(263, 75, 47, 12), v.m_txtScaleName.getRect());
    EXPECT_EQ(touchgfx::Rect(265, 87, 47, 12), v.m_txtScaleUnit.getRect());
    EXPECT_EQ(T_W_VARIO_PAGE_NAME, v.m_txtPageName.getTypedText().getId());
    EXPECT_EQ(T_W_VARIO_SCALE_NAME_UNITS, v.m_txtScaleUnit.getTypedText().getId());
    EXPECT_EQ(0xFFFFFFu, static_cast<uint32_t>(v.m_txtPageName.getColor()));
    EXPECT_EQ(0x061C28u, static_cast<uint32_t>(v.m_txtScaleName.getColor()));
    // The navbox mask sits flush on the right edge and centred on row 160.
    EXPECT_EQ(320 - v.m_imgNavBoxMask.getWidth(), v.m_imgNavBoxMask.getX());
    EXPECT_EQ(160 - v.m_imgNavBoxMask.getHeight() / 2, v.m_imgNavBoxMask.getY());
    EXPECT_EQ(touchgfx::Rect(15, 155, 10, 10), v.m_imgMc.getRect());
    // The four navboxes step 50 px down and bow out to x 265 in the middle two, each 60 by 70.
    const int16_t aiX[] = {247, 265, 265, 247};
    const int16_t aiY[] = {63, 113, 163, 213};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(touchgfx::Rect(aiX[i], aiY[i], 60, 70), v.m_aNavBox[i].getRect());
        EXPECT_EQ(widget::nbsCenter, v.m_aNavBox[i].GetGeometry());
        EXPECT_FALSE(v.m_aNavBox[i].isVisible());
    }
    // Drawing order: mask first, navboxes last.
    EXPECT_EQ(&v.m_imgMask, v.getFirstChild());
    EXPECT_EQ(&v.m_imgScale, v.m_imgMask.getNextSibling());
    // The battery icon follows the needle, so the needle is drawn beneath it.
    EXPECT_EQ(&v.m_imgBattery, v.m_shapeNeedle.getNextSibling());
    EXPECT_EQ(&v.m_aNavBox[0], v.m_imgNavBoxMask.getNextSibling());
    EXPECT_EQ(nullptr, v.m_aNavBox[3].getNextSibling());
}

// Zero at 9 o'clock, full climb at +46, full sink at -226, for every scale.
TEST_F(WidgetVarioTest, NeedleFollowsTheAngleRuleOnEveryScale) {
    struct Scale {
        float fRange;
        const char* pcName;
    };
    const Scale scales[] = {{2.5f, "2_5"}, {5.0f, "5"}, {10.0f, "10"}};
    for (const Scale& s : scales) {
        Settings().GetUser().GetVarioSc().SetRange(s.fRange);
        SCOPED_TRACE(s.pcName);
        Hub().SetVario(0.0f);
        // The needle follows any update, whatever the time given (see RefreshRule).
        V().Update(0);
        ExpectNeedleAt(-90, std::string("vario-") + s.pcName + "-zero");
        // After the zero pose the climb end must not still show the needle colour.
        EXPECT_FALSE(NeedleColourAt(46));
        Hub().SetVario(s.fRange);
        V().Update(0);
        ExpectNeedleAt(46, std::string("vario-") + s.pcName + "-climb");
        EXPECT_FALSE(NeedleColourAt(-90));
        Hub().SetVario(-s.fRange);
        V().Update(0);
        ExpectNeedleAt(-226, std::string("vario-") + s.pcName + "-sink");
        EXPECT_FALSE(NeedleColourAt(46));
        // Half the range: half of the 136 degrees.
        Hub().SetVario(s.fRange / 2);
        V().Update(0);
        ExpectNeedleAt(-22, std::string("vario-") + s.pcName + "-half");
    }
}

TEST_F(WidgetVarioTest, NeedleStaysOnTheDialForBadValues) {
    struct Case {
        float fValue;
        int iDial;
    };
    // Values past the scale, infinities included, stop at 46 and -226; NaN is drawn as zero, at
    // -90.
    const Case cases[] = {
        {12.0f, 46},
        {-7.0f, -226},
        {std::numeric_limits<float>::infinity(), 46},
        {-std::numeric_limits<float>::infinity(), -226},
        {c_fNaN, -90},
        {1e30f, 46},
    };
    for (const Case& c : cases) {
        // Showing 0.5 first makes each case differ from the previous value by more than the move
        // threshold, so the needle is placed anew.
        Hub().SetVario(0.5f);
        V().Update(0);
        Hub().SetVario(c.fValue);
        V().Update(0);
        ExpectNeedleAt(c.iDial, "vario-bad-input");
    }
}

TEST_F(WidgetVarioTest, NeedleTypeChoosesTheValue) {
    Hub().SetVario(1.0f);
    Hub().SetSpeedCommand(-2.0f);
    Hub().SetVarioNet(2.5f);
    Hub().SetVarioRelative(5.0f);
    struct Case {
        uint8_t uiNeedle;
        bool bSC;
        int iDial;
    };
    // Relative 5 reaches the full-scale end at 46, and needle 9 shows the vario as needle 0 does.
    const Case cases[] = {
        {0, false, -90 + 27},  // vario 1: 136/5 = 27.2
        {1, false, -90 - 54},  // speed command -2
        {2, false, -90 + 68},  // netto
        {3, false, 46},        // relative
        {9, false, -90 + 27},  // unknown: vario
        {1, true, -90 - 54},   // the speed-command mode's needle
    };
    for (const Case& c : cases) {
        // Indicator set 0's needle and the hub's speed-command mode are set together and reset
        // after each case, so no case inherits the previous one's choice.
        Settings().GetUser().GetIndicators(0).SetNeedle(c.uiNeedle, c.bSC);
        Hub().SetSCMode(c.bSC);
        // Each case shows a value other than the one before.
        V().Update(0);
        EXPECT_EQ(Expected(c.iDial).iX, V().m_shapeNeedle.getX()) << int(c.uiNeedle);
        EXPECT_EQ(Expected(c.iDial).iY, V().m_shapeNeedle.getY()) << int(c.uiNeedle);
        Settings().GetUser().GetIndicators(0).SetNeedle(0, c.bSC);
        Hub().SetSCMode(false);
    }
}

TEST_F(WidgetVarioTest, SmallChangesDoNotMoveTheNeedle) {
    Hub().SetVario(1.0f);
    // A change of 0.009 leaves the needle and returns false while 0.011 moves it, so the threshold
    // lies between.
    EXPECT_TRUE(V().UpdateVario());
    Hub().SetVario(1.009f);
    EXPECT_FALSE(V().UpdateVario());
    Hub().SetVario(1.011f);
    EXPECT_TRUE(V().UpdateVario());
}

TEST_F(WidgetVarioTest, ScaleBitmapByRangeAndUnit) {
    struct Case {
        float fRange;
        uint8_t uiUnit;
        touchgfx::BitmapId id;
    };
    // In knots each range picks the scale image one step up: 2.5 shows the 5 scale, 5 the 10 and
    // 10 the 20. Ranges with no image of their own, 7 and 0, fall to the 5 scale; 20 in m/s shows
    // the 20 scale.
    const Case cases[] = {
        {2.5f, 0, BITMAP_W_VARIO_SCALE_2_5_ID}, {5.0f, 0, BITMAP_W_VARIO_SCALE_5_ID},  {10.0f, 0, BITMAP_W_VARIO_SCALE_10_ID},
        {2.5f, 1, BITMAP_W_VARIO_SCALE_5_ID},   {5.0f, 1, BITMAP_W_VARIO_SCALE_10_ID}, {10.0f, 1, BITMAP_W_VARIO_SCALE_20_ID},
        {7.0f, 0, BITMAP_W_VARIO_SCALE_5_ID},   {0.0f, 0, BITMAP_W_VARIO_SCALE_5_ID},  {20.0f, 0, BITMAP_W_VARIO_SCALE_20_ID},
    };
    for (const Case& c : cases) {
        Settings().GetSystem().GetUnits().SetVario(c.uiUnit);
        Settings().GetUser().GetVarioSc().SetRange(c.fRange);
        V().Update(0);
        EXPECT_EQ(c.id, V().m_imgScale.getBitmapId()) << c.fRange << " unit " << int(c.uiUnit);
        // The image stays at x 0 whichever scale is chosen.
        EXPECT_EQ(0, V().m_imgScale.getX());
    }
    // A value no 16-bit key holds picks the default scale.
    V().SetScaleImage(1e9f);
    EXPECT_EQ(BITMAP_W_VARIO_SCALE_5_ID, V().m_imgScale.getBitmapId());
    V().SetScaleImage(c_fNaN);
    EXPECT_EQ(BITMAP_W_VARIO_SCALE_5_ID, V().m_imgScale.getBitmapId());
}

// A stored range of 0 is drawn as the 5 scale and the needle as on it.
TEST_F(WidgetVarioTest, ZeroRangeCountsAsFive) {
    // With range 0 drawn as 5, vario 5 reaches 46 and -2.5 gives -90 - 68 = -158.
    Settings().GetUser().GetVarioSc().SetRange(0.0f);
    Hub().SetVario(5.0f);
    V().Update(0);
    EXPECT_EQ(BITMAP_W_VARIO_SCALE_5_ID, V().m_imgScale.getBitmapId());
    ExpectNeedleAt(46, "vario-zero-range");
    Hub().SetVario(-2.5f);
    V().Update(0);
    ExpectNeedleAt(-158, "vario-zero-range");
}

TEST_F(WidgetVarioTest, MarkersOnTheScale) {
    Hub().SetVarioScale(5.0f);
    Hub().SetVarioAverage(2.5f);
    // The thermal average is written to the hub's field directly.
    Hub().m_fThermalAvg = -2.5f;
    Settings().GetSystem().SetMc(5.0f);
    EXPECT_TRUE(V().UpdateAvg());
    EXPECT_TRUE(V().UpdateThermalAvg());
    EXPECT_TRUE(V().UpdateMacCready());
    // On full scale 5, average 2.5 gives -22, thermal average -2.5 gives -158 and MacCready 5
    // reaches 46.
    EXPECT_TRUE(SameDirection(-22, MarkerDial(V().m_lineAvg)));
    EXPECT_TRUE(SameDirection(-158, MarkerDial(V().m_lineThermal)));
    EXPECT_TRUE(SameDirection(46, MarkerDial(V().m_lineMc)));
    // The image is centred on the line's outer end, radius 140 around the centre.
    const touchgfx::Line& l = V().m_lineMc;
    // The MacCready image is 10 by 10, so -5 centres it on the line's outer end.
    EXPECT_EQ(static_cast<int>(l.getStartX()) - 5, V().m_imgMc.getX());
    EXPECT_EQ(static_cast<int>(l.getStartY()) - 5, V().m_imgMc.getY());
    EXPECT_NEAR(140, std::hypot(l.getStartX() - 160, l.getStartY() - 160), 1.0);
    // The line runs inward from radius 140 to 130.
    EXPECT_NEAR(130, std::hypot(l.getEndX() - 160, l.getEndY() - 160), 1.0);
    EXPECT_TRUE(V().m_imgMc.isVisible());
    EXPECT_TRUE(V().m_lineMc.isVisible());
    // Unchanged values leave them.
    EXPECT_FALSE(V().UpdateAvg());
    EXPECT_FALSE(V().UpdateThermalAvg());
    EXPECT_FALSE(V().UpdateMacCready());
}

TEST_F(WidgetVarioTest, MarkerEnds) {
    struct Case {
        float fMax;
        float fMc;
        float fAvg;
        float fThermal;
        double dMc;
        double dAvg;
        double dThermal;
    };
    // In the first case MacCready 3 on full scale 2.5 is 136 * 3 / 2.5 = 163.2 degrees past -90,
    // at 73.2; in the second 4.9 would reach 176.6 but is held at 133.
    const Case cases[] = {
        // MacCready past the end of the scale; averages stop at the ends.
        {2.5f, 3.0f, 5.0f, -5.0f, 73.2, 46, -226},
        // Past the end but capped inside the empty sector.
        {2.5f, 4.9f, -9.0f, 9.0f, 133, -226, 46},
        // Thermal average -15 drawn as -10: 20 full scale puts it at -158, not -192.
        {20.0f, 0.0f, 0.0f, -15.0f, -90, -90, -158},
        // A NaN reading counts as 0.
        {5.0f, c_fNaN, c_fNaN, c_fNaN, -90, -90, -90},
    };
    for (const Case& c : cases) {
        Hub().SetVarioScale(c.fMax);
        Settings().GetSystem().SetMc(c.fMc);
        Hub().SetVarioAverage(c.fAvg);
        Hub().m_fThermalAvg = c.fThermal;
        // Move away first so every marker is placed anew.
        Settings().GetSystem().SetMc(0.5f);
        Hub().SetVarioAverage(0.5f);
        Hub().m_fThermalAvg = 0.5f;
        // The first UpdateUI places all markers at 0.5, so the second sees a change in each and
        // places it again.
        V().UpdateUI();
        Settings().GetSystem().SetMc(c.fMc);
        Hub().SetVarioAverage(c.fAvg);
        Hub().m_fThermalAvg = c.fThermal;
        V().UpdateUI();
        EXPECT_TRUE(SameDirection(c.dMc, MarkerDial(V().m_lineMc))) << c.fMc;
        EXPECT_TRUE(SameDirection(c.dAvg, MarkerDial(V().m_lineAvg))) << c.fAvg;
        EXPECT_TRUE(SameDirection(c.dThermal, MarkerDial(V().m_lineThermal))) << c.fThermal;
    }
}

// A full scale of 0 (or not a number) leaves the markers where they are.
TEST_F(WidgetVarioTest, NoFullScaleNoMarkerUpdate) {
    Settings().GetSystem().SetMc(1.0f);
    V().UpdateUI();
    const touchgfx::Rect before = V().m_imgMc.getRect();
    // Zero, negative, NaN and infinite full scales all refuse an update; the return values and the
    // image's rect show no marker moved.
    for (float fMax : {0.0f, -5.0f, c_fNaN, std::numeric_limits<float>::infinity()}) {
        Hub().SetVarioScale(fMax);
        Settings().GetSystem().SetMc(2.0f);
        Hub().SetVarioAverage(3.0f);
        EXPECT_FALSE(V().UpdateMacCready());
        EXPECT_FALSE(V().UpdateAvg());
        EXPECT_FALSE(V().UpdateThermalAvg());
        V().Update(0);
        EXPECT_EQ(before, V().m_imgMc.getRect());
    }
    // Once the scale is back the markers follow.
    Hub().SetVarioScale(5.0f);
    // The MacCready of 2 set while the scale was unusable is taken up now.
    EXPECT_TRUE(V().UpdateMacCready());
}

// The needle follows every update; markers only every 500 ms.
TEST_F(WidgetVarioTest, RefreshRule) {
    Settings().GetSystem().SetMc(1.0f);
    Hub().SetVario(1.0f);
    // At full scale 5, MacCready 1 is 27.2 degrees past -90, about -63; the update at 1000 places
    // both needle and marker.
    V().Update(1000);
    EXPECT_TRUE(SameDirection(-63, MarkerDial(V().m_lineMc)));
    EXPECT_EQ(Expected(-63).iX, V().m_shapeNeedle.getX());

    Settings().GetSystem().SetMc(2.0f);
    Hub().SetVario(2.0f);
    // 100 ms later the needle moves to vario 2's -36 (54.4 past -90) while the marker stays at
    // -63.
    V().Update(1100);
    EXPECT_EQ(Expected(-36).iX, V().m_shapeNeedle.getX());
    EXPECT_TRUE(SameDirection(-63, MarkerDial(V().m_lineMc)));
    V().Update(1499);
    EXPECT_TRUE(SameDirection(-63, MarkerDial(V().m_lineMc)));
    // Exactly 500 ms after the marker update at 1000 the markers follow, to -36.
    V().Update(1500);
    EXPECT_TRUE(SameDirection(-36, MarkerDial(V().m_lineMc)));
    Settings().GetSystem().SetMc(3.0f);
    // A time earlier than the last marker update also refreshes them: MacCready 3 is 81.6 past
    // -90, about -8.
    V().Update(0);
    EXPECT_TRUE(SameDirection(-8, MarkerDial(V().m_lineMc)));
}

TEST_F(WidgetVarioTest, BatteryIconAndBlinking) {
    // 12.5 V shows green, 11 V yellow and 10 V red, each steady.
    Hub().SetVoltage(12.5f);
    V().UpdateBattery();
    EXPECT_EQ(BITMAP_W_VARIO_BAT_GREEN_ID, V().m_imgBattery.getBitmapId());
    EXPECT_TRUE(V().m_imgBattery.isVisible());
    EXPECT_EQ(touchgfx::Rect(290, 165, 16, 12), V().m_imgBattery.getRect());
    Hub().SetVoltage(11.0f);
    V().UpdateBattery();
    EXPECT_EQ(BITMAP_W_VARIO_BAT_YELLOW_ID, V().m_imgBattery.getBitmapId());
    Hub().SetVoltage(10.0f);
    V().UpdateBattery();
    EXPECT_EQ(BITMAP_W_VARIO_BAT_RED_ID, V().m_imgBattery.getBitmapId());
    EXPECT_TRUE(V().m_imgBattery.isVisible());

    // On the backup cell: blinks on every update even when the level stays.
    Hub().SetVoltage(5.0f);
    // A 5 V main supply with the backup cell at 3.8 V shows yellow and flips visibility on each
    // call, so the second call differs from the first and the third matches it.
    Hub().SetBackupBatteryVoltage(3.8f);
    V().UpdateBattery();
    EXPECT_EQ(BITMAP_W_VARIO_BAT_YELLOW_ID, V().m_imgBattery.getBitmapId());
    const bool bFirst = V().m_imgBattery.isVisible();
    V().UpdateBattery();
    EXPECT_NE(bFirst, V().m_imgBattery.isVisible());
    V().UpdateBattery();
    EXPECT_EQ(bFirst, V().m_imgBattery.isVisible());
    // Back on the main supply it shows steadily.
    Hub().SetVoltage(12.5f);
    V().UpdateBattery();
    EXPECT_TRUE(V().m_imgBattery.isVisible());
    EXPECT_EQ(BITMAP_W_VARIO_BAT_GREEN_ID, V().m_imgBattery.getBitmapId());
}

TEST_F(WidgetVarioTest, ScaleNameUnitAndIcon) {
    set::User& u = Settings().GetUser();
    const struct {
        uint8_t uiNeedle;
        const char16_t* pcName;
    } cases[] = {{0, u"VAR"}, {1, u"SC"}, {2, u"NET"}, {3, u"REL"}, {4, u"REL"}, {0, u"VAR"}, {4, u"VAR"}};
    // Needle 4 has no name of its own: it keeps whatever was shown before, REL after 3 and VAR
    // after 0.
    for (const auto& c : cases) {
        u.GetIndicators(0).SetNeedle(c.uiNeedle, false);
        V().UpdateScaleName();
        EXPECT_EQ(c.pcName, Text(V().m_acScaleName)) << int(c.uiNeedle);
    }
    // Speed-command mode: its icon and its needle's name.
    u.GetIndicators(0).SetNeedle(1, true);
    // Mode on with needle 1 chosen for it shows the SC icon and name; mode off brings back the
    // vario icon.
    Hub().SetSCMode(true);
    V().UpdateScaleName();
    EXPECT_EQ(BITMAP_W_VARIO_SC_ICON_ID, V().m_imgScaleType.getBitmapId());
    EXPECT_EQ(u"SC", Text(V().m_acScaleName));
    Hub().SetSCMode(false);
    V().UpdateScaleName();
    EXPECT_EQ(BITMAP_W_VARIO_VARIO_ICON_ID, V().m_imgScaleType.getBitmapId());

    Settings().GetSystem().GetUnits().SetVario(1);
    V().UpdateScaleName();
    EXPECT_EQ(u"kts", Text(V().m_acScaleUnit));
    Settings().GetSystem().GetUnits().SetVario(0);
    V().UpdateScaleName();
    EXPECT_EQ(u"m/s", Text(V().m_acScaleUnit));
}

TEST_F(WidgetVarioTest, PageNameKeepsSixCharacters) {
    // Names are cut to six characters; nullptr empties the text.
    V().SetPageName("Setup12");
    EXPECT_EQ(u"Setup1", Text(V().m_acPageName));
    V().SetPageName("TA.");
    EXPECT_EQ(u"TA.", Text(V().m_acPageName));
    V().SetPageName("Logbook entries");
    EXPECT_EQ(u"Logboo", Text(V().m_acPageName));
    V().SetPageName(nullptr);
    EXPECT_EQ(u"", Text(V().m_acPageName));
}

TEST_F(WidgetVarioTest, NavboxColumn) {
    // Showing the column fills the four boxes with the turnpoint types and moves the scale name,
    // unit and icon up and left to make room.
    V().ShowNavbox(true, 1);
    const data::eIndVarSCBox aeTp[] = {data::indE_Tp, data::indTRK, data::indBRGTp, data::indDistTPPage};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(aeTp[i], V().m_aNavBox[i].GetType());
        EXPECT_TRUE(V().m_aNavBox[i].isVisible());
    }
    EXPECT_TRUE(V().m_imgNavBoxMask.isVisible());
    EXPECT_EQ(touchgfx::Rect(223, 32, 47, 12), V().m_txtScaleName.getRect());
    EXPECT_EQ(touchgfx::Rect(225, 44, 47, 12), V().m_txtScaleUnit.getRect());
    EXPECT_EQ(235, V().m_imgScaleType.getX());
    EXPECT_EQ(263, V().m_imgScaleType.getY());

    // Hidden, the boxes still take the FLARM types, and the name and icon return to their places
    // without the column.
    V().ShowNavbox(false, 7);
    const data::eIndVarSCBox aeFlarm[] = {data::indFlarmId, data::indFlarmAlt, data::indFlarmClimb, data::indFlarmDist};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(aeFlarm[i], V().m_aNavBox[i].GetType());
        EXPECT_FALSE(V().m_aNavBox[i].isVisible());
    }
    EXPECT_FALSE(V().m_imgNavBoxMask.isVisible());
    EXPECT_EQ(touchgfx::Rect(263, 75, 47, 12), V().m_txtScaleName.getRect());
    EXPECT_EQ(275, V().m_imgScaleType.getX());
}

// The whole dial for looking at: column shown, markers, battery, a climb.
// A mark that moves is drawn again where it was and where it is, not across the dial: its
// line spans the whole dial. The frame shows what the dial drawn whole shows.
TEST_F(WidgetVarioTest, MovedMarkRedrawsOnlyAroundItsPlaces) {
    struct Case {
        float fFrom;
        float fTo;
        int iMaxSide;  // of the region drawn again
    };
    // One step moves the mark a few degrees, so its redraw stays within 40 px; 0 to 3 swings 81.6
    // degrees and may take up to 200.
    const Case cases[] = {
        {1.0f, 1.1f, 40},   // one knob step
        {1.1f, 1.0f, 40},   // and back
        {0.0f, 3.0f, 200},  // a quarter of the dial
    };
    Hub().SetVarioScale(5.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fTo);
        Settings().GetSystem().SetMc(c.fFrom);
        V().UpdateUI();
        D().Frame();
        D().Redraw();
        Settings().GetSystem().SetMc(c.fTo);
        // ASSERT stops the case when the mark did not move, as there would be no region to
        // measure.
        ASSERT_TRUE(V().UpdateMacCready());
        const touchgfx::Rect dirty = D().Dirty();
        // The region Dirty reports must fit within iMaxSide both ways.
        EXPECT_LE(dirty.width, c.iMaxSide);
        EXPECT_LE(dirty.height, c.iMaxSide);
        // The picture after Frame is copied pixel by pixel and compared with a full Redraw; every
        // pixel must match.
        D().Frame();
        std::vector<uint16_t> partial;
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 320; ++x) {
                partial.push_back(D().Pixel(x, y));
            }
        }
        D().Redraw();
        int iDiffering = 0;
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 320; ++x) {
                // Row-major index: y * 320 + x.
                iDiffering += partial[static_cast<size_t>(y * 320 + x)] != D().Pixel(x, y);
            }
        }
        EXPECT_EQ(0, iDiffering);
    }
}

TEST_F(WidgetVarioTest, RendersTheFullDial) {
    Settings().GetSystem().SetMc(2.0f);
    Hub().SetVarioAverage(1.5f);
    Hub().m_fThermalAvg = -1.0f;
    Hub().SetVario(3.2f);
    Hub().SetAltitude(1234.0f);
    V().SetPageName("Tp");
    V().ShowNavbox(true, 1);
    V().Update(0);
    D().Redraw();
    D().Save("vario-full");
    // Vario 3.2 on scale 5 is 136 * 3.2 / 5 = 87.04, rounded to 87, so the dial is -3.
    ExpectNeedleAt(static_cast<int>(std::lround(136 * 3.2 / 5)) - 90, "vario-full");
    // The navbox column shows its titles in green.
    EXPECT_GT(D().Count(Rgb(0, 233, 60), 247, 63, 80, 220), 20);
    // The battery icon is drawn.
    EXPECT_NE(D().Pixel(298, 171), D().Pixel(298, 190));
}

}  // namespace
