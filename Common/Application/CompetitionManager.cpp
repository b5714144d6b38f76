/*
 * Follows a declared task through four states (idle, armed for the start, active, finished),
 * driven by Update with each position sample. Update reads the navigated slot from the task,
 * forgets the inside memory when that slot changes, and then tests the slot's zone through
 * CheckIfCrossed. CheckIfCrossed projects the position onto a flat plane around the slot's
 * turnpoint. Advancing goes through SetNavigateTp, which also restarts the leg clock and keeps the
 * map bug in step. Arm and Reset bring the task back to the start slot, and Activate stamps the
 * start time, all in whole seconds of the clock set by SetClock.
 */
#include "Common/Application/CompetitionManager.h"

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/TaskSimple.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"

namespace {

// Slot 1 holds the start zone and slot 2 the first turnpoint; Update treats navigating to slot 2
// or later as the task having started.
const int32_t c_iStartSlot = 1;
const int32_t c_iFirstTurnpointSlot = 2;

// The landing slot of the task: the last slot it uses.
int32_t LandingSlot(const data::TaskSimple& task) {
    // The number of used turnpoints is capped at c_iMaxTurnpoints. With 3 used, the start is slot
    // 1, the turnpoints are slots 2 to 4, the finish is slot 5 and the landing slot returned is 6.
    const int32_t iUsed = task.GetNrOfTpUsed() <= data::TaskSimple::c_iMaxTurnpoints
                              ? int32_t(task.GetNrOfTpUsed())
                              : int32_t(data::TaskSimple::c_iMaxTurnpoints);
    return iUsed + 3;
}

}  // namespace

CompetitionManager::CompetitionManager()
    : m_pTask(nullptr),
      m_eState(sIdle),
      m_iActivePos(0),
      m_bWasInside(false),
      m_bWasInsideStart(false),
      m_iStartTime(0),
      m_iFinishTime(0),
      m_iLegStartTime(0),
      m_pSettings(nullptr),
      m_iInsideSlot(-1),
      m_pfnClock(&common::GetTime) {}

CompetitionManager::~CompetitionManager() = default;

// A null clock brings back the default, so Now never calls through a null pointer.
void CompetitionManager::SetClock(ClockFn pfnClock) { m_pfnClock = pfnClock != nullptr ? pfnClock : &common::GetTime; }

// Milliseconds are truncated to whole seconds, so 12345 ms gives 12.
int32_t CompetitionManager::Now() const { return int32_t(m_pfnClock() / 1000u); }

void CompetitionManager::Update(float fLon, float fLat, float /*fAlt*/, data::TaskSimple* pTask,
                                set::AbstractSettings* pSett) {
    // Both pointers are stored even when null, because SetNavigateTp and CheckIfCrossed work on
    // the latest ones and return early without a task.
    m_pTask = pTask;
    m_pSettings = pSett;
    if (pTask == nullptr) {
        return;
    }
    const int32_t iNavigate = pTask->GetNavigateTp();
    const int32_t iLanding = LandingSlot(*pTask);
    // A navigated slot outside the task's range leaves the state and the active position
    // untouched.
    if (iNavigate < 0 || iNavigate > iLanding) {
        return;  // not a slot of this task
    }
    m_iActivePos = iNavigate;
    // The previous inside state belongs to the zone it was taken in.
    if (m_iInsideSlot != m_iActivePos) {
        m_bWasInside = false;
        m_iInsideSlot = m_iActivePos;
    }
    const data::ObsZone& zone = pTask->GetZone(uint8_t(m_iActivePos));
    // Audio settings gate only the next, inside and outside hints; start, restart and finish are
    // always spoken.
    const bool bAudio = pSett != nullptr && pSett->GetUser().GetWarnings().IsAudio();
    VoiceAnnouncement* pVoice = VoiceAnnouncement::GetInstance();

    switch (m_eState) {
        case sIdle:
            // The pilot has already navigated past the start by hand, so the task starts without a
            // start crossing.
            if (m_iActivePos >= c_iFirstTurnpointSlot) {
                Activate();
                pVoice->SayTaskStarted();
            }
            break;

        case sStart:
            // On the start slot the zone's own crossing test decides. A crossing starts the task
            // and moves the navigation on to the next slot.
            if (CheckIfCrossed(uint16_t(m_iActivePos), fLon, fLat, &m_bWasInside, true)) {
                Activate();
                SetNavigateTp(int16_t(m_iActivePos + 1));
                pVoice->SayTaskStarted();
            } else if (m_iActivePos >= c_iFirstTurnpointSlot) {
                Activate();
                pVoice->SayTaskStarted();
            }
            break;

        case sActive: {
            // A new start crossing while still heading for the first turnpoint restarts the task.
            // Its inside flag is kept apart because m_bWasInside belongs to slot 2 here.
            if (m_iActivePos == c_iFirstTurnpointSlot &&
                CheckIfCrossed(uint16_t(c_iStartSlot), fLon, fLat, &m_bWasInsideStart, true)) {
                Activate();
                pVoice->SayTaskRestarted();
                break;
            }
            // The previous inside state is copied before CheckIfCrossed overwrites it, so that
            // entries and exits can be told apart.
            const bool bWasInside = m_bWasInside;
            const bool bInside = CheckIfCrossed(uint16_t(m_iActivePos), fLon, fLat, &m_bWasInside, false);
            // The finish is the slot just before the landing slot.
            const int32_t iFinish = iLanding - 1;
            if (m_iActivePos != iFinish) {
                if (bInside) {
                    // An auto-next zone advances as soon as the glider is inside. Other zones only
                    // announce the first sample inside and the first sample outside.
                    if (zone.IsAutoNext()) {
                        SetNavigateTp(int16_t(m_iActivePos + 1));
                        if (bAudio) {
                            pVoice->SayNext();
                        }
                    } else if (bAudio && !bWasInside) {
                        pVoice->SayInsideZone();
                    }
                } else if (bAudio && bWasInside && !zone.IsAutoNext()) {
                    pVoice->SayOutsideZone();
                }
            } else if (bInside) {
                // The state is set to finished before SetNavigateTp moves on to the landing slot,
                // so the leg start is not reset and GetLegTime keeps the final leg.
                m_eState = sFinished;
                m_iFinishTime = Now();
                if (zone.IsAutoNext()) {
                    SetNavigateTp(int16_t(m_iActivePos + 1));
                }
                pVoice->SayTaskFinished();
            }
            break;
        }

        case sFinished:
            break;
    }
}

