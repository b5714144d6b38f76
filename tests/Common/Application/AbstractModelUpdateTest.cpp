/*
 * Drives a test double of the application model (TestHub) through its Update loop under a hand-set
 * static clock. It checks four things: the g-force statistics, the once-per-second navigation gate
 * including clock wrap, the switch to the thermal-assistant page that is fed by a SimpleWind
 * circling detector, and the demo branch. The fixture starts the clock at 1000 ms and makes the
 * hub read it, and tests advance TestClock::s_uiNow themselves between updates. Fly pairs each
 * wind sample with exactly one hub update, so the circling state the hub sees follows the
 * synthetic track.
 */
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/SimpleWind.h"
#include "Common/MathEx.h"
#include "HubTestSupport.h"

namespace {

using hubtest::TestClock;
using hubtest::TestHub;
using hubtest::TestSettings;

class AbstractModelUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starting at 1000 makes the first navigation run land on 1000 in
        // NavigationRunsOncePerClockSecond.
        TestClock::s_uiNow = 1000;
        // Makes the hub read TestClock::s_uiNow, which the time-gated tests advance by hand.
        m_hub.UseTestClock();
    }

    // One wind sample per second; a track step of 0.3 rad circles, 0 flies straight.
    void Fly(float fTrackStep, int iSeconds)
    {
        for (int i = 0; i < iSeconds; ++i) {
            // Kept in [0, 2π) by AngleTo2Pi; at 0.3 rad per sample a full turn takes about 21
            // samples.
            m_fTrack = common::AngleTo2Pi(m_fTrack + fTrackStep);
            // The GPS time is pre-incremented, so each sample carries a new second starting at
            // 101.
            m_wind.Update(20.0f, m_fTrack, 20.0f, 20.0f, ++m_uiGpsTime);
            // The hub gets the same track as the wind sample before its update, so its thermal
            // assistant and the wind agree on the turn.
            m_hub.SetGpsTrack(m_fTrack);
            m_hub.Update();
        }
    }

    settings::Pages& Pages() { return m_settings.GetUser().GetPages(); }
    settings::ThermalAssistant& TaOptions() { return m_settings.GetUser().GetThermalAssistant(); }

    TestSettings m_settings;
    TestHub m_hub{&m_settings};
    SimpleWind m_wind;
    float m_fTrack = 0.0f;
    uint32_t m_uiGpsTime = 100;
};

TEST_F(AbstractModelUpdateTest, GForceWithoutSensorDataKeepsStatistics)
{
    m_hub.Update();
    // With no sensor input the current, minimum and maximum values all stay at the starting 1 g.
    EXPECT_EQ(m_hub.GetCurrentGForce(), 1.0f);
    EXPECT_EQ(m_hub.GetMinGForce(), 1.0f);
    EXPECT_EQ(m_hub.GetMaxGForce(), 1.0f);
}

TEST_F(AbstractModelUpdateTest, GForceStatistics)
{
    // Horizontal is the Y component, vertical the X component.
    m_hub.SetGForceY(0.6f);
    m_hub.SetGForceX(-0.8f);
    m_hub.Update();
    // The expected -1 is the length of (0.6, -0.8), which is 1.0, carrying the sign of the
    // vertical X component.
    EXPECT_NEAR(m_hub.GetCurrentGForce(), -1.0f, 1e-6f);
    EXPECT_NEAR(m_hub.GetMinGForce(), -1.0f, 1e-6f);
    // The maximum keeps its starting 1.0 because -1 lies below it.
    EXPECT_EQ(m_hub.GetMaxGForce(), 1.0f);

    m_hub.SetGForceY(0.0f);
    m_hub.SetGForceX(2.5f);
    m_hub.Update();
    EXPECT_EQ(m_hub.GetCurrentGForce(), 2.5f);
    EXPECT_NEAR(m_hub.GetMinGForce(), -1.0f, 1e-6f);
    EXPECT_EQ(m_hub.GetMaxGForce(), 2.5f);

    // Only Z: the current value is 0 and becomes neither extreme it does not pass.
    m_hub.SetGForceX(0.0f);
    m_hub.SetGForceZ(1.0f);
    m_hub.Update();
    // Z alone contributes nothing, so the current value is 0, which lies between the minimum -1
    // and the maximum 2.5 and moves neither.
    EXPECT_EQ(m_hub.GetCurrentGForce(), 0.0f);
    EXPECT_NEAR(m_hub.GetMinGForce(), -1.0f, 1e-6f);
    EXPECT_EQ(m_hub.GetMaxGForce(), 2.5f);
}

