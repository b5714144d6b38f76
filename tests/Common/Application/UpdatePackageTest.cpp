/*
 * Drives update::UpdatePackage end to end in a temporary work directory, where internal and
 * external stand for volumes 0: and 1:. Each test writes a package made by BuildPackage and calls
 * Start, which checks the whole package and returns true only when it may be unpacked. It then
 * calls Step until IsRunning is false and inspects the host files, the state and the progress
 * percentage. Storage faults and file size limits are injected around Start and Step, to show that
 * a refused or failed update leaves the volume as it was, with no temporary file or staging folder
 * behind. Offsets here assume a 144-byte package header and a 56-byte header per file.
 */
#include "Common/Application/UpdatePackage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"
#include "tests/Common/Application/UpdatePackageFiles.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using volumetest::HostExists;
using volumetest::Pattern;
using volumetest::ReadHost;
using volumetest::WriteHost;
using updatetest::BuildPackage;
using updatetest::MakeHeader;

// Runs the unpacking to its end; at most iMaxSteps steps.
update::UpdatePackage::State RunToEnd(update::UpdatePackage& pkg, int iMaxSteps, std::vector<int>* pProgress = nullptr) {
    // Stops as soon as IsRunning turns false, so the recorded percentages match the steps actually
    // taken; a package still running after iMaxSteps returns its current state instead of looping
    // on.
    for (int i = 0; i < iMaxSteps && pkg.IsRunning(); ++i) {
        pkg.Step();
        if (pProgress != nullptr) {
            pProgress->push_back(pkg.GetProgressPercentage());
        }
    }
    return pkg.GetState();
}

TEST(UpdatePackage, UnpacksEveryFileInBoundedStepsWithProgress) {
    testsupport::TempWorkDir dir;
    // 1300 and 513 bytes of pattern data need several batches each, while the 8 bytes of b.txt fit
    // one.
    const std::string sA = Pattern(1300);
    const std::string sB = "8 bytes!";
    const std::string sD = Pattern(513);
    // The package is 144 + 4 * 56 + 1300 + 8 + 0 + 513 = 2189 bytes.
    const std::string sPkg = BuildPackage({{"/SYSTEM/NEW/a.bin", sA}, {"b.txt", sB}, {"/c.dat", ""}, {"/SYSTEM/d.bin", sD}});
    WriteHost(dir.Path() / "external/update.bin", sPkg);
    WriteHost(dir.Path() / "internal/b.txt", "an older file that is replaced");

    update::UpdatePackage pkg;
    ASSERT_TRUE(pkg.Start("1:/update.bin"));
    EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sUnpacking);
    // After Start the package header and the first file header count as consumed: (144 + 56) * 100
    // / 2189 = 9 with integer division.
    EXPECT_EQ(pkg.GetProgressPercentage(), (144 + 56) * 100 / sPkg.size());
    // Start already creates the folders a rooted name needs, while the file itself appears only
    // once its data are complete.
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/SYSTEM/NEW"));
    // Nothing is in place before it is complete.
    EXPECT_FALSE(HostExists(dir.Path() / "internal/SYSTEM/NEW/a.bin"));

    std::vector<int> vProgress;
    // 100 steps is only a ceiling; the run ends once IsRunning turns false.
    EXPECT_EQ(RunToEnd(pkg, 100, &vProgress), update::UpdatePackage::sDone);
    // a.bin 3 batches, b.txt 1, d.bin 2, and one step to complete each file.
    EXPECT_EQ(vProgress.size(), 3u + 1u + 0u + 2u + 4u);
    // Each percentage is at least the one before it, including across file boundaries.
    for (size_t i = 1; i < vProgress.size(); ++i) {
        EXPECT_LE(vProgress[i - 1], vProgress[i]);
    }
    EXPECT_EQ(vProgress.back(), 100);
    // Step on a finished package does no further work and returns sDone again.
    EXPECT_EQ(pkg.Step(), update::UpdatePackage::sDone);

    EXPECT_EQ(ReadHost(dir.Path() / "internal/SYSTEM/NEW/a.bin"), sA);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/b.txt"), sB);
    EXPECT_TRUE(HostExists(dir.Path() / "internal/c.dat"));
    EXPECT_EQ(ReadHost(dir.Path() / "internal/c.dat"), "");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/SYSTEM/d.bin"), sD);
    // The temporary files that held staged data are gone once every file has been moved into
    // place.
    EXPECT_EQ(storagetest::CountWithSuffix(dir.Path(), ".tmp"), 0u);
}

