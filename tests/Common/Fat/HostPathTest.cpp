#include "Common/Fat/HostPath.h"

#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Fat/File.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/TempWorkDir.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;

std::string Mapped(const char* pcPath, bool bKeepLastName = false) {
    std::string sHost;
    const FRESULT fr = fat::host::Map(pcPath, sHost, bKeepLastName);
    return fr == FR_OK ? sHost : "error " + std::to_string(int(fr));
}

TEST(HostPath, DrivesAndRoots) {
    testsupport::TempWorkDir dir;
    struct Case {
        const char* pcDevice;
        const char* pcHost;
    };
    const Case aCases[] = {
        {"0:/SYSTEM/a.bin", "./internal/SYSTEM/a.bin"},
        {"1:/TP/x.cup", "./external/TP/x.cup"},
        {"2:/x", "./external/x"},
        {"9:/x", "./external/x"},
        {"0:", "./internal/"},
        {"1:", "./external/"},
        {"0:/", "./internal/"},
        {"0:x", "./internal/x"},
        {"/TP/x.cup", "./internal/TP/x.cup"},
        {"TP/x.cup", "./internal/TP/x.cup"},
        {"0://x", "./internal/x"},
        {"", "./internal/"},
        {"0:/a/./b", "./internal/a/./b"},
        {"0:/a..b/c..", "./internal/a..b/c.."},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(Mapped(c.pcDevice), c.pcHost) << c.pcDevice;
    }
    // Both volume folders exist after the first operation.
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal"));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "external"));
}

TEST(HostPath, EscapingPathsAreRefusedAndTouchNothing) {
    testsupport::TempWorkDir dir;
    const char* apcBad[] = {
        "0:/../x", "1:/A/../../x", "0:/..", "..", "../x", "0:..", "0:/A/..", "0:/C:/x", "C:/x", "c:x",
        "0:/\\x", "0:\\x", "1:/A\\..\\..\\x", "0:/A/..\\x", "0:/a:b",
    };
    for (const char* pc : apcBad) {
        EXPECT_EQ(Mapped(pc), "error 6") << pc;
    }
    std::string sHost = "kept";
    EXPECT_EQ(fat::host::Map(nullptr, sHost), FR_INVALID_NAME);
    EXPECT_EQ(sHost, "");
    // Not even the volume folders were made.
    EXPECT_EQ(volumetest::CountEntries(dir.Path()), 0u);
}

TEST(HostPath, LongPathsFailInsteadOfBeingCut) {
    testsupport::TempWorkDir dir;
    // "./internal/" has 11 characters.
    const std::string s88(88, 'n');
    const std::string s89(89, 'n');
    EXPECT_EQ(Mapped(("0:/" + s88).c_str()), "./internal/" + s88);
    EXPECT_EQ(Mapped(("0:/" + s89).c_str()), "error 6");
    EXPECT_EQ(Mapped(("1:/" + std::string(85, 'd') + "/a.bin").c_str()), "error 6");
    EXPECT_EQ(Mapped(("0:/" + std::string(1000, 'x')).c_str()), "error 6");
}

TEST(HostPath, MissingNamesAreFoundWithoutRegardToCase) {
    testsupport::TempWorkDir dir;
    volumetest::WriteHost(dir.Path() / "external/TP/alps.CUP", "x");
    EXPECT_EQ(Mapped("1:/TP/alps.cup"), "./external/TP/alps.CUP");
    EXPECT_EQ(Mapped("1:/tp/ALPS.cup"), "./external/TP/alps.CUP");
    EXPECT_EQ(Mapped("1:/Tp"), "./external/TP");
    // A new name keeps the case given, below the folder that exists.
    EXPECT_EQ(Mapped("1:/tp/New.Cup"), "./external/TP/New.Cup");
    EXPECT_EQ(Mapped("1:/tp/NewDir/b.txt"), "./external/TP/NewDir/b.txt");
    EXPECT_EQ(Mapped("1:/tp/alps.cup", true), "./external/TP/alps.cup");
    // The volume folders themselves are never looked up by case.
    volumetest::WriteHost(dir.Path() / "INTERNAL/q.txt", "x");
    EXPECT_EQ(Mapped("0:/q.txt"), "./internal/q.txt");
}

TEST(HostPath, ExactNameWinsThenFirstInByteOrder) {
    testsupport::TempWorkDir dir;
    volumetest::WriteHost(dir.Path() / "internal/a.txt", "lower");
    volumetest::WriteHost(dir.Path() / "internal/A.TXT", "upper");
    volumetest::WriteHost(dir.Path() / "internal/A.txt", "mixed");
    EXPECT_EQ(Mapped("0:/a.txt"), "./internal/a.txt");
    EXPECT_EQ(Mapped("0:/A.TXT"), "./internal/A.TXT");
    EXPECT_EQ(Mapped("0:/a.TXT"), "./internal/A.TXT");
}