TEST(AbstractModelGForceTest, FirstReadingSetsOnlyOneExtreme)
{
    // A bare hub without the fixture, and UpdateGForce is called directly rather than through
    // Update.
    TestSettings settings;
    TestHub hub(&settings);
    hub.SetGForceX(0.5f);
    hub.UpdateGForce();
    // Both extremes start at 1 g, so a first reading of 0.5 lowers only the minimum.
    EXPECT_EQ(hub.GetMinGForce(), 0.5f);
    EXPECT_EQ(hub.GetMaxGForce(), 1.0f);
}

TEST_F(AbstractModelUpdateTest, NavigationRunsOncePerClockSecond)
{
    std::vector<uint32_t> runs;
    // The timestamp of the last navigation run; 0 before any run.
    uint32_t uiStamp = m_hub.m_uiNavigationTime;
    EXPECT_EQ(uiStamp, 0u);
    for (int i = 0; i < 50; ++i) {
        m_hub.Update();
        if (m_hub.m_uiNavigationTime != uiStamp) {
            uiStamp = m_hub.m_uiNavigationTime;
            runs.push_back(TestClock::s_uiNow);
        }
        // Fifty 100 ms steps cover 1000 to 5900 ms.
        TestClock::s_uiNow += 100;
    }
    // The first update runs at once; then at most once per > 999 ms.
    const std::vector<uint32_t> expected = {1000, 2000, 3000, 4000, 5000};
    // Trace: the run at 1000 is followed by skips from 1100 to 1900, since less than 1000 ms have
    // passed; the run at 2000 comes 1000 ms later, and so on up to 5000.
    EXPECT_EQ(runs, expected);
}

TEST_F(AbstractModelUpdateTest, NavigationGateSurvivesClockWrap)
{
    // Elapsed time is taken modulo 2^32: 0x200 - 0xFFFFFF00 = 0x300 = 768 ms, still under the
    // gate, so no run.
    m_hub.m_uiNavigationTime = 0xFFFFFF00u;  // the last run just before the wrap
    TestClock::s_uiNow = 0x00000200u;  // 768 ms later
    m_hub.Update();
    EXPECT_EQ(m_hub.m_uiNavigationTime, 0xFFFFFF00u);
    // 0x300 - 0xFFFFFF00 = 0x400 = 1024 ms, so the gate opens and the stamp moves past the wrap.
    TestClock::s_uiNow = 0x00000300u;  // 1024 ms later
    m_hub.Update();
    EXPECT_EQ(m_hub.m_uiNavigationTime, 0x00000300u);
}

TEST_F(AbstractModelUpdateTest, ThermalAssistantWithoutWindDoesNothing)
{
    // With no wind source, UpdateTA must leave every flag false and the gain at 0.
    TestHub bare(nullptr);  // neither settings nor wind attached
    bare.SetGpsTrack(1.0f);
    bare.SetVario(2.0f);
    bare.UpdateTA();
    EXPECT_FALSE(bare.ShouldBeep());
    EXPECT_FALSE(bare.ShouldAutoSwitchToTAPage());
    EXPECT_FALSE(bare.IsCircling());
    EXPECT_EQ(bare.GetTA()->GetThermalGain(), 0);
}