TEST(UpdatePackage, PackageWithoutFilesIsDoneAtOnce) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/empty.pkg", BuildPackage({}));
    update::UpdatePackage pkg;
    // With no entries there is nothing to step over, so Start goes straight to sDone at 100
    // percent.
    EXPECT_TRUE(pkg.Start("0:/empty.pkg"));
    EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sDone);
    EXPECT_EQ(pkg.GetProgressPercentage(), 100);
}

TEST(UpdatePackage, BadHeadersAreRefusedBeforeAnythingIsWritten) {
    testsupport::TempWorkDir dir;
    const std::string sGood = BuildPackage({{"/SYSTEM/a.bin", "data"}});
    // The version is changed and the hash recomputed over it, so only the version check can refuse
    // this header.
    update::UpdateHeader wrongVersion = MakeHeader();
    wrongVersion.uiHeaderVersion = 9;
    wrongVersion.ComputeHash(wrongVersion.abyHash);
    std::string sChanged = sGood;
    sChanged[5] ^= 0x20;  // inside the hashed bytes

    // Each case must be refused by Start: a byte flipped after hashing, an unsupported version
    // with a valid hash, a header one byte short of 144, and an empty file.
    const struct {
        const char* pcCase;
        std::string sPackage;
    } aCases[] = {
        {"changed name byte", sChanged},
        {"wrong version", BuildPackage({{"/SYSTEM/a.bin", "data"}}, wrongVersion)},
        {"short header", sGood.substr(0, 143)},
        {"empty file", ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        WriteHost(dir.Path() / "internal/update.bin", c.sPackage);
        // A snapshot of the whole work directory; equality after Start shows nothing was created,
        // changed or removed.
        const auto before = storagetest::Snapshot(dir.Path());
        update::UpdatePackage pkg;
        EXPECT_FALSE(pkg.Start("0:/update.bin"));
        // A refused package leaves the object idle at 0 percent.
        EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
        EXPECT_EQ(pkg.GetProgressPercentage(), 0);
        EXPECT_EQ(storagetest::Snapshot(dir.Path()), before);
        EXPECT_FALSE(HostExists(dir.Path() / "internal/SYSTEM"));
    }
    update::UpdatePackage pkg;
    // A missing package file and a null path are refused the same way, and the object stays idle
    // after both.
    EXPECT_FALSE(pkg.Start("0:/missing.bin"));
    EXPECT_FALSE(pkg.Start(nullptr));
    EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
}

// A package is checked whole before anything is written.
TEST(UpdatePackage, HostileNamesRefuseThePackageAndTouchNothing) {
    const std::string sFull(50, 'n');      // no terminator within the field
    const std::string sLong(47, 'l');      // "0:/" + 47 characters does not fit 49
    const std::string sLongest(46, 'k');   // fits exactly
    // Parent references, dot segments, doubled or trailing slashes, a bare slash, an empty name,
    // drive or volume prefixes, backslashes and a control character, each expected to be refused.
    const char* const apcHostile[] = {
        "/../victim.txt", "../victim.txt", "/SYSTEM/../../victim.txt", "SYSTEM/..", "/./a.bin", "//victim.txt",
        "/SYSTEM//a.bin", "a.bin/", "/", "", "C:/victim.txt", "0:/victim.txt", "\\victim.txt", "SYS\\a.bin",
        "bell\x07.bin",
    };
    std::vector<std::string> vNames(std::begin(apcHostile), std::end(apcHostile));
    vNames.push_back(sFull);
    vNames.push_back(sLong);

    for (const std::string& sName : vNames) {
        SCOPED_TRACE("name \"" + sName + "\"");
        // A fresh directory per name keeps one case's writes from hiding another's.
        testsupport::TempWorkDir dir;
        WriteHost(dir.Path() / "victim.txt", "outside the volume");
        WriteHost(dir.Path() / "internal/after.bin", "old after");
        // The hostile entry sits between two valid ones, so the refusal is whole only if good.bin
        // is never written and after.bin keeps its old content.
        WriteHost(dir.Path() / "external/update.bin",
                  BuildPackage({{"good.bin", "first"}, {sName, "hostile content"}, {"after.bin", "new after"}}));
        fs::create_directories(dir.Path() / "internal/SYSTEM");
        const auto before = storagetest::Snapshot(dir.Path());

        update::UpdatePackage pkg;
        EXPECT_FALSE(pkg.Start("1:/update.bin"));
        EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
        EXPECT_EQ(storagetest::Snapshot(dir.Path()), before);
        EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal"), 2u);  // SYSTEM and after.bin
    }

    // A rooted name stays on the volume; the longest name that fits is taken.
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/update.bin", BuildPackage({{"/etc/victim.txt", "inside"}, {sLongest, "longest"}}));
    update::UpdatePackage pkg;
    ASSERT_TRUE(pkg.Start("0:/update.bin"));
    EXPECT_EQ(RunToEnd(pkg, 20), update::UpdatePackage::sDone);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/etc/victim.txt"), "inside");
    // sLongest is 46 characters, so with the 0:/ prefix the path is 49 characters long.
    EXPECT_EQ(ReadHost(dir.Path() / "internal" / sLongest), "longest");
}

TEST(UpdatePackage, DestinationPaths) {
    // An empty expected path means the name is refused; the check below also requires the output
    // buffer to hold an empty string then. a..b is kept because dots inside a name are no dot
    // segment.
    const struct {
        const char* pcName;
        const char* pcPath;
    } aCases[] = {
        {"/SYSTEM/NEW/a.bin", "0:/SYSTEM/NEW/a.bin"},
        {"a.bin", "0:/a.bin"},
        {"/a.bin", "0:/a.bin"},
        {"SUB/a.bin", "0:/SUB/a.bin"},
        {"a..b", "0:/a..b"},
        {"/x/..", ""},
        {"/x/.", ""},
    };
    for (const auto& c : aCases) {
        update::FileHeader fh;
        fh.Clear();
        std::strcpy(fh.acFileName, c.pcName);
        char acPath[update::UpdatePackage::c_uiPathSize];
        // The expected return value follows from the case: true exactly when a path is expected.
        EXPECT_EQ(update::UpdatePackage::MakeDestinationPath(fh, acPath), c.pcPath[0] != '\0') << c.pcName;
        EXPECT_STREQ(acPath, c.pcPath);
    }
}

TEST(UpdatePackage, NameWithoutLeadingSlashMakesNoFolders) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/update.bin", BuildPackage({{"SUB/a.bin", "data"}}));
    update::UpdatePackage pkg;
    // A relative name whose folder does not exist is refused without creating the folder, and this
    // refusal ends in sFailed rather than sIdle.
    EXPECT_FALSE(pkg.Start("0:/update.bin"));
    EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sFailed);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/SUB"));

    // With the folder present the same package unpacks.
    fs::create_directories(dir.Path() / "internal/SUB");
    // The same object is started again after sFailed and now succeeds.
    ASSERT_TRUE(pkg.Start("0:/update.bin"));
    EXPECT_EQ(RunToEnd(pkg, 10), update::UpdatePackage::sDone);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/SUB/a.bin"), "data");
}

