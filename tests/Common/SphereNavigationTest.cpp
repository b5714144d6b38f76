/*
 * These tests cover the navigation helpers, which take longitudes and latitudes in radians and
 * return a pair of bearing and distance. The bearing is clockwise from north, and the distance is
 * an angle, which the tests scale by c_fEarthRadius or c_fWGS84SemiMinor to get metres.
 * GetBearingDistance picks a flat, great-circle or ellipsoid method based on the separation and a
 * high-precision flag, and these tests fix where the switch falls. Further tests build flat-earth
 * offsets and bounding boxes, and turn boxes into one-degree tile keys, including behaviour at the
 * poles, across the antimeridian and on absurd input.
 */
#include "Common/SphereNavigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Common/MathEx.h"

using namespace common;

namespace {

// The first element is the bearing in radians and the second the angular distance.
typedef std::pair<float, float> BD;

// The conversion happens in double and is narrowed once at the end.
float RadF(double dDeg) {
    return static_cast<float>(Rad(dDeg));
}

// The comparison is exact, because the method tests must tell which function produced a result,
// not merely that the results are close.
bool Same(const BD& a, const BD& b) {
    return a.first == b.first && a.second == b.second;
}

}  // namespace

// The switch is tested on the longitude difference: exactly 0.0001 rad still takes the flat
// method, and the next float above it takes the great circle. With the high-precision flag set,
// even a tiny separation takes the ellipsoid method.
TEST(SphereNavigationMethod, SwitchesToGreatCircleAboveOneTenThousandthRad) {
    const float fLon1 = 0.0f;
    const float fLat1 = 0.8f;

    // Exactly 0.0001 rad of longitude: still the flat method.
    const float fLon2 = fLon1 + 0.0001f;
    // This confirms the float subtraction lands exactly on the boundary, so the test really probes
    // equality.
    ASSERT_EQ(std::fabs(fLon1 - fLon2), 0.0001f);
    const float fLat2 = fLat1 + 0.00007f;
    const BD flat = GetBearingDistanceFlat<float>(fLon1, fLat1, fLon2, fLat2);
    const BD gc = GetBearingDistanceGreatCircle<float>(fLon1, fLat1, fLon2, fLat2);
    ASSERT_FALSE(Same(flat, gc));  // the two methods are distinguishable here
    EXPECT_TRUE(Same(GetBearingDistance<float>(fLon1, fLat1, fLon2, fLat2, false), flat));

    // The next float above: great circle.
    const float fLon3 = std::nextafter(fLon2, 1.0f);
    ASSERT_GT(std::fabs(fLon1 - fLon3), 0.0001f);
    const BD gc3 = GetBearingDistanceGreatCircle<float>(fLon1, fLat1, fLon3, fLat2);
    ASSERT_FALSE(Same(GetBearingDistanceFlat<float>(fLon1, fLat1, fLon3, fLat2), gc3));
    EXPECT_TRUE(Same(GetBearingDistance<float>(fLon1, fLat1, fLon3, fLat2, false), gc3));

    // 0.00005 apart flat, 0.0002 apart great circle; high precision the ellipsoid.
    EXPECT_TRUE(Same(GetBearingDistance<float>(0.0f, 0.5f, 0.00005f, 0.50005f, false),
                     GetBearingDistanceFlat<float>(0.0f, 0.5f, 0.00005f, 0.50005f)));
    EXPECT_TRUE(Same(GetBearingDistance<float>(0.0f, 0.5f, 0.0002f, 0.5002f, false),
                     GetBearingDistanceGreatCircle<float>(0.0f, 0.5f, 0.0002f, 0.5002f)));
    EXPECT_TRUE(Same(GetBearingDistance<float>(0.0f, 0.5f, 0.00005f, 0.50005f, true),
                     GetBearingDistanceEllipsoid<float>(0.0f, 0.5f, 0.00005f, 0.50005f)));
}

