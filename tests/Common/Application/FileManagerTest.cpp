/*
 * Exercises the file manager against two folders of a temporary working directory, internal and
 * external, which the manager addresses with the volume prefixes 0:/ and 1:/. Searches, deletions
 * and FLARM lookups answer at once. Copies, update packages and KML exports start a transfer that
 * the caller steps with Process, or with CopyNextBatchKML for an export, until the transfer mode
 * leaves tmCopy or tmCopyKML. While a transfer runs, other starts are refused. Fault hooks count
 * or fail chosen file operations, and a scoped size limit makes writes fail, so each failure path
 * can be shown to leave earlier files whole.
 */
#include "Common/Application/FileManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Application/StoreTestFiles.h"
#include "Common/Application/UpdateHelper.h"
#include "Common/Fat/FaultHook.h"
#include "support/ProcessCost.h"
#include "support/TempWorkDir.h"

using namespace storetest;
using core::AbstractFileManager;

namespace {

// Gives deterministic content: byte i is i*7+3 modulo 256, so index 37 gives 262, stored as 6, and
// a shifted or dropped byte shows up in a comparison.
Bytes Pattern(size_t uiSize) {
    Bytes b(uiSize);
    for (size_t ui = 0; ui < uiSize; ++ui) {
        b[ui] = uint8_t(ui * 7 + 3);
    }
    return b;
}

std::string ReadText(const std::string& sPath) {
    const Bytes b = ReadBytes(sPath);
    return std::string(b.begin(), b.end());
}

// Collects the names left by the last search, in the manager's order.
std::vector<std::string> Listed(const core::FileManager& fm) {
    std::vector<std::string> v;
    for (uint8_t i = 0; i < fm.GetNumberOfFiles(); ++i) {
        v.emplace_back(fm.GetFileName(i));
    }
    return v;
}

// Steps a transfer until it leaves mode, at most iMax calls; the number of calls.
int RunCopy(core::FileManager& fm, int iMax = 100) {
    int i = 0;
    // The bound keeps a transfer that never ends from hanging the test; callers compare the
    // returned count with what they expect.
    while (fm.GetTransferMode() == AbstractFileManager::tmCopy && i < iMax) {
        fm.Process();
        ++i;
    }
    return i;
}

// Each test gets a fresh working directory and a fresh manager.
class FileManagerTest : public ::testing::Test {
protected:
    // Declared before the manager, so the directory is in place before the manager is built and
    // outlives it: members are built in declaration order and destroyed in reverse.
    testsupport::TempWorkDir m_dir;
    core::FileManager m_fm;
};

// --- Searches -----------------------------------------------------------------------

TEST_F(FileManagerTest, SearchListsFilesOfTheExtensionWithoutIt) {
    WriteText("external/FLIGHT1.IGC", "a");
    WriteText("external/FLIGHT2.igc", "b");
    WriteText("external/NOEXT", "c");
    WriteText("external/igc", "c");
    WriteText("external/.igc", "c");
    WriteText("external/notes.txt", "d");
    WriteText("external/" + std::string(40, 'L') + ".igc", "e");
    std::filesystem::create_directories("external/FOLDER.igc");

    // Only the two plain files count: the extension matches in any case and is cut from the listed
    // name, while the name without a stem, the names without that extension, the 40-character name
    // and the folder are skipped.
    EXPECT_EQ(m_fm.SearchForFiles("1:/", "igc"), 2);
    std::vector<std::string> names = Listed(m_fm);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"FLIGHT1", "FLIGHT2"}));
    // A folder that does not exist gives 0 and leaves none of the earlier names listed.
    EXPECT_EQ(m_fm.SearchForFiles("1:/MISSING", "igc"), 0);
    EXPECT_EQ(m_fm.GetNumberOfFiles(), 0);
}

TEST_F(FileManagerTest, SearchStopsAtFiftyNamesAndHonoursTheSizeLimit) {
    WriteText("internal/AS/big.cub", std::string(100, 'x'));
    WriteText("internal/AS/small.cub", std::string(99, 'x'));
    // The limit is exclusive: the 100-byte file is left out and the 99-byte one is listed.
    m_fm.SetFileSizeLimit(100);
    // The extension CUB finds .cub, so matching ignores case here too.
    EXPECT_EQ(m_fm.SearchForFiles("0:/AS", "CUB"), 1);
    EXPECT_STREQ(m_fm.GetFileName(0), "small");
    EXPECT_EQ(m_fm.GetFileSizeLimit(), 100);  // kept with fewer than 50 names

    for (int i = 0; i < 60; ++i) {
        WriteText("internal/TP/t" + std::to_string(i) + ".cup", "x");
    }
    // Sixty matching files exist, but the search stops at fifty names and then resets the size
    // limit to -1.
    EXPECT_EQ(m_fm.SearchForFiles("0:/TP", "cup"), 50);
    EXPECT_EQ(m_fm.GetFileSizeLimit(), -1);
    // Index 50 is one past the last listed name and reads as empty.
    EXPECT_STREQ(m_fm.GetFileName(50), "");
}

