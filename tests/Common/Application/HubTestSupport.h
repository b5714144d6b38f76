// A hub with settings attached, for the hub tests: the settings service
// without files, and a hub that opens its protected state to the tests.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractModel.h"
#include "support/MemorySettings.h"
#include "support/TestHub.h"

namespace hubtest {

using TestSettings = testsupport::MemorySettings;

// A clock the tests move by hand.
struct TestClock {
    static inline uint32_t s_uiNow = 1000;
    static uint32_t Now() { return s_uiNow; }
};

class TestHub : public testsupport::TestHub {
public:
    // Settings attached (null leaves the hub without any).
    explicit TestHub(set::AbstractSettings* pSettings) : testsupport::TestHub(pSettings)
    {
        m_navigationInfo.SetSettings(pSettings);
    }

    void UseTestClock() { SetClock(&TestClock::Now); }

    void UpdateGPSPosition() override { ++m_iGpsPositionCalls; }
    void UpdateGPSStatus() override { ++m_iGpsStatusCalls; }

    int m_iGpsPositionCalls = 0;
    int m_iGpsStatusCalls = 0;
};

}  // namespace hubtest
