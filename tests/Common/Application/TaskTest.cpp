/*
 * Tests data::Task, where position 0 is the take-off, 1 the start, GetFinishPos() the finish and
 * the last position the landing. Zones exist only for positions 1 to the finish; GetObsZone
 * returns null elsewhere. MakeTask first sets the four fixed points, then inserts the inner points
 * from position 2 on, which pushes the finish and landing back. SetTurnpoint and SetObsZone
 * recompute zone directions, and several tests rely on that. Further tests cover task types,
 * in-flight distances, minimum time, and assigned area targets. The remaining tests cover the
 * bounding rectangle, final glide points, and the binary record with its older versions and its
 * damaged forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Common/Application/Task.h"
#include "Common/File/MemoryFile.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"
#include "Common/SphereNavigation.h"

namespace {

using data::ObsZone;
using data::Task;
using data::Turnpoint;

const float c_fPi = 3.14159265f;
const common::FlatEarth c_fe(0.25f, 0.8f);

Turnpoint At(const char* pcName, float fEast, float fNorth) {
    float fLon, fLat;
    c_fe.GetWGSFromFlat(fEast, fNorth, fLon, fLat);
    Turnpoint tp;
    // Every point gets an elevation of 400 m, which GetFinishElevation reports later.
    tp.Set(pcName, fLon, fLat, 400.0f);
    return tp;
}

// Task through the points (metres east, north): the first is the start, the
// last the finish; take-off and landing at the start.
Task MakeTask(const std::vector<std::pair<float, float>>& v) {
    Task t;
    // Take-off, start and landing share the first point. A new task already has four positions, so
    // these four sets need no inserts.
    t.SetTurnpoint(0, At("TAKEOFF", v.front().first, v.front().second));
    t.SetTurnpoint(1, At("START", v.front().first, v.front().second));
    t.SetTurnpoint(2, At("FINISH", v.back().first, v.back().second));
    t.SetTurnpoint(3, At("LANDING", v.front().first, v.front().second));
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        const std::string s = "TP" + std::to_string(i);
        // Inner point i goes to position i+1, directly before the finish. Three points give T S
        // TP1 F L with the finish at position 3.
        EXPECT_TRUE(t.Insert(static_cast<int>(i) + 1, At(s.c_str(), v[i].first, v[i].second), ObsZone(ObsZone::tPoint)));
    }
    return t;
}

float Bearing(const Turnpoint& a, const Turnpoint& b) {
    return common::GetBearingDistanceGreatCircle<float>(a.GetLongitude(), a.GetLatitude(), b.GetLongitude(),
                                                       b.GetLatitude())
        .first;
}

float GcDistance(const Task::Coor& a, const Task::Coor& b) {
    // Converts the great-circle angle to metres with an Earth radius of 6.371e6 m, for comparison
    // with the task's leg distances.
    return common::GetDistanceGreatCircle<float>(a.first, a.second, b.first, b.second) * 6.371e6f;
}

ObsZone Movable(float fR1) {
    ObsZone oz(ObsZone::tPoint);
    oz.SetR1(fR1);
    // A point zone with radius fR1 and A1 = π. m_bAutoNext is cleared through the raw record. With
    // these settings, the tests see the zone as movable and the task as an assigned-area task.
    oz.SetA1(c_fPi);
    data::sObsZone rec = oz.GetRecord();
    rec.m_bAutoNext = 0;
    oz.Copy(&rec);
    return oz;
}

std::vector<int> ZoneTypes(const Task& t) {
    std::vector<int> v;
    // Only positions 1 to the finish carry zones.
    for (int i = 1; i <= t.GetFinishPos(); ++i) {
        v.push_back(t.GetObsZone(i)->GetType());
    }
    return v;
}

TEST(TaskTest, NewTask) {
    const Task t;
    EXPECT_EQ(t.GetTurnpointCount(), 4);
    // A new task has four points and one leg, from start to finish.
    EXPECT_EQ(t.GetLegCount(), 1);
    EXPECT_EQ(t.GetType(), Task::ttGeneral);
    EXPECT_EQ(ZoneTypes(t), (std::vector<int>{ObsZone::tStart, ObsZone::tFinish}));
    EXPECT_EQ(t.GetObsZone(0), nullptr);
    EXPECT_EQ(t.GetObsZone(3), nullptr);
    EXPECT_EQ(t.GetObsZone(-1), nullptr);
    EXPECT_EQ(t.GetTurnpoint(4), nullptr);
    EXPECT_EQ(t.GetTurnpoint(-1), nullptr);
    EXPECT_TRUE(t.IsValid());
    EXPECT_FALSE(t.IsSet());
    EXPECT_FALSE(t.IsCompletelySet());
    EXPECT_STREQ(t.GetName(), "");
    EXPECT_EQ(t.GetTimeLimit(), 0u);
    EXPECT_FALSE(t.Is1000Below());
    EXPECT_EQ(t.GetMinFinishAlt(), 0.0f);
    EXPECT_FALSE(t.IsAAT());
    // Zones of legs without points keep their direction.
    EXPECT_EQ(t.GetObsZone(1)->GetA21(), 0.0f);
    EXPECT_EQ(t.GetObsZone(2)->GetA21(), 0.0f);
    Task big;
    // Initialize(2) still gives four points, the fixed minimum.
    big.Initialize(2);
    EXPECT_EQ(big.GetTurnpointCount(), 4);
    // Seven points give three turnpoint zones at positions 2..4, with the finish at 5.
    big.Initialize(7);
    EXPECT_EQ(ZoneTypes(big), (std::vector<int>{ObsZone::tStart, ObsZone::tPoint, ObsZone::tPoint, ObsZone::tPoint,
                                                ObsZone::tFinish}));
}

TEST(TaskTest, InsertAndDelete) {
    Task t;
    // On a new task the finish is at 2, so inserts are accepted only from position 2 to the
    // finish: 1 would replace the start and 3 lies behind the finish.
    EXPECT_FALSE(t.Insert(1, At("X", 0, 0), ObsZone(ObsZone::tPoint)));
    EXPECT_FALSE(t.Insert(3, At("X", 0, 0), ObsZone(ObsZone::tPoint)));
    ASSERT_TRUE(t.Insert(2, At("A", 0, 0), ObsZone(ObsZone::tPoint)));
    EXPECT_EQ(t.GetTurnpointCount(), 5);
    EXPECT_EQ(ZoneTypes(t), (std::vector<int>{ObsZone::tStart, ObsZone::tPoint, ObsZone::tFinish}));
    EXPECT_EQ(t.GetLegCount(), 2);
    EXPECT_EQ(t.GetType(), Task::ttOutAndReturn);
    ASSERT_TRUE(t.Insert(3, At("B", 0, 0), ObsZone(ObsZone::tPoint)));
    EXPECT_STREQ(t.GetTurnpoint(3)->GetName(), "B");
    EXPECT_EQ(t.GetType(), Task::ttTriangle);  // three legs, start and finish together: all zero
    EXPECT_FALSE(t.Insert(6, At("X", 0, 0), ObsZone(ObsZone::tPoint)));
    EXPECT_FALSE(t.Insert(-3, At("X", 0, 0), ObsZone(ObsZone::tPoint)));

    // The leg index is the position minus 2, for positions 2 to the finish. The start (1) and the
    // landing (5) give -1.
    EXPECT_EQ(t.GetLegIndex(2), 0);
    EXPECT_EQ(t.GetLegIndex(4), 2);
    EXPECT_EQ(t.GetLegIndex(5), -1);
    EXPECT_EQ(t.GetLegIndex(1), -1);

    ASSERT_TRUE(t.Delete(2));
    // Deleting A shrinks the task from six points to five and moves B down to position 2.
    EXPECT_EQ(t.GetTurnpointCount(), 5);
    EXPECT_STREQ(t.GetTurnpoint(2)->GetName(), "B");
    t.SetTurnpoint(1, At("S", 0, 0));
    ASSERT_TRUE(t.Delete(1));  // the start becomes a default point, its zone stays
    EXPECT_STREQ(t.GetTurnpoint(1)->GetName(), "");
    EXPECT_EQ(t.GetTurnpointCount(), 5);
    EXPECT_EQ(t.GetObsZone(1)->GetType(), ObsZone::tStart);
    // With five points, position 5 is out of range for both Delete and SetTurnpoint.
    EXPECT_FALSE(t.Delete(5));
    EXPECT_FALSE(t.Delete(-1));
    EXPECT_FALSE(t.SetTurnpoint(5, At("X", 0, 0)));
    EXPECT_FALSE(t.SetTurnpoint(-1, At("X", 0, 0)));
}

TEST(TaskTest, Prefixes) {
    Task t;
    t.Initialize(6);
    EXPECT_STREQ(t.GetTurnpointPrefix(0), "T:");
    EXPECT_STREQ(t.GetTurnpointPrefix(1), "S:");
    // Turnpoints are numbered from position minus one, so position 2 reads "1:".
    EXPECT_STREQ(t.GetTurnpointPrefix(2), "1:");
    EXPECT_STREQ(t.GetTurnpointPrefix(3), "2:");
    EXPECT_STREQ(t.GetTurnpointPrefix(4), "F:");
    EXPECT_STREQ(t.GetTurnpointPrefix(5), "L:");
    // Position 100000 formats as 99999, and only its first four characters fit.
    EXPECT_STREQ(t.GetTurnpointPrefix(100000), "9999");  // cut to its buffer
}

TEST(TaskTest, NameAndCopies) {
    Task t = MakeTask({{0, 0}, {20000, 0}, {0, 0}});
    t.SetName("A NAME LONGER THAN ELEVEN");
    // The name keeps its first 11 characters.
    EXPECT_STREQ(t.GetName(), "A NAME LONG");
    t.SetTimeLimit(7200);
    t.Set1000Below(true);
    t.SetMinFinishAlt(300.0f);
    const Task copy(t);
    EXPECT_TRUE(copy == t);
    EXPECT_TRUE(copy.Is1000Below());
    Task other;
    EXPECT_TRUE(other != t);
    other = t;
    EXPECT_TRUE(other == t);
    EXPECT_EQ(other.GetType(), Task::ttOutAndReturn);
    ObsZone oz = *other.GetObsZone(2);
    oz.SetR1(5000.0f);
    other.SetObsZone(2, oz);
    // Changing one zone's radius is enough to make the tasks unequal.
    EXPECT_FALSE(other == t);
    other = t;
    other.SetObsZone(0, oz);  // take-off has no zone
    EXPECT_TRUE(other == t);
}

TEST(TaskTest, ZoneOrientations) {
    // Start, 20 km east, then 20 km north of that.
    Task t = MakeTask({{0, 0}, {20000, 0}, {20000, 20000}});
    const Turnpoint& s = *t.GetTurnpoint(1);
    const Turnpoint& tp = *t.GetTurnpoint(2);
    const Turnpoint& f = *t.GetTurnpoint(3);
    // Start (next): along the first leg.
    EXPECT_NEAR(t.GetObsZone(1)->GetA21(), Bearing(s, tp), 1e-4f);
    // Finish (previous): from the finish back to the last turnpoint.
    EXPECT_NEAR(t.GetObsZone(3)->GetA21(), Bearing(f, tp), 1e-3f);
    EXPECT_NEAR(t.GetObsZone(3)->GetA21(), c_fPi, 1e-3f);
    // Turnpoint (symmetric): the bisector of back (west) and out (north),
    // north-west. The leg out ends at the finish line as it lay before this
    // update: one more update brings the line across the leg.
    t.SetTurnpoint(3, f);
    // Setting the finish to itself triggers another update. The turnpoint then lies between west
    // (back) and north (out), and the bisector is 1.75π.
    EXPECT_NEAR(t.GetObsZone(2)->GetA21(), 1.75f * c_fPi, 5e-3f);

    // Fixed zones are left as they are; start-directed zones face away from the start.
    ObsZone fixed = *t.GetObsZone(2);
    fixed.SetDirection(ObsZone::dFixed);
    fixed.SetA21(1.0f, true);
    t.SetObsZone(2, fixed);
    EXPECT_FLOAT_EQ(t.GetObsZone(2)->GetA21(), 1.0f);
    ObsZone toStart = *t.GetObsZone(2);
    toStart.SetDirection(ObsZone::dStart);
    t.SetObsZone(2, toStart);
    // The start lies due west of the turnpoint; the expected value is π plus the
    // start-to-turnpoint bearing (π/2).
    EXPECT_NEAR(t.GetObsZone(2)->GetA21(), c_fPi + Bearing(s, tp), 1e-3f);
    ObsZone next = *t.GetObsZone(2);
    next.SetDirection(ObsZone::dNext);
    t.SetObsZone(2, next);
    // dNext points from the turnpoint toward the finish, due north.
    EXPECT_NEAR(t.GetObsZone(2)->GetA21(), Bearing(tp, f), 1e-3f);
}

TEST(TaskTest, TaskTypes) {
    // Equilateral triangle of 100 km sides, finish 500 m from the start.
    const float h = 100000.0f * std::sqrt(3.0f) / 2.0f;
    // A finish 500 m from the start closes the triangle; at 1100 m, in open below, it does not.
    Task fai = MakeTask({{0, 0}, {50000, h}, {100000, 0}, {500, 0}});
    EXPECT_EQ(fai.GetType(), Task::ttFAITriangle);
    // Legs 200, 60 and 140 km: 60 km is less than 28 % of 400 km.
    Task thin = MakeTask({{0, 0}, {0, 200000}, {0, 140000}, {0, 0}});
    EXPECT_EQ(thin.GetType(), Task::ttTriangle);
    // Start and finish 1.1 km apart.
    Task open = MakeTask({{0, 0}, {50000, h}, {100000, 0}, {1100, 0}});
    EXPECT_EQ(open.GetType(), Task::ttTriangle);
    // 200 km sides: over 500 km, each leg within 25..45 %.
    Task big = MakeTask({{0, 0}, {100000, 2 * h}, {200000, 0}, {0, 0}});
    EXPECT_EQ(big.GetType(), Task::ttFAITriangle);
    // 300, 150, 150 km: one leg above 45 %.
    Task flat = MakeTask({{0, 0}, {0, 300000}, {0, 150000}, {0, 0}});
    EXPECT_EQ(flat.GetType(), Task::ttTriangle);
    // Three turnpoints on a 10 km square make a general task.
    EXPECT_EQ(MakeTask({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {0, 0}}).GetType(), Task::ttGeneral);
}

TEST(TaskTest, DistancesHalfwayAlongTheSecondLeg) {
    // Start, 10 km north, then 10 km east, finish 10 km south of that.
    Task t = MakeTask({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}});
    float fLon, fLat;
    // The probe position lies halfway along the second leg, which runs from (0, 10 km) to (10 km,
    // 10 km).
    c_fe.GetWGSFromFlat(5000.0f, 10000.0f, fLon, fLat);
    const float fLeg0 = t.GetLegDistance(0, false);
    const float fLeg1 = t.GetLegDistance(1, false);
    EXPECT_NEAR(fLeg0, 10000.0f, 30.0f);
    EXPECT_NEAR(fLeg1, 10000.0f, 30.0f);
    // The task has only three legs, indexed 0..2, so leg 3 gives zero.
    EXPECT_EQ(t.GetLegDistance(3, false), 0.0f);

    // The next target is position 3, the end of leg 1. Elapsed distance is therefore leg 0 plus
    // half of leg 1, and the cross distance is zero because the position lies on the leg.
    t.CalculateDistances(fLon, fLat, 3, false);
    EXPECT_NEAR(t.GetDistElapsed(), fLeg0 + fLeg1 / 2.0f, 20.0f);
    EXPECT_NEAR(t.GetDistLegElapsed(), fLeg1 / 2.0f, 20.0f);
    EXPECT_NEAR(t.GetDistLegRemaining(), fLeg1 / 2.0f, 20.0f);
    EXPECT_NEAR(t.GetDistLegCross(), 0.0f, 20.0f);
    // The finish line lies across the last leg: it ends at the finish point.
    EXPECT_NEAR(t.GetDistTotal(), fLeg0 + fLeg1 + t.GetLegDistance(2, false), 5.0f);
    EXPECT_NEAR(t.CalculateTaskDistance(), t.GetDistTotal(), 1.0f);

    // Beside the leg and behind its start.
    c_fe.GetWGSFromFlat(-2000.0f, 7000.0f, fLon, fLat);
    t.CalculateDistances(fLon, fLat, 3, false);
    EXPECT_NEAR(t.GetDistLegElapsed(), 0.0f, 1e-3f);
    EXPECT_NEAR(t.GetDistLegCross(), 3000.0f, 5.0f);
    EXPECT_NEAR(t.GetDistElapsed(), fLeg0, 5.0f);

    float fB, fD;
    ASSERT_TRUE(t.GetBearingDistance(3, fB, fD, false, false));
    // π/2 matches the eastward leg from TP1 to TP2; the direction from the probe position would be
    // about 1.33 rad.
    EXPECT_NEAR(fB, c_fPi / 2.0f, 1e-3f);
    // The start has no leg leading to it, so this call fails and sets the distance to 0; position
    // 5, the landing, is refused too.
    EXPECT_FALSE(t.GetBearingDistance(1, fB, fD, false, false));
    EXPECT_EQ(fD, 0.0f);
    EXPECT_FALSE(t.GetBearingDistance(5, fB, fD, false, false));
    // To the finish: its nearest point.
    c_fe.GetWGSFromFlat(10000.0f, 5000.0f, fLon, fLat);
    // The probe position lies 5 km north of the finish on the last leg, and the distance is
    // measured to the nearest point of the finish zone.
    ASSERT_TRUE(t.GetBearingDistance(fLon, fLat, 4, fB, fD, false));
    EXPECT_NEAR(fD, 5000.0f, 5.0f);
    EXPECT_FALSE(t.GetBearingDistance(fLon, fLat, 1, fB, fD, false));
}

TEST(TaskTest, UnsetPointsGiveNoDistances) {
    Task t = MakeTask({{0, 0}, {0, 10000}, {10000, 10000}});
    // Replacing the turnpoint with a default one leaves the task with no usable position there.
    t.SetTurnpoint(2, Turnpoint());
    float fB, fD;
    ASSERT_TRUE(t.GetBearingDistance(2, fB, fD, false, false));
    // The query still succeeds but returns the placeholder values -100000 and -999.9.
    EXPECT_EQ(fD, -100000.0f);
    EXPECT_FLOAT_EQ(fB, -999.9f);
    t.CalculateDistances(0.25f, 0.8f, 2, false);
    EXPECT_EQ(t.GetDistTotal(), -100000.0f);
    EXPECT_EQ(t.GetDistElapsed(), -100000.0f);
    EXPECT_EQ(t.GetDistLegElapsed(), -100000.0f);
    EXPECT_EQ(t.GetDistLegRemaining(), -100000.0f);
    EXPECT_EQ(t.GetDistLegCross(), -100000.0f);
    // Zone directions stay usable angles.
    for (int i = 1; i <= t.GetFinishPos(); ++i) {
        EXPECT_TRUE(common::IsInRange(0.0f, 2.0f * c_fPi, t.GetObsZone(i)->GetA21())) << i;
    }
}

TEST(TaskTest, MinimumTime) {
    // 125 km north and back.
    Task t = MakeTask({{0, 0}, {0, 125000}, {0, 0}});
    // The task runs 125 km north and back, 250 km in all.
    EXPECT_NEAR(t.GetLegDistance(0, true) + t.GetLegDistance(1, true), 250000.0f, 20.0f);
    // 250 km take about 2500 s. With a step of 60 the result is rounded up to whole steps: 2500/60
    // ≈ 41.7, so 42 × 60 = 2520.
    EXPECT_EQ(t.GetMinimumTime(60), 2520u);
    const uint32_t uiOne = t.GetMinimumTime(1);
    EXPECT_TRUE(uiOne == 2500u || uiOne == 2501u) << uiOne;
    // Steps of 0 and -5 behave like a step of 1.
    EXPECT_EQ(t.GetMinimumTime(0), uiOne);  // no division by zero
    EXPECT_EQ(t.GetMinimumTime(-5), uiOne);
    t.SetTurnpoint(2, Turnpoint());
    // Without usable distances, as in a new task, the result is 300 s.
    EXPECT_EQ(t.GetMinimumTime(60), 300u);
    EXPECT_EQ(Task().GetMinimumTime(60), 300u);
}

TEST(TaskTest, AssignedAreaTargets) {
    Task t = MakeTask({{0, 0}, {0, 50000}, {50000, 50000}, {0, 0}});
    EXPECT_FALSE(t.IsAAT());
    t.SetObsZone(3, Movable(20000.0f));
    EXPECT_TRUE(t.IsAAT());
    EXPECT_FALSE(t.IsMovable(2));
    EXPECT_TRUE(t.IsMovable(3));
    EXPECT_FALSE(t.IsMovable(4));
    // The search starts after position 0 and finds 3, the only movable zone; nothing lies beyond
    // it, and nothing lies before it when searching back from 3.
    EXPECT_EQ(t.GetNextMovableTP(0), 3);
    EXPECT_EQ(t.GetNextMovableTP(3), -1);
    EXPECT_EQ(t.GetPreviousMovableTP(5), 3);
    EXPECT_EQ(t.GetPreviousMovableTP(3), -1);

    const Task::Coor plain = t.GetTurnpointCoor(3, true);
    ObsZone moved = *t.GetObsZone(3);
    // Moves the target 10 km north of the turnpoint at (50 km, 50 km).
    moved.SetMoveDistanceRadial(10000.0f, 0.0f, false);  // 10 km north
    t.SetObsZone(3, moved);
    ASSERT_TRUE(t.GetObsZone(3)->IsMoved());  // still inside after the orientation
    const Task::Coor target = t.GetTurnpointCoor(3, true);
    // With false the coordinates stay at the turnpoint itself; with true they give the moved
    // target at (50 km, 60 km).
    EXPECT_EQ(t.GetTurnpointCoor(3, false), plain);
    float fE, fN;
    c_fe.GetFlatFromWGS(target.first, target.second, fE, fN);
    EXPECT_NEAR(fE, 50000.0f, 20.0f);
    EXPECT_NEAR(fN, 60000.0f, 20.0f);
    EXPECT_NEAR(t.GetLegDistance(1, true), GcDistance(t.GetTurnpointCoor(2, true), target), 0.5f);
    // Leg 1 runs from (0, 50 km). To the target it measures √(50² + 10²) ≈ 50.99 km, about 990 m
    // more than to the point.
    EXPECT_GT(t.GetLegDistance(1, true), t.GetLegDistance(1, false) + 500.0f);
    // The take-off and out-of-range positions give (0, 0).
    EXPECT_EQ(t.GetTurnpointCoor(0, true), Task::Coor(0.0f, 0.0f));  // take-off has no zone
    EXPECT_EQ(t.GetTurnpointCoor(9, true), Task::Coor(0.0f, 0.0f));

    // A candidate target at a position.
    float fLon, fLat;
    c_fe.GetWGSFromFlat(50000.0f, 55000.0f, fLon, fLat);
    const Task::Coor pos(fLon, fLat);
    const float fFirst = GcDistance(t.GetTurnpointCoor(2, true), pos);
    // With true the result is only the distance from the previous point to the probe position;
    // with false it adds the distance from the position on to the finish.
    EXPECT_NEAR(t.CalculateCurrAATDist(3, fLon, fLat, true), fFirst, 0.5f);
    EXPECT_NEAR(t.CalculateCurrAATDist(3, fLon, fLat, false), fFirst + GcDistance(pos, t.GetTurnpointCoor(4, false)),
                1.0f);
    // Positions without a movable zone, such as the landing (5) and the start (1), give -1.
    EXPECT_EQ(t.CalculateCurrAATDist(2 + 3, fLon, fLat, false), -1.0f);
    EXPECT_EQ(t.CalculateCurrAATDist(1, fLon, fLat, false), -1.0f);

    t.ResetObsZoneMove(3);
    EXPECT_FALSE(t.GetObsZone(3)->IsMoved());
    t.SetObsZone(3, moved);
    t.ResetAllObsZoneMove();
    EXPECT_FALSE(t.GetObsZone(3)->IsMoved());
}

TEST(TaskTest, BoundingRectAndFinishPoints) {
    Task t = MakeTask({{0, 0}, {20000, 0}, {20000, 10000}});
    float fW = 0.0f, fH = 0.0f, fLon = 9.0f, fLat = 9.0f;
    // The layout is S at the origin, TP 20 km east, and F 10 km north of TP.
    t.GetBoundingRect(fW, fH, fLon, fLat);
    // Start line 3000 m, turnpoint 3000 m, finish 1000 m around the points.
    EXPECT_NEAR(fW, 26000.0f, 30.0f);
    // Worked numbers: the width is 20 km plus 3 km on each side, 26 km. The height runs from 3 km
    // south of S to 1 km north of F, 14 km, so the centre lies at (10 km, 4 km).
    EXPECT_NEAR(fH, 14000.0f, 30.0f);
    float fE, fN;
    c_fe.GetFlatFromWGS(fLon, fLat, fE, fN);
    EXPECT_NEAR(fE, 10000.0f, 30.0f);
    EXPECT_NEAR(fN, 4000.0f, 30.0f);
    EXPECT_GT(t.GetNorth(), t.GetSouth());
    EXPECT_GT(t.GetEast(), t.GetWest());

    Task empty;
    fLon = 9.0f;
    empty.GetBoundingRect(fW, fH, fLon, fLat);
    EXPECT_EQ(fW, 0.0f);
    EXPECT_EQ(fH, 0.0f);
    // For an empty task the width and height are zero, and the centre arguments are not written.
    EXPECT_EQ(fLon, 9.0f);

    // Final glide from before the turnpoint: the turnpoint, then the finish line.
    float fGLon, fGLat;
    c_fe.GetWGSFromFlat(10000.0f, -5000.0f, fGLon, fGLat);
    Task::ConCoor v;
    // From a position before the turnpoint, the list holds the turnpoint and then a point on the
    // finish line.
    t.GetFinalGlideCoordinates(fGLon, fGLat, 2, v, false);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], t.GetTurnpointCoor(2, false));
    // The finish line runs east-west: its nearest point to the turnpoint is its middle.
    c_fe.GetFlatFromWGS(v[1].first, v[1].second, fE, fN);
    EXPECT_NEAR(fE, 20000.0f, 5.0f);
    EXPECT_NEAR(fN, 10000.0f, 5.0f);
    t.GetFinalGlideCoordinates(fGLon, fGLat, 0, v, false);
    // Starting from position 0 gives start, turnpoint and finish.
    EXPECT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], t.GetTurnpointCoor(1, false));  // never the take-off
    t.GetFinalGlideCoordinates(fGLon, fGLat, 3, v, false);
    ASSERT_EQ(v.size(), 1u);
    t.GetFinalGlideCoordinates(fGLon, fGLat, 4, v, false);
    // From position 3, the finish, only the finish point is left; from position 4 the list is
    // empty.
    EXPECT_TRUE(v.empty());

    const Task::Coor past = t.GetOptFinishPoint(fGLon, fGLat, 4);
    // Past the finish, the position itself is returned.
    EXPECT_EQ(past, Task::Coor(fGLon, fGLat));
    const Task::Coor fromTp = t.GetOptFinishPoint(fGLon, fGLat, 2);
    c_fe.GetFlatFromWGS(fromTp.first, fromTp.second, fE, fN);
    EXPECT_NEAR(fN, 10000.0f, 5.0f);
    // Seen from a position at the finish's west end, beyond the line's half length.
    c_fe.GetWGSFromFlat(15000.0f, 10500.0f, fGLon, fGLat);
    const Task::Coor fromWest = t.GetOptFinishPoint(fGLon, fGLat, 3);
    c_fe.GetFlatFromWGS(fromWest.first, fromWest.second, fE, fN);
    // The finish line has a half length of 1000 m. A position 5 km west of the finish gets the
    // line's west end, at 19 km east.
    EXPECT_NEAR(fE, 19000.0f, 10.0f);
    EXPECT_NEAR(fN, 10000.0f, 10.0f);
    EXPECT_FLOAT_EQ(t.GetFinishElevation(), 400.0f);
}

// A version 1 record written field by field.
std::vector<char> RecordV1(const Task& t) {
    // The version 1 layout is the version, a 12-byte name, a 32-bit time limit, the point count
    // and points, then the zone count (points minus two) and zones. It has no flag and no
    // altitude.
    std::vector<char> v(8000);
    file::MemoryFile f(v.data(), static_cast<uint32_t>(v.size()));
    f << static_cast<uint16_t>(1);
    char acName[12] = "OLD";
    f.Write(acName, 12);
    f << static_cast<uint32_t>(3600) << static_cast<uint16_t>(t.GetTurnpointCount());
    for (int i = 0; i < t.GetTurnpointCount(); ++i) {
        t.GetTurnpoint(i)->Write(f);
    }
    f << static_cast<uint16_t>(t.GetTurnpointCount() - 2);
    for (int i = 1; i <= t.GetFinishPos(); ++i) {
        t.GetObsZone(i)->Write(f);
    }
    v.resize(f.GetPos());
    return v;
}

bool ReadFrom(Task& t, std::vector<char> v) {
    // v is taken by value, so a read cannot change the caller's bytes.
    file::MemoryFile f(v.data(), static_cast<uint32_t>(v.size()));
    f.Write(v.data(), static_cast<uint32_t>(v.size()));
    f.Seek(0);
    return t.Read(f);
}

std::vector<char> Record(const Task& t) {
    // A large buffer, trimmed afterwards to the bytes actually written.
    std::vector<char> v(100000);
    file::MemoryFile f(v.data(), static_cast<uint32_t>(v.size()));
    EXPECT_TRUE(t.Write(f));
    v.resize(f.GetPos());
    return v;
}

TEST(TaskTest, RecordRoundTripAndOlderVersions) {
    Task t = MakeTask({{0, 0}, {0, 50000}, {50000, 50000}, {0, 0}});
    t.SetName("RECORD");
    t.SetTimeLimit(9000);
    t.Set1000Below(true);
    t.SetMinFinishAlt(350.0f);
    t.SetObsZone(3, Movable(20000.0f));
    const std::vector<char> v = Record(t);
    // The record is 2 + 12 + 4 + 2 + 6 × 340 + 2 + 4 × 36 + 1 + 4 = 2211 bytes: 340 bytes per
    // point and 36 per zone, then the flag and the altitude.
    EXPECT_EQ(v.size(), 2u + 12u + 4u + 2u + 340u * 6u + 2u + 36u * 4u + 1u + 4u);

    Task r;
    ASSERT_TRUE(ReadFrom(r, v));
    EXPECT_TRUE(r == t);
    EXPECT_STREQ(r.GetName(), "RECORD");
    EXPECT_TRUE(r.Is1000Below());
    EXPECT_FLOAT_EQ(r.GetMinFinishAlt(), 350.0f);
    EXPECT_TRUE(r.IsAAT());
    // The legs are 50, 50 and about 70.7 km; the shortest is 29 % of the 170.7 km total, enough
    // for an FAI triangle.
    EXPECT_EQ(r.GetType(), Task::ttFAITriangle);

    Task old;
    old.Set1000Below(true);
    old.SetMinFinishAlt(99.0f);
    // Reading version 1 resets the flag and the minimum finish altitude that were set beforehand.
    ASSERT_TRUE(ReadFrom(old, RecordV1(t)));
    EXPECT_STREQ(old.GetName(), "OLD");
    EXPECT_EQ(old.GetTimeLimit(), 3600u);
    EXPECT_FALSE(old.Is1000Below());
    EXPECT_EQ(old.GetMinFinishAlt(), 0.0f);
    EXPECT_EQ(old.GetTurnpointCount(), 6);

    // Version 2: the flag, no altitude.
    std::vector<char> v2 = RecordV1(t);
    v2[0] = 2;
    v2.push_back(1);
    Task two;
    ASSERT_TRUE(ReadFrom(two, v2));
    EXPECT_TRUE(two.Is1000Below());
    EXPECT_EQ(two.GetMinFinishAlt(), 0.0f);

    // A stream too small for the record reports it.
    char acSmall[500];
    file::MemoryFile small(acSmall, sizeof acSmall);
    // 500 bytes cannot hold the 2211-byte record, so Write reports failure.
    EXPECT_FALSE(t.Write(small));
}

TEST(TaskTest, DamagedRecordsLeaveTheTaskAsItWas) {
    const Task src = MakeTask({{0, 0}, {0, 50000}, {0, 0}});
    const std::vector<char> vGood = Record(src);
    // For this five-point task, the zone count lies at 18 + 2 + 1700 = 1720.
    const size_t uiPoints = 2 + 12 + 4;     // offset of the point count
    const size_t uiZones = uiPoints + 2 + 340 * 5;  // offset of the zone count

    std::vector<std::pair<std::string, std::vector<char>>> vCase;
    auto add = [&](const std::string& s, std::vector<char> v) { vCase.emplace_back(s, std::move(v)); };
    {
        std::vector<char> v = vGood;
        v[0] = 4;
        add("version 4", v);
    }
    {
        std::vector<char> v = vGood;
        v[0] = 0;
        add("version 0", v);
    }
    // Ends partway through the second point record.
    add("cut in a point", std::vector<char>(vGood.begin(), vGood.begin() + uiPoints + 2 + 500));
    add("cut in a zone", std::vector<char>(vGood.begin(), vGood.begin() + uiZones + 2 + 40));
    add("cut before the altitude", std::vector<char>(vGood.begin(), vGood.end() - 2));
    add("name only", std::vector<char>(vGood.begin(), vGood.begin() + 10));
    {
        std::vector<char> v = vGood;
        v[uiPoints] = static_cast<char>(0xFF);  // 65535 points announced
        v[uiPoints + 1] = static_cast<char>(0xFF);
        add("huge point count", v);
    }
    {
        // Three points and one zone.
        Task three;
        std::vector<char> v = Record(three);
        v[uiPoints] = 3;
        v.erase(v.begin() + uiPoints + 2 + 340 * 3, v.begin() + uiPoints + 2 + 340 * 4);
        const size_t uiZ = uiPoints + 2 + 340 * 3;
        v[uiZ] = 1;
        v.erase(v.begin() + uiZ + 2 + 36, v.begin() + uiZ + 2 + 72);
        add("three points", v);
    }
    {
        std::vector<char> v = vGood;
        v[uiZones] = 2;  // five points with two zones
        add("zone count", v);
    }
    {
        std::vector<char> v = vGood;
        const float fNaN = std::numeric_limits<float>::quiet_NaN();
        // Offset 340 is the second point record, the start, and its latitude field lies 22 bytes
        // in.
        std::memcpy(v.data() + uiPoints + 2 + 340 + 22, &fNaN, 4);  // latitude of the start
        add("NaN position", v);
    }
    {
        std::vector<char> v = vGood;
        const float fR = -5.0f;
        // The start zone's R1 field lies 10 bytes into the zone record.
        std::memcpy(v.data() + uiZones + 2 + 10, &fR, 4);  // R1 of the start zone
        add("negative radius", v);
    }

    Task t = MakeTask({{0, 0}, {10000, 0}, {10000, 10000}, {0, 0}});
    t.SetName("KEEP");
    const Task before(t);
    // Every damaged record is refused and leaves the six-point task unchanged. Only the good
    // record then replaces it.
    for (const auto& k : vCase) {
        EXPECT_FALSE(ReadFrom(t, k.second)) << k.first;
        EXPECT_TRUE(t == before) << k.first;
        EXPECT_EQ(t.GetTurnpointCount(), 6) << k.first;
    }
    ASSERT_TRUE(ReadFrom(t, vGood));
    EXPECT_TRUE(t == src);
}

}  // namespace