// A folder on the way whose listing fails, at its open or at any entry, may
// hold the name in other case: the name is never taken as given, so no look
// says nothing there and no open reaches or makes a file of that name.
TEST(HostPath, AListingThatFailsIsNeverNoSuchName) {
    testsupport::TempWorkDir dir;
    for (const char* pc : {"a.cup", "ALPS.CUP", "z.cup"}) {
        volumetest::WriteHost(dir.Path() / "external/TP" / pc, pc);
    }
    const struct {
        const char* pcPath;
        int iError;
    } aCases[] = {
        {"1:/TP/alps.cup", EIO},   // the file in other case
        {"1:/TP/new.cup", EIO},    // no such file: still cannot be told
        {"1:/tp/ALPS.CUP", EIO},   // the folder in other case
        {"1:/TP/alps.cup", EACCES},
    };
    for (const auto& c : aCases) {
        fat::fault::ArmListing(0);
        ASSERT_NE(Mapped(c.pcPath).find("./external/"), std::string::npos) << c.pcPath;
        const uint32_t uiSteps = fat::fault::GetListingCount();
        ASSERT_GE(uiSteps, 5u) << c.pcPath;  // the open, ".", "..", an entry, the end
        for (uint32_t k = 1; k <= uiSteps; ++k) {
            SCOPED_TRACE(std::string(c.pcPath) + ", listing step " + std::to_string(k) + " fails");
            const auto failAt = [&] { fat::fault::ArmListing(k, c.iError); };
            failAt();
            EXPECT_EQ(Mapped(c.pcPath), "error 1");
            failAt();
            EXPECT_EQ(fat::LookAt(c.pcPath, false), fat::lkFailed);
            failAt();
            EXPECT_FALSE(fat::NothingAt(c.pcPath));
            for (file::Access eAccess : {file::aRead, file::aWrite, file::aReadWrite, file::aWriteNew}) {
                failAt();
                fat::File f;
                EXPECT_FALSE(f.Open(c.pcPath, eAccess)) << int(eAccess);
            }
            failAt();
            fat::File f;
            EXPECT_FALSE(f.Create(c.pcPath));
            failAt();
            EXPECT_NE(fat::Rename("1:/TP/a.cup", c.pcPath), FR_OK);
            fat::fault::Disarm();
            EXPECT_EQ(volumetest::CountEntries(dir.Path() / "external/TP"), 3u);
            EXPECT_EQ(volumetest::ReadHost(dir.Path() / "external/TP/ALPS.CUP"), "ALPS.CUP");
            EXPECT_EQ(volumetest::ReadHost(dir.Path() / "external/TP/a.cup"), "a.cup");
            if (::testing::Test::HasFailure()) {
                return;  // one broken step tells enough
            }
        }
    }
}