TEST_F(FileManagerTest, DeleteFilesAndDeleteAllBinReportAndMatchAnyCase) {
    WriteText("internal/a.bin", "1");
    WriteText("internal/B.BIN", "2");
    WriteText("internal/fwbin", "3");
    WriteText("internal/c.txt", "4");
    WriteText("internal/SYSTEM/deep.bin", "5");
    std::filesystem::create_directories("internal/dir.bin");
    // Only top-level files ending in .bin, in any case, are deleted: fwbin has no dot, dir.bin is
    // a folder and the file under SYSTEM is not reached.
    EXPECT_TRUE(m_fm.DeleteAllBin());
    std::vector<std::string> left = ListDir("internal");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"SYSTEM", "c.txt", "dir.bin"}));
    EXPECT_TRUE(Exists("internal/SYSTEM/deep.bin"));

    // DeleteFiles reports false for a file already gone, for a folder and for a path that climbs
    // out of the volume with a parent step.
    EXPECT_TRUE(m_fm.DeleteFiles("0:/c.txt"));
    EXPECT_FALSE(m_fm.DeleteFiles("0:/c.txt"));
    EXPECT_FALSE(m_fm.DeleteFiles("0:/dir.bin"));
    EXPECT_FALSE(m_fm.DeleteFiles("0:/../external/x"));
}

// Each look of the deletion (the listing, each entry read, each entry's
// status) and each delete fails in turn: the deletion never reports success
// with a BIN file left (a failed look at any entry is told: the listing is
// taken whole or not at all), and a failed delete leaves only its own file.
TEST_F(FileManagerTest, DeleteAllBinTellsAFileItLeft) {
    const std::vector<std::string> vBin{"a.bin", "B.BIN", "c.Bin", "d.bin"};
    const auto store = [&] {
        for (const std::string& sName : vBin) {
            WriteText("internal/" + sName, sName);
        }
        WriteText("internal/keep.txt", "k");
    };
    const auto left = [&] {
        size_t ui = 0;
        for (const std::string& sName : vBin) {
            ui += Exists("internal/" + sName);
        }
        return ui;
    };
    struct Fault {
        const char* pcName;
        void (*pfnArm)(uint32_t);
        uint32_t (*pfnCount)();
    };
    const Fault aFault[] = {
        {"look", [](uint32_t k) { fat::fault::ArmLook(k); }, fat::fault::GetLookCount},
        {"delete", fat::fault::ArmDelete, fat::fault::GetDeleteCount},
    };
    // Each row first runs unharmed with its hook armed at 0 to count its operations, then fails
    // each counted operation in turn.
    for (const Fault& f : aFault) {
        store();
        // Armed at 0 the hook only counts, and the deletion still has to succeed.
        f.pfnArm(0);
        ASSERT_TRUE(m_fm.DeleteAllBin());
        const uint32_t uiCount = f.pfnCount();
        // Four BIN files mean at least four of each counted operation.
        ASSERT_GE(uiCount, 4u);
        size_t uiToldLeft = 0;
        for (uint32_t k = 1; k <= uiCount; ++k) {
            SCOPED_TRACE(std::string(f.pcName) + " " + std::to_string(k) + " fails");
            store();
            f.pfnArm(k);
            const bool bAll = m_fm.DeleteAllBin();
            fat::fault::Disarm();
            const size_t uiLeft = left();
            // Reporting success while a BIN file is left is the outcome this check forbids.
            EXPECT_TRUE(!bAll || uiLeft == 0);
            // For a failed delete the result is exact: success just when nothing is left, and at
            // most the one file whose delete failed.
            if (f.pfnArm == fat::fault::ArmDelete) {
                EXPECT_EQ(bAll, uiLeft == 0);
                EXPECT_LE(uiLeft, 1u);
            }
            uiToldLeft += uiLeft;
            EXPECT_TRUE(Exists("internal/keep.txt"));
        }
        // At least one failure position must have left a file, or the faults never reached the
        // deletion.
        EXPECT_GT(uiToldLeft, 0u);
    }
}

