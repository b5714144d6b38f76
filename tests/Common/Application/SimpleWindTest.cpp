#include "Common/Application/SimpleWind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double c_dPi = 3.141592653589793;

double Rad(double dDeg) { return dDeg * c_dPi / 180.0; }

// Smallest difference of two directions in degrees.
double DirErrorDeg(double dA, double dB) {
    double d = std::fmod(std::fabs(dA - dB), 2.0 * c_dPi);
    if (d > c_dPi) {
        d = 2.0 * c_dPi - d;
    }
    return d * 180.0 / c_dPi;
}

// The air mass: wind speed and the direction it comes from.
struct Air {
    double dWind;
    double dFromDeg;
};

struct Sample {
    float fGS;
    float fTrack;
};

// Ground vector of an aircraft with heading dHeading (rad) and true airspeed dTAS.
Sample Ground(const Air& air, double dHeading, double dTAS) {
    const double dN = dTAS * std::cos(dHeading) - air.dWind * std::cos(Rad(air.dFromDeg));
    const double dE = dTAS * std::sin(dHeading) - air.dWind * std::sin(Rad(air.dFromDeg));
    double dTrack = std::atan2(dE, dN);
    if (dTrack < 0.0) {
        dTrack += 2.0 * c_dPi;
    }
    return {static_cast<float>(std::hypot(dN, dE)), static_cast<float>(dTrack)};
}

// Deterministic uniform noise in -1..1.
class Noise {
public:
    explicit Noise(uint32_t uiSeed) : m_gen(uiSeed) {}
    double Next() { return static_cast<double>(m_gen()) / 2147483648.0 - 1.0; }

private:
    std::mt19937 m_gen;
};

// Flies steady circles at dTAS with one circle every dPeriod seconds.
void FlyCircles(SimpleWind& wind, const Air& air, double dTAS, double dPeriod, int iDir, uint32_t uiStart,
                int iSeconds, Noise* pNoise = nullptr, double dGsNoise = 0.0, double dTrackNoiseDeg = 0.0,
                double dAsNoise = 0.0) {
    for (int t = 0; t < iSeconds; ++t) {
        const double dHeading = iDir * 2.0 * c_dPi * t / dPeriod + 0.3;
        Sample s = Ground(air, dHeading, dTAS);
        float fAS = static_cast<float>(dTAS);
        if (pNoise != nullptr) {
            s.fGS += static_cast<float>(dGsNoise * pNoise->Next());
            s.fTrack += static_cast<float>(Rad(dTrackNoiseDeg) * pNoise->Next());
            if (s.fTrack < 0.0f) {
                s.fTrack += 6.2831855f;
            }
            fAS += static_cast<float>(dAsNoise * pNoise->Next());
        }
        wind.Update(s.fGS, s.fTrack, fAS, fAS, uiStart + static_cast<uint32_t>(t));
    }
}

// Flies straight legs of iLegSeconds each, turning by 100 degrees between legs.
void FlyLegs(SimpleWind& wind, const Air& air, double dTAS, uint32_t uiStart, int iSeconds, int iLegSeconds,
             Noise* pNoise = nullptr, double dGsNoise = 0.0, double dTrackNoiseDeg = 0.0, double dAsNoise = 0.0) {
    for (int t = 0; t < iSeconds; ++t) {
        const double dHeading = Rad(20.0 + 100.0 * (t / iLegSeconds));
        Sample s = Ground(air, dHeading, dTAS);
        float fAS = static_cast<float>(dTAS);
        if (pNoise != nullptr) {
            s.fGS += static_cast<float>(dGsNoise * pNoise->Next());
            s.fTrack += static_cast<float>(Rad(dTrackNoiseDeg) * pNoise->Next());
            if (s.fTrack < 0.0f) {
                s.fTrack += 6.2831855f;
            }
            fAS += static_cast<float>(dAsNoise * pNoise->Next());
        }
        wind.Update(s.fGS, s.fTrack, fAS, fAS, uiStart + static_cast<uint32_t>(t));
    }
}