// A bad entry anywhere refuses the whole package: the good files before it are not written.
TEST(UpdatePackage, ABadEntryAfterGoodOnesRefusesThePackage) {
    const std::string sFull = BuildPackage({{"/one.bin", Pattern(700)}, {"/two.bin", Pattern(900)}});
    const size_t uiSecond = 144 + 56 + 700;  // where the second file header starts
    // Each case breaks one entry, in most of them after a valid one. The third field of an entry,
    // where given, is the size written into its header regardless of the data stored: 1000000 runs
    // past the end, 0xFFFFFFF0 wraps around when added to the offset, and 5 claims one byte more
    // than tiny holds.
    const struct {
        const char* pcCase;
        std::string sPackage;
    } aCases[] = {
        {"size field beyond the end", BuildPackage({{"/one.bin", "tiny", 1000000}})},
        {"size field wraps", BuildPackage({{"/one.bin", "tiny", 0xFFFFFFF0}})},
        {"cut inside the first header", sFull.substr(0, 144 + 30)},
        {"cut inside the first data", sFull.substr(0, 144 + 56 + 300)},
        {"bad second name", BuildPackage({{"/NEW/one.bin", Pattern(700)}, {"../x", "x"}})},
        {"second size beyond the end", BuildPackage({{"/NEW/one.bin", Pattern(700)}, {"/two.bin", "tiny", 5}})},
        {"cut inside the second header", sFull.substr(0, uiSecond + 55)},
        {"one byte after the second data", sFull + "x"},
        {"cut inside the second data", sFull.substr(0, uiSecond + 56 + 899)},
        {"third name twice", BuildPackage({{"/one.bin", "1"}, {"/two.bin", "2"}, {"/ONE.BIN", "3"}})},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        testsupport::TempWorkDir dir;
        WriteHost(dir.Path() / "internal/one.bin", "old one");
        WriteHost(dir.Path() / "internal/two.bin", "old two");
        WriteHost(dir.Path() / "external/update.bin", c.sPackage);
        const auto before = storagetest::Snapshot(dir.Path());
        update::UpdatePackage pkg;
        EXPECT_FALSE(pkg.Start("1:/update.bin"));
        EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
        EXPECT_EQ(storagetest::Snapshot(dir.Path()), before);
        // Neither the folder a rooted name needs nor the UPDSTAGE staging folder may be created
        // for a refused package.
        EXPECT_FALSE(HostExists(dir.Path() / "internal/NEW"));
        EXPECT_FALSE(HostExists(dir.Path() / "internal/UPDSTAGE"));
    }
}

