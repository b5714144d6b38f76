/*
 * Tests Logbook, which keeps fixed 108-byte flight entries in internal/LOGGER/logbookList.qkb, the
 * IGC files under internal/FLIGHTS and a 12-byte state file, logger.qkb. Entries are appended with
 * AddFlight and completed with EndFlight. They are read with GetFlightInfo, either on its own or
 * inside an OpenInfoFile/CloseInfoFile pair, and removed with RemoveFlight, which also deletes the
 * flight file. Faults come from FileSizeLimit, which caps file size for its scope, and from the
 * fat::fault hooks. Armed with 0, these hooks only count operations; armed with k, they fail the
 * k-th one. Each test checks what a failure leaves on disk.
 */
#include "Common/Application/Logbook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "Common/Fat/FaultHook.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using volumetest::HostExists;
using volumetest::ReadHost;
using volumetest::WriteHost;

// Used both under dir.Path() and, in AtRename, on its own as a path relative to the current
// directory.
const char* const c_pcLogbook = "internal/LOGGER/logbookList.qkb";

// Builds a flight entry as the recorder would: fixed name fields, a date, a take-off time and an
// ID that the logbook is expected to overwrite.
igclogger::FlightInfo Flight(const char* pcIgc, uint32_t uiTakeOff, const char* pcName = "Anna") {
    igclogger::FlightInfo f;
    f.Clear();
    // The IGC name field gets no terminator when the name fills it.
    std::memcpy(f.acIGCFileName, pcIgc, strnlen(pcIgc, sizeof f.acIGCFileName));  // a fixed field
    std::strncpy(f.acName, pcName, sizeof f.acName);
    std::strncpy(f.acSurname, "Berg", sizeof f.acSurname);
    f.uiDate = 2457024;
    f.uiTakeOff = uiTakeOff;
    // AddFlight replaces this 999 with the entry's index, which the tests check.
    f.uiFlightID = 999;  // set by the logbook
    return f;
}

// Three flights with their IGC files, as the recorder leaves them.
void AddThree(const fs::path& root, igclogger::Logbook& book) {
    const char* const apc[] = {"51HQ0001", "51HQ0002", "51HQ0003"};
    for (int i = 0; i < 3; ++i) {
        // Take-off times 36000, 36100 and 36200 give each flight a distinct key for EndFlight and
        // the reads below.
        igclogger::FlightInfo f = Flight(apc[i], 36000u + uint32_t(i) * 100u);
        ASSERT_TRUE(book.AddFlight(f));
        EXPECT_EQ(f.uiFlightID, i);
        // Flight files get lower-case .igc names, though removal works on the .IGC path.
        WriteHost(root / "internal/FLIGHTS" / (std::string(apc[i]) + ".igc"), std::string("B flight ") + apc[i]);
    }
}

TEST(Logbook, EmptyOrMissingLogbookHasNoFlights) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    igclogger::FlightInfo f;
    EXPECT_EQ(book.GetNumberOfFlights(), 0);
    // Without a logbook file there is nothing to read or open.
    EXPECT_FALSE(book.GetFlightInfo(0, true, f));
    EXPECT_FALSE(book.OpenInfoFile());
    WriteHost(dir.Path() / c_pcLogbook, "");
    EXPECT_EQ(book.GetNumberOfFlights(), 0);
    EXPECT_FALSE(book.GetFlightInfo(0, true, f));
    // On an empty file the count is 0, removal reports rKept and EndFlight finds no current
    // flight.
    EXPECT_EQ(book.RemoveFlight(0), igclogger::Logbook::rKept);
    EXPECT_FALSE(book.EndFlight(Flight("x", 1)));
}

