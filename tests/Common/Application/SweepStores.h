// The stores' common set-ups for the fault sweeps.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/Logbook.h"
#include "Common/Application/Settings.h"

namespace sweepstores {

// The settings store's start: system files, the active profile, the glider list.
inline void StartSettings() {
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(s.GetSystem().GetActiveUserIndex(), false, nullptr, true));
    if (s.GetSelectableGliderCount() > 0) {
        set::GliderExtended g;
        ASSERT_TRUE(s.GetSelectableGlider(0, &g));
    }
}

inline igclogger::FlightInfo Flight(const char* pcIgc, uint32_t uiTakeOff) {
    igclogger::FlightInfo info;
    info.Clear();
    std::strncpy(info.acIGCFileName, pcIgc, sizeof info.acIGCFileName - 1);
    info.uiDate = 2460385;
    info.uiTakeOff = uiTakeOff;
    std::memcpy(info.acName, "Anna", 5);
    return info;
}

// A logbook of the flights 51HXABC1 and 51HXABC2.
inline void AddTwoFlights(igclogger::Logbook& rBook) {
    igclogger::FlightInfo first = Flight("51HXABC1", 36000);
    igclogger::FlightInfo second = Flight("51HXABC2", 40000);
    ASSERT_TRUE(rBook.AddFlight(first));
    ASSERT_TRUE(rBook.AddFlight(second));
}

}  // namespace sweepstores