void ExpectWind(const SimpleWind& wind, const Air& air, double dSpeedTol, double dDirTolDeg) {
    ASSERT_TRUE(std::isfinite(wind.GetWindSpeed()));
    ASSERT_TRUE(std::isfinite(wind.GetWindDirection()));
    EXPECT_NEAR(wind.GetWindSpeed(), air.dWind, dSpeedTol);
    if (air.dWind > 0.0) {
        EXPECT_LE(DirErrorDeg(wind.GetWindDirection(), Rad(air.dFromDeg)), dDirTolDeg)
            << "estimated from " << wind.GetWindDirection() * 180.0 / c_dPi << " deg";
    }
    EXPECT_GE(wind.GetWindDirection(), 0.0f);
    EXPECT_LE(wind.GetWindDirection(), 6.2831855f);
}

// Feeds pure track samples (no airspeed, so no straight-flight estimate).
void Turn(SimpleWind& wind, std::initializer_list<float> tracks, uint32_t& uiTime) {
    for (float f : tracks) {
        wind.Update(20.0f, f, 0.0f, 0.0f, ++uiTime);
    }
}

}  // namespace

TEST(SimpleWindTest, DebugModuleIdentity) {
    SimpleWind wind;
    const DebugModule& base = wind;
    EXPECT_STREQ(base.GetDebugModuleName(), "SimpleWind");
    EXPECT_EQ(wind.GetNext(), nullptr);
    EXPECT_EQ(wind.GetPrevious(), nullptr);
    EXPECT_TRUE(wind.IsEnabled(dtInfo));
    EXPECT_TRUE(wind.IsEnabled(dtError));
    EXPECT_FALSE(wind.IsEnabled(dtHighRateInfo));
    EXPECT_FALSE(wind.IsEnabled(dtHighRateError));
    EXPECT_FALSE(wind.IsEnabled(dtHighRateMeasurement));
    EXPECT_FALSE(wind.IsEnabled(dtHighRateFunctionName));
    EXPECT_FALSE(wind.IsCircling());
    EXPECT_EQ(wind.GetWindSpeed(), 0.0f);
}

TEST(SimpleWindTest, FourTurningSamplesStartCircling) {
    SimpleWind right;
    uint32_t t = 100;
    Turn(right, {0.3f, 0.6f, 0.9f}, t);
    EXPECT_FALSE(right.IsCircling());
    Turn(right, {1.2f}, t);
    EXPECT_TRUE(right.IsCircling());
    EXPECT_EQ(right.GetFlyingDir(), 1);

    SimpleWind left;
    t = 100;
    Turn(left, {6.0f, 5.7f, 5.4f}, t);  // the first step from 0 to 6.0 is -0.28 rad
    EXPECT_FALSE(left.IsCircling());
    Turn(left, {5.1f}, t);
    EXPECT_EQ(left.GetFlyingDir(), -1);

    // Turns of 0.19 rad per second never count.
    SimpleWind slow;
    t = 100;
    float f = 0.0f;
    for (int i = 0; i < 60; ++i) {
        f = std::fmod(f + 0.19f, 6.2831855f);
        Turn(slow, {f}, t);
        EXPECT_FALSE(slow.IsCircling());
    }
}

