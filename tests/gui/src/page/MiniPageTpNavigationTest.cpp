#include "gui/src/page/MiniPageTpNavigation.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <touchgfx/Color.hpp>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Settings.h"
#include "Common/Format.h"
#include "gui/src/page/support/PageTestSupport.h"

namespace {

using pagetest::Device;
using pagetest::Narrow;
using pagetest::PageScreen;
using pagetest::PlaceTurnpoint;
using pagetest::Rgb8;

// The page with its drawables open to the checks.
class TpPage : public page::MiniPageTpNavigation {
public:
    using MiniPageTpNavigation::m_aCircles;
    using MiniPageTpNavigation::m_acFG;
    using MiniPageTpNavigation::m_acHeader;
    using MiniPageTpNavigation::m_acZoom;
    using MiniPageTpNavigation::m_aLineNoFix;
    using MiniPageTpNavigation::m_aTxtDir;
    using MiniPageTpNavigation::m_lineSel;
    using MiniPageTpNavigation::m_tpSymbol;
    using MiniPageTpNavigation::m_txtZoom;

    // Centre of the turnpoint dot.
    int DotX() const { return m_tpSymbol.getX() + m_tpSymbol.getWidth() / 2; }
    int DotY() const { return m_tpSymbol.getY() + m_tpSymbol.getHeight() / 2; }
    bool RingShown(int iRadius) const {
        for (const touchgfx::Circle& c : m_aCircles) {
            if (static_cast<int>(c.getRadius()) == iRadius) {
                return c.isVisible();
            }
        }
        return false;
    }
};

typedef PageScreen<TpPage> TpScreen;

bool IsLight(const Rgb8& c) {
    return c.r > 140 && c.g > 140 && c.b > 140;
}

class MiniPageTpNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { pagetest::ResetModel(); }

    static void SetStoredZoom(uint32_t ui) { Device().GetSettings()->GetUser().SetTPZoom(ui); }
    static void SetTrackDeg(float fDeg) { Device().SetGpsTrack(fDeg * 3.14159265f / 180.0f); }

    // Every screen of a test on the same objects, fresh for the test.
    frontendtest::ObjectsRun m_run;
};

// ---------------------------------------------------------------------------
// Range.

struct ZoomCase {
    uint32_t uiStored;
    uint16_t uiRange;
    const char* pcLabel;
    bool bThirds;  // rings 80 and 40; else the ring of 60
};

TEST_F(MiniPageTpNavigationTest, StoredRangeGivesNumberAndRingsAndBadValuesFallBackToTheFactoryRange) {
    const ZoomCase aCases[] = {
        {20000, 20000, "20", false}, {30000, 30000, "30", true}, {5000, 5000, "5", false},
        {3, 3000, "3", true},        {1000, 1000, "1", false},   {20400, 20000, "20", false},
        {0, 20000, "20", false},     {70000, 20000, "20", false}, {999, 20000, "20", false},
        {66, 20000, "20", false},    {0xFFFFFFFFu, 20000, "20", false}, {4500, 4000, "4", false},
        {30999, 30000, "30", true},  {31000, 20000, "20", false},
    };
    for (const ZoomCase& c : aCases) {
        SetStoredZoom(c.uiStored);
        TpScreen s;
        s.Run();
        SCOPED_TRACE(c.uiStored);
        EXPECT_EQ(c.uiRange, s.Page().GetZoom());
        EXPECT_EQ(c.pcLabel, Narrow(s.Page().m_acZoom));
        EXPECT_TRUE(s.Page().RingShown(120));
        EXPECT_EQ(c.bThirds, s.Page().RingShown(80));
        EXPECT_EQ(c.bThirds, s.Page().RingShown(40));
        EXPECT_EQ(!c.bThirds, s.Page().RingShown(60));
        // The rings on the display, left of the glider.
        EXPECT_GT(s.Count(37, 158, 6, 4, IsLight), 0);
        EXPECT_EQ(c.bThirds, s.Count(77, 158, 6, 4, IsLight) > 0);
        EXPECT_EQ(c.bThirds, s.Count(117, 158, 6, 4, IsLight) > 0);
        EXPECT_EQ(!c.bThirds, s.Count(97, 158, 6, 4, IsLight) > 0);
        if (c.uiStored == 20000) {
            s.Save("tp-factory-range");
        }
    }
}

// ---------------------------------------------------------------------------
// Turnpoint position.

struct PlaceCase {
    float fEast;
    float fNorth;
    float fTrackDeg;
    int iDx;
    int iDy;
};

