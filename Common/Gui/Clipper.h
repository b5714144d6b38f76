// Line clipping (Cohen-Sutherland) and polygon clipping (Sutherland-Hodgman)
// against a rectangle.
#pragma once

#include "Common/Gui/Point.h"
#include "Common/Gui/Polygon.h"
#include "Common/Gui/Rect.h"

namespace gui {

class Clipper {
public:
    // Outcodes; bottom means y greater than the rectangle's bottom (y grows
    // downwards).
    enum Pos {
        pInside = 0,
        pLeft = 1,
        pRight = 2,
        pBottom = 4,
        pBottomLeft = 5,
        pBottomRight = 6,
        pBottomLeftRight = 7,
        pTop = 8,
        pTopLeft = 9,
        pTopRight = 10,
        pTopLeftRight = 11,
        pLeftBottomTop = 13,
        pRightBottomTop = 14,
        pLeftRightBottomTop = 15
    };

    Clipper() {}
    explicit Clipper(const Rect& r) : m_rClip(r) {}

    void SetRect(const Rect& r) { m_rClip = r; }
    const Rect& GetRect() const { return m_rClip; }

    // Cuts the segment pt1-pt2 to the rectangle; false when nothing is left.
    bool Clip(const Point& pt1, const Point& pt2, Point& ptOut1, Point& ptOut2) const;
    // Cuts the polygon to the rectangle; true when more than two vertices remain.
    bool Clip(const Polygon& pgSrc, Polygon& pgOut) const;

    int ComputePosCode(const Point& p) const;

    // Whether the line p-q crosses the given border line within the
    // rectangle's range of the other axis (inclusive).
    bool TestIntersectionLeft(const Point& p, const Point& q) const;
    bool TestIntersectionRight(const Point& p, const Point& q) const;
    bool TestIntersectionBottom(const Point& p, const Point& q) const;
    bool TestIntersectionTop(const Point& p, const Point& q) const;

private:
    // Has the rectangle at least one pixel?
    bool HasArea() const { return m_rClip.GetWidth() > 0 && m_rClip.GetHeight() > 0; }

    Rect m_rClip;
};

}  // namespace gui
