/*
 * These GoogleTest cases check how AbstractThermalAssistant works. It splits a turn into 36
 * sectors of 10 degrees. It stores climb samples per sector and turns each sector into a signed
 * dot count and a climb class. It predicts a beep once per pass through the best sector. It also
 * tracks height gained and average climb while circling. Update is fed heading in radians,
 * altitude, vario, a time stamp and a turn direction, where 0 means straight flight.
 */
#include "Common/Application/AbstractThermalAssistant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float c_fPi = 3.1415927f;

// Turns degrees into the radians that Update and the heading form of GetTAValue expect.
float Rad(float fDeg) { return fDeg * c_fPi / 180.0f; }

using CT = AbstractThermalAssistant::ClimbType;

// Smallest difference of two directions in degrees.
float AngleDiffDeg(float fA, float fB) {
    // Adding 540 keeps the fmod argument positive for inputs within one turn. For example, 350 and
    // 10 give fmod(880, 360) = 160, then |160 - 180| = 20.
    return std::fabs(std::fmod(fA - fB + 540.0f, 360.0f) - 180.0f);
}

// Puts fVario into the sector of heading fDeg (circling right).
void SetSector(AbstractThermalAssistant& ta, float fDeg, float fVario, int32_t& iTime) {
    // The time is raised on each call because a sample with a repeated time adds nothing, as
    // ThermalGainRestartsWithCircling shows.
    ta.Update(Rad(fDeg), 1000.0f, fVario, ++iTime, 1);
}

}  // namespace

TEST(AbstractThermalAssistantTest, StartValues) {
    AbstractThermalAssistant ta;
    EXPECT_EQ(ta.GetCount(), 36);
    EXPECT_EQ(ta.GetMaxDot(), 7);
    EXPECT_EQ(ta.GetMC(), 0.0f);
    EXPECT_EQ(ta.GetCircling(), 0);
    CT e = AbstractThermalAssistant::ctPositive;
    EXPECT_EQ(ta.GetTAValue(5, e), 0);
    // With no samples, sector 5 has no dots, and the class is still overwritten with ctMax.
    EXPECT_EQ(e, AbstractThermalAssistant::ctMax);
}

TEST(AbstractThermalAssistantTest, SectorIndices) {
    AbstractThermalAssistant ta;
    EXPECT_EQ(ta.GetIndex(0.0f), 0);
    EXPECT_EQ(ta.GetIndex(9.99f), 0);
    EXPECT_EQ(ta.GetIndex(10.0f), 1);
    EXPECT_EQ(ta.GetIndex(359.9f), 35);
    EXPECT_EQ(ta.GetIndex(360.0f), 0);
    EXPECT_EQ(ta.GetIndex(-5.0f), 35);
    EXPECT_EQ(ta.GetIndex(-365.0f), 35);
    EXPECT_EQ(ta.GetIndex(725.0f), 0);
    // A huge course must give a repeatable index.
    EXPECT_EQ(ta.GetIndex(1e30f), ta.GetIndex(1e30f));
    EXPECT_GE(ta.GetIndex(-1e30f), 0);
    EXPECT_LT(ta.GetIndex(-1e30f), 36);
    // A NaN heading falls into sector 0.
    EXPECT_EQ(ta.GetIndex(std::numeric_limits<float>::quiet_NaN()), 0);

    // Headings given to Update: 359.9 deg, exactly 2pi, negative courses.
    int32_t t = 0;
    AbstractThermalAssistant a;
    // The only sample is the strongest one, so it fills its sector with the full 7 dots.
    a.Update(Rad(359.9f), 0.0f, 3.0f, ++t, 1);
    CT e;
    EXPECT_EQ(a.GetTAValue(35, e), 7);
    // This is slightly above 2pi, so it wraps into sector 0.
    a.Update(6.2831855f, 0.0f, 4.0f, ++t, 1);
    EXPECT_EQ(a.GetTAValue(0, e), 7);
    // -0.1 rad is -5.73 deg, which is sector 35. A vario of 5 is now the largest, so it again gets
    // 7 dots.
    a.Update(-0.1f, 0.0f, 5.0f, ++t, -1);  // 354.3 deg
    EXPECT_EQ(a.GetTAValue(35, e), 7);
    EXPECT_EQ(e, AbstractThermalAssistant::ctMax);
    // -20 rad is -1145.9 deg. Adding 4 * 360 gives 294.1 deg, which is sector 29.
    a.Update(-20.0f, 0.0f, 6.0f, ++t, -1);  // several turns below 0: 294.1 deg
    EXPECT_EQ(a.GetTAValue(29, e), 7);
    // Sector numbers outside 0..35 wrap, also below 0.
    EXPECT_EQ(a.GetTAValue(-1, e), a.GetTAValue(35, e));
    // -7 + 36 = 29, -43 + 72 = 29 and 65 - 36 = 29, so these calls all read the sector filled by
    // the -20 rad sample.
    EXPECT_EQ(a.GetTAValue(-7, e), 7);
    EXPECT_EQ(a.GetTAValue(-43, e), 7);
    EXPECT_EQ(a.GetTAValue(65, e), 7);
    EXPECT_EQ(a.GetTAValue(-36, e), a.GetTAValue(0, e));
}