TEST_F(FileManagerTest, TaskSearchListsTheTasksAfterTheMark) {
    // An Options line of over 500 characters, which must be skipped whole so that no tail of it is
    // read as a task.
    const std::string sLong = "Options," + std::string(504, 'a') + "\"Cont\",\"Y\"\r\n";
    WriteText("internal/TP/tasks.cup",
              "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\r\n"
              "\"Before\",\"B\",DE,4812.345N,01012.345E,500m,1,,,,\r\n"
              "-----Related Tasks-----\r\n"
              ",\"Start\",\"TP1\",\"Finish\"\r\n"
              "Options,NoStart=10:00:00\r\n"
              "\"\xFC"
              "ber Tal\",\"Start\",\"TP1\"\r\n"
              "\"single\"\r\n" +
                  sLong +
                  "\"Mixed case task 12345678901234567890\",\"A\"\r\n"
                  "\"a~b\",\"A\"\n");
    // Four tasks follow the marker: the one with an empty name is listed as TSK 1; Options lines
    // and the single-field line are skipped; names are cleaned and cut to 34 characters (16 for
    // MIXED CASE TASK and its space, plus 18 digits); the last line ends with LF alone. The
    // waypoint before the marker is not a task.
    EXPECT_EQ(m_fm.SearchForTSK("0:/TP/tasks.cup"), 4);
    EXPECT_EQ(Listed(m_fm), (std::vector<std::string>{"TSK 1", "uBER TAL", "MIXED CASE TASK 123456789012345678",
                                                      "A?B"}));
    // A missing file gives 0 tasks.
    EXPECT_EQ(m_fm.SearchForTSK("0:/TP/missing.cup"), 0);
}

TEST_F(FileManagerTest, CheckStringCleansForDisplay) {
    struct Case {
        const char* pcIn;
        const char* pcOut;
    };
    // ASCII letters become upper case. The second and third rows map high bytes to the plain
    // letters shown, and the fourth row's nine bytes outside the display set each become ?.
    const Case aCases[] = {
        {"abc xyz", "ABC XYZ"},
        {"\xC4\xD6\xD8\xDC\xDF", "AOOUs"},
        {"\xE4\xE6\xE9\xF3\xF6\xF8\xFC", "aaeooou"},
        {"{|}~\x7F\x01\xA0\xC3\xBC", "?????????"},
    };
    for (const Case& c : aCases) {
        char acBuf[32];
        std::strcpy(acBuf, c.pcIn);
        core::FileManager::CheckString(acBuf, int16_t(std::strlen(acBuf)));
        EXPECT_STREQ(acBuf, c.pcOut) << c.pcIn;
    }
    char acPart[] = "abcd";
    // Only the given length is touched: with 2, only the first two letters change.
    core::FileManager::CheckString(acPart, 2);
    EXPECT_STREQ(acPart, "ABcd");
}

// --- Copies -------------------------------------------------------------------------

TEST_F(FileManagerTest, ACopyAdvancesOneBatchPerStepWithProgress) {
    // 1300 bytes take three steps; the expected 39, 78 and 100 fit batches of 512 bytes with
    // truncated percentages: 512/1300 is 39%, 1024/1300 is 78%, then 100%.
    const Bytes data = Pattern(1300);
    WriteBytes("internal/src.bin", data);
    ASSERT_TRUE(m_fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmCopy);
    EXPECT_EQ(m_fm.GetProgressPercentage(), 0);
    // Refused while it runs.
    EXPECT_FALSE(m_fm.StartCopyFile("0:/src.bin", "1:/other.bin"));
    EXPECT_FALSE(m_fm.Update("0:/src.bin"));

    std::vector<int> progress;
    for (int i = 0; i < 3; ++i) {
        m_fm.Process();
        progress.push_back(m_fm.GetProgressPercentage());
        EXPECT_TRUE(m_fm.IsTransfer());
    }
    EXPECT_EQ(progress, (std::vector<int>{39, 78, 100}));
    // After the last batch, one more step finishes the transfer and clears the transfer flag.
    m_fm.Process();
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmFinished);
    EXPECT_FALSE(m_fm.IsTransfer());
    EXPECT_FALSE(m_fm.HasTransferFailed());
    EXPECT_EQ(ReadBytes("external/dst.bin"), data);

    // An empty file is copied too.
    WriteBytes("internal/empty.bin", Bytes());
    // An empty source needs a single step to end.
    ASSERT_TRUE(m_fm.StartCopyFile("0:/empty.bin", "1:/empty.bin"));
    EXPECT_EQ(RunCopy(m_fm), 1);
    EXPECT_FALSE(m_fm.HasTransferFailed());
    EXPECT_TRUE(Exists("external/empty.bin"));
}

TEST_F(FileManagerTest, ACopyThatCannotStartLeavesTheManagerIdle) {
    WriteBytes("internal/src.bin", Pattern(100));
    // A missing source is refused at once, nothing is created and the manager stays idle.
    EXPECT_FALSE(m_fm.StartCopyFile("0:/missing.bin", "1:/dst.bin"));
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmIdle);
    EXPECT_FALSE(Exists("external/dst.bin"));
    // The destination is the source under another case: never emptied.
    EXPECT_FALSE(m_fm.StartCopyFile("0:/src.bin", "0:/SRC.BIN"));
    EXPECT_EQ(ReadBytes("internal/src.bin"), Pattern(100));
    // A path that does not fit would name another file.
    EXPECT_FALSE(m_fm.StartCopyFile("0:/src.bin", ("1:/" + std::string(60, 'x')).c_str()));
    // A destination that climbs out with a parent step is refused too.
    EXPECT_FALSE(m_fm.StartCopyFile("0:/src.bin", "1:/../escape.bin"));
    EXPECT_FALSE(m_fm.IsTransfer());
    // After all those refusals a valid start succeeds, so none of them left a transfer running.
    EXPECT_TRUE(m_fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
}

