// The FLARM warning overlay: the beam in the alarm's clock sector or the blinking ring
// without a bearing, the beep rhythm by level, obstacle and zone pictures, the distance,
// the relative altitude strip, the traffic icon, and alarms with values out of range.
#include "gui/src/widget/WidgetFlarmWarning.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/TextureMapper.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>

#include "Common/MathEx.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/widget/support/InstrumentTestSupport.h"

namespace {

using instrumenttest::Child;
using instrumenttest::Hub;
using instrumenttest::Narrow;
using instrumenttest::Rgb8;
using model::AbstractModel;

// Drawing order of the overlay's children.
enum {
    // The tests reach each child by its position in the overlay through Child, so if the overlay
    // adds or reorders children these values must move with it, or Get casts the wrong drawable.
    kBackground = 0,
    kSky,
    kGround,
    kTopMask,
    kBottomMask,
    kZeroLine,
    kAltMarker,
    kAltText,
    kWarning,
    kKind,
    kRadarImage,
    kBeam,
    kIcon,
    kRing,
    kDistance,
    kUnit,
    kZone
};

// The radar's centre on screen: the ring box at x 31, y 75 with its centre 85 px inside gives 31 +
// 85 = 116 and 75 + 85 = 160, which is also the beam's origo checked in the layout test.
const int kCentreX = 116;
const int kCentreY = 160;

// Red over any backdrop: the red channel well above the others.
bool IsRedDominated(Rgb8 c) {
    // Green and blue must each trail red by more than 60, so (200, 100, 100) counts and a whitish
    // (230, 220, 210) does not.
    return c.r > c.g + 60 && c.r > c.b + 60;
}

// Raise narrows level and type to int8_t and bearing, vertical and distance to int16_t, so the
// tables keep their values inside those ranges, -32768 and 32767 included. The tests give bearing
// 999 when they want an alarm with no bearing.
struct Alarm {
    int iLevel;
    int iType;
    int iBearing;
    int iVertical;
    int iDistance;
    int32_t iId;
};

class WidgetFlarmWarningTest : public ::testing::Test {
protected:
    // Reset runs first so the hub starts each test afresh; the overlay is the one
    // ApplicationObjects holds and it outlives the test, so its visibility is read before this
    // test touches it.
    WidgetFlarmWarningTest() {
        instrumenttest::Reset();
        m_pWarning = core::ApplicationObjects::GetInstance().GetFlarmWarning();
        m_bVisibleAtStart = m_pWarning->isVisible();
        m_display.Add(*m_pWarning);
    }
    // Hiding it means the next test's first Raise finds it hidden and lays it out anew; removing
    // it detaches the shared overlay from this test's display.
    ~WidgetFlarmWarningTest() override {
        m_pWarning->Hide();
        m_display.Remove(*m_pWarning);
    }

    // Sets the alarm and does what the screen host does: lay out and show the overlay when
    // hidden, then run one update that is due.
    void Raise(const Alarm& a) {
        AbstractModel::PFLAU rec;
        rec.m_iAlarmLevel = static_cast<int8_t>(a.iLevel);
        rec.m_iAlarmType = static_cast<int8_t>(a.iType);
        rec.m_iBearingRel = static_cast<int16_t>(a.iBearing);
        rec.m_iVerticalRel = static_cast<int16_t>(a.iVertical);
        rec.m_iDistanceRel = static_cast<int16_t>(a.iDistance);
        rec.m_uiId = a.iId;
        Hub().SetFlarmWarning(&rec);
        // Layout happens only while hidden, so a second Raise in one test updates the shown
        // overlay without sizing or invalidating it again.
        if (!m_pWarning->isVisible()) {
            m_pWarning->SetSize(320, 320);
            m_pWarning->Show();
            m_pWarning->invalidate();
        }
        // Advance(1000) moves the test clock a second on and gives the new time, more than the
        // longest refresh interval these tests see (330 ms), so this update is due.
        m_pWarning->Update(instrumenttest::Advance(1000));
    }