// The check before unpacking is one step over a bounded number of entries.
TEST(UpdatePackage, APackageOfTooManyFilesIsRefused) {
    testsupport::TempWorkDir dir;
    std::vector<updatetest::Entry> vEntries;
    // ui runs to c_uiMaxFiles inclusive, which gives one entry more than the limit.
    for (size_t ui = 0; ui <= update::UpdatePackage::c_uiMaxFiles; ++ui) {
        vEntries.push_back({"/MANY/f" + std::to_string(ui), ""});
    }
    // The folder exists so that every name is valid and only the count can cause the refusal.
    fs::create_directories(dir.Path() / "internal/MANY");
    WriteHost(dir.Path() / "external/update.bin", BuildPackage(vEntries));
    {
        // The block destroys the refused unpacker before the folder is counted.
        update::UpdatePackage pkg;
        EXPECT_FALSE(pkg.Start("1:/update.bin"));
        EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
    }
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/MANY"), 0u);

    // Dropping one entry leaves exactly c_uiMaxFiles, which Start accepts.
    vEntries.pop_back();
    WriteHost(dir.Path() / "external/update.bin", BuildPackage(vEntries));
    update::UpdatePackage pkg;
    EXPECT_TRUE(pkg.Start("1:/update.bin"));
    EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sUnpacking);
}

TEST(UpdatePackage, PackageShrinkingDuringUnpackingFailsWithoutHalfFile) {
    testsupport::TempWorkDir dir;
    const std::string sPkg = BuildPackage({{"/big.bin", Pattern(20000)}});
    WriteHost(dir.Path() / "internal/big.bin", "old");
    WriteHost(dir.Path() / "external/update.bin", sPkg);
    update::UpdatePackage pkg;
    ASSERT_TRUE(pkg.Start("1:/update.bin"));
    // One step stages the first batch into a temporary file, which the next check counts.
    pkg.Step();
    EXPECT_EQ(storagetest::CountWithSuffix(dir.Path(), ".tmp"), 1u);
    // The truncation leaves only the first 1000 data bytes, while the header still declares 20000.
    fs::resize_file(dir.Path() / "external/update.bin", 144 + 56 + 1000);
    // The short read ends in sFailed, the temporary file is removed and the old big.bin stays.
    EXPECT_EQ(RunToEnd(pkg, 100), update::UpdatePackage::sFailed);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/big.bin"), "old");
    EXPECT_EQ(storagetest::CountWithSuffix(dir.Path(), ".tmp"), 0u);
}

