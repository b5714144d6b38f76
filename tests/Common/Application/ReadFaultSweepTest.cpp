// Every store that reads a file before it writes one, with each of its opens
// and reads of volume files failing in turn: a file that is there but cannot
// be opened or read is never taken for no file, nothing stored is lost, and
// the failure is reported.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "Common/Application/Logbook.h"
#include "Common/Application/Settings.h"
#include "Common/Application/Utf8Map.h"
#include "simulator/SimpleLogger.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"
#include "tests/Common/Application/StoreTestFiles.h"
#include "tests/Common/Application/SweepStores.h"
#include "tests/Common/Application/UpdatePackageFiles.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

using storagetest::Files;
using storagetest::Restore;
using storagetest::Snapshot;
using storagetest::SweepReadFaults;
using sweepstores::AddTwoFlights;
using sweepstores::Flight;

class ReadFaultSweep : public ::testing::Test {
protected:
    // The state left by setting up, restored before every run.
    void Keep() { m_good = Snapshot(m_dir.Path()); }
    void Sweep(const std::function<bool()>& act, const std::function<void(bool)>& check = nullptr,
               const std::string& sUntold = "", const std::string& sRebuilt = "") {
        SweepReadFaults(
            m_dir.Path(), [&] { Restore(m_dir.Path(), m_good); }, act, check, true, sUntold, sRebuilt);
    }
    // Removes the backups of the records and profiles; how many there were.
    size_t RemoveBackups() {
        size_t uiRemoved = 0;
        for (const char* pcSuffix : {".setb", ".userb"}) {
            for (const std::string& sPath : storetest::FindSuffix(m_dir.Path().string(), pcSuffix)) {
                uiRemoved += std::filesystem::remove(sPath) ? 1u : 0u;
            }
        }
        return uiRemoved;
    }

    testsupport::TempWorkDir m_dir;
    Files m_good;
};

// Profiles of Anna, Berta and Clara in slots 0 to 2 with slot 3 free, QNH
// 1030, polar 7, the gliders D-1111 and D-2222.
void StoreThreePilots(float fQnh = 1030.0f) {
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    const char* const apcNames[] = {"Berta", "Clara", "Anna"};
    const uint8_t auiSlots[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        s.ReadUser(auiSlots[i], false, nullptr, true);
        s.GetUser().GetPilot().SetName(apcNames[i]);
        ASSERT_TRUE(s.WriteUser(auiSlots[i], false, false));
    }
    s.GetSystem().SetQnh(fQnh);
    s.GetGlider().SetPolarIndex(7);
    ASSERT_TRUE(s.WriteSystem(false, false));
    if (s.GetSelectableGliderCount() == 0) {
        set::GliderExtended g;
        g.Initialize();
        g.SetRegNo("D-1111");
        ASSERT_EQ(s.AddNewSelectableGlider(&g), 0);
        g.SetRegNo("D-2222");
        ASSERT_EQ(s.AddNewSelectableGlider(&g), 1);
    }
    sweepstores::StartSettings();  // the list ends with the free slot 3
}

// A start of the settings store that reads every value stored by StoreThreePilots.
bool StartReadsAll() {
    set::Settings s;
    if (!s.ReadSystem(true) || !s.ReadUser(0, false, nullptr, true)) {
        return false;
    }
    set::GliderExtended g;
    if (!s.GetSelectableGlider(1, &g)) {
        return false;
    }
    return s.GetSystem().GetQnh() == 1030.0f && s.GetGlider().GetPolarIndex() == 7 &&
           std::strcmp(s.GetUser().GetPilot().GetName(), "Anna") == 0 && std::strcmp(g.GetRegNo(), "D-2222") == 0;
}

TEST_F(ReadFaultSweep, SettingsStartWithBackups) {
    StoreThreePilots();
    Keep();
    Sweep(StartReadsAll);
}

TEST_F(ReadFaultSweep, SettingsStartWithoutBackups) {
    StoreThreePilots();
    ASSERT_GT(RemoveBackups(), 0u);
    Keep();
    Sweep(StartReadsAll);
}

