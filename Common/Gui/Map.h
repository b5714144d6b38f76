// Affine transform from geographic coordinates (radians) to pixels and back.
#pragma once

#include <cstdint>

#include "Common/Gui/Point.h"

namespace gui {

// Sine and cosine of x.
void sincosf(float x, float* sinx, float* cosx);

class Map {
public:
    Map();

    // (fLon0, fLat0) lands on pixel pt0, iLpix pixels show fLm metres, and
    // the map is turned by fAlpha radians (0: north up, east right).
    void SetFlatEarth(float fLon0, float fLat0, float fLm, int32_t iLpix, float fAlpha, const Point& pt0);
    // Inverse of the forward transform, without its half-pixel offset. A
    // singular transform gets a zero inverse.
    void SetInverse();

    // Forward transform, truncated (the half pixel in Bx and By rounds
    // positive pixels).
    Point GetPixel(float fX, float fY) const;
    void GetReal(int x, int y, float& fX, float& fY) const;
    void GetReal(const Point& pt, float& fX, float& fY) const { GetReal(pt.GetX(), pt.GetY(), fX, fY); }

protected:
    float m_fAxx;
    float m_fAxy;
    float m_fAyx;
    float m_fAyy;
    float m_fBx;
    float m_fBy;
    float m_fCxx;
    float m_fCxy;
    float m_fCyx;
    float m_fCyy;
    float m_fDx;
    float m_fDy;
};

}  // namespace gui
