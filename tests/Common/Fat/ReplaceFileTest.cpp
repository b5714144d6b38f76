#include "Common/Application/ReplaceFile.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_EQ(core::ReplaceFile("0:/src.tmp", "0:/../victim.txt"), FR_INVALID_NAME);
    EXPECT_EQ(core::ReplaceFile("0:/../victim.txt", "0:/target.bin"), FR_INVALID_NAME);
    EXPECT_NE(core::ReplaceFile("0:/src.tmp", "0:/folder"), FR_OK);
    EXPECT_NE(core::ReplaceFile("0:/folder", "0:/target.bin"), FR_OK);

    EXPECT_EQ(ReadHost(dir.Path() / "internal/target.bin"), "keep");
    EXPECT_EQ(ReadHost(dir.Path() / "victim.txt"), "outside");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/src.tmp"), "data");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/folder"));
}

}  // namespace
