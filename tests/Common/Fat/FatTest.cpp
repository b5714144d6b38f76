#include "Common/Fat/Fat.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Common/Fat/FaultHook.h"
#include "Common/Fat/Volume.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using volumetest::HostExists;
using volumetest::ReadHost;
using volumetest::WriteHost;

TEST(FatPath, MakePath) {
    testsupport::TempWorkDir dir;
    EXPECT_EQ(fat::MakePath("0:/FLIGHTS"), FR_OK);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/FLIGHTS"));
    EXPECT_EQ(fat::MakePath("0:/FLIGHTS"), FR_OK);  // already there
    EXPECT_EQ(fat::MakePath("0:/flights"), FR_OK);  // same folder on the device
    EXPECT_FALSE(HostExists(dir.Path() / "internal/flights"));
    EXPECT_EQ(fat::MakePath("1:/TP/"), FR_OK);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "external/TP"));
    EXPECT_EQ(fat::MakePath("0:"), FR_OK);

    EXPECT_EQ(fat::MakePath("0:/A/B"), FR_DISK_ERR);  // one level only
    EXPECT_FALSE(HostExists(dir.Path() / "internal/A"));
    WriteHost(dir.Path() / "internal/plain", "x");
    EXPECT_EQ(fat::MakePath("0:/plain"), FR_DISK_ERR);  // a file is in the way
    EXPECT_EQ(fat::MakePath("0:/../outside"), FR_INVALID_NAME);
    EXPECT_FALSE(HostExists(dir.Path() / "outside"));
}

TEST(FatPath, Delete) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/SYSTEM/a.bin", "x");
    EXPECT_EQ(fat::Delete("0:/system/A.BIN"), FR_OK);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/SYSTEM/a.bin"));
    EXPECT_EQ(fat::Delete("0:/SYSTEM/a.bin"), FR_DISK_ERR);  // gone
    EXPECT_EQ(fat::Delete("0:/SYSTEM"), FR_DISK_ERR);        // folders stay
    EXPECT_EQ(fat::Delete("0:/SYSTEM/."), FR_DISK_ERR);
    EXPECT_EQ(fat::Delete("0:"), FR_DISK_ERR);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/SYSTEM"));
    WriteHost(dir.Path() / "victim", "x");
    EXPECT_EQ(fat::Delete("0:/../victim"), FR_INVALID_NAME);
    EXPECT_EQ(fat::Delete("1:/A/../../victim"), FR_INVALID_NAME);
    EXPECT_TRUE(HostExists(dir.Path() / "victim"));
}

TEST(FatPath, Rename) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/a.txt", "A");
    WriteHost(dir.Path() / "internal/b.txt", "B");
    fs::create_directories(dir.Path() / "external/BACKUP");

    EXPECT_EQ(fat::Rename("0:/a.txt", "0:/c.txt"), FR_OK);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/a.txt"));
    EXPECT_EQ(ReadHost(dir.Path() / "internal/c.txt"), "A");

    // Refused onto an existing file; both stay as they were.
    EXPECT_EQ(fat::Rename("0:/c.txt", "0:/b.txt"), FR_DISK_ERR);
    EXPECT_EQ(fat::Rename("0:/c.txt", "0:/B.TXT"), FR_DISK_ERR);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/b.txt"), "B");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/c.txt"), "A");

    EXPECT_EQ(fat::Rename("0:/missing.txt", "0:/d.txt"), FR_DISK_ERR);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/d.txt"));
    EXPECT_EQ(fat::Rename("0:/c.txt", "0:/NOFOLDER/c.txt"), FR_DISK_ERR);

    // Across the volumes, into a folder found by case.
    EXPECT_EQ(fat::Rename("0:/C.TXT", "1:/backup/c.txt"), FR_OK);
    EXPECT_EQ(ReadHost(dir.Path() / "external/BACKUP/c.txt"), "A");

    // A change of case only.
    EXPECT_EQ(fat::Rename("0:/b.txt", "0:/B.txt"), FR_OK);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/B.txt"), "B");
    EXPECT_FALSE(HostExists(dir.Path() / "internal/b.txt"));

    // Folders move too.
    fs::create_directories(dir.Path() / "internal/OLD");
    EXPECT_EQ(fat::Rename("0:/OLD", "0:/NEW"), FR_OK);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/NEW"));

    EXPECT_EQ(fat::Rename("0:/B.txt", "0:/../stolen.txt"), FR_INVALID_NAME);
    EXPECT_EQ(fat::Rename("0:/../x", "0:/y"), FR_INVALID_NAME);
    EXPECT_FALSE(HostExists(dir.Path() / "stolen.txt"));
    EXPECT_TRUE(HostExists(dir.Path() / "internal/B.txt"));
}

