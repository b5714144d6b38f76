/*
 * Checks Polygon: vertex access and editing, point-in-polygon tests with their border rules,
 * nearest points on the outline, and builders for arrows, arcs and ellipses. Several tests use
 * coordinates from hundreds of thousands to tens of millions to check that distances stay within a
 * relative 1e-6. Arc tests compare variants against a reference arc built in the same test.
 */
#include "Common/Gui/Polygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gui {
namespace {

Polygon Square10() {
    const int32_t aX[] = {0, 10, 10, 0};
    const int32_t aY[] = {0, 0, 10, 10};
    return Polygon(aX, aY, 4);
}

TEST(PolygonTest, VectorOperations) {
    Polygon pg = Square10();
    EXPECT_EQ(pg.GetCount(), 4);
    EXPECT_EQ(pg[1], Point(10, 0));
    EXPECT_EQ(pg.GetVertex(2), Point(10, 10));
    EXPECT_EQ(pg.GetLast(), Point(0, 10));

    // With true, Append skips a point equal to the last vertex; with false it adds the duplicate.
    pg.Append(Point(0, 10), true);
    EXPECT_EQ(pg.GetCount(), 4);
    pg.Append(Point(0, 10), false);
    EXPECT_EQ(pg.GetCount(), 5);
    pg.Remove(4);
    EXPECT_EQ(pg.GetCount(), 4);

    // The last edge closes the outline, running from (0, 10) back to (0, 0), hence dy = -10.
    const Edge eLast = pg.GetEdge(3);
    EXPECT_EQ(eLast.GetX1(), 0);
    EXPECT_EQ(eLast.GetY1(), 10);
    EXPECT_EQ(eLast.GetDy(), -10);

    pg.Translate(Point(5, -5));
    EXPECT_EQ(pg[0], Point(5, -5));
    pg.Resize(2);
    EXPECT_EQ(pg.GetCount(), 2);
    pg.Clear();
    EXPECT_TRUE(pg.IsEmpty());
    EXPECT_TRUE(Polygon(nullptr, nullptr, 0).IsEmpty());

    // The corners are inclusive: x + w - 1 = 1 + 3 - 1 = 3 and y + h - 1 = 2 + 4 - 1 = 5.
    pg.SetRect(Rect(1, 2, 3, 4));
    ASSERT_EQ(pg.GetCount(), 4);
    EXPECT_EQ(pg[0], Point(1, 2));
    EXPECT_EQ(pg[1], Point(3, 2));
    EXPECT_EQ(pg[2], Point(3, 5));
    EXPECT_EQ(pg[3], Point(1, 5));
}

TEST(PolygonTest, SetArrowPointsAlongTheAngle) {
    Polygon pg;
    // At angle 0 the arrow points along +x. The tip stays at (100, 100), the back corners lie 20
    // behind and 5 to each side, and the returned point lies 15 behind the tip.
    EXPECT_EQ(pg.SetArrow(Point(100, 100), 0.0f, 20, 10, 5), Point(85, 100));
    ASSERT_EQ(pg.GetCount(), 4);
    EXPECT_EQ(pg[0], Point(100, 100));
    EXPECT_EQ(pg[1], Point(80, 95));
    EXPECT_EQ(pg[3], Point(80, 105));

    EXPECT_EQ(pg.SetArrow(Point(100, 100), 1.5707964f, 20, 10, 5), Point(100, 85));
    EXPECT_EQ(pg[1], Point(105, 80));
    EXPECT_EQ(pg[3], Point(95, 80));

    // A half turn about the tip maps pg[2] to (100, 115), so before it was (100, 85), the point
    // the second SetArrow returned.
    pg.Rotate(Point(100, 100), 3.1415927f);
    EXPECT_EQ(pg[2], Point(100, 115));
}

TEST(PolygonTest, IsInsideBorderRules) {
    const Polygon pg = Square10();
    struct Case {
        Point p;
        bool bInside;
    };
    // Points on the left and top borders count as inside, and those on the right and bottom as
    // outside, so of the four corners only (0, 0) is inside.
    const Case aCase[] = {
        {Point(5, 5), true},    {Point(15, 5), false}, {Point(-1, 5), false},
        {Point(0, 5), true},    // border with the smaller x
        {Point(5, 0), true},    // border with the smaller y
        {Point(10, 5), false},  // border with the larger x
        {Point(5, 10), false},  // border with the larger y
        {Point(0, 0), true},    {Point(10, 10), false}, {Point(10, 0), false}, {Point(0, 10), false},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(pg.IsInside(c.p), c.bInside) << c.p.GetX() << "," << c.p.GetY();
    }
    EXPECT_FALSE(Polygon().IsInside(Point()));
}

TEST(PolygonTest, IsInsideCountsWhereASelfOverlappingOutlineWinds) {
    // Five-pointed star drawn in one stroke: the centre is wound twice.
    const int32_t aX[] = {0, 59, -95, 95, -59};
    const int32_t aY[] = {-100, 81, -31, -31, 81};
    const Polygon pg(aX, aY, 5);
    // An even-odd count would put this doubly wound point outside, so expecting true means a
    // nonzero winding counts as inside.
    EXPECT_TRUE(pg.IsInside(Point(0, 0)));
    EXPECT_TRUE(pg.IsInside(Point(0, -80)));   // in a tip
    EXPECT_FALSE(pg.IsInside(Point(45, -62)));  // between two tips
    EXPECT_FALSE(pg.IsInside(Point(200, 0)));
}

TEST(PolygonTest, NearestPoint) {
    int64_t iSq = -1;
    const Polygon pg = Square10();
    // (5, -7) projects onto the top edge 7 away, giving 49. (13, 14) is nearest the corner, giving
    // 9 + 16 = 25. From the centre (5, 5) all four sides are 5 away, and (0, 5) is the one
    // returned.
    EXPECT_EQ(pg.GetNearestPoint(Point(5, -7), &iSq), Point(5, 0));
    EXPECT_EQ(iSq, 49);
    EXPECT_EQ(pg.GetNearestPoint(Point(13, 14), &iSq), Point(10, 10));
    EXPECT_EQ(iSq, 25);
    EXPECT_EQ(pg.GetNearestPoint(Point(5, 5), &iSq), Point(0, 5));
    EXPECT_EQ(iSq, 25);
    // A null pointer skips the distance output.
    EXPECT_EQ(pg.GetNearestPoint(Point(3, 2), nullptr), Point(3, 0));

    Polygon one;
    one.Append(Point(3, 4));
    EXPECT_EQ(one.GetNearestPoint(Point(0, 0), &iSq), Point(3, 4));
    EXPECT_EQ(iSq, 25);
}

TEST(PolygonTest, NearestPointOfAnEmptyPolygonIsFarAway) {
    int64_t iSq = 0;
    EXPECT_EQ(Polygon().GetNearestPoint(Point(7, 8), &iSq), Point(7, 8));
    // With no vertices the query point comes back with a squared distance of 1e18, whose root is
    // 1e9.
    EXPECT_EQ(iSq, 1000000000000000000LL);
    EXPECT_EQ(static_cast<int64_t>(std::sqrt(static_cast<double>(iSq))), 1000000000);
}

TEST(PolygonTest, NearestPointOnMetreScaleOutlines) {
    int64_t iSq = 0;
    // 200 km square, position 500 km north of its northern border.
    const int32_t aX[] = {-100000, 100000, 100000, -100000};
    const int32_t aY[] = {-100000, -100000, 100000, 100000};
    const Polygon pg(aX, aY, 4);
    // 500 km is 5e5 m, which squared is 2.5e11; the relative tolerance allows an inexact distance.
    EXPECT_EQ(pg.GetNearestPoint(Point(0, 600000), &iSq), Point(0, 100000));
    EXPECT_NEAR(static_cast<double>(iSq), 2.5e11, 2.5e11 * 1e-6);

    // A 40 000 km edge: e.x * t exceeds 64 bits.
    const int32_t aX2[] = {-20000000, 20000000, 0};
    const int32_t aY2[] = {0, 0, 20000000};
    const Polygon pg2(aX2, aY2, 3);
    // The point projects onto the base edge at (1e6, 0), 5e5 away, giving 2.5e11 again.
    EXPECT_EQ(pg2.GetNearestPoint(Point(1000000, -500000), &iSq), Point(1000000, 0));
    EXPECT_NEAR(static_cast<double>(iSq), 2.5e11, 2.5e11 * 1e-6);
}

TEST(PolygonTest, OptimalArcPointCount) {
    // A quarter turn of radius 100 takes 16 segments. A zero angle, a negative radius or NaN give
    // 1, and huge inputs must still give a positive count.
    EXPECT_EQ(Polygon::GetOptimalArchPointsCount(1.5707964f, 100.0f), 16);
    EXPECT_EQ(Polygon::GetOptimalArchPointsCount(0.0f, 100.0f), 1);
    EXPECT_EQ(Polygon::GetOptimalArchPointsCount(1.0f, -4.0f), 1);
    EXPECT_EQ(Polygon::GetOptimalArchPointsCount(NAN, 4.0f), 1);
    EXPECT_GT(Polygon::GetOptimalArchPointsCount(1e30f, 1e30f), 0);
}

TEST(PolygonTest, AppendArc) {
    Polygon pg;
    pg.AppendArc(Point(100, 100), 100, 0.0f, 0.0f, true, true);
    EXPECT_TRUE(pg.IsEmpty());

    // n = 16 for a quarter circle of radius 100.
    pg.AppendArc(Point(100, 100), 100, 0.0f, 90.0f, true, true);
    // Angles here are in degrees: 16 segments give 17 points, from (200, 100) at 0 degrees to
    // (100, 0) at 90.
    ASSERT_EQ(pg.GetCount(), 17);
    EXPECT_EQ(pg[0], Point(200, 100));
    EXPECT_EQ(pg.GetLast(), Point(100, 0));  // counter-clockwise, y downwards
    for (int i = 0; i < pg.GetCount(); ++i) {
        EXPECT_NEAR(std::sqrt(static_cast<double>(pg[i].GetSquaredDistance(Point(100, 100)))), 100.0, 1.0);
    }

    Polygon neg;
    neg.AppendArc(Point(100, 100), 100, 0.0f, -90.0f, true, true);
    ASSERT_EQ(neg.GetCount(), 17);
    // A negative sweep mirrors the arc about y = 100.
    EXPECT_EQ(neg[1], Point(pg[1].GetX(), 200 - pg[1].GetY()));
    EXPECT_EQ(neg.GetLast(), Point(100, 200));

    struct Case {
        bool bFirst;
        bool bLast;
        int iCount;
    };
    // When false, bFirst and bLast each drop the matching end point, so the 17 points shrink to 16
    // or 15.
    const Case aCase[] = {{true, true, 17}, {true, false, 16}, {false, true, 16}, {false, false, 15}};
    for (const Case& c : aCase) {
        Polygon p;
        p.AppendArc(Point(100, 100), 100, 0.0f, 90.0f, c.bFirst, c.bLast);
        ASSERT_EQ(p.GetCount(), c.iCount);
        EXPECT_EQ(p[0], c.bFirst ? pg[0] : pg[1]);
        EXPECT_EQ(p.GetLast(), c.bLast ? pg[16] : pg[15]);
    }
}

TEST(PolygonTest, SetEllipse) {
    Polygon pg;
    pg.SetEllipse(Point(10, 20), 100, 50);
    const int n = 8;  // trunc(sqrt(100) * pi/4) + 1
    // Each of the four quarters has n points and starts at an extreme: right, top, left and
    // bottom, 100 and 50 from the centre.
    ASSERT_EQ(pg.GetCount(), 4 * n);
    EXPECT_EQ(pg[0], Point(110, 20));
    EXPECT_EQ(pg[n], Point(10, -30));
    EXPECT_EQ(pg[2 * n], Point(-90, 20));
    EXPECT_EQ(pg[3 * n], Point(10, 70));
    // Each point of the first quarter is mirrored into the other three quarters and must fit the
    // ellipse equation within 0.05.
    for (int k = 1; k < n; ++k) {
        const int dx = pg[k].GetX() - 10;
        const int dy = 20 - pg[k].GetY();
        EXPECT_GT(dx, 0);
        EXPECT_GT(dy, 0);
        EXPECT_EQ(pg[2 * n - k], Point(10 - dx, 20 - dy));
        EXPECT_EQ(pg[2 * n + k], Point(10 - dx, 20 + dy));
        EXPECT_EQ(pg[4 * n - k], Point(10 + dx, 20 + dy));
        EXPECT_NEAR(dx * dx / 10000.0 + dy * dy / 2500.0, 1.0, 0.05);
    }
}

// With radii of 40000 and 35000, the first quarter must stay in its quadrant and fit the ellipse
// equation within 0.1%.
TEST(PolygonTest, SetEllipseWithLargeRadiiDoesNotWrap) {
    Polygon pg;
    pg.SetEllipse(0, 0, 40000, 35000);
    const int n = pg.GetCount() / 4;
    EXPECT_EQ(pg[n], Point(0, -35000));
    for (int k = 1; k < n; ++k) {
        EXPECT_GT(pg[k].GetX(), 0);
        EXPECT_LT(pg[k].GetY(), 0);
        const double dx = pg[k].GetX() / 40000.0;
        const double dy = pg[k].GetY() / 35000.0;
        EXPECT_NEAR(dx * dx + dy * dy, 1.0, 1e-3);
    }
}

}  // namespace
}  // namespace gui
