/*
 * Checks the gui::Rect geometry type through its public API: construction from origin and size or
 * from two corners, setters, normalisation, point and rectangle containment, union and
 * intersection, fractional points and the four border edges. Corners are inclusive, so right is
 * left plus width minus one, and a default Rect is the null rectangle from (0, 0) to (-1, -1).
 * ExpectRect is the shared helper that every test uses to compare all four bounds.
 */
#include "Common/Gui/Rect.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

// Each bound is checked on its own, so a failure names the coordinate that is off.
void ExpectRect(const Rect& r, int x1, int y1, int x2, int y2) {
    EXPECT_EQ(r.GetLeft(), x1);
    EXPECT_EQ(r.GetTop(), y1);
    EXPECT_EQ(r.GetRight(), x2);
    EXPECT_EQ(r.GetBottom(), y2);
}

TEST(RectTest, CornersAreInclusive) {
    // Inclusive corners: 10 + 5 - 1 = 14 and 20 + 5 - 1 = 24.
    const Rect r(10, 20, 5, 5);
    ExpectRect(r, 10, 20, 14, 24);
    EXPECT_EQ(r.GetWidth(), 5);
    EXPECT_EQ(r.GetHeight(), 5);
    EXPECT_EQ(r.GetTopRight(), Point(14, 20));
    EXPECT_EQ(r.GetBottomLeft(), Point(10, 24));
    EXPECT_FALSE(r.IsNull());

    // Size(3, 4) gives x2 = 1 + 3 - 1 = 3 and y2 = 2 + 4 - 1 = 5, while the two-point form takes
    // the corners as given.
    ExpectRect(Rect(Point(1, 2), Size(3, 4)), 1, 2, 3, 5);
    ExpectRect(Rect(Point(1, 2), Point(7, 8)), 1, 2, 7, 8);

    Rect s;
    s.SetRect(0, 0, 10, 10);
    // Only the top-left corner moves: the bottom-right stays at (9, 9), so the rectangle shrinks
    // rather than shifts.
    s.SetTopLeft(Point(2, 3));
    ExpectRect(s, 2, 3, 9, 9);
    // Setting width and height keeps the top-left and recomputes the far corner: 2 + 4 - 1 = 5 and
    // 3 + 2 - 1 = 4.
    s.SetWidth(4);
    s.SetHeight(2);
    ExpectRect(s, 2, 3, 5, 4);
    s.SetBottomRight(Point(20, 30));
    ExpectRect(s, 2, 3, 20, 30);
}

TEST(RectTest, NullRectangle) {
    const Rect n;
    ExpectRect(n, 0, 0, -1, -1);
    EXPECT_TRUE(n.IsNull());
    EXPECT_TRUE(Rect(5, 7, 0, 0).IsNull());
    // Width 0 with a height is not null.
    EXPECT_FALSE(Rect(5, 7, 0, 3).IsNull());

    const Rect r(0, 0, 100, 100);
    // A null rectangle neither intersects nor lies inside a real one, in either direction, and
    // contains no point, not even its own origin.
    EXPECT_FALSE(n.Intersects(r));
    EXPECT_FALSE(r.Intersects(n));
    EXPECT_FALSE(r.IsInside(n, false));
    EXPECT_FALSE(n.IsInside(r, false));
    EXPECT_FALSE(n.IsInside(0, 0, false));
}

TEST(RectTest, NormalizeSwapsReversedAxesOnly) {
    ExpectRect(Rect(Point(10, 20), Point(2, 4)).GetNormalized(), 2, 4, 10, 20);
    // An empty axis (x2 = x1 - 1) stays as it is.
    ExpectRect(Rect(Point(10, 20), Point(9, 4)).GetNormalized(), 10, 4, 9, 20);
    Rect r(Point(5, 1), Point(1, 5));
    r.Normalize();
    ExpectRect(r, 1, 1, 5, 5);
}

TEST(RectTest, MoveCenterKeepsTheSize) {
    Rect r(0, 0, 11, 6);  // x2 - x1 = 10, y2 - y1 = 5
    r.MoveCenter(Point(100, 50));
    // With spans of 10 and 5 around (100, 50): x runs 95 to 105, and the odd span puts y at 48 to
    // 53.
    ExpectRect(r, 95, 48, 105, 53);
}

TEST(RectTest, PointInside) {
    const Rect r(0, 0, 10, 10);
    // With the last argument true the border is excluded, so (0, 5) and (9, 5) fail while (1, 8)
    // passes.
    EXPECT_TRUE(r.IsInside(0, 0, false));
    EXPECT_TRUE(r.IsInside(9, 9, false));
    EXPECT_FALSE(r.IsInside(10, 5, false));
    EXPECT_FALSE(r.IsInside(0, 5, true));
    EXPECT_TRUE(r.IsInside(1, 8, true));
    EXPECT_FALSE(r.IsInside(9, 5, true));
    // Tested on the normalised bounds.
    EXPECT_TRUE(Rect(Point(9, 9), Point(0, 0)).IsInside(5, 5, false));
}

