// Every writer, with each of its writes, flushes, forces, renames, closes and
// folder forces failing in turn: each file is the last good copy or the new
// one, complete, and the failure is reported. And the same writers crashing
// before each of those steps: after the next start each file is the old or
// the new one and no temporary file is left.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/AirfieldContainer.h"
#include "Common/Application/FileManager.h"
#include "Common/Application/FlarmCustom.h"
#include "Common/Application/KmlExport.h"
#include "Common/Application/Logbook.h"
#include "Common/Application/Settings.h"
#include "Common/Application/UpdatePackage.h"
#include "Common/Application/Utf8Map.h"
#include "simulator/SimpleLogger.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"
#include "tests/Common/Application/SweepStores.h"
#include "tests/Common/Application/UpdatePackageFiles.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

using storagetest::Files;
using storagetest::Restore;
using storagetest::Snapshot;
using storagetest::SweepCrashes;
using storagetest::SweepWriteFaults;
using sweepstores::AddTwoFlights;
using sweepstores::Flight;
using sweepstores::StartSettings;

// Fixture for fault and crash sweeps over a temporary work folder. A test builds its starting
// files and calls Keep; every later run of Sweep or Crashes first returns to that kept state, then
// runs prepare and act.
class WriteFaultSweep : public ::testing::Test {
protected:
    // The state left by setting up, restored before every run.
    void Keep() { m_good = Snapshot(m_dir.Path()); }
    // Keep must run before the first Sweep or Crashes, because every run restores m_good; a test
    // that changes its starting files calls Keep again before the next sweep.
    void Back() { Restore(m_dir.Path(), m_good); }
    // Runs act once for each injected storage fault, each time after Back and prepare; check, when
    // given, gets act's result, and bReported is passed on to SweepWriteFaults to say whether act
    // must report the fault as a failure.
    void Sweep(const std::function<void()>& prepare, const std::function<bool()>& act,
               const std::function<void(bool)>& check = nullptr, bool bReported = true) {
        SweepWriteFaults(
            m_dir.Path(),
            [&] {
                Back();
                prepare();
            },
            act, check, bReported);
    }
    // restart() is the next start of the stores act() writes to.
    void Crashes(const std::function<void()>& prepare, const std::function<bool()>& act,
                 const std::function<void()>& restart) {
        // Each crash run also starts from the kept files; restart then plays the next program
        // start, which has to leave each file old or new with no temporary files.
        SweepCrashes(
            m_dir.Path(),
            [&] {
                Back();
                prepare();
            },
            act, restart);
    }

    // Host folder whose internal/ and external/ subfolders the tests read and write directly.
    testsupport::TempWorkDir m_dir;
    // Snapshot taken by Keep.
    Files m_good;
};

// Changes values in the system, glider and navigation groups, so a single WriteSystem call has to
// keep all of them consistent.
TEST_F(WriteFaultSweep, SettingsAndTheirBackups) {
    StartSettings();  // the files a start makes
    Keep();
    std::unique_ptr<set::Settings> apSettings;
    const auto prepare = [&] {
        // A new Settings for each run, because each run starts from restored files and must read
        // them again.
        apSettings.reset(new set::Settings);
        ASSERT_TRUE(apSettings->ReadSystem(true));
        apSettings->GetSystem().SetQnh(1030.0f);
        apSettings->GetGlider().SetPolarIndex(7);
        apSettings->GetNavigation().SetTaskTime(99);
    };
    const auto act = [&] { return apSettings->WriteSystem(false, false); };
    // StartSettings, the same call that made the starting files, serves as the restart.
    Crashes(prepare, act, StartSettings);
    Sweep(
        prepare, act,
        [&](bool) {
            // A restart reads the old or the new values, never the defaults.
            set::Settings again;
            ASSERT_TRUE(again.ReadSystem(true));
            const float fQnh = again.GetSystem().GetQnh();
            // StartSettings wrote the starting files, so the old QNH is the default one; comparing
            // against a default Settings therefore checks for the old value.
            EXPECT_TRUE(fQnh == 1030.0f || fQnh == set::Settings().GetSystem().GetQnh()) << fQnh;
            Back();
        });
}

