#include "Common/Fat/CommitFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// A target that is no plain file of the volume is never replaced.
TEST(CommitFile, FailuresTouchNothing) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "victim.txt", "outside");
    fs::create_directories(dir.Path() / "internal/folder");

    EXPECT_FALSE(core::WriteWholeFile("0:/../victim.txt", "new", 3));
    EXPECT_FALSE(core::WriteWholeFile("0:/folder", "new", 3));

    EXPECT_EQ(ReadHost(dir.Path() / "victim.txt"), "outside");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/folder"));
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal"), 1u);
}

// A target differing in case only is the same file.
TEST(CommitFile, ReplacesTheFileOfAnyCase) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/A/file.bin", "old content");
    EXPECT_TRUE(core::WriteWholeFile("0:/A/FILE.BIN", "second", 6));
    EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "second");
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/A"), 1u);
}

}  // namespace

// --- The commit path ------------------------------------------------------------

std::vector<fat::fault::Operation> s_vSeen;
void See(fat::fault::Operation eOperation) { s_vSeen.push_back(eOperation); }

// Records what the volume layer is asked to do while alive.
class SeenOperations {
public:
    SeenOperations() {
        s_vSeen.clear();
        fat::fault::Observe(See);
    }
    ~SeenOperations() { fat::fault::Observe(nullptr); }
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
        EXPECT_EQ(s_vSeen, (std::vector<Operation>{opWrite, opFlush, opForce, opClose, opRename, opForceFolder}));
    }
    EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "new");
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/A"), 1u);
}

// Each step failing in turn fails the save; a failure before the rename
// keeps the old copy (or no file where there was none), a failed folder force
// leaves the new content complete. No temporary file stays.
TEST(CommitFile, AFailedStepKeepsTheOldOrTheNewCopy) {
    testsupport::TempWorkDir dir;
    const uint32_t c_uiForceFolder = 6;
    for (bool bHadTarget : {true, false}) {
        for (uint32_t uiStep = 1; uiStep <= c_uiForceFolder; ++uiStep) {
            SCOPED_TRACE("step " + std::to_string(uiStep) + (bHadTarget ? " over a file" : " of a new file"));
            fs::remove_all(dir.Path() / "internal/A");
            if (bHadTarget) {
                WriteHost(dir.Path() / "internal/A/file.bin", "old content");
            }
            fat::fault::Arm(uiStep);
            EXPECT_FALSE(core::WriteWholeFile("0:/A/file.bin", "new", 3));
            fat::fault::Disarm();
            if (uiStep == c_uiForceFolder) {
                EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "new");
            } else if (bHadTarget) {
                EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "old content");
            }
            EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/A"),
                      bHadTarget || uiStep == c_uiForceFolder ? 1u : 0u);
        }
    }
}

// The copy of a file goes through the same path: nothing half copied appears.
TEST(CommitFile, CopiesAreCommittedToo) {
    using namespace fat::fault;
    testsupport::TempWorkDir dir;
    const std::string sSource = volumetest::Pattern(1500);
    WriteHost(dir.Path() / "internal/src.bin", sSource);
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
        EXPECT_EQ(ReadHost(dir.Path() / "external/dst.bin"), uiStep == 8 ? sSource : "old copy");
        EXPECT_EQ(volumetest::CountEntries(dir.Path() / "external"), 1u);
    }
}

// A file that holds the bytes already is not written (nor forced) again, and
// a temporary file a crash left beside it goes.
TEST(CommitFile, SameContentIsNotWrittenAgain) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/file.bin", "same");
    WriteHost(dir.Path() / "internal/file.bin.tmp", "sa");
    {
        SeenOperations seen;
        EXPECT_TRUE(core::WriteWholeFile("0:/file.bin", "same", 4));
        EXPECT_TRUE(s_vSeen.empty());
        EXPECT_FALSE(HostExists(dir.Path() / "internal/file.bin.tmp"));
        EXPECT_TRUE(core::WriteWholeFile("0:/file.bin", "sane", 4));
        EXPECT_FALSE(s_vSeen.empty());
    }
    EXPECT_EQ(ReadHost(dir.Path() / "internal/file.bin"), "sane");
    for (const char* pc : {"", "san", "sanes"}) {
        SCOPED_TRACE(pc);
        EXPECT_TRUE(core::WriteWholeFile("0:/file.bin", pc, uint32_t(std::strlen(pc))));
        EXPECT_EQ(ReadHost(dir.Path() / "internal/file.bin"), pc);
    }
}

