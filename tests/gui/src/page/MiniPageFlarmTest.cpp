#include "gui/src/page/MiniPageFlarm.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/common/NavBoxManager.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/widget/WidgetNavBox.h"
#include "Common/MathEx.h"
#include "gui/src/page/support/PageTestSupport.h"
#include "gui/support/TextInk.h"
#include "support/FlarmNetLines.h"
#include "support/Pixels.h"

namespace {

using testsupport::Narrow;

using pagetest::Target;

// The page with its drawables open to inspection.
class ProbeFlarmPage : public page::MiniPageFlarm {
public:
    enum Colour { cSame, cAbove, cBelow, cSelected, cOther };

    bool Shown(int i) const { return m_aFlarmObj[i].isVisible() && m_aFlarmObjStroke[i].isVisible(); }
    bool AnyShapeShown(int i) const { return m_aFlarmObj[i].isVisible() || m_aFlarmObjStroke[i].isVisible(); }
    // Centre of target i's coloured shape; the outline must lie on the same centre.
    int CenterX(int i) const { return m_aFlarmObj[i].getX() + m_aFlarmObj[i].getWidth() / 2; }
    int CenterY(int i) const { return m_aFlarmObj[i].getY() + m_aFlarmObj[i].getHeight() / 2; }
    bool StrokeOnShape(int i) const {
        return m_aFlarmObjStroke[i].getX() == m_aFlarmObj[i].getX() &&
               m_aFlarmObjStroke[i].getY() == m_aFlarmObj[i].getY() &&
               m_aFlarmObjStroke[i].getAngle() == m_aFlarmObj[i].getAngle();
    }
    float Angle(int i) const { return m_aFlarmObj[i].getAngle(); }
    Colour ColourOf(int i) const {
        const touchgfx::AbstractPainter* p = m_aFlarmObj[i].getPainter();
        if (p == &m_samePainter) {
            return cSame;
        }
        if (p == &m_abovePainter) {
            return cAbove;
        }
        if (p == &m_bellowPainter) {
            return cBelow;
        }
        return p == &m_painterSel ? cSelected : cOther;
    }
    bool LineShown() const { return m_lineSel.isVisible(); }
    int LineEndX() const { return static_cast<int>(m_lineSel.getEndX()); }
    int LineEndY() const { return static_cast<int>(m_lineSel.getEndY()); }
    bool CircleShown() const { return m_circleSelected.isVisible(); }
    int CircleX() const { return m_circleSelected.getX(); }
    int CircleY() const { return m_circleSelected.getY(); }
    bool Ring(int k) const { return m_aCircles[k].isVisible(); }
    int RingRadius(int k) const { return static_cast<int>(m_aCircles[k].getRadius()); }
    std::string ZoomText() const { return Narrow(m_acZoom); }
    std::string Header() const { return Narrow(m_acHeader); }
    bool ZoomRed() const { return m_txtZoom.getColor() == GetColor(255, 0, 0); }
    bool CrossShown() const { return m_aLineNoFix[0].isVisible() && m_aLineNoFix[1].isVisible(); }
    int LetterCenterX(int k) const { return m_aTxtDir[k].getX() + m_aTxtDir[k].getWidth() / 2; }
    int LetterCenterY(int k) const { return m_aTxtDir[k].getY() + m_aTxtDir[k].getHeight() / 2; }
};

typedef testsupport::PageScreen<ProbeFlarmPage> Host;

struct Point {
    int x;
    int y;
};

// Where a target at (north, east) metres must be drawn on a radar of iRange units of
// fMetresPerUnit with the own track iTrack: false when it lies beyond the outer ring.
bool ExpectedPoint(int iNorth, int iEast, double dMetresPerUnit, int iRange, int iTrack, Point& rP) {
    const double dUnits = std::hypot(static_cast<double>(iNorth), static_cast<double>(iEast)) / dMetresPerUnit;
    if (dUnits > iRange) {
        return false;
    }
    const long lR = std::lround(120.0 * dUnits / iRange);
    long lBearing = std::lround(std::atan2(static_cast<double>(iEast), static_cast<double>(iNorth)) * 180.0 / M_PI);
    if (lBearing < 0) {
        lBearing += 360;
    }
    const double a = static_cast<double>(lBearing - iTrack) * M_PI / 180.0;
    rP.x = 160 + static_cast<int>(std::lround(lR * std::sin(a)));
    rP.y = 160 - static_cast<int>(std::lround(lR * std::cos(a)));
    return true;
}

// A point of the radar that neither the glider symbol, a compass letter nor the dial's
// navbox column covers.
bool Uncovered(const Point& p, int iTrack) {
    if (p.x >= 137 && p.x <= 183 && p.y >= 144 && p.y <= 176) {
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        int x = 0;
        int y = 0;
        common::RotateTrack(98, static_cast<int16_t>(k * 90 - iTrack), x, y);
        if (std::abs(p.x - (160 + x)) < 14 && std::abs(p.y - (160 + y)) < 16) {
            return false;
        }
    }
    return p.x > 40 && p.x < 232 && p.y > 60 && p.y < 280;
}

bool IsYellow(uint16_t c) {
    return pagetest::Near(c, 255, 245, 7, 40);
}

class MiniPageFlarmTest : public ::testing::Test {
protected:
    void SetUp() override { pagetest::ResetHub(); }

    static model::AbstractModel& Hub() { return frontendtest::Device(); }
    static set::User& User() { return frontendtest::Device().GetSettings()->GetUser(); }