// Reading a damaged file keeps a copy of it in CORRUPTED and restores it from
// its backup, both best effort: whatever fails, no file is half written.
TEST_F(WriteFaultSweep, CopiesOfDamagedFiles) {
    {
        // Saves polar index 7, so glider.set and its backup hold that value before the damage.
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        s.GetGlider().SetPolarIndex(7);
        ASSERT_TRUE(s.WriteSystem(false, false));
    }
    std::string sGlider = volumetest::ReadHost(m_dir.Path() / "internal/SYSTEM/glider.set");
    // XORs one byte with 0x55, leaving glider.set damaged so that every read has to keep a copy
    // and fall back.
    sGlider[10] = char(sGlider[10] ^ 0x55);
    volumetest::WriteHost(m_dir.Path() / "internal/SYSTEM/glider.set", sGlider);
    Keep();
    // Each read draws 4242, 4243, ...
    static uint32_t s_uiDrawn = 0;
    const auto read = [] {
        set::Settings s;
        // Reset before each read, so every read, restarts included, draws the same numbers from
        // 4242 on.
        s_uiDrawn = 0;
        s.SetRandomSource([] { return 4242u + s_uiDrawn++; });
        // A read counts as a success only if it returns true and the polar index 7 came back from
        // the backup.
        return s.ReadSystem(true) && s.GetGlider().GetPolarIndex() == 7;
    };
    Crashes([] {}, read, [&] {
        EXPECT_TRUE(read());
        // A crash after the copy was kept: the restart keeps another of the same file.
        const std::filesystem::path second = m_dir.Path() / "internal/CORRUPTED/4243_glider.set";
        if (volumetest::HostExists(second)) {
            EXPECT_EQ(volumetest::ReadHost(second), sGlider);
            std::filesystem::remove(second);
        }
    });
    // bReported is false: the read still succeeds when keeping the copy or restoring fails, so act
    // is not expected to report those faults.
    Sweep([] {}, read,
          [&](bool) {
              set::Settings again;
              ASSERT_TRUE(again.ReadSystem(true));
              EXPECT_EQ(again.GetGlider().GetPolarIndex(), 7);
              Back();
          },
          false);

    // The copies handed to the external volume, the files sound again.
    Back();
    // Leaves the files as a successful read does, before the extra copies are added.
    ASSERT_TRUE(read());
    // Two copies wait in the internal CORRUPTED folder; nav.set also has an older copy of the same
    // name on the external volume, so CopyCorrupted meets a target that already exists.
    volumetest::WriteHost(m_dir.Path() / "internal/CORRUPTED/1_system.set", volumetest::Pattern(1292));
    volumetest::WriteHost(m_dir.Path() / "internal/CORRUPTED/2_nav.set", volumetest::Pattern(1944));
    volumetest::WriteHost(m_dir.Path() / "external/CORRUPTED/2_nav.set", "an earlier copy");
    Keep();
    // No check is given, so the sweep's own file checks are the only ones.
    const auto copy = [] { return set::Settings().CopyCorrupted(); };
    Sweep([] {}, copy);
    Crashes([] {}, copy, [] { EXPECT_TRUE(set::Settings().ReadSystem(true)); });
}

// Pilot Anna is saved in slot 0 first, so each run overwrites an existing profile with Berta and a
// new reserve.
TEST_F(WriteFaultSweep, ProfilesAndTheUserList) {
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        s.GetUser().GetPilot().SetName("Anna");
        ASSERT_TRUE(s.WriteUser(0, false, false));
    }
    StartSettings();  // the list ends with the first free slot again
    Keep();
    std::unique_ptr<set::Settings> apSettings;
    const auto prepare = [&] {
        // Each run reads the system settings and profile 0 again from the restored files before
        // changing them.
        apSettings.reset(new set::Settings);
        ASSERT_TRUE(apSettings->ReadSystem(true));
        ASSERT_TRUE(apSettings->ReadUser(0, false, nullptr, true));
        apSettings->GetUser().GetPilot().SetName("Berta");
        apSettings->GetUser().SetReserve(321.0f);
    };
    const auto act = [&] { return apSettings->WriteUser(0, false, false); };
    Sweep(prepare, act);
    Crashes(prepare, act, StartSettings);
}

