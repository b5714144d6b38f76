/*
 * Checks Edge's side test GetRelPos and GetIntersection, which sorts two edges into parallel,
 * coincident or crossing and reports where their lines meet. Results are compared exactly,
 * including the rounding at negative coordinates and with coordinates in the tens of millions.
 */
#include "Common/Gui/Edge.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

// The sign tells which side of the edge's line a point lies on, and zero means on the line, even
// far past the edge's end.
TEST(EdgeTest, RelPosSides) {
    const Edge e(Point(0, 0), Point(10, 0));
    EXPECT_LT(e.GetRelPos(Point(5, 3)), 0);
    EXPECT_GT(e.GetRelPos(Point(5, -3)), 0);
    EXPECT_EQ(e.GetRelPos(Point(50, 0)), 0);

    // Metre coordinates: the products exceed 32 bits.
    const Edge m(Point(-20000000, -20000000), Point(20000000, 20000000));
    // The cross product of the direction (4e7, 4e7) and the offset (0, 4e7) from the start has
    // magnitude 4e7 * 4e7 = 1.6e15.
    EXPECT_EQ(m.GetRelPos(Point(-20000000, 20000000)), -1600000000000000LL);
    EXPECT_EQ(m.GetRelPos(Point(20000000, -20000000)), 1600000000000000LL);
}

TEST(EdgeTest, CrossingDiagonals) {
    Point pt(-1, -1);
    EXPECT_EQ(Edge(Point(0, 0), Point(10, 10)).GetIntersection(Edge(Point(0, 10), Point(10, 0)), pt),
              Edge::itIntersectingBoth);
    EXPECT_EQ(pt, Point(5, 5));
}

TEST(EdgeTest, ParallelAndCoincident) {
    Point pt(7, 7);
    // For parallel and coincident edges the output point is reset to (0, 0) rather than left
    // alone.
    EXPECT_EQ(Edge(Point(0, 0), Point(10, 0)).GetIntersection(Edge(Point(0, 5), Point(10, 5)), pt), Edge::itParallel);
    EXPECT_EQ(pt, Point(0, 0));
    pt = Point(7, 7);
    EXPECT_EQ(Edge(Point(0, 0), Point(10, 0)).GetIntersection(Edge(Point(20, 0), Point(30, 0)), pt),
              Edge::itCoincident);
    EXPECT_EQ(pt, Point(0, 0));
}

TEST(EdgeTest, TouchingEndpointsCountAsIntersecting) {
    Point pt;
    // ua = 0: the second edge touches the start of the first.
    EXPECT_EQ(Edge(Point(0, 0), Point(10, 0)).GetIntersection(Edge(Point(0, -5), Point(0, 5)), pt),
              Edge::itIntersectingBoth);
    EXPECT_EQ(pt, Point(0, 0));
    // ua = 65536 and ub = 0: the end of the first is the start of the second.
    EXPECT_EQ(Edge(Point(0, 0), Point(10, 0)).GetIntersection(Edge(Point(10, 0), Point(10, 5)), pt),
              Edge::itIntersectingBoth);
    EXPECT_EQ(pt, Point(10, 0));
    // Beyond the end of the second only.
    EXPECT_EQ(Edge(Point(0, 0), Point(10, 0)).GetIntersection(Edge(Point(5, 2), Point(5, 6)), pt),
              Edge::itIntersectingFirst);
    EXPECT_EQ(pt, Point(5, 0));
    EXPECT_EQ(Edge(Point(0, 0), Point(10, 0)).GetIntersection(Edge(Point(15, -2), Point(15, 6)), pt),
              Edge::itIntersectingSecond);
    EXPECT_EQ(pt, Point(15, 0));
    EXPECT_EQ(Edge(Point(0, 0), Point(10, 0)).GetIntersection(Edge(Point(15, 2), Point(15, 6)), pt),
              Edge::itNonIntersecting);
}

TEST(EdgeTest, NegativeCoordinatesRoundTowardMinusInfinity) {
    Point pt;
    // Crossing at (-5, -2.5) halfway along the first edge: the x offset
    // -5 + 0.5 = -4.5 shifts to -5, where a division would give -4.
    EXPECT_EQ(Edge(Point(0, 0), Point(-10, -5)).GetIntersection(Edge(Point(-5, -10), Point(-5, 10)), pt),
              Edge::itIntersectingBoth);
    EXPECT_EQ(pt, Point(-5, -2));
    EXPECT_EQ(Edge(Point(-10, -10), Point(-20, -20)).GetIntersection(Edge(Point(-20, -10), Point(-10, -20)), pt),
              Edge::itIntersectingBoth);
    EXPECT_EQ(pt, Point(-15, -15));
}

TEST(EdgeTest, MetreScaleCoordinatesDoNotOverflow) {
    Point pt;
    const Edge a(Point(-20000000, -10000000), Point(20000000, 10000000));
    const Edge b(Point(-20000000, 10000000), Point(20000000, -10000000));
    // The two diagonals meet at the origin; c, running from y = -3e7 to -2e7, reaches a's line
    // only when extended up to (0, 0).
    EXPECT_EQ(a.GetIntersection(b, pt), Edge::itIntersectingBoth);
    EXPECT_EQ(pt, Point(0, 0));
    const Edge c(Point(0, -30000000), Point(0, -20000000));
    EXPECT_EQ(a.GetIntersection(c, pt), Edge::itIntersectingFirst);
    EXPECT_EQ(pt, Point(0, 0));
}

}  // namespace
}  // namespace gui
