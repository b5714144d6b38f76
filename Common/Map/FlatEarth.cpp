/*
 * Projects longitude and latitude in radians onto a flat east/north plane in metres around an
 * origin, and back again. Longitude differences are scaled by the cosine of the origin latitude,
 * cached in m_f, so every point uses that one factor whatever its own latitude. Bearing and
 * distance come from GetBearingDistance rather than from the flat plane.
 */
#include "Common/Map/FlatEarth.h"

#include <cmath>

#include "Common/MathEx.h"
#include "Common/SphereNavigation.h"

namespace common {

FlatEarth::FlatEarth() : m_fLon0(0.0f), m_fLat0(0.0f), m_f(1.0f) {}

FlatEarth::FlatEarth(float fLon, float fLat) : m_fLon0(0.0f), m_fLat0(0.0f), m_f(1.0f) {
    SetOrigin(fLon, fLat);
}

void FlatEarth::SetOrigin(float fLon, float fLat) {
    m_fLon0 = fLon;
    m_fLat0 = fLat;
    // At an origin latitude of pi/3, m_f is 0.5, so a given longitude step covers half the metres
    // that the same latitude step covers northward.
    m_f = std::cos(fLat);
}

void FlatEarth::GetFlatFromWGS(float fLon, float fLat, float& fEast, float& fNorth) const {
    fEast = (fLon - m_fLon0) * m_f * c_fEarthRadius;
    fNorth = (fLat - m_fLat0) * c_fEarthRadius;
}

void FlatEarth::GetWGSFromFlat(float fDx, float fDy, float& fLon, float& fLat) const {
    fLon = m_fLon0 + fDx / (m_f * c_fEarthRadius);
    fLat = m_fLat0 + fDy / c_fEarthRadius;
}

void FlatEarth::GetWGSFromPhiR(float fHead, float fDist, float& fLon, float& fLat) const {
    float fS = 0.0f;
    float fC = 0.0f;
    common::SinCos(fHead, &fS, &fC);
    // The heading is clockwise from north, so its cosine drives the north offset and its sine the
    // east one; a heading of pi/2 moves only east.
    fLat = m_fLat0 + fC * fDist / c_fEarthRadius;
    fLon = m_fLon0 + fS * fDist / (m_f * c_fEarthRadius);
}

void FlatEarth::GetBearingDistanceFromWGS(float fLon, float fLat, float& fBear, float& fDist,
                                          bool bHighPrecision) const {
    const std::pair<float, float> bd =
        GetBearingDistance<float>(m_fLon0, m_fLat0, fLon, fLat, bHighPrecision);
    fBear = bd.first;
    // With high precision the distance is scaled by the WGS84 semi-minor axis; otherwise by
    // c_fEarthRadius.
    fDist = bd.second * (bHighPrecision ? c_fWGS84SemiMinor : c_fEarthRadius);
}

float FlatEarth::GetDistanceFromWGS(float fLon, float fLat) const {
    float fBear = 0.0f;
    float fDist = 0.0f;
    GetBearingDistanceFromWGS(fLon, fLat, fBear, fDist, false);
    return fDist;
}

float FlatEarth::GetBearingFromWGS(float fLon, float fLat) const {
    float fBear = 0.0f;
    float fDist = 0.0f;
    GetBearingDistanceFromWGS(fLon, fLat, fBear, fDist, false);
    return fBear;
}

}  // namespace common
