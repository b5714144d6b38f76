/*
 * Maps longitude and latitude in radians to pixels through an affine transform, and back.
 * SetFlatEarth fills the forward matrix A and offset B, then calls SetInverse to derive C and D
 * from them. GetPixel uses A and B; GetReal uses C and D.
 */
#include "Common/Gui/Map.h"

#include <cmath>

#include "Common/MathEx.h"

namespace gui {

namespace {

constexpr float c_fEarthRadius = 6.371e6f;

}  // namespace

void sincosf(float x, float* sinx, float* cosx) {
    *sinx = std::sin(x);
    *cosx = std::cos(x);
}

Map::Map()
    : m_fAxx(0.0f),
      m_fAxy(0.0f),
      m_fAyx(0.0f),
      m_fAyy(0.0f),
      m_fBx(0.0f),
      m_fBy(0.0f),
      m_fCxx(0.0f),
      m_fCxy(0.0f),
      m_fCyx(0.0f),
      m_fCyy(0.0f),
      m_fDx(0.0f),
      m_fDy(0.0f) {}

void Map::SetFlatEarth(float fLon0, float fLat0, float fLm, int32_t iLpix, float fAlpha, const Point& pt0) {
    float s = 0.0f;
    float c = 0.0f;
    gui::sincosf(fAlpha, &s, &c);
    // Metres per radian: a radian of longitude is shortened by cos(fLat0), a radian of latitude is
    // not.
    const float fEx = std::cos(fLat0) * c_fEarthRadius;
    const float fEy = c_fEarthRadius;
    const float fZx = static_cast<float>(iLpix) / fLm;
    // Pixels per metre, e.g. 100 pixels for 1000 m gives 0.1; y is negated so greater latitude
    // goes to smaller y.
    const float fZy = -fZx;

    m_fAxx = fZx * fEx * c;
    m_fAxy = -fZx * fEy * s;
    m_fAyx = fZy * fEx * s;
    m_fAyy = fZy * fEy * c;
    // B puts (fLon0, fLat0) at pt0 plus half a pixel.
    m_fBx = static_cast<float>(pt0.GetX()) - (m_fAxx * fLon0 + m_fAxy * fLat0) + 0.5f;
    m_fBy = static_cast<float>(pt0.GetY()) - (m_fAyx * fLon0 + m_fAyy * fLat0) + 0.5f;
    SetInverse();
}

void Map::SetInverse() {
    const float fDet = m_fAxx * m_fAyy - m_fAxy * m_fAyx;
    // A zero fLm or iLpix leaves fDet zero or not finite, so it ends here.
    if (!std::isfinite(fDet) || fDet == 0.0f) {
        m_fCxx = m_fCxy = m_fCyx = m_fCyy = m_fDx = m_fDy = 0.0f;
        return;
    }
    m_fCxx = m_fAyy / fDet;
    m_fCxy = -m_fAxy / fDet;
    m_fCyx = -m_fAyx / fDet;
    m_fCyy = m_fAxx / fDet;
    // Taking the half pixel back out of B makes GetReal(pt0) return (fLon0, fLat0).
    m_fDx = -(m_fCxx * (m_fBx - 0.5f) + m_fCxy * (m_fBy - 0.5f));
    m_fDy = -(m_fCyx * (m_fBx - 0.5f) + m_fCyy * (m_fBy - 0.5f));
}

Point Map::GetPixel(float fX, float fY) const {
    return Point(common::TruncSat<int32_t>(m_fAxx * fX + m_fAxy * fY + m_fBx), common::TruncSat<int32_t>(m_fAyx * fX + m_fAyy * fY + m_fBy));
}

void Map::GetReal(int x, int y, float& fX, float& fY) const {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    fX = m_fDx + m_fCxx * fx + m_fCxy * fy;
    fY = m_fDy + m_fCyx * fx + m_fCyy * fy;
}

}  // namespace gui
