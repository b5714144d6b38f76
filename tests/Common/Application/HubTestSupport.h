// A hub with settings attached, for the hub tests: the settings service
// without files, and a hub that opens its protected state to the tests.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractModel.h"
#include "support/MemorySettings.h"

namespace hubtest {

using TestSettings = testsupport::MemorySettings;

// A clock the tests move by hand.
struct TestClock {
    static inline uint32_t s_uiNow = 1000;
    static uint32_t Now() { return s_uiNow; }
};

class TestHub : public model::AbstractModel {
public:
    // Settings attached (null leaves the hub without any).
    explicit TestHub(set::AbstractSettings* pSettings)
    {
        m_pSettings = pSettings;
        m_navigationInfo.SetSettings(pSettings);
    }

    void UseTestClock() { SetClock(&TestClock::Now); }

    void UpdateGPSPosition() override { ++m_iGpsPositionCalls; }
    void UpdateGPSStatus() override { ++m_iGpsStatusCalls; }

    using model::AbstractModel::m_aPFLAA;
    using model::AbstractModel::m_aPFLAU;
    using model::AbstractModel::m_bBeep;
    using model::AbstractModel::m_eState;
    using model::AbstractModel::m_finalGlideApt;
    using model::AbstractModel::m_finalGlideNrst;
    using model::AbstractModel::m_finalGlideTp;
    using model::AbstractModel::m_finalGlideTsk;
    using model::AbstractModel::m_iCounter;
    using model::AbstractModel::m_iDBFileTransferProgress;
    using model::AbstractModel::m_iFlarmCount;
    using model::AbstractModel::m_iLoadFileIndex;
    using model::AbstractModel::m_iLoadPercent;
    using model::AbstractModel::m_iSendMailProgress;
    using model::AbstractModel::m_bLoadAllDataBase;
    using model::AbstractModel::m_uiNavigationTime;
    using model::AbstractModel::m_fBackupBatteryVoltage;
    using model::AbstractModel::m_fCurrentElevation;
    using model::AbstractModel::m_pVoice;
    using model::AbstractModel::m_bFlarm;
    using model::AbstractModel::m_eGPS;

    int m_iGpsPositionCalls = 0;
    int m_iGpsStatusCalls = 0;
};

}  // namespace hubtest
