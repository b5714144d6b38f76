/*
 * Tests NavigationInfo bound to in-memory settings. It stores a turnpoint, airfield, nearest point
 * or task slot as the target, and the tests check the name and coordinates reported for each
 * navigation mode. The clock g_uiNow drives CountingSettings, and ReadSettings moves it forward
 * and runs Process. Write counts are checked before and after that step.
 */
#include "Common/Application/NavigationInfo.h"

#include <gtest/gtest.h>

#include "Common/Application/Airfield.h"
#include "Common/Application/Turnpoint.h"
#include "support/MemorySettings.h"

namespace {

using namespace model;

// The test-controlled clock. It is only advanced by ReadSettings.
uint32_t g_uiNow = 1000;
uint32_t Clock() { return g_uiNow; }

// Settings held in memory; counts what would be written.
class CountingSettings : public testsupport::MemorySettings {
public:
    // Points the settings at the test clock so Process sees the time ReadSettings sets.
    CountingSettings() { SetClock(&Clock); }
};

class NavigationInfoTest : public ::testing::Test {
protected:
    // Binds every fixture's NavigationInfo to the counting settings before each test.
    void SetUp() override { m_info.SetSettings(&m_set); }
    // The settings are read: from now on every change is written.
    void ReadSettings()
    {
        // The step of 5000 is needed by Process, which is called with the clock moved forward.
        g_uiNow += 5000;
        m_set.Process(true);
    }

    CountingSettings m_set;
    NavigationInfo m_info;
};

TEST_F(NavigationInfoTest, InitialState)
{
    NavigationInfo info;
    EXPECT_EQ(info.GetNavigationMode(), ntTP);
    EXPECT_STREQ(info.GetName(), "");
    float fLon = 1.0f;
    float fLat = 1.0f;
    float fElev = 1.0f;
    // With no settings and no target, no destination is reported.
    EXPECT_FALSE(info.GetNavigationTo(fLon, fLat, fElev));
    // Without settings the setters do nothing.
    data::Turnpoint tp;
    // No settings are bound to this local instance, so these calls must return without effect or
    // crash.
    info.SetTurnpoint(&tp);
    info.SetActiveTaskTP(3);
}

TEST_F(NavigationInfoTest, TargetsAreStoredAndSaved)
{
    data::Turnpoint tp;
    tp.Set("HILL", 0.15f, 0.82f, 640.0f);
    m_info.SetTurnpoint(&tp);
    EXPECT_EQ(m_set.iWrites, 0);  // nothing is written before the settings were read
    ReadSettings();

    m_info.SetTurnpoint(&tp);
    EXPECT_EQ(m_set.iWrites, 1);
    EXPECT_STREQ(m_info.GetName(), "HILL");
    float fLon = 0.0f;
    float fLat = 0.0f;
    float fElev = 0.0f;
    EXPECT_TRUE(m_info.GetNavigationTo(fLon, fLat, fElev));
    EXPECT_EQ(fLon, 0.15f);
    EXPECT_EQ(fLat, 0.82f);
    EXPECT_EQ(fElev, 640.0f);

    const data::Airfield apt("FIELD", "ABCD", 0.8f, 0.2f, 450.0f, route::cUnknown, 122.5f, 9,
                             data::Airfield::stGrass, 0);
    m_info.SetAirfield(&apt);
    m_info.SetNavigationMode(ntAPT);
    EXPECT_STREQ(m_info.GetName(), "FIELD");
    EXPECT_STREQ(m_set.GetNavigation().GetActiveApt().GetCode(), "ABCD");
    EXPECT_TRUE(m_info.GetNavigationTo(fLon, fLat, fElev));
    EXPECT_EQ(fLon, 0.2f);
    EXPECT_EQ(fElev, 450.0f);

    // A null target gives a default point at 0, 0.
    m_info.SetAirfield(nullptr);
    EXPECT_FALSE(m_info.GetNavigationTo(fLon, fLat, fElev));
    // The three writes counted here come from the turnpoint, airfield, mode and null-airfield
    // changes made after ReadSettings.
    EXPECT_EQ(m_set.iWrites, 3);

    m_info.SetNavigationMode(ntFlarm);
    // In Flarm mode this setup reports an empty name.
    EXPECT_STREQ(m_info.GetName(), "");
}

TEST_F(NavigationInfoTest, NearestFromATurnpoint)
{
    ReadSettings();
    const data::Airfield apt("Airstrip", "", 0.84f, 0.2f, 500.0f, route::cUnknown, 123.45f, 27,
                             data::Airfield::stGrass, 0);
    // A Turnpoint built from an Airfield keeps the airfield type. Its six-character code is cut to
    // four when copied into the nearest slot.
    data::Turnpoint tp(apt);
    tp.SetCode("AIRSTR");
    ASSERT_TRUE(tp.IsAirfield());
    m_info.SetNearest(&tp);
    m_info.SetNavigationMode(ntNearest);
    const data::Airfield& n = m_set.GetNavigation().GetActiveNrst();
    EXPECT_STREQ(n.GetName(), tp.GetName());
    EXPECT_STREQ(n.GetCode(), "AIRS");  // cut to four characters
    EXPECT_EQ(n.GetRunwayDirection(), 27);
    EXPECT_EQ(n.GetElevation(), tp.GetElevation());
    EXPECT_EQ(n.GetLatitude(), tp.GetLatitude());
    EXPECT_EQ(n.GetLongitude(), tp.GetLongitude());
    EXPECT_FLOAT_EQ(n.GetFrequency(), tp.GetFrequency());
    EXPECT_EQ(n.GetRunwayDirection(), tp.GetRunwayDirection());
    EXPECT_STREQ(m_info.GetName(), tp.GetName());

    // A plain turnpoint brings no frequency or runway.
    tp.SetType(data::Turnpoint::tPoint);
    m_info.SetNearest(&tp);
    EXPECT_EQ(m_set.GetNavigation().GetActiveNrst().GetFrequency(), 0.0f);
    EXPECT_EQ(m_set.GetNavigation().GetActiveNrst().GetRunwayDirection(), 0);
}

TEST_F(NavigationInfoTest, TaskSlot)
{
    ReadSettings();
    data::TaskSimple& tsk = m_set.GetNavigation().GetActiveTsk();
    tsk.SetTp(1, 0.1f, 0.7f, 300.0f, "START");
    tsk.SetTp(2, 0.12f, 0.71f, 320.0f, "GOAL");
    // SetActiveTaskTP writes the slot into the task's navigate index. In task mode the name and
    // position then come from slot 2.
    m_info.SetActiveTaskTP(2);
    EXPECT_EQ(tsk.GetNavigateTp(), 2);
    m_info.SetNavigationMode(ntTask);
    EXPECT_STREQ(m_info.GetName(), "GOAL");
    float fLon = 0.0f;
    float fLat = 0.0f;
    float fElev = 0.0f;
    EXPECT_TRUE(m_info.GetNavigationTo(fLon, fLat, fElev));
    EXPECT_EQ(fLon, 0.12f);
    EXPECT_EQ(fElev, 320.0f);
    // Only one write is counted for the task slot and mode change.
    EXPECT_EQ(m_set.iWrites, 1);
}

}  // namespace