    // Raises the alarm and, when the blink left the beam dark, runs the next update.
    void RaiseWithBeamOn(const Alarm& a) {
        Raise(a);
        // The beam blinks, so the update a second on may land on its dark phase; one more second's
        // update is expected to light it before it is measured.
        if (!Visible(kBeam)) {
            m_pWarning->Update(instrumenttest::Advance(1000));
        }
    }

    // Only the id and aircraft type are set: the icon test finds a record by id and reads its
    // type.
    void AddTraffic(uint32_t uiId, int iType) {
        AbstractModel::PFLAA rec;
        rec.m_uiId = uiId;
        rec.m_iAircraftType = static_cast<int8_t>(iType);
        Hub().SetFlarmObject(&rec);
    }

    template <typename T>
    T& Get(int i) {
        return Child<T>(*m_pWarning, i);
    }
    bool Visible(int i) { return Child<touchgfx::Drawable>(*m_pWarning, i).isVisible(); }
    std::string Text(int i) { return Narrow(Get<touchgfx::TextAreaWithOneWildcard>(i).getWildcard()); }
    touchgfx::TypedTextId TextId(int i) { return Get<touchgfx::TextArea>(i).getTypedText().getId(); }

    // The pixel fD px from the radar centre in screen direction fDeg (clockwise from up).
    Rgb8 FromCentre(float fDeg, float fD) {
        // x grows with sin and y shrinks with cos because screen y runs down; fDeg 90 and fD 55
        // give (171, 160), straight right of the centre.
        const float fRad = common::Rad(fDeg);
        return m_display.At(static_cast<int>(std::floor(kCentreX + fD * std::sin(fRad))),
                            static_cast<int>(std::floor(kCentreY - fD * std::cos(fRad))));
    }

    void Draw(const std::string& name) {
        m_display.Redraw();
        m_display.Save(name);
    }

