#include "Common/Application/CompetitionManager.h"

#include <gtest/gtest.h>

#include <utility>

#include "Common/Application/TaskSimple.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"
#include "tests/Common/Application/HubTestSupport.h"

namespace {

using Voice = AbstractVoiceAnnouncement;

// Take-off, start, two turnpoints, finish and landing 20 km apart, each
// with a 1 km cylinder; automatic next as given per slot.
data::TaskSimple MakeTask(bool bAutoTp1, bool bAutoTp2, bool bAutoFinish) {
    data::TaskSimple task;
    const float fLat = common::Rad(46.0f);
    const float fLon0 = common::Rad(14.0f);
    const float fStep = 0.005f;  // rad of longitude, about 22 km
    task.SetTp(0, fLon0, fLat, 300.0f, "TAKEOFF");
    task.SetTp(1, fLon0 + fStep, fLat, 300.0f, "START");
    EXPECT_TRUE(task.InsertTp(2, fLon0 + 2 * fStep, fLat, 300.0f, "TP1"));
    EXPECT_TRUE(task.InsertTp(3, fLon0 + 3 * fStep, fLat, 300.0f, "TP2"));
    task.SetTp(4, fLon0 + 4 * fStep, fLat, 300.0f, "FINISH");
    task.SetTp(5, fLon0 + 4 * fStep, fLat, 300.0f, "LANDING");
    const bool abAuto[6] = {true, true, bAutoTp1, bAutoTp2, bAutoFinish, true};
    for (uint8_t i = 0; i < 6; ++i) {
        data::sObsZone z;
        z.Clear();
        z.m_fR1 = 1000.0f;
        z.m_fA1 = common::c_fPi;
        z.m_eType = i == 1 ? data::AbstractObsZone::tStart
                           : (i == 4 ? data::AbstractObsZone::tFinish : data::AbstractObsZone::tPoint);
        z.m_bAutoNext = abAuto[i] ? 1 : 0;
        task.GetZone(i).Copy(&z);
    }
    return task;
}

// A position dx metres east and dy north of a task point.
std::pair<float, float> At(const data::TaskSimple& task, uint8_t bySlot, float fDx, float fDy) {
    const common::FlatEarth flat(task.GetTp(bySlot).GetLongitude(), task.GetTp(bySlot).GetLatitude());
    std::pair<float, float> lonLat;
    flat.GetWGSFromFlat(fDx, fDy, lonLat.first, lonLat.second);
    return lonLat;
}

// The clock of the tests, moved by hand (ms).
uint32_t s_uiNowMs = 1000;
uint32_t TestNow() { return s_uiNowMs; }
void SetSeconds(uint32_t uiSeconds) { s_uiNowMs = uiSeconds * 1000u; }

class CompetitionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_settings.GetUser().GetWarnings().SetAudio(1);
        Voice()->ClearPlayList();
        SetSeconds(1000);
        m_manager.SetClock(&TestNow);
    }
    void TearDown() override { Voice()->ClearPlayList(); }

    static VoiceAnnouncement* Voice() { return VoiceAnnouncement::GetInstance(); }
    static int16_t Said() { return Voice()->GetPlayListEntry(0); }

    void Fly(data::TaskSimple& task, uint8_t bySlot, float fDx, float fDy) {
        const std::pair<float, float> p = At(task, bySlot, fDx, fDy);
        m_manager.Update(p.first, p.second, 1200.0f, &task, &m_settings);
    }

    hubtest::TestSettings m_settings;
    CompetitionManager m_manager;
};