TEST(Logbook, AppendsAndReadsEntries) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    AddThree(dir.Path(), book);
    igclogger::FlightInfo percent = Flight("51HQ0004", 50000, "100% Anna");
    ASSERT_TRUE(book.AddFlight(percent));
    EXPECT_EQ(book.GetNumberOfFlights(), 4);
    // The size is the entry count times 108 bytes, with no header.
    EXPECT_EQ(fs::file_size(dir.Path() / c_pcLogbook), 4u * 108u);

    igclogger::FlightInfo f;
    ASSERT_TRUE(book.GetFlightInfo(3, true, f));
    EXPECT_EQ(f.uiFlightID, 3);
    // The percent sign is stored and read back as plain text.
    EXPECT_STREQ(f.acName, "100% Anna");
    // Index 4 is one past the last entry.
    EXPECT_FALSE(book.GetFlightInfo(4, true, f));

    // A series of reads on the open info file.
    EXPECT_FALSE(book.GetFlightInfo(0, false, f));
    ASSERT_TRUE(book.OpenInfoFile());
    for (uint16_t ui = 0; ui < 3; ++ui) {
        ASSERT_TRUE(book.GetFlightInfo(ui, false, f));
        EXPECT_EQ(f.uiFlightID, ui);
        EXPECT_EQ(f.uiTakeOff, 36000u + ui * 100u);
    }
    book.CloseInfoFile();
    EXPECT_FALSE(book.IsInfoFileOpen());
    EXPECT_FALSE(book.GetFlightInfo(0, false, f));
}

TEST(Logbook, FailedAppendLeavesTheLogbookAsItWas) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    AddThree(dir.Path(), book);
    const std::string sBefore = ReadHost(dir.Path() / c_pcLogbook);
    {
        // 3*108+50 = 374 bytes lets the fourth entry's 108 bytes start but not finish.
        storagetest::FileSizeLimit limit(3 * 108 + 50);
        igclogger::FlightInfo f = Flight("51HQ0004", 1);
        EXPECT_FALSE(book.AddFlight(f));
    }
    // The failed append must not leave its partial bytes behind.
    EXPECT_EQ(ReadHost(dir.Path() / c_pcLogbook), sBefore);

    // A torn tail from elsewhere is overwritten by the next entry.
    WriteHost(dir.Path() / c_pcLogbook, sBefore + "torn");
    igclogger::FlightInfo f = Flight("51HQ0004", 2);
    ASSERT_TRUE(book.AddFlight(f));
    EXPECT_EQ(f.uiFlightID, 3);
    EXPECT_EQ(fs::file_size(dir.Path() / c_pcLogbook), 4u * 108u);
}

// An entry goes into the logbook itself, never through a link at its name
// into another file: the append fails and the linked file stays.
TEST(Logbook, AppendRefusesALinkAtTheLogbook) {
    const struct {
        const char* pcName;
        bool bHard;
    } aLinks[] = {{"symbolic link in the volume", false}, {"hard link to a file outside", true}};
    for (const auto& link : aLinks) {
        SCOPED_TRACE(link.pcName);
        testsupport::TempWorkDir dir;
        const fs::path linked = dir.Path() / (link.bHard ? "outside.qkb" : "internal/KEEP/other.qkb");
        WriteHost(linked, volumetest::Pattern(108));
        fs::create_directories(dir.Path() / "internal/LOGGER");
        if (link.bHard) {
            fs::create_hard_link(linked, dir.Path() / c_pcLogbook);
        } else {
            // Relative to internal/LOGGER, the target is internal/KEEP/other.qkb.
            fs::create_symlink("../KEEP/other.qkb", dir.Path() / c_pcLogbook);
        }
        igclogger::Logbook book;
        igclogger::FlightInfo f = Flight("51HQ0002", 36100);
        EXPECT_FALSE(book.AddFlight(f));
        // The 108-byte pattern in the linked file must be untouched after the refusal.
        EXPECT_EQ(ReadHost(linked), volumetest::Pattern(108));
    }
}