TEST_F(MiniPageTpNavigationTest, TurnpointDotLiesAtItsBearingRelativeToTheTrackAndItsDistanceInRange) {
    // Range 5 km: 2 km is 48 px from the centre.
    const PlaceCase aCases[] = {
        {0.0f, 2000.0f, 0.0f, 0, -48},     // ahead
        {2000.0f, 0.0f, 90.0f, 0, -48},    // east while flying east: ahead
        {0.0f, 2000.0f, 90.0f, -48, 0},    // north while flying east: left
        {0.0f, -2000.0f, 90.0f, 48, 0},    // south while flying east: right
        {-2000.0f, 0.0f, 0.0f, -48, 0},    // west while flying north: left
        {0.0f, -2000.0f, 0.0f, 0, 48},     // behind
        {1414.2f, 1414.2f, 0.0f, 34, -34}, // north-east, 45 degrees
    };
    SetStoredZoom(5000);
    for (const PlaceCase& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.fEast << "/" << c.fNorth << " track " << c.fTrackDeg);
        SetTrackDeg(c.fTrackDeg);
        PlaceTurnpoint("Hilltop", c.fEast, c.fNorth, 300.0f);
        ASSERT_NEAR(2000.0f, Device().GetDistanceTp(true), 2.0f);
        TpScreen s;
        s.Run();
        const TpPage& p = s.Page();
        EXPECT_TRUE(p.m_tpSymbol.isVisible());
        EXPECT_TRUE(p.m_lineSel.isVisible());
        // Bearing and track count in whole degrees, truncated: a bearing a hair below a whole
        // degree may move the dot by a pixel.
        EXPECT_NEAR(160 + c.iDx, p.DotX(), 1);
        EXPECT_NEAR(160 + c.iDy, p.DotY(), 1);
        EXPECT_EQ(160.0f, p.m_lineSel.getStartX());
        EXPECT_EQ(160.0f, p.m_lineSel.getStartY());
        EXPECT_EQ(static_cast<float>(p.DotX()), p.m_lineSel.getEndX());
        EXPECT_EQ(static_cast<float>(p.DotY()), p.m_lineSel.getEndY());
        // The yellow dot on the display: a few pixels around its centre, beside the line.
        const int x = 160 + c.iDx;
        const int y = 160 + c.iDy;
        EXPECT_GE(s.Count(x - 4, y - 4, 9, 9, pagetest::IsYellow), 40);
        if (c.fNorth == 2000.0f && c.fTrackDeg == 0.0f) {
            // The line runs from the glider to the dot.
            EXPECT_TRUE(pagetest::IsYellow(s.At(159, 132)));
            EXPECT_TRUE(pagetest::IsYellow(s.At(160, 132)));
            EXPECT_FALSE(pagetest::IsYellow(s.At(150, 132)));
            s.Save("tp-2km-ahead-range-5");
        }
    }
}

TEST_F(MiniPageTpNavigationTest, HeaderShowsTheTurnpointNameAndTheBottomItsFinalGlide) {
    SetStoredZoom(5000);
    PlaceTurnpoint("Hilltop", 0.0f, 2000.0f, 300.0f);
    const std::string metres = std::string(common::Format(Device().GetFGTp(false), 0)) + "m";
    {
        TpScreen s;
        s.Run();
        EXPECT_EQ("Hilltop", Narrow(s.Page().m_acHeader));
        EXPECT_EQ(metres, Narrow(s.Page().m_acFG));
        // Green name at the top, white height at the bottom, centred.
        EXPECT_GT(s.Count(110, 34, 100, 20, pagetest::IsGreen), 20);
        EXPECT_GT(s.Count(125, 254, 70, 22, pagetest::IsWhitish), 20);
        EXPECT_EQ(0, s.Count(110, 254, 15, 22, pagetest::IsWhitish));
        EXPECT_EQ(0, s.Count(195, 254, 15, 22, pagetest::IsWhitish));
    }
    // In feet the same height converted, with its unit.
    pagetest::SetUnits(0, 1);
    const std::string feet = std::string(common::Format(Device().GetFGTp(false), 0)) + "ft";
    TpScreen s;
    s.Run();
    EXPECT_EQ(feet, Narrow(s.Page().m_acFG));
    EXPECT_NE(metres, feet);
}

TEST_F(MiniPageTpNavigationTest, LongNameIsCutToFifteenCharacters) {
    PlaceTurnpoint("ABCDEFGHIJKLMNOPQRS", 0.0f, 2000.0f, 0.0f);
    TpScreen s;
    s.Run();
    const std::string name = Narrow(s.Page().m_acHeader);
    EXPECT_LE(name.size(), 15u);
    EXPECT_EQ(std::string(Device().GetSettings()->GetNavigation().GetActiveTp().GetName()).substr(0, 15), name);
}

