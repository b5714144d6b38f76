/*
 * Tests fat::Dir listings of host folders seen as volume 0 ("internal") and volume 1 ("external").
 * A full listing includes "." and "..", reports its end through FR_INVALID_NAME, and can be
 * rewound. Injected faults in the volume's looks or the host's listing steps must never read as
 * the end. Long names are cut to 32 characters and flagged; failed opens leave no old listing;
 * deleting during a listing is covered too.
 */
#include "Common/Fat/Dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Common/Fat/Fat.h"
#include "Common/Fat/FaultHook.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;

// Name -> size of every entry, in whatever order the host lists them.
std::map<std::string, uint32_t> List(fat::Dir& d) {
    // Keyed by name, so the host's listing order does not matter, though a repeated name would
    // collapse into one entry.
    std::map<std::string, uint32_t> m;
    fat::FileInfo i;
    while (d.GetNextInfo(i)) {
        m[i.GetDosName()] = i.GetSize();
    }
    return m;
}

TEST(FatDir, ListsEveryEntryThenReportsTheEnd) {
    testsupport::TempWorkDir dir;
    volumetest::WriteHost(dir.Path() / "internal/USERS/0.user", std::string(2100, 'u'));
    volumetest::WriteHost(dir.Path() / "internal/USERS/users.list", "abc");
    fs::create_directory(dir.Path() / "internal/USERS/SUB");

    fat::Dir d("0:/users");
    EXPECT_EQ(d.GetLastResult(), FR_OK);
    const std::map<std::string, uint32_t> mExpected = {{".", 0}, {"..", 0}, {"0.user", 2100}, {"users.list", 3}, {"SUB", 0}};
    EXPECT_EQ(List(d), mExpected);
    // Past the last entry the result is FR_INVALID_NAME, and a further read leaves i null with the
    // result unchanged.
    EXPECT_EQ(d.GetLastResult(), FR_INVALID_NAME);
    fat::FileInfo i;
    EXPECT_FALSE(d.GetNextInfo(i));
    EXPECT_TRUE(i.IsNull());
    EXPECT_EQ(d.GetLastResult(), FR_INVALID_NAME);

    // Rewind restarts the listing, which must yield the same entries again.
    EXPECT_TRUE(d.Rewind());
    EXPECT_EQ(List(d), mExpected);
}

// A listing whose open or one of whose reads fails never reads as ended.
TEST(FatDir, AListingThatCannotBeReadOnIsNotAtItsEnd) {
    testsupport::TempWorkDir dir;
    volumetest::WriteHost(dir.Path() / "internal/USERS/0.user", "u");
    // Fault k fails the k-th look of the volume layer. Only k=1 may fail the open; any later fault
    // must stop the listing with FR_DISK_ERR and IsAtEnd false.
    for (uint32_t k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        fat::fault::ArmLook(k);
        fat::Dir d;
        if (!d.Open("0:/USERS")) {
            EXPECT_EQ(k, 1u);
            EXPECT_NE(d.GetLastResult(), FR_OK);
        } else {
            List(d);
            EXPECT_FALSE(d.IsAtEnd());
            EXPECT_EQ(d.GetLastResult(), FR_DISK_ERR);
        }
        fat::fault::Disarm();
    }
    // With faults disarmed the listing has ".", "..", and 0.user, three entries, and only then
    // IsAtEnd holds.
    fat::Dir d("0:/USERS");
    EXPECT_EQ(List(d).size(), 3u);
    EXPECT_TRUE(d.IsAtEnd());
}

// The host's own listing failing, at its open or at any read of an entry
// (errno set, no entry): never the end of the listing, nor a folder listed whole.
TEST(FatDir, AListingTheHostCannotReadOnIsNotAtItsEnd) {
    testsupport::TempWorkDir dir;
    for (const char* pc : {"a.user", "b.user", "c.user"}) {
        volumetest::WriteHost(dir.Path() / "internal/USERS" / pc, "u");
    }
    // Step 0 only counts the host's listing steps without failing, giving how many steps to try
    // below.
    fat::fault::ArmListing(0);
    std::vector<std::string> vNames;
    ASSERT_TRUE(fat::ListFiles("0:/USERS", false, vNames));
    const uint32_t uiSteps = fat::fault::GetListingCount();
    ASSERT_GE(uiSteps, 7u);  // the open, five entries and the end
    for (uint32_t k = 1; k <= uiSteps; ++k) {
        SCOPED_TRACE("listing step " + std::to_string(k) + " fails");
        fat::fault::ArmListing(k, EIO);
        fat::Dir d;
        if (d.Open("0:/USERS")) {
            List(d);
            EXPECT_FALSE(d.IsAtEnd());
            EXPECT_EQ(d.GetLastResult(), FR_DISK_ERR);
        } else {
            EXPECT_EQ(k, 1u);
        }
        // Armed again at the same step so ListFiles meets the same failure; it must return false
        // rather than a partial list.
        fat::fault::ArmListing(k, EIO);
        EXPECT_FALSE(fat::ListFiles("0:/USERS", false, vNames));
        fat::fault::Disarm();
    }
}