TEST(AbstractThermalAssistantTest, ClimbIsLimitedTo15) {
    AbstractThermalAssistant ta;
    int32_t t = 0;
    SetSector(ta, 45.0f, 20.0f, t);
    // A climb of 20 is stored as 15.
    EXPECT_EQ(ta.GetMaxVarioInCircle(), 15.0f);
    SetSector(ta, 45.0f, -20.0f, t);  // sink is not limited
    CT e;
    EXPECT_EQ(ta.GetTAValue(4, e), -7);
    // Sector 4 now holds the sink, so no sector shows climb and the maximum falls to 0.
    EXPECT_EQ(ta.GetMaxVarioInCircle(), 0.0f);
}

TEST(AbstractThermalAssistantTest, DotsAndClassesWithoutMacCready) {
    AbstractThermalAssistant ta;
    int32_t t = 0;
    SetSector(ta, 15.0f, 2.0f, t);   // sector 1
    SetSector(ta, 105.0f, -1.0f, t);  // sector 10
    SetSector(ta, 205.0f, 0.5f, t);  // sector 20
    CT e;
    EXPECT_EQ(ta.GetTAValue(1, e), 7);
    EXPECT_EQ(e, AbstractThermalAssistant::ctMax);
    // The dots are vario / maximum * 7, so -1 / 2 * 7 = -3.5.
    EXPECT_EQ(ta.GetTAValue(10, e), -3);  // -3.5 rounds up
    EXPECT_EQ(e, AbstractThermalAssistant::ctNegative);
    // 0.5 / 2 * 7 = 1.75 rounds to 2.
    EXPECT_EQ(ta.GetTAValue(20, e), 2);  // 1.75
    EXPECT_EQ(e, AbstractThermalAssistant::ctPositive);
    // An empty sector here reads as 0 dots with ctPositive.
    EXPECT_EQ(ta.GetTAValue(30, e), 0);
    EXPECT_EQ(e, AbstractThermalAssistant::ctPositive);

    // The heading form leaves the caller's class for an empty sector.
    e = AbstractThermalAssistant::ctMC;
    EXPECT_EQ(ta.GetTAValue(Rad(305.0f), e), 0);
    EXPECT_EQ(e, AbstractThermalAssistant::ctMC);
    EXPECT_EQ(ta.GetTAValue(Rad(15.0f), e), 7);
    EXPECT_EQ(e, AbstractThermalAssistant::ctMax);
    // -255 + 360 = 105 deg, which is sector 10.
    EXPECT_EQ(ta.GetTAValue(Rad(-255.0f), e), -3);  // 105 deg
    EXPECT_EQ(e, AbstractThermalAssistant::ctNegative);

    ta.SetMaxDot(10);
    // With 10 dots at most, -1 / 2 * 10 = -5.
    EXPECT_EQ(ta.GetTAValue(10, e), -5);
}