    instrumenttest::Display m_display;
    widget::WidgetFlarmWarning* m_pWarning = nullptr;
    // Starts true so the hidden-at-start check passes only when the constructor saw the overlay
    // hidden.
    bool m_bVisibleAtStart = true;
};

TEST_F(WidgetFlarmWarningTest, RegistryHoldsOneOverlayHiddenUntilShown) {
    ASSERT_NE(nullptr, m_pWarning);
    EXPECT_EQ(m_pWarning, core::ApplicationObjects::GetInstance().GetFlarmWarning());
    EXPECT_FALSE(m_bVisibleAtStart);
    m_pWarning->Show();
    EXPECT_TRUE(m_pWarning->isVisible());
    m_pWarning->Hide();
    EXPECT_FALSE(m_pWarning->isVisible());
}

TEST_F(WidgetFlarmWarningTest, LayoutPlacesTheGroupsAsOnTheDisplay) {
    Raise({1, 1, 0, 0, 500, 1});
    EXPECT_EQ(320, m_pWarning->getWidth());
    EXPECT_EQ(320, m_pWarning->getHeight());
    const touchgfx::Circle& rRing = Get<touchgfx::Circle>(kRing);
    EXPECT_EQ(31, rRing.getX());
    EXPECT_EQ(75, rRing.getY());
    EXPECT_EQ(170, rRing.getWidth());
    // The no-bearing test probes radius 83 for the ring's red.
    EXPECT_EQ(85.0f, rRing.getCenterX());
    EXPECT_EQ(83.0f, rRing.getRadius());
    EXPECT_EQ(31, Get<touchgfx::Image>(kRadarImage).getX());
    EXPECT_EQ(75, Get<touchgfx::Image>(kRadarImage).getY());
    const touchgfx::Image& rTop = Get<touchgfx::Image>(kTopMask);
    const touchgfx::Image& rBottom = Get<touchgfx::Image>(kBottomMask);
    EXPECT_EQ(-1, rTop.getY());
    // 2x + width = 320 centres the top mask on the overlay; it starts one pixel above the top, and
    // the bottom mask ends one pixel below the bottom.
    EXPECT_EQ(320, 2 * rTop.getX() + rTop.getWidth());
    EXPECT_EQ(321, rBottom.getY() + rBottom.getHeight());
    const touchgfx::Image& rMarker = Get<touchgfx::Image>(kAltMarker);
    EXPECT_EQ(268, rMarker.getX() + rMarker.getWidth() / 2);
    const touchgfx::TextureMapper& rBeam = Get<touchgfx::TextureMapper>(kBeam);
    // 232 px is twice kCentreX, and the origo at (116, 160) makes the beam turn about the radar
    // centre.
    EXPECT_EQ(232, rBeam.getWidth());
    EXPECT_EQ(116.0f, rBeam.getOrigoX());
    EXPECT_EQ(160.0f, rBeam.getOrigoY());
    EXPECT_EQ(T_W_FL_WARNING, TextId(kWarning));
}

struct BearingCase {
    int iBearing;
    float fSector;  // degrees clockwise from straight ahead
    const char* pcName;
};

TEST_F(WidgetFlarmWarningTest, BeamPointsToTheClockSectorOfTheBearing) {
    AddTraffic(0x111, 1);
    // Sectors are 30 degrees wide and a bearing halfway between two rounds up: -15 goes to 0, +15
    // to 30, -165 (-5.5 sectors) to -150, written 210, and 165 to 180; -180 and 180 both give 180.
    const BearingCase aCases[] = {
        {0, 0, "ahead"},          {-20, 330, "eleven"},    {20, 30, "one"},        {-15, 0, "minus15_ahead"},
        {14, 0, "plus14_ahead"},  {15, 30, "plus15_one"},  {90, 90, "three"},      {-90, 270, "nine"},
        {180, 180, "six_plus"},   {-180, 180, "six_minus"}, {-165, 210, "seven"},  {165, 180, "six_near"},
    };
    for (const BearingCase& c : aCases) {
        SCOPED_TRACE(c.pcName);
        // Level 2 and type 1 make a traffic alarm, and id 0x111 matches the record added above, so
        // the icon is drawn.
        RaiseWithBeamOn({2, 1, c.iBearing, 100, 800, 0x111});
        ASSERT_TRUE(Visible(kBeam));
        EXPECT_FALSE(Visible(kRing));
        const float fAngle = Get<touchgfx::TextureMapper>(kBeam).getZAngle();
        // Comparing sine and cosine rather than the angle lets 330 degrees match a z angle of -30
        // degrees or any other full turn of it.
        EXPECT_NEAR(std::sin(common::Rad(c.fSector)), std::sin(fAngle), 1e-4f);
        EXPECT_NEAR(std::cos(common::Rad(c.fSector)), std::cos(fAngle), 1e-4f);
        Draw(std::string("flarm_bearing_") + c.pcName);
        // Probes 55 px out: in the beam, opposite it and a quarter turn beside it, so a beam
        // turned the other way or drawn too wide fails.
        EXPECT_TRUE(IsRedDominated(FromCentre(c.fSector, 55))) << "beam";
        EXPECT_FALSE(IsRedDominated(FromCentre(c.fSector + 180, 55))) << "opposite";
        EXPECT_FALSE(IsRedDominated(FromCentre(c.fSector + 90, 55))) << "beside";

        // The traffic icon sits 80 px out in the same sector.
        const touchgfx::Image& rIcon = Get<touchgfx::Image>(kIcon);
        EXPECT_TRUE(rIcon.isVisible());
        const float fRad = common::Rad(c.fSector);
        // static_cast<int> drops the fraction toward zero; for sector 30 the icon centre is 116 +
        // 40 = 156 across and 160 - 69 = 91 down, since 80 cos 30 is 69.28.
        EXPECT_EQ(kCentreX + static_cast<int>(80.0f * std::sin(fRad)), rIcon.getX() + rIcon.getWidth() / 2);
        EXPECT_EQ(kCentreY - static_cast<int>(80.0f * std::cos(fRad)), rIcon.getY() + rIcon.getHeight() / 2);
    }
}

TEST_F(WidgetFlarmWarningTest, LevelSetsBeepsAndBlinkRhythm) {
    struct Case {
        int iLevel;
        int iReps;
        int iPeriod;
    };
    // Levels outside 1..3 are taken as the nearest one.
    const Case aCases[] = {{1, 2, 330}, {2, 4, 165}, {3, 5, 110}, {0, 2, 330}, {-4, 2, 330}, {7, 5, 110}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.iLevel);
        RaiseWithBeamOn({c.iLevel, 1, 40, 0, 300, 5});
        EXPECT_EQ(100, Hub().GetBeepVolume());
        EXPECT_EQ(c.iReps, Hub().GetBeepRepetitions());
        EXPECT_EQ(c.iPeriod, Hub().GetBeepPeriod());
        EXPECT_TRUE(Hub().ShouldBeep());
        // The overlay asks for updates at the beep period, so each blink step gets its own update.
        EXPECT_EQ(static_cast<uint32_t>(c.iPeriod), m_pWarning->GetRefreshInterval());

        // The beam blinks with the beep period.
        const uint32_t t0 = instrumenttest::Now();
        EXPECT_TRUE(Visible(kBeam));
        // A time one short of the period leaves the beam lit; at exactly one period it goes dark
        // and at two it is lit again.
        m_pWarning->Update(t0 + c.iPeriod - 1);
        EXPECT_TRUE(Visible(kBeam));
        m_pWarning->Update(t0 + c.iPeriod);
        EXPECT_FALSE(Visible(kBeam));
        m_pWarning->Update(t0 + 2 * c.iPeriod);
        EXPECT_TRUE(Visible(kBeam));
        // Moves the clock past the times just handed to Update, so the next case's Raise never
        // gives an earlier time than the overlay has seen.
        instrumenttest::Advance(3 * c.iPeriod);
    }
}

