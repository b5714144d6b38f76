/*
 * Checks Map, which converts longitude and latitude in radians to pixels and back with a
 * flat-earth projection. SetFlatEarth gives it an origin, metres per pixel count, a turn angle and
 * the origin's pixel. GetReal is checked as the inverse of GetPixel.
 */
#include "Common/Gui/Map.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gui {
namespace {

// Earth radius in metres: dividing a distance by it gives the angle in radians, so 100 m is 100 /
// 6.371e6.
constexpr float c_fR = 6.371e6f;

TEST(MapTest, NewMapIsZero) {
    const Map m;
    EXPECT_EQ(m.GetPixel(1.0f, 2.0f), Point(0, 0));
    float fX = 1.0f;
    float fY = 1.0f;
    m.GetReal(100, 100, fX, fY);
    EXPECT_EQ(fX, 0.0f);
    EXPECT_EQ(fY, 0.0f);
}

TEST(MapTest, NorthUp) {
    Map m;
    // 100 pixels for 1000 m, origin at pixel (160, 160).
    m.SetFlatEarth(0.0f, 0.0f, 1000.0f, 100, 0.0f, Point(160, 160));
    const float f100m = 100.0f / c_fR;
    // 1000 m over 100 pixels makes 100 m ten pixels. North is up, so more latitude lowers y by 10.
    EXPECT_EQ(m.GetPixel(0.0f, 0.0f), Point(160, 160));
    EXPECT_EQ(m.GetPixel(0.0f, f100m), Point(160, 150));
    EXPECT_EQ(m.GetPixel(f100m, 0.0f), Point(170, 160));

    float fLon = 0.0f;
    float fLat = 0.0f;
    m.GetReal(Point(160, 150), fLon, fLat);
    EXPECT_NEAR(fLon, 0.0f, 1e-9f);
    EXPECT_NEAR(fLat, f100m, 1e-9f);
    m.GetReal(170, 160, fLon, fLat);
    EXPECT_NEAR(fLon, f100m, 1e-9f);
    EXPECT_NEAR(fLat, 0.0f, 1e-9f);
}

TEST(MapTest, TurnedByAQuarter) {
    Map m;
    m.SetFlatEarth(0.0f, 0.0f, 1000.0f, 100, 1.5707964f, Point(160, 160));
    const float f100m = 100.0f / c_fR;
    // Turned by 90 degrees: north lies left, east lies up.
    EXPECT_EQ(m.GetPixel(0.0f, f100m), Point(150, 160));
    EXPECT_EQ(m.GetPixel(f100m, 0.0f), Point(160, 150));
    float fLon = 0.0f;
    float fLat = 0.0f;
    m.GetReal(150, 160, fLon, fLat);
    EXPECT_NEAR(fLon, 0.0f, 1e-9f);
    EXPECT_NEAR(fLat, f100m, 1e-9f);
}

TEST(MapTest, RoundTripWithinOnePixel) {
    const float fLon0 = 0.2f;
    const float fLat0 = 0.8f;
    const float afAlpha[] = {0.0f, 0.7f, 3.0f};
    for (float fAlpha : afAlpha) {
        Map m;
        // 20000 m over 320 pixels gives 62.5 m per pixel. A pixel of longitude is wider by 1 /
        // cos(lat0) because meridians converge.
        m.SetFlatEarth(fLon0, fLat0, 20000.0f, 320, fAlpha, Point(160, 200));
        // One pixel is 62.5 m.
        const float fPixLat = 62.5f / c_fR;
        const float fPixLon = fPixLat / std::cos(fLat0);
        // Offsets of 7.3 and 11.1 pixels are not whole, so GetPixel must round and the round trip
        // can miss by up to a pixel, within the 1.5 pixel tolerance.
        for (int i = -3; i <= 3; ++i) {
            const float fLon = fLon0 + static_cast<float>(i) * 7.3f * fPixLon;
            const float fLat = fLat0 - static_cast<float>(i) * 11.1f * fPixLat;
            const Point pt = m.GetPixel(fLon, fLat);
            float fLonBack = 0.0f;
            float fLatBack = 0.0f;
            m.GetReal(pt, fLonBack, fLatBack);
            EXPECT_NEAR(fLonBack, fLon, 1.5f * fPixLon) << fAlpha << " " << i;
            EXPECT_NEAR(fLatBack, fLat, 1.5f * fPixLat) << fAlpha << " " << i;
        }
    }
}

TEST(MapTest, SinCos) {
    float s = 0.0f;
    float c = 0.0f;
    gui::sincosf(0.5f, &s, &c);
    EXPECT_FLOAT_EQ(s, std::sin(0.5f));
    EXPECT_FLOAT_EQ(c, std::cos(0.5f));
}

}  // namespace
}  // namespace gui
