// The settings store as the device model runs it, on the clock of the test, and the
// names and faults the service tests use.
#pragma once

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "Common/Application/Settings.h"

namespace storetest {

inline std::string UserFile(unsigned uiSlot) {
    return "internal/USERS/" + std::to_string(uiSlot) + ".user";
}

// The milliseconds of the test's clock.
inline uint32_t g_uiNow = 0;
inline uint32_t TestClock() {
    return g_uiNow;
}

// The store with the clock of the test, its read state in view.
class ServiceSettings : public set::Settings {
public:
    ServiceSettings() { SetClock(&TestClock); }
    // One service pass.
    void Pass() {
        g_uiNow += 1001;
        Process(true);
    }
    const set::RecordState& Records() const { return m_records; }
};

struct StoredPilot {
    const char* pcName;
    const char* pcSurname;
    float fMass;
    float fBallast;
};

// The profile of bySlot read into s, with the pilot's names and masses and the reserve
// 300 m + bySlot.
inline void TakePilot(set::Settings& s, uint8_t bySlot, const StoredPilot& stored) {
    ASSERT_TRUE(s.ReadUser(bySlot, false, nullptr, true));
    settings::Pilot& pilot = s.GetUser().GetPilot();
    pilot.SetName(stored.pcName);
    pilot.SetSurname(stored.pcSurname);
    pilot.GetMass().SetPilot(stored.fMass);
    pilot.GetMass().SetBallast(stored.fBallast);
    s.GetUser().SetReserve(300.0f + bySlot);
}

// A FIFO at sPath: there, and never readable.
inline void MakeFifo(const std::string& sPath) {
    std::filesystem::remove(sPath);
    ASSERT_EQ(::mkfifo(sPath.c_str(), 0666), 0) << sPath;
}

}  // namespace storetest