TEST_F(FileManagerTest, ASourceThatEndsEarlyFailsTheCopy) {
    // What the host has buffered (one block) still copies; then the reads fail.
    WriteBytes("internal/src.bin", Pattern(100));
    struct stat st;
    ASSERT_EQ(::stat("internal/src.bin", &st), 0);
    // The number of steps the host's read buffer can serve, e.g. a 4096-byte block gives 4096/512
    // + 1 = 9; the source is made four batches longer than that.
    const int iBufferedSteps = int(st.st_blksize > 0 ? st.st_blksize : BUFSIZ) / 512 + 1;
    WriteBytes("internal/src.bin", Pattern(size_t(iBufferedSteps + 4) * 512));
    ASSERT_TRUE(m_fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
    // Cut to 700 bytes after the copy has opened the file, so later reads come up short.
    std::filesystem::resize_file("internal/src.bin", 700);
    // With 9 buffered steps the copy must end within 12; the larger cap only guards against a
    // hang.
    EXPECT_LE(RunCopy(m_fm, 4 * iBufferedSteps + 20), iBufferedSteps + 3);
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmFinished);
    EXPECT_TRUE(m_fm.HasTransferFailed());
    EXPECT_FALSE(m_fm.IsTransfer());
    // A failed copy leaves no destination file.
    EXPECT_FALSE(Exists("external/dst.bin"));
    // The next transfer starts clean.
    WriteBytes("internal/src.bin", Pattern(10));
    ASSERT_TRUE(m_fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
    // Starting again clears the failure flag.
    EXPECT_FALSE(m_fm.HasTransferFailed());
}

TEST_F(FileManagerTest, AWriteThatKeepsFailingFailsTheCopy) {
    WriteBytes("internal/src.bin", Pattern(1300));
    ASSERT_TRUE(m_fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
    int iSteps = 0;
    {
        // Writes are limited only inside this block, so the later checks and tests write freely.
        FileSizeLimit limit(600);
        iSteps = RunCopy(m_fm, 20);
    }
    // The copy gives up within three steps instead of retrying the same batch without end.
    EXPECT_LE(iSteps, 3);
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmFinished);
    EXPECT_TRUE(m_fm.HasTransferFailed());
    EXPECT_FALSE(Exists("external/dst.bin"));
}

// A batch whose write, flush or force fails once is written again, and the
// copy completes.
TEST_F(FileManagerTest, AFailedBatchWriteIsMadeAgainAndTheCopyCompletes) {
    WriteBytes("internal/src.bin", Pattern(1300));
    for (uint32_t k : {1u, 2u, 3u}) {  // the second batch's write, flush and force
        SCOPED_TRACE(k);
        ASSERT_TRUE(m_fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
        // The first step writes the first batch unharmed; the fault is armed for the second step
        // only.
        m_fm.Process();
        // Fails the k-th counted operation of that step; disarming before the remaining steps lets
        // the retry succeed.
        fat::fault::Arm(k);
        m_fm.Process();
        fat::fault::Disarm();
        RunCopy(m_fm);
        EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmFinished);
        EXPECT_FALSE(m_fm.HasTransferFailed());
        // The retried batch lands once, so the destination matches the source byte for byte.
        EXPECT_EQ(ReadBytes("external/dst.bin"), Pattern(1300));
    }
}

TEST_F(FileManagerTest, AFailedCopyKeepsTheEarlierDestination) {
    WriteBytes("internal/src.bin", Pattern(1300));
    // An earlier copy at the destination, which a failed copy must not replace.
    WriteText("external/dst.bin", "an earlier copy");
    ASSERT_TRUE(m_fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
    {
        FileSizeLimit limit(600);
        RunCopy(m_fm, 20);
    }
    EXPECT_TRUE(m_fm.HasTransferFailed());
    EXPECT_EQ(ReadText("external/dst.bin"), "an earlier copy");
    // No temporary file named after the destination is left behind.
    EXPECT_FALSE(Exists("external/dst.bin.tmp"));

    // A copy cut by the end of the run leaves no temporary file either.
    {
        // A second manager, destroyed after one step, ends a copy midway.
        core::FileManager fm;
        ASSERT_TRUE(fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
        fm.Process();
    }
    EXPECT_EQ(ReadText("external/dst.bin"), "an earlier copy");
    EXPECT_FALSE(Exists("external/dst.bin.tmp"));

    // A whole copy replaces it.
    ASSERT_TRUE(m_fm.StartCopyFile("0:/src.bin", "1:/dst.bin"));
    RunCopy(m_fm);
    EXPECT_FALSE(m_fm.HasTransferFailed());
    EXPECT_EQ(ReadBytes("external/dst.bin"), Pattern(1300));
    EXPECT_FALSE(Exists("external/dst.bin.tmp"));

    // A source that is the destination's temporary file is never emptied.
    WriteText("external/x.tmp", "keep");
    EXPECT_FALSE(m_fm.StartCopyFile("1:/x.tmp", "1:/x"));
    EXPECT_EQ(ReadText("external/x.tmp"), "keep");
}

// At the start only the temporary files of copies and exports of the
// recorder's own flights go from the card; a pilot's files stay.
TEST_F(FileManagerTest, TheStartRemovesOnlyItsOwnTemporariesFromTheCard) {
    WriteText("internal/FLIGHTS/51HQ0001.igc", "B");
    WriteText("internal/FLIGHTS/51HQ0002.IGC", "B");
    // Temporaries of the recorder's flights: a stem found under FLIGHTS, an IGC or KML extension
    // and .tmp, matched in any case.
    const char* const apcOwn[] = {"51HQ0001.IGC.tmp", "51HQ0001.KML.tmp", "51hq0002.igc.tmp"};
    // Kept: other stems, a stem with no flight, another extension, and names that do not end in
    // .tmp.
    const char* const apcPilots[] = {"holiday.igc.tmp", "notes.IGC.tmp", "51HQ0009.IGC.tmp", "51HQ0001.txt.tmp",
                                     "51HQ0001.IGC", "51HQ0001.IGC.bak"};
    for (const char* pc : apcOwn) {
        WriteText(std::string("external/") + pc, "left by a crash");
    }
    for (const char* pc : apcPilots) {
        WriteText(std::string("external/") + pc, "the pilot's");
    }
    // Only the constructor runs before the checks, so it does the removal.
    core::FileManager fm;
    for (const char* pc : apcOwn) {
        EXPECT_FALSE(Exists(std::string("external/") + pc)) << pc;
    }
    for (const char* pc : apcPilots) {
        EXPECT_EQ(ReadText(std::string("external/") + pc), "the pilot's") << pc;
    }
}

TEST_F(FileManagerTest, CopyFlightFindsTheRecordersFile) {
    WriteBytes("internal/FLIGHTS/2401A.igc", Pattern(900));
    // The flight is looked up under FLIGHTS and copied to the card with an upper-case .IGC
    // extension.
    ASSERT_TRUE(m_fm.CopyFlight("2401A"));
    RunCopy(m_fm);
    EXPECT_FALSE(m_fm.HasTransferFailed());
    EXPECT_EQ(ReadBytes("external/2401A.IGC"), Pattern(900));
    // Names that climb up, contain a slash, are 30 characters long or match no file are refused.
    EXPECT_FALSE(m_fm.CopyFlight("../2401A"));
    EXPECT_FALSE(m_fm.CopyFlight("a/b"));
    EXPECT_FALSE(m_fm.CopyFlight(std::string(30, 'x').c_str()));
    EXPECT_FALSE(m_fm.CopyFlight("missing"));
}

// A flight whose size reads saturated (4 GiB or more; sparse, so cheap) has no
// length to copy: refused, and the card keeps its earlier copy.
TEST_F(FileManagerTest, AFlightOf4GiBOrMoreIsNotCopied) {
    WriteBytes("internal/FLIGHTS/2401B.igc", Pattern(900));
    // 2^32 bytes, one past what a 32-bit size can hold.
    std::filesystem::resize_file("internal/FLIGHTS/2401B.igc", uint64_t(1) << 32);
    WriteBytes("external/2401B.IGC", Pattern(3));
    EXPECT_FALSE(m_fm.CopyFlight("2401B"));
    EXPECT_FALSE(m_fm.IsTransfer());
    EXPECT_EQ(ReadBytes("external/2401B.IGC"), Pattern(3));
}

// --- FLARM identities ---------------------------------------------------------------

// A user list record of the pilot "Own Entry".
sFlarmNet OwnEntry(uint32_t uiId) {
    sFlarmNet own;
    // Cleared first, so fields left unset have the same value in every record.
    own.Clear();
    own.m_uiId = uiId;
    std::strcpy(own.m_acPilot, "Own Entry");
    return own;
}

// The database of the test data and a user list of the one record own.
void WriteFlarmFiles(const sFlarmNet& own) {
    // Encoded to its fixed record size and written as the whole user list.
    uint8_t abyOwn[sFlarmNet::c_uiSize];
    own.Encode(abyOwn);
    WriteBytes("internal/FLARM/USER.net", Bytes(abyOwn, abyOwn + sizeof abyOwn));
    WriteBytes("internal/FLARM/FLARM.FLN", ReadBytes(testsupport::TestData("flarmnet/data.fln")));
}

TEST_F(FileManagerTest, FlarmLookupsAskTheUserListFirst) {
    WriteBytes("internal/FLARM/FLARM.FLN", ReadBytes(testsupport::TestData("flarmnet/data.fln")));
    sFlarmNet rec;
    rec.Clear();
    // The database alone supplies this record; the user list does not hold it yet.
    ASSERT_TRUE(m_fm.SearchForFlarmInfo(0xDDA857, rec));
    EXPECT_EQ(rec.m_uiId, 0xDDA857u);
    EXPECT_STREQ(rec.m_acRegistration, "D-6676");
    EXPECT_FALSE(m_fm.SearchForFlarmCustomInfo(0xDDA857, rec));
    EXPECT_FALSE(m_fm.SearchForFlarmInfo(0x123456, rec));

    sFlarmNet own = OwnEntry(0xDDA857);
    // Adds the record to the user list, which lookups then prefer: the pilot name now comes from
    // it, not from the database.
    ASSERT_TRUE(m_fm.UpdateFlarmCustomInfo(0xDDA857, own));
    sFlarmNet found;
    found.Clear();
    ASSERT_TRUE(m_fm.SearchForFlarmInfo(0xDDA857, found));
    EXPECT_STREQ(found.m_acPilot, "Own Entry");
    ASSERT_TRUE(m_fm.SearchForFlarmCustomInfo(0xDDA857, found));
}

// With no FLARM files, as the simulator comes, or files without a record,
// "nothing there" is remembered until the name changes: the lookups of the
// radar page's traffic open the files a bounded number of times. What cannot
// be looked at (a file where the folder belongs) is never remembered: each
// lookup tries again. Files that come are read at the next lookup.
TEST_F(FileManagerTest, FlarmLookupsRememberNothingThere) {
    const struct {
        const char* pcWhat;
        void (*pfnPrepare)();
        bool bRemembered;
    } aCase[] = {
        {"no folder", [] {}, true},
        {"an empty folder", [] { std::filesystem::create_directories("internal/FLARM"); }, true},
        {"empty files",
         [] {
             WriteText("internal/FLARM/USER.net", "");
             WriteText("internal/FLARM/FLARM.FLN", "");
         },
         true},
        {"a partial record each",
         [] {
             WriteText("internal/FLARM/USER.net", std::string(63, 'x'));
             WriteText("internal/FLARM/FLARM.FLN", "000001\n" + std::string(100, 'A'));
         },
         true},
        {"a file in the folder's place", [] { WriteText("internal/FLARM", "x"); }, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.pcWhat);
        // Each case starts with no internal folder.
        std::filesystem::remove_all("internal");
        c.pfnPrepare();
        core::FileManager fm;
        sFlarmNet rec;
        rec.Clear();
        // Armed at 0, the hook counts file opens without failing them.
        fat::fault::ArmOpen(0);
        const uint32_t c_uiLookups = 200;
        for (uint32_t i = 0; i < c_uiLookups; ++i) {
            EXPECT_FALSE(fm.SearchForFlarmInfo(0x100000 + i, rec));
        }
        if (c.bRemembered) {
            // At most two opens for 200 lookups of different IDs.
            EXPECT_LE(fat::fault::GetOpenCount(), 2u);
        } else {
            // Nothing is remembered, so every lookup opens again.
            EXPECT_GE(fat::fault::GetOpenCount(), c_uiLookups);
        }

        // Files written after the misses must be found by the same manager.
        std::filesystem::remove_all("internal");
        WriteFlarmFiles(OwnEntry(0x654321));
        ASSERT_TRUE(fm.SearchForFlarmInfo(0xDDA857, rec));
        EXPECT_STREQ(rec.m_acRegistration, "D-6676");
        ASSERT_TRUE(fm.SearchForFlarmInfo(0x654321, rec));
        EXPECT_STREQ(rec.m_acPilot, "Own Entry");
    }
}

// Both files of 3 GB (sparse, so cheap), as the radar page meets them: the
// lookups of its traffic and an edit cost what the lists' limits allow, and
// the record at the start of the user list is found.
TEST_F(FileManagerTest, FlarmLookupsInHugeFilesCostTheirLimitsOnly) {
    sFlarmNet own = OwnEntry(0xDDA857);
    WriteFlarmFiles(own);
    for (const char* pc : {"internal/FLARM/USER.net", "internal/FLARM/FLARM.FLN"}) {
        // Sparse 3 GB files; the records written before stay at their starts.
        std::filesystem::resize_file(pc, uint64_t(3000000000u));
    }

    // Measures heap growth and bytes read from here on.
    const testsupport::ProcessCost cost;
    sFlarmNet rec;
    rec.Clear();
    // IDs found in neither list, so each lookup runs up to the lists' limits.
    for (uint32_t uiId : {1111u, 1410u, 1588u, 0xDDA858u}) {
        EXPECT_FALSE(m_fm.SearchForFlarmInfo(uiId, rec)) << uiId;
    }
    ASSERT_TRUE(m_fm.SearchForFlarmInfo(0xDDA857, rec));
    EXPECT_STREQ(rec.m_acPilot, "Own Entry");
    own.m_uiId = 1111;
    // Editing a record that is not in the user list is refused, and the file keeps its size.
    EXPECT_FALSE(m_fm.UpdateFlarmCustomInfo(1111, own));
    // Under 4 MiB of heap and 8 MiB read for all six calls on 6 GB of files.
    EXPECT_LT(cost.HeapGrown(), size_t(4) << 20);
    EXPECT_TRUE(cost.BytesReadBelow(uint64_t(8) << 20));
    EXPECT_EQ(std::filesystem::file_size("internal/FLARM/USER.net"), uint64_t(3000000000u));
}

// --- Update packages ----------------------------------------------------------------

struct PackedFile {
    std::string sName;
    Bytes data;
};

// Builds a package: the encoded header, then, for each file in order, one encoded block holding
// its file header and its data.
Bytes BuildPackage(const std::vector<PackedFile>& vFiles) {
    update::UpdateHeader header;
    header.Clear();
    std::strcpy(header.achHeaderName, "test package");
    // 144 is also the header length that the broken-package test counts from.
    header.uiHeaderSize = 144;
    header.uiHeaderVersion = 10;
    header.uiUpdateVersion = 3;
    for (uint8_t i = 0; i < 64; ++i) {
        // A fixed seed: byte i is i*37+11 modulo 256.
        header.abySeed[i] = uint8_t(i * 37 + 11);
    }
    // The hash is computed after every other header field is set; the broken-package test shows
    // that changing a hashed field gets the package refused.
    header.ComputeHash(header.abyHash);
    uint8_t abyHeader[update::UpdateHeader::c_uiSize];
    header.Encode(abyHeader);
    Bytes package(abyHeader, abyHeader + sizeof abyHeader);

    update::UpdateHelper helper;
    // The helper is given the header before any block is encoded.
    helper.SetUpdateHeader(&header);
    for (const PackedFile& f : vFiles) {
        update::FileHeader fh;
        fh.Clear();
        fh.uiFileSize = uint32_t(f.data.size());
        // Copies at most one byte less than the name field.
        std::strncpy(fh.acFileName, f.sName.c_str(), sizeof fh.acFileName - 1);
        uint8_t abyFile[update::FileHeader::c_uiSize];
        fh.Encode(abyFile);
        Bytes block(abyFile, abyFile + sizeof abyFile);
        block.insert(block.end(), f.data.begin(), f.data.end());
        // Encodes the block in place, then appends it.
        helper.EncodeArray(block.data(), uint32_t(block.size()));
        package.insert(package.end(), block.begin(), block.end());
    }
    return package;
}

TEST_F(FileManagerTest, AnUpdatePackageIsUnpackedWithProgress) {
    const Bytes a = Pattern(1100);
    const Bytes b = Pattern(8);
    // The first name has a leading slash and subfolders; both files land under internal.
    WriteBytes("external/update.pkg", BuildPackage({{"/SYSTEM/NEW/a.bin", a}, {"b.txt", b}}));
    ASSERT_TRUE(m_fm.Update("1:/update.pkg"));
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmCopy);
    // An unpacking counts as a running transfer, so a copy cannot start.
    EXPECT_FALSE(m_fm.StartCopyFile("1:/update.pkg", "1:/x"));

    int iLast = 0;
    int iSteps = 0;
    while (m_fm.GetTransferMode() == AbstractFileManager::tmCopy && iSteps < 50) {
        m_fm.Process();
        ++iSteps;
        const int iProgress = m_fm.GetProgressPercentage();
        EXPECT_GE(iProgress, iLast);
        EXPECT_LE(iProgress, 100);
        iLast = iProgress;
    }
    // A finished update ends in tmReset, not tmFinished.
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmReset);
    EXPECT_FALSE(m_fm.IsTransfer());
    EXPECT_FALSE(m_fm.HasTransferFailed());
    EXPECT_EQ(iLast, 100);
    EXPECT_EQ(ReadBytes("internal/SYSTEM/NEW/a.bin"), a);
    EXPECT_EQ(ReadBytes("internal/b.txt"), b);
}

TEST_F(FileManagerTest, ARefusedOrBrokenPackageEndsAsAFailure) {
    Bytes package = BuildPackage({{"a.bin", Pattern(1500)}});
    Bytes badHeader = package;
    badHeader[40] ^= 1;  // the update version, under the digest
    WriteBytes("external/bad.pkg", badHeader);
    // A header that fails its check is refused at the start, and the manager stays idle.
    EXPECT_FALSE(m_fm.Update("1:/bad.pkg"));
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmIdle);
    EXPECT_FALSE(m_fm.Update("1:/missing.pkg"));

    // A file whose size reaches beyond the package, and a package that ends
    // inside its second file header: refused before anything is written.
    WriteText("internal/a.bin", "working file");
    // 144 + 56 + 700 bytes stop 800 bytes short of the 1500-byte file's data.
    WriteBytes("external/cut.pkg", Bytes(package.begin(), package.begin() + 144 + 56 + 700));
    Bytes two = BuildPackage({{"c.bin", Pattern(1500)}, {"b.bin", Pattern(10)}});
    // Ends 30 bytes into the second file header, after the whole first file.
    WriteBytes("external/short.pkg", Bytes(two.begin(), two.begin() + 144 + 56 + 1500 + 30));
    for (const char* pc : {"1:/cut.pkg", "1:/short.pkg"}) {
        EXPECT_FALSE(m_fm.Update(pc)) << pc;
        EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmIdle);
        EXPECT_FALSE(m_fm.IsTransfer());
    }
    // Both were refused before writing: the working a.bin is intact, c.bin is absent and no
    // temporary file exists under internal.
    EXPECT_EQ(ReadText("internal/a.bin"), "working file");
    EXPECT_FALSE(Exists("internal/c.bin"));
    EXPECT_TRUE(FindSuffix("internal", ".tmp").empty());

    // A contained file that cannot be created ends the unpacking as a failure.
    WriteBytes("external/nofolder.pkg", BuildPackage({{"SUB/d.bin", Pattern(10)}}));
    // Update returns false here, and the transfer is left finished and marked failed.
    EXPECT_FALSE(m_fm.Update("1:/nofolder.pkg"));
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmFinished);
    EXPECT_TRUE(m_fm.HasTransferFailed());
}

