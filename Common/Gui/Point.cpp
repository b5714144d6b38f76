/*
 * Widens each coordinate to 64 bits before any product or difference, so the dot product, cross
 * product and squared distance stay exact over the whole int32 range, while rotation works in
 * float and rounds back to whole units.
 */
#include "Common/Gui/Point.h"

#include <cmath>

#include "Common/MathEx.h"

namespace gui {

int64_t Point::GetDotProduct(const Point& p) const {
    return static_cast<int64_t>(m_iX) * p.m_iX + static_cast<int64_t>(m_iY) * p.m_iY;
}

// Z part of the cross product: (1, 0) with (0, 1) gives 1*1 - 0*0 = 1, and parallel vectors give
// 0.
int64_t Point::GetVectorProduct(const Point& p) const {
    return static_cast<int64_t>(m_iX) * p.m_iY - static_cast<int64_t>(m_iY) * p.m_iX;
}

int64_t Point::GetSquaredDistance(const Point& p) const {
    const int64_t iDx = static_cast<int64_t>(m_iX) - p.m_iX;
    const int64_t iDy = static_cast<int64_t>(m_iY) - p.m_iY;
    return iDx * iDx + iDy * iDy;
}

// The offset from p0 is rounded on every call, so turning by fA and then by -fA need not bring the
// point back.
void Point::Rotate(const Point& p0, float fA) {
    const float s = std::sin(fA);
    const float c = std::cos(fA);
    const float dx = static_cast<float>(static_cast<int64_t>(m_iX) - p0.m_iX);
    const float dy = static_cast<float>(static_cast<int64_t>(m_iY) - p0.m_iY);
    m_iX = p0.m_iX + common::Round(c * dx - s * dy);
    m_iY = p0.m_iY + common::Round(s * dx + c * dy);
}

}  // namespace gui
