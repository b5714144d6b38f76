/*
 * Exercises data::ActiveAirspace, which picks zones from a data::Airspace near a position and
 * rates each one by penalty factor, distances, relative position and warning level. Each test
 * builds a CUB image of square zones around a fixed reference point, loads it into m_as with Load,
 * then drives m_aa.Update through At using metre offsets east and north of that point. m_set
 * starts with every type and class warned, and tests switch parts of it off. Zone looks a zone up
 * by name so tests can change its disable state or read its signature.
 */
#include "Common/Application/ActiveAirspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/Application/CommonSettings.h"
#include "Common/MathEx.h"
#include "Common/Application/support/CubImage.h"

namespace {

using cubtest::ZoneSpec;
using Item = data::ActiveAirspace::Item;

// Reference point in degrees; every zone corner and glider position is a metre offset from it
// through cubtest::Offset.
const float c_fLon0 = 14.0f;
const float c_fLat0 = 46.0f;
// A Wednesday.
const common::JulianDay c_jd(2024, 6, 5);

// Square of side 2*fHalf centred fEast, fNorth metres from the reference point, corners listed SW,
// SE, NE, NW. For example, Box("BIG", 0, 0, 10000, ...) spans -10000 to 10000 m on both axes.
ZoneSpec Box(const char* pchName, float fEast, float fNorth, float fHalf, uint16_t uiFloor, uint16_t uiCeiling) {
    ZoneSpec z;
    z.m_sName = pchName;
    z.m_vVertices = {cubtest::Offset(c_fLon0, c_fLat0, fEast - fHalf, fNorth - fHalf),
                     cubtest::Offset(c_fLon0, c_fLat0, fEast + fHalf, fNorth - fHalf),
                     cubtest::Offset(c_fLon0, c_fLat0, fEast + fHalf, fNorth + fHalf),
                     cubtest::Offset(c_fLon0, c_fLat0, fEast - fHalf, fNorth + fHalf)};
    z.m_uiFloor = uiFloor;
    z.m_uiCeiling = uiCeiling;
    return z;
}

class ActiveAirspaceTest : public testing::Test {
protected:
    // Turns warnings on for every type from atUnknown up to but not including atEnd, and for every
    // class from acA up to acEnd, so any zone counts until a test switches its type and class off.
    void SetUp() override {
        m_set.Initialize();
        for (int i = cub::atUnknown; i < cub::atEnd; ++i) {
            m_set.SetWarning(static_cast<cub::Type>(i), true);
        }
        for (int i = cub::acA; i < cub::acEnd; ++i) {
            m_set.SetWarning(static_cast<cub::Class>(i), true);
        }
    }
    // Elevation is static in data::Zone, so it is reset after each test to keep one test's value
    // out of the next.
    void TearDown() override { data::Zone::SetElevation(-1); }

    // Replaces the image held by the fixture and asserts that CreateFromCub accepts it in this
    // single call.
    void Load(const std::vector<ZoneSpec>& v) {
        const std::vector<uint8_t> w = cubtest::BuildCub(v);
        m_vImage.assign(w.begin(), w.end());
        ASSERT_TRUE(m_as.CreateFromCub(m_vImage.data(), static_cast<uint32_t>(m_vImage.size()), 1));
    }

    // One update at fEast, fNorth metres from the reference point.
    void At(float fEast, float fNorth, float fAlt, bool bForce = false, common::JulianDay jd = c_jd,
            float fElevation = 0.0f) {
        // The offset is turned into a position here; Update always gets time 0 and its
        // second-to-last flag false, so tests needing another time call Update directly.
        const auto p = cubtest::Offset(c_fLon0, c_fLat0, fEast, fNorth);
        m_aa.Update(p.first, p.second, fAlt, jd, 0, &m_set, bForce, false, fElevation);
    }

    // Searches 50 km around the reference point and matches the name exactly; if nothing matches
    // it records a failure and returns nullptr.
    data::Zone* Zone(const char* pchName) {
        data::ConPZone v;
        m_as.GetZones(common::Rad(c_fLon0), common::Rad(c_fLat0), 50000.0f, v);
        for (data::Zone* p : v) {
            if (std::string(p->GetName()) == pchName) {
                return p;
            }
        }
        ADD_FAILURE() << pchName;
        return nullptr;
    }

