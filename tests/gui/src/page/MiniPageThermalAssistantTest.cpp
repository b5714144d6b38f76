#include "gui/src/page/MiniPageThermalAssistant.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/MathEx.h"
#include "gui/src/page/support/PageTestSupport.h"
#include "support/Pixels.h"

namespace {

using testsupport::Narrow;

uint32_t s_uiClock = 1000;
uint32_t TestClock() {
    return s_uiClock;
}

// The page on a clock of the test, with its drawables open to inspection.
class ProbeTAPage : public page::MiniPageThermalAssistant {
public:
    enum Colour { cRed, cBlue, cWhite, cYellow, cOther };

    ProbeTAPage() { SetClock(&TestClock); }

    int DotX(int i) const { return m_acirc[i].getX() + m_acirc[i].getWidth() / 2; }
    int DotY(int i) const { return m_acirc[i].getY() + m_acirc[i].getHeight() / 2; }
    int DotRadius(int i) const { return static_cast<int>(m_acirc[i].getRadius()); }
    bool DotShown(int i) const { return m_acirc[i].isVisible(); }
    Colour DotColour(int i) const {
        const touchgfx::AbstractPainter* p = m_acirc[i].getPainter();
        if (p == &m_aPainterPositive) {
            return cRed;
        }
        if (p == &m_aPainterNegative) {
            return cBlue;
        }
        if (p == &m_aPainterMax) {
            return cWhite;
        }
        return p == &m_aPainterMC ? cYellow : cOther;
    }
    int GliderX() const { return m_imgAirplane.getX() + m_imgAirplane.getWidth() / 2; }
    int GliderY() const { return m_imgAirplane.getY() + m_imgAirplane.getHeight() / 2; }
    bool GliderShown() const { return m_imgAirplane.isVisible(); }
    float ArrowAngle() const { return m_shapeArrow.getAngle(); }
    bool CrossShown() const { return m_aLineNoGps[0].isVisible() && m_aLineNoGps[1].isVisible(); }
    std::string WindDir() const { return Narrow(m_acWindDirValue); }
    std::string DegreeSign() const { return Narrow(m_acWindDirUnits); }
    std::string WindSpeed() const { return Narrow(m_acWindSpeedValue); }
    std::string WindUnit() const { return Narrow(m_acWindSpeedUnits); }
    std::string Gain() const { return Narrow(m_acGainValue); }
    std::string GainUnit() const { return Narrow(m_acGainUnit); }
    std::string Alt() const { return Narrow(m_acAltValue); }
    std::string AltUnit() const { return Narrow(m_acAltUnit); }
    std::string GainTitle() const { return Narrow(m_acGainTitle); }
    std::string AltTitle() const { return Narrow(m_acAltTitle); }
};

typedef testsupport::PageScreen<ProbeTAPage> Host;

// Where dot i sits on the ring for right-hand (bRight) or left-hand circling.
void DotPlace(int i, bool bRight, int& x, int& y) {
    const double a = (bRight ? i * 10 + 200 : 340 - i * 10) * M_PI / 180.0;
    x = static_cast<int>(160 + 80 * std::cos(a));
    y = static_cast<int>(160 - 80 * std::sin(a));
}

class MiniPageThermalAssistantTest : public ::testing::Test {
protected:
    void SetUp() override {
        pagetest::ResetHub();
        s_uiClock = 1000;
    }
    void TearDown() override { pagetest::ResetHub(); }

    static model::AbstractModel& Hub() { return frontendtest::Device(); }
    static AbstractThermalAssistant& TA() { return *frontendtest::Device().GetTA(); }