TEST(FatDir, LongNamesAreCutTo32CharactersAndSaySo) {
    testsupport::TempWorkDir dir;
    const std::string sName(40, 'n');
    volumetest::WriteHost(dir.Path() / "external" / sName, "");
    fat::Dir d;
    ASSERT_TRUE(d.Open("1:"));
    std::map<std::string, uint32_t> m = List(d);
    // The 40-character name is listed under its first 32 characters.
    EXPECT_EQ(m.count(sName.substr(0, 32)), 1u);

    // Only a name longer than 32 characters is cut.
    for (size_t uiLen : {size_t(32), size_t(33)}) {
        SCOPED_TRACE(uiLen);
        fs::remove_all(dir.Path() / "external");
        volumetest::WriteHost(dir.Path() / "external" / std::string(uiLen, 'm'), "");
        ASSERT_TRUE(d.Open("1:"));
        fat::FileInfo i;
        bool bSeen = false;
        while (d.GetNextInfo(i)) {
            if (i.GetDosName()[0] == 'm') {
                bSeen = true;
                EXPECT_EQ(i.IsNameCut(), uiLen > 32);
            } else {
                EXPECT_FALSE(i.IsNameCut());
            }
        }
        EXPECT_TRUE(bSeen);
    }
}

TEST(FatDir, OpenFailures) {
    testsupport::TempWorkDir dir;
    fat::Dir d;
    // A Dir never opened reports FR_INVALID_OBJECT and refuses both reads and Rewind.
    EXPECT_EQ(d.GetLastResult(), FR_INVALID_OBJECT);
    fat::FileInfo i;
    EXPECT_FALSE(d.GetNextInfo(i));
    EXPECT_FALSE(d.Rewind());

    EXPECT_FALSE(d.Open("0:/NOPE"));
    EXPECT_EQ(d.GetLastResult(), FR_NO_PATH);
    volumetest::WriteHost(dir.Path() / "internal/file.txt", "x");
    // A file is no folder and gives the same FR_NO_PATH as a missing one, while "0:/.." climbs
    // above the volume root and gives FR_INVALID_NAME.
    EXPECT_FALSE(d.Open("0:/file.txt"));
    EXPECT_EQ(d.GetLastResult(), FR_NO_PATH);
    EXPECT_FALSE(d.Open("0:/.."));
    EXPECT_EQ(d.GetLastResult(), FR_INVALID_NAME);
    EXPECT_FALSE(d.GetNextInfo(i));

    // A failed open leaves no listing of an earlier folder behind.
    ASSERT_TRUE(d.Open("0:"));
    EXPECT_FALSE(d.Open("0:/NOPE"));
    EXPECT_FALSE(d.GetNextInfo(i));
}

// The pattern of the profile and file code: delete while listing.
TEST(FatDir, DeletingWhileListing) {
    testsupport::TempWorkDir dir;
    for (int k = 0; k < 5; ++k) {
        volumetest::WriteHost(dir.Path() / ("internal/USERS/" + std::to_string(k) + ".user"), "x");
    }
    fs::create_directory(dir.Path() / "internal/USERS/KEEP");
    fat::Dir d("0:/USERS");
    fat::FileInfo i;
    int iDeleted = 0;
    int iRefused = 0;
    while (d.GetNextInfo(i)) {
        const std::string sPath = std::string("0:/USERS/") + i.GetDosName();
        if (fat::Delete(sPath.c_str()) == FR_OK) {
            ++iDeleted;
        } else {
            ++iRefused;
        }
        // A second delete of the same entry gives FR_DISK_ERR whether the first succeeded or was
        // refused, except for "..", which is FR_INVALID_NAME each time.
        EXPECT_EQ(fat::Delete(sPath.c_str()), sPath == "0:/USERS/.." ? FR_INVALID_NAME : FR_DISK_ERR);
    }
    EXPECT_EQ(iDeleted, 5);
    EXPECT_EQ(iRefused, 3);  // ".", ".." and the folder
    // Only KEEP remains, showing the listing went on to its end while its entries were removed.
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "internal/USERS"), 1u);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/USERS/KEEP"));
}

}  // namespace