// What a look finds: only "no such entry" is nothing there; a name that
// cannot be looked at (a file in the place of a folder on the way, a link
// that leads nowhere when followed, a failing volume, a path that does not
// map) is never taken for it.
TEST(FatPath, ALookTellsNothingThereFromCannotBeLookedAt) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/file", "f");
    fs::create_directories(dir.Path() / "internal/FOLDER");
    fs::create_symlink("file", dir.Path() / "internal/link");
    fs::create_symlink("none", dir.Path() / "internal/dangling");
    fs::create_symlink("loop", dir.Path() / "internal/loop");
    ASSERT_EQ(::mkfifo((dir.Path() / "internal/fifo").c_str(), 0666), 0);
    const struct {
        const char* pcPath;
        fat::Look eLinkSeen;   // a link not followed
        fat::Look eFollowed;   // links followed
    } aCases[] = {
        {"0:/none", fat::lkNothing, fat::lkNothing},
        {"0:/FOLDER/none", fat::lkNothing, fat::lkNothing},
        {"0:/file", fat::lkFile, fat::lkFile},
        {"0:/FOLDER", fat::lkFolder, fat::lkFolder},
        {"0:/fifo", fat::lkOther, fat::lkOther},
        {"0:/link", fat::lkOther, fat::lkFile},
        {"0:/dangling", fat::lkOther, fat::lkFailed},
        {"0:/loop", fat::lkOther, fat::lkFailed},
        {"0:/file/none", fat::lkFailed, fat::lkFailed},
        {"0:/../none", fat::lkFailed, fat::lkFailed},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcPath);
        EXPECT_EQ(fat::LookAt(c.pcPath, false), c.eLinkSeen);
        EXPECT_EQ(fat::LookAt(c.pcPath, true), c.eFollowed);
        EXPECT_EQ(fat::NothingAt(c.pcPath), c.eLinkSeen == fat::lkNothing);
        for (const int iError : {EIO, EACCES}) {
            fat::fault::ArmLook(1, iError);
            EXPECT_EQ(fat::LookAt(c.pcPath, false), fat::lkFailed);
            EXPECT_EQ(fat::fault::GetLookCount(), c.eLinkSeen == fat::lkFailed && c.pcPath[3] == '.' ? 0u : 1u);
            fat::fault::Disarm();
        }
    }
}

// Two names may be one object where they are, or where a look fails.
TEST(FatPath, TwoNamesMayBeOneObject) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/a", "a");
    WriteHost(dir.Path() / "internal/b", "b");
    fs::create_symlink("a", dir.Path() / "internal/link");
    const struct {
        const char* pcA;
        const char* pcB;
        bool bMayBe;
    } aCases[] = {
        {"0:/a", "0:/a", true},    {"0:/a", "0:/A", true},     {"0:/a", "0:/link", true},
        {"0:/a", "0:/b", false},   {"0:/a", "0:/none", false}, {"0:/none", "0:/a", false},
        {"0:/a", "0:/a/x", true},  {"0:/a", "0:/../a", true},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(std::string(c.pcA) + " " + c.pcB);
        EXPECT_EQ(fat::MayBeOneObject(c.pcA, c.pcB), c.bMayBe);
    }
    for (uint32_t k = 1; k <= 2; ++k) {
        fat::fault::ArmLook(k);
        EXPECT_TRUE(fat::MayBeOneObject("0:/a", "0:/b")) << k;
        fat::fault::Disarm();
    }
}