    // One circle of samples in the given direction: climb fLift in the sector of iLiftDeg,
    // fSink in the sector of iSinkDeg (if any), fOther elsewhere; the altitude rises from
    // fAlt by 1 m per sample. The first sample (not circling) starts the thermal.
    static void Circle(int8_t iDir, int iLiftDeg, float fLift, float fOther, float fAlt = 500.0f, int iSinkDeg = -1,
                       float fSink = 0.0f, int iEmptyDeg = -1) {
        int32_t t = 100;
        TA().Update(0.0f, fAlt, 0.0f, t++, 0);
        for (int h = 5; h < 360; h += 10) {
            if (h / 10 == iEmptyDeg / 10 && iEmptyDeg >= 0) {
                continue;
            }
            float fV = fOther;
            if (h / 10 == iLiftDeg / 10) {
                fV = fLift;
            } else if (iSinkDeg >= 0 && h / 10 == iSinkDeg / 10) {
                fV = fSink;
            }
            fAlt += 1.0f;
            TA().Update(common::Rad(static_cast<float>(h)), fAlt, fV, t++, iDir);
        }
    }
};

// On entry, not circling: the glider left of the centre, the dots laid out for right-hand
// circling, each a white dot of radius 1; the texts with their titles and units.
TEST_F(MiniPageThermalAssistantTest, EntryLayout) {
    Host host;
    host.Run();
    host.Save("ta_entry");
    ProbeTAPage& rPage = host.Page();
    EXPECT_EQ(rPage.GliderX(), 80);
    EXPECT_EQ(rPage.GliderY(), 160);
    EXPECT_EQ(rPage.GetCircDir(), 0);
    for (int i = 0; i < page::MiniPageThermalAssistant::c_iDots; ++i) {
        int x = 0;
        int y = 0;
        DotPlace(i, true, x, y);
        EXPECT_EQ(rPage.DotX(i), x) << i;
        EXPECT_EQ(rPage.DotY(i), y) << i;
    }
    for (int k = 0; k < 35; ++k) {
        EXPECT_EQ(rPage.DotRadius(k), 1) << k;
        EXPECT_EQ(rPage.DotColour(k), ProbeTAPage::cWhite) << k;
        EXPECT_TRUE(rPage.DotShown(k));
    }
    // The two dots beyond the sectors are placed but never sized.
    EXPECT_EQ(rPage.DotRadius(35), 0);
    EXPECT_EQ(rPage.DotRadius(36), 0);
    EXPECT_EQ(rPage.GainTitle(), "GAIN");
    EXPECT_EQ(rPage.AltTitle(), "ALT");
    EXPECT_EQ(rPage.Gain(), "0");
    EXPECT_EQ(rPage.Alt(), "244");
    EXPECT_EQ(rPage.AltUnit(), "m");
    EXPECT_EQ(rPage.GainUnit(), "m");
    EXPECT_EQ(rPage.WindDir(), "000");
    EXPECT_EQ(rPage.DegreeSign(), "\xB0");  // Latin-1
    EXPECT_EQ(rPage.WindSpeed(), "0");
    EXPECT_EQ(rPage.WindUnit(), "km/h");
    EXPECT_EQ(static_cast<int>(rPage.ArrowAngle()), 180);
    EXPECT_FALSE(rPage.CrossShown());
    EXPECT_EQ(Hub().GetTA()->GetMaxDot(), 11);
    EXPECT_EQ(Hub().GetNavigationInfo()->GetNavigationMode(), model::ntThermalAssis);
    // A tiny white dot on the display at the top of the ring.
    int x = 0;
    int y = 0;
    DotPlace(25, true, x, y);
    EXPECT_GT(host.Count(x - 2, y - 2, 5, 5, [](uint16_t c) { return pagetest::Split(c).r > 120; }), 0);
}

// Circling right with lift while heading east: the strongest sector is the big white dot at
// the top of the ring (where a right-hand circle flies east), the others red.
TEST_F(MiniPageThermalAssistantTest, StrongestSectorRightHand) {
    Circle(1, 95, 4.0f, 1.0f);
    Host host;
    host.Run();
    host.Save("ta_right_lift_east");
    ProbeTAPage& rPage = host.Page();
    EXPECT_EQ(rPage.GetCircDir(), 1);
    EXPECT_EQ(rPage.GliderX(), 80);
    // Track 0 (sector 0): dot k shows sector 35 - k, so sector 9 is dot 26.
    EXPECT_EQ(rPage.DotRadius(26), 11);
    EXPECT_EQ(rPage.DotColour(26), ProbeTAPage::cWhite);
    for (int k = 0; k < 35; ++k) {
        if (k != 26) {
            EXPECT_EQ(rPage.DotRadius(k), 3) << k;
            EXPECT_EQ(rPage.DotColour(k), ProbeTAPage::cRed) << k;
        }
    }
    const int x = rPage.DotX(26);
    const int y = rPage.DotY(26);
    EXPECT_LT(y, 100);  // upper side of the ring
    auto white = [](uint16_t c) { return pagetest::Near(c, 255, 255, 255, 20); };
    EXPECT_GT(host.Count(x - 11, y - 11, 23, 23, white), 300);
    // A small red dot on the lower side.
    const int xr = rPage.DotX(8);
    const int yr = rPage.DotY(8);
    EXPECT_GT(yr, 220);
    EXPECT_GT(host.Count(xr - 3, yr - 3, 7, 7, [](uint16_t c) { return pagetest::Near(c, 255, 0, 0, 30); }), 10);
    EXPECT_EQ(host.Count(xr - 3, yr - 3, 7, 7, white), 0);
}

// The first left-hand circle moves the glider to the right of the ring and reverses the dot
// order: lift while heading east is now at the bottom (where a left-hand circle flies east).
// When circling stops the arrangement stays.
TEST_F(MiniPageThermalAssistantTest, LeftHandCircleReversesTheRing) {
    Host host;
    host.Run();
    ASSERT_EQ(host.Page().GliderX(), 80);

    Circle(-1, 95, 4.0f, 1.0f, 500.0f, 275, -2.0f);
    s_uiClock += 1000;
    host.Run();
    host.Save("ta_left_lift_east");
    ProbeTAPage& rPage = host.Page();
    EXPECT_EQ(rPage.GetCircDir(), -1);
    EXPECT_EQ(rPage.GliderX(), 240);
    EXPECT_EQ(rPage.GliderY(), 160);
    EXPECT_TRUE(rPage.GliderShown());
    for (int i = 0; i < page::MiniPageThermalAssistant::c_iDots; ++i) {
        int x = 0;
        int y = 0;
        DotPlace(i, false, x, y);
        EXPECT_EQ(rPage.DotX(i), x) << i;
        EXPECT_EQ(rPage.DotY(i), y) << i;
    }
    // Dot k shows sector k + 1: sector 9 is dot 8, the sink of sector 27 dot 26 (blue;
    // -2 of 4 m/s is -5.5 dots, rounded up to -5).
    EXPECT_EQ(rPage.DotRadius(8), 11);
    EXPECT_EQ(rPage.DotColour(8), ProbeTAPage::cWhite);
    EXPECT_GT(rPage.DotY(8), 220);
    EXPECT_EQ(rPage.DotRadius(26), 5);
    EXPECT_EQ(rPage.DotColour(26), ProbeTAPage::cBlue);
    EXPECT_TRUE(pagetest::Near(host.Pixel(rPage.DotX(26), rPage.DotY(26)), 33, 157, 255, 20));
    EXPECT_GT(host.Count(rPage.DotX(8) - 11, rPage.DotY(8) - 11, 23, 23,
                         [](uint16_t c) { return pagetest::Near(c, 255, 255, 255, 20); }),
              300);

    // Circling ends: the ring keeps its arrangement and shows no values.
    TA().Update(0.0f, 600.0f, 0.0f, 1000, 0);
    s_uiClock += 1000;
    host.Run();
    EXPECT_EQ(rPage.GetCircDir(), -1);
    EXPECT_EQ(rPage.GliderX(), 240);
    EXPECT_EQ(rPage.DotRadius(8), 1);

    // Right-hand circling again puts the glider back on the left.
    Circle(1, 95, 4.0f, 1.0f);
    s_uiClock += 1000;
    host.Run();
    EXPECT_EQ(rPage.GetCircDir(), 1);
    EXPECT_EQ(rPage.GliderX(), 80);
}

// A sector without a value is a white dot of radius 1; heading sector 35 while circling left
// makes dot 0 ask for sector 36, which is sector 0.
TEST_F(MiniPageThermalAssistantTest, SectorsWithoutValueAndTheWrap) {
    Circle(-1, 5, 3.0f, 1.5f, 500.0f, -1, 0.0f, 185);
    Hub().SetGpsTrack(common::Rad(355.0f));
    Host host;
    host.Run();
    host.Save("ta_wrap");
    ProbeTAPage& rPage = host.Page();
    // Sector 0 holds the lift: dot 0.
    EXPECT_EQ(rPage.DotRadius(0), 11);
    EXPECT_EQ(rPage.DotColour(0), ProbeTAPage::cWhite);
    // Sector 18 was never flown: dot 18, white, radius 1.
    EXPECT_EQ(rPage.DotRadius(18), 1);
    EXPECT_EQ(rPage.DotColour(18), ProbeTAPage::cWhite);
    EXPECT_EQ(rPage.DotRadius(17), 6);
    EXPECT_EQ(rPage.DotColour(17), ProbeTAPage::cRed);
}

// MacCready colours: sectors near the MacCready value are yellow.
TEST_F(MiniPageThermalAssistantTest, MacCreadyColour) {
    TA().EnableMcColor(true);
    TA().SetMC(2.0f);
    Circle(1, 95, 4.0f, 1.9f, 500.0f, 275, 1.0f);
    Host host;
    host.Run();
    ProbeTAPage& rPage = host.Page();
    EXPECT_EQ(rPage.DotColour(26), ProbeTAPage::cWhite);   // sector 9: best
    EXPECT_EQ(rPage.DotColour(8), ProbeTAPage::cBlue);     // sector 27: 1.0 of 2.0
    EXPECT_EQ(rPage.DotColour(0), ProbeTAPage::cYellow);   // sector 35: 1.9 of 2.0
    EXPECT_TRUE(pagetest::Near(host.Pixel(rPage.DotX(0), rPage.DotY(0)), 255, 245, 7, 20));
    TA().EnableMcColor(false);
    TA().SetMC(0.0f);
}

// Wind: the direction as three digits with the degree sign, the speed in the user's unit,
// and the arrow pointing where the wind blows to relative to the track.
TEST_F(MiniPageThermalAssistantTest, Wind) {
    struct Case {
        float fDirDeg;
        float fTrackDeg;
        float fSpeed;
        uint8_t byUnit;
        const char* pcDir;
        const char* pcSpeed;
        const char* pcUnit;
        int iArrow;
    };
    const Case aCases[] = {{5.0f, 0.0f, 10.0f, 0, "005", "36", "km/h", 180 - 355},
                           {90.0f, 0.0f, 10.0f, 2, "090", "19", "kts", 180 - 270},
                           {270.0f, 90.0f, 3.0f, 3, "270", "3", "m/s", 180 - 180},
                           {359.0f, 0.0f, 5.0f, 1, "359", "11", "mph", 180 - 1}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcDir);
        pagetest::ResetHub();
        pagetest::SetWindUnit(c.byUnit);
        Hub().SetWindDirection(common::Rad(c.fDirDeg));
        Hub().SetGpsTrack(common::Rad(c.fTrackDeg));
        Hub().SetWindSpeed(c.fSpeed);
        Host host;
        host.Run();
        ProbeTAPage& rPage = host.Page();
        EXPECT_EQ(rPage.WindDir(), c.pcDir);
        EXPECT_EQ(rPage.WindSpeed(), c.pcSpeed);
        EXPECT_EQ(rPage.WindUnit(), c.pcUnit);
        EXPECT_EQ(static_cast<int>(rPage.ArrowAngle()), c.iArrow);
        if (c.fDirDeg == 90.0f) {
            host.Save("ta_wind_from_right");
            // Wind from the right blows to the left: the tip reaches 16 px left of the centre,
            // the tail only 10 px to the right.
            int iMinX = 320;
            int iMaxX = -1;
            for (int y = 140; y < 185; ++y) {
                for (int x = 136; x < 190; ++x) {
                    if (pagetest::Near(host.Pixel(x, y), 255, 255, 255, 30)) {
                        iMinX = x < iMinX ? x : iMinX;
                        iMaxX = x > iMaxX ? x : iMaxX;
                    }
                }
            }
            EXPECT_NEAR(160 - iMinX, 16, 2);
            EXPECT_NEAR(iMaxX - 160, 10, 2);
        }
    }
}