TEST_F(AbstractModelUpdateTest, AutoSwitchOnlyOnCirclingStartWithPageEnabled)
{
    m_hub.SetWind(&m_wind);
    TaOptions().SetAutoTA(1);
    // The option is on but the page is disabled while the first circle begins.
    Pages().SetTA(0);

    Fly(0.3f, 8);
    ASSERT_TRUE(m_wind.IsCircling());
    EXPECT_FALSE(m_hub.ShouldAutoSwitchToTAPage());

    // Enabling the page while already circling raises nothing.
    Pages().SetTA(1);
    // The switch fires only on the start of circling, so enabling the page mid-circle gives
    // nothing.
    Fly(0.3f, 3);
    EXPECT_FALSE(m_hub.ShouldAutoSwitchToTAPage());

    // Eight straight samples end circling, which allows a new start to be detected.
    Fly(0.0f, 8);
    ASSERT_FALSE(m_wind.IsCircling());
    EXPECT_FALSE(m_hub.ShouldAutoSwitchToTAPage());

    // A new circling start with the option and the page both on raises the switch.
    Fly(0.3f, 8);
    ASSERT_TRUE(m_wind.IsCircling());
    EXPECT_TRUE(m_hub.ShouldAutoSwitchToTAPage());
    // The thermal assistant was fed with the circling direction.
    EXPECT_EQ(m_hub.GetTA()->GetCircling(), 1);
}

TEST_F(AbstractModelUpdateTest, AutoSwitchNeedsTheOption)
{
    m_hub.SetWind(&m_wind);
    // With AutoTA at 0 the switch stays off even though the page is on and circling starts.
    TaOptions().SetAutoTA(0);
    Pages().SetTA(1);
    Fly(0.3f, 8);
    ASSERT_TRUE(m_wind.IsCircling());
    EXPECT_FALSE(m_hub.ShouldAutoSwitchToTAPage());
}

TEST_F(AbstractModelUpdateTest, DemoOffLeavesFlightValues)
{
    m_hub.SetWind(&m_wind);
    m_hub.SetVario(1.25f);
    m_hub.SetAltitude(1234.0f);
    m_hub.SetTimeUTC(5000.0f);
    m_hub.SetGpsLongitudeLatitude(0.3f, 0.8f);
    m_hub.SetGpsGroundSpeed(22.0f);
    m_hub.SetWindDirection(1.0f);
    m_hub.SetWindSpeed(4.0f);

    // The raw bytes of the ModelData base are snapshotted through the reference, so any byte that
    // Update writes outside demo mode fails the memcmp.
    const model::ModelData& data = m_hub;
    unsigned char abyBefore[sizeof(model::ModelData)];
    std::memcpy(abyBefore, &data, sizeof(abyBefore));
    for (int i = 0; i < 30; ++i) {
        m_hub.Update();
        TestClock::s_uiNow += 100;
    }
    EXPECT_EQ(std::memcmp(abyBefore, &data, sizeof(abyBefore)), 0);
    // All three demo counters stay at 0 when demo mode is off.
    EXPECT_EQ(m_hub.m_iCounter, 0);
    EXPECT_EQ(m_hub.m_iGpsPositionCalls, 0);
    EXPECT_EQ(m_hub.m_iGpsStatusCalls, 0);
}

TEST_F(AbstractModelUpdateTest, DemoBranchCountsAndMovesTheGps)
{
    // In demo mode each update advances the counter and calls the GPS position and status hooks
    // once, so 7 updates give 7 of each.
    m_hub.SetDemoMode(true);
    for (int i = 0; i < 7; ++i) {
        m_hub.Update();
    }
    EXPECT_EQ(m_hub.m_iCounter, 7);
    EXPECT_EQ(m_hub.m_iGpsPositionCalls, 7);
    EXPECT_EQ(m_hub.m_iGpsStatusCalls, 7);
}

}  // namespace