TEST(SimpleWindTest, CirclingEndsAfterTheHysteresisRunsOut) {
    SimpleWind wind;
    uint32_t t = 100;
    Turn(wind, {0.3f, 0.6f, 0.9f, 1.2f, 1.5f}, t);
    ASSERT_TRUE(wind.IsCircling());
    Turn(wind, {1.5f}, t);  // one straight sample: counter 3
    EXPECT_TRUE(wind.IsCircling());
    Turn(wind, {1.8f}, t);  // turning again: back to 4
    Turn(wind, {1.8f, 1.8f, 1.8f}, t);
    EXPECT_TRUE(wind.IsCircling());
    Turn(wind, {1.8f}, t);  // the fourth straight sample
    EXPECT_FALSE(wind.IsCircling());
    EXPECT_EQ(wind.GetFlyingDir(), 0);

    // A turn the other way while circling right only runs the counter down.
    Turn(wind, {2.1f, 2.4f, 2.7f, 3.0f}, t);
    ASSERT_EQ(wind.GetFlyingDir(), 1);
    Turn(wind, {2.7f, 2.4f, 2.1f}, t);
    EXPECT_EQ(wind.GetFlyingDir(), 1);
    Turn(wind, {1.8f}, t);
    EXPECT_EQ(wind.GetFlyingDir(), 0);
}

TEST(SimpleWindTest, RepeatedGpsTimeIsIgnored) {
    SimpleWind wind;
    wind.Update(20.0f, 0.3f, 0.0f, 0.0f, 7);
    for (float f : {0.6f, 0.9f, 1.2f, 1.5f}) {
        wind.Update(20.0f, f, 0.0f, 0.0f, 7);
    }
    EXPECT_FALSE(wind.IsCircling());
}

TEST(SimpleWindTest, CirclingWindWithinTolerance) {
    struct Case {
        double dWind;
        double dFromDeg;
        double dPeriod;
        int iDir;
    };
    const Case cases[] = {
        {10.0, 0.0, 20.0, 1},   {10.0, 90.0, 20.0, -1}, {5.0, 45.0, 22.0, 1},  {3.0, 200.0, 25.0, -1},
        {8.0, 300.0, 20.0, 1},  {7.0, 359.0, 20.0, -1}, {2.0, 135.0, 25.0, 1}, {12.0, 250.0, 18.0, 1},
        {0.0, 0.0, 20.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dWind << " m/s from " << c.dFromDeg << ", period " << c.dPeriod
                                        << ", dir " << c.iDir);
        SimpleWind wind;
        const Air air{c.dWind, c.dFromDeg};
        // The first estimates also carry the straight-flight steps before circling
        // was detected; ten circles average them out.
        FlyCircles(wind, air, 25.0, c.dPeriod, c.iDir, 1001, static_cast<int>(10 * c.dPeriod));
        EXPECT_EQ(wind.GetFlyingDir(), c.iDir);
        ExpectWind(wind, air, 0.5, 15.0);
    }
}

TEST(SimpleWindTest, FirstEstimateComesFromTheSecondCircle) {
    // Without airspeed no straight-flight step runs before circling starts, and
    // the circles use the plain ground speed.
    SimpleWind wind;
    const Air air10{10.0, 60.0};
    const Air air4{4.0, 60.0};
    std::vector<float> estimates;
    for (int t = 0; t < 400; ++t) {
        const Air& air = (t < 100) ? air10 : air4;
        const Sample s = Ground(air, 0.3 + 2.0 * c_dPi * t / 20.0, 25.0);
        wind.Update(s.fGS, s.fTrack, 0.0f, 0.0f, 1001 + static_cast<uint32_t>(t));
        if (t == 4 + 20 + 10) {
            // The first full circle is not used.
            EXPECT_TRUE(wind.IsCircling());
            EXPECT_EQ(wind.GetWindSpeed(), 0.0f);
        }
        if (estimates.empty() ? wind.GetWindSpeed() != 0.0f : wind.GetWindSpeed() != estimates.back()) {
            estimates.push_back(wind.GetWindSpeed());
        }
        if (t == 4 + 40 + 6) {
            ASSERT_EQ(estimates.size(), 1u);
            ExpectWind(wind, air10, 0.5, 15.0);
        }
    }
    // Later circles average with the previous value: after the change to 4 m/s
    // the estimate halves its distance to 4 m/s with every circle.
    ASSERT_GE(estimates.size(), 10u);
    for (size_t i = estimates.size() - 6; i < estimates.size(); ++i) {
        EXPECT_LT(estimates[i], estimates[i - 1]);
        EXPECT_NEAR(estimates[i], (estimates[i - 1] + 4.0f) / 2.0f, 0.3f);
    }
    ExpectWind(wind, air4, 0.5, 15.0);
}