// Backups that hold older values than their records.
TEST_F(ReadFaultSweep, SettingsStartWithOlderBackups) {
    StoreThreePilots(1020.0f);
    const Files older = Snapshot(m_dir.Path());
    StoreThreePilots();
    for (const auto& file : older) {
        if (file.first.back() == 'b') {
            volumetest::WriteHost(m_dir.Path() / file.first, file.second);
        }
    }
    Keep();
    Sweep(StartReadsAll);
}

// The list of pilots a start rebuilds names every pilot, in their slots.
TEST_F(ReadFaultSweep, UserListAtStart) {
    StoreThreePilots();
    RemoveBackups();
    Keep();
    Sweep([] {
        set::Settings s;
        if (!s.ReadSystem(true) || !s.ReadUser(0, false, nullptr, true) || s.GetUsersCount() != 4) {
            return false;
        }
        const set::MorlaUserName* pEntry = s.GetMorlaUser(2);  // null: the list cannot be read
        return pEntry != nullptr && std::strcmp(pEntry->GetName(), "Clara") == 0;
    });
}

// Both files of a slot before a pilot gone: the start lists him after the slot made free.
TEST_F(ReadFaultSweep, UserListAtStartWithAMissingSlot) {
    StoreThreePilots();
    for (const char* pcFile : {"internal/USERS/1.user", "internal/USERS/1.userb"}) {
        ASSERT_TRUE(std::filesystem::remove(m_dir.Path() / pcFile));
    }
    Keep();
    Sweep([] {
        set::Settings s;
        if (!s.ReadSystem(true) || !s.ReadUser(0, false, nullptr, true) || s.GetUsersCount() != 4) {
            return false;
        }
        const set::MorlaUserName* pEntry = s.GetMorlaUser(2);
        return pEntry != nullptr && std::strcmp(pEntry->GetName(), "Clara") == 0;
    });
}

TEST_F(ReadFaultSweep, GliderListAdd) {
    StoreThreePilots();
    Keep();
    Sweep([] {
        set::GliderExtended g;
        g.Initialize();
        g.SetRegNo("D-3333");
        return set::Settings().AddNewSelectableGlider(&g) == 2;
    });
}

// A damaged record with a sound backup: its copy is kept and the backup read.
TEST_F(ReadFaultSweep, DamagedRecordAndItsCopies) {
    StoreThreePilots();
    std::string sGlider = volumetest::ReadHost(m_dir.Path() / "internal/SYSTEM/glider.set");
    sGlider[10] = char(sGlider[10] ^ 0x55);
    volumetest::WriteHost(m_dir.Path() / "internal/SYSTEM/glider.set", sGlider);
    Keep();
    Sweep([] {
        set::Settings s;
        s.SetRandomSource([] { return 4242u; });
        return s.ReadSystem(true) && s.GetGlider().GetPolarIndex() == 7;
    });
}

// A copy of a damaged record never takes the name of an earlier copy that a
// look could not see, nor writes over one when no name drawn is free.
TEST_F(ReadFaultSweep, DamagedRecordBesideAnEarlierCopy) {
    StoreThreePilots();
    std::string sGlider = volumetest::ReadHost(m_dir.Path() / "internal/SYSTEM/glider.set");
    sGlider[10] = char(sGlider[10] ^ 0x55);
    volumetest::WriteHost(m_dir.Path() / "internal/SYSTEM/glider.set", sGlider);
    volumetest::WriteHost(m_dir.Path() / "internal/CORRUPTED/4242_glider.set", "an earlier copy");
    Keep();
    // Draws 4242 first, then 4343 again and again.
    static bool s_bDrawn = false;
    Sweep([] {
        set::Settings s;
        s_bDrawn = false;
        s.SetRandomSource([] { return std::exchange(s_bDrawn, true) ? 4343u : 4242u; });
        return s.ReadSystem(true) && s.GetGlider().GetPolarIndex() == 7;
    });
}