// Gain and altitude in the user's altitude unit; a negative altitude keeps its sign.
TEST_F(MiniPageThermalAssistantTest, GainAndAltitude) {
    struct Case {
        uint8_t byUnit;
        float fAltitude;
        const char* pcAlt;
        const char* pcGain;
        const char* pcUnit;
    };
    const Case aCases[] = {{0, 244.0f, "244", "36", "m"},    {0, -35.0f, "-35", "36", "m"},
                           {1, -35.0f, "-114", "118", "ft"}, {1, 3000.0f, "9842", "118", "ft"},
                           {0, 12345.6f, "12345", "36", "m"}, {1, 9000.0f, "29527", "118", "ft"}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcAlt);
        pagetest::ResetHub();
        pagetest::SetAltitudeUnit(c.byUnit);
        Circle(1, 95, 4.0f, 1.0f, 500.0f);  // 36 samples, 1 m each
        Hub().SetAltitude(c.fAltitude);
        Host host;
        host.Run();
        EXPECT_EQ(host.Page().Alt(), c.pcAlt);
        EXPECT_EQ(host.Page().Gain(), c.pcGain);
        EXPECT_EQ(host.Page().AltUnit(), c.pcUnit);
        EXPECT_EQ(host.Page().GainUnit(), c.pcUnit);
        if (c.fAltitude < 0.0f && c.byUnit == 0) {
            host.Save("ta_negative_altitude");
        }
    }
}