TEST(AbstractThermalAssistantTest, MacCreadyClasses) {
    AbstractThermalAssistant ta;
    ta.EnableMcColor(true);
    ta.SetMC(2.0f);
    int32_t t = 0;
    // With the MC at 2, each sample's class follows vario / MC. The ratios are 1.5, 0.9, 1.2, 0.8,
    // 1.15 and 0.85, and the strongest sector is ctMax.
    SetSector(ta, 5.0f, 3.0f, t);
    SetSector(ta, 15.0f, 1.8f, t);
    SetSector(ta, 25.0f, 2.4f, t);
    SetSector(ta, 35.0f, 1.6f, t);
    SetSector(ta, 45.0f, 2.3f, t);  // ratio 1.15 is still MC
    SetSector(ta, 55.0f, 1.7f, t);  // 0.85 too
    struct Case {
        int iSector;
        CT eType;
    };
    // Sector 6 is empty, so its ratio of 0 falls below the MC band and it is ctNegative.
    const Case cases[] = {
        {0, AbstractThermalAssistant::ctMax},      {1, AbstractThermalAssistant::ctMC},
        {2, AbstractThermalAssistant::ctPositive}, {3, AbstractThermalAssistant::ctNegative},
        {4, AbstractThermalAssistant::ctMC},       {5, AbstractThermalAssistant::ctMC},
        {6, AbstractThermalAssistant::ctNegative},
    };
    for (const Case& c : cases) {
        CT e;
        ta.GetTAValue(c.iSector, e);
        EXPECT_EQ(e, c.eType) << "sector " << c.iSector;
    }

    // At MC 0.5 the colouring is not used.
    ta.SetMC(0.5f);
    CT e;
    ta.GetTAValue(1, e);
    EXPECT_EQ(e, AbstractThermalAssistant::ctPositive);
    ta.GetTAValue(3, e);
    EXPECT_EQ(e, AbstractThermalAssistant::ctPositive);
    // Switched off: the same.
    ta.SetMC(2.0f);
    ta.EnableMcColor(false);
    ta.GetTAValue(3, e);
    EXPECT_EQ(e, AbstractThermalAssistant::ctPositive);
}

TEST(AbstractThermalAssistantTest, LiftOnOneSideMakesThatSideStrongest) {
    struct Case {
        float fLiftDeg;
        float fDegPerSecond;
        int iDir;
    };
    const Case cases[] = {{0.0f, 18.0f, 1}, {95.0f, 18.0f, -1}, {200.0f, 15.0f, 1}, {330.0f, 20.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fLiftDeg);
        AbstractThermalAssistant ta;
        float fAlt = 800.0f;
        // This straight sample sets the altitude from which thermal gain is measured.
        ta.Update(Rad(7.0f), fAlt, 0.0f, 1, 0);  // straight before the thermal
        // 3 * 360 / 18 = 60 samples, which is three full turns at 18 deg per sample.
        for (int32_t t = 2; t <= 3 * 360 / static_cast<int>(c.fDegPerSecond); ++t) {
            const float fHeading = 7.0f + c.iDir * c.fDegPerSecond * static_cast<float>(t);
            // Climb 0.5 m/s on average, 2.5 m/s more on the lift side.
            const float fVario = 0.5f + 2.5f * std::cos(Rad(fHeading - c.fLiftDeg));
            fAlt += fVario;
            ta.Update(Rad(fHeading), fAlt, fVario, t, static_cast<int8_t>(c.iDir));
        }
        int iBest = -1;
        int iWorst = 0;
        int iWorstDots = 0;
        for (int i = 0; i < ta.GetCount(); ++i) {
            CT e;
            const int iDots = ta.GetTAValue(i, e);
            if (e == AbstractThermalAssistant::ctMax) {
                EXPECT_EQ(iBest, -1) << "one best sector";
                iBest = i;
            }
            if (iDots < iWorstDots) {
                iWorstDots = iDots;
                iWorst = i;
            }
        }
        ASSERT_GE(iBest, 0);
        // The centre of sector i is at i * 10 + 5 degrees.
        EXPECT_LE(AngleDiffDeg(iBest * 10.0f + 5.0f, c.fLiftDeg), 15.0f) << "best sector " << iBest;
        CT e;
        EXPECT_EQ(ta.GetTAValue(iBest, e), 7);
        // The sink is on the other side.
        EXPECT_LT(iWorstDots, 0);
        EXPECT_LE(AngleDiffDeg(iWorst * 10.0f + 5.0f, c.fLiftDeg + 180.0f), 15.0f) << "worst sector " << iWorst;
        EXPECT_GT(ta.GetThermalGain(), 0);
        // The thermal vario should be near the mean climb of 0.5.
        EXPECT_NEAR(ta.GetThermalVario(), 0.5f, 0.15f);
    }
}

