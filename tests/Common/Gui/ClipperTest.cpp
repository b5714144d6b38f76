/*
 * Checks Clipper, which clips points, line segments and polygons to a rectangle. The tests go from
 * single points, through border crossing tests and clipped lines, to whole polygons. Each uses a
 * Clipper built on c_rc, or a default one with a null rectangle. Line results are compared
 * exactly, so they also fix how crossings are truncated to whole pixels. Polygon results are
 * compared as sorted vertex sets, since only the vertex positions are checked there.
 */
#include "Common/Gui/Clipper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace gui {
namespace {

// Clip rectangle x 0..9, y 0..9.
const Rect c_rc(0, 0, 10, 10);

// The right and bottom limits are exclusive: x = 10 or y = 10 already lies outside, while (0, 9)
// is inside. Corner regions get combined codes, such as pBottomLeft for (-1, 10).
TEST(ClipperTest, PosCodes) {
    const Clipper c(c_rc);
    EXPECT_EQ(c.ComputePosCode(Point(5, 5)), Clipper::pInside);
    EXPECT_EQ(c.ComputePosCode(Point(0, 9)), Clipper::pInside);
    EXPECT_EQ(c.ComputePosCode(Point(-1, 5)), Clipper::pLeft);
    EXPECT_EQ(c.ComputePosCode(Point(10, 5)), Clipper::pRight);
    EXPECT_EQ(c.ComputePosCode(Point(5, 10)), Clipper::pBottom);
    EXPECT_EQ(c.ComputePosCode(Point(5, -1)), Clipper::pTop);
    EXPECT_EQ(c.ComputePosCode(Point(-1, 10)), Clipper::pBottomLeft);
    EXPECT_EQ(c.ComputePosCode(Point(10, -1)), Clipper::pTopRight);
    EXPECT_TRUE(Clipper().GetRect().IsNull());
}

// Each call asks whether the segment crosses one border within that border's extent. The y = 20
// segment meets the line x = 0 only below the rectangle, and the x = -5 segment meets y = 9 only
// left of it.
TEST(ClipperTest, BorderTests) {
    const Clipper c(c_rc);
    EXPECT_TRUE(c.TestIntersectionLeft(Point(-5, 5), Point(5, 5)));
    EXPECT_FALSE(c.TestIntersectionLeft(Point(-5, 20), Point(5, 20)));
    EXPECT_TRUE(c.TestIntersectionRight(Point(5, 9), Point(15, 9)));
    EXPECT_TRUE(c.TestIntersectionTop(Point(0, -5), Point(0, 5)));
    EXPECT_FALSE(c.TestIntersectionBottom(Point(-5, 0), Point(-5, 20)));
    // A line parallel to the border never crosses it.
    EXPECT_FALSE(c.TestIntersectionLeft(Point(3, -5), Point(3, 20)));
    EXPECT_FALSE(c.TestIntersectionTop(Point(-5, 3), Point(20, 3)));
}

TEST(ClipperTest, LineCases) {
    const Clipper c(c_rc);
    struct Case {
        Point p1, p2;
        bool bVisible;
        Point o1, o2;
    };
    // Traced cases: (-2, 5)-(5, 20) rises 15 per 7 in x, so at x = 0 it is at y = 9.28 and keeps
    // only the pixel (0, 9). (-5, 5)-(5, 20) reaches x = 0 only at y = 12.5 and is dropped. (-5,
    // 12)-(15, 2) is still below at y = 9.5 on the left border, so it enters at y = 9, x = 1, and
    // leaves at x = 9, y = 5. The last two lie on x + y = 7 and x + y = 25, and no pixel has a sum
    // above 18.
    const Case aCase[] = {
        // both inside
        {Point(2, 2), Point(7, 7), true, Point(2, 2), Point(7, 7)},
        // one end outside
        {Point(-5, 5), Point(5, 5), true, Point(0, 5), Point(5, 5)},
        {Point(5, 5), Point(5, 30), true, Point(5, 5), Point(5, 9)},
        // union 3: far left to far right, cut to the width
        {Point(-50, 5), Point(50, 5), true, Point(0, 5), Point(9, 5)},
        // union 12: top to bottom
        {Point(5, -5), Point(5, 15), true, Point(5, 0), Point(5, 9)},
        // entirely above, entirely right: common bits
        {Point(-5, -5), Point(15, -5), false, Point(), Point()},
        {Point(12, -5), Point(15, 20), false, Point(), Point()},
        // union 5: passes the bottom-left corner outside, or cuts it
        {Point(-5, 5), Point(5, 20), false, Point(), Point()},
        {Point(-2, 5), Point(5, 20), true, Point(0, 9), Point(0, 9)},
        // union 9: a diagonal touching only the top-left corner, and one missing it
        {Point(-5, 5), Point(5, -5), true, Point(0, 0), Point(0, 0)},
        {Point(-5, 4), Point(4, -5), false, Point(), Point()},
        // union 7: bottom-left to right
        {Point(-5, 12), Point(15, 2), true, Point(1, 9), Point(9, 5)},
        // union 13: bottom-left to top
        {Point(-5, 20), Point(5, -5), true, Point(0, 7), Point(3, 0)},
        // union 15: the main diagonal
        {Point(-5, -5), Point(15, 15), true, Point(0, 0), Point(9, 9)},
        // union 15 crossing the rectangle (three moves), and passing beyond a corner
        {Point(-5, 12), Point(12, -5), true, Point(0, 7), Point(7, 0)},
        {Point(-2, 27), Point(27, -2), false, Point(), Point()},
    };
    for (const Case& t : aCase) {
        Point o1, o2;
        const bool bVisible = c.Clip(t.p1, t.p2, o1, o2);
        EXPECT_EQ(bVisible, t.bVisible) << t.p1.GetX() << "," << t.p1.GetY() << " " << t.p2.GetX() << ","
                                        << t.p2.GetY();
        // Endpoints are compared only when a visible result was both expected and returned;
        // otherwise o1 and o2 carry no meaning.
        if (t.bVisible && bVisible) {
            EXPECT_EQ(o1, t.o1) << t.p1.GetX() << "," << t.p1.GetY();
            EXPECT_EQ(o2, t.o2) << t.p2.GetX() << "," << t.p2.GetY();
        }
    }
}

// A default Clipper has a null rectangle and a zero-width one has no pixels, so neither lets
// anything through, and a clipped polygon comes back empty.
TEST(ClipperTest, EmptyClipRectangleShowsNothing) {
    Point o1, o2;
    EXPECT_FALSE(Clipper().Clip(Point(-5, -5), Point(5, 5), o1, o2));
    EXPECT_FALSE(Clipper(Rect(0, 0, 0, 10)).Clip(Point(-5, 5), Point(5, 5), o1, o2));

    const int32_t aX[] = {-5, 5, 5};
    const int32_t aY[] = {-5, -5, 5};
    Polygon pgOut;
    EXPECT_FALSE(Clipper().Clip(Polygon(aX, aY, 3), pgOut));
    EXPECT_TRUE(pgOut.IsEmpty());
}

// Sorts the vertices as pairs, so results compare equal whatever start vertex or direction the
// clipper emits them in.
std::vector<std::pair<int, int>> Sorted(const Polygon& pg) {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < pg.GetCount(); ++i) {
        v.emplace_back(pg[i].GetX(), pg[i].GetY());
    }
    std::sort(v.begin(), v.end());
    return v;
}