    // Every screen of a test on the same objects, fresh for the test.
    frontendtest::ObjectsRun m_run;
};

// The device model's three targets, track up, at every range: each where its distance and
// bearing put it, coloured by its relative altitude, the first one selected in yellow.
TEST_F(MiniPageFlarmTest, DemoTargetsAtEveryRange) {
    const std::vector<Target>& demo = pagetest::DemoTargets();
    ASSERT_EQ(demo.size(), 3u);
    const int aiColour[3][3] = {{255, 245, 7}, {193, 108, 1}, {255, 255, 255}};

    for (int iRange = 1; iRange <= 9; ++iRange) {
        SCOPED_TRACE("range " + std::to_string(iRange));
        pagetest::ResetHub();
        User().SetFlarmZoom(static_cast<uint32_t>(iRange));
        Host host;
        host.Run();
        host.Save("flarm_demo_range_" + std::to_string(iRange));
        ProbeFlarmPage& rPage = host.Page();

        EXPECT_EQ(rPage.ZoomText(), std::to_string(iRange));
        EXPECT_EQ(Hub().GetSelectedFlarmId(), demo[0].m_uiId);
        EXPECT_EQ(rPage.Header(), "Drop plane");
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("target " + std::to_string(i));
            Point p{0, 0};
            const bool bInside = ExpectedPoint(demo[i].m_iNorthRel, demo[i].m_iEastRel, 1000.0, iRange, 0, p);
            ASSERT_EQ(rPage.Shown(i), bInside);
            if (!bInside) {
                EXPECT_FALSE(rPage.AnyShapeShown(i));
                continue;
            }
            EXPECT_EQ(rPage.CenterX(i), p.x);
            EXPECT_EQ(rPage.CenterY(i), p.y);
            EXPECT_TRUE(rPage.StrokeOnShape(i));
            if (Uncovered(p, 0)) {
                EXPECT_TRUE(pagetest::Near(host.Pixel(p.x, p.y), aiColour[i][0], aiColour[i][1], aiColour[i][2]))
                    << "pixel at " << p.x << "," << p.y;
            }
        }
        EXPECT_EQ(rPage.ColourOf(1), ProbeFlarmPage::cBelow);
        EXPECT_EQ(rPage.ColourOf(2), ProbeFlarmPage::cSame);
        // The first target is the selected one: the line ends on it, or is hidden with it.
        EXPECT_EQ(rPage.LineShown(), rPage.Shown(0));
        if (rPage.Shown(0)) {
            EXPECT_EQ(rPage.ColourOf(0), ProbeFlarmPage::cSelected);
            EXPECT_EQ(rPage.LineEndX(), rPage.CenterX(0));
            EXPECT_EQ(rPage.LineEndY(), rPage.CenterY(0));
        }
        EXPECT_FALSE(rPage.CircleShown());
    }
}

// The range comes from the stored setting: a number of units below 1000, whole units (the
// part below a unit dropped), and the factory 3000 for what is zero or out of range. Rings in
// thirds or halves.
TEST_F(MiniPageFlarmTest, StoredRange) {
    struct Case {
        uint32_t uiStored;
        uint16_t uiRange;
        bool bThirds;
    };
    const Case aCases[] = {{3, 3000, true},     {5000, 5000, false}, {0, 3000, true},     {70000, 3000, true},
                           {66, 3000, true},    {999, 3000, true},   {9, 9000, true},     {1, 1000, false},
                           {2499, 2000, false}, {9000, 9000, true},  {9500, 9000, true},  {65536 + 5000, 3000, true},
                           {4, 4000, false},    {6000, 6000, true},  {0xFFFFFFFFu, 3000, true}, {4500, 4000, false},
                           {999999, 3000, true}, {10000, 3000, true}};
    for (const Case& c : aCases) {
        SCOPED_TRACE("stored " + std::to_string(c.uiStored));
        EXPECT_EQ(page::MiniPageFlarm::ValidZoom(c.uiStored), c.uiRange);
        pagetest::ResetHub();
        User().SetFlarmZoom(c.uiStored);
        Host host;
        host.Run();
        ProbeFlarmPage& rPage = host.Page();
        EXPECT_EQ(rPage.GetZoom(), c.uiRange);
        EXPECT_EQ(rPage.ZoomText(), std::to_string(c.uiRange / 1000));
        EXPECT_TRUE(rPage.Ring(0));
        EXPECT_EQ(rPage.RingRadius(0), 120);
        EXPECT_EQ(rPage.Ring(1), c.bThirds);
        EXPECT_EQ(rPage.Ring(2), c.bThirds);
        EXPECT_EQ(rPage.Ring(3), !c.bThirds);
    }
    // A range given directly is checked the same way.
    pagetest::ResetHub();
    Host host;
    host.Page().SetZoom(0);
    EXPECT_EQ(host.Page().GetZoom(), 3000);
    host.Page().SetZoom(7);
    EXPECT_EQ(host.Page().GetZoom(), 7000);
    host.Run();
}

// Rings on the display: 120/80/40 for range 3, 120/60 for range 5.
TEST_F(MiniPageFlarmTest, RingsOnTheDisplay) {
    pagetest::SetTraffic({});
    struct Case {
        uint32_t uiZoom;
        int aiRing[3];  // straight below the centre at 40, 60 and 80 px: ring or not
    };
    const Case aCases[] = {{3, {1, 0, 1}}, {5, {0, 1, 0}}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.uiZoom);
        User().SetFlarmZoom(c.uiZoom);
        Host host;
        host.Run();
        host.Save("flarm_rings_" + std::to_string(c.uiZoom));
        // The glider and the letters leave the column below the centre free.
        const int aiY[3] = {200, 220, 240};
        for (int k = 0; k < 3; ++k) {
            const int n = host.Count(158, aiY[k] - 2, 5, 5, [](uint16_t p) { return pagetest::Split(p).r > 120; });
            EXPECT_EQ(n > 0, c.aiRing[k] != 0) << aiY[k];
        }
        EXPECT_GT(host.Count(158, 278, 5, 5, [](uint16_t p) { return pagetest::Split(p).r > 120; }), 0);
    }
}

