// Every writer, with each of its writes, flushes, renames and closes failing
// in turn: the last good copy stays and the failure is reported.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/AirfieldContainer.h"
#include "Common/Application/FlarmCustom.h"
#include "Common/Application/KmlExport.h"
#include "Common/Application/Logbook.h"
#include "Common/Application/Settings.h"
#include "Common/Application/UpdatePackage.h"
#include "Common/Application/Utf8Map.h"
#include "simulator/SimpleLogger.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"
#include "tests/Common/Application/UpdatePackageFiles.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

using storagetest::Files;
using storagetest::Restore;
using storagetest::Snapshot;
using storagetest::SweepWriteFaults;

class WriteFaultSweep : public ::testing::Test {
protected:
    // The state left by setting up, restored before every run.
    void Keep() { m_good = Snapshot(m_dir.Path()); }
    void Back() { Restore(m_dir.Path(), m_good); }
    void Sweep(const std::function<void()>& prepare, const std::function<bool()>& act,
               const std::function<void(bool)>& check = nullptr) {
        SweepWriteFaults(
            m_dir.Path(),
            [&] {
                Back();
                prepare();
            },
            act, check);
    }

    testsupport::TempWorkDir m_dir;
    Files m_good;
};

igclogger::FlightInfo Flight(const char* pcIgc, uint32_t uiTakeOff) {
    igclogger::FlightInfo info;
    info.Clear();
    std::strncpy(info.acIGCFileName, pcIgc, sizeof info.acIGCFileName - 1);
    info.uiDate = 2460385;
    info.uiTakeOff = uiTakeOff;
    std::memcpy(info.acName, "Anna", 5);
    return info;
}

TEST_F(WriteFaultSweep, SettingsAndTheirBackups) {
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
    }
    Keep();
    std::unique_ptr<set::Settings> apSettings;
    Sweep(
        [&] {
            apSettings.reset(new set::Settings);
            ASSERT_TRUE(apSettings->ReadSystem(true));
            apSettings->GetSystem().SetQnh(1030.0f);
            apSettings->GetGlider().SetPolarIndex(7);
            apSettings->GetNavigation().SetTaskTime(99);
        },
        [&] { return apSettings->WriteSystem(false, false); },
        [&](bool) {
            // A restart reads the old or the new values, never the defaults.
            set::Settings again;
            ASSERT_TRUE(again.ReadSystem(true));
            const float fQnh = again.GetSystem().GetQnh();
            EXPECT_TRUE(fQnh == 1030.0f || fQnh == set::Settings().GetSystem().GetQnh()) << fQnh;
            Back();
        });
}

TEST_F(WriteFaultSweep, ProfilesAndTheUserList) {
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        s.GetUser().GetPilot().SetName("Anna");
        ASSERT_TRUE(s.WriteUser(0, false, false));
    }
    Keep();
    std::unique_ptr<set::Settings> apSettings;
    Sweep(
        [&] {
            apSettings.reset(new set::Settings);
            ASSERT_TRUE(apSettings->ReadSystem(true));
            ASSERT_TRUE(apSettings->ReadUser(0, false, nullptr, true));
            apSettings->GetUser().GetPilot().SetName("Berta");
            apSettings->GetUser().SetReserve(321.0f);
        },
        [&] { return apSettings->WriteUser(0, false, false); });
}

TEST_F(WriteFaultSweep, FlarmUserList) {
    {
        FlarmCustom user;
        sFlarmNet a;
        a.Clear();
        a.m_uiId = 0xA;
        std::strcpy(a.m_acCallsign, "AA");
        ASSERT_TRUE(user.Update(0xA, a));
    }
    Keep();
    sFlarmNet b;
    b.Clear();
    b.m_uiId = 0xB;
    std::strcpy(b.m_acCallsign, "BB");
    Sweep([] {}, [&] { return FlarmCustom().Update(0xB, b); });
    sFlarmNet a2;
    a2.Clear();
    a2.m_uiId = 0xA;
    std::strcpy(a2.m_acCallsign, "A2");
    Sweep([] {}, [&] { return FlarmCustom().Update(0xA, a2); });
}

TEST_F(WriteFaultSweep, Logbook) {
    {
        igclogger::Logbook book;
        igclogger::FlightInfo first = Flight("51HXABC1", 36000);
        igclogger::FlightInfo second = Flight("51HXABC2", 40000);
        ASSERT_TRUE(book.AddFlight(first));
        ASSERT_TRUE(book.AddFlight(second));
        volumetest::WriteHost(m_dir.Path() / "internal/FLIGHTS/51HXABC1.IGC", "first flight");
    }
    Keep();
    Sweep([] {},
          [] {
              igclogger::FlightInfo third = Flight("51HXABC3", 43000);
              return igclogger::Logbook().AddFlight(third);
          });
    Sweep([] {},
          [] {
              igclogger::FlightInfo landed = Flight("51HXABC2", 40000);
              landed.uiLanding = 45000;
              landed.uiMaxALT = 1500;
              return igclogger::Logbook().EndFlight(landed);
          });
    Sweep([] {}, [] { return igclogger::Logbook().RemoveFlight(0); });
}