// A rename or copy whose look at a name fails refuses: it never replaces what
// it could not see, nor copies a file onto itself.
TEST(FatPath, RenameAndCopyRefuseWhereALookFails) {
    testsupport::TempWorkDir dir;
    for (const bool bDestination : {false, true}) {
        SCOPED_TRACE(bDestination ? "destination there" : "no destination");
        fs::remove_all(dir.Path() / "internal");
        fs::remove_all(dir.Path() / "external");
        WriteHost(dir.Path() / "internal/a.txt", "A");
        if (bDestination) {
            WriteHost(dir.Path() / "internal/b.txt", "B");
            WriteHost(dir.Path() / "external/b.txt", "B");
        }
        fat::fault::ArmLook(0);
        EXPECT_EQ(fat::Rename("0:/a.txt", "0:/b.txt") == FR_OK, !bDestination);
        const uint32_t uiRenameLooks = fat::fault::GetLookCount();
        ASSERT_EQ(uiRenameLooks, 2u);
        if (!bDestination) {
            fs::rename(dir.Path() / "internal/b.txt", dir.Path() / "internal/a.txt");
        }
        for (uint32_t k = 1; k <= uiRenameLooks; ++k) {
            fat::fault::ArmLook(k);
            EXPECT_EQ(fat::Rename("0:/a.txt", "0:/b.txt"), FR_DISK_ERR) << k;
            fat::fault::Disarm();
            EXPECT_EQ(ReadHost(dir.Path() / "internal/a.txt"), "A");
            EXPECT_EQ(HostExists(dir.Path() / "internal/b.txt"), bDestination);
        }
        fat::fault::ArmLook(0);
        EXPECT_EQ(fat::Copy("0:/a.txt", "1:/b.txt"), FR_OK);
        const uint32_t uiCopyLooks = fat::fault::GetLookCount();
        ASSERT_GE(uiCopyLooks, 3u);  // the source, the destination, the temporary file, ...
        for (uint32_t k = 1; k <= uiCopyLooks; ++k) {
            WriteHost(dir.Path() / "external/b.txt", "B");
            fat::fault::ArmLook(k);
            EXPECT_EQ(fat::Copy("0:/a.txt", "1:/b.txt"), FR_DISK_ERR) << k;
            fat::fault::Disarm();
            EXPECT_EQ(ReadHost(dir.Path() / "external/b.txt"), "B");
        }
    }
}

TEST(FatPath, CopyReplacesTheDestination) {
    testsupport::TempWorkDir dir;
    for (size_t n : {size_t(0), size_t(1), size_t(511), size_t(512), size_t(513), size_t(1024), size_t(1025), size_t(5000)}) {
        const std::string sData = volumetest::Pattern(n);
        WriteHost(dir.Path() / "internal/src.bin", sData);
        WriteHost(dir.Path() / "external/dst.bin", std::string(7000, 'o'));  // longer than any source
        EXPECT_EQ(fat::Copy("0:/src.bin", "1:/dst.bin"), FR_OK) << n;
        EXPECT_EQ(ReadHost(dir.Path() / "external/dst.bin"), sData) << n;
        // Again: still one copy, not two.
        EXPECT_EQ(fat::Copy("0:/src.bin", "1:/dst.bin"), FR_OK) << n;
        EXPECT_EQ(ReadHost(dir.Path() / "external/dst.bin").size(), n);
    }
    EXPECT_EQ(ReadHost(dir.Path() / "internal/src.bin"), volumetest::Pattern(5000));
}

TEST(FatPath, CopyFailures) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/src.bin", "source");
    EXPECT_EQ(fat::Copy("0:/none.bin", "1:/d.bin"), FR_DISK_ERR);
    EXPECT_FALSE(HostExists(dir.Path() / "external/d.bin"));
    EXPECT_EQ(fat::Copy("0:/src.bin", "1:/NOFOLDER/d.bin"), FR_DISK_ERR);

    // Onto itself, also by another case: refused, and the source is intact.
    EXPECT_EQ(fat::Copy("0:/src.bin", "0:/src.bin"), FR_DISK_ERR);
    EXPECT_EQ(fat::Copy("0:/src.bin", "0:/SRC.BIN"), FR_DISK_ERR);
    EXPECT_EQ(fat::Copy("0:/src.bin", "src.bin"), FR_DISK_ERR);
    EXPECT_EQ(ReadHost(dir.Path() / "internal/src.bin"), "source");

    // A folder is no source and no destination.
    fs::create_directories(dir.Path() / "internal/FOLDER");
    EXPECT_EQ(fat::Copy("0:/FOLDER", "1:/d.bin"), FR_DISK_ERR);
    EXPECT_EQ(fat::Copy("0:/src.bin", "0:/FOLDER"), FR_DISK_ERR);

    EXPECT_EQ(fat::Copy("0:/src.bin", "1:/../../leak.bin"), FR_INVALID_NAME);
    EXPECT_EQ(fat::Copy("0:/../src.bin", "1:/x.bin"), FR_INVALID_NAME);
    EXPECT_FALSE(HostExists(dir.Path() / "leak.bin"));
    EXPECT_FALSE(HostExists(dir.Path() / "external/x.bin"));
}