// Nautical and statute miles draw the same places as kilometres for the same distances in
// the unit, and the range test is made in that unit too.
TEST_F(MiniPageFlarmTest, UnitsDrawTheSamePlaces) {
    struct Unit {
        uint8_t byUnit;
        double dMetres;
        const char* pcName;
    };
    const Unit aUnits[] = {{0, 1000.0, "km"}, {1, 1852.0, "nm"}, {2, 1609.34, "mi"}};
    std::vector<Point> first;
    for (const Unit& u : aUnits) {
        SCOPED_TRACE(u.pcName);
        pagetest::ResetHub();
        pagetest::SetDistanceUnit(u.byUnit);
        User().SetFlarmZoom(5);
        // 2 units north, 1.5 units south-east, 4.9 units west, 5.2 units east (beyond).
        auto m = [&u](double dUnits) { return static_cast<int>(std::lround(dUnits * u.dMetres)); };
        pagetest::SetTraffic({pagetest::MakeTarget(11, m(2.0), 0, 0, 0, 1),
                              pagetest::MakeTarget(12, -m(1.5 * M_SQRT1_2), m(1.5 * M_SQRT1_2), 100, 90, 1),
                              pagetest::MakeTarget(13, 0, -m(4.9), -100, 180, 1),
                              pagetest::MakeTarget(14, 0, m(5.2), 0, 0, 1)});
        Host host;
        host.Run();
        host.Save(std::string("flarm_units_") + u.pcName);
        ProbeFlarmPage& rPage = host.Page();
        std::vector<Point> pts;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(rPage.Shown(i)) << i;
            pts.push_back(Point{rPage.CenterX(i), rPage.CenterY(i)});
        }
        EXPECT_FALSE(rPage.AnyShapeShown(3));
        EXPECT_EQ(pts[0].x, 160);
        EXPECT_EQ(pts[0].y, 160 - 48);
        EXPECT_EQ(pts[1].x, 160 + 25);
        EXPECT_EQ(pts[1].y, 160 + 25);
        EXPECT_EQ(pts[2].x, 160 - 118);
        EXPECT_EQ(pts[2].y, 160);
        if (first.empty()) {
            first = pts;
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pts[i].x, first[i].x);
            EXPECT_EQ(pts[i].y, first[i].y);
        }
        // The colours on the display at those places.
        EXPECT_TRUE(IsYellow(host.Pixel(pts[0].x, pts[0].y)));
        EXPECT_TRUE(pagetest::Near(host.Pixel(pts[1].x, pts[1].y), 0, 148, 248));
    }
}