// --- KML export ---------------------------------------------------------------------

const char* const c_pcFlight =
    "AXXX001\r\n"
    "HFDTE150324\r\n"
    "B1015004612345N01412345EA0051200567\r\n"
    "B1015014612345N01412345EA0051200568\r\n"
    "B1015024612400N01412400EA0051300570\r\n";

TEST_F(FileManagerTest, AKmlExportIsSteppedByItsOwnCall) {
    WriteText("internal/FLIGHTS/F1.igc", c_pcFlight);
    char acPilot[] = "A<B&C";
    char acReg[] = "D-1234";
    // Starts from the flight under FLIGHTS; the pilot name carries < and & to test escaping.
    ASSERT_TRUE(m_fm.CopyKML("F1", 2460385, 36900, 43200, acPilot, acReg, 32, -5, 150, 1200));
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmCopyKML);
    EXPECT_TRUE(m_fm.IsTransfer());
    EXPECT_FALSE(m_fm.StartCopyFile("0:/FLIGHTS/F1.igc", "1:/x"));
    // The service step of the model update takes one export step.
    m_fm.Process();
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmCopyKML);
    EXPECT_GT(m_fm.GetProgressPercentage(), 0);

    int iSteps = 0;
    while (m_fm.GetTransferMode() == AbstractFileManager::tmCopyKML && iSteps < 50) {
        // Export steps come from CopyNextBatchKML; Process is not called here.
        m_fm.CopyNextBatchKML();
        ++iSteps;
    }
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmFinished);
    EXPECT_FALSE(m_fm.HasTransferFailed());
    EXPECT_EQ(m_fm.GetProgressPercentage(), 100);
    const Bytes kml = ReadBytes("external/F1.KML");
    const std::string sKml(kml.begin(), kml.end());
    EXPECT_NE(sKml.find("A&lt;B&amp;C"), std::string::npos);
    // From the first fix 4612345N01412345E: 46 degrees 12.345 minutes is 46.20575, and the
    // longitude works out to 14.20575 the same way. Longitude is written first, and the altitude
    // is the fix's last field 00567, not the 00512 before it.
    EXPECT_NE(sKml.find("+014.20575,+46.20575,00567\n"), std::string::npos);
    EXPECT_EQ(sKml.find("00568"), std::string::npos);  // the same position again
    // The document is closed at the end of the file.
    EXPECT_EQ(sKml.substr(sKml.size() - 6), "</kml>");
}