// The bearing is 0 for north, π/2 for east and 3π/2 for west. Longitude is wrapped the short way,
// so going from 3.1 to -3.1 is 2π - 6.2 ≈ 0.083 eastward.
TEST(SphereNavigationFlat, CardinalDirectionsAndShortWayRound) {
    BD r = GetBearingDistanceFlat<float>(0.0f, 0.0f, 0.0f, 0.0001f);
    EXPECT_NEAR(r.first, 0.0f, 1e-6f);
    EXPECT_NEAR(r.second, 0.0001f, 1e-9f);
    r = GetBearingDistanceFlat<float>(0.0f, 0.0f, 0.0001f, 0.0f);
    EXPECT_NEAR(r.first, c_fPi / 2, 1e-6f);
    r = GetBearingDistanceFlat<float>(0.0f, 0.0f, -0.0001f, 0.0f);
    EXPECT_NEAR(r.first, 3 * c_fPi / 2, 1e-6f);
    r = GetBearingDistanceFlat<float>(0.0f, 0.0f, 0.0f, -0.0001f);
    EXPECT_NEAR(r.first, c_fPi, 1e-6f);

    // Across the antimeridian the eastward way is shorter and the bearing points east.
    r = GetBearingDistanceFlat<float>(3.1f, 0.0f, -3.1f, 0.0f);
    EXPECT_NEAR(r.first, c_fPi / 2, 1e-6f);
    EXPECT_NEAR(r.second, c_f2Pi - 6.2f, 1e-5f);
    r = GetBearingDistanceFlat<float>(-3.1f, 0.0f, 3.1f, 0.0f);
    EXPECT_NEAR(r.first, 3 * c_fPi / 2, 1e-6f);
    EXPECT_NEAR(r.second, c_f2Pi - 6.2f, 1e-5f);

    // Longitude differences shrink with cos(latitude).
    r = GetBearingDistanceFlat<float>(0.0f, RadF(60.0), 0.0001f, RadF(60.0));
    EXPECT_NEAR(r.second, 0.00005f, 1e-9f);

    // Coincident points give a bearing of 0 and a distance of exactly 0.
    r = GetBearingDistanceFlat<float>(0.2f, 0.3f, 0.2f, 0.3f);
    EXPECT_EQ(r.first, 0.0f);
    EXPECT_EQ(r.second, 0.0f);
}