// A start whose list of pilots gives a missing slot before a pilot the defaults.
TEST_F(WriteFaultSweep, AUserListThatFillsAMissingSlot) {
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        // Fills slots 0 to 2, with Clara in slot 2.
        for (uint8_t ui = 0; ui < 3; ++ui) {
            ASSERT_TRUE(s.ReadUser(ui, false, nullptr, true));
            s.GetUser().GetPilot().SetName(ui == 2 ? "Clara" : "Anna");
            ASSERT_TRUE(s.WriteUser(ui, false, false));
        }
    }
    // Deleting slot 1's profile and its backup leaves a hole before a pilot.
    for (const char* pcFile : {"internal/USERS/1.user", "internal/USERS/1.userb"}) {
        ASSERT_TRUE(std::filesystem::remove(m_dir.Path() / pcFile));
    }
    Keep();
    const auto act = [] {
        set::Settings s;
        // Four entries are expected: slots 0 to 2, with slot 1 refilled from the defaults, plus
        // the first free slot that ends the list.
        return s.ReadSystem(true) && s.ReadUser(0, false, nullptr, true) && s.GetUsersCount() == 4;
    };
    Sweep([] {}, act);
    Crashes([] {}, act, StartSettings);
}

// One entry, id 0xA, exists before each run; the sweeps first add a second id and then replace the
// callsign of the existing one.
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
    // Constructing a FlarmCustom is the restart.
    const auto start = [] { FlarmCustom user; };
    Sweep([] {}, [&] { return FlarmCustom().Update(0xB, b); });
    Crashes([] {}, [&] { return FlarmCustom().Update(0xB, b); }, start);
    sFlarmNet a2;
    a2.Clear();
    a2.m_uiId = 0xA;
    std::strcpy(a2.m_acCallsign, "A2");
    Sweep([] {}, [&] { return FlarmCustom().Update(0xA, a2); });
    Crashes([] {}, [&] { return FlarmCustom().Update(0xA, a2); }, start);
}

// Two flights and the first flight's file on disk make up the starting state.
TEST_F(WriteFaultSweep, Logbook) {
    {
        igclogger::Logbook book;
        AddTwoFlights(book);
        volumetest::WriteHost(m_dir.Path() / "internal/FLIGHTS/51HXABC1.IGC", "first flight");
    }
    Keep();
    const auto add = [] {
        igclogger::FlightInfo third = Flight("51HXABC3", 43000);
        return igclogger::Logbook().AddFlight(third);
    };
    const auto end = [] {
        igclogger::FlightInfo landed = Flight("51HXABC2", 40000);
        landed.uiLanding = 45000;
        landed.uiMaxALT = 1500;
        return igclogger::Logbook().EndFlight(landed);
    };
    // A removal counts as a success only when it returns rRemoved.
    const auto remove = [] { return igclogger::Logbook().RemoveFlight(0) == igclogger::Logbook::rRemoved; };
    // Add, end and remove are each swept from the same kept logbook; the restart only constructs a
    // Logbook.
    for (const std::function<bool()>& act :
         {std::function<bool()>(add), std::function<bool()>(end), std::function<bool()>(remove)}) {
        Sweep([] {}, act);
        Crashes([] {}, act, [] { igclogger::Logbook book; });
    }
}

// The whole recorder state changes at once: date, daily flight number and flying flag.
TEST_F(WriteFaultSweep, RecorderState) {
    igclogger::LoggerInfo info;
    info.Clear();
    info.jdLastLogFileDate = 2460385;
    info.byDailyFlightNr = 1;
    ASSERT_TRUE(igclogger::Logbook().WriteLoggerInfo(info));
    Keep();
    const auto write = [] {
        igclogger::LoggerInfo next;
        next.Clear();
        next.jdLastLogFileDate = 2460386;
        next.byDailyFlightNr = 2;
        next.byIsFlying = 1;
        return igclogger::Logbook().WriteLoggerInfo(next);
    };
    Sweep([] {}, write);
    Crashes([] {}, write, [] { igclogger::Logbook book; });
}

TEST_F(WriteFaultSweep, SimulatorLogbook) {
    {
        model::SimpleLogger logger;
        logger.AddNewFlightToLogbook(2460385, 36000, 3600);
    }
    Keep();
    // Each run reads the stored logger data before adding the second flight; the restart only
    // reads.
    const auto add = [] {
        model::SimpleLogger logger;
        logger.ReadData();
        return logger.AddNewFlightToLogbook(2460386, 40000, 1800);
    };
    Sweep([] {}, add);
    Crashes([] {}, add, [] { model::SimpleLogger().ReadData(); });
}