// Targets inside the outer ring in miles are shown although they lie farther than the range
// in kilometres; beyond the ring they are hidden in every unit.
TEST_F(MiniPageFlarmTest, RangeTestInTheUserUnit) {
    struct Case {
        uint8_t byUnit;
        double dMetres;
        uint32_t uiZoom;
        int iNorth;
        bool bShown;
    };
    const Case aCases[] = {{0, 1000.0, 9, 9500, false}, {0, 1000.0, 9, 8990, true}, {1, 1852.0, 9, 9500, true},
                           {2, 1609.34, 9, 9500, true}, {1, 1852.0, 3, 4000, true}, {2, 1609.34, 3, 4000, true},
                           {1, 1852.0, 3, 5600, false}, {0, 1000.0, 3, 3001, false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE("unit " + std::to_string(c.byUnit) + " north " + std::to_string(c.iNorth));
        pagetest::ResetHub();
        pagetest::SetDistanceUnit(c.byUnit);
        User().SetFlarmZoom(c.uiZoom);
        pagetest::SetTraffic({pagetest::MakeTarget(21, 100, 0, 0, 0, 1), pagetest::MakeTarget(22, c.iNorth, 0, 0, 0, 1)});
        Host host;
        host.Run();
        EXPECT_EQ(host.Page().Shown(1), c.bShown);
        Point p{0, 0};
        EXPECT_EQ(ExpectedPoint(c.iNorth, 0, c.dMetres, static_cast<int>(c.uiZoom), 0, p), c.bShown);
        if (c.bShown) {
            EXPECT_EQ(host.Page().CenterX(1), p.x);
            EXPECT_EQ(host.Page().CenterY(1), p.y);
        }
    }
}

// Own track 90 degrees: a target 2000 m north lies 48 px left of the centre at range 5, the
// letters turn with the track, and a shape's narrow end points along the target's track.
TEST_F(MiniPageFlarmTest, TrackUp) {
    User().SetFlarmZoom(5000);
    Hub().SetGpsTrack(common::Rad(90.0f));
    // The first target stays selected (yellow); the second flies north, the third east.
    pagetest::SetTraffic({pagetest::MakeTarget(31, -2000, 0, 0, 0, 1), pagetest::MakeTarget(32, 2000, 0, 0, 0, 1),
                          pagetest::MakeTarget(33, 0, 2000, 0, 90, 1)});
    Host host;
    host.Run();
    host.Save("flarm_track_90");
    ProbeFlarmPage& rPage = host.Page();
    EXPECT_EQ(rPage.CenterX(1), 160 - 48);
    EXPECT_EQ(rPage.CenterY(1), 160);
    EXPECT_EQ(rPage.CenterX(0), 160 + 48);
    EXPECT_EQ(rPage.CenterY(0), 160);
    EXPECT_EQ(rPage.CenterX(2), 160);
    EXPECT_EQ(rPage.CenterY(2), 160 - 48);
    EXPECT_EQ(static_cast<int>(rPage.Angle(1)), 0);
    EXPECT_EQ(static_cast<int>(rPage.Angle(2)), 90);

    // N on the left, E at the top, S on the right, W at the bottom.
    // (The letters sit on their font's baseline, a pixel or two below the point.)
    EXPECT_EQ(rPage.LetterCenterX(0), 160 - 98);
    EXPECT_NEAR(rPage.LetterCenterY(0), 160, 3);
    EXPECT_EQ(rPage.LetterCenterX(1), 160);
    EXPECT_NEAR(rPage.LetterCenterY(1), 160 - 98, 3);
    EXPECT_EQ(rPage.LetterCenterX(2), 160 + 98);
    EXPECT_NEAR(rPage.LetterCenterY(2), 160, 3);
    EXPECT_EQ(rPage.LetterCenterX(3), 160);
    EXPECT_NEAR(rPage.LetterCenterY(3), 160 + 98, 3);

    // A target is a dart: its point, along its track, is narrow; its wings behind are wide.
    // Spread of the white pixels across a strip of 3 pixels, in rows (or columns).
    auto white = [](uint16_t c) { return pagetest::Near(c, 255, 255, 255, 30); };
    auto spread = [&](int x, int y, bool bRows) {
        int iFirst = -1;
        int iLast = -1;
        for (int k = 0; k < 24; ++k) {
            const bool b = bRows ? host.Count(x, y + k, 3, 1, white) > 0 : host.Count(x + k, y, 1, 3, white) > 0;
            iFirst = b && iFirst < 0 ? k : iFirst;
            iLast = b ? k : iLast;
        }
        return iFirst < 0 ? 0 : iLast - iFirst + 1;
    };
    // The northbound target, seen track up, flies to the left: its point is on the left.
    EXPECT_LE(spread(112 - 8, 160 - 12, true), 3);
    EXPECT_GE(spread(112 + 6, 160 - 12, true), 10);
    // The eastbound one flies up the display: point at the top.
    EXPECT_LE(spread(160 - 12, 112 - 8, false), 3);
    EXPECT_GE(spread(160 - 12, 112 + 6, false), 10);
}

// Relative altitude below 20 m either way is white, 20 m or more above blue, below brown.
TEST_F(MiniPageFlarmTest, ColourByRelativeAltitude) {
    const int aiAlt[] = {19, 20, -20, -19, 0, 400, -400};
    const ProbeFlarmPage::Colour aeColour[] = {ProbeFlarmPage::cSame,  ProbeFlarmPage::cAbove, ProbeFlarmPage::cBelow,
                                               ProbeFlarmPage::cSame,  ProbeFlarmPage::cSame,  ProbeFlarmPage::cAbove,
                                               ProbeFlarmPage::cBelow};
    std::vector<Target> v{pagetest::MakeTarget(40, -2500, -2500, 0, 0, 1)};
    for (int i = 0; i < 7; ++i) {
        v.push_back(pagetest::MakeTarget(41 + i, 2000, -1500 + 500 * i, aiAlt[i], 0, 1));
    }
    pagetest::SetTraffic(v);
    Host host;
    host.Run();
    host.Save("flarm_colours");
    const int aiRgb[5][3] = {{255, 255, 255}, {0, 148, 248}, {193, 108, 1}, {255, 245, 7}, {0, 0, 0}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(aiAlt[i]);
        EXPECT_EQ(host.Page().ColourOf(i + 1), aeColour[i]);
        const int x = host.Page().CenterX(i + 1);
        const int y = host.Page().CenterY(i + 1);
        const int* rgb = aiRgb[aeColour[i]];
        EXPECT_TRUE(pagetest::Near(host.Pixel(x, y), rgb[0], rgb[1], rgb[2])) << x << "," << y;
    }
}

// Select mode: OK toggles it, the knob steps through the targets with wrap-around and the
// header follows; the highlight circle shows only in select mode.
TEST_F(MiniPageFlarmTest, SelectWithKnobAndOk) {
    Host host;
    host.Run();
    ProbeFlarmPage& rPage = host.Page();
    const std::vector<Target>& demo = pagetest::DemoTargets();
    ASSERT_EQ(Hub().GetSelectedFlarmId(), demo[0].m_uiId);
    EXPECT_FALSE(rPage.IsSelectMode());
    EXPECT_FALSE(host.Key('S'));  // not consumed: the application changes the page

    // Below the first target, inside the highlight's radius but off the shape.
    const int xProbe = rPage.CenterX(0);
    const int yProbe = rPage.CenterY(0) + 14;
    EXPECT_LT(host.At(xProbe, yProbe).r, 60);

    EXPECT_TRUE(host.Key('C'));
    EXPECT_TRUE(rPage.IsSelectMode());
    host.Run();
    EXPECT_TRUE(rPage.CircleShown());
    EXPECT_GT(host.At(xProbe, yProbe).r, 90);
    EXPECT_EQ(rPage.CircleX(), rPage.CenterX(0) - 18);
    EXPECT_EQ(rPage.CircleY(), rPage.CenterY(0) - 18);
    host.Save("flarm_select_first");

    struct Step {
        char chKey;
        int iIndex;
        const char* pcHeader;
    };
    const Step aSteps[] = {{'S', 1, "Para glider"}, {'S', 2, "Plane"},       {'S', 0, "Drop plane"},
                           {'W', 2, "Plane"},       {'W', 1, "Para glider"}, {'W', 0, "Drop plane"},
                           {'w', 2, "Plane"}};
    for (const Step& s : aSteps) {
        EXPECT_TRUE(host.Key(s.chKey));
        EXPECT_EQ(Hub().GetSelectedFlarmId(), demo[s.iIndex].m_uiId);
        EXPECT_EQ(rPage.Header(), s.pcHeader);
        host.Run();
        EXPECT_EQ(rPage.ColourOf(s.iIndex), ProbeFlarmPage::cSelected);
        EXPECT_EQ(rPage.LineEndX(), rPage.CenterX(s.iIndex));
        EXPECT_EQ(rPage.LineEndY(), rPage.CenterY(s.iIndex));
        EXPECT_EQ(rPage.CircleX(), rPage.CenterX(s.iIndex) - 18);
    }
    // The former selection is back in its altitude colour.
    EXPECT_EQ(rPage.ColourOf(0), ProbeFlarmPage::cAbove);
    EXPECT_EQ(rPage.ColourOf(1), ProbeFlarmPage::cBelow);
    host.Save("flarm_select_third");

    EXPECT_TRUE(host.Key('C'));
    EXPECT_FALSE(rPage.IsSelectMode());
    host.Run();
    EXPECT_FALSE(rPage.CircleShown());
    EXPECT_TRUE(rPage.LineShown());
}

// A selected id that left the table gives way to the first target, marked at once.
TEST_F(MiniPageFlarmTest, SelectionFallsBackToTheFirstTarget) {
    Hub().SetSelectedFlarmId(0xABCDEF);
    Host host;
    host.Run();
    ProbeFlarmPage& rPage = host.Page();
    const std::vector<Target>& demo = pagetest::DemoTargets();
    EXPECT_EQ(Hub().GetSelectedFlarmId(), demo[0].m_uiId);
    EXPECT_EQ(rPage.ColourOf(0), ProbeFlarmPage::cSelected);
    EXPECT_TRUE(rPage.LineShown());
    EXPECT_EQ(rPage.LineEndX(), rPage.CenterX(0));
    EXPECT_EQ(rPage.LineEndY(), rPage.CenterY(0));
    EXPECT_TRUE(IsYellow(host.Pixel(rPage.CenterX(0), rPage.CenterY(0))));

    // The knob in select mode with a selection that is not in the table starts at the first.
    EXPECT_TRUE(host.Key('C'));
    Hub().SetSelectedFlarmId(0);
    EXPECT_TRUE(host.Key('S'));
    EXPECT_EQ(Hub().GetSelectedFlarmId(), demo[0].m_uiId);
    Hub().SetSelectedFlarmId(0x123456);
    EXPECT_TRUE(host.Key('W'));
    EXPECT_EQ(Hub().GetSelectedFlarmId(), demo[0].m_uiId);
}

// A selected target beyond the range keeps its selection but leaves no line, highlight or
// shape at a stale place, whether it fell back to the first target or moved away.
TEST_F(MiniPageFlarmTest, SelectedTargetBeyondTheRange) {
    auto yellowPixels = [](Host& h) { return h.Count(30, 60, 200, 230, IsYellow); };

    // Fallback to a first target that lies beyond the range, in select mode.
    pagetest::SetTraffic({pagetest::MakeTarget(51, 20000, 0, 0, 0, 5), pagetest::MakeTarget(52, 1000, 500, 0, 0, 1)});
    Hub().SetSelectedFlarmId(99);
    {
        Host host;
        host.Key('C');
        host.Run();
        host.Save("flarm_selected_beyond_fallback");
        ProbeFlarmPage& rPage = host.Page();
        EXPECT_EQ(Hub().GetSelectedFlarmId(), 51u);
        EXPECT_TRUE(rPage.IsSelectMode());
        EXPECT_FALSE(rPage.AnyShapeShown(0));
        EXPECT_FALSE(rPage.LineShown());
        EXPECT_FALSE(rPage.CircleShown());
        EXPECT_TRUE(rPage.Shown(1));
        EXPECT_EQ(rPage.ColourOf(1), ProbeFlarmPage::cSame);
        EXPECT_EQ(rPage.Header(), "Drop plane");
        EXPECT_EQ(yellowPixels(host), 0);
    }

    // A drawn selection that moves out of range.
    pagetest::SetTraffic({pagetest::MakeTarget(61, 1000, 0, 0, 0, 1), pagetest::MakeTarget(62, -1000, 0, 0, 0, 1)});
    Hub().SetSelectedFlarmId(62);
    Host host;
    host.Key('C');
    host.Run();
    ProbeFlarmPage& rPage = host.Page();
    ASSERT_TRUE(rPage.LineShown());
    ASSERT_TRUE(rPage.CircleShown());
    EXPECT_GT(yellowPixels(host), 50);
    const Target far = pagetest::MakeTarget(62, -9000, 0, 0, 0, 1);
    Hub().SetFlarmObject(&far);
    host.Run();
    host.Save("flarm_selected_moved_away");
    EXPECT_EQ(Hub().GetSelectedFlarmId(), 62u);
    EXPECT_FALSE(rPage.AnyShapeShown(1));
    EXPECT_FALSE(rPage.LineShown());
    EXPECT_FALSE(rPage.CircleShown());
    EXPECT_EQ(yellowPixels(host), 0);
}

// No traffic: nothing drawn, the header shows "---", OK changes nothing, the knob passes on;
// select mode left on stays on while the table is empty.
TEST_F(MiniPageFlarmTest, NoTraffic) {
    pagetest::SetTraffic({});
    Host host;
    host.Run();
    host.Save("flarm_no_traffic");
    ProbeFlarmPage& rPage = host.Page();
    for (int i = 0; i < page::MiniPageFlarm::c_iMaxObjects; ++i) {
        EXPECT_FALSE(rPage.AnyShapeShown(i)) << i;
    }
    EXPECT_FALSE(rPage.LineShown());
    EXPECT_FALSE(rPage.CircleShown());
    EXPECT_EQ(rPage.Header(), "---");
    EXPECT_TRUE(host.Key('C'));
    EXPECT_FALSE(rPage.IsSelectMode());
    EXPECT_FALSE(host.Key('S'));
    EXPECT_EQ(Hub().GetSelectedFlarmId(), 0u);

    // Select mode on with traffic, then the traffic leaves.
    pagetest::SetTraffic(pagetest::DemoTargets());
    host.Run();
    EXPECT_TRUE(host.Key('C'));
    ASSERT_TRUE(rPage.IsSelectMode());
    pagetest::SetTraffic({});
    host.Run();
    EXPECT_TRUE(rPage.IsSelectMode());
    EXPECT_FALSE(rPage.LineShown());
    EXPECT_FALSE(rPage.CircleShown());
    EXPECT_FALSE(rPage.AnyShapeShown(0));
    EXPECT_EQ(rPage.Header(), "---");
    EXPECT_TRUE(host.Key('C'));
    EXPECT_TRUE(rPage.IsSelectMode());
    EXPECT_FALSE(host.Key('W'));
    EXPECT_EQ(host.Count(30, 60, 200, 230, IsYellow), 0);
}

// Without a 3D fix a red cross lies over the radar.
TEST_F(MiniPageFlarmTest, RedCrossWithoutFix) {
    const model::StatusGPS aeStatus[] = {model::sgNotValid, model::sgLastFix, model::sg3D};
    for (model::StatusGPS e : aeStatus) {
        SCOPED_TRACE(static_cast<int>(e));
        Hub().SetGPSStatus(e);
        Host host;
        host.Run();
        const bool bCross = e != model::sg3D;
        EXPECT_EQ(host.Page().CrossShown(), bCross);
        EXPECT_EQ(pagetest::Near(host.Pixel(100, 100), 255, 0, 0, 20), bCross);
        EXPECT_EQ(pagetest::Near(host.Pixel(100, 220), 255, 0, 0, 20), bCross);
        if (e == model::sgNotValid) {
            host.Save("flarm_no_fix");
        }
    }
}

// The aircraft type texts of the header without an identity record.
TEST_F(MiniPageFlarmTest, AircraftTypeTexts) {
    const char* const apcTypes[] = {"---",         "Glider",      "Tow plane", "Helicopter", "Skydiver",
                                    "Drop plane",  "Hang glider", "Para glider", "Plane",    "Jet palne",
                                    "---",         "Balloon",     "Airship",   "Drone",      "---"};
    for (int t = 0; t <= 14; ++t) {
        SCOPED_TRACE(t);
        pagetest::SetTraffic({pagetest::MakeTarget(0x300 + static_cast<uint32_t>(t), 500, 0, 0, 0, static_cast<int8_t>(t))});
        Host host;
        host.Run();
        EXPECT_EQ(host.Page().Header(), apcTypes[t]);
    }
    pagetest::SetTraffic({pagetest::MakeTarget(0x400, 500, 0, 0, 0, -1)});
    Host host;
    host.Run();
    EXPECT_EQ(host.Page().Header(), "---");
}

// An identity record gives the header its type, copied plainly and cut to 15 characters.
TEST_F(MiniPageFlarmTest, HeaderFromIdentityRecord) {
    std::error_code ec;
    std::filesystem::create_directories("internal/FLARM", ec);
    sFlarmNet rec;
    rec.Clear();
    rec.m_uiId = 0x4D2001;
    const char acType[] = "%s%n Discus 2c FES x";
    static_assert(sizeof(acType) <= sizeof(rec.m_acType), "type fits the record");
    for (size_t i = 0; i < sizeof(acType); ++i) {
        rec.m_acType[i] = acType[i];
    }
    ASSERT_TRUE(Hub().UpdateFlarmCustomInfo(rec.m_uiId, rec));

    pagetest::SetTraffic({pagetest::MakeTarget(0x4D2001, 500, 0, 0, 0, 1), pagetest::MakeTarget(0x4D2002, -500, 0, 0, 0, 8)});
    Host host;
    host.Run();
    host.Save("flarm_identity_header");
    EXPECT_EQ(host.Page().Header(), "%s%n Discus 2c ");
    host.Key('C');
    host.Key('S');
    EXPECT_EQ(host.Page().Header(), "Plane");
    host.Key('S');
    EXPECT_EQ(host.Page().Header(), "%s%n Discus 2c ");
    std::filesystem::remove_all("internal/FLARM", ec);
}

// The header names the selected target's type from the FlarmNet database at every refresh
// (once a second): after the database was replaced by another of the same size, renamed over
// it as an update installs files, the next refresh names it from the new one, and so does the
// next target selected.
TEST_F(MiniPageFlarmTest, HeaderFollowsAReplacedDatabase) {
    using testsupport::FlarmNetLine;
    std::error_code ec;
    std::filesystem::create_directories("internal/FLARM", ec);
    const auto Write = [](const char* pcPath, const std::string& sText) {
        std::ofstream(pcPath, std::ios::binary | std::ios::trunc) << sText;
    };
    Write("internal/FLARM/FLARM.FLN", "000001\n" + FlarmNetLine("4D2101", "Anna", "Discus 2c", "D-1000", "A1", "") +
                                          FlarmNetLine("4D2103", "Carl", "ASW 20", "D-3000", "C3", ""));
    pagetest::SetTraffic({pagetest::MakeTarget(0x4D2101, 500, 0, 0, 0, 1), pagetest::MakeTarget(0x4D2102, -500, 0, 0, 0, 8)});
    Host host;
    host.Run();
    EXPECT_EQ(host.Page().Header(), "Discus 2c");

    Write("internal/FLARM/FLARM.new", "000001\n" + FlarmNetLine("4D2101", "Anna", "Ventus 3", "D-1000", "A1", "") +
                                          FlarmNetLine("4D2102", "Bert", "Arcus", "D-2000", "B2", ""));
    ASSERT_EQ(std::filesystem::file_size("internal/FLARM/FLARM.new"), std::filesystem::file_size("internal/FLARM/FLARM.FLN"));
    std::filesystem::rename("internal/FLARM/FLARM.new", "internal/FLARM/FLARM.FLN");
    host.Run();
    EXPECT_EQ(host.Page().Header(), "Ventus 3");
    host.Key('C');
    host.Key('S');
    EXPECT_EQ(host.Page().Header(), "Arcus");
    std::filesystem::remove_all("internal/FLARM", ec);
}

// Zoom mode (entered from the options menu's zoom entry): the number turns red, the knob
// changes the range within 1..9 units, OK stores it in the settings and ends the mode.
TEST_F(MiniPageFlarmTest, ZoomMode) {
    {
        Host host;
        host.Run();
        ProbeFlarmPage& rPage = host.Page();
        rPage.HandleDialogSelect(nullptr, 2);
        EXPECT_TRUE(rPage.IsZoomSet());
        EXPECT_TRUE(rPage.ZoomRed());
        EXPECT_FALSE(Hub().IsMenuMode());
        host.Run();
        host.Save("flarm_zoom_mode");

        const char* const apcDown[] = {"2", "1", "1"};
        for (const char* pc : apcDown) {
            EXPECT_TRUE(host.Key('S'));
            EXPECT_EQ(rPage.ZoomText(), pc);
        }
        EXPECT_EQ(rPage.GetZoom(), 1000);
        for (int i = 2; i <= 9; ++i) {
            EXPECT_TRUE(host.Key('W'));
            EXPECT_EQ(rPage.GetZoom(), i * 1000);
        }
        EXPECT_TRUE(host.Key('W'));
        EXPECT_EQ(rPage.GetZoom(), 9000);
        EXPECT_TRUE(rPage.Ring(1));
        EXPECT_EQ(User().GetFlarmZoom(), 3u);  // not stored before OK

        // OK ends zoom mode (before it would toggle select mode).
        EXPECT_TRUE(host.Key('C'));
        EXPECT_FALSE(rPage.IsZoomSet());
        EXPECT_FALSE(rPage.ZoomRed());
        EXPECT_FALSE(rPage.IsSelectMode());
        EXPECT_EQ(User().GetFlarmZoom(), 9000u);
        EXPECT_FALSE(host.Key('S'));
    }

    // The stored range is what the next visit of the page shows.
    Host next;
    next.Run();
    EXPECT_EQ(next.Page().GetZoom(), 9000);
    EXPECT_EQ(next.Page().ZoomText(), "9");
}

}  // namespace

