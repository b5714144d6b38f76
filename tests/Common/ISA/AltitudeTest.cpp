/*
 * Tests the ISA conversion from altitude to pressure: standard values at 1013.25 hPa, a QNH
 * change, and altitudes above the formula range, where the result stays at a floor.
 */
#include "Common/ISA/Altitude.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(IsaAltitude, StandardAtmosphere) {
    const isa::Altitude alt(1013.25f);
    EXPECT_FLOAT_EQ(alt.GetPressure(0.0f), 1013.25f);
    EXPECT_NEAR(alt.GetPressure(5500.0f), 505.0f, 0.5f);
    EXPECT_NEAR(alt.GetPressure(1000.0f), 898.75f, 0.1f);
    EXPECT_NEAR(alt.GetPressure(11000.0f), 226.3f, 0.2f);
    EXPECT_NEAR(alt.GetPressure(-500.0f), 1074.8f, 0.2f);
}

TEST(IsaAltitude, QnhShiftsTheWholeCurve) {
    isa::Altitude alt(1013.25f);
    const float f0 = alt.GetPressure(2000.0f);
    alt.SetQNH(1020.0f);
    EXPECT_FLOAT_EQ(alt.GetPressure(0.0f), 1020.0f);
    // The difference at 2000 m equals 1020 - 1013.25 = 6.75, so QNH shifts the curve by adding a
    // constant rather than by scaling it.
    EXPECT_NEAR(alt.GetPressure(2000.0f) - f0, 6.75f, 1e-3f);
}

TEST(IsaAltitude, AboveTheFormulaRangeStaysFinite) {
    const isa::Altitude alt(1013.25f);
    EXPECT_NEAR(alt.GetPressure(44330.0f), 0.0f, 0.05f);
    EXPECT_EQ(alt.GetPressure(50000.0f), 0.0f);
    EXPECT_EQ(alt.GetPressure(1e9f), 0.0f);
    const isa::Altitude low(1000.0f);
    // With QNH 1000, the floor of 0 is shifted by 1000 - 1013.25 = -13.25, the same additive
    // shift.
    EXPECT_FLOAT_EQ(low.GetPressure(60000.0f), 1000.0f - 1013.25f);
}