TEST(SimpleWindTest, CirclingWindWithNoiseStaysBounded) {
    for (uint32_t uiSeed : {1u, 2u, 3u}) {
        SCOPED_TRACE(uiSeed);
        SimpleWind wind;
        Noise noise(uiSeed);
        const Air air{8.0, 120.0};
        FlyCircles(wind, air, 25.0, 20.0, 1, 1001, 600, &noise, 0.3, 2.0, 0.3);
        EXPECT_TRUE(wind.IsCircling());
        ExpectWind(wind, air, 1.0, 15.0);
    }
}

TEST(SimpleWindTest, StraightFlightWindWithinTolerance) {
    const Air airs[] = {{6.0, 270.0}, {10.0, 30.0}, {3.0, 150.0}, {8.0, 200.0}};
    for (const Air& air : airs) {
        SCOPED_TRACE(testing::Message() << air.dWind << " m/s from " << air.dFromDeg);
        SimpleWind wind;
        FlyLegs(wind, air, 30.0, 1000, 1600, 80);
        EXPECT_FALSE(wind.IsCircling());
        ExpectWind(wind, air, 0.5, 15.0);
    }
}

TEST(SimpleWindTest, StraightFlightWithNoiseStaysBounded) {
    for (uint32_t uiSeed : {4u, 5u}) {
        SCOPED_TRACE(uiSeed);
        SimpleWind wind;
        Noise noise(uiSeed);
        const Air air{7.0, 80.0};
        FlyLegs(wind, air, 30.0, 1000, 3600, 80, &noise, 0.5, 3.0, 0.5);
        ExpectWind(wind, air, 1.0, 15.0);
        for (int i = 0; i < SimpleWind::c_iTableSize; ++i) {
            EXPECT_TRUE(std::isfinite(SimpleWind::GetTableEntry(i)));
            EXPECT_LT(std::fabs(SimpleWind::GetTableEntry(i)), 5.0f);
        }
    }
}

TEST(SimpleWindTest, StraightStepNeedsAirspeedGroundSpeedAndAFourthSecond) {
    SimpleWind wind;
    wind.Update(30.0f, 1.0f, 4.0f, 4.0f, 8);   // airspeed not above 5
    wind.Update(0.0f, 1.0f, 25.0f, 25.0f, 12);  // ground speed 0
    wind.Update(30.0f, 1.0f, 25.0f, 25.0f, 13);  // odd second
    wind.Update(30.0f, 1.0f, 5.0f, 5.0f, 16);   // exactly 5 is not above
    EXPECT_EQ(wind.GetWindSpeed(), 0.0f);
    EXPECT_EQ(wind.GetWindDirection(), 0.0f);

    wind.Update(30.0f, 1.0f, 25.0f, 25.0f, 20);
    // Ground speed 30 against airspeed 25: the estimate moves 0.4 * 5 m/s from behind.
    EXPECT_NEAR(wind.GetWindSpeed(), 2.0f, 1e-5f);
    EXPECT_NEAR(wind.GetWindDirection(), 1.0f + 3.1415927f, 1e-5f);
}

