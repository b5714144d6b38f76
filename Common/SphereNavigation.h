// Bearing and distance between geographic positions (flat, great circle and
// WGS-84 ellipsoid), flat-earth offsets and the one-degree tile keys.
// Positions are (longitude, latitude) in radians, always in that order.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace common {

// Mean earth radius of every flat and spherical computation, metres.
constexpr float c_fEarthRadius = 6.371e6f;
// WGS-84 semi-minor axis, metres; scales the ellipsoid distance.
constexpr float c_fWGS84SemiMinor = 6356752.0f;

typedef std::vector<uint32_t> VecKey;

// (bearing, distance). The distance is an angle: the central angle for the flat
// and great-circle methods, the reduced-sphere arc for the ellipsoid method.
template <typename T>
std::pair<T, T> GetBearingDistance(T fLon1, T fLat1, T fLon2, T fLat2, bool bHighPrecision);
template <typename T>
std::pair<T, T> GetBearingDistanceFlat(T fLon1, T fLat1, T fLon2, T fLat2);
template <typename T>
std::pair<T, T> GetBearingDistanceGreatCircle(T fLon1, T fLat1, T fLon2, T fLat2);
template <typename T>
std::pair<T, T> GetBearingDistanceEllipsoid(T fLon1, T fLat1, T fLon2, T fLat2);
template <typename T>
T GetDistanceGreatCircle(T fLon1, T fLat1, T fLon2, T fLat2);
// (longitude, latitude) of the point fDx_m east and fDy_m north of the origin.
template <typename T>
std::pair<T, T> GetCoordinateFlatEarth(T fLon0, T fLat0, T fDx_m, T fDy_m);

extern template std::pair<float, float> GetBearingDistance<float>(float, float, float, float, bool);
extern template std::pair<float, float> GetBearingDistanceFlat<float>(float, float, float, float);
extern template std::pair<float, float> GetBearingDistanceGreatCircle<float>(float, float, float, float);
extern template std::pair<float, float> GetBearingDistanceEllipsoid<float>(float, float, float, float);
extern template float GetDistanceGreatCircle<float>(float, float, float, float);
extern template std::pair<float, float> GetCoordinateFlatEarth<float>(float, float, float, float);

// Bounding box (radians) of a circle of fRadiusMeter around a position.
void GetWSEN(float fLonRad, float fLatRad, float fRadiusMeter, float& fW, float& fS, float& fE,
             float& fN);

// Key of the one-degree tile whose south-west corner is at (iLon, iLat) degrees.
uint32_t GetKeyLonLatDeg(int32_t iLon, int32_t iLat);
// Appends the keys of every tile touched by the box (degrees); v is not cleared.
void GetKeysInRectDeg(float fW, float fS, float fE, float fN, VecKey& v);
// The same with the bounds in radians.
void GetKeysInRectRad(float fW, float fS, float fE, float fN, VecKey& v);

// Vincenty series terms on WGS-84.
static inline float CalcUSquare(float fCosSqAlpha) {
    return static_cast<float>(static_cast<double>(fCosSqAlpha) * 272336.0 / 40408296.0);
}

static inline float CalcA(float fUSq) {
    const float fP = fUSq * (fUSq * (fUSq * (320.0f - 175.0f * fUSq) - 768.0f) + 4096.0f) + 16384.0f;
    return fP / 16384.0f;
}

static inline float CalcB(float fUSq) {
    const float fP = fUSq * (fUSq * (fUSq * (74.0f - 47.0f * fUSq) - 128.0f) + 256.0f);
    return fP / 1024.0f;
}

}  // namespace common