// ---------------------------------------------------------------------------
// Units: range test and radius in the user's distance unit.

struct UnitCase {
    uint8_t byUnit;
    float fUnitMetres;
};

TEST_F(MiniPageTpNavigationTest, EveryDistanceUnitDrawsTheSameDistanceInItsUnitAtTheSamePlace) {
    const UnitCase aCases[] = {{0, 1000.0f}, {1, 1852.0f}, {2, 1609.344f}};
    SetStoredZoom(20000);
    for (const UnitCase& c : aCases) {
        SCOPED_TRACE(static_cast<int>(c.byUnit));
        pagetest::SetUnits(c.byUnit, 0);
        // 15 units ahead: inside the range of 20 units (beyond 20 km for miles), 90 px out.
        PlaceTurnpoint("Inside", 0.0f, 15.0f * c.fUnitMetres, 0.0f);
        {
            TpScreen s;
            s.Run();
            EXPECT_TRUE(s.Page().m_tpSymbol.isVisible());
            EXPECT_EQ(160, s.Page().DotX());
            EXPECT_EQ(70, s.Page().DotY());
            EXPECT_GE(s.Count(156, 66, 9, 9, pagetest::IsYellow), 40);
            if (c.byUnit == 1) {
                s.Save("tp-15nm-range-20nm");
            }
        }
        // 25 units away: beyond the range; no dot, the line reaches past the outer ring.
        PlaceTurnpoint("Beyond", -25.0f * c.fUnitMetres, 0.0f, 0.0f);
        TpScreen s;
        s.Run();
        EXPECT_FALSE(s.Page().m_tpSymbol.isVisible());
        EXPECT_TRUE(s.Page().m_lineSel.isVisible());
        EXPECT_EQ(0.0f, s.Page().m_lineSel.getEndX());
        EXPECT_EQ(160.0f, s.Page().m_lineSel.getEndY());
        EXPECT_TRUE(pagetest::IsYellow(s.At(80, 160)));
        if (c.byUnit == 0) {
            s.Save("tp-25km-beyond-range-20");
        }
    }
}

// ---------------------------------------------------------------------------
// Empty and bad states.

TEST_F(MiniPageTpNavigationTest, WithoutFixTheRedCrossLiesOverTheRoseAndTheTurnpointStillShows) {
    SetStoredZoom(5000);
    PlaceTurnpoint("Hilltop", 0.0f, 2000.0f, 300.0f);
    Device().SetGPSStatus(model::sgNotValid);
    TpScreen s;
    s.Run();
    EXPECT_TRUE(s.Page().m_aLineNoFix[0].isVisible());
    EXPECT_TRUE(s.Page().m_aLineNoFix[1].isVisible());
    EXPECT_TRUE(pagetest::IsRed(s.At(100, 100)));
    EXPECT_TRUE(pagetest::IsRed(s.At(220, 100)));
    EXPECT_GE(s.Count(156, 108, 9, 9, pagetest::IsYellow), 30);
    s.Save("tp-no-fix");

    // The fix comes back: the cross goes at the next refresh.
    Device().SetGPSStatus(model::sg3D);
    s.Run();
    EXPECT_FALSE(s.Page().m_aLineNoFix[0].isVisible());
    EXPECT_FALSE(pagetest::IsRed(s.At(100, 100)));
}

TEST_F(MiniPageTpNavigationTest, WithoutTurnpointThePageShowsOnlyTheRose) {
    // No active turnpoint, no fix, a stored range of 0.
    SetStoredZoom(0);
    Device().SetGPSStatus(model::sgNotValid);
    TpScreen s;
    s.Run();
    const TpPage& p = s.Page();
    EXPECT_EQ(20000, p.GetZoom());
    EXPECT_FALSE(p.m_tpSymbol.isVisible());
    EXPECT_FALSE(p.m_lineSel.isVisible());
    EXPECT_EQ("", Narrow(p.m_acHeader));
    EXPECT_EQ("", Narrow(p.m_acFG));
    EXPECT_EQ(0, s.Count(30, 30, 260, 260, pagetest::IsYellow));
    EXPECT_EQ(0, s.Count(110, 254, 100, 22, pagetest::IsWhitish));
    EXPECT_TRUE(p.RingShown(120));
    s.Save("tp-no-turnpoint");

    // A turnpoint set later shows at the next refresh.
    PlaceTurnpoint("Later", 0.0f, 10000.0f, 0.0f);
    s.Run();
    EXPECT_TRUE(p.m_tpSymbol.isVisible());
    EXPECT_EQ(100, p.DotY());
}