TEST(AbstractThermalAssistantTest, OneBeepPerPassThroughTheBestSector) {
    AbstractThermalAssistant ta;
    int32_t t = 0;
    // Lift only in sector 9 (90..100 deg); turning 30 deg per second.
    for (int i = 0; i < 12; ++i) {
        const float fDeg = 5.0f + 30.0f * static_cast<float>(i);
        ta.Update(Rad(fDeg), 0.0f, (fDeg >= 90.0f && fDeg < 100.0f) ? 2.0f : 0.0f, ++t, 1);
    }
    ASSERT_EQ(ta.GetMaxVarioInCircle(), 2.0f);

    // Offset 2 predicts 60 deg ahead: course 35 deg points at 95 deg.
    EXPECT_FALSE(ta.ShouldBeep(Rad(5.0f), 2));
    // 35 + 60 = 95 deg reaches sector 9, which is the first entry into that sector, so a beep is
    // expected.
    EXPECT_TRUE(ta.ShouldBeep(Rad(35.0f), 2));
    EXPECT_FALSE(ta.ShouldBeep(Rad(35.0f), 2));  // still in the best sector
    // 36 + 60 = 96 deg is still sector 9, so there is no second beep.
    EXPECT_FALSE(ta.ShouldBeep(Rad(36.0f), 2));
    EXPECT_FALSE(ta.ShouldBeep(Rad(65.0f), 2));  // left it
    // 395 + 60 = 455 deg, which wraps to 95 deg. After leaving at 125 deg, this is a new pass.
    EXPECT_TRUE(ta.ShouldBeep(Rad(395.0f), 2));  // next pass
    // A weak best sector does not beep.
    AbstractThermalAssistant weak;
    t = 0;
    // The best climb here is only 0.05, so the test expects no beep from it.
    weak.Update(Rad(95.0f), 0.0f, 0.05f, ++t, 1);
    weak.Update(Rad(125.0f), 0.0f, 0.0f, ++t, 1);
    EXPECT_FALSE(weak.ShouldBeep(Rad(65.0f), 0));
    EXPECT_FALSE(weak.ShouldBeep(Rad(95.0f), 0));
    // Not circling: no beep.
    ta.Update(Rad(35.0f), 0.0f, 0.0f, ++t, 0);
    EXPECT_FALSE(ta.ShouldBeep(Rad(35.0f), 2));
    EXPECT_FALSE(ta.ShouldBeep(std::numeric_limits<float>::quiet_NaN(), 2));
}

