/*
 * Implements the helpers declared in MathEx.h. Most are stateless; rounding for bearings and
 * screen points goes through RoundHalfAway, which turns NaN into 0 and saturates at the int limits
 * before any cast. Only the clock keeps state: GetTime latches its first reading as the start, and
 * SetSecondsSource swaps the source and clears that latch, so the next reading starts again.
 */
#include "Common/MathEx.h"

#include <chrono>
#include <climits>

namespace common {

namespace {

// Rounds half away from zero, saturated to the int range.
int RoundHalfAway(double d) {
    // 2.5 becomes floor(3.0) = 3, and -2.5 becomes ceil(-3.0) = -3.
    const double r = (d >= 0.0) ? std::floor(d + 0.5) : std::ceil(d - 0.5);
    // NaN is the only value unequal to itself.
    if (!(r == r)) {
        return 0;
    }
    if (r >= 2147483647.0) {
        return INT_MAX;
    }
    if (r <= -2147483648.0) {
        return INT_MIN;
    }
    return static_cast<int>(r);
}

// Calendar-independent start of the millisecond clock, in whole seconds.
int64_t startupTime = 0;
bool bStarted = false;
int64_t (*pfnSecondsSource)() = nullptr;

}  // namespace

float AngleTo2Pi(float fA) {
    // A single step only: -7 gives about -0.717, which is still negative. NormaliseTo2Pi handles
    // larger angles.
    if (fA < 0.0f) {
        return fA + c_f2Pi;
    }
    if (fA > c_f2Pi) {
        return fA - c_f2Pi;
    }
    return fA;
}

float AngleToPiPi(float fA) {
    if (fA > c_fPi) {
        return fA - c_f2Pi;
    }
    if (fA < -c_fPi) {
        return fA + c_f2Pi;
    }
    return fA;
}

float NormaliseTo2Pi(float fA) {
    if (fA >= 0.0f && fA <= c_f2Pi) {
        return fA;
    }
    // The remainder is taken in double; fmod keeps the sign of fA, so -1 gives -1 and then 5.283.
    double d = std::fmod(static_cast<double>(fA), static_cast<double>(c_f2Pi));
    if (d < 0.0) {
        d += static_cast<double>(c_f2Pi);
    }
    return static_cast<float>(d);
}

float AngleDifference2Pi(float fA, float fB) {
    return AngleTo2Pi(fA - fB);
}

float AngleDifferencePiPi(float fA, float fB) {
    return AngleToPiPi(fA - fB);
}

float AngleFilter2Pi(float fO, float fN, float fAlpha) {
    // Stepping by the signed shortest difference lets the filter cross 0: fO 6.0, fN 0.2 and alpha
    // 0.5 give a difference of 0.483 and a result of about 6.242.
    return AngleTo2Pi(fO + fAlpha * AngleDifferencePiPi(fN, fO));
}

int16_t GetRelativeDir(int16_t iAng, int16_t iTrack) {
    return static_cast<int16_t>(iAng - iTrack);
}

float Deg(float fRad) {
    return fRad * 57.295776f;
}

int WholeDegrees(float fDeg) {
    if (!std::isfinite(fDeg)) {
        return 0;
    }
    float f = std::fmod(fDeg + 1.0e-3f, 360.0f);
    // -90 gives -89.999 from fmod and then 270.001, which truncates to 270.
    if (f < 0.0f) {
        f += 360.0f;
    }
    const int i = static_cast<int>(f);
    // A tiny negative f plus 360 can round to exactly 360.0f in float, which is reported as 0.
    return i >= 360 ? 0 : i;
}

float Rad(float fDeg) {
    return fDeg * 0.017453292f;
}

double Rad(double dDeg) {
    return dDeg * 0.017453292519943295;
}

void SinCos(float x, float* pfSin, float* pfCos) {
    if (pfSin != nullptr) {
        *pfSin = std::sin(x);
    }
    if (pfCos != nullptr) {
        *pfCos = std::cos(x);
    }
}

int16_t GetBearing(int iDistNorth, int iDistEast) {
    // atan2(east, north) measures clockwise from north: north -1, east -1 gives -135, which
    // becomes 225.
    const double dDeg = std::atan2(static_cast<double>(iDistEast), static_cast<double>(iDistNorth)) *
                        180.0 / 3.141592653589793;
    int iB = RoundHalfAway(dDeg);
    if (iB < 0) {
        iB += 360;
    }
    return static_cast<int16_t>(iB);
}

float GetDistance(int iDistNorth, int iDistEast) {
    // Squares are taken in 64 bits, so components beyond 46340 do not overflow int.
    const int64_t iN = iDistNorth;
    const int64_t iE = iDistEast;
    return static_cast<float>(std::sqrt(static_cast<double>(iN * iN + iE * iE)));
}

void RotateTrack(int iR, int16_t iAng, int& iX, int& iY) {
    const double a = iAng * 3.141592653589793 / 180.0;
    iX = RoundHalfAway(iR * std::sin(a));
    // The sign is flipped because screen y grows downward: iR 10 at angle 0 gives (0, -10).
    iY = -RoundHalfAway(iR * std::cos(a));
}

int Sgn(float f) {
    if (f > 0.0f) {
        return 1;
    }
    if (f < 0.0f) {
        return -1;
    }
    return 0;
}

int Round(float d) {
    if (!(d == d)) {
        return 0;
    }
    if (d >= 2147483648.0f) {
        return INT_MAX;
    }
    if (d <= -2147483648.0f) {
        return INT_MIN;
    }
    if (d >= 0.0f) {
        return static_cast<int>(d + 0.5f);
    }
    // Subtracting 1 makes iT no greater than floor(d), so the remainder is non-negative. For -2.5:
    // iT -3, remainder 0.5 plus 0.5 truncates to 1, giving -2; for -2.6 it gives -3.
    const int iT = static_cast<int>(d - 1.0f);
    return iT + static_cast<int>((d - static_cast<float>(iT)) + 0.5f);
}

float Snap(float x, float su) {
    float fWhole = 0.0f;
    const float fFrac = std::modf(x / su, &fWhole);
    // 2.5 with su 1 gives 2 and -2.5 gives -2; 7 with su 5 gives a quotient of 1.4 and the result
    // 5.
    if (x >= 0.0f && fFrac > 0.5f) {
        fWhole += 1.0f;
    } else if (x < 0.0f && fFrac < -0.5f) {
        fWhole -= 1.0f;
    }
    return fWhole * su;
}

bool Equal(float fVal1, float fVal2, float fLimit) {
    return std::fabs(fVal1 - fVal2) < fLimit;
}

float km_h_To_m_s(float f) {
    return f / 3.6f;
}

float m_s_To_km_h(float f) {
    return f * 3.6f;
}

float ft_To_m(float f) {
    return f * 0.3048f;
}

float Distance(float fDX, float fDY) {
    return std::sqrt(fDX * fDX + fDY * fDY);
}

float Distance2(float fDX, float fDY) {
    return fDX * fDX + fDY * fDY;
}

float Distance2(float fX1, float fY1, float fX2, float fY2) {
    return Distance2(fX2 - fX1, fY2 - fY1);
}

uint16_t Swap16(uint16_t ui) {
    // 0x1234 becomes 0x3412; the cast drops the bits shifted above 16 after promotion to int.
    return static_cast<uint16_t>((ui >> 8) | (ui << 8));
}

uint32_t Swap32(uint32_t ui) {
    return ((ui & 0x000000FFu) << 24) | ((ui & 0x0000FF00u) << 8) | ((ui & 0x00FF0000u) >> 8) |
           ((ui & 0xFF000000u) >> 24);
}

uint32_t GetTime() {
    // A steady clock, so setting the host clock never moves the system time.
    const int64_t iNow = pfnSecondsSource != nullptr ? pfnSecondsSource()
                                                     : std::chrono::duration_cast<std::chrono::seconds>(
                                                           std::chrono::steady_clock::now().time_since_epoch())
                                                           .count();
    if (!bStarted) {
        bStarted = true;
        startupTime = iNow;
    }
    // Resolution is one second; the +1 makes the first call return 1000. The uint32_t result wraps
    // after 4294967 seconds of running.
    return static_cast<uint32_t>((iNow + 1 - startupTime) * 1000);
}

void SetSecondsSource(int64_t (*pfnSeconds)()) {
    pfnSecondsSource = pfnSeconds;
    // Clearing the latch makes the next GetTime take the new source's reading as its start.
    bStarted = false;
}

int GetTimeDifference(uint32_t uiOldTime) {
    return GetTimeDifference(uiOldTime, GetTime());
}

int GetTimeDifference(uint32_t uiOldTime, uint32_t uiNewTime) {
    // Unsigned subtraction keeps the difference right across a wrap: old 4294966296 and new 1000
    // give 2000.
    return static_cast<int>(uiNewTime - uiOldTime);
}

uint32_t Random(uint32_t uiSeed) {
    // The product is formed in 64 bits before the modulo; a seed of 0 gives 279470273.
    const uint64_t uiV = (static_cast<uint64_t>(uiSeed) + 1u) * 279470273u;
    return static_cast<uint32_t>(uiV % 4294967291u);
}

}  // namespace common