TEST_F(WidgetFlarmWarningTest, NoBearingBlinksTheRingAndKeepsTheDistance) {
    // An alert zone first hides the distance.
    Raise({2, 0x45, 999, 0, 0, 9});
    EXPECT_FALSE(Visible(kDistance));

    // Bearing 999 at level 3 makes the blinking ring at 110 ms, and the distance hidden by the
    // zone alarm before comes back.
    Raise({3, 1, 999, -40, 250, 9});
    EXPECT_TRUE(Visible(kRing));
    EXPECT_FALSE(Visible(kBeam));
    EXPECT_FALSE(Visible(kIcon));
    EXPECT_FALSE(Visible(kZone));
    EXPECT_TRUE(Visible(kRadarImage));
    EXPECT_TRUE(Visible(kDistance));
    EXPECT_TRUE(Visible(kUnit));
    // The traffic layout puts the distance at y 116 and its unit at 186; an obstacle moves them
    // down to 153 and 221.
    EXPECT_EQ(116, Get<touchgfx::TextArea>(kDistance).getY());
    EXPECT_EQ(186, Get<touchgfx::TextArea>(kUnit).getY());
    EXPECT_EQ("250", Text(kDistance));
    EXPECT_EQ(T_W_FL_TYPE_TRAFIC, TextId(kKind));
    const touchgfx::Circle& rRing = Get<touchgfx::Circle>(kRing);
    EXPECT_EQ(5.0f, rRing.getLineWidth());
    EXPECT_EQ(0.0f, rRing.getArcStart());
    EXPECT_EQ(360.0f, rRing.getArcEnd());
    EXPECT_EQ(110u, m_pWarning->GetRefreshInterval());

    Draw("flarm_no_bearing");
    // Eight probes on radius 83, the ring's own, are red while it is lit; 60 px in there is no
    // beam.
    for (int iDeg = 0; iDeg < 360; iDeg += 45) {
        EXPECT_TRUE(IsRedDominated(FromCentre(static_cast<float>(iDeg), 83))) << iDeg;
    }
    EXPECT_FALSE(IsRedDominated(FromCentre(0, 60)));

    // One period later the ring is off; the display is redrawn before its pixel at three o'clock
    // is read, as the last Draw still shows it lit.
    m_pWarning->Update(instrumenttest::Advance(110));
    EXPECT_FALSE(Visible(kRing));
    m_display.Redraw();
    EXPECT_FALSE(IsRedDominated(FromCentre(90, 83)));
    m_pWarning->Update(instrumenttest::Advance(110));
    EXPECT_TRUE(Visible(kRing));
}