TEST(RectTest, RectInside) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.IsInside(Rect(0, 0, 10, 10), false));
    EXPECT_FALSE(r.IsInside(Rect(0, 0, 10, 10), true));
    EXPECT_TRUE(r.IsInside(Rect(1, 1, 8, 8), true));
    // Rect(5, 5, 10, 2) reaches x 14, past r's right edge at 9.
    EXPECT_FALSE(r.IsInside(Rect(5, 5, 10, 2), false));
}

TEST(RectTest, UnionAndIntersection) {
    const Rect a(0, 0, 10, 10);
    const Rect b(9, 5, 10, 10);  // shares column 9 with a
    // Union with a null rectangle returns the other one unchanged, whichever side it is on.
    ExpectRect(a | Rect(), 0, 0, 9, 9);
    ExpectRect(Rect() | a, 0, 0, 9, 9);
    ExpectRect(a | b, 0, 0, 18, 14);
    // The reversed rectangle is normalised to (15, 25)-(20, 30) before the union.
    ExpectRect(a | Rect(Point(20, 30), Point(15, 25)), 0, 0, 20, 30);

    EXPECT_TRUE(a.Intersects(b));
    const Rect s = a & b;
    // Sharing only column 9 already counts as overlap, giving a one-pixel-wide intersection.
    ExpectRect(s, 9, 5, 9, 9);
    EXPECT_EQ(s.GetWidth(), 1);

    EXPECT_FALSE(a.Intersects(Rect(10, 0, 5, 5)));
    // Rect(10, 0, 5, 5) starts just past a's right edge at 9, so the intersection is null.
    EXPECT_TRUE((a & Rect(10, 0, 5, 5)).IsNull());
    EXPECT_TRUE((a & Rect()).IsNull());
    EXPECT_TRUE((Rect() & a).IsNull());
}

TEST(RectTest, GetPointTruncates) {
    const Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.GetPoint(0.0f, 0.0f), Point(10, 20));
    // The fractions scale width and height and add to left and top: 10 + 0.5 * 100 = 60 and 20 +
    // 0.5 * 50 = 45; 0.999 gives 109.9 and 69.95, truncated, not rounded.
    EXPECT_EQ(r.GetPoint(0.5f, 0.5f), Point(60, 45));
    EXPECT_EQ(r.GetPoint(0.999f, 0.999f), Point(109, 69));
}

TEST(RectTest, EdgesWalkTheBorderWithTheInsideNonNegative) {
    const Rect r(0, 0, 10, 10);
    // Edge 0 runs down the left side (dy 9), edge 1 along the bottom (dx 9), edge 2 back up (dy
    // -9) and edge 3 back along the top (dx -9).
    EXPECT_EQ(r.GetEdge(0).GetX1(), 0);
    EXPECT_EQ(r.GetEdge(0).GetDy(), 9);
    EXPECT_EQ(r.GetEdge(1).GetY1(), 9);
    EXPECT_EQ(r.GetEdge(1).GetDx(), 9);
    EXPECT_EQ(r.GetEdge(2).GetDy(), -9);
    EXPECT_EQ(r.GetEdge(3).GetDx(), -9);
    // Indices above 3 wrap: edge 5 is edge 1.
    EXPECT_EQ(r.GetEdge(5).GetDx(), r.GetEdge(1).GetDx());
    const Point aptOnBorder[4] = {Point(0, 5), Point(5, 9), Point(9, 5), Point(5, 0)};
    for (int i = 0; i < 4; ++i) {
        const Edge e = r.GetEdge(i);
        // GetRelPos is positive for the centre, zero for a point on the edge's own line and
        // negative outside it.
        EXPECT_GT(e.GetRelPos(Point(5, 5)), 0) << i;
        EXPECT_EQ(e.GetRelPos(aptOnBorder[i]), 0) << i;
    }
    EXPECT_LT(r.GetEdge(0).GetRelPos(Point(-1, 5)), 0);
    EXPECT_LT(r.GetEdge(1).GetRelPos(Point(5, 10)), 0);
    EXPECT_LT(r.GetEdge(2).GetRelPos(Point(10, 5)), 0);
    EXPECT_LT(r.GetEdge(3).GetRelPos(Point(5, -1)), 0);

    // A negative index does not wrap; it yields an all-zero edge.
    const Edge z = r.GetEdge(-1);
    EXPECT_EQ(z.GetX1(), 0);
    EXPECT_EQ(z.GetY1(), 0);
    EXPECT_EQ(z.GetDx(), 0);
    EXPECT_EQ(z.GetDy(), 0);
}

}  // namespace
}  // namespace gui
