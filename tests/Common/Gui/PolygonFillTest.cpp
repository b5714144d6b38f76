#include "Common/Gui/PolygonFill.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace gui {
namespace {

struct Span {
    int x, y, n;
    bool operator==(const Span& r) const { return x == r.x && y == r.y && n == r.n; }
};

std::vector<Span> Fill(PolygonFill& pf, const std::vector<Point>& vPt) {
    std::vector<HLine> vL(3);  // stale content must go
    const int32_t iCount = pf.CreateLines(vPt.data(), static_cast<int32_t>(vPt.size()), vL);
    EXPECT_EQ(iCount, static_cast<int32_t>(vL.size()));
    std::vector<Span> v;
    for (const HLine& l : vL) {
        EXPECT_EQ(l.m_iNL, 0);
        EXPECT_EQ(l.m_iNR, 0);
        v.push_back(Span{l.m_iX, l.m_iY, l.m_iNB});
    }
    return v;
}

// Pixels covered per row.
std::map<int, int> Coverage(const std::vector<Span>& v) {
    std::map<int, int> m;
    for (const Span& r : v) {
        m[r.y] += r.n;
    }
    return m;
}

TEST(PolygonFillTest, Rectangle) {
    PolygonFill pf;
    const std::vector<Span> v = Fill(pf, {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)});
    ASSERT_EQ(v.size(), 11u);
    for (int y = 0; y <= 10; ++y) {
        EXPECT_EQ(v[static_cast<size_t>(y)], (Span{0, y, 10}));
    }
}

TEST(PolygonFillTest, TriangleEndsAtTheZeroWidthRow) {
    PolygonFill pf;
    const std::vector<Span> v = Fill(pf, {Point(0, 0), Point(10, 0), Point(5, 10)});
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[0], (Span{0, 0, 10}));
    EXPECT_EQ(v[9].y, 9);
    for (size_t i = 1; i < v.size(); ++i) {
        EXPECT_EQ(v[i].y, static_cast<int>(i));
        EXPECT_LE(v[i].n, v[i - 1].n);
    }
}

TEST(PolygonFillTest, ConcaveShapeGivesTwoRunsPerRow) {
    PolygonFill pf;
    // U shape: two arms 0..3 and 7..10 over rows 0..6, joined over rows 6..10.
    const std::vector<Span> v = Fill(
        pf, {Point(0, 0), Point(3, 0), Point(3, 6), Point(7, 6), Point(7, 0), Point(10, 0), Point(10, 10), Point(0, 10)});
    int iRow = 0;
    for (const Span& r : v) {
        if (r.y <= 6) {
            ++iRow;
        }
    }
    EXPECT_EQ(iRow, 14);
    for (const Span& r : v) {
        if (r.y <= 6) {
            EXPECT_TRUE((r == Span{0, r.y, 3}) || (r == Span{7, r.y, 3})) << r.x << "," << r.y << " " << r.n;
        } else {
            EXPECT_EQ(r, (Span{0, r.y, 10}));
        }
    }
}

TEST(PolygonFillTest, SharedVerticesAreCountedOnce) {
    PolygonFill pf;
    // Diamond: the left and right vertices join edges running on in the same
    // direction; counted twice they would break row 5 into pieces.
    const std::vector<Span> v = Fill(pf, {Point(5, 0), Point(10, 5), Point(5, 10), Point(0, 5)});
    const std::map<int, int> m = Coverage(v);
    ASSERT_EQ(m.count(5), 1u);
    int iRuns5 = 0;
    for (const Span& r : v) {
        if (r.y == 5) {
            ++iRuns5;
            EXPECT_EQ(r, (Span{0, 5, 10}));
        }
    }
    EXPECT_EQ(iRuns5, 1);
    // The top and bottom vertices give zero-width pairs.
    EXPECT_EQ(m.count(0), 0u);
    EXPECT_EQ(m.count(10), 0u);
    EXPECT_EQ(m.at(1), 2);
    EXPECT_EQ(m.at(9), 2);

    // A notch: at (5, 5) an up edge meets a down edge and the row splits there.
    const std::vector<Span> v2 = Fill(pf, {Point(0, 0), Point(10, 0), Point(10, 10), Point(5, 5), Point(0, 10)});
    const std::map<int, int> m2 = Coverage(v2);
    for (int y = 0; y <= 9; ++y) {
        EXPECT_EQ(m2.at(y), y <= 5 ? 10 : 10 - 2 * (y - 5)) << y;
    }
    EXPECT_EQ(m2.count(10), 0u);
}

TEST(PolygonFillTest, DegenerateInputsGiveNoRuns) {
    PolygonFill pf;
    std::vector<HLine> vL(2);
    EXPECT_EQ(pf.CreateLines(nullptr, 0, vL), 0);
    EXPECT_TRUE(vL.empty());
    EXPECT_TRUE(Fill(pf, {}).empty());
    EXPECT_TRUE(Fill(pf, {Point(1, 1)}).empty());
    EXPECT_TRUE(Fill(pf, {Point(1, 1), Point(5, 8)}).empty());
    EXPECT_TRUE(Fill(pf, {Point(0, 3), Point(10, 3), Point(4, 3)}).empty());
    // Beyond the 16-bit range (callers clip first).
    EXPECT_TRUE(Fill(pf, {Point(0, 0), Point(10, 0), Point(10, 40000)}).empty());
    EXPECT_TRUE(Fill(pf, {Point(0, -40000), Point(10, 0), Point(0, 10)}).empty());
    EXPECT_TRUE(Fill(pf, {Point(0, 0), Point(70000, 0), Point(0, 10)}).empty());
    // The filler still works afterwards.
    EXPECT_EQ(Fill(pf, {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)}).size(), 11u);
}

TEST(PolygonFillTest, WideCoordinatesWithinInt16) {
    PolygonFill pf;
    // One-row-high edge spanning almost the whole 16-bit range: its step
    // exceeds 32 bits in 16.16 fixed point.
    const std::vector<Span> v = Fill(pf, {Point(-32000, 0), Point(32000, 0), Point(-32000, 1)});
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], (Span{-32000, 0, 64000}));
}

std::vector<Point> Comb(int iTeeth) {
    // Teeth of one pixel over rows 0..10 every second column, on a base down to row 12.
    std::vector<Point> v;
    v.push_back(Point(0, 12));
    for (int k = 0; k < iTeeth; ++k) {
        v.push_back(Point(2 * k, 0));
        v.push_back(Point(2 * k + 1, 0));
        if (k + 1 < iTeeth) {
            v.push_back(Point(2 * k + 1, 10));
            v.push_back(Point(2 * k + 2, 10));
        }
    }
    v.push_back(Point(2 * iTeeth - 1, 12));
    return v;
}

TEST(PolygonFillTest, RowsWithManyCrossings) {
    PolygonFill pf;
    for (int iTeeth : {5, 60, 130, 10}) {
        const std::vector<Span> v = Fill(pf, Comb(iTeeth));
        ASSERT_EQ(v.size(), static_cast<size_t>(11 * iTeeth + 2)) << iTeeth;
        for (const Span& r : v) {
            if (r.y <= 10) {
                EXPECT_EQ(r.n, 1);
                EXPECT_EQ(r.x % 2, 0);
            } else {
                EXPECT_EQ(r, (Span{0, r.y, 2 * iTeeth - 1}));
            }
        }
    }
}

}  // namespace
}  // namespace gui