TEST(Logbook, EndFlightCompletesOnlyTheCurrentFlight) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    AddThree(dir.Path(), book);
    const std::string sBefore = ReadHost(dir.Path() / c_pcLogbook);

    igclogger::FlightInfo other = Flight("51HQ0002", 36100);  // an earlier flight
    other.uiLanding = 40000;
    // EndFlight only changes the last entry, and only when its IGC name and take-off time both
    // match. An earlier flight is refused, and so is the right flight with a take-off time one
    // second off.
    EXPECT_FALSE(book.EndFlight(other));
    igclogger::FlightInfo wrongTime = Flight("51HQ0003", 36201);
    EXPECT_FALSE(book.EndFlight(wrongTime));
    // The refused calls wrote nothing.
    EXPECT_EQ(ReadHost(dir.Path() / c_pcLogbook), sBefore);

    igclogger::FlightInfo current = Flight("51HQ0003", 36200, "ignored");
    current.uiLanding = 41000;
    current.iMinGforce = -5;
    current.iMaxGforce = 27;
    current.uiMaxALT = 1500;
    current.uiMaxIAS = 160;
    // Landing time, G-force extremes, maximum altitude and IAS are written, while name and ID stay
    // as stored, so "ignored" does not replace "Anna".
    ASSERT_TRUE(book.EndFlight(current));
    igclogger::FlightInfo f;
    ASSERT_TRUE(book.GetFlightInfo(2, true, f));
    EXPECT_EQ(f.uiLanding, 41000u);
    EXPECT_EQ(f.iMinGforce, -5);
    EXPECT_EQ(f.iMaxGforce, 27);
    EXPECT_EQ(f.uiMaxALT, 1500);
    EXPECT_EQ(f.uiMaxIAS, 160);
    EXPECT_EQ(f.uiFlightID, 2);
    EXPECT_STREQ(f.acName, "Anna");
    EXPECT_EQ(book.GetNumberOfFlights(), 3);
}

TEST(Logbook, RemovingAnEntryKeepsTheOthersAndDeletesItsFlight) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    AddThree(dir.Path(), book);
    // Index 3 is past the end, so nothing is removed.
    EXPECT_EQ(book.RemoveFlight(3), igclogger::Logbook::rKept);
    ASSERT_TRUE(book.OpenInfoFile());
    ASSERT_EQ(book.RemoveFlight(1), igclogger::Logbook::rRemoved);
    // The removal leaves the info file closed.
    EXPECT_FALSE(book.IsInfoFileOpen());

    EXPECT_EQ(book.GetNumberOfFlights(), 2);
    igclogger::FlightInfo f;
    ASSERT_TRUE(book.GetFlightInfo(0, true, f));
    EXPECT_EQ(f.uiFlightID, 0);
    ASSERT_TRUE(book.GetFlightInfo(1, true, f));
    // IDs are not renumbered: the entry that was flight 2 keeps ID 2 at index 1.
    EXPECT_EQ(f.uiFlightID, 2);
    EXPECT_STREQ(f.acIGCFileName, "51HQ0003");
    // The ".IGC" path finds the recorder's ".igc" file.
    EXPECT_FALSE(HostExists(dir.Path() / "internal/FLIGHTS/51HQ0002.igc"));
    EXPECT_TRUE(HostExists(dir.Path() / "internal/FLIGHTS/51HQ0001.igc"));
    EXPECT_TRUE(HostExists(dir.Path() / "internal/FLIGHTS/51HQ0003.igc"));
    // The temporary logbook used during removal must not be left behind.
    EXPECT_FALSE(HostExists(dir.Path() / "internal/LOGGER/tmpLB.qkb"));
}

// A flight file that is missing already is no failure; one that cannot be
// deleted keeps its entry.
TEST(Logbook, RemovalTellsAFlightFileThatStays) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    AddThree(dir.Path(), book);
    fs::remove(dir.Path() / "internal/FLIGHTS/51HQ0001.igc");
    // A flight file that is already gone counts as deleted, and the entry goes.
    EXPECT_EQ(book.RemoveFlight(0), igclogger::Logbook::rRemoved);
    EXPECT_EQ(book.GetNumberOfFlights(), 2);

    fs::remove(dir.Path() / "internal/FLIGHTS/51HQ0002.igc");
    // A directory under the .IGC name cannot be deleted as a file, so the entry for 51HQ0002 stays
    // at index 0.
    fs::create_directories(dir.Path() / "internal/FLIGHTS/51HQ0002.IGC");  // no file to delete
    EXPECT_EQ(book.RemoveFlight(0), igclogger::Logbook::rKept);
    EXPECT_EQ(book.GetNumberOfFlights(), 2);
    igclogger::FlightInfo f;
    ASSERT_TRUE(book.GetFlightInfo(0, true, f));
    EXPECT_STREQ(f.acIGCFileName, "51HQ0002");
    EXPECT_FALSE(HostExists(dir.Path() / "internal/LOGGER/tmpLB.qkb"));
}

