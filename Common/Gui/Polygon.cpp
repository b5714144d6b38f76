/*
 * Keeps the vertices in a vector with the closing edge implied, builds rectangles, arrows, arcs
 * and ellipses into it, moves and turns them, and tests points against the outline. Coordinate
 * products are taken in 64 bits, and the foot of a perpendicular in 128 bits, so 32-bit
 * coordinates do not overflow. Arcs and ellipses take their vertex count from
 * GetOptimalArchPointsCount, which grows with the square root of the radius.
 */
#include "Common/Gui/Polygon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Common/MathEx.h"

namespace gui {

namespace {

// Compiler extension type, used where an edge component times a projection can exceed 64 bits.
typedef __int128 Int128;

// Squared distance reported for an empty outline: farther than any outline,
// and its root still fits an int32_t.
constexpr int64_t c_iNoOutline = 1000000000000000000LL;

// Upper bound of the arc vertex count; real arcs stay far below it.
constexpr int c_iMaxArcPoints = 1 << 20;

}  // namespace

Polygon::Polygon(const int32_t* piX, const int32_t* piY, int32_t iCount) {
    // A count of zero or less leaves the polygon empty; otherwise iCount entries are read from
    // each array.
    if (iCount <= 0) {
        return;
    }
    m_vPt.reserve(static_cast<std::size_t>(iCount));
    for (int32_t i = 0; i < iCount; ++i) {
        m_vPt.push_back(Point(piX[i], piY[i]));
    }
}

void Polygon::Append(const Point& p, bool bRemoveIfSameAsPrevious) {
    if (bRemoveIfSameAsPrevious && !m_vPt.empty() && m_vPt.back() == p) {
        return;
    }
    m_vPt.push_back(p);
}

Edge Polygon::GetEdge(int i) const {
    // Wraps the last index to 0: with four vertices, i = 3 gives the edge from vertex 3 to vertex
    // 0. i must be a valid index.
    const int iNext = (i + 1 < GetCount()) ? i + 1 : 0;
    return Edge(m_vPt[i], m_vPt[iNext]);
}

void Polygon::Translate(const Point& d) {
    for (Point& p : m_vPt) {
        p += d;
    }
}

void Polygon::Rotate(const Point& ptC, float fA) {
    for (Point& p : m_vPt) {
        p.Rotate(ptC, fA);
    }
}

void Polygon::SetRect(const Rect& r) {
    m_vPt.clear();
    m_vPt.push_back(r.GetTopLeft());
    m_vPt.push_back(r.GetTopRight());
    m_vPt.push_back(r.GetBottomRight());
    m_vPt.push_back(r.GetBottomLeft());
}

Point Polygon::SetArrow(const Point& ptTip, float fAngleRad, int iLength, int iWidth, int iRec) {
    m_vPt.clear();
    // Built with the tip at the origin and the tail toward negative x: length 20, width 10 and
    // iRec 5 give (0,0), (-20,-5), (-15,0), (-20,5). An odd width of 7 gives -3 and 3.
    m_vPt.push_back(Point(0, 0));
    m_vPt.push_back(Point(-iLength, -iWidth / 2));
    m_vPt.push_back(Point(iRec - iLength, 0));
    m_vPt.push_back(Point(-iLength, iWidth / 2));
    // Translated first, so the rotation about ptTip turns the shape about its own tip.
    Translate(ptTip);
    Rotate(ptTip, fAngleRad);
    return m_vPt[2];
}

int64_t Polygon::IsLeft(const Point& p0, const Point& p1, const Point& p2) {
    // Cross product of p1 - p0 and p2 - p0: p0 (0,0), p1 (1,0), p2 (0,1) give 1; zero means the
    // three points are collinear.
    return (static_cast<int64_t>(p1.GetX()) - p0.GetX()) * (static_cast<int64_t>(p2.GetY()) - p0.GetY()) -
           (static_cast<int64_t>(p2.GetX()) - p0.GetX()) * (static_cast<int64_t>(p1.GetY()) - p0.GetY());
}

bool Polygon::IsInside(const Point& p) const {
    const int n = GetCount();
    if (n == 0) {
        return false;
    }
    int iWinding = 0;
    // j trails i, so the first pass handles the closing edge from the last vertex to the first.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const Point& vj = m_vPt[j];
        const Point& vi = m_vPt[i];
        // An edge whose y rises past p counts +1 when IsLeft is positive, one whose y falls past p
        // counts -1 when IsLeft is negative; the half-open y test lets a vertex on p's row count
        // for one edge only.
        if (vj.GetY() <= p.GetY()) {
            if (vi.GetY() > p.GetY() && IsLeft(vj, vi, p) > 0) {
                ++iWinding;
            }
        } else if (vi.GetY() <= p.GetY() && IsLeft(vj, vi, p) < 0) {
            --iWinding;
        }
    }
    return iWinding != 0;
}

