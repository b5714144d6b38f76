// Open list of vertices; the closing edge from the last vertex to the first
// is implied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Gui/Edge.h"
#include "Common/Gui/Point.h"
#include "Common/Gui/Rect.h"

namespace gui {

class Polygon {
public:
    typedef std::vector<Point> Con;

    Polygon() {}
    Polygon(const int32_t* piX, const int32_t* piY, int32_t iCount);

    // With bRemoveIfSameAsPrevious a point equal to the last vertex is dropped.
    void Append(const Point& p, bool bRemoveIfSameAsPrevious = false);
    void Remove(int i) { m_vPt.erase(m_vPt.begin() + i); }
    void Clear() { m_vPt.clear(); }
    void Resize(int i) { m_vPt.resize(i > 0 ? static_cast<std::size_t>(i) : 0u); }
    void Reserve(int i) { m_vPt.reserve(i > 0 ? static_cast<std::size_t>(i) : 0u); }
    int GetCount() const { return static_cast<int>(m_vPt.size()); }
    bool IsEmpty() const { return m_vPt.empty(); }
    const Point& GetLast() const { return m_vPt.back(); }
    Point& GetLast() { return m_vPt.back(); }
    const Point& GetVertex(int i) const { return m_vPt[i]; }
    Point& GetVertex(int i) { return m_vPt[i]; }
    const Point& operator[](int i) const { return m_vPt[i]; }
    Point& operator[](int i) { return m_vPt[i]; }

    // Edge from vertex i to vertex i + 1 (to vertex 0 for the last one).
    Edge GetEdge(int i) const;

    void Translate(const Point& d);
    void Rotate(const Point& ptC, float fA);
    // Top-left, top-right, bottom-right, bottom-left.
    void SetRect(const Rect& r);
    // Arrow with its tip at ptTip pointing along fAngleRad; returns the notch
    // of the tail (the third vertex).
    Point SetArrow(const Point& ptTip, float fAngleRad, int iLength, int iWidth, int iRec);

    // > 0 when p2 lies left of the line p0 -> p1 (64 bits).
    static int64_t IsLeft(const Point& p0, const Point& p1, const Point& p2);

    // Winding number test; overlapping parts count where they wind.
    bool IsInside(const Point& p) const;

    // Nearest point of the outline to p; its squared distance goes to piSqDis
    // when given. An empty polygon gives p itself at a squared distance of
    // 10^18.
    Point GetNearestPoint(const Point& p, int64_t* piSqDis) const;

    // Vertex count of an arc of fSpanRad radians and radius fR.
    static int GetOptimalArchPointsCount(float fSpanRad, float fR);
    // Arc around c, angles in degrees counter-clockwise from east (screen y
    // grows downwards); bFirst and bLast choose whether the end points are
    // appended. A span of exactly 0 appends nothing.
    void AppendArc(const Point& c, int32_t iR, float fStartAngle, float fSpanAngle, bool bFirst, bool bLast);
    void SetEllipse(int32_t iCX, int32_t iCY, int32_t iA, int32_t iB);
    void SetEllipse(const Point& c, int32_t iA, int32_t iB) { SetEllipse(c.GetX(), c.GetY(), iA, iB); }

private:
    Con m_vPt;
};

}  // namespace gui