// Along a meridian or the equator the angular distance equals the coordinate change.
// GetDistanceGreatCircle must agree exactly with the pair's second element.
TEST(SphereNavigationGreatCircle, DistancesBearingsAndPoles) {
    BD r = GetBearingDistanceGreatCircle<float>(0.0f, 0.0f, 0.0f, 0.5f);
    EXPECT_NEAR(r.first, 0.0f, 1e-6f);
    EXPECT_NEAR(r.second, 0.5f, 1e-6f);
    r = GetBearingDistanceGreatCircle<float>(0.0f, 0.0f, 0.5f, 0.0f);
    EXPECT_NEAR(r.first, c_fPi / 2, 1e-6f);
    EXPECT_NEAR(r.second, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(GetDistanceGreatCircle<float>(0.0f, 0.0f, 0.5f, 0.0f), r.second);

    // Paris to New York: about 5837 km, initial bearing about 291.8 degrees.
    r = GetBearingDistanceGreatCircle<float>(RadF(2.3522), RadF(48.8566), RadF(-74.0060), RadF(40.7128));
    // A tolerance of 3 km on about 5837 km lets float precision through while still catching a
    // wrong formula.
    EXPECT_NEAR(r.second * c_fEarthRadius, 5837e3f, 3e3f);
    EXPECT_NEAR(Deg(r.first), 291.8f, 0.2f);

    // Across the antimeridian.
    r = GetBearingDistanceGreatCircle<float>(3.1f, 0.0f, -3.1f, 0.0f);
    EXPECT_NEAR(r.first, c_fPi / 2, 1e-5f);
    EXPECT_NEAR(r.second, c_f2Pi - 6.2f, 1e-5f);

    // Starting at a pole.
    r = GetBearingDistanceGreatCircle<float>(0.3f, -c_fPi / 2, 0.0f, 0.0f);
    EXPECT_EQ(r.first, 6.2831855f);
    EXPECT_NEAR(r.second, c_fPi / 2, 1e-5f);
    r = GetBearingDistanceGreatCircle<float>(0.3f, c_fPi / 2, 0.0f, 0.0f);
    EXPECT_EQ(r.first, 3.1415927f);
}

// Degrees, minutes and seconds become deg + min/60 + sec/3600, negated for the southern latitudes.
// The check allows 5 m and 0.01°.
TEST(SphereNavigationEllipsoid, ReferenceLine) {
    // Classic geodetic test line of about 54 972.271 m, azimuth 306 deg 52' 05.37".
    const float fLat1 = RadF(-(37.0 + 57.0 / 60 + 3.72030 / 3600));
    const float fLon1 = RadF(144.0 + 25.0 / 60 + 29.52440 / 3600);
    const float fLat2 = RadF(-(37.0 + 39.0 / 60 + 10.15610 / 3600));
    const float fLon2 = RadF(143.0 + 55.0 / 60 + 35.38390 / 3600);
    const BD r = GetBearingDistanceEllipsoid<float>(fLon1, fLat1, fLon2, fLat2);
    EXPECT_NEAR(r.second * c_fWGS84SemiMinor, 54972.271f, 5.0f);
    EXPECT_NEAR(Deg(r.first), 306.0f + 52.0f / 60 + 5.37f / 3600, 0.01f);
}

TEST(SphereNavigationEllipsoid, EdgeCases) {
    // Coincident points.
    BD r = GetBearingDistanceEllipsoid<float>(0.4f, 0.7f, 0.4f, 0.7f);
    EXPECT_EQ(r.first, 0.0f);
    EXPECT_EQ(r.second, 0.0f);

    // Both on the equator: the arc of the equatorial radius.
    r = GetBearingDistanceEllipsoid<float>(0.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(r.second * c_fWGS84SemiMinor, 6378137.0f, 5.0f);
    EXPECT_NEAR(r.first, c_fPi / 2, 1e-5f);

    // Both very near the equator but not on it: finite, nearly the same arc.
    r = GetBearingDistanceEllipsoid<float>(0.0f, 1e-6f, 1.0f, 1e-6f);
    ASSERT_TRUE(std::isfinite(r.first));
    ASSERT_TRUE(std::isfinite(r.second));
    EXPECT_NEAR(r.second * c_fWGS84SemiMinor, 6378137.0f, 50.0f);
    r = GetBearingDistanceEllipsoid<float>(0.0f, 2e-7f, 0.5f, -3e-7f);
    ASSERT_TRUE(std::isfinite(r.second));
    EXPECT_NEAR(r.second * c_fWGS84SemiMinor, 6378137.0f * 0.5f, 50.0f);

    // The points of 2pi difference in longitude are the same point.
    r = GetBearingDistanceEllipsoid<float>(-c_fPi, 0.5f, c_fPi, 0.5f);
    EXPECT_TRUE(std::isfinite(r.second));
    EXPECT_NEAR(r.second * c_fWGS84SemiMinor, 0.0f, 5.0f);

    // Near-antipodal points never come back as distance 0.
    const float aCases[][4] = {
        {0.0f, 0.0f, RadF(179.7), RadF(0.2)},
        {0.0f, 0.0f, RadF(179.5), RadF(0.5)},
        {0.0f, RadF(0.1), RadF(180.0), RadF(-0.1)},
        {0.0f, 0.0f, c_fPi, 0.0f},
    };
    // Near-antipodal cases must come back finite, about 2.0e7 m within 4e5, with a bearing in [0,
    // 2π].
    for (const auto& c : aCases) {
        r = GetBearingDistanceEllipsoid<float>(c[0], c[1], c[2], c[3]);
        ASSERT_TRUE(std::isfinite(r.first));
        ASSERT_TRUE(std::isfinite(r.second));
        EXPECT_NEAR(r.second * c_fWGS84SemiMinor, 2.0e7f, 0.04e7f) << c[2] << " " << c[3];
        EXPECT_GE(r.first, 0.0f);
        EXPECT_LE(r.first, c_f2Pi);
    }
}

TEST(SphereNavigationEllipsoid, SeriesTerms) {
    // At zero, A is 1 and B is 0. For a nonzero input, A and B are checked against their nested
    // polynomials in u².
    EXPECT_EQ(CalcUSquare(0.0f), 0.0f);
    EXPECT_EQ(CalcA(0.0f), 1.0f);
    EXPECT_EQ(CalcB(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(CalcUSquare(1.0f), 272336.0f / 40408296.0f);
    const float fU = CalcUSquare(1.0f);
    EXPECT_FLOAT_EQ(CalcA(fU), 1.0f + fU / 16384.0f * (4096.0f + fU * (-768.0f + fU * (320.0f - 175.0f * fU))));
    EXPECT_FLOAT_EQ(CalcB(fU), fU / 1024.0f * (256.0f + fU * (-128.0f + fU * (74.0f - 47.0f * fU))));
}

TEST(SphereNavigationFlatEarth, CoordinateAndBox) {
    // With these arguments, 6371 of offset is 0.001 rad of arc. Longitude is divided by cos 60° =
    // 0.5, so it moves 0.002 while latitude moves 0.001.
    const std::pair<float, float> p = GetCoordinateFlatEarth<float>(0.1f, RadF(60.0), 6371.0f, 6371.0f);
    EXPECT_NEAR(p.first, 0.1f + 0.002f, 1e-6f);
    EXPECT_NEAR(p.second, RadF(60.0) + 0.001f, 1e-6f);

    float fW = 0, fS = 0, fE = 0, fN = 0;
    // GetWSEN gives a box of ±0.001 rad of latitude and ±0.002 rad of longitude around the centre.
    GetWSEN(0.1f, RadF(60.0), 6371.0f, fW, fS, fE, fN);
    EXPECT_NEAR(fW, 0.098f, 1e-6f);
    EXPECT_NEAR(fE, 0.102f, 1e-6f);
    EXPECT_NEAR(fS, RadF(60.0) - 0.001f, 1e-6f);
    EXPECT_NEAR(fN, RadF(60.0) + 0.001f, 1e-6f);

    // At a pole the box covers the whole band of longitudes, with finite bounds.
    GetWSEN(0.0f, c_fPi / 2, 10000.0f, fW, fS, fE, fN);
    EXPECT_TRUE(std::isfinite(fW) && std::isfinite(fE));
    EXPECT_GE(fE - fW, c_f2Pi - 1e-5f);
}

TEST(SphereNavigationTiles, Keys) {
    // A key is (lon + 180) · 180 + (lat + 90). For example, (0, 0) gives 32490 and (-180, -90)
    // gives 0.
    EXPECT_EQ(GetKeyLonLatDeg(0, 0), 180u * 180u + 90u);
    EXPECT_EQ(GetKeyLonLatDeg(-180, -90), 0u);
    EXPECT_EQ(GetKeyLonLatDeg(179, 89), 359u * 180u + 179u);

    VecKey v;
    v.push_back(7);  // not cleared
    // Keys are appended without clearing, row by row from south to north and west to east within a
    // row. A box of ±0.5° therefore touches four tiles.
    GetKeysInRectDeg(-0.5f, -0.5f, 0.5f, 0.5f, v);
    const VecKey expected = {7, GetKeyLonLatDeg(-1, -1), GetKeyLonLatDeg(0, -1), GetKeyLonLatDeg(-1, 0),
                             GetKeyLonLatDeg(0, 0)};
    EXPECT_EQ(v, expected);

    VecKey vr;
    GetKeysInRectRad(RadF(-0.5), RadF(-0.5), RadF(0.5), RadF(0.5), vr);
    EXPECT_EQ(vr, VecKey(expected.begin() + 1, expected.end()));
}

TEST(SphereNavigationTiles, BoundedNearPolesAndAcrossTheAntimeridian) {
    // This is 359 · 180 + 179 = 64799, the largest valid key.
    const uint32_t uiMaxKey = GetKeyLonLatDeg(179, 89);

    // Across +180: the tile east of 179 is -180.
    VecKey v;
    // Longitudes past ±180 wrap, so both boxes give tile 179 and then tile -180.
    GetKeysInRectDeg(179.5f, 10.2f, 180.5f, 10.8f, v);
    EXPECT_EQ(v, (VecKey{GetKeyLonLatDeg(179, 10), GetKeyLonLatDeg(-180, 10)}));
    v.clear();
    GetKeysInRectDeg(-180.5f, 10.2f, -179.5f, 10.8f, v);
    EXPECT_EQ(v, (VecKey{GetKeyLonLatDeg(179, 10), GetKeyLonLatDeg(-180, 10)}));

    // A circle at the pole: one row of latitude, the whole band of longitudes.
    v.clear();
    float fW = 0, fS = 0, fE = 0, fN = 0;
    // Near the pole the box covers the whole longitude band, producing all 360 tiles of row 89
    // from -180 to 179.
    GetWSEN(0.3f, RadF(89.9), 50000.0f, fW, fS, fE, fN);
    GetKeysInRectRad(fW, fS, fE, fN, v);
    ASSERT_EQ(v.size(), 360u);
    for (uint32_t ui : v) {
        EXPECT_LE(ui, uiMaxKey);
    }
    EXPECT_EQ(v.front(), GetKeyLonLatDeg(-180, 89));
    EXPECT_EQ(v.back(), GetKeyLonLatDeg(179, 89));

    // Absurd bounds stay bounded: every tile at most once.
    v.clear();
    // Bounds are clamped, so even infinite-looking bounds give each of the 360 · 180 = 64800 tiles
    // once.
    GetKeysInRectDeg(-1e30f, -1e30f, 1e30f, 1e30f, v);
    EXPECT_EQ(v.size(), 360u * 180u);
    for (uint32_t ui : v) {
        EXPECT_LE(ui, uiMaxKey);
    }

    // NaN and reversed bounds add nothing.
    v.clear();
    GetKeysInRectDeg(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f, 1.0f, v);
    // West greater than east is treated as empty, not as a wrap.
    GetKeysInRectDeg(5.0f, 0.0f, 4.0f, 1.0f, v);
    EXPECT_TRUE(v.empty());
}