Point Polygon::GetNearestPoint(const Point& p, int64_t* piSqDis) const {
    if (m_vPt.empty()) {
        if (piSqDis != nullptr) {
            *piSqDis = c_iNoOutline;
        }
        return p;
    }
    // Starts at the last vertex, which is also the start s of the first edge walked, the closing
    // one.
    Point ptBest = m_vPt.back();
    int64_t iBest = p.GetSquaredDistance(ptBest);
    const Point* pS = &m_vPt.back();
    for (const Point& c : m_vPt) {
        const Point& s = *pS;
        const int64_t ex = static_cast<int64_t>(c.GetX()) - s.GetX();
        const int64_t ey = static_cast<int64_t>(c.GetY()) - s.GetY();
        const int64_t wx = static_cast<int64_t>(p.GetX()) - s.GetX();
        const int64_t wy = static_cast<int64_t>(p.GetY()) - s.GetY();
        const int64_t t = wx * ex + wy * ey;
        const int64_t L = ex * ex + ey * ey;
        // t is the projection of p on the edge scaled by L; only 0 < t < L puts the foot strictly
        // inside the edge, otherwise the end vertex c is tried. A zero-length edge has L = 0 and
        // always takes the vertex branch.
        if (t > 0 && t < L) {
            // Squared distance to the line: (w x e)^2 / L, squared in float.
            const float fCross = static_cast<float>(wx * ey - wy * ex);
            const float fD2 = fCross * fCross / static_cast<float>(L);
            // Float results beyond the int64 range are capped at INT64_MAX so the conversion stays
            // defined.
            const int64_t iD2 = (fD2 < 9.0e18f) ? static_cast<int64_t>(fD2) : INT64_MAX;
            if (iD2 < iBest) {
                iBest = iD2;
                // Foot of the perpendicular; 0 < t/L < 1 keeps it on the segment.
                const int64_t fx = static_cast<int64_t>(static_cast<Int128>(ex) * t / L);
                const int64_t fy = static_cast<int64_t>(static_cast<Int128>(ey) * t / L);
                ptBest = Point(static_cast<int32_t>(s.GetX() + fx), static_cast<int32_t>(s.GetY() + fy));
            }
        } else {
            const int64_t iD2 = p.GetSquaredDistance(c);
            if (iD2 < iBest) {
                iBest = iD2;
                ptBest = c;
            }
        }
        pS = &c;
    }
    if (piSqDis != nullptr) {
        *piSqDis = iBest;
    }
    return ptBest;
}

int Polygon::GetOptimalArchPointsCount(float fSpanRad, float fR) {
    // For example fR = 100 and a quarter turn give 10 * 1.571 = 15.7, hence 16. A negative radius
    // makes the root NaN and yields 1.
    const float f = std::sqrt(fR) * fSpanRad;
    // Negative, NaN or absurd arguments must not reach the integer conversion.
    if (!(f >= 0.0f)) {
        return 1;
    }
    if (f >= static_cast<float>(c_iMaxArcPoints)) {
        return c_iMaxArcPoints;
    }
    return static_cast<int>(f) + 1;
}

void Polygon::AppendArc(const Point& c, int32_t iR, float fStartAngle, float fSpanAngle, bool bFirst, bool bLast) {
    if (fSpanAngle == 0.0f) {
        return;
    }
    const float fStart = common::Rad(fStartAngle);
    const float fSpan = common::Rad(fSpanAngle);
    // n segments give n + 1 points, k = 0 to n; a 90 degree span of radius 100 gives n = 16 and a
    // step of 5.625 degrees. Leaving out ends with bFirst or bLast lets arcs that share end points
    // join without repeats.
    const int n = GetOptimalArchPointsCount(std::fabs(fSpan), static_cast<float>(iR));
    const float fStep = fSpan / static_cast<float>(n);
    const float fCX = static_cast<float>(c.GetX());
    const float fCY = static_cast<float>(c.GetY());
    const float fR = static_cast<float>(iR);
    const int kEnd = bLast ? n : n - 1;
    for (int k = bFirst ? 0 : 1; k <= kEnd; ++k) {
        const float fA = fStart + static_cast<float>(k) * fStep;
        // y is subtracted because screen y grows downward, so a positive span turns
        // counter-clockwise as seen; a negative span makes fStep negative and walks the other way.
        m_vPt.push_back(Point(common::Round(fCX + fR * std::cos(fA)), common::Round(fCY - fR * std::sin(fA))));
    }
}

void Polygon::SetEllipse(int32_t iCX, int32_t iCY, int32_t iA, int32_t iB) {
    // n vertices per quadrant, from an eighth of a turn at the larger semi-axis: A = B = 100 gives
    // 7.85, hence 8, so 32 vertices.
    const int n = GetOptimalArchPointsCount(common::c_fPi / 4.0f, static_cast<float>(std::max(iA, iB)));
    m_vPt.assign(static_cast<std::size_t>(4 * n), Point());
    // The axis points sit at 0, n, 2n and 3n: east, top, west and bottom on screen, so the
    // vertices run counter-clockwise as seen.
    m_vPt[0] = Point(iCX + iA, iCY);
    m_vPt[n] = Point(iCX, iCY - iB);
    m_vPt[2 * n] = Point(iCX - iA, iCY);
    m_vPt[3 * n] = Point(iCX, iCY + iB);
    const float fStep = (common::c_fPi / 2.0f) / static_cast<float>(n);
    for (int k = 1; k < n; ++k) {
        const float fA = static_cast<float>(k) * fStep;
        // Adding 0.5 before truncation rounds half up for non-negative semi-axes; each (dx, dy) is
        // then mirrored into all four quadrants.
        const int32_t dx = static_cast<int32_t>(static_cast<float>(iA) * std::cos(fA) + 0.5f);
        const int32_t dy = static_cast<int32_t>(static_cast<float>(iB) * std::sin(fA) + 0.5f);
        m_vPt[k] = Point(iCX + dx, iCY - dy);
        m_vPt[2 * n - k] = Point(iCX - dx, iCY - dy);
        m_vPt[2 * n + k] = Point(iCX - dx, iCY + dy);
        m_vPt[4 * n - k] = Point(iCX + dx, iCY + dy);
    }
}

}  // namespace gui