TEST_F(WriteFaultSweep, RecorderState) {
    igclogger::LoggerInfo info;
    info.Clear();
    info.jdLastLogFileDate = 2460385;
    info.byDailyFlightNr = 1;
    ASSERT_TRUE(igclogger::Logbook().WriteLoggerInfo(info));
    Keep();
    Sweep([] {},
          [] {
              igclogger::LoggerInfo next;
              next.Clear();
              next.jdLastLogFileDate = 2460386;
              next.byDailyFlightNr = 2;
              next.byIsFlying = 1;
              return igclogger::Logbook().WriteLoggerInfo(next);
          });
}

TEST_F(WriteFaultSweep, SimulatorLogbook) {
    {
        model::SimpleLogger logger;
        logger.AddNewFlightToLogbook(2460385, 36000, 3600);
    }
    Keep();
    Sweep([] {},
          [] {
              model::SimpleLogger logger;
              logger.ReadData();
              logger.AddNewFlightToLogbook(2460386, 40000, 1800);  // stores, without a result
              return logger.Burn();
          });
}

TEST_F(WriteFaultSweep, CharacterMap) {
    {
        parse::Utf8Map map("utf8.xml");
        map.Update(0xC3A9, "e");
        ASSERT_TRUE(map.Sync());
    }
    Keep();
    std::unique_ptr<parse::Utf8Map> apMap;
    Sweep(
        [&] {
            apMap.reset(new parse::Utf8Map("utf8.xml"));
            apMap->Update(0xC2A0, " ");
        },
        [&] { return apMap->Sync(); },
        [&](bool) {
            apMap.reset();  // its own save at the end is undisturbed
            parse::Utf8Map again("utf8.xml");
            EXPECT_STREQ(again.Find(0xC3A9, "").m_achMap, "e");
        });
}

TEST_F(WriteFaultSweep, AirfieldDatabase) {
    data::AirfieldContainer airfields;
    for (int i = 0; i < 3; ++i) {
        airfields << data::Airfield(("Field " + std::to_string(i)).c_str(), "LJXX", 46.0f + float(i), 14.0f, 300.0f,
                                    route::cSI, 123.5f, 9, data::Airfield::stGrass, 0);
    }
    ASSERT_TRUE(airfields.Save("0:/APT/airfields.dat"));
    Keep();
    airfields << data::Airfield("Another", "LJYY", 45.0f, 15.0f, 200.0f, route::cSI, 122.5f, 27,
                                data::Airfield::stPaved, 0);
    Sweep([] {}, [&] { return airfields.Save("0:/APT/airfields.dat"); },
          [](bool bOk) {
              data::AirfieldContainer loaded;
              EXPECT_TRUE(loaded.Load("0:/APT/airfields.dat", data::aiftQKA, nullptr));
              EXPECT_EQ(loaded.GetCount(), bOk ? 4 : 3);
          });
}

TEST_F(WriteFaultSweep, UpdateUnpacking) {
    volumetest::WriteHost(m_dir.Path() / "internal/SYSTEM/a.bin", "old a");
    volumetest::WriteHost(m_dir.Path() / "internal/b.bin", "old b");
    volumetest::WriteHost(m_dir.Path() / "external/update.bin",
                          updatetest::BuildPackage({{"/SYSTEM/a.bin", volumetest::Pattern(1500)},
                                                    {"/b.bin", "new b"},
                                                    {"/SYSTEM/NEW/c.bin", "new c"}}));
    Keep();
    Sweep([] {},
          [] {
              update::UpdatePackage pkg;
              if (!pkg.Start("1:/update.bin")) {
                  return false;
              }
              for (int i = 0; i < 100 && pkg.IsRunning(); ++i) {
                  pkg.Step();
              }
              return pkg.GetState() == update::UpdatePackage::sDone;
          });
}

TEST_F(WriteFaultSweep, KmlExport) {
    std::string sFlight;
    for (int i = 0; i < 5; ++i) {
        sFlight += "B10150" + std::to_string(i) + "46123" + std::to_string(10 + i) + "N01412345EA0051200567\r\n";
    }
    volumetest::WriteHost(m_dir.Path() / "internal/FLIGHTS/F1.IGC", sFlight);
    volumetest::WriteHost(m_dir.Path() / "external/F1.KML", "an earlier export");
    Keep();
    Sweep([] {},
          [] {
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
          });
}

}  // namespace