TEST(AbstractThermalAssistantTest, ThermalGainRestartsWithCircling) {
    AbstractThermalAssistant ta;
    // This straight sample at 500 m becomes the baseline for the gain.
    ta.Update(0.0f, 500.0f, 0.0f, 100, 0);
    EXPECT_EQ(ta.GetThermalGain(), 0);
    ta.Update(0.5f, 520.0f, 2.0f, 110, 1);
    EXPECT_EQ(ta.GetThermalGain(), 20);
    EXPECT_FLOAT_EQ(ta.GetThermalVario(), 2.0f);
    ta.Update(1.0f, 530.7f, 2.0f, 115, 1);
    // 530.7 - 500 = 30.7 is reported as the whole number 30.
    EXPECT_EQ(ta.GetThermalGain(), 30);  // truncated
    EXPECT_FLOAT_EQ(ta.GetThermalVario(), 2.0f);
    EXPECT_EQ(ta.GetMaxVarioInCircle(), 2.0f);

    // Going straight resets the gain, the vario and the maximum climb to 0.
    ta.Update(1.0f, 540.0f, 0.0f, 120, 0);
    EXPECT_EQ(ta.GetThermalGain(), 0);
    EXPECT_EQ(ta.GetThermalVario(), 0.0f);
    EXPECT_EQ(ta.GetMaxVarioInCircle(), 0.0f);
    // The new baseline is the last straight sample at 540 m, so 535 gives -5.
    ta.Update(1.5f, 535.0f, -1.0f, 125, -1);
    EXPECT_EQ(ta.GetThermalGain(), -5);
    // The sectors of the previous thermal are kept.
    CT e;
    // 0.5 rad is 28.6 deg, which is sector 2. It still holds the 2.0 climb from the first thermal.
    EXPECT_EQ(ta.GetTAValue(2, e), 7);
    // The same time again adds nothing.
    ta.Update(1.5f, 900.0f, 9.0f, 125, -1);
    EXPECT_EQ(ta.GetThermalGain(), -5);
    // The 9.0 sample at the repeated time 125 was not stored. The maximum of 2.0 comes from the
    // kept sector 2.
    EXPECT_EQ(ta.GetMaxVarioInCircle(), 2.0f);
}

TEST(AbstractThermalAssistantTest, NonFiniteSamplesAreDropped) {
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    AbstractThermalAssistant ta;
    int32_t t = 0;
    ta.Update(0.0f, 900.0f, 0.0f, ++t, 0);
    SetSector(ta, 45.0f, 2.0f, t);
    // The gain is measured from 900 m, so 1000 - 900 = 100.
    ASSERT_EQ(ta.GetThermalGain(), 100);
    // Each of these samples has one NaN or infinite input, and none of them may change the
    // maximum, the gain or the dot range.
    ta.Update(fNaN, 1000.0f, 3.0f, ++t, 1);
    ta.Update(Rad(45.0f), fInf, 3.0f, ++t, 1);
    ta.Update(Rad(45.0f), 1000.0f, fNaN, ++t, 1);
    ta.Update(Rad(45.0f), 1000.0f, -fInf, ++t, 1);
    EXPECT_EQ(ta.GetMaxVarioInCircle(), 2.0f);
    EXPECT_EQ(ta.GetThermalGain(), 100);
    for (int i = 0; i < ta.GetCount(); ++i) {
        CT e;
        const int iDots = ta.GetTAValue(i, e);
        EXPECT_GE(iDots, -7);
        EXPECT_LE(iDots, 7);
    }
    CT e = AbstractThermalAssistant::ctMC;
    // A NaN heading reads as 0 dots and leaves the caller's class unchanged.
    EXPECT_EQ(ta.GetTAValue(fNaN, e), 0);
    // Huge finite courses stay inside the sectors.
    ta.Update(1e30f, 1000.0f, 1.0f, ++t, 1);
    ta.Update(-1e30f, 1000.0f, 1.0f, ++t, 1);
    EXPECT_EQ(ta.GetMaxVarioInCircle(), 2.0f);
}