namespace {

// The options menu opened with a long OK: the zoom entry starts zoom mode, the exit saves the
// settings and takes the range from them again; the knob and OK go to the menu meanwhile.
TEST_F(MiniPageFlarmTest, OptionsMenu) {
    Host host;
    host.Run();
    ProbeFlarmPage& rPage = host.Page();
    dialog::AbstractDialog& rDialog = frontendtest::SharedDialog();

    EXPECT_TRUE(host.Key('V'));
    EXPECT_TRUE(rDialog.isVisible());
    EXPECT_TRUE(rPage.IsMenuMode());
    EXPECT_TRUE(Hub().IsMenuMode());
    EXPECT_TRUE(host.Key('V'));  // nothing more while the menu shows
    host.Run();
    host.Save("flarm_options");
    // The dial's navbox column is hidden while the menu shows.
    EXPECT_FALSE(pagetest::Near(host.Pixel(290, 80), 255, 255, 255, 40));

    // Zoom (the first row): zoom mode, menu closed.
    EXPECT_TRUE(host.Key('C'));
    EXPECT_FALSE(rDialog.isVisible());
    EXPECT_FALSE(Hub().IsMenuMode());
    EXPECT_TRUE(rPage.IsZoomSet());
    EXPECT_TRUE(host.Key('W'));
    EXPECT_TRUE(host.Key('C'));
    EXPECT_EQ(User().GetFlarmZoom(), 4000u);
    EXPECT_EQ(rPage.ZoomText(), "4");

    // The details of the selected target, then back and out through the exit row.
    EXPECT_TRUE(host.Key('V'));
    EXPECT_TRUE(host.Key('S'));
    EXPECT_TRUE(host.Key('C'));
    host.Run();
    host.Save("flarm_options_details");
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(host.Key('S'));
    }
    EXPECT_TRUE(host.Key('C'));  // the details' exit: back in the options
    EXPECT_TRUE(rDialog.isVisible());
    User().SetFlarmZoom(0);      // a bad stored range, taken again at the exit
    EXPECT_TRUE(host.Key('S'));
    EXPECT_TRUE(host.Key('C'));  // exit
    EXPECT_FALSE(rDialog.isVisible());
    EXPECT_FALSE(Hub().IsMenuMode());
    EXPECT_FALSE(rPage.IsZoomSet());
    EXPECT_EQ(rPage.GetZoom(), 3000);
    host.Run();
    EXPECT_FALSE(host.Key('S'));  // the knob changes the page again

