// Every writer, with a link planted under the name of its temporary file after
// its store has opened: a symbolic link to another file of the same volume,
// or a hard link to a file outside the volumes. The save replaces the link by
// a file of its own and never writes through it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Common/Application/AirfieldContainer.h"
#include "Common/Application/FileManager.h"
#include "Common/Application/FlarmCustom.h"
#include "Common/Application/Logbook.h"
#include "Common/Application/Settings.h"
#include "Common/Application/UpdatePackage.h"
#include "Common/Fat/Fat.h"
#include "simulator/SimpleLogger.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/UpdatePackageFiles.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using volumetest::Pattern;
using volumetest::ReadHost;
using volumetest::WriteHost;

// An opened store: its save, and the host path of the temporary file that
// save writes (relative to the work folder).
struct Opened {
    std::function<bool()> save;
    std::string sTemp;
};

struct Writer {
    const char* pcName;
    std::function<Opened()> open;
};

// A flight the recorder holds, for the copies to the card.
void PutFlight() {
    WriteHost("internal/FLIGHTS/51HQ0001.igc", "AXXX001\r\nB1015004612345N01412345EA0051200567\r\n");
}

// Steps the file manager until its transfer ends; true when it did not fail.
bool RunTransfer(core::FileManager& fm) {
    for (int i = 0; i < 1000 && fm.IsTransfer(); ++i) {
        fm.Process();
        fm.CopyNextBatchKML();
    }
    return !fm.IsTransfer() && !fm.HasTransferFailed();
}

Opened OpenSettings() {
    auto apSettings = std::make_shared<set::Settings>();
    EXPECT_TRUE(apSettings->ReadSystem(true));
    return {[apSettings] {
                apSettings->GetSystem().SetQnh(1030.0f);
                return apSettings->WriteSystem(false, false);
            },
            "internal/SYSTEM/system.set.tmp"};
}

Opened OpenProfileExport() {
    auto apSettings = std::make_shared<set::Settings>();
    EXPECT_TRUE(apSettings->ReadSystem(true));
    EXPECT_TRUE(apSettings->ReadUser(0, false, nullptr, true));
    apSettings->GetUser().GetPilot().SetName("Anna");
    apSettings->GetUser().GetPilot().SetSurname("Berg");
    char acExport[64] = {};
    apSettings->GetExportUserFilename(acExport);
    return {[apSettings] { return apSettings->WriteUser(0, true, false); },
            std::string("external/") + (acExport + 3) + ".tmp"};
}

Opened OpenFlarmUserList() {
    auto apUsers = std::make_shared<FlarmCustom>();
    return {[apUsers] {
                sFlarmNet rec;
                rec.Clear();
                rec.m_uiId = 0xA;
                std::strcpy(rec.m_acCallsign, "AA");
                return apUsers->Update(0xA, rec);
            },
            "internal/FLARM/USER.net.tmp"};
}

Opened OpenCopy() {
    WriteHost("internal/src.bin", Pattern(1500));
    return {[] { return fat::Copy("0:/src.bin", "1:/dst.bin") == FR_OK; }, "external/dst.bin.tmp"};
}

Opened OpenAirfieldDatabase() {
    auto apAirfields = std::make_shared<data::AirfieldContainer>();
    apAirfields->Load("0:/APT/base.dat", data::aiftQKA, nullptr);
    return {[apAirfields] {
                data::Airfield af;
                af.Set("HILLTOP", 0.25f, 0.8f, 504.0f);
                *apAirfields << af;
                return apAirfields->Save("0:/APT/base.dat");
            },
            "internal/APT/base.dat.tmp"};
}

Opened OpenFlightCopy() {
    PutFlight();
    auto apFiles = std::make_shared<core::FileManager>();
    return {[apFiles] { return apFiles->CopyFlight("51HQ0001") && RunTransfer(*apFiles); }, "external/51HQ0001.IGC.tmp"};
}

Opened OpenKmlExport() {
    PutFlight();
    auto apFiles = std::make_shared<core::FileManager>();
    return {[apFiles] {
                char acPilot[] = "Anna";
                char acReg[] = "D-1234";
                return apFiles->CopyKML("51HQ0001", 2460385, 36900, 43200, acPilot, acReg, 32, -5, 150, 1200) &&
                       RunTransfer(*apFiles);
            },
            "external/51HQ0001.KML.tmp"};
}

Opened OpenUpdatePackage() {
    WriteHost("external/update.bin", updatetest::BuildPackage({{"/NEW/a.bin", Pattern(1200)}}));
    auto apPackage = std::make_shared<update::UpdatePackage>();
    fs::create_directories("internal/UPDSTAGE");  // the staging folder another run left
    return {[apPackage] {
                if (!apPackage->Start("1:/update.bin")) {
                    return false;
                }
                for (int i = 0; i < 100 && apPackage->IsRunning(); ++i) {
                    apPackage->Step();
                }
                return apPackage->GetState() == update::UpdatePackage::sDone;
            },
            "internal/UPDSTAGE/1.tmp"};
}