// A save whose folder could not be forced failed: the same content saved
// again is not skipped until the folder force succeeds.
TEST(CommitFile, AFolderForceOwedIsMadeByTheNextSave) {
    using namespace fat::fault;
    testsupport::TempWorkDir dir;
    for (const char* pc : {"0:/file.bin", "0:/other.bin"}) {
        Arm(6);
        EXPECT_FALSE(core::WriteWholeFile(pc, "new", 3));
    }
    Arm(1);
    EXPECT_FALSE(core::WriteWholeFile("0:/file.bin", "new", 3));
    Disarm();
    {
        SeenOperations seen;
        EXPECT_TRUE(core::WriteWholeFile("0:/file.bin", "new", 3));
        EXPECT_EQ(s_vSeen, (std::vector<Operation>{opForceFolder}));
        s_vSeen.clear();
        EXPECT_TRUE(core::WriteWholeFile("0:/file.bin", "new", 3));
        EXPECT_TRUE(s_vSeen.empty());
    }
    EXPECT_EQ(ReadHost(dir.Path() / "internal/file.bin"), "new");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/other.bin"), "new");
}

// A folder force the device fails (EIO, a full card) fails the save; one the host
// refuses as unsupported counts as done. The new content is in place either way.
TEST(CommitFile, AFolderForceFailingWithADeviceErrorFailsTheSave) {
    testsupport::TempWorkDir dir;
    const std::pair<int, bool> aCases[] = {
        {EIO, false}, {ENOSPC, false}, {EDQUOT, false}, {EINVAL, true}, {EROFS, true}, {ENOTSUP, true},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(std::strerror(c.first));
        WriteHost(dir.Path() / "internal/A/file.bin", "old content");
        fat::fault::Arm(6, c.first);
        EXPECT_EQ(core::WriteWholeFile("0:/A/file.bin", "new", 3), c.second);
        fat::fault::Disarm();
        EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), "new");
        EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/A"), 1u);
    }
}

// The temporary files of the names a store owns go; nothing else does.
TEST(CommitFile, RemoveTemporariesTakesOnlyTheOwnedOnes) {
    testsupport::TempWorkDir dir;
    for (const char* pc : {"a.set.tmp", "a.setb.tmp", "a.set", "notes.tmp", "b.user.tmp", ".tmp", "x.tmp.keep"}) {
        WriteHost(dir.Path() / "internal/S" / pc, pc);
    }
    fs::create_directories(dir.Path() / "internal/S/folder.set.tmp");
    core::RemoveTemporaries("0:/S", [](const char* pcName) {
        const std::string s(pcName);
        return s.size() > 4 && (s.compare(s.size() - 4, 4, ".set") == 0 || s.compare(s.size() - 5, 5, ".setb") == 0);
    });
    std::vector<std::string> vLeft;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "internal/S")) {
        vLeft.push_back(entry.path().filename().string());
    }
    std::sort(vLeft.begin(), vLeft.end());
    EXPECT_EQ(vLeft, (std::vector<std::string>{".tmp", "a.set", "b.user.tmp", "folder.set.tmp", "notes.tmp",
                                               "x.tmp.keep"}));
    core::RemoveTemporaries("0:/S", nullptr);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/S/notes.tmp"));
    EXPECT_FALSE(HostExists(dir.Path() / "internal/S/b.user.tmp"));
    EXPECT_TRUE(HostExists(dir.Path() / "internal/S/.tmp"));
    core::RemoveTemporaries("0:/missing", nullptr);
}

// Run by CTest a second time on a host that refuses to force folders and to
// swap names, as network and FUSE mounts do (tests/support/RefusingHost.c,
// with FS_REFUSING_HOST set): saves succeed there and are complete.
TEST(CommitFile, SavesOnAHostThatRefusesFolderForcesAndNameSwaps) {
    testsupport::TempWorkDir dir;
    if (std::getenv("FS_REFUSING_HOST") != nullptr) {
        const int iFolder = ::open(".", O_RDONLY | O_DIRECTORY);
        ASSERT_GE(iFolder, 0);
        errno = 0;
        EXPECT_EQ(::fsync(iFolder), -1);
        EXPECT_EQ(errno, EINVAL);
        ::close(iFolder);
        WriteHost(dir.Path() / "a", "a");
        WriteHost(dir.Path() / "b", "b");
        errno = 0;
        EXPECT_EQ(::renameat2(AT_FDCWD, "a", AT_FDCWD, "b", RENAME_EXCHANGE), -1);
        EXPECT_EQ(errno, EINVAL);
    }
    WriteHost(dir.Path() / "internal/A/file.bin", "old content");
    const std::string sLong = volumetest::Pattern(3000);
    EXPECT_TRUE(core::WriteWholeFile("0:/A/file.bin", sLong.data(), uint32_t(sLong.size())));
    EXPECT_TRUE(core::WriteWholeFile("0:/A/new.bin", "new", 3));
    EXPECT_EQ(ReadHost(dir.Path() / "internal/A/file.bin"), sLong);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/A/new.bin"), "new");
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/A"), 2u);
    WriteHost(dir.Path() / "external/copy.bin", "old copy");
    EXPECT_EQ(fat::Copy("0:/A/file.bin", "1:/copy.bin"), FR_OK);
    EXPECT_EQ(ReadHost(dir.Path() / "external/copy.bin"), sLong);
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "external"), 1u);
}
