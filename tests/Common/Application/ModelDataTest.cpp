/*
 * Checks what a default-built model::ModelData holds, how the six-character flap position fields
 * are bounded and read back terminated, and that the plain setters store their arguments without
 * conversion.
 */
#include "Common/Application/ModelData.h"

#include <cstring>

#include <gtest/gtest.h>

#include "Common/MathEx.h"

namespace {

TEST(ModelDataTest, FreshRecordHasStartPositionAndUnknownElevation)
{
    const model::ModelData d;
    EXPECT_FLOAT_EQ(d.m_fGpsLatitude, common::Rad(46.15f));
    EXPECT_FLOAT_EQ(d.m_fGpsLongitude, common::Rad(15.15f));
    EXPECT_FLOAT_EQ(d.GetElevation(), 9999.0f);
    EXPECT_EQ(d.m_byGpsSatellites, 0);
    EXPECT_EQ(d.m_byGnssSatellites, 0);
    EXPECT_EQ(d.m_fTimeUTC, 0.0f);
    EXPECT_EQ(d.m_fVario, 0.0f);
    EXPECT_EQ(d.m_iFlightTime, 0);
    EXPECT_FALSE(d.IsSC());
    EXPECT_FALSE(d.IsToggleSCMode());
}

TEST(ModelDataTest, FlapTextIsBoundedAndReadTerminated)
{
    model::ModelData d;
    // Seven bytes: the six characters a flap field can hold plus the terminator the reader
    // appends.
    char ac[7];

    d.SetFlapPos("L");
    d.GetFlapPos(ac);
    EXPECT_STREQ(ac, "L");

    // A full field has no terminator of its own; the neighbouring field
    // stays untouched and the reader still gives six characters.
    d.SetFlapPosRec("R2");
    // Eight characters are given, so only the first six are expected to land in the field.
    d.SetFlapPos("ABCDEFGH");
    EXPECT_EQ(std::memcmp(d.m_acFlapPos, "ABCDEF", 6), 0);
    d.GetFlapPos(ac);
    EXPECT_STREQ(ac, "ABCDEF");
    d.GetFlapPosRec(ac);
    EXPECT_STREQ(ac, "R2");

    // A shorter text clears what a longer one left.
    d.SetFlapPos("+2");
    d.GetFlapPos(ac);
    EXPECT_STREQ(ac, "+2");

    // A null text is expected to clear the field, so the reader gives the empty string.
    d.SetFlapPos(nullptr);
    d.GetFlapPos(ac);
    EXPECT_STREQ(ac, "");
}

TEST(ModelDataTest, SettersStoreAsGiven)
{
    model::ModelData d;
    d.SetGpsLongitudeLatitude(0.25f, 0.75f);
    d.SetVario(-1.5f);
    d.SetSCMode(true);
    // The toggle flag is set and read apart from the SC mode flag itself.
    d.ToggleSCMode(true);
    EXPECT_EQ(d.m_fGpsLongitude, 0.25f);
    EXPECT_EQ(d.m_fGpsLatitude, 0.75f);
    EXPECT_EQ(d.m_fVario, -1.5f);
    EXPECT_TRUE(d.IsSC());
    EXPECT_TRUE(d.IsToggleSCMode());
}

}  // namespace
