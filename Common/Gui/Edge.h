// Directed segment from m_p1 to m_p2.
#pragma once

#include <cstdint>

#include "Common/Gui/Point.h"

namespace gui {

class Edge {
public:
    enum IntersectionType {
        itNonIntersecting = 0,
        itParallel = 1,
        itCoincident = 2,
        itIntersectingFirst = 4,
        itIntersectingSecond = 8,
        itIntersectingBoth = 12
    };

    Edge(const Point& p1, const Point& p2) : m_p1(p1), m_p2(p2) {}

    int32_t GetDx() const { return m_p2.GetX() - m_p1.GetX(); }
    int32_t GetDy() const { return m_p2.GetY() - m_p1.GetY(); }
    int32_t GetX1() const { return m_p1.GetX(); }
    int32_t GetY1() const { return m_p1.GetY(); }

    // Side of p: positive on one side, negative on the other, 0 on the line
    // (64-bit products).
    int64_t GetRelPos(const Point& p) const;

    // Crossing of this edge's line with e's line, in 16.16 fixed point along
    // this edge; pt is the crossing point, or (0, 0) for parallel lines.
    IntersectionType GetIntersection(const Edge& e, Point& pt) const;

private:
    Point m_p1;
    Point m_p2;
};

}  // namespace gui
