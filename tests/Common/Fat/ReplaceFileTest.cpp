/*
 * Tests core::ReplaceFile and the commit path of core::WriteWholeFile and fat::Copy against host
 * folders in a temporary working directory, where volume 0 is "internal" and volume 1 is
 * "external". The replace tests check that a source moves over its target, even one that differs
 * only in case, and that refused or failing calls leave every file as it was. The commit tests let
 * SeenOperations hook See into the fault layer, so each volume operation lands in s_vSeen, and
 * compare the order. They also arm a fault at each step in turn and check that the old copy
 * survives and no extra file is left.
 */
#include "Common/Fat/ReplaceFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Fat/Fat.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Fat/File.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using volumetest::HostExists;
using volumetest::ReadHost;
using volumetest::WriteHost;

TEST(ReplaceFile, MovesSourceOverExistingTarget) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/A/new.tmp", "new");
    WriteHost(dir.Path() / "internal/A/file.bin", "old content");
    EXPECT_EQ(core::ReplaceFile("0:/A/new.tmp", "0:/A/file.bin"), FR_OK);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "new");
    EXPECT_FALSE(HostExists(dir.Path() / "internal/A/new.tmp"));

    // A missing target is created; a target differing in case only is replaced.
    WriteHost(dir.Path() / "internal/A/n2.tmp", "second");
    // "FILE.BIN" finds the existing file.bin without regard to case, so the stored name keeps its
    // case and no second file appears.
    EXPECT_EQ(core::ReplaceFile("0:/A/n2.tmp", "0:/A/FILE.BIN"), FR_OK);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "second");
    EXPECT_FALSE(HostExists(dir.Path() / "internal/A/FILE.BIN"));
}

TEST(ReplaceFile, FailuresTouchNothing) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/target.bin", "keep");
    WriteHost(dir.Path() / "victim.txt", "outside");
    WriteHost(dir.Path() / "internal/src.tmp", "data");
    fs::create_directories(dir.Path() / "internal/folder");

    EXPECT_NE(core::ReplaceFile("0:/missing.tmp", "0:/target.bin"), FR_OK);
    // A path that climbs out of the volume gives FR_INVALID_NAME, whether it is the target or the
    // source, and nothing moves.
    EXPECT_EQ(core::ReplaceFile("0:/src.tmp", "0:/../victim.txt"), FR_INVALID_NAME);
    EXPECT_EQ(core::ReplaceFile("0:/../victim.txt", "0:/target.bin"), FR_INVALID_NAME);
    // A folder can be neither the target nor the source.
    EXPECT_NE(core::ReplaceFile("0:/src.tmp", "0:/folder"), FR_OK);
    EXPECT_NE(core::ReplaceFile("0:/folder", "0:/target.bin"), FR_OK);

    EXPECT_EQ(ReadHost(dir.Path() / "internal/target.bin"), "keep");
    EXPECT_EQ(ReadHost(dir.Path() / "victim.txt"), "outside");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/src.tmp"), "data");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/folder"));
}

}  // namespace

// --- The commit path ------------------------------------------------------------

std::vector<fat::fault::Operation> s_vSeen;
// Appends each reported operation, so s_vSeen keeps them in the order they were asked for.
void See(fat::fault::Operation eOperation) { s_vSeen.push_back(eOperation); }

// Records what the volume layer is asked to do while alive.
class SeenOperations {
public:
    // Clearing first means each scope sees only its own operations.
    SeenOperations() {
        s_vSeen.clear();
        fat::fault::Observe(See);
    }
    // Detaching here keeps later tests from appending to s_vSeen.
    ~SeenOperations() { fat::fault::Observe(nullptr); }
    // Copies are deleted, so no second destructor can detach the observer while the first object
    // still lives.
    SeenOperations(const SeenOperations&) = delete;
    SeenOperations& operator=(const SeenOperations&) = delete;
};