TEST_F(WidgetFlarmWarningTest, ObstacleShowsItsPictureAndTheDistanceLower) {
    // Type 3 is an obstacle; the distance is given negative and shown as 1234 without sign, and
    // bearing 10 draws no beam.
    Raise({2, 3, 10, 30, -1234, 77});
    const touchgfx::Image& rPicture = Get<touchgfx::Image>(kRadarImage);
    EXPECT_EQ(BITMAP_P_FL_OBSTACLE_ID, rPicture.getBitmapId());
    // The obstacle picture moves the radar image from (31, 75) to (50, 71); the traffic raise
    // below must put it back.
    EXPECT_EQ(50, rPicture.getX());
    EXPECT_EQ(71, rPicture.getY());
    EXPECT_TRUE(rPicture.isVisible());
    EXPECT_EQ(T_W_FL_TYPE_OBSTACLE, TextId(kKind));
    EXPECT_EQ(153, Get<touchgfx::TextArea>(kDistance).getY());
    EXPECT_EQ(221, Get<touchgfx::TextArea>(kUnit).getY());
    EXPECT_EQ("1234", Text(kDistance));
    EXPECT_EQ("m", Text(kUnit));
    EXPECT_TRUE(Visible(kDistance));
    EXPECT_FALSE(Visible(kBeam));
    EXPECT_FALSE(Visible(kRing));
    EXPECT_FALSE(Visible(kIcon));
    EXPECT_FALSE(Visible(kZone));
    // An obstacle at level 2 refreshes every 330 ms, not the 165 ms a traffic alarm of that level
    // uses.
    EXPECT_EQ(330u, m_pWarning->GetRefreshInterval());
    Draw("flarm_obstacle");
    for (int iDeg = 0; iDeg < 360; iDeg += 45) {
        EXPECT_FALSE(IsRedDominated(FromCentre(static_cast<float>(iDeg), 83))) << "no ring at " << iDeg;
    }
    EXPECT_FALSE(IsRedDominated(FromCentre(10, 55))) << "no beam";

    // Back to traffic: the radar circle returns to its place.
    Raise({2, 1, 10, 30, 400, 77});
    EXPECT_EQ(BITMAP_P_FL_W_CIRCLE_ID, rPicture.getBitmapId());
    EXPECT_EQ(31, rPicture.getX());
    EXPECT_EQ(75, rPicture.getY());
    EXPECT_EQ(116, Get<touchgfx::TextArea>(kDistance).getY());
}

TEST_F(WidgetFlarmWarningTest, AlertZoneShowsItsNameWithoutDistance) {
    // Distance 300 is given but not shown: the zone alarm hides it.
    Raise({1, 0x45, 999, 0, 300, 3});
    EXPECT_EQ(T_W_FL_TYPE_ZONE, TextId(kKind));
    EXPECT_EQ(T_F_ZONE_WINCH, TextId(kZone));
    EXPECT_TRUE(Visible(kZone));
    EXPECT_FALSE(Visible(kDistance));
    EXPECT_FALSE(Visible(kUnit));
    EXPECT_FALSE(Visible(kRadarImage));
    EXPECT_FALSE(Visible(kIcon));
    EXPECT_FALSE(Visible(kBeam));
    EXPECT_FALSE(Visible(kRing));
    EXPECT_EQ(330u, m_pWarning->GetRefreshInterval());
    Draw("flarm_zone_winch");
}