// Without a 3D fix a red cross covers the ring.
TEST_F(MiniPageThermalAssistantTest, RedCrossWithoutFix) {
    Hub().SetGPSStatus(model::sgNotValid);
    Host host;
    host.Run();
    host.Save("ta_no_fix");
    EXPECT_TRUE(host.Page().CrossShown());
    EXPECT_TRUE(pagetest::Near(host.Pixel(100, 100), 255, 0, 0, 20));
    Hub().SetGPSStatus(model::sg3D);
    s_uiClock += 1000;
    host.Run();
    EXPECT_FALSE(host.Page().CrossShown());
    EXPECT_FALSE(pagetest::Near(host.Pixel(100, 100), 255, 0, 0, 60));
}

// The page checks every 100 ms but redraws only when its clock moved by more than 499 ms.
TEST_F(MiniPageThermalAssistantTest, RedrawPacing) {
    Host host;
    host.Run(100);
    ProbeTAPage& rPage = host.Page();
    ASSERT_EQ(rPage.WindDir(), "000");
    Hub().SetWindDirection(common::Rad(90.0f));
    s_uiClock += 499;
    host.Run(100);
    EXPECT_EQ(rPage.WindDir(), "000");
    s_uiClock += 1;
    host.Run(100);
    EXPECT_EQ(rPage.WindDir(), "090");
}