Opened OpenLogbookRemoval() {
    auto apBook = std::make_shared<igclogger::Logbook>();
    for (uint32_t ui = 0; ui < 2; ++ui) {
        igclogger::FlightInfo f;
        f.Clear();
        std::snprintf(f.acIGCFileName, sizeof f.acIGCFileName, "51HQ000%u", unsigned(ui + 1));
        EXPECT_TRUE(apBook->AddFlight(f));
    }
    return {[apBook] { return apBook->RemoveFlight(0) == igclogger::Logbook::rRemoved; }, "internal/LOGGER/tmpLB.qkb"};
}

Opened OpenRecorderState() {
    auto apBook = std::make_shared<igclogger::Logbook>();
    return {[apBook] {
                igclogger::LoggerInfo info;
                info.Clear();
                info.byDailyFlightNr = 2;
                return apBook->WriteLoggerInfo(info);
            },
            "internal/LOGGER/logger.qkb.tmp"};
}

Opened OpenSimulatorLogbook() {
    auto apLogger = std::make_shared<model::SimpleLogger>();
    return {[apLogger] { return apLogger->AddNewFlightToLogbook(2460385, 36000, 3600); }, "internal/logData.tmp"};
}

const Writer c_aWriters[] = {
    {"settings file", OpenSettings},
    {"profile export", OpenProfileExport},
    {"FLARM user list", OpenFlarmUserList},
    {"copy of a file", OpenCopy},
    {"airfield database", OpenAirfieldDatabase},
    {"flight copy", OpenFlightCopy},
    {"KML export", OpenKmlExport},
    {"update package", OpenUpdatePackage},
    {"logbook removal", OpenLogbookRemoval},
    {"recorder state", OpenRecorderState},
    {"simulator logbook", OpenSimulatorLogbook},
};

// The volume folder ("internal" or "external") a host path lies in.
std::string VolumeOf(const std::string& sHost) { return sHost.substr(0, sHost.find('/')); }

// Plants a link at sTemp to a file of 5000 bytes; the linked file.
typedef fs::path (*PlantLink)(const fs::path& work, const std::string& sTemp);

// A symbolic link to another file of the same volume.
fs::path PlantSymbolicLink(const fs::path& work, const std::string& sTemp) {
    const fs::path victim = work / VolumeOf(sTemp) / "KEEP/VICTIM.IGC";
    WriteHost(victim, Pattern(5000));
    fs::create_symlink(victim, sTemp);
    return victim;
}

// A hard link to a file outside the volumes.
fs::path PlantHardLink(const fs::path& work, const std::string& sTemp) {
    const fs::path outside = work / "outside.bin";
    WriteHost(outside, Pattern(5000));
    fs::create_hard_link(outside, sTemp);
    return outside;
}

TEST(TemporaryLink, ALinkPlantedAfterTheStoreOpenedIsReplacedNotWrittenThrough) {
    const struct {
        const char* pcName;
        PlantLink pfnPlant;
    } aLinks[] = {{"symbolic link in the volume", PlantSymbolicLink}, {"hard link to a file outside", PlantHardLink}};
    for (const auto& link : aLinks) {
        for (const Writer& w : c_aWriters) {
            SCOPED_TRACE(std::string(w.pcName) + ", " + link.pcName);
            testsupport::TempWorkDir dir;
            const Opened opened = w.open();
            fs::create_directories(fs::path(opened.sTemp).parent_path());
            const fs::path linked = link.pfnPlant(dir.Path(), opened.sTemp);

            EXPECT_TRUE(opened.save());
            EXPECT_EQ(ReadHost(linked), Pattern(5000));
            EXPECT_EQ(fs::hard_link_count(linked), 1u);
            EXPECT_FALSE(volumetest::HostExists(opened.sTemp));
        }
    }
}

// A folder under the temporary's name fails the save, told, and stays.
TEST(TemporaryLink, AFolderInTheTemporarysPlaceFailsTheSave) {
    for (const Writer& w : c_aWriters) {
        SCOPED_TRACE(w.pcName);
        testsupport::TempWorkDir dir;
        const Opened opened = w.open();
        fs::create_directories(opened.sTemp);
        WriteHost(fs::path(opened.sTemp) / "inside.txt", "keep");
        EXPECT_FALSE(opened.save());
        EXPECT_EQ(ReadHost(fs::path(opened.sTemp) / "inside.txt"), "keep");
    }
}

}  // namespace