TEST_F(WriteFaultSweep, CharacterMap) {
    {
        parse::Utf8Map map("utf8.xml");
        map.Update(0xC3A9, "e");
        ASSERT_TRUE(map.Sync());
    }
    Keep();
    std::unique_ptr<parse::Utf8Map> apMap;
    // The map saves itself when it is destroyed, so prepare keeps it alive in apMap across act,
    // and check destroys it before testing that the entry saved during setup is still there.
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
    // A crashed program never gets to the map's own save at the end.
    Crashes([] {},
            [] {
                parse::Utf8Map map("utf8.xml");
                map.Update(0xC2A0, " ");
                return map.Sync();
            },
            [] { parse::Utf8Map again("utf8.xml"); });
}

// Three airfields are saved and kept; the fourth is added only to the in-memory container, so
// every save writes four.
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
    const auto load = [](int iCount) {
        data::AirfieldContainer loaded;
        EXPECT_TRUE(loaded.Load("0:/APT/airfields.dat", data::aiftQKA, nullptr));
        return int(loaded.GetCount()) == iCount;
    };
    const auto save = [&] { return airfields.Save("0:/APT/airfields.dat"); };
    // A successful save must leave four airfields; a failed one may leave four or the old three.
    Sweep([] {}, save, [&](bool bOk) { EXPECT_TRUE(load(4) || (!bOk && load(3))); });
    // After a crash, either whole list must load.
    Crashes([] {}, save, [&] { EXPECT_TRUE(load(4) || load(3)); });
}

// a.bin and b.bin already exist and are replaced, while c.bin goes into a folder that does not
// exist yet; the restart is a FileManager construction.
TEST_F(WriteFaultSweep, UpdateUnpacking) {
    volumetest::WriteHost(m_dir.Path() / "internal/SYSTEM/a.bin", "old a");
    volumetest::WriteHost(m_dir.Path() / "internal/b.bin", "old b");
    volumetest::WriteHost(m_dir.Path() / "external/update.bin",
                          updatetest::BuildPackage({{"/SYSTEM/a.bin", volumetest::Pattern(1500)},
                                                    {"/b.bin", "new b"},
                                                    {"/SYSTEM/NEW/c.bin", "new c"}}));
    Keep();
    const auto unpack = sweepstores::UnpackUpdate;
    Sweep([] {}, unpack);
    Crashes([] {}, unpack, [] { core::FileManager fm; });
}

// An earlier F1.KML on the external volume is overwritten by the export.
TEST_F(WriteFaultSweep, KmlExport) {
    volumetest::WriteHost(m_dir.Path() / "internal/FLIGHTS/F1.IGC", sweepstores::FiveFixes());
    volumetest::WriteHost(m_dir.Path() / "external/F1.KML", "an earlier export");
    Keep();
    const auto export_ = sweepstores::ExportKmlF1;
    Sweep([] {}, export_);
    Crashes([] {}, export_, [] { core::FileManager fm; });
}

// Two selectable gliders sit at index 0 and 1; the sweeps change index 1, append a third or delete
// the first, each starting from the same kept pair.
TEST_F(WriteFaultSweep, GliderList) {
    set::GliderExtended first;
    first.Initialize();
    first.SetRegNo("D-1111");
    set::GliderExtended second = first;
    second.SetRegNo("D-2222");
    {
        set::Settings s;
        ASSERT_EQ(s.AddNewSelectableGlider(&first), 0);
        ASSERT_EQ(s.AddNewSelectableGlider(&second), 1);
    }
    Keep();
    set::GliderExtended changed = first;
    changed.SetRegNo("D-3333");
    const auto save = [&] { return set::Settings().SaveSelectableGlider(1, &changed, false); };
    const auto add = [&] { return set::Settings().AddNewSelectableGlider(&changed) == 2; };
    const auto remove = [] { return set::Settings().DeleteSelectableGlider(0); };
    // The restart reads glider 0, which exists in every outcome.
    const auto start = [] {
        set::GliderExtended g;
        EXPECT_TRUE(set::Settings().GetSelectableGlider(0, &g));
    };
    Sweep([] {}, save);
    Crashes([] {}, save, start);
    Sweep([] {}, add);
    Crashes([] {}, add, start);
    // The list is the old one or the new one, whole.
    Sweep([] {}, remove, [](bool bOk) {
        set::Settings s;
        set::GliderExtended g;
        const uint16_t uiCount = s.GetSelectableGliderCount();
        // After the delete the list holds one glider with D-2222 first; on failure it holds the
        // unchanged two with D-1111 first.
        EXPECT_TRUE(uiCount == 1 || (!bOk && uiCount == 2)) << uiCount;
        ASSERT_TRUE(s.GetSelectableGlider(0, &g));
        EXPECT_STREQ(g.GetRegNo(), uiCount == 1 ? "D-2222" : "D-1111");
    });
    Crashes([] {}, remove, start);
}