TEST(ClipperTest, PolygonWhollyInsideComesBackUnchanged) {
    const int32_t aX[] = {1, 8, 5, 2};
    const int32_t aY[] = {1, 2, 8, 6};
    const Polygon pg(aX, aY, 4);
    Polygon pgOut;
    ASSERT_TRUE(Clipper(c_rc).Clip(pg, pgOut));
    ASSERT_EQ(pgOut.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pgOut[i], pg[i]);
    }
}

// For a polygon wholly outside, the output may keep up to two points, so only the false result and
// this bound are checked.
TEST(ClipperTest, PolygonWhollyOutsideOrEmpty) {
    const int32_t aX[] = {20, 30, 25};
    const int32_t aY[] = {20, 20, 30};
    Polygon pgOut;
    EXPECT_FALSE(Clipper(c_rc).Clip(Polygon(aX, aY, 3), pgOut));
    EXPECT_LE(pgOut.GetCount(), 2);
    EXPECT_FALSE(Clipper(c_rc).Clip(Polygon(), pgOut));
    EXPECT_TRUE(pgOut.IsEmpty());
}

// The square 5..15 keeps its corner (5, 5) and is cut at 9, the last pixel inside, on both sides.
TEST(ClipperTest, PolygonStraddlingACorner) {
    const int32_t aX[] = {5, 15, 15, 5};
    const int32_t aY[] = {5, 5, 15, 15};
    Polygon pgOut;
    ASSERT_TRUE(Clipper(c_rc).Clip(Polygon(aX, aY, 4), pgOut));
    const std::vector<std::pair<int, int>> vExpected = {{5, 5}, {5, 9}, {9, 5}, {9, 9}};
    EXPECT_EQ(Sorted(pgOut), vExpected);

    // A triangle over the left border.
    const int32_t aX2[] = {-10, 6, 6};
    const int32_t aY2[] = {5, 1, 9};
    ASSERT_TRUE(Clipper(c_rc).Clip(Polygon(aX2, aY2, 3), pgOut));
    // Crossings at y = 2.5 and 7.5 on the border: the truncated 16.16
    // parameter gives 2 and 7.
    const std::vector<std::pair<int, int>> vExpected2 = {{0, 2}, {0, 7}, {6, 1}, {6, 9}};
    EXPECT_EQ(Sorted(pgOut), vExpected2);
}

// Every output vertex must lie in the rectangle, and no two neighbours, including the last and the
// first, may be equal.
TEST(ClipperTest, ClippedStarStaysInTheRectangle) {
    // A star larger than the rectangle, around its centre.
    const int32_t aX[] = {5, 8, 20, 9, 12, 5, -2, 1, -10, 2};
    const int32_t aY[] = {-10, 2, 3, 7, 20, 10, 20, 7, 3, 2};
    Polygon pgOut;
    ASSERT_TRUE(Clipper(c_rc).Clip(Polygon(aX, aY, 10), pgOut));
    EXPECT_GT(pgOut.GetCount(), 2);
    for (int i = 0; i < pgOut.GetCount(); ++i) {
        EXPECT_TRUE(c_rc.IsInside(pgOut[i].GetX(), pgOut[i].GetY(), false)) << pgOut[i].GetX() << "," << pgOut[i].GetY();
        EXPECT_NE(pgOut[i], pgOut[(i + 1) % pgOut.GetCount()]);
    }
}

}  // namespace
}  // namespace gui