TEST(Logbook, RemovalRefusesNamesOutsideTheFlightsFolder) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    WriteHost(dir.Path() / "internal/victim.IGC", "keep");
    // AddFlight accepts any name; RemoveFlight must refuse one that leads out of the flights
    // folder.
    igclogger::FlightInfo f = Flight("../victim", 1);
    ASSERT_TRUE(book.AddFlight(f));
    igclogger::FlightInfo full = Flight("", 2);
    // Every byte is 'A', with no terminator.
    std::memset(full.acIGCFileName, 'A', sizeof full.acIGCFileName);  // no terminator
    ASSERT_TRUE(book.AddFlight(full));
    const std::string sBefore = ReadHost(dir.Path() / c_pcLogbook);
    EXPECT_EQ(book.RemoveFlight(0), igclogger::Logbook::rKept);
    EXPECT_EQ(book.RemoveFlight(1), igclogger::Logbook::rKept);
    // Both refusals leave the logbook and victim.IGC unchanged.
    EXPECT_EQ(ReadHost(dir.Path() / c_pcLogbook), sBefore);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/victim.IGC"), "keep");
}

// A removal that keeps the entry can be retried: the same index still names
// the same flight.
TEST(Logbook, FailedRemovalKeepsTheEntryForARetry) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    AddThree(dir.Path(), book);
    const std::string sBefore = ReadHost(dir.Path() / c_pcLogbook);
    {
        // 108+20 = 128 bytes, but the two remaining entries need 216, so writing the temporary
        // copy fails.
        storagetest::FileSizeLimit limit(108 + 20);  // the temporary copy cannot take two entries
        EXPECT_EQ(book.RemoveFlight(2), igclogger::Logbook::rKept);
    }
    EXPECT_EQ(ReadHost(dir.Path() / c_pcLogbook), sBefore);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/LOGGER/tmpLB.qkb"));
    // The same index still names the third flight and now removes it.
    EXPECT_EQ(book.RemoveFlight(2), igclogger::Logbook::rRemoved);
    EXPECT_EQ(book.GetNumberOfFlights(), 2);
}

// Whichever step of a removal fails, removing again while the result says the
// entry stays removes that one flight and no other.
TEST(Logbook, ARetriedRemovalNeverRemovesAnotherFlight) {
    testsupport::TempWorkDir dir;
    std::string sLogbook;
    uint32_t uiOperations = 0;
    {
        igclogger::Logbook book;
        AddThree(dir.Path(), book);
        sLogbook = ReadHost(dir.Path() / c_pcLogbook);
        // Armed with 0, nothing fails and the operations are only counted, giving the number a
        // full removal performs.
        fat::fault::Arm(0);
        ASSERT_EQ(book.RemoveFlight(0), igclogger::Logbook::rRemoved);
        uiOperations = fat::fault::GetCount();
    }
    ASSERT_GT(uiOperations, 0u);
    // Each pass restores the logbook and the first flight file, then fails exactly the k-th
    // operation.
    for (uint32_t k = 1; k <= uiOperations; ++k) {
        SCOPED_TRACE("operation " + std::to_string(k) + " fails");
        WriteHost(dir.Path() / c_pcLogbook, sLogbook);
        WriteHost(dir.Path() / "internal/FLIGHTS/51HQ0001.igc", "B flight 51HQ0001");
        igclogger::Logbook book;
        fat::fault::Arm(k);
        igclogger::Logbook::Removal eFirst = book.RemoveFlight(0);
        fat::fault::Disarm();
        // If the first try reports rKept, a retry at index 0 must remove that same flight; if it
        // reports rRemoved, the removal must already be complete.
        if (eFirst == igclogger::Logbook::rKept) {
            EXPECT_EQ(book.RemoveFlight(0), igclogger::Logbook::rRemoved);
        }
        // Either way only 51HQ0001 is gone: two entries remain with 51HQ0002 first, and both other
        // files stay.
        EXPECT_EQ(book.GetNumberOfFlights(), 2);
        igclogger::FlightInfo f;
        ASSERT_TRUE(book.GetFlightInfo(0, true, f));
        EXPECT_STREQ(f.acIGCFileName, "51HQ0002");
        EXPECT_FALSE(HostExists(dir.Path() / "internal/FLIGHTS/51HQ0001.igc"));
        EXPECT_TRUE(HostExists(dir.Path() / "internal/FLIGHTS/51HQ0002.igc"));
        EXPECT_TRUE(HostExists(dir.Path() / "internal/FLIGHTS/51HQ0003.igc"));
    }
}