// OK opens the options menu in the dialog frame; the knob then moves in the menu; its exit
// closes the frame and stores the options.
TEST_F(MiniPageThermalAssistantTest, OptionsMenu) {
    set::User& rUser = Hub().GetSettings()->GetUser();
    const bool bMc = rUser.GetThermalAssistant().IsMCColor();
    Host host;
    host.Run();
    dialog::AbstractDialog& rDialog = frontendtest::SharedDialog();
    EXPECT_FALSE(rDialog.isVisible());
    EXPECT_FALSE(host.Key('W'));  // the knob changes the page outside the menu

    EXPECT_TRUE(host.Key('C'));
    EXPECT_TRUE(rDialog.isVisible());
    EXPECT_TRUE(host.Page().IsMenuMode());
    EXPECT_TRUE(Hub().IsMenuMode());
    host.Run();
    host.Save("ta_options");
    // Auto switch, MacCready colours (toggled), beep offset, exit.
    EXPECT_TRUE(host.Key('S'));
    EXPECT_TRUE(host.Key('C'));
    EXPECT_TRUE(host.Key('S'));
    EXPECT_TRUE(host.Key('S'));
    EXPECT_TRUE(host.Key('C'));
    EXPECT_FALSE(rDialog.isVisible());
    EXPECT_FALSE(host.Page().IsMenuMode());
    EXPECT_FALSE(Hub().IsMenuMode());
    EXPECT_EQ(rUser.GetThermalAssistant().IsMCColor(), !bMc);
    EXPECT_FALSE(host.Key('W'));
    rUser.GetThermalAssistant().SetMCColor(bMc);
}

}  // namespace

namespace {

// In the whole front end: the thermal-assistant page second in the page order, OK opening
// its menu there, and page changes around it both ways.
TEST(MiniPageThermalAssistantFrontEnd, PageOrderAndMenu) {
    frontendtest::FrontEndHarness h;
    ASSERT_TRUE(h.RunUntilMain());
    pagetest::ResetHub();
    frontendtest::Device().SetPages(true, true, false, false);

    h.Press('S');
    ASSERT_TRUE(h.Shows<MiniPageThermalAssistantView>());
    h.Step(30);
    h.Save("frontend_ta");
    // The glider symbol left of the ring's centre, no wind panel.
    EXPECT_GT(h.Count(frontendtest::Rgb(255, 255, 255), 60, 150, 40, 20), 20);
    EXPECT_TRUE(pagetest::Near(h.Pixel(45, 110), 31, 51, 62, 8));

    h.Press('C');
    EXPECT_TRUE(frontendtest::SharedDialog().isVisible());
    h.Press('S');
    EXPECT_TRUE(h.Shows<MiniPageThermalAssistantView>());
    h.Press('S');
    h.Press('S');
    h.Press('C');  // exit row
    EXPECT_FALSE(frontendtest::SharedDialog().isVisible());

    h.Press('S');
    EXPECT_TRUE(h.Shows<MiniPageFlarmView>());
    h.Press('W');
    EXPECT_TRUE(h.Shows<MiniPageThermalAssistantView>());
    h.Press('W');
    EXPECT_TRUE(h.Shows<MiniPageMainView>());
    h.Press('W');
    EXPECT_TRUE(h.Shows<MiniPageSetupView>());
    h.Press('S');
    h.Press('S');
    EXPECT_TRUE(h.Shows<MiniPageThermalAssistantView>());
    pagetest::ResetHub();
}

}  // namespace