TEST(SimpleWindTest, TableStepIsLimitedToOne) {
    SimpleWind wind;
    wind.SetTimeToGo(0);
    // Ground speed far above the airspeed: the raw step would be 0.08 * 70.
    wind.Update(100.0f, 0.5f, 30.0f, 30.0f, 4);
    EXPECT_EQ(SimpleWind::GetTableEntry(1), 1.0f);
    wind.Update(100.0f, 0.5f, 30.0f, 30.0f, 8);
    EXPECT_EQ(SimpleWind::GetTableEntry(1), 2.0f);
    // Airspeeds of 500 m/s and more share the last band.
    wind.Update(1000.0f, 2.5f, 600.0f, 600.0f, 12);
    EXPECT_GT(SimpleWind::GetTableEntry(SimpleWind::c_iTableSize - 1), 0.0f);
    EXPECT_LE(SimpleWind::GetTableEntry(SimpleWind::c_iTableSize - 1), 1.0f);

    // A new estimator starts from a zero table; no learning before the count runs out.
    SimpleWind fresh;
    EXPECT_EQ(SimpleWind::GetTableEntry(1), 0.0f);
    fresh.Update(100.0f, 0.5f, 30.0f, 30.0f, 4);
    EXPECT_EQ(SimpleWind::GetTableEntry(1), 0.0f);
}

TEST(SimpleWindTest, NonFiniteInputsDoNotPoisonTheEstimate) {
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    const Air air{9.0, 210.0};

    SimpleWind wind;
    FlyCircles(wind, air, 25.0, 20.0, 1, 1001, 60);
    uint32_t t = 2000;
    wind.Update(fNaN, 1.0f, 25.0f, 25.0f, t++);
    wind.Update(20.0f, fNaN, 25.0f, 25.0f, t++);
    wind.Update(20.0f, 1.0f, fInf, 25.0f, t++);
    wind.Update(20.0f, 1.0f, 25.0f, -fInf, t++);
    wind.Update(-fInf, fInf, fNaN, fNaN, t++);
    EXPECT_TRUE(wind.IsCircling());
    FlyCircles(wind, air, 25.0, 20.0, 1, 3001, 100);
    ExpectWind(wind, air, 0.5, 15.0);

    SimpleWind straight;
    FlyLegs(straight, air, 30.0, 1000, 400, 80);
    for (uint32_t s = 4000; s < 4040; s += 4) {
        straight.Update(fNaN, 1.0f, 30.0f, 30.0f, s);
        straight.Update(30.0f, fNaN, 30.0f, 30.0f, s + 1);
        straight.Update(30.0f, 1.0f, 30.0f, fNaN, s + 2);
    }
    FlyLegs(straight, air, 30.0, 5000, 1200, 80);
    ExpectWind(straight, air, 0.5, 15.0);

    // Huge finite values are not a reason for NaN either.
    SimpleWind huge;
    for (uint32_t s = 4; s < 400; s += 4) {
        huge.Update(3e38f, 1e30f, 3e38f, 3e38f, s);
        huge.Update(-3e38f, -1e30f, 3e38f, -3e38f, s + 1);
    }
    EXPECT_TRUE(std::isfinite(huge.GetWindSpeed()));
    EXPECT_TRUE(std::isfinite(huge.GetWindDirection()));
}

TEST(SimpleWindTest, GroundVectorOnTheEstimateSkipsTheStep) {
    SimpleWind wind;
    wind.Update(30.0f, 0.0f, 25.0f, 25.0f, 4);
    const float fSpeed = wind.GetWindSpeed();
    const float fDir = wind.GetWindDirection();
    ASSERT_GT(fSpeed, 0.0f);
    // Fly so that the negated ground vector is the estimate itself (r about 0).
    wind.Update(fSpeed, fDir + 3.1415927f, 25.0f, 25.0f, 8);
    EXPECT_TRUE(std::isfinite(wind.GetWindSpeed()));
    EXPECT_EQ(wind.GetWindSpeed(), fSpeed);
    EXPECT_EQ(wind.GetWindDirection(), fDir);
    // Later steps work as before.
    wind.Update(30.0f, 0.0f, 25.0f, 25.0f, 12);
    EXPECT_TRUE(std::isfinite(wind.GetWindSpeed()));
    EXPECT_NE(wind.GetWindSpeed(), fSpeed);
}