TEST(UpdatePackage, FailedWritesKeepTheOldFile) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/big.bin", "old");
    WriteHost(dir.Path() / "external/update.bin", BuildPackage({{"/big.bin", Pattern(3000)}}));
    update::UpdatePackage pkg;
    {
        // While limit is in scope, a file cannot grow past 1000 bytes, so the 3000-byte file
        // cannot be staged; the block ends before the old file is read back.
        storagetest::FileSizeLimit limit(1000);
        ASSERT_TRUE(pkg.Start("1:/update.bin"));
        EXPECT_EQ(RunToEnd(pkg, 20), update::UpdatePackage::sFailed);
    }
    EXPECT_EQ(ReadHost(dir.Path() / "internal/big.bin"), "old");
    EXPECT_EQ(storagetest::CountWithSuffix(dir.Path(), ".tmp"), 0u);
}

// A batch whose write, flush or force fails once is written again, and the
// unpacking completes.
TEST(UpdatePackage, AFailedBatchWriteIsMadeAgain) {
    for (uint32_t k : {1u, 2u, 3u}) {  // the first batch's write, flush and force
        SCOPED_TRACE(k);
        testsupport::TempWorkDir dir;
        WriteHost(dir.Path() / "internal/big.bin", "old");
        WriteHost(dir.Path() / "external/update.bin", BuildPackage({{"/big.bin", Pattern(1200)}}));
        update::UpdatePackage pkg;
        ASSERT_TRUE(pkg.Start("1:/update.bin"));
        // The fault is armed for the first Step only, so that batch fails once and later steps
        // must write it again.
        fat::fault::Arm(k);
        pkg.Step();
        fat::fault::Disarm();
        EXPECT_EQ(RunToEnd(pkg, 20), update::UpdatePackage::sDone);
        // The file holds exactly the 1200 bytes, so the retried batch was neither lost nor written
        // twice.
        EXPECT_EQ(ReadHost(dir.Path() / "internal/big.bin"), Pattern(1200));
    }
}

TEST(UpdatePackage, StartIsRefusedWhileUnpackingAndDestructionCleansUp) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/update.bin", BuildPackage({{"/a.bin", Pattern(2000)}}));
    {
        update::UpdatePackage pkg;
        ASSERT_TRUE(pkg.Start("0:/update.bin"));
        pkg.Step();
        // A second Start while unpacking is refused and leaves the running unpacking as it was.
        EXPECT_FALSE(pkg.Start("0:/update.bin"));
        EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sUnpacking);
    }
    // Destroying the object midway drops the staged data: the destination never appears and no
    // temporary file remains.
    EXPECT_FALSE(HostExists(dir.Path() / "internal/a.bin"));
    EXPECT_EQ(storagetest::CountWithSuffix(dir.Path(), ".tmp"), 0u);
}