// The number of the operation that renames, and whether the logbook is taken
// away (as a card that stops reading it) when the removal gets there.
uint32_t s_uiRenameAt = 0;
// When set, AtRename moves the logbook away at the moment of the rename.
bool s_bTakeAway = false;

// Observer called for storage operations. At the rename it records the operation count and, when
// asked, moves the logbook aside by its relative path.
void AtRename(fat::fault::Operation eOperation) {
    if (eOperation != fat::fault::opRename) {
        return;
    }
    s_uiRenameAt = fat::fault::GetCount();
    if (s_bTakeAway) {
        fs::rename(c_pcLogbook, "aside.qkb");
    }
}

// A removal whose rename failed keeps its entry, even when the logbook does
// not open afterwards (and so shows no size).
TEST(Logbook, ARemovalWhoseRenameFailedIsNoRemovalThoughTheLogbookDoesNotOpen) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    igclogger::FlightInfo f = Flight("51HQ0001", 36000);
    ASSERT_TRUE(book.AddFlight(f));
    const std::string sBook = ReadHost(dir.Path() / c_pcLogbook);
    fat::fault::Observe(AtRename);
    s_bTakeAway = false;
    s_uiRenameAt = 0;
    fat::fault::Arm(0);
    // A first removal with no fault finds the operation number of the rename.
    ASSERT_EQ(book.RemoveFlight(0), igclogger::Logbook::rRemoved);
    ASSERT_GT(s_uiRenameAt, 0u);

    // The logbook with its single entry is put back for the failing run.
    WriteHost(dir.Path() / c_pcLogbook, sBook);
    s_bTakeAway = true;
    fat::fault::Arm(s_uiRenameAt);
    // The rename fails and the logbook has vanished, so it cannot be opened afterwards, yet the
    // result must still say the entry is kept.
    EXPECT_EQ(book.RemoveFlight(0), igclogger::Logbook::rKept);
    fat::fault::Disarm();
    fat::fault::Observe(nullptr);
    s_bTakeAway = false;

    // The entry stands in the logbook that comes back.
    ASSERT_FALSE(HostExists(dir.Path() / c_pcLogbook));
    fs::rename("aside.qkb", c_pcLogbook);
    // Once brought back, it holds the unchanged entry.
    EXPECT_EQ(ReadHost(dir.Path() / c_pcLogbook), sBook);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/LOGGER/tmpLB.qkb"));
}

TEST(Logbook, EmptyLogbookDeletesEveryFlightFile) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    AddThree(dir.Path(), book);
    igclogger::LoggerInfo state;
    state.Clear();
    // The state file is written so that the emptying is seen to delete it too.
    ASSERT_TRUE(book.WriteLoggerInfo(state));
    WriteHost(dir.Path() / "internal/FLIGHTS/OLD.IGC", "x");
    // Flight files match .igc in any letter case.
    WriteHost(dir.Path() / "internal/FLIGHTS/Mixed.Igc", "x");
    WriteHost(dir.Path() / "internal/FLIGHTS/notes.txt", "keep");
    // A file named just "igc" has no extension and is kept.
    WriteHost(dir.Path() / "internal/FLIGHTS/igc", "keep");

    EXPECT_TRUE(book.EmptyLogbook());
    EXPECT_EQ(book.GetNumberOfFlights(), 0);
    EXPECT_FALSE(HostExists(dir.Path() / c_pcLogbook));
    EXPECT_FALSE(HostExists(dir.Path() / "internal/LOGGER/logger.qkb"));
    // Only notes.txt and igc are left.
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/FLIGHTS"), 2u);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/FLIGHTS/notes.txt"), "keep");
}

