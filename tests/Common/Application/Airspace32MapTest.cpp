#include "Common/Application/Airspace32Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/MathEx.h"
#include "Common/Application/support/CubImage.h"

namespace {

const float c_fLon0 = 14.0f;
const float c_fLat0 = 46.0f;
const float c_fPi = 3.1415927f;

cubtest::ZoneSpec At(const char* pchName, float fEast, float fNorth, float fHalf) {
    const auto c = cubtest::Offset(c_fLon0, c_fLat0, fEast, fNorth);
    return cubtest::Square(pchName, common::Deg(c.first), common::Deg(c.second), fHalf);
}

class MapAirspaceTest : public testing::Test {
protected:
    void SetUp() override {
        // The database is centred south-west of the view.
        const std::vector<uint8_t> w = cubtest::BuildCub(
            {At("CENTRE", 0.0f, 0.0f, 200.0f), At("EDGE", 0.0f, 1500.0f, 50.0f), At("NORTH", 0.0f, 1900.0f, 50.0f),
             At("FAR", 10000.0f, 0.0f, 50.0f), At("SW", -30000.0f, -20000.0f, 50.0f)});
        m_v.assign(w.begin(), w.end());
        ASSERT_TRUE(m_as.CreateFromCub(m_v.data(), static_cast<uint32_t>(m_v.size()), 1));
    }

    // 100 pixels for 1000 m, the position at the middle of a 320-pixel screen.
    void View(float fAlpha, const data::Airspace* pAS = nullptr) {
        m_map.SetFlatEarth(pAS != nullptr ? pAS : &m_as, common::Rad(c_fLon0), common::Rad(c_fLat0), 1000.0f, 100,
                           fAlpha, gui::Point(160, 160), gui::Rect(0, 0, 320, 320));
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> v;
        for (const data::Zone* p : m_map.GetZones()) {
            v.push_back(p->GetName());
        }
        std::sort(v.begin(), v.end());
        return v;
    }

    std::vector<char> m_v;
    data::Airspace m_as;
    data::MapAirspace m_map;
};

TEST_F(MapAirspaceTest, NewMapIsEmpty) {
    EXPECT_TRUE(m_map.GetZones().empty());
    EXPECT_EQ(gui::Point(0, 0), m_map.GetPixFromDigAS(gui::Point(1000, 2000)));
}

TEST_F(MapAirspaceTest, ZonesOnTheScreenFollowTheRotatedCorners) {
    View(0.0f);
    // 320 pixels are 3200 m: 1600 m to each side.
    EXPECT_EQ((std::vector<std::string>{"CENTRE", "EDGE"}), Names());
    // Turned by 45 degrees the corners reach 2263 m north.
    View(c_fPi / 4.0f);
    EXPECT_EQ((std::vector<std::string>{"CENTRE", "EDGE", "NORTH"}), Names());
    // Without a database, or while it loads, there are none.
    m_map.SetFlatEarth(nullptr, common::Rad(c_fLon0), common::Rad(c_fLat0), 1000.0f, 100, 0.0f, gui::Point(160, 160),
                       gui::Rect(0, 0, 320, 320));
    EXPECT_TRUE(m_map.GetZones().empty());
}

TEST_F(MapAirspaceTest, GridPointsBecomePixels) {
    for (float fAlpha : {0.0f, 0.3f, c_fPi / 4.0f, -2.0f}) {
        View(fAlpha);
        // The grid centre lands on the pixel of the database's centre.
        EXPECT_EQ(m_map.GetPixel(m_as.GetLonC(), m_as.GetLatC()), m_map.GetPixFromDigAS(gui::Point(0, 0)));
        // Grid points land where the float transform puts their positions.
        for (const auto& off : {std::make_pair(0.0f, 0.0f), std::make_pair(1500.0f, -900.0f),
                                std::make_pair(10000.0f, 0.0f), std::make_pair(-30000.0f, -20000.0f)}) {
            const auto p = cubtest::Offset(c_fLon0, c_fLat0, off.first, off.second);
            const gui::Point a = m_map.GetPixFromDigAS(m_as.GetDig(p.first, p.second));
            const gui::Point b = m_map.GetPixel(p.first, p.second);
            EXPECT_NEAR(b.GetX(), a.GetX(), 1) << off.first << " " << fAlpha;
            EXPECT_NEAR(b.GetY(), a.GetY(), 1) << off.first << " " << fAlpha;
        }
        // Back from the pixel of the view's position to its grid point.
        const gui::Point ptDig = m_map.GetDigASFromPix(gui::Point(160, 160));
        const gui::Point ptExp = m_as.GetDig(common::Rad(c_fLon0), common::Rad(c_fLat0));
        EXPECT_NEAR(ptExp.GetX(), ptDig.GetX(), 1);
        EXPECT_NEAR(ptExp.GetY(), ptDig.GetY(), 1);
        int32_t iX = 0;
        int32_t iY = 0;
        m_map.GetDigASFromPix(160, 160, iX, iY);
        EXPECT_EQ(ptDig, gui::Point(iX, iY));
    }
}

TEST_F(MapAirspaceTest, FlatEarthOffsetsBecomePixels) {
    View(0.0f);
    EXPECT_EQ(gui::Point(160, 160), m_map.GetPixFromFE(0.0f, 0.0f));
    const gui::Point e = m_map.GetPixFromFE(1000.0f, 0.0f);
    EXPECT_NEAR(260, e.GetX(), 1);
    EXPECT_NEAR(160, e.GetY(), 1);
    const gui::Point n = m_map.GetPixFromFE(0.0f, 1000.0f);
    EXPECT_NEAR(160, n.GetX(), 1);
    EXPECT_NEAR(60, n.GetY(), 1);
    EXPECT_FLOAT_EQ(common::Rad(c_fLat0), m_map.GetFlatEarth().GetOriginLatitude());
}

TEST_F(MapAirspaceTest, ExtremeScalesStayBounded) {
    // 320 pixels per metre: far grid points saturate instead of overflowing.
    m_map.SetFlatEarth(&m_as, common::Rad(c_fLon0), common::Rad(c_fLat0), 1.0f, 320, 0.7f, gui::Point(160, 160),
                       gui::Rect(0, 0, 320, 320));
    const gui::Point a = m_map.GetPixFromDigAS(gui::Point(1 << 29, -(1 << 29)));
    EXPECT_EQ(INT32_MAX, a.GetX());
    const gui::Point b = m_map.GetPixFromDigAS(gui::Point(INT32_MIN, INT32_MAX));
    EXPECT_EQ(INT32_MIN, b.GetX());
    // A scale of zero metres makes infinite coefficients.
    m_map.SetFlatEarth(&m_as, common::Rad(c_fLon0), common::Rad(c_fLat0), 0.0f, 100, 0.0f, gui::Point(160, 160),
                       gui::Rect(0, 0, 320, 320));
    m_map.GetPixFromDigAS(gui::Point(5, 5));
}

}  // namespace