// A name stored beside a twin that differs only in case (the twin first in
// byte order, as a listing would pick it). Whichever looks of the mapping
// fail, once or twice, with whatever error, a use of the exact name reaches
// the exact name or is refused: the twin is never looked at nor written. A
// look at the exact name that fails other than with "no such entry" (or "no
// folder on the way") refuses the mapping: no listing decides.
TEST(HostPath, AFailedLookAtTheExactNameNeverReachesItsTwin) {
    testsupport::TempWorkDir dir;
    enum Outcome { ocExact, ocRefused, ocTwin };
    const struct {
        const char* pcExact;  // on the card
        const char* pcTwin;
        bool bTwinFolder;
    } aLayouts[] = {
        {"Smith_J_hn.morla", "SMITH_J_HN.MORLA", false},  // two pilots' exports
        {"EXPORT/flight.kml", "EXPORT/FLIGHT.KML", false},
        {"Update.pkg", "UPDATE.PKG", true},
    };
    for (const auto& layout : aLayouts) {
        const fs::path exact = dir.Path() / "external" / layout.pcExact;
        const fs::path twin = dir.Path() / "external" / layout.pcTwin;
        const std::string sDevice = std::string("1:/") + layout.pcExact;
        const auto lay = [&] {
            fs::remove_all(dir.Path() / "external");
            volumetest::WriteHost(exact, "exact");
            if (layout.bTwinFolder) {
                fs::create_directories(twin);
            } else {
                volumetest::WriteHost(twin, "twin");
            }
        };
        const struct {
            const char* pcName;
            bool bOneMapping;  // whose first look is the one at the exact name
            Outcome (*pfnRun)(const std::string& sDevice, const fs::path& exact);
        } aUses[] = {
            {"map", true,
             [](const std::string& sPath, const fs::path&) {
                 std::string sHost;
                 if (fat::host::Map(sPath.c_str(), sHost) != FR_OK) {
                     return ocRefused;
                 }
                 return sHost == "./external/" + sPath.substr(3) ? ocExact : ocTwin;
             }},
            {"look through links", true,
             [](const std::string& sPath, const fs::path&) {
                 const fat::Look eLook = fat::LookAt(sPath.c_str(), true);
                 return eLook == fat::lkFile ? ocExact : eLook == fat::lkFailed ? ocRefused : ocTwin;
             }},
            {"look at the entry", true,
             [](const std::string& sPath, const fs::path&) {
                 const fat::Look eLook = fat::LookAt(sPath.c_str(), false);
                 return eLook == fat::lkFile ? ocExact : eLook == fat::lkFailed ? ocRefused : ocTwin;
             }},
            {"commit", false,
             [](const std::string& sPath, const fs::path& exactHost) {
                 const std::string sContent = "new content";
                 if (!core::WriteWholeFile(sPath.c_str(), sContent.data(), uint32_t(sContent.size()))) {
                     return ocRefused;
                 }
                 return volumetest::ReadHost(exactHost) == sContent ? ocExact : ocTwin;
             }},
        };
        for (const auto& use : aUses) {
            lay();
            fat::fault::ArmMapLook(0);
            ASSERT_EQ(use.pfnRun(sDevice, exact), ocExact) << layout.pcExact << ", " << use.pcName;
            // Looks past the count of a sound run: a failing one may add some.
            const uint32_t uiLooks = fat::fault::GetMapLookCount() + 2;
            for (int iError : {EIO, EACCES, ENOENT, ENOTDIR}) {
                for (uint32_t uiFirst = 1; uiFirst <= uiLooks; ++uiFirst) {
                    for (uint32_t uiAgain = 0; uiAgain <= uiLooks; ++uiAgain) {
                        if (uiAgain != 0 && uiAgain <= uiFirst) {
                            continue;
                        }
                        SCOPED_TRACE(std::string(layout.pcExact) + ", " + use.pcName + ", look " +
                                     std::to_string(uiFirst) +
                                     (uiAgain != 0 ? " and " + std::to_string(uiAgain) : std::string()) +
                                     " fail with " + std::to_string(iError));
                        lay();
                        fat::fault::ArmMapLook(uiFirst, uiAgain, iError);
                        const Outcome eOutcome = use.pfnRun(sDevice, exact);
                        fat::fault::Disarm();
                        EXPECT_NE(eOutcome, ocTwin);
                        if (use.bOneMapping && uiFirst == 1 && iError != ENOENT && iError != ENOTDIR) {
                            EXPECT_EQ(eOutcome, ocRefused);
                        }
                        if (!layout.bTwinFolder) {
                            EXPECT_EQ(volumetest::ReadHost(twin), "twin");
                        }
                        EXPECT_TRUE(layout.bTwinFolder ? fs::is_directory(twin) : fs::is_regular_file(twin));
                        if (::testing::Test::HasFailure()) {
                            return;  // one broken case tells enough
                        }
                    }
                }
            }
        }
    }
}