// An emptying told as done removed every flight: a look at a name or the
// folder's listing that fails, or a name the listing had to cut, is told.
TEST(Logbook, AnEmptyingThatCannotSeeEveryFlightIsTold) {
    testsupport::TempWorkDir dir;
    const auto prepare = [&dir] {
        fs::remove_all(dir.Path() / "internal");
        igclogger::Logbook book;
        AddThree(dir.Path(), book);
        igclogger::LoggerInfo state;
        state.Clear();
        ASSERT_TRUE(book.WriteLoggerInfo(state));
    };
    // Counts the files in FLIGHTS whose names end in .igc, by the helper's rule.
    const auto flights = [&dir] { return storagetest::CountWithSuffix(dir.Path() / "internal/FLIGHTS", ".igc"); };
    prepare();
    // Armed with 0, looks are only counted, giving how many a full emptying performs.
    fat::fault::ArmLook(0);
    ASSERT_TRUE(igclogger::Logbook().EmptyLogbook());
    const uint32_t uiLooks = fat::fault::GetLookCount();
    for (uint32_t k = 1; k <= uiLooks; ++k) {
        SCOPED_TRACE("look " + std::to_string(k) + " fails");
        prepare();
        fat::fault::ArmLook(k);
        const bool bEmptied = igclogger::Logbook().EmptyLogbook();
        fat::fault::Disarm();
        // A true result is allowed only when every flight file, the logbook and the state file are
        // gone.
        if (bEmptied) {
            EXPECT_EQ(flights(), 0u);
            EXPECT_FALSE(HostExists(dir.Path() / c_pcLogbook));
            EXPECT_FALSE(HostExists(dir.Path() / "internal/LOGGER/logger.qkb"));
        }
        // Whatever the failed pass left, a further emptying with no fault must succeed.
        EXPECT_TRUE(igclogger::Logbook().EmptyLogbook());
    }
    // A 40-character name plus .IGC is one the listing has to cut, so the emptying reports false.
    WriteHost(dir.Path() / "internal/FLIGHTS" / (std::string(40, 'x') + ".IGC"), "a flight");
    EXPECT_FALSE(igclogger::Logbook().EmptyLogbook());
}

TEST(Logbook, StateFileRoundTripAndDamage) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    igclogger::LoggerInfo state;
    // With no state file and no LOGGER folder yet, the read gives srNone.
    EXPECT_EQ(book.ReadLoggerInfo(state), igclogger::Logbook::srNone);
    fs::create_directories(dir.Path() / "internal/LOGGER");

    state.Clear();
    state.jdLastLogFileDate = 2457024;
    state.uiTakeoffTime = 36000;
    state.byIsFlying = 1;
    state.byDailyFlightNr = 2;
    ASSERT_TRUE(book.WriteLoggerInfo(state));
    // The fields written take 12 bytes.
    EXPECT_EQ(fs::file_size(dir.Path() / "internal/LOGGER/logger.qkb"), 12u);
    igclogger::LoggerInfo back;
    ASSERT_EQ(book.ReadLoggerInfo(back), igclogger::Logbook::srRead);
    EXPECT_EQ(back.jdLastLogFileDate, 2457024u);
    EXPECT_EQ(back.byIsFlying, 1);
    EXPECT_EQ(back.byDailyFlightNr, 2);

    std::string sFile = ReadHost(dir.Path() / "internal/LOGGER/logger.qkb");
    // Flipping one bit of byte 4 is detected: the read reports srDamaged and clears the output, so
    // byIsFlying reads 0.
    sFile[4] ^= 1;
    WriteHost(dir.Path() / "internal/LOGGER/logger.qkb", sFile);
    EXPECT_EQ(book.ReadLoggerInfo(back), igclogger::Logbook::srDamaged);
    EXPECT_EQ(back.byIsFlying, 0);
    // An 11-byte file is one byte short of a record and also counts as damaged.
    WriteHost(dir.Path() / "internal/LOGGER/logger.qkb", sFile.substr(0, 11));
    EXPECT_EQ(book.ReadLoggerInfo(back), igclogger::Logbook::srDamaged);
}