// Two pilots whose names clean to one export name: the second export never
// replaces the first, stored as this store wrote it or in upper case by the
// card's computer; a listing of the card that fails (at its open or at any
// entry) never makes its name free. The export is refused, or takes the next
// name.
TEST_F(ReadFaultSweep, ExportBesideAnotherPilotsExport) {
    StoreThreePilots();
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(1, false, nullptr, true));
        s.GetUser().GetPilot().SetSurname("M\xC3\xBCller");
        ASSERT_TRUE(s.ExportUser());
        ASSERT_TRUE(volumetest::HostExists(m_dir.Path() / "external/M__ller_Berta.morla"));
        ASSERT_TRUE(s.RefreshUserList());  // the list names the stored profiles again
    }
    Keep();
    const Files written = m_good;
    for (const std::string sStored : {"M__ller_Berta.morla", "M__LLER_BERTA.MORLA"}) {
        SCOPED_TRACE(sStored);
        Restore(m_dir.Path(), written);
        std::filesystem::rename(m_dir.Path() / "external/M__ller_Berta.morla", m_dir.Path() / "external" / sStored);
        Keep();
        Sweep([] {
            set::Settings s;
            if (!s.ReadSystem(true) || !s.ReadUser(2, false, nullptr, true)) {
                return false;
            }
            s.GetUser().GetPilot().SetName("Berta");
            s.GetUser().GetPilot().SetSurname("M\xC3\xB6ller");
            return s.ExportUser();
        },
              [&](bool) {
                  EXPECT_EQ(volumetest::ReadHost(m_dir.Path() / "external" / sStored), m_good.at("external/" + sStored));
              },
              "internal/USERS/users.list");  // the pilot list's entry is the list's own, as in a save
        EXPECT_TRUE(volumetest::HostExists(m_dir.Path() / "external/M__ller_Berta-2.morla"));
    }
}

// A factory reset told as done removed every profile. One that failed on the way
// leaves each profile as it was, removed, or a free one where the list names a
// free slot; the list is the last good one or names the profiles left (a
// rebuild over them writes the same list).
TEST_F(ReadFaultSweep, FactoryReset) {
    StoreThreePilots();
    Keep();
    const std::string sUsers = "internal/USERS/";
    const std::filesystem::path list = m_dir.Path() / sUsers / "users.list";
    Sweep(
        [] {
            set::Settings s;
            return s.ReadSystem(true) && s.InitToFactory();
        },
        [&](bool bOk) {
            if (bOk) {
                return;
            }
            for (const auto& file : Snapshot(m_dir.Path() / sUsers)) {
                const auto itGood = m_good.find(sUsers + file.first);
                if (file.first == "users.list" || (itGood != m_good.end() && itGood->second == file.second)) {
                    continue;
                }
                set::User user;
                ASSERT_EQ(set::User::c_uiSize, file.second.size()) << file.first;
                user.Decode(reinterpret_cast<const uint8_t*>(file.second.data()));
                EXPECT_TRUE(user.IsCurrentUserEmpty()) << file.first << " is neither kept nor a free profile";
            }
            if (!volumetest::HostExists(list) || volumetest::ReadHost(list) == m_good.at(sUsers + "users.list")) {
                return;
            }
            const std::string sLeft = volumetest::ReadHost(list);
            set::Settings s;
            s.RefreshUserList();
            EXPECT_EQ(sLeft, volumetest::ReadHost(list)) << "the list does not name the profiles left";
        },
        "", sUsers);
}

// The service copy of damaged files never writes a short copy over an earlier one.
TEST_F(ReadFaultSweep, ServiceCopyOfDamagedFiles) {
    volumetest::WriteHost(m_dir.Path() / "internal/CORRUPTED/1_system.set", volumetest::Pattern(1292));
    volumetest::WriteHost(m_dir.Path() / "internal/CORRUPTED/2_nav.set", volumetest::Pattern(1944));
    volumetest::WriteHost(m_dir.Path() / "external/CORRUPTED/2_nav.set", "an earlier copy");
    Keep();
    Sweep([] { return set::Settings().CopyCorrupted(); });
}

