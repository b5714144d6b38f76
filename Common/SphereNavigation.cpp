/*
 * Computes the bearing and angular distance between two (longitude, latitude) positions in
 * radians. Three methods are available: a flat approximation, a great-circle formula, and
 * Vincenty's iteration on the WGS-84 ellipsoid. GetBearingDistance picks the method. The
 * great-circle helpers CalcGreatCircle and GreatCircleBearing also serve as the ellipsoid method's
 * fallback when its iteration does not converge. A second part turns a position and a radius into
 * a bounding box, and a box into one-degree tile keys. The templates are compiled for float only.
 */
#include "Common/SphereNavigation.h"

#include <cfloat>
#include <cmath>

#include "Common/MathEx.h"

namespace common {

namespace {

// WGS-84 constants of the ellipsoid method.
constexpr double c_dF = 0.0033528106647474805;         // flattening 1 / 298.257223563
// Precomputed forms of the flattening. c_dInvF is its reciprocal and serves as a divisor in the
// lambda update. c_dTolerance is the lambda change, in radians, below which the iteration stops.
constexpr double c_dFDiv16 = 0.00020955066654671753;   // f / 16
constexpr double c_dOneMinusF = 0.9966471893352525;    // 1 - f
constexpr double c_dInvF = 298.257223563;
constexpr double c_dTolerance = 1e-7;

// Great-circle central angle and the numerator/denominator of its bearing.
struct GreatCircleTerms {
    float fCentral;
    float fBearY;
    float fBearX;
    float fCosLat1;
};

// The central angle comes from atan2 of its sine and cosine rather than acos of the cosine, which
// keeps precision for very short and near-antipodal distances. fA is squared, so the sign
// introduced by sin(-fDLon) does not matter.
GreatCircleTerms CalcGreatCircle(float fLon1, float fLat1, float fLon2, float fLat2) {
    const float fDLon = fLon2 - fLon1;
    const float fSin1 = std::sin(fLat1);
    const float fCos1 = std::cos(fLat1);
    const float fSin2 = std::sin(fLat2);
    const float fCos2 = std::cos(fLat2);
    const float fSinD = std::sin(fDLon);
    const float fCosD = std::cos(fDLon);

    const float fA = fCos2 * std::sin(-fDLon);
    const float fB = fCos1 * fSin2 - fSin1 * fCos2 * fCosD;
    const float fY = std::sqrt(std::pow(fA, 2.0f) + std::pow(fB, 2.0f));
    const float fX = fCos1 * fCos2 * fCosD + fSin1 * fSin2;

    GreatCircleTerms t;
    t.fCentral = ATan2Safe<float>(fY, fX);
    t.fBearY = fSinD * fCos2;
    t.fBearX = fB;
    t.fCosLat1 = fCos1;
    return t;
}

// A start-latitude cosine below 5 * FLT_MIN counts as zero. At a pole every direction is north or
// south, so a fixed answer replaces atan2.
float GreatCircleBearing(const GreatCircleTerms& t, float fLat1) {
    if (t.fCosLat1 >= 5.0f * FLT_MIN) {
        return Mod<float>(ATan2Safe<float>(t.fBearY, t.fBearX), c_f2Pi);
    }
    // Point 1 is a pole.
    return (fLat1 <= 0.0f) ? c_f2Pi : c_fPi;
}

// Floor of a float as int, limited to a range that keeps later arithmetic safe.
int FloorClamped(float f, int iLow, int iHigh) {
    const float fF = std::floor(f);
    if (fF <= static_cast<float>(iLow)) {
        return iLow;
    }
    if (fF >= static_cast<float>(iHigh)) {
        return iHigh;
    }
    return static_cast<int>(fF);
}

}  // namespace

template <typename T>
std::pair<T, T> GetBearingDistance(T fLon1, T fLat1, T fLon2, T fLat2, bool bHighPrecision) {
    if (bHighPrecision) {
        return GetBearingDistanceEllipsoid<T>(fLon1, fLat1, fLon2, fLat2);
    }
    // When both coordinate differences are at most 0.0001 rad (about 637 m of latitude at
    // c_fEarthRadius), the flat method is used; otherwise the great circle.
    const T fMax = GetMax<T>(std::fabs(fLon1 - fLon2), std::fabs(fLat1 - fLat2));
    if (fMax <= static_cast<T>(0.0001f)) {
        return GetBearingDistanceFlat<T>(fLon1, fLat1, fLon2, fLat2);
    }
    return GetBearingDistanceGreatCircle<T>(fLon1, fLat1, fLon2, fLat2);
}

template <typename T>
std::pair<T, T> GetBearingDistanceFlat(T fLon1, T fLat1, T fLon2, T fLat2) {
    // The longitude difference is reduced modulo 2π in both directions and the smaller one is
    // taken as the short way round, so crossing the ±π meridian does not produce a
    // near-full-circle distance.
    const T fDW = Mod<T>(fLon1 - fLon2, c_f2Pi);
    const T fDE = Mod<T>(fLon2 - fLon1, c_f2Pi);
    const T fDLat = fLat2 - fLat1;
    // East-west differences are scaled only by the cosine of the start latitude, which is why the
    // dispatcher keeps this method to tiny spans.
    const T fC = std::cos(fLat1);
    if (fDW <= fDE) {
        const T fX = fDW * fC;
        const T fDist = std::sqrt(fX * fX + fDLat * fDLat);
        // atan2(east, north) gives the bearing clockwise from north; going west, the east
        // component is negative.
        const T fBear = Mod<T>(ATan2Safe<T>(-fC * fDW, fDLat), c_f2Pi);
        return std::make_pair(fBear, fDist);
    }
    const T fX = fDE * fC;
    const T fDist = std::sqrt(fX * fX + fDLat * fDLat);
    const T fBear = Mod<T>(ATan2Safe<T>(fC * fDE, fDLat), c_f2Pi);
    return std::make_pair(fBear, fDist);
}

template <typename T>
std::pair<T, T> GetBearingDistanceGreatCircle(T fLon1, T fLat1, T fLon2, T fLat2) {
    const GreatCircleTerms t = CalcGreatCircle(fLon1, fLat1, fLon2, fLat2);
    return std::make_pair(GreatCircleBearing(t, fLat1), t.fCentral);
}

template <typename T>
T GetDistanceGreatCircle(T fLon1, T fLat1, T fLon2, T fLat2) {
    return CalcGreatCircle(fLon1, fLat1, fLon2, fLat2).fCentral;
}

template <typename T>
std::pair<T, T> GetBearingDistanceEllipsoid(T fLon1, T fLat1, T fLon2, T fLat2) {
    const float fL = fLon2 - fLon1;
    // Reduced latitudes are computed in double from (1 - f) * tan(lat) and stored as float; the
    // whole iteration runs in float.
    const float fU1 = static_cast<float>(std::atan(c_dOneMinusF * std::tan(fLat1)));
    const float fU2 = static_cast<float>(std::atan(c_dOneMinusF * std::tan(fLat2)));
    const float fSinU1 = std::sin(fU1);
    const float fCosU1 = std::cos(fU1);
    const float fSinU2 = std::sin(fU2);
    const float fCosU2 = std::cos(fU2);
    // When both latitudes are within 1e-7 rad of the equator, the loop switches to a simplified
    // lambda update.
    const bool bEquator = !(std::fabs(fLat1) >= 1e-7 || std::fabs(fLat2) >= 1e-7);

    float fLambda = fL;
    float fLambdaP = c_f2Pi;
    int iIterLimit = 20;
    float fSinLambda = 0.0f;
    float fCosLambda = 0.0f;
    float fSinSigma = 0.0f;
    float fCosSigma = 0.0f;
    float fSigma = 0.0f;
    float fCosSqAlpha = 0.0f;
    float fCos2SigmaM = 0.0f;
    bool bFirst = true;

    // The first pass always runs, also when L happens to lie within the
    // tolerance of the start value 2pi.
    while (bFirst || (std::fabs(fLambda - fLambdaP) > c_dTolerance && --iIterLimit > 0)) {
        bFirst = false;
        fSinLambda = std::sin(fLambda);
        fCosLambda = std::cos(fLambda);
        fSinSigma = std::hypot(fCosU2 * fSinLambda, fCosU1 * fSinU2 - fSinU1 * fCosU2 * fCosLambda);
        // Returning here also keeps the division by fSinSigma below from dividing by zero.
        if (fSinSigma == 0.0f) {
            // Coincident points.
            return std::make_pair(static_cast<T>(0), static_cast<T>(0));
        }
        fCosSigma = fCosU1 * fCosU2 * fCosLambda + fSinU1 * fSinU2;
        fSigma = std::atan2(fSinSigma, fCosSigma);
        const float fSinAlpha = fCosU1 * fCosU2 * fSinLambda / fSinSigma;
        fCosSqAlpha = 1.0f - fSinAlpha * fSinAlpha;
        if (!bEquator) {
            if (fCosSqAlpha != 0.0f) {
                fCos2SigmaM = static_cast<float>(fCosSigma - 2.0f * fSinU1 * fSinU2 / fCosSqAlpha);
            } else {
                // Equatorial line.
                fCos2SigmaM = 0.0f;
            }
            // Vincenty's C term, computed from cos²α and the flattening.
            const float fC =
                static_cast<float>(c_dFDiv16 * fCosSqAlpha * (4.0 + c_dF * (4.0 - 3.0 * fCosSqAlpha)));
            fLambdaP = fLambda;
            // (1 - C) / c_dInvF equals (1 - C) * f.
            fLambda = static_cast<float>(
                fL + (1.0 - fC) / c_dInvF * fSinAlpha *
                         (fSigma + fC * fSinSigma *
                                       (fCos2SigmaM + fC * fCosSigma * (2.0f * fCos2SigmaM * fCos2SigmaM - 1.0f))));
        } else {
            // On the equator cos 2σm is fixed at -1 and the C terms are dropped from the update.
            fCos2SigmaM = -1.0f;
            fLambdaP = fLambda;
            fLambda = static_cast<float>(fL + c_dF * fSinAlpha * fSigma);
        }
    }

    if (iIterLimit == 0) {
        // No convergence (near-antipodal points): the spherical result, scaled so
        // that the caller's factor (the semi-minor axis) gives the spherical distance.
        const GreatCircleTerms t = CalcGreatCircle(fLon1, fLat1, fLon2, fLat2);
        // c_fEarthRadius / c_fWGS84SemiMinor is about 1.00224, so the returned angle is slightly
        // larger than the central angle.
        const float fDist = t.fCentral * (c_fEarthRadius / c_fWGS84SemiMinor);
        return std::make_pair(static_cast<T>(GreatCircleBearing(t, fLat1)), static_cast<T>(fDist));
    }

    const float fUSq = CalcUSquare(fCosSqAlpha);
    const float fA = CalcA(fUSq);
    const float fB = CalcB(fUSq);
    const float fDeltaSigma =
        fB * fSinSigma *
        (fCos2SigmaM + fB / 4.0f *
                           (fCosSigma * (2.0f * fCos2SigmaM * fCos2SigmaM - 1.0f) -
                            fB / 6.0f * fCos2SigmaM * (4.0f * fSinSigma * fSinSigma - 3.0f) *
                                (4.0f * fCos2SigmaM * fCos2SigmaM - 3.0f)));
    // (σ - Δσ) * A is the distance in units of the semi-minor axis, the same unit that the
    // fallback above produces.
    const float fDist = (fSigma - fDeltaSigma) * fA;
    // Initial bearing from the final lambda, wrapped by AngleTo2Pi.
    const float fBear =
        AngleTo2Pi(std::atan2(fCosU2 * fSinLambda, fCosU1 * fSinU2 - fSinU1 * fCosU2 * fCosLambda));
    return std::make_pair(static_cast<T>(fBear), static_cast<T>(fDist));
}

template <typename T>
std::pair<T, T> GetCoordinateFlatEarth(T fLon0, T fLat0, T fDx_m, T fDy_m) {
    // Example: fDy_m = 1000 adds 1000 / 6.371e6 ≈ 1.57e-4 rad of latitude. The east offset is
    // divided by the parallel's radius, R cos(fLat0).
    const T fLat = fLat0 + fDy_m / c_fEarthRadius;
    const T fLon = fLon0 + fDx_m / (c_fEarthRadius * std::cos(fLat0));
    return std::make_pair(fLon, fLat);
}

// The definitions exist only in this file, so float is the only T that other files can use. The
// header's extern declarations make them link to these instantiations.
template std::pair<float, float> GetBearingDistance<float>(float, float, float, float, bool);
template std::pair<float, float> GetBearingDistanceFlat<float>(float, float, float, float);
template std::pair<float, float> GetBearingDistanceGreatCircle<float>(float, float, float, float);
template std::pair<float, float> GetBearingDistanceEllipsoid<float>(float, float, float, float);
template float GetDistanceGreatCircle<float>(float, float, float, float);
template std::pair<float, float> GetCoordinateFlatEarth<float>(float, float, float, float);

// Example: 10 km at latitude 60° gives fD = 10000 / 6.371e6 ≈ 1.57e-3 rad and, with cos = 0.5,
// fDLon ≈ 3.14e-3 rad. The bounds are neither wrapped nor clamped here; GetKeysInRectDeg handles
// that.
void GetWSEN(float fLonRad, float fLatRad, float fRadiusMeter, float& fW, float& fS, float& fE,
             float& fN) {
    const float fD = fRadiusMeter / c_fEarthRadius;
    const float fCos = std::cos(fLatRad);
    // Near a pole the longitude span grows without bound: take the whole band.
    float fDLon = c_fPi;
    // The test keeps fDLon below π and avoids dividing by a zero cosine.
    if (fCos > 0.0f && fD < c_fPi * fCos) {
        fDLon = fD / fCos;
    }
    fW = fLonRad - fDLon;
    fS = fLatRad - fD;
    fE = fLonRad + fDLon;
    fN = fLatRad + fD;
}

// The offsets make both parts non-negative. (-180, -90) gives 0, (0, 0) gives 180 * 180 + 90 =
// 32490, and (179, 89) gives 64799. Each tile gets its own key because the latitude offset stays
// below 180.
uint32_t GetKeyLonLatDeg(int32_t iLon, int32_t iLat) {
    return static_cast<uint32_t>((iLon + 180) * 180 + iLat + 90);
}

void GetKeysInRectDeg(float fW, float fS, float fE, float fN, VecKey& v) {
    // Any NaN bound appends nothing.
    if (std::isnan(fW) || std::isnan(fS) || std::isnan(fE) || std::isnan(fN)) {
        return;
    }
    // Tiles exist for latitudes -90..89 and longitudes -180..179.
    const int iS = FloorClamped(fS, -90, 89);
    const int iN = FloorClamped(fN, -90, 89);
    // Bounds far outside the globe are limited first; a span of more than 360
    // tiles is the whole band.
    int iW = FloorClamped(fW, -1000, 1000);
    int iE = FloorClamped(fE, -1000, 1000);
    if (iE - iW + 1 > 360) {
        iW = -180;
        iE = 179;
    }
    // Latitudes are clamped but not wrapped, so a box reaching over a pole stops at the last tile
    // row.
    for (int iLat = iS; iLat <= iN; ++iLat) {
        for (int iLon = iW; iLon <= iE; ++iLon) {
            // C++ % keeps the sign of the dividend, hence the correction. iLon = -185 gives -5,
            // then 355, which is longitude 175. iLon = 181 gives 1, which is longitude -179.
            int iWrapped = (iLon + 180) % 360;
            if (iWrapped < 0) {
                iWrapped += 360;
            }
            v.push_back(GetKeyLonLatDeg(iWrapped - 180, iLat));
        }
    }
}

void GetKeysInRectRad(float fW, float fS, float fE, float fN, VecKey& v) {
    // Each bound is converted with Deg, then tiled the same way as in GetKeysInRectDeg.
    GetKeysInRectDeg(Deg(fW), Deg(fS), Deg(fE), Deg(fN), v);
}

}  // namespace common