// Disarming only changes the state and keeps the times and the slot. Arming before any Update has
// no task yet, so the start slot is not set.
void CompetitionManager::Arm(bool bArm) {
    if (!bArm) {
        m_eState = sIdle;
        return;
    }
    m_iStartTime = 0;
    m_iFinishTime = 0;
    m_bWasInside = false;
    m_bWasInsideStart = false;
    m_iInsideSlot = -1;
    SetNavigateTp(int16_t(c_iStartSlot));
    m_eState = sStart;
}

// Unlike Arm(true), this ends idle. The state is set first, so SetNavigateTp still restarts the
// leg clock.
void CompetitionManager::Reset() {
    m_iStartTime = 0;
    m_iFinishTime = 0;
    m_bWasInside = false;
    m_bWasInsideStart = false;
    m_iInsideSlot = -1;
    m_eState = sIdle;
    SetNavigateTp(int16_t(c_iStartSlot));
}

void CompetitionManager::Activate() {
    m_iStartTime = Now();
    m_iLegStartTime = m_iStartTime;
    // The start zone is watched afresh for a restart from here on.
    m_bWasInsideStart = false;
    m_eState = sActive;
}

void CompetitionManager::SetNavigateTp(int16_t iInd) {
    // Same slot range as Update accepts; without a task nothing happens.
    if (m_pTask == nullptr || iInd < 0 || iInd > LandingSlot(*m_pTask)) {
        return;
    }
    m_pTask->SetNavigateTp(iInd);
    if (m_eState != sFinished) {
        m_iLegStartTime = Now();
    }
    if (m_pSettings != nullptr) {
        set::MapGraphics& map = m_pSettings->GetUser().GetMapGraphics();
        // The map bug is synced only while its automatic mode is on.
        if (map.IsSyncBugAuto()) {
            map.SetSyncBugAutoTSK();
        }
    }
}

bool CompetitionManager::CheckIfCrossed(uint16_t uiTpId, float fLon, float fLat, bool* pWasInside,
                                        bool bTriggerOnExit) {
    if (pWasInside == nullptr || m_pTask == nullptr || uiTpId >= data::TaskSimple::c_iSlots) {
        return false;
    }
    const data::TurnpointSimple& tp = m_pTask->GetTp(uint8_t(uiTpId));
    const data::ObsZone& zone = m_pTask->GetZone(uint8_t(uiTpId));
    // The plane is centred on the turnpoint, so the zone tests coordinates relative to it. The
    // cross and dot values from IsInside feed the start crossing test.
    const common::FlatEarth flat(tp.GetLongitude(), tp.GetLatitude());
    float fX = 0.0f, fY = 0.0f;
    flat.GetFlatFromWGS(fLon, fLat, fX, fY);
    float fCross = 0.0f, fDot = 0.0f;
    const bool bInside = zone.IsInside(fX, fY, &fCross, &fDot);
    bool bResult;
    // The start slot always uses the zone's crossing test, whatever bTriggerOnExit says.
    if (uiTpId == c_iStartSlot) {
        bResult = zone.HasCrossed(*pWasInside, bInside, fCross, fDot);
    } else if (bTriggerOnExit) {
        bResult = *pWasInside && !bInside;
    } else {
        bResult = bInside;
    }
    *pWasInside = bInside;
    return bResult;
}

void CompetitionManager::CheckAndSetFinishAlt() {}

// The leg time runs while active and is frozen at the finish: a leg started at 100 s reads 60 at
// 160 s. Idle and armed give 0.
int32_t CompetitionManager::GetLegTime() const {
    switch (m_eState) {
        case sActive:
            return Now() - m_iLegStartTime;
        case sFinished:
            return m_iFinishTime - m_iLegStartTime;
        default:
            return 0;
    }
}

// With a start at 1000 s and a finish at 4600 s, this reads 3600 once finished.
int32_t CompetitionManager::GetTimeElapsed() const {
    switch (m_eState) {
        case sActive:
            return Now() - m_iStartTime;
        case sFinished:
            return m_iFinishTime - m_iStartTime;
        default:
            return 0;
    }
}