TEST_F(CompetitionManagerTest, ArmedStartAndRestart) {
    data::TaskSimple task = MakeTask(true, true, true);
    Fly(task, 0, 0.0f, 0.0f);  // learns the task; idle at the start slot
    EXPECT_TRUE(m_manager.IsStandBy());
    m_manager.Arm(true);
    EXPECT_TRUE(m_manager.IsArmed());
    EXPECT_EQ(task.GetNavigateTp(), 1);

    Fly(task, 1, 0.0f, 0.0f);  // inside the start zone
    EXPECT_TRUE(m_manager.IsArmed());
    EXPECT_EQ(Said(), -1);
    SetSeconds(2000);
    Fly(task, 1, 2000.0f, 0.0f);  // out of it: started
    EXPECT_TRUE(m_manager.IsActive());
    EXPECT_EQ(task.GetNavigateTp(), 2);
    EXPECT_EQ(Said(), Voice::cTaskStarted);
    EXPECT_EQ(m_manager.GetStartTime(), 2000);
    SetSeconds(2060);
    EXPECT_EQ(m_manager.GetLegTime(), 60);
    EXPECT_EQ(m_manager.GetTimeElapsed(), 60);

    // Staying outside, then back into the start zone: nothing yet.
    Voice()->ClearPlayList();
    Fly(task, 1, 3000.0f, 0.0f);
    Fly(task, 1, 0.0f, 0.0f);
    EXPECT_EQ(Said(), -1);
    // Leaving it again while navigating the first turnpoint restarts.
    SetSeconds(2300);
    Fly(task, 1, 0.0f, 1500.0f);
    EXPECT_TRUE(m_manager.IsActive());
    EXPECT_EQ(task.GetNavigateTp(), 2);
    EXPECT_EQ(Said(), Voice::cTaskRestarted);
    EXPECT_EQ(m_manager.GetStartTime(), 2300);
    EXPECT_EQ(m_manager.GetLegTime(), 0);

    // Back in the start zone, the pilot re-arms: crossing the start again is
    // one start, not a start and then a restart from the old inside state.
    Fly(task, 1, 0.0f, 0.0f);
    m_manager.Arm(true);
    EXPECT_EQ(m_manager.GetStartTime(), 0);
    Fly(task, 1, 0.0f, 0.0f);
    Fly(task, 1, 0.0f, -1500.0f);
    EXPECT_EQ(Said(), Voice::cTaskStarted);
    Voice()->ClearPlayList();
    Fly(task, 1, 0.0f, -2500.0f);
    EXPECT_EQ(Said(), -1);
}

TEST_F(CompetitionManagerTest, TurnpointsAndFinish) {
    m_settings.GetUser().GetMapGraphics().SetSyncBug(1);
    data::TaskSimple task = MakeTask(true, false, true);
    task.SetNavigateTp(2);
    Fly(task, 0, 0.0f, 0.0f);  // navigating past the start: active
    EXPECT_TRUE(m_manager.IsActive());
    EXPECT_EQ(Said(), Voice::cTaskStarted);

    // Automatic next: the slot moves on and "next" is said.
    SetSeconds(1100);
    Fly(task, 2, 100.0f, 0.0f);
    EXPECT_EQ(task.GetNavigateTp(), 3);
    EXPECT_EQ(Said(), Voice::cNext);
    EXPECT_EQ(m_settings.GetUser().GetMapGraphics().GetSyncBug(), 2);

    // Still inside the first zone while navigating the second: no exit of
    // the new zone to announce.
    Voice()->ClearPlayList();
    Fly(task, 2, 200.0f, 0.0f);
    EXPECT_EQ(Said(), -1);

    // Without automatic next: entry once, exit once, the slot stays.
    SetSeconds(1200);
    EXPECT_EQ(m_manager.GetLegTime(), 100);
    Fly(task, 3, 0.0f, 0.0f);
    EXPECT_EQ(Said(), Voice::cInsideZone);
    Voice()->ClearPlayList();
    Fly(task, 3, 300.0f, 0.0f);
    EXPECT_EQ(Said(), -1);
    Fly(task, 3, 5000.0f, 0.0f);
    EXPECT_EQ(Said(), Voice::cOutsideZone);
    Voice()->ClearPlayList();
    Fly(task, 3, 6000.0f, 0.0f);
    EXPECT_EQ(Said(), -1);
    EXPECT_EQ(task.GetNavigateTp(), 3);

    // The pilot moves on to the finish; reaching it ends the task.
    SetSeconds(1500);
    m_manager.SetNavigateTp(4);
    Fly(task, 4, 5000.0f, 0.0f);
    EXPECT_TRUE(m_manager.IsActive());
    SetSeconds(1800);
    Fly(task, 4, 0.0f, 0.0f);
    EXPECT_TRUE(m_manager.IsFinished());
    EXPECT_EQ(Said(), Voice::cTaskFinished);
    EXPECT_EQ(task.GetNavigateTp(), 5);
    SetSeconds(1900);
    EXPECT_EQ(m_manager.GetStartTime(), 1000);
    EXPECT_EQ(m_manager.GetFinishTime(), 1800);
    EXPECT_EQ(m_manager.GetLegTime(), 300);  // the final leg, not restarted by the move to landing
    EXPECT_EQ(m_manager.GetTimeElapsed(), 800);

    // Finished: nothing more happens.
    Voice()->ClearPlayList();
    Fly(task, 5, 0.0f, 0.0f);
    EXPECT_EQ(Said(), -1);
    EXPECT_EQ(task.GetNavigateTp(), 5);

    m_manager.Reset();
    EXPECT_TRUE(m_manager.IsStandBy());
    EXPECT_EQ(task.GetNavigateTp(), 1);
    EXPECT_EQ(m_manager.GetLegTime(), 0);
}

