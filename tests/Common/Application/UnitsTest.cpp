/*
 * Checks the free conversion functions from `data` against known values, and checks
 * `ConvertUnits`. `ConvertUnits` converts a float in place from a source unit to a target unit and
 * returns the target, or 0 when it does not know the target. It also checks the unit lists offered
 * for wind, speed, vertical speed and distance.
 */
#include "Common/Application/Units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace data;

TEST(UnitsTest, ConvertersUseTheirConstants)
{
    struct Case {
        const char* pcName;
        float (*pf)(const float);
        float fIn;
        double dExpected;
    };
    const Case aCase[] = {
        {"knot", knot_To_m_s, 1.0f, 1.852 / 3.6},
        {"fpm", feetPerMinute_To_m_s, 100.0f, 0.508},
        {"ft", ft_To_m, 1000.0f, 304.8},
        {"km", km_To_m, 2.5f, 2500.0},
        {"nm", nm_To_m, 1.0f, 1852.0},
        {"mi", mi_To_m, 1.0f, 1609.34},
        {"mph", mp_h_To_m_s, 2.236936f, 1.0},
        {"km/h", km_h_To_m_s, 36.0f, 10.0},
        {"inHg", inHg_To_hPa, 29.92f, 29.92 * 33.86389},
        {"bar", bar_To_hPa, 1.01325f, 1013.25},
        {"psi", psi_To_hPa, 1.0f, 68.9475},
        {"F->C", degF_To_degC, 68.0f, 20.0},
        {"C->F", degC_To_degF, 20.0f, 68.0},
        {"K->C", degK_To_degC, 273.16f, 0.0},
        {"C->K", degC_To_degK, 0.0f, 273.16},
        {"lb", lbs_To_kg, 100.0f, 45.4},
        {"ft2", sqft_To_m2, 100.0f, 9.29},
        {"gal", gal_To_l, 1.0f, 3.785},
        {"gph", gph_To_lph, 2.0f, 7.57},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.pcName);
        // The tolerance is 2e-7 relative plus 2e-5 absolute; the absolute part matters for the K→C
        // case, whose expected value is 0.
        EXPECT_NEAR(c.pf(c.fIn), c.dExpected, std::fabs(c.dExpected) * 2e-7 + 2e-5);
    }
}

TEST(UnitsTest, ConvertUnitsGoesThroughSI)
{
    float f = 20.0f;
    // The value is converted in place and the return value is the target unit; 20 °C becomes 68
    // °F.
    EXPECT_EQ(ConvertUnits(uDegC, uDegF, &f), uDegF);
    EXPECT_FLOAT_EQ(f, 68.0f);
    EXPECT_EQ(ConvertUnits(uDegF, uDegC, &f), uDegC);
    EXPECT_FLOAT_EQ(f, 20.0f);

    f = 1.0f;
    EXPECT_EQ(ConvertUnits(uMps, uKts, &f), uKts);
    EXPECT_NEAR(f, 1.943845f, 1e-6f);

    f = 100.0f;
    EXPECT_EQ(ConvertUnits(uFpm, uMps, &f), uMps);
    EXPECT_NEAR(f, 0.508f, 1e-6f);

    f = 1013.25f;
    EXPECT_EQ(ConvertUnits(uMbar, uInHg, &f), uInHg);
    EXPECT_EQ(std::lround(f * 100.0f), 2992);

    // Between two non-SI units of one kind.
    f = 10.0f;
    // 10 nm goes to 18520 m in SI, then to 18.52 km.
    EXPECT_EQ(ConvertUnits(uNm, uKm, &f), uKm);
    EXPECT_NEAR(f, 18.52f, 1e-5f);
    f = 0.0f;
    // 0 K becomes -273.16 °C, then -273.16 × 1.8 + 32 = -459.688 °F.
    EXPECT_EQ(ConvertUnits(uDegK, uDegF, &f), uDegF);
    EXPECT_NEAR(f, -273.16 * 1.8 + 32.0, 1e-3);

    // SI units as the target leave the value.
    for (Units e : {uPercent, uA, uV, uM, uMbar, uDegC, uMps, uKg, uM2, uLpHa, uL, uLph}) {
        f = 12.5f;
        EXPECT_EQ(ConvertUnits(uNone, e, &f), e);
        EXPECT_EQ(f, 12.5f);
    }
}

TEST(UnitsTest, UnknownTargetReturnsZeroAndLeavesSI)
{
    // For these targets, 1000 ft is still converted to 304.8 m, then the call returns 0, which
    // shows that the SI step happens before the target is checked.
    for (Units e : {uNone, uDeg, uRpm, static_cast<Units>(200)}) {
        float f = 1000.0f;
        EXPECT_EQ(ConvertUnits(uFt, e, &f), 0);
        EXPECT_NEAR(f, 304.8f, 1e-4f);
    }
}

TEST(UnitsTest, ChoiceTables)
{
    // Index 3 of the wind list is m/s, matching the converter's wind speed index 3, while the
    // speed list has no m/s entry.
    EXPECT_EQ(uWind[3], uMps);
    for (Units e : uSpeed) {
        EXPECT_NE(e, uMps);
    }
    EXPECT_EQ(uVspeed[2], uFpm);
    EXPECT_EQ(uDist[2], uMi);
}

}  // namespace