// A state file that is there but cannot be opened or read is told from none.
TEST(Logbook, UnreadableStateFileIsNotNone) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    igclogger::LoggerInfo state;
    state.Clear();
    state.byDailyFlightNr = 2;
    ASSERT_TRUE(book.WriteLoggerInfo(state));
    // First the open fails, then the read; both give srFailed, not the srNone of a missing file.
    fat::fault::ArmOpen(1);
    EXPECT_EQ(book.ReadLoggerInfo(state), igclogger::Logbook::srFailed);
    fat::fault::ArmRead(1);
    EXPECT_EQ(book.ReadLoggerInfo(state), igclogger::Logbook::srFailed);
    fat::fault::Disarm();
    ASSERT_EQ(book.ReadLoggerInfo(state), igclogger::Logbook::srRead);
    EXPECT_EQ(state.byDailyFlightNr, 2);

    const fs::path file = dir.Path() / "internal/LOGGER/logger.qkb";
    fs::remove(file);
    // A directory at the file's path exists but cannot be read as a file, so the read gives
    // srFailed and clears the output.
    fs::create_directories(file);
    EXPECT_EQ(book.ReadLoggerInfo(state), igclogger::Logbook::srFailed);
    EXPECT_EQ(state.byDailyFlightNr, 0);
}

TEST(Logbook, FailedStateWriteKeepsThePreviousStateFile) {
    testsupport::TempWorkDir dir;
    igclogger::Logbook book;
    fs::create_directories(dir.Path() / "internal/LOGGER");
    const fs::path state = dir.Path() / "internal/LOGGER/logger.qkb";
    const fs::path temp = dir.Path() / "internal/LOGGER/logger.qkb.tmp";

    igclogger::LoggerInfo info;
    info.Clear();
    info.jdLastLogFileDate = 2457024;
    info.byIsFlying = 1;
    info.byDailyFlightNr = 2;
    ASSERT_TRUE(book.WriteLoggerInfo(info));
    const std::string sBefore = ReadHost(state);

    info.byIsFlying = 0;
    info.byDailyFlightNr = 3;
    {
        // 6 bytes is half of the 12-byte record.
        storagetest::FileSizeLimit limit(6);  // half a record
        EXPECT_FALSE(book.WriteLoggerInfo(info));
    }
    EXPECT_EQ(ReadHost(state), sBefore);
    // The failed write leaves neither a changed state file nor its .tmp file.
    EXPECT_FALSE(HostExists(temp));
    igclogger::LoggerInfo back;
    ASSERT_EQ(book.ReadLoggerInfo(back), igclogger::Logbook::srRead);
    EXPECT_EQ(back.byIsFlying, 1);
    EXPECT_EQ(back.byDailyFlightNr, 2);

    // A stale temporary file from an interrupted write does not get in the way.
    WriteHost(temp, "stale temporary file");
    ASSERT_TRUE(book.WriteLoggerInfo(info));
    EXPECT_FALSE(HostExists(temp));
    EXPECT_EQ(fs::file_size(state), 12u);
    ASSERT_EQ(book.ReadLoggerInfo(back), igclogger::Logbook::srRead);
    EXPECT_EQ(back.byIsFlying, 0);
    EXPECT_EQ(back.byDailyFlightNr, 3);
    // jdLastLogFileDate keeps its value because info still carries it.
    EXPECT_EQ(back.jdLastLogFileDate, 2457024u);
}

}  // namespace