// However the unpacking ends, its staging folder does not stay behind, unless
// something else lies in it.
TEST(UpdatePackage, AnUpdateLeavesNoStagingFolder) {
    // The first file spans several batches, so eDestroyedMidway stops after one step with work
    // still left.
    const std::string sPkg = BuildPackage({{"/a.bin", Pattern(1200)}, {"/SYSTEM/b.bin", "b"}});
    enum Ending { eDone, eFailedWrite, eDestroyedMidway, eCutPackage };
    for (Ending e : {eDone, eFailedWrite, eDestroyedMidway, eCutPackage}) {
        SCOPED_TRACE("ending " + std::to_string(int(e)));
        testsupport::TempWorkDir dir;
        // eCutPackage drops the last byte, so that package is refused at Start.
        WriteHost(dir.Path() / "external/update.bin", e == eCutPackage ? sPkg.substr(0, sPkg.size() - 1) : sPkg);
        {
            update::UpdatePackage pkg;
            // RLIM_INFINITY leaves file sizes unlimited for every ending except eFailedWrite.
            storagetest::FileSizeLimit limit(e == eFailedWrite ? 1000 : RLIM_INFINITY);
            ASSERT_EQ(pkg.Start("1:/update.bin"), e != eCutPackage);
            if (e == eCutPackage) {
                EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
            } else if (e == eDestroyedMidway) {
                pkg.Step();
                EXPECT_TRUE(pkg.IsRunning());
            } else {
                EXPECT_EQ(RunToEnd(pkg, 20), e == eDone ? update::UpdatePackage::sDone : update::UpdatePackage::sFailed);
            }
        }
        // Whatever the ending, the staging folder must be gone once the unpacker is destroyed.
        EXPECT_FALSE(fs::exists(dir.Path() / "internal/UPDSTAGE"));
    }

    // A temporary file that a power cut left goes when the unpacker is made; a file of
    // another kind stays, and with it the folder.
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "external/update.bin", sPkg);
    WriteHost(dir.Path() / "internal/UPDSTAGE/7.tmp", "left by a power cut");
    {
        update::UpdatePackage pkg;
        // Constructing the unpacker alone removes the leftover temporary file and then the emptied
        // folder.
        EXPECT_FALSE(fs::exists(dir.Path() / "internal/UPDSTAGE"));
    }
    WriteHost(dir.Path() / "internal/UPDSTAGE/7.tmp", "left by a power cut");
    WriteHost(dir.Path() / "internal/UPDSTAGE/notes.txt", "not a temporary file");
    update::UpdatePackage pkg;
    // The .tmp file is removed at construction even though notes.txt keeps the folder in place.
    EXPECT_FALSE(fs::exists(dir.Path() / "internal/UPDSTAGE/7.tmp"));
    ASSERT_TRUE(pkg.Start("1:/update.bin"));
    EXPECT_EQ(RunToEnd(pkg, 20), update::UpdatePackage::sDone);
    // A completed run leaves an unrelated file in the staging folder untouched.
    EXPECT_EQ(ReadHost(dir.Path() / "internal/UPDSTAGE/notes.txt"), "not a temporary file");
}

TEST(UpdatePackage, TemporaryNamesMeetNoEntryAndNoUserFile) {
    testsupport::TempWorkDir dir;
    // User files ending in .tmp, one beside the destination of /SYSTEM/y.bin, must survive; the
    // unpacker's temporary names may not coincide with them or with package entries.
    WriteHost(dir.Path() / "internal/x.tmp", "the user's own file");
    WriteHost(dir.Path() / "internal/SYSTEM/y.bin.tmp", "another one");
    WriteHost(dir.Path() / "external/update.bin",
              BuildPackage({{"/x.tmp", "entry x.tmp"}, {"/x", "entry x"}, {"/SYSTEM/y.bin", "entry y"}}));
    update::UpdatePackage pkg;
    ASSERT_TRUE(pkg.Start("1:/update.bin"));
    EXPECT_EQ(RunToEnd(pkg, 20), update::UpdatePackage::sDone);
    // Both /x.tmp and /x arrive, so neither was taken for the other's temporary file.
    EXPECT_EQ(ReadHost(dir.Path() / "internal/x.tmp"), "entry x.tmp");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/x"), "entry x");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/SYSTEM/y.bin"), "entry y");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/SYSTEM/y.bin.tmp"), "another one");

    // The staging folder is no destination.
    for (const char* pc : {"/UPDSTAGE/1.tmp", "updstage/1.tmp", "/UpdStage", "UPDSTAGE"}) {
        // The staging folder name is refused in any letter case, with or without a leading slash,
        // as the folder itself or anything below it.
        update::FileHeader fh;
        fh.Clear();
        std::strcpy(fh.acFileName, pc);
        char acPath[update::UpdatePackage::c_uiPathSize];
        EXPECT_FALSE(update::UpdatePackage::MakeDestinationPath(fh, acPath)) << pc;
    }
    update::FileHeader fh;
    fh.Clear();
    std::strcpy(fh.acFileName, "/UPDSTAGEX/a");
    char acPath[update::UpdatePackage::c_uiPathSize];
    // Only the exact folder name is reserved; a longer name sharing its prefix is allowed.
    EXPECT_TRUE(update::UpdatePackage::MakeDestinationPath(fh, acPath));
}