TEST_F(WidgetFlarmWarningTest, AlertZoneTexts) {
    struct Case {
        int iType;
        touchgfx::TypedTextId id;
    };
    // Only 0x41 to 0x48, 0x7E and 0x7F have names; the neighbours 0x40 and 0x49, a small type such
    // as 16 and -1 all fall to the unknown text.
    const Case aCases[] = {
        {0x41, T_F_ZONE_SKYDIVER}, {0x42, T_F_ZONE_AD},        {0x43, T_F_ZONE_MILITARY},  {0x44, T_F_ZONE_KITE},
        {0x45, T_F_ZONE_WINCH},    {0x46, T_F_ZONE_RC},        {0x47, T_F_ZONE_UAS},       {0x48, T_F_ZONE_AEROBATIC},
        {0x7E, T_F_ZONE_DANGER},   {0x7F, T_F_ZONE_PROHIBITED}, {0x40, T_F_ZONE_UNKNOWN},  {16, T_F_ZONE_UNKNOWN},
        {0x49, T_F_ZONE_UNKNOWN},  {-1, T_F_ZONE_UNKNOWN},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(c.id, widget::WidgetFlarmWarning::GetAlertZoneText(static_cast<int8_t>(c.iType))) << c.iType;
    }
}

TEST_F(WidgetFlarmWarningTest, IconComesFromTheAlarmsOwnTrafficRecord) {
    AddTraffic(0x200, 2);  // a plane in slot 0
    AddTraffic(0x300, 3);
    AddTraffic(0x400, 7);
    AddTraffic(0x500, 1);
    struct Case {
        int32_t iId;
        touchgfx::BitmapId id;
    };
    // Each id is found among the records above and its type picks the bitmap: 2 PLANE, 3 HEL, 7
    // PARA, 1 GLD; 12345 has no record and gets GLD.
    const Case aCases[] = {
        {0x200, BITMAP_P_FL_I_PLANE_ID}, {0x300, BITMAP_P_FL_I_HEL_ID}, {0x400, BITMAP_P_FL_I_PARA_ID},
        {0x500, BITMAP_P_FL_I_GLD_ID},   {12345, BITMAP_P_FL_I_GLD_ID},
    };
    for (const Case& c : aCases) {
        Raise({1, 1, 60, 0, 100, c.iId});
        EXPECT_EQ(c.id, Get<touchgfx::Image>(kIcon).getBitmapId()) << c.iId;
    }
    Draw("flarm_icon_unknown_id");

    // Types 2, 5, 8 and 9 share PLANE, 4 takes PARA like 7, and 0 and 15 take GLD like 1.
    const int aPlane[] = {2, 5, 8, 9};
    for (int iType : aPlane) {
        EXPECT_EQ(BITMAP_P_FL_I_PLANE_ID, widget::WidgetFlarmWarning::GetTrafficBitmap(static_cast<int8_t>(iType)));
    }
    EXPECT_EQ(BITMAP_P_FL_I_PARA_ID, widget::WidgetFlarmWarning::GetTrafficBitmap(4));
    EXPECT_EQ(BITMAP_P_FL_I_GLD_ID, widget::WidgetFlarmWarning::GetTrafficBitmap(0));
    EXPECT_EQ(BITMAP_P_FL_I_GLD_ID, widget::WidgetFlarmWarning::GetTrafficBitmap(15));
}