TEST_F(ReadFaultSweep, SimulatorLogbook) {
    {
        model::SimpleLogger logger;
        ASSERT_TRUE(logger.AddNewFlightToLogbook(2460385, 36000, 3600));
        ASSERT_TRUE(logger.AddNewFlightToLogbook(2460386, 37000, 1800));
        ASSERT_TRUE(logger.AddNewFlightToLogbook(2460387, 38000, 900));
    }
    Keep();
    Sweep([] {
        model::SimpleLogger logger;
        logger.ReadData();
        const bool bRead = logger.alogbookItem[2].uiDuration == 3600;
        return logger.AddNewFlightToLogbook(2460388, 40000, 1200) && bRead;
    });
}

TEST_F(ReadFaultSweep, CharacterMap) {
    {
        parse::Utf8Map map("utf8.xml");
        map.Update(0xC3A9, "e");
        ASSERT_TRUE(map.Sync());
    }
    Keep();
    Sweep([] {
        // Its own save at the end runs too.
        parse::Utf8Map map("utf8.xml");
        const bool bRead = std::strcmp(map.Find(0xC3A9, "").m_achMap, "e") == 0;
        map.Update(0xC2A0, " ");
        return map.Sync() && bRead;
    });
}

TEST_F(ReadFaultSweep, Logbook) {
    {
        igclogger::Logbook book;
        AddTwoFlights(book);
        volumetest::WriteHost(m_dir.Path() / "internal/FLIGHTS/51HXABC1.IGC", "first flight");
    }
    Keep();
    Sweep([] {
        igclogger::FlightInfo third = Flight("51HXABC3", 43000);
        return igclogger::Logbook().AddFlight(third);
    });
    Sweep([] {
        igclogger::FlightInfo landed = Flight("51HXABC2", 40000);
        landed.uiLanding = 45000;
        return igclogger::Logbook().EndFlight(landed);
    });
    Sweep([] { return igclogger::Logbook().RemoveFlight(0) == igclogger::Logbook::rRemoved; });
}

TEST_F(ReadFaultSweep, FileManagerCopyAndKmlExport) {
    volumetest::WriteHost(m_dir.Path() / "internal/FLIGHTS/F1.IGC", sweepstores::FiveFixes());
    volumetest::WriteHost(m_dir.Path() / "external/F1.IGC", "an earlier copy");
    volumetest::WriteHost(m_dir.Path() / "external/F1.KML", "an earlier export");
    Keep();
    Sweep(sweepstores::CopyFlightF1);
    Sweep(sweepstores::ExportKmlF1);
}

TEST_F(ReadFaultSweep, UpdateUnpacking) {
    volumetest::WriteHost(m_dir.Path() / "internal/SYSTEM/a.bin", "old a");
    volumetest::WriteHost(m_dir.Path() / "external/update.bin",
                          updatetest::BuildPackage({{"/SYSTEM/a.bin", volumetest::Pattern(1500)},
                                                    {"/SYSTEM/NEW/c.bin", "new c"}}));
    Keep();
    Sweep(sweepstores::UnpackUpdate);
}

// A deletion of a pilot that fails leaves every pilot in the slot the list names.
TEST_F(ReadFaultSweep, UserDeletion) {
    StoreThreePilots();
    Keep();
    Sweep(
        [] {
            set::Settings s;
            return s.ReadSystem(true) && s.DeleteUser(1);
        },
          [this](bool bOk) {
              set::Settings s;
              if (bOk) {
                  EXPECT_EQ(s.GetUsersCount(), 3);
                  EXPECT_STREQ(s.GetMorlaUser(1)->GetName(), "Clara");
              } else {
                  EXPECT_TRUE(Snapshot(m_dir.Path()) == m_good) << "a failed deletion changed the files";
              }
          });
}

}  // namespace
