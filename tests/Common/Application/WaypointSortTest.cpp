/*
 * Checks WaypointSort, which orders a container of WaypointSortItem entries pointing at waypoints
 * by distance from an origin. Start sets the origin, how many leading entries to order and an
 * optional course. Each Continue call does one step and returns false once the order is final.
 * Test places are built with FlatEarth at a bearing and distance from the glider. The tests also
 * cover the course and landable comparators, the entries whose position is NaN, UpdateSort
 * restarting from a moved origin, copying and Clear, and GetFilteredSort by name, ICAO prefix,
 * country and code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Common/Application/Airfield.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Application/WaypointSort.h"
#include "Common/Map/FlatEarth.h"

namespace {

using data::Airfield;
using data::Turnpoint;
using data::WaypointSort;
using data::WaypointSortItem;

const float c_fPi = 3.14159265f;
// The glider's position.
const float c_fLon0 = 0.25f;
const float c_fLat0 = 0.8f;
// Projection centred on the glider. MakeTp and the airfield placement measure from here.
const common::FlatEarth c_fe(c_fLon0, c_fLat0);

// Converts the bearing from degrees to radians and places the point fDist away from the glider at
// 100 elevation.
Turnpoint MakeTp(const char* pcName, float fBearingDeg, float fDist,
                 Turnpoint::Type eType = Turnpoint::tPoint) {
    Turnpoint tp;
    float fLon, fLat;
    c_fe.GetWGSFromPhiR(fBearingDeg * c_fPi / 180.0f, fDist, fLon, fLat);
    tp.Set(pcName, fLon, fLat, 100.0f);
    tp.SetType(eType);
    return tp;
}

// Entries hold pointers into v, so v must outlive the sort and must not reallocate. Distance and
// course start at zero, and Start is what fills them in.
void Fill(WaypointSort& sort, const std::vector<Turnpoint>& v) {
    sort.Clear();
    for (const Turnpoint& tp : v) {
        sort.GetCon().emplace_back(&tp, 0.0f, 0.0f);
    }
}

std::vector<std::string> Names(const data::ConWaypointSortItem& con, size_t uiCount) {
    std::vector<std::string> v;
    for (size_t i = 0; i < uiCount && i < con.size(); ++i) {
        v.emplace_back(con[i].GetWaypoint()->GetName());
    }
    return v;
}

// Counts how many Continue calls returned true before the sort reported it was finished.
int RunSort(WaypointSort& sort, bool bLandable) {
    int iSteps = 0;
    while (sort.Continue(bLandable)) {
        ++iSteps;
    }
    return iSteps;
}

TEST(WaypointSortTest, ItemDefaults) {
    const WaypointSortItem a;
    EXPECT_EQ(a.GetWaypoint(), nullptr);
    EXPECT_EQ(a.GetDistance(), 0.0f);
    EXPECT_EQ(a.GetCourse(), 0.0f);
    // 10000 is the location both constructors leave, and also the value the filtered sort gives
    // the user-defined point.
    EXPECT_EQ(a.GetLocation(), 10000);
    const Turnpoint tp;
    const WaypointSortItem b(&tp, 5.0f, 1.0f);
    EXPECT_EQ(b.GetWaypoint(), &tp);
    EXPECT_EQ(b.GetLocation(), 10000);
}

TEST(WaypointSortTest, DistanceStepsOfHundredThenPartialOrder) {
    std::vector<Turnpoint> v;
    for (int i = 0; i < 250; ++i) {
        // Distances in a scrambled order: 1 km to 250 km.
        const int k = (i * 97) % 250;
        v.push_back(MakeTp(("P" + std::to_string(k)).c_str(), static_cast<float>(i % 360), 1000.0f * (k + 1)));
    }
    WaypointSort sort;
    Fill(sort, v);
    // A negative course disables course preference, leaving plain distance.
    ASSERT_TRUE(sort.Start(30, c_fLon0, c_fLat0, -1.0f));
    EXPECT_EQ(sort.GetState(), WaypointSort::sSorting);
    EXPECT_FALSE(sort.Start(30, c_fLon0, c_fLat0, -1.0f));  // already sorting
    // Each step covers up to 100 entries: 100, 200, then 250. The fourth call orders the first 30
    // and returns false.
    EXPECT_TRUE(sort.Continue(false));                      // 100
    EXPECT_TRUE(sort.Continue(false));                      // 200
    EXPECT_TRUE(sort.Continue(false));                      // 250
    EXPECT_FALSE(sort.Continue(false));                     // ordered
    EXPECT_EQ(sort.GetState(), WaypointSort::sDone);
    EXPECT_FALSE(sort.Continue(false));

    const data::ConWaypointSortItem& con = sort.GetCon();
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(std::string(con[i].GetWaypoint()->GetName()), "P" + std::to_string(i));
        // The tolerance grows by 2 m for each kilometre of distance.
        EXPECT_NEAR(con[i].GetDistance(), 1000.0f * (i + 1), 2.0f * (i + 1));
    }
    // Every distance and bearing was computed.
    for (const WaypointSortItem& si : con) {
        EXPECT_GT(si.GetDistance(), 900.0f);
    }
}

TEST(WaypointSortTest, WholeListOrderedWithCountBelowOne) {
    std::vector<Turnpoint> v = {MakeTp("C", 10, 3000), MakeTp("A", 20, 1000), MakeTp("B", 30, 2000)};
    WaypointSort sort;
    Fill(sort, v);
    ASSERT_TRUE(sort.Start(0, c_fLon0, c_fLat0, -1.0f));
    // A count of 0 orders the whole list, and three entries need only one true step.
    EXPECT_EQ(RunSort(sort, false), 1);
    EXPECT_EQ(Names(sort.GetCon(), 3), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(WaypointSortTest, EmptyListDoesNotStart) {
    WaypointSort sort;
    EXPECT_FALSE(sort.Start(30, c_fLon0, c_fLat0, -1.0f));
    EXPECT_EQ(sort.GetState(), WaypointSort::sIdle);
    EXPECT_FALSE(sort.Continue(false));
}

TEST(WaypointSortTest, PreferredCourseFirst) {
    // Course north: the point 5 km north-east is ahead, the one 1 km south behind.
    std::vector<Turnpoint> v = {MakeTp("SOUTH", 180, 1000), MakeTp("NE", 45, 5000)};
    WaypointSort sort;
    Fill(sort, v);
    ASSERT_TRUE(sort.Start(30, c_fLon0, c_fLat0, 0.0f));
    RunSort(sort, false);
    EXPECT_EQ(Names(sort.GetCon(), 2), (std::vector<std::string>{"NE", "SOUTH"}));

    // A course of 0 rad enables course preference, while a negative one does not.
    const data::CompareDistanceCourse cmp(0.0f);
    EXPECT_TRUE(cmp.IsCourse());
    EXPECT_FALSE(data::CompareDistanceCourse(-1.0f).IsCourse());
    const Turnpoint tp;
    const WaypointSortItem behindNear(&tp, 1000.0f, 3.0f);
    const WaypointSortItem behindFar(&tp, 9000.0f, 3.5f);
    // Two entries more than 90 degrees off course compare as equal in both directions, even with
    // different distances.
    EXPECT_FALSE(cmp(behindNear, behindFar));
    EXPECT_FALSE(cmp(behindFar, behindNear));
    // Just under and at 90 degrees off the course.
    EXPECT_TRUE(cmp(WaypointSortItem(&tp, 9000.0f, c_fPi / 2.0f - 0.01f), behindNear));
    // 3π/2 - 0.01 rad is about 90.6 degrees off the course on the other side, so this entry is not
    // ahead.
    EXPECT_FALSE(cmp(WaypointSortItem(&tp, 9000.0f, 2.0f * c_fPi - c_fPi / 2.0f - 0.01f), behindNear));
}

TEST(WaypointSortTest, LandableFirst) {
    Airfield af("HOMEFIELD", "ZZAB", 0.0f, 0.0f, 300.0f, route::cSI, 123.5f, 12, Airfield::stPaved, 0);
    {
        float fLon, fLat;
        // Moves the airfield 12 km from the glider at a bearing of 1 rad, so it is farther away
        // than the field and the glider airfield.
        c_fe.GetWGSFromPhiR(1.0f, 12000.0f, fLon, fLat);
        af.SetPosition(fLon, fLat);
    }
    std::vector<Turnpoint> v = {MakeTp("PEAK", 0, 2000, Turnpoint::tPeak),
                                MakeTp("FIELD", 90, 8000, Turnpoint::tField),
                                MakeTp("GLIDERS", 180, 10000, Turnpoint::tAirfieldGlider)};
    // A partial order of 30 and the full order (0) both put the landable entries first, sorted by
    // distance, and the peak last.
    for (int iCount : {30, 0}) {
        WaypointSort sort;
        Fill(sort, v);
        sort.GetCon().emplace_back(&af, 0.0f, 0.0f);
        ASSERT_TRUE(sort.Start(iCount, c_fLon0, c_fLat0, -1.0f));
        RunSort(sort, true);
        EXPECT_EQ(Names(sort.GetCon(), 4),
                  (std::vector<std::string>{"FIELD", "GLIDERS", "HOMEFIELD", "PEAK"}))
            << "sort count " << iCount;
    }
    // Without the flag, plain distance.
    WaypointSort sort;
    Fill(sort, v);
    ASSERT_TRUE(sort.Start(30, c_fLon0, c_fLat0, -1.0f));
    RunSort(sort, false);
    EXPECT_EQ(Names(sort.GetCon(), 3), (std::vector<std::string>{"PEAK", "FIELD", "GLIDERS"}));
}

TEST(WaypointSortTest, LandableTestTrustsTheObjectNotTheStoredType) {
    // An airfield whose stored object type says turnpoint is not read as one.
    Airfield af;
    af.Set("AF", 0.2f, 0.7f, 0.0f);
    af.SetObjectType(data::Waypoint::otTurnpoint);
    Turnpoint peak = MakeTp("PEAK", 0, 1000, Turnpoint::tPeak);
    const WaypointSortItem a(&af, 500.0f, 0.0f);
    const WaypointSortItem b(&peak, 100.0f, 0.0f);
    EXPECT_FALSE(data::CompareDistanceLandable(a, b));
    EXPECT_FALSE(data::CompareDistanceLandable(b, a));
}

TEST(WaypointSortTest, DamagedPositionsGoLast) {
    std::vector<Turnpoint> v;
    for (int i = 0; i < 60; ++i) {
        // Every third point gets a NaN longitude, so 20 of the 60 entries are damaged.
        v.push_back(MakeTp(("P" + std::to_string(i)).c_str(), 10.0f * i, 1000.0f + 100.0f * i));
        if (i % 3 == 0) {
            v.back().SetPosition(std::numeric_limits<float>::quiet_NaN(), 0.7f);
        }
    }
    for (float fCourse : {1.0f, -1.0f}) {
        for (int iCount : {10, 0}) {
            WaypointSort sort;
            Fill(sort, v);
            ASSERT_TRUE(sort.Start(iCount, c_fLon0, c_fLat0, fCourse));
            RunSort(sort, false);
            const data::ConWaypointSortItem& con = sort.GetCon();
            // In every mode, the nearest entry has a finite distance.
            EXPECT_TRUE(std::isfinite(con[0].GetDistance()));
            // With the full order and no course, the 20 damaged entries end the list with infinite
            // distance, and the entry just before them is finite.
            if (iCount == 0 && fCourse < 0.0f) {
                for (int i = 0; i < 20; ++i) {
                    EXPECT_TRUE(std::isinf(con[con.size() - 1 - i].GetDistance()));
                }
                EXPECT_TRUE(std::isfinite(con[con.size() - 21].GetDistance()));
            }
        }
    }
}

TEST(WaypointSortTest, ListShrunkWhileSortingIsNotOverrun) {
    std::vector<Turnpoint> v;
    for (int i = 0; i < 50; ++i) {
        // P0 is 50 km away and P49 is 1 km away, so among P0 to P9 the nearest is P9.
        v.push_back(MakeTp(("P" + std::to_string(i)).c_str(), 0, 1000.0f * (50 - i)));
    }
    WaypointSort sort;
    Fill(sort, v);
    ASSERT_TRUE(sort.Start(40, c_fLon0, c_fLat0, -1.0f));
    // The first step handles all 50 entries. After the container shrinks to 10, the next step
    // finishes on what is left without going past the end.
    EXPECT_TRUE(sort.Continue(false));
    sort.GetCon().resize(10);
    EXPECT_FALSE(sort.Continue(false));
    EXPECT_EQ(sort.GetCon().size(), 10u);
    EXPECT_EQ(std::string(sort.GetCon()[0].GetWaypoint()->GetName()), "P9");
}

TEST(WaypointSortTest, UpdateSortRestartsOnlyBeyondTheCriterion) {
    std::vector<Turnpoint> v = {MakeTp("A", 0, 1000)};
    WaypointSort sort;
    Fill(sort, v);
    ASSERT_TRUE(sort.Start(30, c_fLon0, c_fLat0, -1.0f));
    // UpdateSort refuses to restart while a sort is still running.
    EXPECT_FALSE(sort.UpdateSort(30, 1.0f, 1.0f, 500.0f));  // still sorting
    RunSort(sort, false);

    float fLon, fLat;
    c_fe.GetWGSFromPhiR(0.5f, 400.0f, fLon, fLat);
    // 400 m from the origin is within the 500 m criterion, so there is no restart.
    EXPECT_FALSE(sort.UpdateSort(30, fLon, fLat, 500.0f));
    // At exactly the criterion distance: within.
    const float fAt = sort.GetOrigin().GetDistanceFromWGS(fLon, fLat);
    EXPECT_FALSE(sort.UpdateSort(30, fLon, fLat, fAt));
    // A criterion just under the distance triggers a restart, and the origin moves to the new
    // position.
    EXPECT_TRUE(sort.UpdateSort(30, fLon, fLat, fAt * 0.99f));
    EXPECT_EQ(sort.GetState(), WaypointSort::sSorting);
    RunSort(sort, false);
    EXPECT_NEAR(sort.GetOrigin().GetOriginLongitude(), fLon, 1e-7f);
    c_fe.GetWGSFromPhiR(0.5f, 1000.0f, fLon, fLat);
    // The new origin is 400 m out at bearing 0.5. A point 1000 m out at the same bearing is 600 m
    // from it, which is beyond 500, so the sort restarts.
    EXPECT_TRUE(sort.UpdateSort(30, fLon, fLat, 500.0f));
}

TEST(WaypointSortTest, CopyKeepsEverything) {
    std::vector<Turnpoint> v = {MakeTp("B", 0, 2000), MakeTp("A", 0, 1000)};
    WaypointSort sort;
    Fill(sort, v);
    ASSERT_TRUE(sort.Start(1, c_fLon0, c_fLat0, -1.0f));
    const WaypointSort copy(sort);
    EXPECT_EQ(copy.GetState(), WaypointSort::sSorting);
    EXPECT_EQ(copy.GetSortCount(), 1);
    EXPECT_EQ(copy.GetCon().size(), 2u);
    sort.Clear();
    EXPECT_EQ(sort.GetState(), WaypointSort::sIdle);
    // Clear restores the idle state, the default count of 30 and an empty container.
    EXPECT_EQ(sort.GetSortCount(), 30);
    EXPECT_TRUE(sort.GetCon().empty());
}

class FilteredSortTest : public ::testing::Test {
protected:
    // Five turnpoints with countries and codes, one of them user-defined, plus three airfields
    // with ICAO codes. Entries point into m_vTp and m_vAf, which must not be resized afterwards.
    void SetUp() override {
        m_vTp = {MakeTp("FIELD", 0, 1000), MakeTp("ELDORADO", 0, 2000), MakeTp("ALPHA", 0, 3000),
                 MakeTp("MYPOINT", 0, 4000), MakeTp("WELDON", 0, 5000)};
        m_vTp[0].SetCountry(route::cSI);
        m_vTp[1].SetCountry(route::cSI);
        m_vTp[2].SetCountry(route::cAT);
        m_vTp[3].SetCountry(route::cAT);
        m_vTp[3].SetUserDefined(true);
        m_vTp[4].SetCountry(route::cSI);
        m_vTp[0].SetCode("FLD");
        m_vTp[1].SetCode("XELD");
        m_vAf.emplace_back("LJUBLJANA", "LJLJ", 0.8f, 0.25f, 300.0f, route::cSI, 0.0f, 0, Airfield::stPaved, 0);
        m_vAf.emplace_back("MARIBOR", "LJMB", 0.8f, 0.26f, 300.0f, route::cSI, 0.0f, 0, Airfield::stPaved, 0);
        m_vAf.emplace_back("KLAGENFURT", "LOWK", 0.8f, 0.24f, 300.0f, route::cAT, 0.0f, 0, Airfield::stPaved, 0);
        for (const Turnpoint& tp : m_vTp) {
            m_sort.GetCon().emplace_back(&tp, 0.0f, 0.0f);
        }
        for (const Airfield& af : m_vAf) {
            m_sort.GetCon().emplace_back(&af, 0.0f, 0.0f);
        }
    }

    // Checks that the returned count always equals the number of entries collected.
    std::vector<std::string> Filter(const char* pcName, const char* pcICAO, route::Country eC, bool bCode) {
        data::ConWaypointSortItem v;
        const int32_t iCount = m_sort.GetFilteredSort(v, pcName, pcICAO, eC, bCode);
        EXPECT_EQ(iCount, static_cast<int32_t>(v.size()));
        return Names(v, v.size());
    }

    std::vector<Turnpoint> m_vTp;
    std::vector<Airfield> m_vAf;
    WaypointSort m_sort;
};

TEST_F(FilteredSortTest, NameMatchesAtTheStartComeFirst) {
    data::ConWaypointSortItem v;
    m_sort.GetFilteredSort(v, "ELD", nullptr, route::cUnknown, false);
    ASSERT_EQ(Names(v, v.size()), (std::vector<std::string>{"ELDORADO", "WELDON", "FIELD", "MYPOINT"}));
    // The location is where the text starts in the name: 0 in ELDORADO, 1 in WELDON, 2 in FIELD.
    // Results are ordered by location.
    EXPECT_EQ(v[0].GetLocation(), 0);
    EXPECT_EQ(v[1].GetLocation(), 1);
    EXPECT_EQ(v[2].GetLocation(), 2);
    EXPECT_EQ(v[3].GetLocation(), 10000);  // the user point, whatever the filter
}

TEST_F(FilteredSortTest, Filters) {
    // The empty text matches every name at location 0: alphabetical.
    EXPECT_EQ(Filter("", nullptr, route::cUnknown, false),
              (std::vector<std::string>{"ALPHA", "ELDORADO", "FIELD", "KLAGENFURT", "LJUBLJANA", "MARIBOR",
                                        "WELDON", "MYPOINT"}));
    // Only Austrian entries pass, and the user point passes as well.
    EXPECT_EQ(Filter("", nullptr, route::cAT, false),
              (std::vector<std::string>{"ALPHA", "KLAGENFURT", "MYPOINT"}));
    // By code: only ELDORADO's code XELD holds the text.
    EXPECT_EQ(Filter("ELD", nullptr, route::cUnknown, true), (std::vector<std::string>{"ELDORADO", "MYPOINT"}));
    // Case-sensitive.
    EXPECT_EQ(Filter("eld", nullptr, route::cUnknown, false), (std::vector<std::string>{"MYPOINT"}));
}

TEST_F(FilteredSortTest, ICAOPrefixSelectsAirfields) {
    // With an ICAO prefix, only airfields whose code starts with LJ pass. The name text ZZZ and
    // the Austrian country are not applied to them, and the user point is included too.
    EXPECT_EQ(Filter("ZZZ", "LJ", route::cAT, false),
              (std::vector<std::string>{"LJUBLJANA", "MARIBOR", "MYPOINT"}));
    // With no name text, every turnpoint passes and KLAGENFURT is the only entry dropped. The user
    // point sorts alphabetically here, whereas with the empty text it comes last.
    EXPECT_EQ(Filter(nullptr, "LJ", route::cUnknown, false),
              (std::vector<std::string>{"ALPHA", "ELDORADO", "FIELD", "LJUBLJANA", "MARIBOR", "MYPOINT",
                                        "WELDON"}));
    // Without a prefix, airfields pass the name and country tests like the others.
    EXPECT_EQ(Filter("BOR", "", route::cUnknown, false), (std::vector<std::string>{"MARIBOR", "MYPOINT"}));
}

}  // namespace