    settings::SettingsAirspace m_set;
    std::vector<char> m_vImage;
    data::Airspace m_as;
    // Declared after m_as, so m_as is already constructed when its address is handed to m_aa.
    data::ActiveAirspace m_aa{&m_as};
};

// Both curves give 2 at distance 0 whatever the flag. With the flag true the value is 1.5 at 1200
// m horizontally or 200 m vertically; with it false it is 1/1.5 at 2400 m or 400 m. Far away the
// true curve stays above 1 and the false one above 0.
TEST_F(ActiveAirspaceTest, PenaltyCurves) {
    EXPECT_FLOAT_EQ(2.0f, Item::CalcPenaltyHor(0.0f, true));
    EXPECT_FLOAT_EQ(2.0f, Item::CalcPenaltyHor(0.0f, false));
    EXPECT_FLOAT_EQ(2.0f, Item::CalcPenaltyVer(0.0f, true));
    EXPECT_FLOAT_EQ(2.0f, Item::CalcPenaltyVer(0.0f, false));
    EXPECT_NEAR(1.5f, Item::CalcPenaltyHor(1200.0f, true), 1e-6f);
    EXPECT_NEAR(1.0f / 1.5f, Item::CalcPenaltyHor(2400.0f, false), 1e-6f);
    EXPECT_NEAR(1.5f, Item::CalcPenaltyVer(200.0f, true), 1e-6f);
    EXPECT_NEAR(1.0f / 1.5f, Item::CalcPenaltyVer(400.0f, false), 1e-6f);
    EXPECT_GT(Item::CalcPenaltyHor(1e7f, true), 1.0f);
    EXPECT_GT(Item::CalcPenaltyHor(1e7f, false), 0.0f);
}

TEST_F(ActiveAirspaceTest, FactorAndLevelInsideNearAndFar) {
    Load({Box("BIG", 0.0f, 0.0f, 10000.0f, 1000, 3000)});
    struct Case {
        const char* pchWhat;
        float fEast;
        float fAlt;
        float fFactor;
        int iHor;
        int iVer;
        data::ActiveAirspace::WarningLevel eLevel;
    };
    // Expected values per position. The last factor is written as the horizontal term for 10000 m
    // inside, 1/(10000/1200+1)+1, divided by 1.75 for being 500 m below the floor.
    const Case aCase[] = {
        {"inside, 1200 m in and 100 m below the ceiling", 8800.0f, 2900.0f, 2.5f, 1200, 100,
         data::ActiveAirspace::wlAlert},
        {"on the outline at the floor", 10000.0f, 1000.0f, 4.0f, 0, 0, data::ActiveAirspace::wlAlert},
        {"2400 m outside at the floor", 12400.0f, 1000.0f, 4.0f / 3.0f, 2400, 0, data::ActiveAirspace::wlCaution},
        {"3000 m outside, 200 m above", 13000.0f, 3200.0f, 1.0f / 1.75f, 3000, 200,
         data::ActiveAirspace::wlNoWarning},
        {"inside the outline, 500 m below the floor", 0.0f, 500.0f,
         (1.0f / (10000.0f / 1200.0f + 1.0f) + 1.0f) / 1.75f, 10000, 500, data::ActiveAirspace::wlNoWarning},
    };
    for (const Case& c : aCase) {
        // Forced each time so every case is selected afresh regardless of the previous position.
        At(c.fEast, 0.0f, c.fAlt, true);
        ASSERT_EQ(1, m_aa.GetItemCount()) << c.pchWhat;
        const Item& item = m_aa.GetItem(0);
        EXPECT_NEAR(c.fFactor, item.GetPenaltyFactor(), 0.01f) << c.pchWhat;
        // Horizontal distance gets 5 m of slack; vertical distance must match exactly.
        EXPECT_NEAR(c.iHor, item.GetHorDistance(), 5) << c.pchWhat;
        EXPECT_EQ(c.iVer, item.GetVerDistance()) << c.pchWhat;
        EXPECT_EQ(c.eLevel, item.GetWarningLevel()) << c.pchWhat;
        EXPECT_STREQ("BIG", item.GetZone()->GetName());
    }
    // The nearest outline point of the first case lies on the east edge.
    At(8800.0f, 0.0f, 2900.0f, true);
    // At 8800 m east inside a square reaching 10000 m, the nearest outline point is the east edge
    // at (10000, 0).
    const Item& item = m_aa.GetItem(0);
    EXPECT_EQ(data::Zone::rpHorInside | data::Zone::rpVerInside, item.GetRelPosition());
    const auto edge = cubtest::Offset(c_fLon0, c_fLat0, 10000.0f, 0.0f);
    EXPECT_NEAR(edge.first, item.GetNearestLongitude(), 1e-6f);
    EXPECT_NEAR(edge.second, item.GetNearestLatitude(), 1e-6f);
    EXPECT_TRUE(item.IsClose());
    EXPECT_TRUE(item.IsVeryClose());
}

// A zone stays listed when its warnings are off, but with factor 0, distance 0, no relative
// position and no warning. Turning on either its class or its type restores it. A timed disable
// and a workday disable are then checked against time and date.
TEST_F(ActiveAirspaceTest, SwitchedOffAndDisabledZonesStayInactive) {
    Load({Box("CTR D", 0.0f, 0.0f, 3000.0f, 0, 3000)});
    At(0.0f, 0.0f, 1500.0f);
    ASSERT_EQ(1, m_aa.GetItemCount());
    EXPECT_GT(m_aa.GetItem(0).GetPenaltyFactor(), 1.0f);

    // The zone's class and type both off.
    m_set.SetWarning(cub::acD, false);
    // With class D and type CTR both off, nothing else can make this zone warn.
    m_set.SetWarning(cub::atCTR, false);
    At(0.0f, 0.0f, 1500.0f);
    ASSERT_EQ(1, m_aa.GetItemCount());
    EXPECT_EQ(0.0f, m_aa.GetItem(0).GetPenaltyFactor());
    EXPECT_EQ(0, m_aa.GetItem(0).GetHorDistance());
    EXPECT_EQ(0u, m_aa.GetItem(0).GetRelPosition());
    EXPECT_EQ(data::ActiveAirspace::wlNoWarning, m_aa.GetItem(0).GetWarningLevel());
    EXPECT_TRUE(m_aa.GetWarnedZones().empty());
    // One of them on is enough.
    m_set.SetWarning(cub::atCTR, true);
    At(0.0f, 0.0f, 1500.0f);
    EXPECT_GT(m_aa.GetItem(0).GetPenaltyFactor(), 1.0f);

    data::Zone* pZone = Zone("CTR D");
    data::Zone::Disable d;
    d.DisableWarning(c_jd, 100);
    pZone->SetDisable(d);
    At(0.0f, 0.0f, 1500.0f);  // time 0 < 100: still running
    EXPECT_EQ(0.0f, m_aa.GetItem(0).GetPenaltyFactor());
    // Called directly because At fixes the time at 0; at time 100 the disable set for 100 no
    // longer applies.
    m_aa.Update(common::Rad(c_fLon0), common::Rad(c_fLat0), 1500.0f, c_jd, 100, &m_set, false, false, 0.0f);
    EXPECT_GT(m_aa.GetItem(0).GetPenaltyFactor(), 1.0f);

    // A workday disable holds on the Wednesday in c_jd, and the next At on a Saturday shows it
    // lifted.
    pZone->SetDisable(data::Zone::Disable(data::Zone::dtWorkDay, c_jd, 0));
    At(0.0f, 0.0f, 1500.0f);
    EXPECT_EQ(0.0f, m_aa.GetItem(0).GetPenaltyFactor());
    At(0.0f, 0.0f, 1500.0f, false, common::JulianDay(2024, 6, 8));  // Saturday
    EXPECT_GT(m_aa.GetItem(0).GetPenaltyFactor(), 1.0f);
}

TEST_F(ActiveAirspaceTest, MostPressingZonesComeFirst) {
    // A and B contain the glider, with edges 1000 m and 1500 m away. CAUTION spans 1200 to 3200 m
    // east, so the glider is 1200 m outside it, and FAR lies 29 km away.
    Load({Box("CAUTION", 2200.0f, 0.0f, 1000.0f, 0, 3000), Box("A", 0.0f, 0.0f, 1000.0f, 0, 3000),
          Box("FAR", 30000.0f, 0.0f, 1000.0f, 0, 3000), Box("B", 0.0f, 0.0f, 1500.0f, 0, 3000)});
    At(0.0f, 0.0f, 1500.0f);
    ASSERT_EQ(3, m_aa.GetItemCount());  // FAR lies beyond the 15 km radius
    // Order follows urgency: A, whose edge is nearer, comes before B, and both inside zones come
    // before the caution.
    EXPECT_STREQ("A", m_aa.GetItem(0).GetZone()->GetName());
    EXPECT_STREQ("B", m_aa.GetItem(1).GetZone()->GetName());
    EXPECT_STREQ("CAUTION", m_aa.GetItem(2).GetZone()->GetName());
    EXPECT_EQ(data::ActiveAirspace::wlAlert, m_aa.GetItem(1).GetWarningLevel());
    EXPECT_EQ(data::ActiveAirspace::wlCaution, m_aa.GetItem(2).GetWarningLevel());
    EXPECT_EQ((data::ActiveAirspace::VecSig{Zone("A")->GetSignature(), Zone("B")->GetSignature()}),
              m_aa.GetWarnedZones());

    // The copying overload returns false past the end. GetItemPtr returns nullptr for 3 or -1 and
    // otherwise points at the same item GetItem returns.
    Item item;
    EXPECT_TRUE(m_aa.GetItem(2, item));
    EXPECT_STREQ("CAUTION", item.GetZone()->GetName());
    EXPECT_FALSE(m_aa.GetItem(3, item));
    EXPECT_EQ(nullptr, m_aa.GetItemPtr(3));
    EXPECT_EQ(nullptr, m_aa.GetItemPtr(-1));
    EXPECT_EQ(&m_aa.GetItem(1), m_aa.GetItemPtr(1));
}

TEST_F(ActiveAirspaceTest, WarnedListHoldsWarningZonesOnly) {
    Load({Box("CAUTION", 2200.0f, 0.0f, 1000.0f, 0, 3000), Box("A", 0.0f, 0.0f, 1000.0f, 0, 3000)});
    At(0.0f, 0.0f, 1500.0f);
    // Here CAUTION appears in the warned list next to A.
    EXPECT_EQ((data::ActiveAirspace::VecSig{Zone("A")->GetSignature(), Zone("CAUTION")->GetSignature()}),
              m_aa.GetWarnedZones());
    // 9000 m is above both 3000 m ceilings, so no zone is warned.
    At(0.0f, 0.0f, 9000.0f);  // far above both
    EXPECT_TRUE(m_aa.GetWarnedZones().empty());
}

// The flat-earth origin is set on the first update. A 4000 m move keeps it, 6000 m moves it, and
// 7000 m is only 1000 m from the new origin so it stays. A forced update re-centres without any
// move.
TEST_F(ActiveAirspaceTest, ReselectsAfter5KmOrOnRequest) {
    Load({Box("BIG", 0.0f, 0.0f, 10000.0f, 1000, 3000)});
    At(0.0f, 0.0f, 2000.0f);
    const float fLon0 = m_aa.GetFlatEarth().GetOriginLongitude();
    EXPECT_NEAR(common::Rad(c_fLon0), fLon0, 1e-7f);
    At(4000.0f, 0.0f, 2000.0f);
    EXPECT_EQ(fLon0, m_aa.GetFlatEarth().GetOriginLongitude());
    At(6000.0f, 0.0f, 2000.0f);
    const float fLon6 = m_aa.GetFlatEarth().GetOriginLongitude();
    EXPECT_NE(fLon0, fLon6);
    At(7000.0f, 0.0f, 2000.0f);
    EXPECT_EQ(fLon6, m_aa.GetFlatEarth().GetOriginLongitude());
    At(7000.0f, 0.0f, 2000.0f, true);
    EXPECT_NE(fLon6, m_aa.GetFlatEarth().GetOriginLongitude());

    // Between reselections the distances follow the glider.
    At(7500.0f, 0.0f, 2000.0f);
    // BIG's east edge is at 10000 m, so from 7500 m east the distance is 2500 m.
    EXPECT_NEAR(2500, m_aa.GetItem(0).GetHorDistance(), 5);

    // Clear empties the list and also zeroes the origin.
    m_aa.Clear();
    EXPECT_EQ(0, m_aa.GetItemCount());
    EXPECT_EQ(0.0f, m_aa.GetFlatEarth().GetOriginLongitude());
}

TEST_F(ActiveAirspaceTest, HideAboveDropsZonesWithAHigherFloor) {
    Load({Box("LOW", 0.0f, 0.0f, 2000.0f, 1000, 3000), Box("HIGH", 0.0f, 0.0f, 3000.0f, 2500, 4000)});
    // HIGH's floor of 2500 lies above 2000 and is dropped; LOW's floor of 1000 keeps it. A value
    // of 0 hides nothing.
    m_set.SetHideAbove(2000);
    At(0.0f, 0.0f, 1500.0f, true);
    ASSERT_EQ(1, m_aa.GetItemCount());
    EXPECT_STREQ("LOW", m_aa.GetItem(0).GetZone()->GetName());
    m_set.SetHideAbove(0);
    At(0.0f, 0.0f, 1500.0f, true);
    EXPECT_EQ(2, m_aa.GetItemCount());
}

TEST_F(ActiveAirspaceTest, GroundElevationRaisesAglLimits) {
    ZoneSpec z = Box("AGL", 0.0f, 0.0f, 3000.0f, 300, 2000);
    // The floor of 300 is above ground, so with 450 m elevation it becomes 750; at 700 m the
    // glider is 50 m below it.
    z.m_eFloorAttr = cub::aaAGL;
    Load({z});
    At(0.0f, 0.0f, 700.0f, true, c_jd, 450.0f);
    ASSERT_EQ(1, m_aa.GetItemCount());
    EXPECT_EQ(data::Zone::rpHorInside | data::Zone::rpBelow, m_aa.GetItem(0).GetRelPosition());
    EXPECT_EQ(50, m_aa.GetItem(0).GetVerDistance());
}

TEST_F(ActiveAirspaceTest, ReloadedDatabaseIsSelectedAfresh) {
    Load({Box("OLD", 0.0f, 0.0f, 3000.0f, 0, 3000)});
    At(0.0f, 0.0f, 1500.0f);
    ASSERT_EQ(1, m_aa.GetItemCount());
    Load({Box("NEW", 0.0f, 0.0f, 2000.0f, 0, 3000), Box("NEW 2", 500.0f, 0.0f, 2000.0f, 0, 3000)});
    // No movement and no request: the old zones are gone, so the list is fetched again.
    At(0.0f, 0.0f, 1500.0f);
    ASSERT_EQ(2, m_aa.GetItemCount());
    EXPECT_EQ(0, std::string(m_aa.GetItem(0).GetZone()->GetName()).compare(0, 3, "NEW"));

    // While a file loads the list is empty.
    std::vector<uint8_t> w = cubtest::BuildCub({Box("A", 0.0f, 0.0f, 2000.0f, 0, 3000),
                                                Box("B", 0.0f, 0.0f, 2500.0f, 0, 3000)});
    std::vector<char> v(w.begin(), w.end());
    // With 2 as the last argument, the load takes three calls: the first clears and returns false,
    // the second loads part and returns false while IsLoading holds, and the third completes.
    EXPECT_FALSE(m_as.CreateFromCub(v.data(), static_cast<uint32_t>(v.size()), 2));  // clears
    At(0.0f, 0.0f, 1500.0f);
    EXPECT_EQ(0, m_aa.GetItemCount());
    EXPECT_FALSE(m_as.CreateFromCub(v.data(), static_cast<uint32_t>(v.size()), 2));  // first half
    EXPECT_TRUE(m_as.IsLoading());
    At(0.0f, 0.0f, 1500.0f);
    EXPECT_EQ(0, m_aa.GetItemCount());
    EXPECT_TRUE(m_as.CreateFromCub(v.data(), static_cast<uint32_t>(v.size()), 2));
    At(0.0f, 0.0f, 1500.0f);
    EXPECT_EQ(2, m_aa.GetItemCount());

    // Without a database nothing is selected.
    m_aa.SetAirspace(nullptr);
    At(0.0f, 0.0f, 1500.0f);
    EXPECT_EQ(0, m_aa.GetItemCount());
    EXPECT_EQ(nullptr, m_aa.GetAirspace());
}

TEST_F(ActiveAirspaceTest, GridPointsBecomeMetresAroundTheOrigin) {
    Load({Box("BIG", 0.0f, 0.0f, 10000.0f, 1000, 3000)});
    // Forcing at (-20000, 5000) puts the origin there, so grid points from both sides of the zone
    // are checked.
    At(-20000.0f, 5000.0f, 2000.0f, true);
    const common::FlatEarth& fe = m_aa.GetFlatEarth();
    for (const auto& off : {std::make_pair(0.0f, 0.0f), std::make_pair(8000.0f, -3000.0f),
                            std::make_pair(-25000.0f, 12000.0f)}) {
        const auto p = cubtest::Offset(c_fLon0, c_fLat0, off.first, off.second);
        gui::Point ptRM;
        // A grid point from GetDig, converted to metres, must land within 3 m of the flat-earth
        // projection of the same position.
        m_aa.ConvertDigToRM(m_as.GetDig(p.first, p.second), ptRM);
        float fEast = 0.0f;
        float fNorth = 0.0f;
        fe.GetFlatFromWGS(p.first, p.second, fEast, fNorth);
        EXPECT_NEAR(fEast, ptRM.GetX(), 3.0f);
        EXPECT_NEAR(fNorth, ptRM.GetY(), 3.0f);
    }
    // The default radius is 15000 m; SetDefaultActiveRadius brings it back after a change.
    EXPECT_EQ(15000.0f, m_aa.GetActiveRadius());
    m_aa.SetActiveRadius(1000.0f);
    EXPECT_EQ(1000.0f, m_aa.GetActiveRadius());
    m_aa.SetDefaultActiveRadius();
    EXPECT_EQ(15000.0f, m_aa.GetActiveRadius());
}

}  // namespace
