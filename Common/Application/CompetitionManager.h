// Follows a declared task in flight: detects the start crossing, turnpoint
// zone entries and exits and the finish, advances the navigated turnpoint,
// keeps start, leg and finish times (seconds of the system clock) and
// announces the events by voice.
#pragma once

#include <cstdint>

namespace data {
class TaskSimple;
}

namespace set {
class AbstractSettings;
}

class CompetitionManager {
public:
    enum State {
        sIdle = 0,
        sStart = 1,  // armed, waiting for the start
        sActive = 2,
        sFinished = 3
    };

    // Milliseconds of the system clock.
    typedef uint32_t (*ClockFn)();

    CompetitionManager();
    virtual ~CompetitionManager();

    // The clock times are taken from (common::GetTime unless set).
    void SetClock(ClockFn pfnClock);

    // One position sample (longitude and latitude in rad, altitude in m) of
    // the task followed; the task and settings are not owned (null settings:
    // no audio warnings, no sync bug).
    void Update(float fLon, float fLat, float fAlt, data::TaskSimple* pTask, set::AbstractSettings* pSett);
    void Arm(bool bArm);
    void Reset();
    void Activate();
    // Navigates to slot iInd (within the task's slots) and starts a leg
    // (a finished task keeps its last leg).
    void SetNavigateTp(int16_t iInd);
    // Slot 1 (the start): whether the glider has crossed out of the zone;
    // other slots: whether it is inside, or with bTriggerOnExit whether it
    // has just left. *pWasInside takes the present inside state.
    bool CheckIfCrossed(uint16_t uiTpId, float fLon, float fLat, bool* pWasInside, bool bTriggerOnExit);
    void CheckAndSetFinishAlt();
    int32_t GetLegTime() const;

    bool CanArm() const { return m_eState == sIdle; }
    bool IsArmed() const { return m_eState == sStart; }
    bool IsActive() const { return m_eState == sActive; }
    bool IsStandBy() const { return m_eState == sIdle; }
    bool IsFinished() const { return m_eState == sFinished; }
    bool CanReset() const { return m_eState != sIdle; }
    // Seconds since the task start (to the finish once finished).
    int32_t GetTimeElapsed() const;

    State GetState() const { return m_eState; }
    int32_t GetStartTime() const { return m_iStartTime; }
    int32_t GetFinishTime() const { return m_iFinishTime; }

private:
    int32_t Now() const;

    data::TaskSimple* m_pTask;
    State m_eState;
    int32_t m_iActivePos;
    bool m_bWasInside;
    bool m_bWasInsideStart;
    int32_t m_iStartTime;
    int32_t m_iFinishTime;
    int32_t m_iLegStartTime;
    set::AbstractSettings* m_pSettings;
    int32_t m_iInsideSlot;  // slot m_bWasInside belongs to
    ClockFn m_pfnClock;
};