TEST_F(FileManagerTest, AKmlExportThatCannotStartOrWriteReportsIt) {
    char acPilot[] = "P";
    char acReg[] = "R";
    // A missing flight is refused at the start without marking a failure.
    EXPECT_FALSE(m_fm.CopyKML("missing", 2460385, 0, 0, acPilot, acReg, 0, 0, 0, 0));
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmIdle);
    EXPECT_FALSE(m_fm.HasTransferFailed());

    WriteText("internal/FLIGHTS/F2.igc", c_pcFlight);
    {
        // The volume fills up during the export.
        FileSizeLimit limit(100);
        // Either the start or a later step may meet the limit; both paths must end finished and
        // failed.
        if (m_fm.CopyKML("F2", 2460385, 0, 0, acPilot, acReg, 0, 0, 0, 0)) {
            for (int i = 0; i < 50 && m_fm.GetTransferMode() == AbstractFileManager::tmCopyKML; ++i) {
                m_fm.CopyNextBatchKML();
            }
        }
    }
    EXPECT_EQ(m_fm.GetTransferMode(), AbstractFileManager::tmFinished);
    EXPECT_TRUE(m_fm.HasTransferFailed());
    EXPECT_FALSE(m_fm.IsTransfer());
    // No partial KML is left on the card.
    EXPECT_FALSE(Exists("external/F2.KML"));
}

}  // namespace