TEST_F(CompetitionManagerTest, AudioWarningsOffKeepsOnlyTaskEvents) {
    m_settings.GetUser().GetWarnings().SetAudio(0);
    data::TaskSimple task = MakeTask(true, false, true);
    task.SetNavigateTp(2);
    Fly(task, 0, 0.0f, 0.0f);
    EXPECT_EQ(Said(), Voice::cTaskStarted);
    Voice()->ClearPlayList();
    Fly(task, 2, 0.0f, 0.0f);
    EXPECT_EQ(task.GetNavigateTp(), 3);
    EXPECT_EQ(Said(), -1);
    Fly(task, 3, 0.0f, 0.0f);
    Fly(task, 3, 5000.0f, 0.0f);
    EXPECT_EQ(Said(), -1);
}

TEST_F(CompetitionManagerTest, SlotsOutsideTheTaskAreIgnored) {
    data::TaskSimple task = MakeTask(true, true, true);
    bool bWasInside = true;
    EXPECT_FALSE(m_manager.CheckIfCrossed(2, 0.0f, 0.0f, &bWasInside, false));  // no task yet
    EXPECT_FALSE(m_manager.CheckIfCrossed(2, 0.0f, 0.0f, nullptr, false));

    m_manager.Update(0.0f, 0.0f, 0.0f, nullptr, nullptr);
    EXPECT_TRUE(m_manager.IsStandBy());
    for (int16_t iNav : {int16_t(-1), int16_t(6), int16_t(40)}) {
        task.SetNavigateTp(iNav);
        Fly(task, 2, 0.0f, 0.0f);
        EXPECT_TRUE(m_manager.IsStandBy()) << iNav;
        EXPECT_EQ(task.GetNavigateTp(), iNav);
    }
    const std::pair<float, float> p = At(task, 2, 0.0f, 0.0f);
    EXPECT_FALSE(m_manager.CheckIfCrossed(16, p.first, p.second, &bWasInside, false));
    EXPECT_TRUE(m_manager.CheckIfCrossed(2, p.first, p.second, &bWasInside, false));
    EXPECT_TRUE(bWasInside);
    // Landing slot with automatic next never moves beyond the task.
    m_manager.SetNavigateTp(6);
    EXPECT_EQ(task.GetNavigateTp(), 40);
    m_manager.SetNavigateTp(5);
    EXPECT_EQ(task.GetNavigateTp(), 5);
    Fly(task, 5, 0.0f, 0.0f);  // idle at slot 5: activates
    EXPECT_TRUE(m_manager.IsActive());
    Fly(task, 5, 0.0f, 0.0f);
    EXPECT_EQ(task.GetNavigateTp(), 5);
}

}  // namespace