    // The next opening starts on the zoom row.
    EXPECT_TRUE(host.Key('V'));
    EXPECT_TRUE(host.Key('C'));
    EXPECT_TRUE(rPage.IsZoomSet());
}

// The shown screen by type.
template <class ViewT>
bool Shows(frontendtest::FrontEndHarness& h) {
    return h.Shows<ViewT>();
}

// The value each shown navbox of the dial's column shows against the value of its kind now;
// empty when they agree.
std::string ColumnLag(MiniPageView& rView) {
    std::string lag;
    const auto& rVario = static_cast<const touchgfx::Container&>(rView.GetVario());
    for (const touchgfx::Drawable* p = rVario.getFirstChild(); p != nullptr; p = p->getNextSibling()) {
        const auto* pBox = dynamic_cast<const widget::WidgetNavBox*>(p);
        if (pBox == nullptr || !pBox->isVisible()) {
            continue;
        }
        touchgfx::Unicode::UnicodeChar acValue[8] = {};
        touchgfx::Unicode::UnicodeChar acUnit[5] = {};
        core::NavBoxManager::GetInstance().GetData(pBox->GetType(), acValue, acUnit);
        std::u16string shown;
        for (const touchgfx::Drawable* t = pBox->getFirstChild(); t != nullptr; t = t->getNextSibling()) {
            shown += testsupport::ShownText(static_cast<const touchgfx::TextArea&>(*t)) + u"|";
        }
        std::u16string value;
        for (const touchgfx::Unicode::UnicodeChar* c = acValue; *c != 0; ++c) {
            value += static_cast<char16_t>(*c);
        }
        if (shown.find(value + u"|") != 0) {
            lag += "kind " + std::to_string(pBox->GetType()) + " shows " + testsupport::Narrow(shown) + " for " +
                   testsupport::Narrow(value) + "; ";
        }
    }
    return lag;
}

