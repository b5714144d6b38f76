/*
 * These tests pin down the behaviour of the common math helpers: angle wrapping and differences,
 * integer bearings and distances, rounding, snapping, clamping, unit conversions, byte swaps, the
 * millisecond clock and the random step. Each test calls the helpers directly on literal inputs
 * and compares the results exactly or within a stated tolerance, so the expectations read as the
 * contract. Two tests depend on process state. The clock test must be the first reader of the
 * clock in the process, and the death tests need assertions and, in the sanitizer build, the
 * runtime checks to be active.
 */
#include "Common/MathEx.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace common;

// AngleTo2Pi and AngleToPiPi add or subtract at most one full turn. So -7 becomes -7 + 2π ≈
// -0.717, which is still negative, and -10 becomes ≈ -3.717, which is still below -π. The ends 2π
// and ±π come back unchanged, so those ranges are closed at both ends.
TEST(MathExAngles, NormalisationTakesOneStepOnly) {
    EXPECT_FLOAT_EQ(AngleTo2Pi(-0.1f), c_f2Pi - 0.1f);
    EXPECT_EQ(AngleTo2Pi(c_f2Pi), c_f2Pi);
    EXPECT_NEAR(AngleTo2Pi(-7.0f), -0.717f, 1e-3f);
    EXPECT_EQ(AngleTo2Pi(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(AngleTo2Pi(7.0f), 7.0f - c_f2Pi);

    EXPECT_FLOAT_EQ(AngleToPiPi(4.0f), 4.0f - c_f2Pi);
    EXPECT_FLOAT_EQ(AngleToPiPi(-4.0f), -4.0f + c_f2Pi);
    EXPECT_EQ(AngleToPiPi(c_fPi), c_fPi);
    EXPECT_EQ(AngleToPiPi(-c_fPi), -c_fPi);
    EXPECT_LT(AngleToPiPi(-10.0f), -c_fPi);
}

// NormaliseTo2Pi removes as many turns as needed. For example, -1000 needs 160 turns: 160 · 2π ≈
// 1005.31, so the result is ≈ 5.31. An input of exactly 2π stays 2π rather than turning into 0,
// and NaN passes through.
TEST(MathExAngles, NormalisationOfAnySize) {
    EXPECT_EQ(NormaliseTo2Pi(1.0f), 1.0f);
    EXPECT_EQ(NormaliseTo2Pi(0.0f), 0.0f);
    EXPECT_EQ(NormaliseTo2Pi(c_f2Pi), c_f2Pi);
    EXPECT_NEAR(NormaliseTo2Pi(-0.1f), c_f2Pi - 0.1f, 1e-6f);
    EXPECT_NEAR(NormaliseTo2Pi(-7.0f), 2.0f * c_f2Pi - 7.0f, 1e-5f);
    EXPECT_NEAR(NormaliseTo2Pi(7.0f + 3.0f * c_f2Pi), 7.0f - c_f2Pi, 1e-5f);
    EXPECT_NEAR(NormaliseTo2Pi(-1000.0f), -1000.0f + 160.0f * c_f2Pi, 1e-3f);
    EXPECT_TRUE(std::isnan(NormaliseTo2Pi(std::numeric_limits<float>::quiet_NaN())));
}

TEST(MathExAngles, Differences) {
    EXPECT_NEAR(AngleDifferencePiPi(0.1f, 6.2f), 0.183f, 1e-3f);
    EXPECT_NEAR(AngleDifferencePiPi(6.2f, 0.1f), -0.183f, 1e-3f);
    EXPECT_NEAR(AngleDifference2Pi(0.1f, 0.2f), c_f2Pi - 0.1f, 1e-6f);
    // Filtering across north moves the short way round.
    EXPECT_NEAR(AngleFilter2Pi(6.2f, 0.1f, 0.5f), AngleTo2Pi(6.2f + 0.5f * 0.183185f), 1e-4f);
    // The filter moves from the first angle toward the second by the given factor, so a factor of
    // 1 lands exactly on the second.
    EXPECT_NEAR(AngleFilter2Pi(0.1f, 6.2f, 1.0f), 6.2f, 1e-5f);
    // GetRelativeDir works on integer degrees and does not wrap: 10 - 350 stays -340.
    EXPECT_EQ(GetRelativeDir(10, 350), -340);
    EXPECT_EQ(GetRelativeDir(350, 10), 340);
}

TEST(MathExAngles, ConversionsAndMod) {
    // Exact equality pins the conversion constants to the last bit, so any change in a constant or
    // in its evaluation shows up here.
    EXPECT_EQ(Deg(1.0f), 57.295776f);
    EXPECT_EQ(Rad(1.0f), 0.017453292f);
    EXPECT_EQ(Rad(1.0), 0.017453292519943295);
    // Mod returns a result with the sign of the divisor: -1 mod 4 gives 3, not -1.
    EXPECT_FLOAT_EQ(Mod<float>(-1.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mod<float>(9.0f, 4.0f), 1.0f);
    EXPECT_EQ(Mod<float>(0.0f, c_f2Pi), 0.0f);
    // The zero-by-zero case gives 0 instead of an undefined angle. The next line shows the first
    // argument is the y (sine) component.
    EXPECT_EQ(ATan2Safe<float>(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ATan2Safe<float>(1.0f, 0.0f), c_fPi / 2);
    float fS = 0.0f;
    float fC = 0.0f;
    // SinCos writes both results through the pointers.
    common::SinCos(c_fPi / 2, &fS, &fC);
    EXPECT_FLOAT_EQ(fS, 1.0f);
    EXPECT_NEAR(fC, 0.0f, 1e-6f);
}

// The first component points to bearing 0 and the second to 90. The angle is rounded to whole
// degrees, and negative angles are wrapped into 0..359. The origin yields 0.
TEST(MathExVectors, BearingAndDistance) {
    EXPECT_EQ(GetBearing(100, 0), 0);
    EXPECT_EQ(GetBearing(0, 100), 90);
    EXPECT_EQ(GetBearing(-100, 0), 180);
    EXPECT_EQ(GetBearing(0, -100), 270);
    EXPECT_EQ(GetBearing(-100000, -1), 180);  // -179.9994 rounds to -180
    EXPECT_EQ(GetBearing(1000, -5), 0);       // -0.29 rounds to 0
    EXPECT_EQ(GetBearing(1000, -9), 359);     // -0.52 rounds away from zero to -1
    EXPECT_EQ(GetBearing(0, 0), 0);

    // The integer components are widened before squaring. For -32768 the result is √2 · 32768 ≈
    // 46340.95. For INT_MAX it is about 3.04e9, which only fits because the result is a float.
    EXPECT_FLOAT_EQ(GetDistance(3, 4), 5.0f);
    // Extreme components must not overflow the sum of squares.
    EXPECT_NEAR(GetDistance(-32768, -32768), 46340.95f, 0.1f);
    EXPECT_NEAR(GetDistance(INT_MAX, INT_MAX), 3.0370e9f, 1e6f);
}

// RotateTrack overwrites both outputs; they start at 99 to prove it. The cases imply x = r·sin(a)
// and y = -r·cos(a), rounded to nearest. For example, r = 20 at 30° gives 10 and -17.32 → -17. For
// r = 2 at 210°, x = -1 and y = +1.73 → 2. Radius 0 gives the origin at any angle.
TEST(MathExVectors, RotateTrack) {
    struct Case {
        int iR;
        int16_t iAng;
        int iX;
        int iY;
    } cases[] = {
        {100, 0, 0, -100}, {100, 90, 100, 0}, {100, 180, 0, 100}, {100, 270, -100, 0},
        {10, 45, 7, -7},   {20, 30, 10, -17},  {2, 210, -1, 2},   {0, 123, 0, 0},
    };
    for (const Case& c : cases) {
        int iX = 99;
        int iY = 99;
        RotateTrack(c.iR, c.iAng, iX, iY);
        EXPECT_EQ(iX, c.iX) << c.iR << " " << c.iAng;
        EXPECT_EQ(iY, c.iY) << c.iR << " " << c.iAng;
    }
}

// Because the rounding is floor(x + 0.5), halves always go up: -2.5 gives -2, -1.5 gives -1 and
// 2.5 gives 3. Both signed zeros and tiny negatives give 0.
TEST(MathExNumbers, RoundIsFloorOfXPlusHalf) {
    struct Case {
        float f;
        int i;
    } cases[] = {
        {-0.5f, 0}, {0.5f, 1},   {-2.5f, -2}, {-2.6f, -3}, {2.5f, 3},  {2.4999f, 2},
        {-1.5f, -1}, {-3.0f, -3}, {0.0f, 0},   {-0.0f, 0},  {-1e-9f, 0}, {1e9f, 1000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.f), c.i) << c.f;
    }
}

// Round saturates instead of overflowing. NaN gives 0, and infinities and values beyond int range
// give INT_MAX or INT_MIN. 2147483520 is 2^31 - 128, the largest float below 2^31, so it converts
// exactly. -2^31 equals INT_MIN and also converts exactly.
TEST(MathExNumbers, RoundSaturatesOutOfRange) {
    EXPECT_EQ(Round(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Round(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(Round(-std::numeric_limits<float>::infinity()), INT_MIN);
    EXPECT_EQ(Round(3e9f), INT_MAX);
    EXPECT_EQ(Round(-3e9f), INT_MIN);
    EXPECT_EQ(Round(2147483520.0f), 2147483520);
    EXPECT_EQ(Round(-2147483648.0f), INT_MIN);
}

// Snap picks the nearest multiple of the step, with halves going toward zero. For example, 7.3 /
// 0.5 = 14.6 steps rounds to 15, giving 7.5. 12 / 5 = 2.4 gives 10, and 13 / 5 = 2.6 gives 15.
TEST(MathExNumbers, SnapRoundsHalvesTowardZero) {
    EXPECT_EQ(Snap(2.5f, 1.0f), 2.0f);
    EXPECT_EQ(Snap(-2.6f, 1.0f), -3.0f);
    EXPECT_EQ(Snap(-2.5f, 1.0f), -2.0f);
    EXPECT_EQ(Snap(2.6f, 1.0f), 3.0f);
    EXPECT_FLOAT_EQ(Snap(7.3f, 0.5f), 7.5f);
    EXPECT_EQ(Snap(12.0f, 5.0f), 10.0f);
    EXPECT_EQ(Snap(13.0f, 5.0f), 15.0f);
}

TEST(MathExNumbers, ComparisonsAndClamping) {
    // A difference of 0.1 against a tolerance of 0.1 counts as unequal, while 0.05 counts as
    // equal.
    EXPECT_FALSE(Equal(1.0f, 1.1f, 0.1f));
    EXPECT_TRUE(Equal(1.0f, 1.05f, 0.1f));
    EXPECT_EQ(Sgn(3.0f), 1);
    EXPECT_EQ(Sgn(-3.0f), -1);
    // Sgn returns 0 for zero rather than picking a sign.
    EXPECT_EQ(Sgn(0.0f), 0);

    EXPECT_EQ(GetMax<int>(3, 2), 3);
    EXPECT_EQ(GetMin<int>(3, 2), 2);
    // On a tie the second argument is returned.
    const float fZero = 0.0f;
    const float fNegZero = -0.0f;
    // Signed zeros compare equal, so the sign bit shows which argument came back.
    EXPECT_TRUE(std::signbit(GetMax<float>(fZero, fNegZero)));
    EXPECT_FALSE(std::signbit(GetMin<float>(fNegZero, fZero)));
    EXPECT_EQ(GetMin<unsigned int>(7u, 9u), 7u);

    // GetMinMax clamps into [min, max]. Equal bounds are allowed and return that bound.
    EXPECT_EQ(GetMinMax<int>(5, 0, 10), 5);
    EXPECT_EQ(GetMinMax<int>(-5, 0, 10), 0);
    EXPECT_EQ(GetMinMax<float>(11.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(GetMinMax<unsigned int>(3u, 3u, 3u), 3u);
    // The upper bound of IsInRange is inclusive: 1.0 is inside [0, 1] and 1.01 is not.
    EXPECT_TRUE(IsInRange<float>(0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(IsInRange<float>(0.0f, 1.0f, 1.01f));
}

TEST(MathExNumbersDeathTest, GetMinMaxAssertsOnReversedBounds) {
    // The bound order is checked by an assertion whose text must contain the condition. This only
    // dies in builds that keep assertions.
    EXPECT_DEATH(GetMinMax<int>(1, 10, 0), "fMin <= fMax");
}

TEST(MathExNumbers, UnitsDistancesAndSwaps) {
    // For example, 36 km/h is 10 m/s, and 1000 ft is 304.8 m.
    EXPECT_FLOAT_EQ(km_h_To_m_s(36.0f), 10.0f);
    EXPECT_FLOAT_EQ(m_s_To_km_h(10.0f), 36.0f);
    EXPECT_FLOAT_EQ(ft_To_m(1000.0f), 304.8f);
    EXPECT_FLOAT_EQ(Distance(3.0f, 4.0f), 5.0f);
    EXPECT_FLOAT_EQ(Distance2(3.0f, 4.0f), 25.0f);
    // The four-argument form takes two points: (1,1) to (4,5) gives 3² + 4² = 25.
    EXPECT_FLOAT_EQ(Distance2(1.0f, 1.0f, 4.0f, 5.0f), 25.0f);
    // The swaps reverse the byte order of the whole value.
    EXPECT_EQ(Swap16(0x1234), 0x3412);
    EXPECT_EQ(Swap32(0x12345678u), 0x78563412u);
}

// The clock counts in milliseconds but advances in whole seconds, and its first reading is exactly
// 1000. The equality only holds while this is the first clock read in the process.
TEST(MathExTime, ClockStartsAtOneSecondAndCountsWholeSeconds) {
    // Nothing else in this test program reads the clock.
    const uint32_t uiFirst = GetTime();
    EXPECT_EQ(uiFirst, 1000u);
    const uint32_t uiNext = GetTime();
    EXPECT_GE(uiNext, uiFirst);
    EXPECT_EQ(uiNext % 1000u, 0u);
    EXPECT_GE(GetTimeDifference(uiFirst), 0);
    // The two-argument difference is second minus first in unsigned arithmetic. So 0x100 -
    // 0xFFFFFF00 wraps to 0x200.
    EXPECT_EQ(GetTimeDifference(100u, 1100u), 1000);
    // Unsigned wrap still yields the elapsed time.
    EXPECT_EQ(GetTimeDifference(0xFFFFFF00u, 0x100u), 0x200);
}

TEST(MathExTime, RandomSequence) {
    // With a state of 0 the formula reduces to the bare multiplier.
    EXPECT_EQ(Random(0), 279470273u);
    // ((279470273 + 1) * 279470273) mod (2^32 - 5), computed independently.
    const uint64_t uiExpected = (279470274ull * 279470273ull) % 4294967291ull;
    EXPECT_EQ(Random(279470273u), static_cast<uint32_t>(uiExpected));
    // Every output stays below the modulus, even for the largest input.
    EXPECT_LT(Random(0xFFFFFFFFu), 4294967291u);
}

TEST(MathExAngles, WholeDegreesTruncateKeepAWholeDegreeAndWrap) {
    struct Case {
        float fDeg;
        int iExpected;
    } const aCases[] = {
        {0.0f, 0},          {7.0f, 7},     {6.9999995f, 7},  {6.9f, 6},
        {359.9f, 359},      {360.0f, 0},   {359.9995f, 0},   {-0.5f, 359},
        {-90.0f, 270},      {725.0f, 5},   {std::nanf(""), 0}, {std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(WholeDegrees(c.fDeg), c.iExpected) << c.fDeg;
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build also stops at a float converted to an integer that cannot hold it:
// the tests would not see such a conversion otherwise.
TEST(SanitizerBuild, AFloatBeyondAnIntStopsTheProgram) {
    // EXPECT_DEATH runs the block in a child process. The volatile objects force the load and the
    // conversion to happen at run time, where the runtime check can stop the program with the
    // quoted message.
    EXPECT_DEATH(
        {
            volatile float fHuge = 1e30f;
            volatile int iValue = static_cast<int>(fHuge);
            (void)iValue;
        },
        "outside the range of representable values");
}
#endif
