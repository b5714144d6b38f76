/*
 * Keeps a map view that pairs the base map's float transform from longitude and latitude to pixels
 * with the same affine transform in 32.32 fixed point, for points on the airspace database's
 * integer grid, and holds the zones seen on screen. SetFlatEarth must run before any conversion:
 * it sets the base transform, derives the fixed-point coefficients and the grid-origin offsets
 * from it, anchors the flat-earth helper at the view origin and collects the zones for the
 * screen's bounds. Pixel to grid goes through floats and the database; grid to pixel uses only
 * integer arithmetic.
 */
#include "Common/Application/Airspace32Map.h"

#include <algorithm>
#include <limits>

#include "Common/MathEx.h"
#include "Common/SphereNavigation.h"

namespace data {

namespace {

// One grid unit is 1 / 6.371e6 radian.
const float c_fGridToRad = 1.5696124e-7f;
// 2^32, the scale of the 32.32 fixed-point coefficients and offsets.
const double c_dFixed = 4294967296.0;

// Truncation to 64 bits; out-of-range values saturate, NaN gives 0.
int64_t TruncSat64(double d) {
    // NaN is the only value that compares unequal to itself.
    if (!(d == d)) {
        return 0;
    }
    // 9.2233720368547758e18 is 2^63; a cast at or beyond it is undefined, so the bounds are
    // returned instead.
    if (d >= 9.2233720368547758e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (d <= -9.2233720368547758e18) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(d);
}

int32_t Saturate32(__int128 i) {
    if (i > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (i < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(i);
}

// (N * grid + P) / 2^32, truncated like the map's own pixels; 128 bits so
// that no product overflows.
int32_t FixedToPixel(int64_t iNa, int32_t iA, int64_t iNb, int32_t iB, int64_t iP) {
    // A 64-bit coefficient times a 32-bit coordinate can need up to 96 bits. Example: iNa = 2^31
    // (half a pixel per grid unit), iA = 10 and iNb = iP = 0 give 5·2^32, which divides to pixel
    // 5; the division truncates toward zero.
    const __int128 i = static_cast<__int128>(iNa) * iA + static_cast<__int128>(iNb) * iB + iP;
    return Saturate32(i / (static_cast<__int128>(1) << 32));
}

}  // namespace

MapAirspace::MapAirspace()
    : gui::Map(), m_pAS(nullptr), m_iNxx(0), m_iNxy(0), m_iNyx(0), m_iNyy(0), m_iPx(0), m_iPy(0) {}

void MapAirspace::SetFlatEarth(const Airspace* pAS, float fLon0, float fLat0, float fLm, int32_t iLpix,
                               float fAlpha, const gui::Point& pt0, const gui::Rect& rc) {
    m_pAS = pAS;
    // The base call sets m_fAxx to m_fBy, which every derived value below reads, so it must come
    // first.
    gui::Map::SetFlatEarth(fLon0, fLat0, fLm, iLpix, fAlpha, pt0);

    // Substituting lon = lonC + X·g and lat = latC + Y·g (g = c_fGridToRad) into px = Axx·lon +
    // Axy·lat + Bx gives px = (Axx·g)·X + (Axy·g)·Y + P; these are the per-grid-unit coefficients
    // scaled by 2^32.
    m_iNxx = TruncSat64(m_fAxx * c_fGridToRad * c_dFixed);
    m_iNxy = TruncSat64(m_fAxy * c_fGridToRad * c_dFixed);
    m_iNyx = TruncSat64(m_fAyx * c_fGridToRad * c_dFixed);
    m_iNyy = TruncSat64(m_fAyy * c_fGridToRad * c_dFixed);
    // With no database the grid origin is (0, 0), which matches the fallback in GetDigASFromPix.
    const float fLonC = (pAS != nullptr) ? pAS->GetLonC() : 0.0f;
    const float fLatC = (pAS != nullptr) ? pAS->GetLatC() : 0.0f;
    // P, the pixel of the grid origin (lonC, latC), also scaled by 2^32.
    m_iPx = TruncSat64(c_dFixed * (m_fAxx * fLonC + m_fBx + m_fAxy * fLatC));
    m_iPy = TruncSat64(c_dFixed * (m_fAyx * fLonC + m_fBy + m_fAyy * fLatC));

    m_fe.SetOrigin(fLon0, fLat0);

    // The view may be turned by fAlpha, so the bounds come from all four corners mapped back, not
    // from two opposite ones.
    const gui::Point aptCorner[4] = {rc.GetTopLeft(), rc.GetTopRight(), rc.GetBottomRight(), rc.GetBottomLeft()};
    // Starting bounds are inverted, so the first corner within ±10 replaces them.
    float fW = 10.0f;
    float fS = 10.0f;
    float fE = -10.0f;
    float fN = -10.0f;
    for (const gui::Point& pt : aptCorner) {
        float fLon = 0.0f;
        float fLat = 0.0f;
        GetReal(pt, fLon, fLat);
        fW = std::min(fW, fLon);
        fE = std::max(fE, fLon);
        fS = std::min(fS, fLat);
        fN = std::max(fN, fLat);
    }
    // Cleared even without a database, so GetZones never returns the zones of an earlier view.
    m_vZone.clear();
    if (pAS != nullptr) {
        pAS->GetZones(fW, fS, fE, fN, m_vZone);
    }
}

void MapAirspace::GetDigASFromPix(int32_t iXpix, int32_t iYpix, int32_t& iX, int32_t& iY) const {
    float fLon = 0.0f;
    float fLat = 0.0f;
    // Pixel to longitude and latitude by the base map's inverse, then to the grid.
    GetReal(iXpix, iYpix, fLon, fLat);
    // Without a database the grid is centred on (0, 0).
    const gui::Point pt = (m_pAS != nullptr) ? m_pAS->GetDig(fLon, fLat)
                                             : gui::Point(common::Round(fLon * common::c_fEarthRadius),
                                                          common::Round(fLat * common::c_fEarthRadius));
    iX = pt.GetX();
    iY = pt.GetY();
}

gui::Point MapAirspace::GetDigASFromPix(gui::Point ptPix) const {
    int32_t iX = 0;
    int32_t iY = 0;
    GetDigASFromPix(ptPix.GetX(), ptPix.GetY(), iX, iY);
    return gui::Point(iX, iY);
}

gui::Point MapAirspace::GetPixFromFE(float fEast, float fNorth) const {
    float fLon = 0.0f;
    float fLat = 0.0f;
    m_fe.GetWGSFromFlat(fEast, fNorth, fLon, fLat);
    return GetPixel(fLon, fLat);
}

// Each axis is FixedToPixel on the 32.32 coefficients and offset set by SetFlatEarth.
gui::Point MapAirspace::GetPixFromDigAS(const gui::Point& ptDig) const {
    return gui::Point(FixedToPixel(m_iNxx, ptDig.GetX(), m_iNxy, ptDig.GetY(), m_iPx),
                      FixedToPixel(m_iNyx, ptDig.GetX(), m_iNyy, ptDig.GetY(), m_iPy));
}

}  // namespace data