// Where the exact name is truly absent and only a name of other case stands, or
// the way passes a link, a look of the mapping that fails, at a name on the way
// or in the check that the way stays inside the volume, refuses the mapping:
// never the twin, never a path that was not checked.
TEST(HostPath, AFailedLookWhereTheExactNameIsAbsentRefusesTheMapping) {
    testsupport::TempWorkDir dir;
    volumetest::WriteHost(dir.Path() / "external/TP/alps.CUP", "twin");
    volumetest::WriteHost(dir.Path() / "victim.txt", "outside");
    fs::create_directories(dir.Path() / "outside");
    fs::create_directories(dir.Path() / "internal/sub");
    fs::create_directory_symlink(dir.Path() / "outside", dir.Path() / "internal/away");
    fs::create_symlink(dir.Path() / "victim.txt", dir.Path() / "internal/victim.txt");
    fs::create_directory_symlink("sub", dir.Path() / "internal/inside");
    const struct {
        const char* pcPath;
        const char* pcSound;  // Map without a failed look
    } aCases[] = {
        {"1:/TP/alps.cup", "./external/TP/alps.CUP"},  // the last name in other case
        {"1:/tp/alps.cup", "./external/TP/alps.CUP"},  // a folder on the way too
        {"0:/away/x", "error 6"},                      // a folder on the way leads out
        {"0:/victim.txt", "error 6"},                  // the name leads out
        {"0:/inside/x", "./internal/inside/x"},        // a link that stays inside
    };
    const struct {
        const char* pcName;
        FRESULT (*pfnMap)(const char*, std::string&);
    } aMaps[] = {
        {"map", [](const char* pc, std::string& s) { return fat::host::Map(pc, s); }},
        {"map the entry", fat::host::MapEntry},
    };
    for (const auto& c : aCases) {
        EXPECT_EQ(Mapped(c.pcPath), c.pcSound);
        for (const auto& m : aMaps) {
            std::string sHost;
            fat::fault::ArmMapLook(0);
            m.pfnMap(c.pcPath, sHost);
            const uint32_t uiLooks = fat::fault::GetMapLookCount();
            ASSERT_GE(uiLooks, 1u);
            for (int iError : {EIO, EACCES}) {
                for (uint32_t k = 1; k <= uiLooks; ++k) {
                    SCOPED_TRACE(std::string(c.pcPath) + ", " + m.pcName + ", look " + std::to_string(k) +
                                 " fails with " + std::to_string(iError));
                    sHost = "kept";
                    fat::fault::ArmMapLook(k, 0, iError);
                    EXPECT_EQ(m.pfnMap(c.pcPath, sHost), FR_DISK_ERR);
                    fat::fault::Disarm();
                    EXPECT_EQ(sHost, "");
                }
            }
        }
    }
}

TEST(HostPath, LinksThatLeaveTheVolumeAreRefused) {
    testsupport::TempWorkDir dir;
    volumetest::WriteHost(dir.Path() / "victim.txt", "outside");
    fs::create_directories(dir.Path() / "outside");
    fs::create_directories(dir.Path() / "internal/sub");
    volumetest::WriteHost(dir.Path() / "external/card.txt", "card");
    fs::create_directory_symlink(dir.Path() / "outside", dir.Path() / "internal/away");
    fs::create_directory_symlink("../..", dir.Path() / "internal/sub/up");
    fs::create_symlink(dir.Path() / "victim.txt", dir.Path() / "internal/victim.txt");
    fs::create_symlink("../missing.txt", dir.Path() / "internal/dangling.txt");
    fs::create_directory_symlink("../external", dir.Path() / "internal/card");
    fs::create_directory_symlink("sub", dir.Path() / "internal/inside");

    const struct {
        const char* pcPath;
        bool bNameIsTheLink;  // else a folder on the way leaves
    } aCases[] = {
        {"0:/away/x", false}, {"0:/AWAY/x", false}, {"0:/sub/up/victim.txt", false}, {"0:/card/card.txt", false},
        {"0:/away", true},    {"0:/victim.txt", true}, {"0:/dangling.txt", true},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcPath);
        EXPECT_EQ(Mapped(c.pcPath), "error 6");
        EXPECT_NE(fat::Delete(c.pcPath), FR_OK);
        EXPECT_NE(fat::MakePath(c.pcPath), FR_OK);
        // A new file never follows a link in its own place: it takes the link's place.
        fat::File file;
        ASSERT_EQ(file.Open(c.pcPath, file::aWriteNew), c.bNameIsTheLink);
        if (c.bNameIsTheLink) {
            EXPECT_EQ(file.Write("new", 3), 3);
            EXPECT_TRUE(file.Close());
            const fs::path host = dir.Path() / "internal" / (c.pcPath + 3);
            EXPECT_FALSE(fs::is_symlink(host));
            EXPECT_EQ(volumetest::ReadHost(host), "new");
        }
    }
    EXPECT_EQ(volumetest::ReadHost(dir.Path() / "victim.txt"), "outside");
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "outside"), 0u);
    EXPECT_FALSE(volumetest::HostExists(dir.Path() / "missing.txt"));
    EXPECT_EQ(volumetest::ReadHost(dir.Path() / "external/card.txt"), "card");

    // A link that stays inside its volume folder is followed.
    EXPECT_EQ(Mapped("0:/inside/x"), "./internal/inside/x");
    fat::File file;
    ASSERT_TRUE(file.Open("0:/inside/x", file::aWriteNew));
    EXPECT_EQ(file.Write("in", 2), 2);
    file.Close();
    EXPECT_EQ(volumetest::ReadHost(dir.Path() / "internal/sub/x"), "in");
}

}  // namespace
