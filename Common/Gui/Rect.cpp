/*
 * Rect keeps inclusive corners, so a width is x2 - x1 + 1 and the null rectangle has x2 = x1 - 1.
 * The tests and set operations work on normalized copies of both operands and treat a null operand
 * as empty.
 */
#include "Common/Gui/Rect.h"

#include <algorithm>
#include <cmath>

#include "Common/MathEx.h"

namespace gui {

Rect::Rect(const Point& pTopLeft, const Size& size) : m_iX1(pTopLeft.GetX()), m_iY1(pTopLeft.GetY()) {
    SetSize(size);
}

void Rect::SetRect(int32_t iX, int32_t iY, int32_t iWidth, int32_t iHeight) {
    m_iX1 = iX;
    m_iY1 = iY;
    // x 10 with width 5 gives x2 = 14; a width of 0 gives x2 = x1 - 1, an empty axis.
    m_iX2 = iX + iWidth - 1;
    m_iY2 = iY + iHeight - 1;
}

void Rect::SetTopLeft(const Point& p) {
    m_iX1 = p.GetX();
    m_iY1 = p.GetY();
}

void Rect::SetBottomRight(const Point& p) {
    m_iX2 = p.GetX();
    m_iY2 = p.GetY();
}

void Rect::SetSize(const Size& size) {
    SetWidth(size.GetWidth());
    SetHeight(size.GetHeight());
}

Rect Rect::GetNormalized() const {
    Rect r(*this);
    r.Normalize();
    return r;
}

void Rect::Normalize() {
    // x1 5 and x2 2 swap to 2 and 5; x2 = x1 - 1 is left as the empty form.
    if (m_iX2 < m_iX1 - 1) {
        std::swap(m_iX1, m_iX2);
    }
    if (m_iY2 < m_iY1 - 1) {
        std::swap(m_iY1, m_iY2);
    }
}

void Rect::MoveCenter(const Point& p) {
    // w is one less than the width: x1 0 and x2 9 centred on x 50 give 46 to 55.
    const int32_t w = m_iX2 - m_iX1;
    const int32_t h = m_iY2 - m_iY1;
    m_iX1 = p.GetX() - w / 2;
    m_iY1 = p.GetY() - h / 2;
    m_iX2 = m_iX1 + w;
    m_iY2 = m_iY1 + h;
}

bool Rect::IsInside(int iX, int iY, bool bInsideOnly) const {
    const Rect n = GetNormalized();
    if (bInsideOnly) {
        return n.m_iX1 < iX && iX < n.m_iX2 && n.m_iY1 < iY && iY < n.m_iY2;
    }
    return n.m_iX1 <= iX && iX <= n.m_iX2 && n.m_iY1 <= iY && iY <= n.m_iY2;
}

bool Rect::IsInside(const Rect& r, bool bInsideOnly) const {
    if (IsNull() || r.IsNull()) {
        return false;
    }
    const Rect a = GetNormalized();
    const Rect b = r.GetNormalized();
    if (bInsideOnly) {
        return a.m_iX1 < b.m_iX1 && b.m_iX2 < a.m_iX2 && a.m_iY1 < b.m_iY1 && b.m_iY2 < a.m_iY2;
    }
    return a.m_iX1 <= b.m_iX1 && b.m_iX2 <= a.m_iX2 && a.m_iY1 <= b.m_iY1 && b.m_iY2 <= a.m_iY2;
}

bool Rect::Intersects(const Rect& r) const {
    if (IsNull() || r.IsNull()) {
        return false;
    }
    const Rect a = GetNormalized();
    const Rect b = r.GetNormalized();
    // Touching counts: 0..9 and 9..20 intersect, 0..9 and 10..20 do not.
    return a.m_iX1 <= b.m_iX2 && b.m_iX1 <= a.m_iX2 && a.m_iY1 <= b.m_iY2 && b.m_iY1 <= a.m_iY2;
}

Rect Rect::operator|(const Rect& r) const {
    if (IsNull()) {
        return r;
    }
    if (r.IsNull()) {
        return *this;
    }
    const Rect a = GetNormalized();
    const Rect b = r.GetNormalized();
    Rect u;
    u.m_iX1 = std::min(a.m_iX1, b.m_iX1);
    u.m_iY1 = std::min(a.m_iY1, b.m_iY1);
    u.m_iX2 = std::max(a.m_iX2, b.m_iX2);
    u.m_iY2 = std::max(a.m_iY2, b.m_iY2);
    return u;
}

Rect Rect::operator&(const Rect& r) const {
    if (IsNull() || r.IsNull()) {
        return Rect();
    }
    const Rect a = GetNormalized();
    const Rect b = r.GetNormalized();
    Rect s;
    s.m_iX1 = std::max(a.m_iX1, b.m_iX1);
    s.m_iY1 = std::max(a.m_iY1, b.m_iY1);
    s.m_iX2 = std::min(a.m_iX2, b.m_iX2);
    s.m_iY2 = std::min(a.m_iY2, b.m_iY2);
    // 0..9 and 5..14 give 5..9, while 0..9 and 12..14 leave x1 12 > x2 9 and so yield the null
    // rectangle.
    if (s.m_iX1 > s.m_iX2 || s.m_iY1 > s.m_iY2) {
        return Rect();
    }
    return s;
}

Point Rect::GetPoint(float fX, float fY) const {
    // fX = 0.5 with x1 0 and width 10 gives 5; each sum goes through common::TruncSat.
    return Point(common::TruncSat<int32_t>(static_cast<float>(m_iX1) + static_cast<float>(GetWidth()) * fX),
                 common::TruncSat<int32_t>(static_cast<float>(m_iY1) + static_cast<float>(GetHeight()) * fY));
}

Edge Rect::GetEdge(int i) const {
    // A negative i leaves a negative remainder, which lands in default and gives a zero-length
    // edge at the origin.
    switch (i % 4) {
        case 0:
            return Edge(GetTopLeft(), GetBottomLeft());
        case 1:
            return Edge(GetBottomLeft(), GetBottomRight());
        case 2:
            return Edge(GetBottomRight(), GetTopRight());
        case 3:
            return Edge(GetTopRight(), GetTopLeft());
        default:
            return Edge(Point(0, 0), Point(0, 0));
    }
}

}  // namespace gui
