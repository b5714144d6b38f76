/*
 * Checks Point arithmetic, its 64-bit dot, cross and squared-distance products, and Rotate about a
 * centre with rounding.
 */
#include "Common/Gui/Point.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(PointTest, DefaultsToOriginAndComparesComponentWise) {
    Point p;
    EXPECT_EQ(p, Point(0, 0));
    // GetX returns a writable reference, so assigning to it changes the point.
    p.GetX() = 5;
    p.SetY(-3);
    EXPECT_EQ(p, Point(5, -3));
    EXPECT_NE(p, Point(5, 3));
    EXPECT_EQ(Point(1, 2) + Point(10, 20), Point(11, 22));
    EXPECT_EQ(Point(1, 2) - Point(10, 20), Point(-9, -18));
    p += Point(1, 1);
    EXPECT_EQ(p, Point(6, -2));
}

TEST(PointTest, ProductsUse64Bits) {
    // Metre-scale coordinates (thousands of km): 32-bit products would wrap.
    const Point a(20000000, -15000000);
    const Point b(-18000000, 19000000);
    EXPECT_EQ(a.GetDotProduct(b), 20000000LL * -18000000LL + -15000000LL * 19000000LL);
    EXPECT_EQ(a.GetVectorProduct(b), 20000000LL * 19000000LL - -15000000LL * -18000000LL);
    EXPECT_EQ(a.GetSquaredDistance(b), 38000000LL * 38000000LL + 34000000LL * 34000000LL);
    EXPECT_EQ(Point(3, 4).GetSquaredDistance(Point()), 25);
}

TEST(PointTest, RotateTurnsAboutACentreAndRounds) {
    // With y growing downwards, +90 degrees turns east into south.
    Point p(110, 50);
    p.Rotate(Point(100, 50), 1.5707964f);
    // The offset (10, 0) from the centre becomes (0, 10).
    EXPECT_EQ(p, Point(100, 60));

    Point q(107, 50);
    q.Rotate(Point(100, 50), 0.7853982f);  // 45 degrees: (4.95, 4.95) rounds to (5, 5)
    EXPECT_EQ(q, Point(105, 55));

    // A zero angle must leave the point exactly where it was.
    Point r(3, 4);
    r.Rotate(Point(), 0.0f);
    EXPECT_EQ(r, Point(3, 4));
}

}  // namespace
}  // namespace gui