// Select mode: after one knob step the dial's FLARM column shows the new target's values in
// the frame that names it in the header, both ways round.
TEST(MiniPageFlarmFrontEnd, ColumnFollowsTheSelection) {
    frontendtest::FrontEndHarness h;
    ASSERT_TRUE(h.RunUntilMain());
    pagetest::ResetHub();
    frontendtest::Device().SetPages(true, true, true, true);
    h.Press('S');
    h.Press('S');
    ASSERT_TRUE(h.Shows<MiniPageFlarmView>());
    h.Step(70);
    h.Press('C');
    const std::vector<Target>& demo = pagetest::DemoTargets();
    for (const char chKey : {'S', 'S', 'W'}) {
        h.Press(chKey);
        const int i = frontendtest::Device().FindFlarmIndex(frontendtest::Device().GetSelectedFlarmId(), true);
        ASSERT_GE(i, 0);
        EXPECT_NE(demo[static_cast<size_t>(i)].m_iVerticalRel, demo[0].m_iVerticalRel);
        EXPECT_EQ(ColumnLag(h.View()), "") << "after knob " << chKey;
    }
    pagetest::ResetHub();
}

// In the whole front end: the radar page in the page order (main, thermal assistant, FLARM,
// turnpoint, GPS, logbook, setup), its knob and OK, and page changes wrapping around.
TEST(MiniPageFlarmFrontEnd, PageOrderKnobAndOk) {
    frontendtest::FrontEndHarness h;
    ASSERT_TRUE(h.RunUntilMain());
    pagetest::ResetHub();
    frontendtest::Device().SetPages(true, true, true, true);

    h.Press('S');
    EXPECT_TRUE(Shows<MiniPageThermalAssistantView>(h));
    h.Press('S');
    ASSERT_TRUE(Shows<MiniPageFlarmView>(h));
    h.Step(70);
    h.Save("frontend_flarm");
    // The demo targets: the first (selected) yellow, the second brown, where range 3 puts them.
    const std::vector<Target>& demo = pagetest::DemoTargets();
    Point p0{0, 0};
    Point p1{0, 0};
    ASSERT_TRUE(ExpectedPoint(demo[0].m_iNorthRel, demo[0].m_iEastRel, 1000.0, 3, 0, p0));
    ASSERT_TRUE(ExpectedPoint(demo[1].m_iNorthRel, demo[1].m_iEastRel, 1000.0, 3, 0, p1));
    EXPECT_TRUE(IsYellow(h.Pixel(p0.x, p0.y)));
    EXPECT_TRUE(pagetest::Near(h.Pixel(p1.x, p1.y), 193, 108, 1));
    // No wind panel on this page: the screen background where it would be.
    EXPECT_TRUE(pagetest::Near(h.Pixel(45, 150), 31, 51, 62, 8));

    // OK and the knob select targets on the page instead of changing it.
    h.Press('C');
    h.Press('S');
    EXPECT_TRUE(Shows<MiniPageFlarmView>(h));
    EXPECT_EQ(frontendtest::Device().GetSelectedFlarmId(), demo[1].m_uiId);
    h.Step(70);
    h.Save("frontend_flarm_second_selected");
    EXPECT_TRUE(IsYellow(h.Pixel(p1.x, p1.y)));
    h.Press('C');
    h.Press('S');
    EXPECT_TRUE(Shows<MiniPageTpNavigationView>(h));

    // Back, and around the order both ways.
    h.Press('W');
    EXPECT_TRUE(Shows<MiniPageFlarmView>(h));
    EXPECT_EQ(frontendtest::Device().GetSelectedFlarmId(), demo[1].m_uiId);  // kept by the hub
    h.Press('W');
    EXPECT_TRUE(Shows<MiniPageThermalAssistantView>(h));
    h.Press('W');
    EXPECT_TRUE(Shows<MiniPageMainView>(h));
    h.Press('W');
    EXPECT_TRUE(Shows<MiniPageSetupView>(h));
    h.Press('S');
    EXPECT_TRUE(Shows<MiniPageMainView>(h));
    h.Press('S');
    h.Press('S');
    ASSERT_TRUE(Shows<MiniPageFlarmView>(h));

    // A long OK opens the options menu; the knob moves in it instead of changing the page.
    h.Press('V');
    EXPECT_TRUE(frontendtest::SharedDialog().isVisible());
    h.Press('S');
    EXPECT_TRUE(Shows<MiniPageFlarmView>(h));
    h.Press('S');
    h.Press('C');  // exit row
    EXPECT_FALSE(frontendtest::SharedDialog().isVisible());
    h.Press('S');
    EXPECT_TRUE(Shows<MiniPageTpNavigationView>(h));
    pagetest::ResetHub();
}

}  // namespace
