// Shared arithmetic: angles, rounding, clamping, unit conversions, integer
// vectors, byte swapping, the millisecond clock and a pseudo-random generator.
#pragma once

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

namespace common {

// Angle constants as single-precision floats.
constexpr float c_fPi = 3.1415927f;
constexpr float c_f2Pi = 6.2831855f;

// ---------------------------------------------------------------------------
// Angles (radians). Directions lie in 0..2pi, differences in -pi..pi.

// One normalisation step into 0..2pi (2pi itself stays 2pi).
float AngleTo2Pi(float fA);
// One normalisation step into -pi..pi.
float AngleToPiPi(float fA);
// A finite angle of any size brought into 0..2pi; angles inside (2pi too) stay as they are.
float NormaliseTo2Pi(float fA);
float AngleDifference2Pi(float fA, float fB);
float AngleDifferencePiPi(float fA, float fB);
// Low-pass step of a direction from fO toward fN.
float AngleFilter2Pi(float fO, float fN, float fAlpha);
// Screen direction relative to the track, not wrapped.
int16_t GetRelativeDir(int16_t iAng, int16_t iTrack);

float Deg(float fRad);
// Whole degrees 0..359 of an angle in degrees, truncated; 0 for a value that is no number.
// An angle turned from radians may come back a hair below a whole degree (7 as 6.9999995);
// such a hair is not taken as a lost degree.
int WholeDegrees(float fDeg);
float Rad(float fDeg);
double Rad(double dDeg);

// a - floor(a / b) * b, computed in double.
template <typename T>
inline T Mod(T a, T b) {
    const double da = static_cast<double>(a);
    const double db = static_cast<double>(b);
    return static_cast<T>(da - std::floor(da / db) * db);
}

// atan2 in double precision; 0 when both arguments are exactly 0.
template <typename T>
inline T ATan2Safe(const T& y, const T& x) {
    if (y == 0 && x == 0) {
        return static_cast<T>(0);
    }
    return static_cast<T>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

void SinCos(float x, float* pfSin, float* pfCos);

// ---------------------------------------------------------------------------
// Integer vectors (north, east) and screen offsets.

// Direction of the vector in whole degrees 0..359.
int16_t GetBearing(int iDistNorth, int iDistEast);
float GetDistance(int iDistNorth, int iDistEast);
// Point at radius iR and screen angle iAng (degrees clockwise from 12 o'clock);
// screen y grows downwards.
void RotateTrack(int iR, int16_t iAng, int& iX, int& iY);

// ---------------------------------------------------------------------------
// Numbers.

int Sgn(float f);
// floor(d + 0.5); saturates beyond the int range, NaN gives 0.
int Round(float d);
// Truncation toward zero into T, saturated at the bounds of T; NaN gives 0.
template <typename T>
T TruncSat(float f) {
    if (!(f == f)) {
        return 0;
    }
    if (f <= static_cast<float>(std::numeric_limits<T>::lowest())) {
        return std::numeric_limits<T>::lowest();
    }
    if (f >= static_cast<float>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(f);
}
// Rounds x to a multiple of su; exact halves go toward zero.
float Snap(float x, float su);
// True when |fVal1 - fVal2| < fLimit.
bool Equal(float fVal1, float fVal2, float fLimit);

// The larger of two values; on a tie the second.
template <typename T>
inline T GetMax(const T& a, const T& b) {
    return (a > b) ? a : b;
}

// The smaller of two values; on a tie the second.
template <typename T>
inline T GetMin(const T& a, const T& b) {
    return (a < b) ? a : b;
}

// x limited to fMin..fMax.
template <typename T>
inline T GetMinMax(T x, T fMin, T fMax) {
    assert(fMin <= fMax);
    if (x < fMin) {
        return fMin;
    }
    if (x > fMax) {
        return fMax;
    }
    return x;
}

template <typename T>
inline bool IsInRange(T low, T high, T f) {
    return (low <= f) && (f <= high);
}

float km_h_To_m_s(float f);
float m_s_To_km_h(float f);
float ft_To_m(float f);

float Distance(float fDX, float fDY);
float Distance2(float fDX, float fDY);
float Distance2(float fX1, float fY1, float fX2, float fY2);

uint16_t Swap16(uint16_t ui);
uint32_t Swap32(uint32_t ui);

// ---------------------------------------------------------------------------
// Time and random numbers.

// Milliseconds since the first call, in whole seconds; the first call gives 1000.
uint32_t GetTime();
// Replaces the host's steady clock (whole seconds) as the source of GetTime, and starts it
// anew; null restores the host clock. For tests that need a clock of their own.
void SetSecondsSource(int64_t (*pfnSeconds)());
int GetTimeDifference(uint32_t uiOldTime);
int GetTimeDifference(uint32_t uiOldTime, uint32_t uiNewTime);

// Next value of the generator; feed the result back as the next seed.
uint32_t Random(uint32_t uiSeed);

}  // namespace common
