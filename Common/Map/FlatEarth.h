// Local equirectangular projection around an origin (longitude, latitude in
// radians) to east/north offsets in metres, and bearing/distance from it.
#pragma once

namespace common {

class FlatEarth {
public:
    FlatEarth();
    FlatEarth(float fLon, float fLat);

    void SetOrigin(float fLon, float fLat);

    float GetOriginLongitude() const { return m_fLon0; }
    float GetOriginLatitude() const { return m_fLat0; }
    float GetCosLat() const { return m_f; }

    void GetFlatFromWGS(float fLon, float fLat, float& fEast, float& fNorth) const;
    void GetWGSFromFlat(float fDx, float fDy, float& fLon, float& fLat) const;
    // Point at bearing fHead (radians, clockwise from north) and fDist metres.
    void GetWGSFromPhiR(float fHead, float fDist, float& fLon, float& fLat) const;
    // Bearing (radians) and distance (metres) from the origin.
    void GetBearingDistanceFromWGS(float fLon, float fLat, float& fBear, float& fDist,
                                   bool bHighPrecision) const;
    float GetDistanceFromWGS(float fLon, float fLat) const;
    float GetBearingFromWGS(float fLon, float fLat) const;

private:
    float m_fLon0;
    float m_fLat0;
    float m_f;
};

}  // namespace common