// A source whose size reads saturated (4 GiB or more; sparse, so cheap) has
// no end a short read could be told from: refused before anything is written.
TEST(FatPath, CopyRefusesASourceOf4GiBOrMore) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/big.bin", "x");
    fs::resize_file(dir.Path() / "internal/big.bin", uintmax_t(1) << 32);
    WriteHost(dir.Path() / "external/dst.bin", "an earlier copy");
    fat::fault::Arm(1);  // a copy that starts stops at its first write
    EXPECT_EQ(fat::Copy("0:/big.bin", "1:/dst.bin"), FR_DISK_ERR);
    EXPECT_EQ(fat::fault::GetCount(), 0u);
    fat::fault::Disarm();
    EXPECT_EQ(ReadHost(dir.Path() / "external/dst.bin"), "an earlier copy");
}

// A host limit on the file size makes the writes of the copy fail.
TEST(FatPath, CopyReportsAWriteFailure) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/src.bin", volumetest::Pattern(3000));
    {
        const testsupport::FileSizeLimit limit(1024);
        EXPECT_EQ(fat::Copy("0:/src.bin", "1:/dst.bin"), FR_DISK_ERR);
    }
    // A destination that is not a regular file is refused before writing
    // (here a link out of the volume folder, refused as a name).
    if (HostExists("/dev/full")) {
        fs::create_symlink("/dev/full", dir.Path() / "external/full.bin");
        EXPECT_EQ(fat::Copy("0:/src.bin", "1:/full.bin"), FR_INVALID_NAME);
    }
}

// Make, write, list, copy, rename and delete as the persistence code does,
// checking the results and the volume folders on disk.
TEST(FatPath, WorkingWithBothVolumes) {
    testsupport::TempWorkDir dir;
    ASSERT_EQ(fat::MakePath("0:/USERS"), FR_OK);
    ASSERT_EQ(fat::MakePath("1:/EXPORT"), FR_OK);
    {
        fat::File f;
        ASSERT_TRUE(f.Open("0:/USERS/1.user", file::aWriteNew));
        f << uint16_t(1) << std::string("Pilot One");
        ASSERT_TRUE(f.Close());
    }
    EXPECT_EQ(fat::Copy("0:/USERS/1.user", "1:/EXPORT/one.morla"), FR_OK);
    EXPECT_EQ(fat::Rename("1:/EXPORT/one.morla", "1:/EXPORT/pilot.morla"), FR_OK);

    fat::Dir d("1:/EXPORT");
    fat::FileInfo i;
    std::vector<std::string> vNames;
    while (d.GetNextInfo(i)) {
        if (i.GetDosName()[0] != '.') {
            vNames.push_back(i.GetDosName());
            EXPECT_EQ(i.GetSize(), 2u + 2u + 9u);
        }
    }
    EXPECT_EQ(d.GetLastResult(), FR_INVALID_NAME);
    EXPECT_EQ(vNames, std::vector<std::string>{"pilot.morla"});

    EXPECT_EQ(fat::Delete("0:/USERS/1.user"), FR_OK);
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal"), 1u);  // the folder only
    EXPECT_EQ(ReadHost(dir.Path() / "external/EXPORT/pilot.morla"), std::string("\x01\x00\x09\x00Pilot One", 13));
    // Nothing outside the two volume folders.
    EXPECT_EQ(volumetest::CountEntries(dir.Path()), 5u);
}