TEST_F(WidgetFlarmWarningTest, AltitudeStripShowsAboveOrBelow) {
    struct Case {
        int iVertical;
        int iMarkerY;
        int iTextY;
        const char* pcText;
    };
    // Six bands: above 150 m marker y 50, 76 to 150 y 85, 1 to 75 y 110, 0 to -74 y 157, -75 to
    // -149 y 190, -150 and below y 220. The text has no sign, and -32768 shows as 32768.
    const Case aCases[] = {
        {400, 50, 88, "400m"},   {151, 50, 88, "151m"},   {150, 85, 123, "150m"},  {80, 85, 123, "80m"},
        {76, 85, 123, "76m"},    {75, 110, 85, "75m"},    {1, 110, 85, "1m"},      {0, 157, 200, "0m"},
        {-74, 157, 200, "74m"},  {-75, 190, 165, "75m"},  {-149, 190, 165, "149m"}, {-150, 220, 195, "150m"},
        {-32768, 220, 195, "32768m"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.iVertical);
        Raise({1, 1, 0, c.iVertical, 100, 1});
        EXPECT_EQ(c.iMarkerY, Get<touchgfx::Image>(kAltMarker).getY());
        EXPECT_EQ(c.iTextY, Get<touchgfx::TextArea>(kAltText).getY());
        EXPECT_EQ(c.pcText, Text(kAltText));
    }
}

TEST_F(WidgetFlarmWarningTest, TrafficAboveDrawsTheMarkerOnTheSky) {
    Raise({2, 1, 20, 80, 650, 1});
    Draw("flarm_traffic_above");
    // Marker in the sky above the zero line, the ground below it bare.
    const touchgfx::Image& rMarker = Get<touchgfx::Image>(kAltMarker);
    EXPECT_EQ(85, rMarker.getY());
    const auto isSky = [](Rgb8 c) { return c.b > 200 && c.r < 40; };
    const auto isGround = [](Rgb8 c) { return c.r > 150 && c.g > 80 && c.g < 140 && c.b < 40; };
    // Count takes the pixels of the 52 by 52 square at (242, 85) that pass the test; fewer than
    // three quarters still sky means the marker covers at least a quarter of it.
    EXPECT_LT(m_display.Count(242, 85, 52, 52, isSky), 52 * 52 * 3 / 4) << "marker covers the sky";
    // The same square at y 200 is ground in every pixel: nothing is drawn below the zero line for
    // traffic above.
    EXPECT_EQ(52 * 52, m_display.Count(242, 200, 52, 52, isGround)) << "nothing on the ground";
    EXPECT_EQ("650", Text(kDistance));
}

TEST_F(WidgetFlarmWarningTest, FeetAreShownWithoutSign) {
    // The first unit set to 1 switches altitudes to feet; -300 m becomes 984 ft (300 / 0.3048 =
    // 984.25) and lies in the lowest band, marker y 220.
    instrumenttest::SetUnits(1, 0, 0);
    Raise({2, 1, -60, -300, 900, 1});
    EXPECT_EQ("984ft", Text(kAltText));
    EXPECT_EQ(220, Get<touchgfx::Image>(kAltMarker).getY());
    EXPECT_EQ("m", Text(kUnit));  // the distance stays in metres
    Draw("flarm_below_feet");
}

TEST_F(WidgetFlarmWarningTest, BearingsOutsideTheHalfCircleStayOnTheDial) {
    // Not sent by a FLARM; the sector is still one of the clock's.
    const int aBearings[] = {360, -360, 720, 32767, -32768};
    for (int iBearing : aBearings) {
        SCOPED_TRACE(iBearing);
        Raise({1, 1, iBearing, 0, 100, 1});
        const float fAngle = Get<touchgfx::TextureMapper>(kBeam).getZAngle();
        // The remainder of the angle's size by 30 degrees lies near 0 or near 30 degrees when it
        // sits on a sector, allowing rounding either side.
        const float fSector = std::fmod(std::fabs(fAngle), common::Rad(30.0f));
        EXPECT_TRUE(fSector < 1e-3f || common::Rad(30.0f) - fSector < 1e-3f);
        const touchgfx::Image& rIcon = Get<touchgfx::Image>(kIcon);
        const int iDx = rIcon.getX() + rIcon.getWidth() / 2 - kCentreX;
        const int iDy = rIcon.getY() + rIcon.getHeight() / 2 - kCentreY;
        // The icon centre must lie 80 px out; the 1.5 px slack covers truncating both coordinates.
        EXPECT_NEAR(80.0, std::sqrt(static_cast<double>(iDx * iDx + iDy * iDy)), 1.5);
    }
}

}  // namespace