TEST(UpdatePackage, APackageNamingAFileTwiceIsRefused) {
    // The repeat is the same name spelled with or without the leading slash, or in upper case;
    // each is refused though another entry lies between the two.
    for (const char* pcSecond : {"/a.bin", "a.bin", "/A.BIN"}) {
        SCOPED_TRACE(pcSecond);
        testsupport::TempWorkDir dir;
        WriteHost(dir.Path() / "internal/a.bin", "old a");
        WriteHost(dir.Path() / "external/update.bin",
                  BuildPackage({{"/a.bin", "first"}, {"/b.bin", "b"}, {pcSecond, "second"}}));
        const auto before = storagetest::Snapshot(dir.Path());
        update::UpdatePackage pkg;
        EXPECT_FALSE(pkg.Start("1:/update.bin"));
        EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
        EXPECT_EQ(storagetest::Snapshot(dir.Path()), before);
    }
}

TEST(UpdatePackage, ALinkInTheVolumeLeadsNowhereOutside) {
    testsupport::TempWorkDir dir;
    fs::create_directories(dir.Path() / "outside");
    fs::create_directories(dir.Path() / "internal");
    // internal/link points to a host folder outside the volume.
    fs::create_directory_symlink(dir.Path() / "outside", dir.Path() / "internal/link");
    WriteHost(dir.Path() / "external/update.bin", BuildPackage({{"/link/x", "through the link"}}));
    update::UpdatePackage pkg;
    // A name passing through the link is refused at Start, so nothing is written outside.
    EXPECT_FALSE(pkg.Start("1:/update.bin"));
    EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "outside"), 0u);
}

// Every entry below root, folders, links and FIFOs included, with the content
// of each plain file (links not followed, FIFOs never opened).
std::map<std::string, std::string> Entries(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // symlink_status describes the entry itself, so a link is recorded by its target text
        // instead of being followed, and a dangling link is listed as well.
        const fs::file_status st = entry.symlink_status();
        // A FIFO is listed by kind only, since opening it to read would block with no writer.
        std::string sWhat = fs::is_directory(st) ? "folder" : fs::is_symlink(st) ? "link " + fs::read_symlink(entry).string()
                                                          : fs::is_fifo(st)      ? "fifo"
                                                                                 : ReadHost(entry.path());
        entries[fs::relative(entry.path(), root).string()] = sWhat;
    }
    return entries;
}

// Entries that contradict each other or the volume are known before anything
// is written: the whole package is refused, never installed in part.
TEST(UpdatePackage, ContradictingEntriesRefuseThePackage) {
    const struct {
        const char* pcFirst;
        const char* pcSecond;
    } aCases[] = {
        // a name that is a folder on another's way, in either order and as the volume folds case
        {"/NEW/a.bin", "/NEW/a.bin/x"},
        {"/NEW/a.bin/x", "/NEW/a.bin"},
        {"/NEW/a.bin", "/new/A.BIN/x"},
        {"/new/a.bin/x/y", "/NEW/A.BIN"},
        {"/NEW/a.bin", "/NEW"},
        {"/SUB/x", "SUB"},
        // a destination that exists and is not a plain file, or lies below a file
        {"/NEW/a.bin", "/SYSTEM"},
        {"/NEW/a.bin", "/system"},
        {"/NEW/a.bin", "/SYSTEM/pipe"},
        {"/NEW/a.bin", "/SYSTEM/link.bin"},
        {"/NEW/a.bin", "/SYSTEM/dangling.bin"},
        {"/NEW/a.bin", "/SYSTEM/system.set/x"},
        {"/NEW/a.bin", "/System/SYSTEM.SET/x"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(std::string(c.pcFirst) + " then " + c.pcSecond);
        testsupport::TempWorkDir dir;
        WriteHost(dir.Path() / "internal/SYSTEM/system.set", "old settings");
        // pipe is a FIFO, link.bin a link to system.set and dangling.bin a link to nothing; none
        // is a plain file, so naming any of them must refuse the package.
        ASSERT_EQ(::mkfifo((dir.Path() / "internal/SYSTEM/pipe").c_str(), 0666), 0);
        fs::create_symlink("system.set", dir.Path() / "internal/SYSTEM/link.bin");
        fs::create_symlink("missing.bin", dir.Path() / "internal/SYSTEM/dangling.bin");
        WriteHost(dir.Path() / "external/update.bin",
                  BuildPackage({{c.pcFirst, "first"}, {c.pcSecond, "second"}, {"/last.bin", "last"}}));
        // The tree is compared by Entries, which records the FIFO and the links by kind and
        // target.
        const auto before = Entries(dir.Path());

        update::UpdatePackage pkg;
        EXPECT_FALSE(pkg.Start("1:/update.bin"));
        EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
        EXPECT_EQ(Entries(dir.Path()), before);
    }
}

// Names that only look alike are different files; a plain file is replaced
// wherever the volume finds it.
TEST(UpdatePackage, EntriesThatOnlyShareAPrefixUnpack) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/SYSTEM/system.set", "old settings");
    WriteHost(dir.Path() / "external/update.bin",
              BuildPackage({{"/NEW/a.bin", "a.bin"}, {"/NEW/a.binx/y", "y"}, {"/NEW/a", "a"}, {"/NEW/ab/c", "c"},
                            {"/system/SYSTEM.SET", "new settings"}, {"/System/NEW.bin", "new"}}));
    update::UpdatePackage pkg;
    ASSERT_TRUE(pkg.Start("1:/update.bin"));
    EXPECT_EQ(RunToEnd(pkg, 20), update::UpdatePackage::sDone);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/NEW/a.bin"), "a.bin");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/NEW/a.binx/y"), "y");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/NEW/a"), "a");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/NEW/ab/c"), "c");
    // The entry spelled /system/SYSTEM.SET replaces the existing system.set where it lies.
    EXPECT_EQ(ReadHost(dir.Path() / "internal/SYSTEM/system.set"), "new settings");
    // /System/NEW.bin lands in the existing SYSTEM folder.
    EXPECT_EQ(ReadHost(dir.Path() / "internal/SYSTEM/NEW.bin"), "new");
}