TEST_F(MiniPageTpNavigationTest, CompassLettersTurnWithTheTrack) {
    // Letters 98 px from the centre (120 - 12 - 21 / 2), N, E, S, W turned by minus the track.
    const struct {
        float fTrack;
        int aiX[4];  // horizontal centres of N, E, S, W
    } aCases[] = {
        {0.0f, {160, 258, 160, 62}},
        {90.0f, {62, 160, 258, 160}},
        {45.0f, {91, 229, 229, 91}},
    };
    for (const auto& c : aCases) {
        SetTrackDeg(c.fTrack);
        TpScreen s;
        s.Run();
        const touchgfx::TextArea* pT = s.Page().m_aTxtDir;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(c.aiX[k], pT[k].getX() + pT[k].getWidth() / 2) << "letter " << k << " track " << c.fTrack;
        }
        // The letter at the top stands 196 px above the one at the bottom.
        if (c.fTrack == 0.0f) {
            EXPECT_EQ(196, pT[2].getY() - pT[0].getY());
            EXPECT_EQ(pT[1].getY(), pT[3].getY());
        } else if (c.fTrack == 90.0f) {
            EXPECT_EQ(196, pT[3].getY() - pT[1].getY());
            EXPECT_EQ(pT[0].getY(), pT[2].getY());
        }
    }
}

// ---------------------------------------------------------------------------
// Keys.

TEST_F(MiniPageTpNavigationTest, OkEditsTheRangeWithTheKnobAndTheSecondOkStoresAndSavesIt) {
    SetStoredZoom(2000);
    PlaceTurnpoint("Hilltop", 0.0f, 1000.0f, 0.0f);
    TpScreen s;
    s.Run();
    TpPage& p = s.Page();
    EXPECT_EQ(60, 160 - p.DotY());

    // Outside edit mode the knob is left to the application; a long OK is not consumed.
    EXPECT_FALSE(s.Key('S'));
    EXPECT_FALSE(s.Key('W'));
    EXPECT_FALSE(s.Key('V'));
    EXPECT_EQ(2000, p.GetZoom());

    // OK: edit mode, the number turns red.
    EXPECT_TRUE(s.Key('C'));
    EXPECT_TRUE(p.IsZoomSet());
    EXPECT_EQ(p.m_txtZoom.getColor(), touchgfx::Color::getColorFrom24BitRGB(255, 0, 0));
    EXPECT_GT(s.Count(217, 237, 50, 20, pagetest::IsRed), 5);
    s.Save("tp-zoom-edit");

    // Counter-clockwise widens at once: the dot moves in.
    EXPECT_TRUE(s.Key('W'));
    EXPECT_EQ(3000, p.GetZoom());
    EXPECT_EQ("3", Narrow(p.m_acZoom));
    EXPECT_EQ(40, 160 - p.DotY());
    // Clockwise stops at 1.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(s.Key('S'));
    }
    EXPECT_EQ(1000, p.GetZoom());
    // Counter-clockwise stops at 30.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(s.Key('W'));
    }
    EXPECT_EQ(30000, p.GetZoom());
    EXPECT_TRUE(s.Key('S'));
    EXPECT_EQ(29000, p.GetZoom());
    // Nothing stored while editing.
    EXPECT_EQ(2000u, Device().GetSettings()->GetUser().GetTPZoom());

    // Second OK: white again, stored and written to the user's file.
    EXPECT_TRUE(s.Key('C'));
    EXPECT_FALSE(p.IsZoomSet());
    EXPECT_EQ(p.m_txtZoom.getColor(), touchgfx::Color::getColorFrom24BitRGB(255, 255, 255));
    EXPECT_EQ(29000u, Device().GetSettings()->GetUser().GetTPZoom());
    set::Settings stored;
    ASSERT_TRUE(stored.ReadUser(Device().GetSettings()->GetSystem().GetActiveUserIndex(), false, nullptr, true));
    EXPECT_EQ(29000u, stored.GetUser().GetTPZoom());
    // And the knob turns pages again.
    EXPECT_FALSE(s.Key('S'));
    EXPECT_EQ(29000, p.GetZoom());
}

TEST_F(MiniPageTpNavigationTest, PageNameIsTpWithTheTurnpointNavboxesAndNoWind) {
    PlaceTurnpoint("Hilltop", 0.0f, 2000.0f, 0.0f);
    TpScreen s;
    s.Run();
    EXPECT_FALSE(s.View().IsWindVisible());
    // The dial's page name "Tp" in white in the right-hand sector.
    EXPECT_GT(s.Count(223, 20, 97, 40, pagetest::IsWhitish) + s.Count(248, 140, 72, 15, pagetest::IsWhitish), 5);
    s.Save("tp-screen");
}

}  // namespace
