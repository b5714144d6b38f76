/*
 * Clips segments and polygons to m_rClip, and both return false when the rectangle has no area.
 * The segment Clip gets outcodes for both ends from ComputePosCode and rejects ends that share an
 * outside bit. When both ends are outside, it uses the TestIntersection methods to drop segments
 * that pass by a corner. It then moves one outside end at a time onto a border with CrossingAt.
 * The polygon Clip cuts against each of the four edges from GetEdge in turn, and each pass feeds
 * the next.
 */
#include "Common/Gui/Clipper.h"

#include <cstdint>
#include <utility>

#include "Common/MathEx.h"

namespace gui {

namespace {

// The coordinate on the crossed axis where the line p-q meets the border at
// fBorder of the other axis (a = the axis of the border, b = the other).
int CrossingAt(float fBorder, float fPa, float fPb, float fQa, float fQb) {
    // Similar triangles along the line, rounded by common::Round; e.g. p=(0,0), q=(10,20) and
    // border x=5 give (5-0)*(20-0)/(10-0)+0 = 10. Callers must ensure fQa != fPa.
    return common::Round((fBorder - fPa) * (fQb - fPb) / (fQa - fPa) + fPb);
}

float F(int32_t i) {
    return static_cast<float>(i);
}

}  // namespace

// Comparisons are strict, so a point on a border counts as inside; left/right and bottom/top are
// tested with else, so at most one bit of each pair is set.
int Clipper::ComputePosCode(const Point& p) const {
    int iCode = pInside;
    if (p.GetX() < m_rClip.GetLeft()) {
        iCode |= pLeft;
    } else if (p.GetX() > m_rClip.GetRight()) {
        iCode |= pRight;
    }
    if (p.GetY() > m_rClip.GetBottom()) {
        iCode |= pBottom;
    } else if (p.GetY() < m_rClip.GetTop()) {
        iCode |= pTop;
    }
    return iCode;
}

bool Clipper::TestIntersectionLeft(const Point& p, const Point& q) const {
    // A vertical segment has no single crossing with a vertical border, so it counts as not
    // crossing it.
    if (p.GetX() == q.GetX()) {
        return false;
    }
    const int y = CrossingAt(F(m_rClip.GetLeft()), F(p.GetX()), F(p.GetY()), F(q.GetX()), F(q.GetY()));
    return m_rClip.GetTop() <= y && y <= m_rClip.GetBottom();
}

bool Clipper::TestIntersectionRight(const Point& p, const Point& q) const {
    if (p.GetX() == q.GetX()) {
        return false;
    }
    const int y = CrossingAt(F(m_rClip.GetRight()), F(p.GetX()), F(p.GetY()), F(q.GetX()), F(q.GetY()));
    return m_rClip.GetTop() <= y && y <= m_rClip.GetBottom();
}

bool Clipper::TestIntersectionBottom(const Point& p, const Point& q) const {
    if (p.GetY() == q.GetY()) {
        return false;
    }
    const int x = CrossingAt(F(m_rClip.GetBottom()), F(p.GetY()), F(p.GetX()), F(q.GetY()), F(q.GetX()));
    return m_rClip.GetLeft() <= x && x <= m_rClip.GetRight();
}

bool Clipper::TestIntersectionTop(const Point& p, const Point& q) const {
    if (p.GetY() == q.GetY()) {
        return false;
    }
    const int x = CrossingAt(F(m_rClip.GetTop()), F(p.GetY()), F(p.GetX()), F(q.GetY()), F(q.GetX()));
    return m_rClip.GetLeft() <= x && x <= m_rClip.GetRight();
}

bool Clipper::Clip(const Point& pt1, const Point& pt2, Point& ptOut1, Point& ptOut2) const {
    // Outputs start as the inputs, so after an early false they hold the unchanged segment.
    ptOut1 = pt1;
    ptOut2 = pt2;
    if (!HasArea()) {
        return false;
    }
    int iCode1 = ComputePosCode(ptOut1);
    int iCode2 = ComputePosCode(ptOut2);
    if (iCode1 == pInside && iCode2 == pInside) {
        return true;
    }
    if ((iCode1 & iCode2) != 0) {
        return false;
    }

    // Both ends outside: the segment must cross a border to be visible.
    if (iCode1 != pInside && iCode2 != pInside) {
        bool bVisible = true;
        // The union of the two disjoint codes names the borders involved; e.g. one end left and
        // the other below (pBottomLeft) can only be visible by crossing the bottom border within
        // its x range. Other unions, such as left plus right, leave bVisible true.
        switch (iCode1 | iCode2) {
            case pBottomLeft:
            case pBottomRight:
                bVisible = TestIntersectionBottom(pt1, pt2);
                break;
            case pTopLeft:
            case pTopRight:
                bVisible = TestIntersectionTop(pt1, pt2);
                break;
            case pBottomLeftRight:
            case pTopLeftRight:
                bVisible = TestIntersectionLeft(pt1, pt2) || TestIntersectionRight(pt1, pt2);
                break;
            case pLeftBottomTop:
            case pRightBottomTop:
                bVisible = TestIntersectionBottom(pt1, pt2) || TestIntersectionTop(pt1, pt2);
                break;
            case pLeftRightBottomTop:
                bVisible = TestIntersectionLeft(pt1, pt2) || TestIntersectionRight(pt1, pt2) ||
                           TestIntersectionBottom(pt1, pt2) || TestIntersectionTop(pt1, pt2);
                break;
            default:
                break;
        }
        if (!bVisible) {
            return false;
        }
    }

    // Each pass moves one outside end onto one border and recomputes its code; after four moves
    // the segment is taken as not visible.
    for (int iMoves = 0;; ++iMoves) {
        if (iCode1 == pInside && iCode2 == pInside) {
            return true;
        }
        if ((iCode1 & iCode2) != 0 || iMoves == 4) {
            return false;
        }
        // The first end is moved while it is outside, then the second; within its code, top is
        // tried before bottom, right and left.
        const bool bFirst = iCode1 != pInside;
        Point& p = bFirst ? ptOut1 : ptOut2;
        const Point& q = bFirst ? ptOut2 : ptOut1;
        const int iCode = bFirst ? iCode1 : iCode2;
        // The other end lies on the far side of the border, so the
        // divisors below are not 0.
        if (iCode & pTop) {
            const float fY = F(m_rClip.GetTop());
            p = Point(CrossingAt(fY, F(p.GetY()), F(p.GetX()), F(q.GetY()), F(q.GetX())), m_rClip.GetTop());
        } else if (iCode & pBottom) {
            const float fY = F(m_rClip.GetBottom());
            p = Point(CrossingAt(fY, F(p.GetY()), F(p.GetX()), F(q.GetY()), F(q.GetX())), m_rClip.GetBottom());
        } else if (iCode & pRight) {
            const float fX = F(m_rClip.GetRight());
            p = Point(m_rClip.GetRight(), CrossingAt(fX, F(p.GetX()), F(p.GetY()), F(q.GetX()), F(q.GetY())));
        } else {
            const float fX = F(m_rClip.GetLeft());
            p = Point(m_rClip.GetLeft(), CrossingAt(fX, F(p.GetX()), F(p.GetY()), F(q.GetX()), F(q.GetY())));
        }
        if (bFirst) {
            iCode1 = ComputePosCode(ptOut1);
        } else {
            iCode2 = ComputePosCode(ptOut2);
        }
    }
}

bool Clipper::Clip(const Polygon& pgSrc, Polygon& pgOut) const {
    pgOut = pgSrc;
    if (pgOut.IsEmpty() || !HasArea()) {
        pgOut.Clear();
        return false;
    }
    // The swap leaves the previous pass's output in pgIn, so pgOut is rebuilt without copying.
    Polygon pgIn;
    for (int iBorder = 0; iBorder < 4; ++iBorder) {
        const Edge eBorder = m_rClip.GetEdge(iBorder);
        std::swap(pgIn, pgOut);
        pgOut.Clear();
        // Starting s at the last vertex handles the closing edge back to the first; pgIn is not
        // empty here, as the source was checked and empty passes return early.
        Point s = pgIn.GetLast();
        // Points with GetRelPos >= 0 count as inside, so vertices on the border line are kept.
        bool bSInside = eBorder.GetRelPos(s) >= 0;
        for (int i = 0; i < pgIn.GetCount(); ++i) {
            const Point& v = pgIn[i];
            const bool bVInside = eBorder.GetRelPos(v) >= 0;
            // An edge that changes side adds its crossing with the border line, before its end
            // vertex if that end is inside.
            if (bVInside != bSInside) {
                Point pt;
                eBorder.GetIntersection(Edge(s, v), pt);
                pgOut.Append(pt, true);
            }
            if (bVInside) {
                pgOut.Append(v, true);
            }
            s = v;
            bSInside = bVInside;
        }
        // Nothing is left after this border, so stop with pgOut empty.
        if (pgOut.IsEmpty()) {
            return false;
        }
    }
    return pgOut.GetCount() > 2;
}

}  // namespace gui
