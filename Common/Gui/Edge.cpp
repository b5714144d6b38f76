/*
 * Finds which side of an edge's line a point lies on, and where two edges' lines cross. It uses
 * wide integers so products of int32 differences cannot overflow, and SaturateInt32 clamps the
 * crossing point back into int32.
 */
#include "Common/Gui/Edge.h"

namespace gui {

namespace {

typedef __int128 Int128;

int32_t SaturateInt32(Int128 i) {
    if (i > INT32_MAX) {
        return INT32_MAX;
    }
    if (i < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(i);
}

}  // namespace

// Cross product of the direction with p - p1; e.g. edge (0,0)-(10,0) gives 30 for (5,-3) and -30
// for (5,3).
int64_t Edge::GetRelPos(const Point& p) const {
    const int64_t iDx = static_cast<int64_t>(m_p2.GetX()) - m_p1.GetX();
    const int64_t iDy = static_cast<int64_t>(m_p2.GetY()) - m_p1.GetY();
    return (static_cast<int64_t>(p.GetX()) - m_p1.GetX()) * iDy + (static_cast<int64_t>(m_p1.GetY()) - p.GetY()) * iDx;
}

Edge::IntersectionType Edge::GetIntersection(const Edge& e, Point& pt) const {
    // Differences of int32 coordinates fit 33 bits, their products 66 bits:
    // everything is taken in 128 bits.
    const Int128 dx = static_cast<Int128>(m_p2.GetX()) - m_p1.GetX();
    const Int128 dy = static_cast<Int128>(m_p2.GetY()) - m_p1.GetY();
    const Int128 edx = static_cast<Int128>(e.m_p2.GetX()) - e.m_p1.GetX();
    const Int128 edy = static_cast<Int128>(e.m_p2.GetY()) - e.m_p1.GetY();
    const Int128 ox = static_cast<Int128>(e.m_p1.GetX()) - m_p1.GetX();
    const Int128 oy = static_cast<Int128>(m_p1.GetY()) - e.m_p1.GetY();

    const Int128 den = edy * dx - dy * edx;
    const Int128 numA = ox * edy + edx * oy;
    const Int128 numB = ox * dy + dx * oy;

    if (den == 0) {
        pt.Set(0, 0);
        return (numA == 0 && numB == 0) ? itCoincident : itParallel;
    }

    // Parameters along each edge scaled by 65536, with division truncating toward zero. E.g.
    // (0,0)-(10,0) against (5,-5)-(5,5) gives den=100, numA=numB=50, ua=ub=32768, pt=(5,0) and
    // itIntersectingBoth.
    const Int128 ua = (numA * 65536) / den;
    const Int128 ub = (numB * 65536) / den;
    // Arithmetic shift: rounds toward minus infinity.
    pt.Set(SaturateInt32(m_p1.GetX() + ((ua * dx + 32768) >> 16)),
           SaturateInt32(m_p1.GetY() + ((ua * dy + 32768) >> 16)));

    int iResult = itNonIntersecting;
    // A parameter in 0..65536 inclusive means the crossing lies on that segment, ends included.
    if (ua >= 0 && ua <= 65536) {
        iResult |= itIntersectingFirst;
    }
    if (ub >= 0 && ub <= 65536) {
        iResult |= itIntersectingSecond;
    }
    return static_cast<IntersectionType>(iResult);
}

}  // namespace gui
