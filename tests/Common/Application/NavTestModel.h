// A hub with settings held in memory and a clock the test sets, for the
// navigation, navbox and demo tests.
#pragma once

#include <cstdint>
#include <cstring>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/AbstractModel.h"
#include "support/MemorySettings.h"

namespace navtest {

// One user profile; counts the system writes.
class MemorySettings : public testsupport::MemorySettings {
public:
    MemorySettings() : testsupport::MemorySettings(1) {}
};

class NavTestModel : public model::AbstractModel {
public:
    NavTestModel()
    {
        m_pSettings = &settings;
        m_navigationInfo.SetSettings(&settings);
        s_uiNow = 1000;
        SetClock(&Clock);
    }

    bool SearchForFlarmInfo(uint32_t uiId, sFlarmNet& rOut) override
    {
        if (uiId != uiKnownId) {
            return false;
        }
        rOut.Clear();
        rOut.m_uiId = uiId;
        std::memcpy(rOut.m_acCallsign, "AB12", 4);
        return true;
    }

    static uint32_t Clock() { return s_uiNow; }

    // Access to the hub's state for the tests.
    using model::AbstractModel::UpdateDemoData;
    using model::AbstractModel::UpdateDemoFlarm;
    using model::AbstractModel::UpdateDemoFlarmPosition;
    using model::AbstractModel::UpdateTime;
    int32_t& Counter() { return m_iCounter; }
    void DetachSettings() { m_pSettings = nullptr; }
    void SetFlarmFlag(bool b) { m_bFlarm = b; }
    PFLAA& Slot(int i) { return m_aPFLAA[i]; }
    model::StatusGPS GpsStatus() const { return m_eGPS; }
    const char* Airspace() const { return m_acASP; }
    float DemoLongitude() const { return m_fDemoLongitude; }
    float DemoLatitude() const { return m_fDemoLatitude; }
    float AoA() const { return m_fAoA; }
    const model::FinalGlideBase& GlideTsk() const { return m_finalGlideTsk; }

    MemorySettings settings;
    uint32_t uiKnownId = 0xFFFFFFFE;

    static inline uint32_t s_uiNow = 1000;
};

}  // namespace navtest