// The copy target already exists on the external volume with other content.
TEST_F(WriteFaultSweep, FileManagerCopy) {
    volumetest::WriteHost(m_dir.Path() / "internal/FLIGHTS/F1.IGC", volumetest::Pattern(1500));
    volumetest::WriteHost(m_dir.Path() / "external/F1.IGC", "an earlier copy");
    Keep();
    const auto copy = sweepstores::CopyFlightF1;
    Sweep([] {}, copy);
    Crashes([] {}, copy, [] { core::FileManager fm; });
}

// --- Reads of files cut at every length --------------------------------------------

class CutReads : public ::testing::Test {
protected:
    // Calls read() with the file rel cut at each length below its full size;
    // with bRestore every other file is set back first (for readers that
    // move or copy what they cannot read).
    void ForEveryCut(const std::string& sRel, const std::function<void(size_t)>& read, bool bRestore = false) {
        const std::string sFull = volumetest::ReadHost(m_dir.Path() / sRel);
        // An empty file would give no cuts, and the test would pass without reading anything.
        ASSERT_FALSE(sFull.empty()) << sRel;
        // Taken once, before any cut, so each restore returns to the uncut files.
        const Files good = Snapshot(m_dir.Path());
        // Lengths run from 0 up to one byte short of the full size.
        for (size_t uiLen = 0; uiLen < sFull.size(); ++uiLen) {
            SCOPED_TRACE(sRel + " cut to " + std::to_string(uiLen) + " bytes");
            if (bRestore) {
                Restore(m_dir.Path(), good);
            }
            volumetest::WriteHost(m_dir.Path() / sRel, sFull.substr(0, uiLen));
            read(uiLen);
            // Stops at the first failing length, so one fault is not repeated for every later
            // length.
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
    }

    testsupport::TempWorkDir m_dir;
};

// Whatever length glider.set is cut to, the read still succeeds with polar index 7 from the
// backup; bRestore is set because the read changes files.
TEST_F(CutReads, SettingsFallBackToTheirBackup) {
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        s.GetGlider().SetPolarIndex(7);
        ASSERT_TRUE(s.WriteSystem(false, false));
    }
    ForEveryCut(
        "internal/SYSTEM/glider.set",
        [](size_t) {
            set::Settings s;
            EXPECT_TRUE(s.ReadSystem(true));
            EXPECT_EQ(s.GetGlider().GetPolarIndex(), 7);
        },
        true);
}

// The logbook is cut at every length first, then the recorder state.
TEST_F(CutReads, LogbookAndRecorderState) {
    {
        igclogger::Logbook book;
        AddTwoFlights(book);
        igclogger::LoggerInfo info;
        info.Clear();
        info.byDailyFlightNr = 2;
        ASSERT_TRUE(book.WriteLoggerInfo(info));
    }
    ForEveryCut("internal/LOGGER/logbookList.qkb", [](size_t uiLen) {
        igclogger::Logbook book;
        const uint16_t uiFlights = book.GetNumberOfFlights();
        // With two entries of c_uiSize bytes each, a cut at c_uiSize + 1 bytes, for example,
        // leaves one flight.
        EXPECT_EQ(uiFlights, uiLen / igclogger::FlightInfo::c_uiSize);  // whole entries only
        for (uint16_t ui = 0; ui < uiFlights; ++ui) {
            igclogger::FlightInfo info;
            ASSERT_TRUE(book.GetFlightInfo(ui, true, info));
            EXPECT_STREQ(info.acIGCFileName, ui == 0 ? "51HXABC1" : "51HXABC2");
        }
        igclogger::FlightInfo info;
        // Asking for the entry one past the last whole one fails.
        EXPECT_FALSE(book.GetFlightInfo(uiFlights, true, info));
    });
    // Any cut of logger.qkb, zero length included, reads as damaged.
    ForEveryCut("internal/LOGGER/logger.qkb", [](size_t) {
        igclogger::LoggerInfo info;
        EXPECT_EQ(igclogger::Logbook().ReadLoggerInfo(info), igclogger::Logbook::srDamaged);
        EXPECT_EQ(info.byDailyFlightNr, 0);  // cleared, not half read
    });
}