TEST(CommitFile, ForcesTheDataBeforeTheMoveAndTheFolderAfterIt) {
    using namespace fat::fault;
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/A/file.bin", "old content");
    {
        SeenOperations seen;
        ASSERT_TRUE(core::WriteWholeFile("0:/A/file.bin", "new", 3));
        // The bytes are written, flushed and forced before the temporary file is closed and moved
        // over the target, and the folder is forced only after the rename.
        EXPECT_EQ(s_vSeen, (std::vector<Operation>{opWrite, opFlush, opForce, opClose, opRename, opForceFolder}));
    }
    EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "new");
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/A"), 1u);
}

// Each step failing in turn fails the save and keeps the old copy, or no file
// where there was none; no temporary file stays.
TEST(CommitFile, AFailedStepKeepsTheOldCopy) {
    testsupport::TempWorkDir dir;
    for (bool bHadTarget : {true, false}) {
        // Steps 1 to 6 arm each of the six operations recorded in the test above, one per pass.
        for (uint32_t uiStep = 1; uiStep <= 6; ++uiStep) {
            SCOPED_TRACE("step " + std::to_string(uiStep) + (bHadTarget ? " over a file" : " of a new file"));
            // CountEntries gives 0 for a missing folder, so a new-file pass passes only if nothing
            // at all is left under A.
            fs::remove_all(dir.Path() / "internal/A");
            if (bHadTarget) {
                WriteHost(dir.Path() / "internal/A/file.bin", "old content");
            }
            fat::fault::Arm(uiStep);
            EXPECT_FALSE(core::WriteWholeFile("0:/A/file.bin", "new", 3));
            fat::fault::Disarm();
            if (bHadTarget) {
                EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "old content");
            }
            EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/A"), bHadTarget ? 1u : 0u);
        }
    }
}

// The copy of a file goes through the same path: nothing half copied appears.
TEST(CommitFile, CopiesAreCommittedToo) {
    using namespace fat::fault;
    testsupport::TempWorkDir dir;
    // The 1500-byte source gives three writes and eight operations in all, and the loop below arms
    // each of them.
    WriteHost(dir.Path() / "internal/src.bin", volumetest::Pattern(1500));
    WriteHost(dir.Path() / "external/dst.bin", "old copy");
    {
        SeenOperations seen;
        ASSERT_EQ(fat::Copy("0:/src.bin", "1:/dst.bin"), FR_OK);
        EXPECT_EQ(s_vSeen, (std::vector<Operation>{opWrite, opWrite, opWrite, opFlush, opForce, opClose, opRename,
                                                   opForceFolder}));
    }
    for (uint32_t uiStep = 1; uiStep <= 8; ++uiStep) {
        SCOPED_TRACE("step " + std::to_string(uiStep));
        WriteHost(dir.Path() / "external/dst.bin", "old copy");
        fat::fault::Arm(uiStep);
        EXPECT_EQ(fat::Copy("0:/src.bin", "1:/dst.bin"), FR_DISK_ERR);
        fat::fault::Disarm();
        EXPECT_EQ(ReadHost(dir.Path() / "external/dst.bin"), "old copy");
        // Only dst.bin stands in external, so no half-written temporary copy remains.
        EXPECT_EQ(volumetest::CountEntries(dir.Path() / "external"), 1u);
    }
}

// A file that holds the bytes already is not written (nor forced) again.
TEST(CommitFile, SameContentIsNotWrittenAgain) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/file.bin", "same");
    {
        SeenOperations seen;
        EXPECT_TRUE(core::WriteWholeFile("0:/file.bin", "same", 4));
        // Equal bytes lead to no operation at all, not even an open for writing.
        EXPECT_TRUE(s_vSeen.empty());
        EXPECT_TRUE(core::WriteWholeFile("0:/file.bin", "sane", 4));
        EXPECT_FALSE(s_vSeen.empty());
    }
    EXPECT_EQ(ReadHost(dir.Path() / "internal/file.bin"), "sane");
    // An empty, a shorter and a longer content are each written, so a match on a common prefix is
    // not taken as equal.
    for (const char* pc : {"", "san", "sanes"}) {
        SCOPED_TRACE(pc);
        EXPECT_TRUE(core::WriteWholeFile("0:/file.bin", pc, uint32_t(std::strlen(pc))));
        EXPECT_EQ(ReadHost(dir.Path() / "internal/file.bin"), pc);
    }
}
