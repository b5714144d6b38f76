// Rectangle with inclusive corners (width = x2 - x1 + 1); the null rectangle
// is (0, 0, -1, -1). Screen orientation: y grows downwards.
#pragma once

#include <cstdint>

#include "Common/Gui/Edge.h"
#include "Common/Gui/Point.h"
#include "Common/Gui/Size.h"

namespace gui {

class Rect {
public:
    Rect() : m_iX1(0), m_iY1(0), m_iX2(-1), m_iY2(-1) {}
    Rect(int32_t iX, int32_t iY, int32_t iWidth, int32_t iHeight) { SetRect(iX, iY, iWidth, iHeight); }
    Rect(const Point& pTopLeft, const Point& pBottomRight)
        : m_iX1(pTopLeft.GetX()), m_iY1(pTopLeft.GetY()), m_iX2(pBottomRight.GetX()), m_iY2(pBottomRight.GetY()) {}
    Rect(const Point& pTopLeft, const Size& size);

    void SetRect(int32_t iX, int32_t iY, int32_t iWidth, int32_t iHeight);
    void SetTopLeft(const Point& p);
    void SetBottomRight(const Point& p);
    void SetWidth(int32_t iWidth) { m_iX2 = m_iX1 + iWidth - 1; }
    void SetHeight(int32_t iHeight) { m_iY2 = m_iY1 + iHeight - 1; }
    void SetSize(const Size& size);

    int32_t GetLeft() const { return m_iX1; }
    int32_t GetTop() const { return m_iY1; }
    int32_t GetRight() const { return m_iX2; }
    int32_t GetBottom() const { return m_iY2; }
    int32_t GetWidth() const { return m_iX2 - m_iX1 + 1; }
    int32_t GetHeight() const { return m_iY2 - m_iY1 + 1; }

    Point GetTopLeft() const { return Point(m_iX1, m_iY1); }
    Point GetTopRight() const { return Point(m_iX2, m_iY1); }
    Point GetBottomLeft() const { return Point(m_iX1, m_iY2); }
    Point GetBottomRight() const { return Point(m_iX2, m_iY2); }

    bool IsNull() const { return m_iX2 == m_iX1 - 1 && m_iY2 == m_iY1 - 1; }

    // Per axis the corners are swapped when x2 < x1 - 1 (an empty axis stays).
    Rect GetNormalized() const;
    void Normalize();

    // Keeps x2 - x1 and y2 - y1 and centres the rectangle on p.
    void MoveCenter(const Point& p);

    // Inclusive test, or strict (border excluded) with bInsideOnly.
    bool IsInside(int iX, int iY, bool bInsideOnly) const;
    // r lies within this rectangle; false when either is null.
    bool IsInside(const Rect& r, bool bInsideOnly) const;
    // The ranges overlap on both axes, borders included; false when either is null.
    bool Intersects(const Rect& r) const;

    // Bounding rectangle; a null operand yields the other one unchanged.
    Rect operator|(const Rect& r) const;
    // Intersection; null when either is null or they do not overlap.
    Rect operator&(const Rect& r) const;

    // (x1 + width * fX, y1 + height * fY), truncated.
    Point GetPoint(float fX, float fY) const;

    // Border edge i mod 4, walked so that the inside has GetRelPos >= 0:
    // 0 left (downwards), 1 bottom, 2 right (upwards), 3 top.
    Edge GetEdge(int i) const;

private:
    int32_t m_iX1;
    int32_t m_iY1;
    int32_t m_iX2;
    int32_t m_iY2;
};

}  // namespace gui