// The size of a package is never taken from a wrapped or saturated figure: a
// valid content followed by 4 GiB of zeros is refused (the file is sparse, so
// cheap).
TEST(UpdatePackage, APackageOf4GiBOrMoreIsRefused) {
    // One empty-file entry: 144 + 56 + 0 = 200 bytes.
    const std::string sContent = BuildPackage({{"/NEW/a.bin", ""}});
    ASSERT_EQ(sContent.size(), 200u);
    // A seed under which the zeros after the content read as one more file
    // whose data end exactly where the saturated size does.
    update::UpdateHeader spanning = MakeHeader();
    // A file header read at offset 200 with this size would end at 200 + 56 + uiRest = 0xFFFFFFFF,
    // the largest 32-bit size.
    const uint32_t uiRest = 0xFFFFFFFFu - 200u - 56u;
    // uiRest byte by byte from the lowest, then the name /z and its terminator.
    const uint8_t abyPlain[] = {uint8_t(uiRest), uint8_t(uiRest >> 8), uint8_t(uiRest >> 16), uint8_t(uiRest >> 24),
                                '/',             'z',                  0};
    for (size_t i = 0; i < sizeof abyPlain; ++i) {
        spanning.abySeed[i] = uint8_t(0u - abyPlain[i]);  // a stored 0 reads as the plain byte
    }
    spanning.ComputeHash(spanning.abyHash);

    const struct {
        const char* pcCase;
        update::UpdateHeader header;
    } aCases[] = {{"zeros", MakeHeader()}, {"zeros reading as a file up to the saturated size", spanning}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        testsupport::TempWorkDir dir;
        WriteHost(dir.Path() / "internal/SYSTEM/system.set", "old settings");
        const fs::path package = dir.Path() / "external/update.bin";
        WriteHost(package, BuildPackage({{"/NEW/a.bin", ""}}, c.header));
        // Extends the file with zeros to 200 bytes plus 4 GiB, a size that no longer fits 32 bits.
        fs::resize_file(package, 200u + (uintmax_t(1) << 32));
        const auto before = Entries(dir.Path() / "internal");

        update::UpdatePackage pkg;
        // Refused in both cases, whether the zeros are left as they are or read as a consistent
        // last entry.
        EXPECT_FALSE(pkg.Start("1:/update.bin"));
        EXPECT_EQ(pkg.GetState(), update::UpdatePackage::sIdle);
        EXPECT_EQ(Entries(dir.Path() / "internal"), before);
    }
}

}  // namespace