// Nothing at a name is a stamp like a file's; a name that cannot be looked at
// (a file where a folder belongs, a link loop) has none and is never the same.
// Each change of what stands at the name is seen, also where the name maps to
// another file as its letters are matched without regard to case.
TEST(FatPath, FileStampTellsWhatStandsAtAName) {
    testsupport::TempWorkDir dir;
    const fs::path folder = dir.Path() / "internal/FLARM";
    const struct {
        const char* pcStep;
        std::function<void()> change;
        bool bChanged;  // what stands at the name
        bool bStamped;
    } aStep[] = {
        {"no folder", [] {}, true, true},
        {"an empty folder", [&] { fs::create_directories(folder); }, false, true},
        {"a file", [&] { WriteHost(folder / "FLARM.FLN", "a"); }, true, true},
        {"written longer", [&] { WriteHost(folder / "FLARM.FLN", "ab"); }, true, true},
        {"renamed over",
         [&] {
             WriteHost(folder / "FLARM.new", "xy");
             fs::rename(folder / "FLARM.new", folder / "FLARM.FLN");
         },
         true, true},
        {"a file where the folder belongs",
         [&] {
             fs::remove_all(folder);
             WriteHost(folder, "x");
         },
         true, false},
        {"a link loop at the name",
         [&] {
             fs::remove(folder);
             fs::create_directory(folder);
             fs::create_symlink("FLARM.FLN", folder / "FLARM.FLN");
         },
         true, false},
        {"a file named in another case",
         [&] {
             fs::remove(folder / "FLARM.FLN");
             WriteHost(folder / "flarm.fln", "x");
         },
         true, true},
        {"the name as given beside it", [&] { WriteHost(folder / "FLARM.FLN", "x"); }, true, true},
        {"the one as given removed", [&] { fs::remove(folder / "FLARM.FLN"); }, true, true},
        {"both removed", [&] { fs::remove(folder / "flarm.fln"); }, true, true},
    };
    fat::FileStamp stamp;
    for (const auto& s : aStep) {
        SCOPED_TRACE(s.pcStep);
        s.change();
        EXPECT_EQ(stamp.Renew("0:/FLARM/FLARM.FLN"), !s.bChanged);
        EXPECT_EQ(stamp.Renew("0:/FLARM/FLARM.FLN"), s.bStamped);
        EXPECT_EQ(stamp.Renew("0:/FLARM/FLARM.FLN"), s.bStamped);
    }
}

// While nothing stands at a name, a stamp may rest on the last folder on its
// way, once that folder's times are old enough: whatever comes to it is seen
// all the same.
TEST(FatPath, FileStampSeesWhatComesToASettledFolder) {
    testsupport::TempWorkDir dir;
    const fs::path internal = dir.Path() / "internal";
    const struct {
        const char* pcName;
        const char* pcFolder;  // there at first
        const char* pcComes;   // a file that comes, with the folders on its way
    } aCase[] = {
        {"0:/A/FLARM.FLN", "A", "A/FLARM.FLN"},
        {"0:/B/FLARM.FLN", "B", "B/flarm.fln"},
        {"0:/C/FLARM/FLARM.FLN", "C", "C/FLARM/FLARM.FLN"},
        {"0:/D/FLARM/FLARM.FLN", "D", "D/flarm/Flarm.Fln"},
        {"0:/E/FLARM.FLN", "", "e/flarm.fln"},
    };
    for (const auto& c : aCase) {
        fs::create_directories(internal / c.pcFolder);
    }
    std::vector<fat::FileStamp> vStamp(std::size(aCase));
    for (size_t i = 0; i < std::size(aCase); ++i) {
        EXPECT_FALSE(vStamp[i].Renew(aCase[i].pcName)) << aCase[i].pcName;
    }
    // Times old enough, where the host keeps them finer than seconds, that
    // nothing that comes later keeps them (elsewhere every look maps anew).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (size_t i = 0; i < std::size(aCase); ++i) {
        EXPECT_TRUE(vStamp[i].Renew(aCase[i].pcName)) << aCase[i].pcName;
        EXPECT_TRUE(vStamp[i].Renew(aCase[i].pcName)) << aCase[i].pcName;
    }
    for (size_t i = 0; i < std::size(aCase); ++i) {
        WriteHost(internal / aCase[i].pcComes, "x");
        EXPECT_FALSE(vStamp[i].Renew(aCase[i].pcName)) << aCase[i].pcName;
        EXPECT_TRUE(vStamp[i].Renew(aCase[i].pcName)) << aCase[i].pcName;
    }
}

