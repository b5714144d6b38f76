// The stores' common set-ups for the fault sweeps.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/FileManager.h"
#include "Common/Application/KmlExport.h"
#include "Common/Application/Logbook.h"
#include "Common/Application/Settings.h"
#include "Common/Application/UpdatePackage.h"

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

// An IGC flight of five fixes.
inline std::string FiveFixes() {
    std::string sFlight;
    for (int i = 0; i < 5; ++i) {
        sFlight += "B10150" + std::to_string(i) + "46123" + std::to_string(10 + i) + "N01412345EA0051200567\r\n";
    }
    return sFlight;
}

// Copies the flight F1 to the card; true when it was copied whole.
inline bool CopyFlightF1() {
    core::FileManager fm;
    if (!fm.CopyFlight("F1")) {
        return false;
    }
    for (int i = 0; i < 100 && fm.IsTransfer(); ++i) {
        fm.CopyNextBatch();
    }
    return !fm.IsTransfer() && !fm.HasTransferFailed();
}

// Exports the flight F1 as KML to the card; true when it was exported whole.
inline bool ExportKmlF1() {
    core::KmlExport kml;
    char acPilot[] = "Anna";
    char acReg[] = "D-1234";
    if (!kml.CopyKML("F1", 2460385, 36000, 40000, acPilot, acReg, 0, 0, 0, 0)) {
        return false;
    }
    while (kml.IsRunning()) {
        kml.CopyNextBatchKML();
    }
    return !kml.HasFailed();
}

// Unpacks the package 1:/update.bin; true when it was installed whole.
inline bool UnpackUpdate() {
    update::UpdatePackage pkg;
    if (!pkg.Start("1:/update.bin")) {
        return false;
    }
    for (int i = 0; i < 100 && pkg.IsRunning(); ++i) {
        pkg.Step();
    }
    return pkg.GetState() == update::UpdatePackage::sDone;
}

}  // namespace sweepstores