TEST_F(CutReads, SimulatorLogbook) {
    {
        model::SimpleLogger logger;
        logger.AddNewFlightToLogbook(2460385, 36000, 3600);
    }
    // Any cut makes the logger data invalid and leaves the first entry's duration at zero.
    ForEveryCut("internal/logData.dat", [](size_t) {
        model::SimpleLogger logger;
        logger.ReadData();
        EXPECT_EQ(logger.bIsValid, 0);
        EXPECT_EQ(logger.alogbookItem[0].uiDuration, 0u);
    });
}

TEST_F(CutReads, FlarmUserList) {
    {
        FlarmCustom user;
        for (uint32_t uiId = 1; uiId <= 2; ++uiId) {
            sFlarmNet rec;
            rec.Clear();
            rec.m_uiId = uiId;
            std::strcpy(rec.m_acCallsign, uiId == 1 ? "AA" : "BB");
            ASSERT_TRUE(user.Update(uiId, rec));
        }
    }
    // Only whole records count: with two records, id 1 is found from c_uiSize bytes on, and id 2,
    // written last, is never found below the full size.
    ForEveryCut("internal/FLARM/USER.net", [](size_t uiLen) {
        FlarmCustom user;
        sFlarmNet rec;
        EXPECT_EQ(user.GetNumberOfItemsInFile(), int(uiLen / sFlarmNet::c_uiSize));
        EXPECT_EQ(user.Search(1, rec), uiLen >= sFlarmNet::c_uiSize);
        EXPECT_FALSE(user.Search(2, rec));
    });
}

TEST_F(CutReads, CharacterMapIsKeptAside) {
    {
        parse::Utf8Map map("utf8.xml");
        map.Update(0xC3A9, "e");
        map.Update(0xC2A0, " ");
    }
    const std::string sFull = volumetest::ReadHost(m_dir.Path() / "internal/utf8.xml");
    // bRestore is set because a failed read sets the file aside, and each cut must start from the
    // original folder.
    ForEveryCut(
        "internal/utf8.xml",
        [&](size_t uiLen) {
            {
                // The whole map (a cut in the last line end) or none.
                parse::Utf8Map map("utf8.xml");
                if (map.GetCount() == 2) {
                    return;
                }
                EXPECT_EQ(map.GetCount(), 0u);
            }
            // What could not be read is kept aside.
            if (uiLen > 0) {
                // From one byte on, the copy set aside holds exactly the cut bytes; a zero-length
                // file is not checked.
                EXPECT_EQ(volumetest::ReadHost(m_dir.Path() / "internal/CORRUPTED/1_utf8.xml"), sFull.substr(0, uiLen));
            }
        },
        true);
}

TEST_F(CutReads, AirfieldDatabase) {
    {
        data::AirfieldContainer airfields;
        for (int i = 0; i < 3; ++i) {
            airfields << data::Airfield(("Field " + std::to_string(i)).c_str(), "LJXX", 46.0f + float(i), 14.0f,
                                        300.0f, route::cSI, 123.5f, 9, data::Airfield::stGrass, 0);
        }
        ASSERT_TRUE(airfields.Save("0:/APT/airfields.dat"));
    }
    // No cut of the three-airfield file loads.
    ForEveryCut("internal/APT/airfields.dat", [](size_t) {
        data::AirfieldContainer loaded;
        EXPECT_FALSE(loaded.Load("0:/APT/airfields.dat", data::aiftQKA, nullptr));
    });
}

}  // namespace