// A file comes to a name between the stamp's look at the name and its look at
// the folder: the folder, whose times the file has just changed, is no
// witness, also when the looks lie far apart, and the next look sees the file.
TEST(FatPath, FileStampSeesAFileThatComesBetweenItsLooks) {
    testsupport::TempWorkDir dir;
    const struct {
        const char* pcName;
        const char* pcFolder;  // there at first
    } aCase[] = {
        {"0:/A/FLARM.FLN", "internal/A"},
        {"0:/C/FLARM/FLARM.FLN", "internal/C"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.pcName);
        fs::create_directories(c.pcFolder);
        fat::fault::SetStampSeam([](const char* pcHost) {
            fs::create_directories(fs::path(pcHost).parent_path());
            WriteHost(pcHost, "x");
            // Long enough for the folder's new times to look settled to a
            // clock read only now.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
        fat::FileStamp stamp;
        EXPECT_FALSE(stamp.Renew(c.pcName));
        fat::fault::SetStampSeam(nullptr);
        EXPECT_TRUE(fs::exists(fs::path("internal") / (c.pcName + 3)));
        EXPECT_FALSE(stamp.Renew(c.pcName));
        EXPECT_FALSE(stamp.FoundNothing());
        EXPECT_TRUE(stamp.Renew(c.pcName));
    }
}

TEST(FatPath, BaseNameAndExtension) {
    struct Case {
        const char* pcPath;
        const char* pcBase;
        const char* pcExt;
    };
    const Case aCases[] = {
        {"0:/USERS/pilot.bin", "pilot", ".bin"},
        {"0:/TP/Alps.cup", "Alps", ".cup"},
        {"0:/A.B/file", "file", ".B/file"},
        {"name", "name", ""},
        {"0:/x/archive.tar.gz", "archive.tar", ".gz"},
        {"0:/x/.hidden", "", ".hidden"},
        {"0:/x/", "", ""},
        {"0:/x/abcdefghijklmnopqrs.txt", "abcdefghijklmnopqrs", ".txt"},  // 19 characters
        {"0:/x/abcdefghijklmnopqrst.txt", "", ".txt"},                    // 20 characters
        {"0:/x/a.123456789", "a", ""},                                    // 10 characters
        {"0:/x/a.12345678", "a", ".12345678"},
    };
    for (const Case& c : aCases) {
        EXPECT_STREQ(fat::GetBaseName(c.pcPath), c.pcBase) << c.pcPath;
        EXPECT_STREQ(fat::GetExtension(c.pcPath), c.pcExt) << c.pcPath;
    }
    EXPECT_STREQ(fat::GetBaseName(nullptr), "");
    EXPECT_STREQ(fat::GetExtension(nullptr), "");
}

TEST(FatPath, DeviceOnlyFunctionsAndVolume) {
    testsupport::TempWorkDir dir;
    fat::FileInfo i;
    EXPECT_EQ(fat::GetFileInfo("0:/x", i), FR_OK);
    EXPECT_TRUE(i.IsNull());
    std::vector<std::string> v = {"keep"};
    fat::GetFilesInDir("0:/", ".cup", true, v);
    EXPECT_EQ(v, std::vector<std::string>{"keep"});
    EXPECT_EQ(fat::GetIndexForFileName("0:/", "a", ".b"), 1);
    EXPECT_EQ(fat::GetFreeMemory("0:"), 0u);
    fat::ReportLastError(FR_DISK_ERR, true);

    fat::Volume vol;
    EXPECT_EQ(vol.Mount(1), FR_OK);
    EXPECT_TRUE(vol.Format(0));
    EXPECT_TRUE(vol.IsCardPresent());
    fat::Volume card(1);
    EXPECT_TRUE(card.IsCardPresent());
}

}  // namespace
