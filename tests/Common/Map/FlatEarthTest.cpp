/*
 * Tests the local flat-earth projection around an origin given in radians. It converts offsets in
 * metres east and north to and from longitude and latitude, with the east scale divided by the
 * cosine of the origin latitude. It also covers placement by angle and radius, and bearing and
 * distance from the origin on the sphere or the ellipsoid.
 */
#include "Common/Map/FlatEarth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "Common/MathEx.h"
#include "Common/SphereNavigation.h"

using common::FlatEarth;

// A compile-time check that the type stays trivially copyable.
static_assert(std::is_trivially_copyable<FlatEarth>::value, "plain value");

TEST(FlatEarth, DefaultOriginIsZeroWithUnitScale) {
    const FlatEarth fe;
    EXPECT_EQ(fe.GetOriginLongitude(), 0.0f);
    EXPECT_EQ(fe.GetOriginLatitude(), 0.0f);
    EXPECT_EQ(fe.GetCosLat(), 1.0f);
    float fLon = 1, fLat = 1;
    // With the origin at 0,0 and a cosine of 1, 6371 m gives 0.001 rad, so the radius used is 6371
    // / 0.001 = 6371000 m.
    fe.GetWGSFromFlat(6371.0f, -6371.0f, fLon, fLat);
    EXPECT_FLOAT_EQ(fLon, 0.001f);
    EXPECT_FLOAT_EQ(fLat, -0.001f);
}

TEST(FlatEarth, OffsetsAndRoundTrip) {
    FlatEarth fe;
    float fE = 0, fN = 0;
    fe.GetFlatFromWGS(0.001f, 0.001f, fE, fN);
    EXPECT_NEAR(fE, 6371.0f, 0.01f);
    EXPECT_NEAR(fN, 6371.0f, 0.01f);
    float fLon = 0, fLat = 0;
    fe.GetWGSFromFlat(fE, fN, fLon, fLat);
    EXPECT_FLOAT_EQ(fLon, 0.001f);
    EXPECT_FLOAT_EQ(fLat, 0.001f);

    const float aLat[] = {-1.2f, -0.5f, 0.0f, 0.3f, 0.8f, 1.4f};
    for (float fLat0 : aLat) {
        // SetOrigin also updates the stored cosine. The round trip stays within 1e-6 rad for
        // latitudes from -1.2 to 1.4 rad.
        fe.SetOrigin(0.2f, fLat0);
        EXPECT_FLOAT_EQ(fe.GetCosLat(), std::cos(fLat0));
        fe.GetFlatFromWGS(0.2f + 0.003f, fLat0 - 0.002f, fE, fN);
        fe.GetWGSFromFlat(fE, fN, fLon, fLat);
        EXPECT_NEAR(fLon, 0.203f, 1e-6f) << fLat0;
        EXPECT_NEAR(fLat, fLat0 - 0.002f, 1e-6f) << fLat0;
    }
}

TEST(FlatEarth, SixtyDegreesHalvesTheEastScale) {
    const FlatEarth fe(0.0f, common::Rad(60.0f));
    EXPECT_NEAR(fe.GetCosLat(), 0.5f, 1e-6f);
    float fLonE = 0, fLatE = 0, fLonN = 0, fLatN = 0;
    fe.GetWGSFromFlat(10000.0f, 0.0f, fLonE, fLatE);
    fe.GetWGSFromFlat(0.0f, 10000.0f, fLonN, fLatN);
    // At 60 degrees the cosine is 0.5, so 10 km east spans twice the angle that 10 km north spans
    // in latitude.
    EXPECT_NEAR(fLonE / (fLatN - fe.GetOriginLatitude()), 2.0f, 1e-3f);
    // A pure east offset leaves the latitude exactly at the origin, and a pure north offset leaves
    // the longitude exactly at the origin.
    EXPECT_EQ(fLatE, fe.GetOriginLatitude());
    EXPECT_EQ(fLonN, fe.GetOriginLongitude());
}

TEST(FlatEarth, PolarPlacement) {
    const FlatEarth fe(0.15f, 0.8f);
    float fLon = 0, fLat = 0;
    // The angle is measured from north toward east: pi/2 moves only east, and 0 moves only north.
    fe.GetWGSFromPhiR(common::c_fPi / 2, 1000.0f, fLon, fLat);
    EXPECT_GT(fLon, 0.15f);
    EXPECT_NEAR(fLat, 0.8f, 1e-7f);
    // The east distance is the longitude change times the cosine of the latitude times the earth
    // radius.
    EXPECT_NEAR((fLon - 0.15f) * std::cos(0.8f) * common::c_fEarthRadius, 1000.0f, 0.5f);

    fe.GetWGSFromPhiR(0.0f, 1000.0f, fLon, fLat);
    EXPECT_EQ(fLon, 0.15f);
    EXPECT_NEAR((fLat - 0.8f) * common::c_fEarthRadius, 1000.0f, 0.5f);
}

TEST(FlatEarth, BearingAndDistanceFromOrigin) {
    const FlatEarth fe(0.15f, 0.8f);
    float fBear = 1, fDist = 1;
    // Both the plain and the precise method give a distance of 0 at the origin.
    fe.GetBearingDistanceFromWGS(0.15f, 0.8f, fBear, fDist, false);
    EXPECT_EQ(fDist, 0.0f);
    fe.GetBearingDistanceFromWGS(0.15f, 0.8f, fBear, fDist, true);
    EXPECT_EQ(fDist, 0.0f);

    // 10 km north (great circle) and the high-precision variant.
    const float fLat = 0.8f + 10000.0f / common::c_fEarthRadius;
    fe.GetBearingDistanceFromWGS(0.15f, fLat, fBear, fDist, false);
    EXPECT_NEAR(fDist, 10000.0f, 1.0f);
    EXPECT_NEAR(fBear, 0.0f, 1e-5f);
    // The single-value getters return exactly what the plain call gave for this point.
    EXPECT_EQ(fe.GetDistanceFromWGS(0.15f, fLat), fDist);
    EXPECT_EQ(fe.GetBearingFromWGS(0.15f, fLat), fBear);
    const std::pair<float, float> e = common::GetBearingDistanceEllipsoid<float>(0.15f, 0.8f, 0.15f, fLat);
    fe.GetBearingDistanceFromWGS(0.15f, fLat, fBear, fDist, true);
    // With the precise flag, the distance is the ellipsoid result times 6356752, and it lies
    // within 40 m of the spherical 10 km.
    EXPECT_EQ(fDist, e.second * 6356752.0f);
    EXPECT_NEAR(fDist, 10000.0f, 40.0f);

    // A short hop uses the flat method: 300 m east.
    float fLon2 = 0, fLat2 = 0;
    // Moving 300 m east with the inverse projection and then measuring back gives 300 m within 5
    // cm and a bearing of pi/2.
    fe.GetWGSFromFlat(300.0f, 0.0f, fLon2, fLat2);
    EXPECT_NEAR(fe.GetDistanceFromWGS(fLon2, fLat2), 300.0f, 0.05f);
    EXPECT_NEAR(fe.GetBearingFromWGS(fLon2, fLat2), common::c_fPi / 2, 1e-5f);
}
