#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/Application/Settings.h"
#include "Common/Application/StoreTestFiles.h"
#include "Common/Fat/FaultHook.h"
#include "support/TempWorkDir.h"

using namespace storetest;

namespace {

const std::string c_sUserList = "internal/USERS/users.list";

std::string UserFile(unsigned uiSlot) {
    return "internal/USERS/" + std::to_string(uiSlot) + ".user";
}

Bytes ProfileImage(const char* pcName, const char* pcSurname) {
    set::User user;
    user.Initialize();
    user.GetPilot().SetName(pcName);
    user.GetPilot().SetSurname(pcSurname);
    Bytes b(set::User::c_uiSize);
    user.EncodeWithCrc(b.data());
    return b;
}

// A profile file with its backup.
void MakeProfile(unsigned uiSlot, const char* pcName, const char* pcSurname) {
    const Bytes b = ProfileImage(pcName, pcSurname);
    WriteBytes(UserFile(uiSlot), b);
    WriteBytes(UserFile(uiSlot) + "b", b);
}

// Profiles in slots 0 to 2, read with slot uiUser active: the list holds
// them and the free slot 3.
void ReadWithThreePilots(set::Settings& s, uint8_t uiUser) {
    MakeProfile(0, "Anna", "Berg");
    MakeProfile(1, "Carl", "Dorn");
    MakeProfile(2, "Eva", "Fink");
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(uiUser, false, nullptr, true));
}

std::string ListEntry(set::Settings& s, uint8_t ui) {
    const set::MorlaUserName* p = s.GetMorlaUser(ui);
    return std::string(p->GetName()) + "|" + p->GetSurname();
}

Bytes UserImage(const set::User& r) {
    Bytes b(set::User::c_uiSize);
    r.Encode(b.data());
    return b;
}

class UserProfiles : public ::testing::Test {
protected:
    // The stores read, with pilot Jo of that surname in slot 0.
    static void StartJo(set::Settings& s, const char* pcSurname) {
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        s.GetUser().GetPilot().SetName("Jo");
        s.GetUser().GetPilot().SetSurname(pcSurname);
    }

    testsupport::TempWorkDir m_dir;
};

TEST_F(UserProfiles, TheListEndsWithTheFirstFreeSlot) {
    MakeProfile(0, "Anna", "Berg");
    MakeProfile(1, "Carl", "Dorn");
    MakeProfile(2, "Eva", "Fink");
    set::Settings s;
    EXPECT_EQ(ListEntry(s, 0), "xxx|yyy");  // no list yet
    EXPECT_FALSE(s.RefreshUserList());      // slot 3 was missing
    EXPECT_EQ(s.GetUsersCount(), 4);
    EXPECT_EQ(ListEntry(s, 1), "Carl|Dorn");
    EXPECT_EQ(ListEntry(s, 3), "|EMPTY");
    EXPECT_EQ(ListEntry(s, 9), "|EMPTY");  // beyond the list
    EXPECT_TRUE(set::Settings::IsImageValid(ReadBytes(UserFile(3)).data(), set::User::c_uiSize));
    EXPECT_FALSE(Exists(UserFile(4)));
    // Now slot 3 is a free profile, which ends the list.
    EXPECT_TRUE(s.RefreshUserList());
    EXPECT_EQ(s.GetUsersCount(), 4);
}

TEST_F(UserProfiles, AMissingSlotIsRestoredFromItsBackupAndAnUnusableOneIsKept) {
    MakeProfile(0, "Anna", "Berg");
    MakeProfile(1, "Carl", "Dorn");
    std::filesystem::remove(UserFile(1));
    MakeProfile(2, "Eva", "Fink");
    WriteBytes(UserFile(3), Bytes(50, 7));  // wrong size, no backup
    MakeProfile(4, "Gus", "Hahn");

    set::Settings s;
    EXPECT_FALSE(s.RefreshUserList());
    EXPECT_EQ(s.GetUsersCount(), 6);
    EXPECT_EQ(ListEntry(s, 1), "Carl|Dorn");
    EXPECT_EQ(ReadBytes(UserFile(1)), ProfileImage("Carl", "Dorn"));
    std::vector<std::string> kept = ListDir("internal/CORRUPTED");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes("internal/CORRUPTED/" + kept[0]), Bytes(50, 7));
    EXPECT_EQ(ReadBytes(UserFile(3)).size(), set::User::c_uiSize);
    EXPECT_EQ(ListEntry(s, 3), "|EMPTY");
    EXPECT_EQ(ListEntry(s, 4), "Gus|Hahn");
    EXPECT_EQ(ListEntry(s, 5), "|EMPTY");
}

TEST_F(UserProfiles, ReadUserChecksTheSlotAndRepairsTheProfile) {
    set::Settings s;
    s.GetSystem().SetActiveUserIndex(4);
    EXPECT_FALSE(s.ReadUser(200, false, nullptr, true));
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 4);

    // A profile whose vario tones and page mapper were never set.
    set::User blank;
    blank.ZeroFill();
    blank.GetPilot().SetName("Zed");
    Bytes image(set::User::c_uiSize);
    blank.EncodeWithCrc(image.data());
    WriteBytes(UserFile(2), image);
    ASSERT_TRUE(s.ReadUser(2, false, nullptr, true));
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 2);
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Zed");
    EXPECT_NE(s.GetUser().GetVarioSc().GetZeroVarioFrequency(), 0);
    EXPECT_EQ(s.GetUser().GetPages().GetMappedPageIndex(0), 100);
}

TEST_F(UserProfiles, DeleteUserMovesTheLaterSlotsDown) {
    MakeProfile(0, "Anna", "Berg");
    MakeProfile(1, "Carl", "Dorn");
    MakeProfile(2, "Eva", "Fink");
    MakeProfile(3, "Gus", "Hahn");
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));  // a delete waits for the active pilot
    s.RefreshUserList();  // adds the free slot 4
    ASSERT_EQ(s.GetUsersCount(), 5);
    s.GetSystem().SetActiveUserIndex(3);

    EXPECT_TRUE(s.DeleteUser(1));
    EXPECT_EQ(s.GetUsersCount(), 4);
    EXPECT_EQ(ListEntry(s, 1), "Eva|Fink");
    EXPECT_EQ(ListEntry(s, 2), "Gus|Hahn");
    EXPECT_EQ(ListEntry(s, 3), "|EMPTY");
    EXPECT_EQ(ReadBytes(UserFile(1)), ProfileImage("Eva", "Fink"));
    EXPECT_EQ(ReadBytes(UserFile(1) + "b"), ProfileImage("Eva", "Fink"));
    EXPECT_FALSE(Exists(UserFile(4)));
    // The active pilot moved down with the slot.
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 2);

    // Deleting the active pilot makes slot 0 active and loads it.
    s.GetUser().GetPilot().SetName("Stale");
    EXPECT_TRUE(s.DeleteUser(2));
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 0);
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Anna");
    EXPECT_EQ(s.GetUsersCount(), 3);
    EXPECT_TRUE(FindSuffix("internal", ".tmp").empty());

    // No such pilot: nothing to delete.
    EXPECT_FALSE(s.DeleteUser(3));
    std::filesystem::remove(c_sUserList);
    EXPECT_FALSE(s.DeleteUser(0));
    EXPECT_EQ(ReadBytes(UserFile(0)), ProfileImage("Anna", "Berg"));
}

// The profiles of four pilots and the free slot 4, listed.
void StoreFourPilots() {
    MakeProfile(0, "Anna", "Berg");
    MakeProfile(1, "Carl", "Dorn");
    MakeProfile(2, "Eva", "Fink");
    MakeProfile(3, "Gus", "Hahn");
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_FALSE(s.RefreshUserList());  // gives slot 4 the defaults
    ASSERT_EQ(s.GetUsersCount(), 5);
}

// A profile of the list that is there but whose open or read fails (alone, or
// missing beside a backup that fails): the list is neither cut nor rebuilt, the
// slot keeps its profile, and the read fails; the active pilot's own profile is
// taken all the same. The next read lists every pilot.
TEST_F(UserProfiles, AnotherProfileThatCannotBeReadLeavesTheListAndTheActiveProfileIsRead) {
    StoreFourPilots();
    const Tree stored = ReadTree("internal");
    const struct {
        const char* pcCase;
        bool bBackup;   // slot 2 has its backup
        bool bPrimary;  // slot 2 has its file
        bool bOpen;     // the open fails, else the read
        // Which of ReadUser(0): the profile and its backup, then for the list the
        // slots 4 and 3 (the last pilot, looked for from the end), then 0, 1, 2.
        uint32_t uiAt;
    } aCases[] = {
        {"alone, open", false, true, true, 7},
        {"alone, read", false, true, false, 7},
        {"beside its backup, open", true, true, true, 7},
        {"missing, its backup's open", true, false, true, 8},
        {"missing, its backup's read", true, false, false, 7},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        WriteTree("internal", stored);
        if (!c.bBackup) {
            std::filesystem::remove(UserFile(2) + "b");
        }
        if (!c.bPrimary) {
            std::filesystem::remove(UserFile(2));
        }
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        const Tree before = ReadTree("internal");
        fat::fault::ArmOpen(c.bOpen ? c.uiAt : 0);
        fat::fault::ArmRead(c.bOpen ? 0 : c.uiAt);
        EXPECT_FALSE(s.ReadUser(0, false, nullptr, true));
        EXPECT_GE(c.bOpen ? fat::fault::GetOpenCount() : fat::fault::GetReadCount(), c.uiAt);
        fat::fault::Disarm();
        EXPECT_TRUE(ReadTree("internal") == before);
        EXPECT_TRUE(s.IsRead());
        EXPECT_EQ(UserImage(s.GetUser()), ProfileImage("Anna", "Berg"));

        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Anna");
        EXPECT_EQ(s.GetUsersCount(), 5);
        EXPECT_EQ(ListEntry(s, 2), "Eva|Fink");
        EXPECT_EQ(ListEntry(s, 3), "Gus|Hahn");
        EXPECT_EQ(ReadBytes(UserFile(2)), ProfileImage("Eva", "Fink"));
    }
}

// Both files of slot uiSlot as the program may find them after it was off.
void DamageSlot(unsigned uiSlot, const std::string& sHow) {
    for (const std::string& sFile : {UserFile(uiSlot), UserFile(uiSlot) + "b"}) {
        if (sHow == "gone") {
            std::filesystem::remove(sFile);
        } else if (sHow == "another size") {
            WriteBytes(sFile, Bytes(50, 7));
        } else if (sHow == "damaged") {
            Bytes b = ReadBytes(sFile);
            b[200] ^= 0x5A;  // neither the names nor the trailer
            WriteBytes(sFile, b);
        } else {
            WriteBytes(sFile, ProfileImage("EMPTY", "EMPTY"));  // a free profile
        }
    }
}

std::vector<std::string> ListedPilots(set::Settings& s) {
    std::vector<std::string> v;
    for (uint8_t ui = 0; ui < s.GetUsersCount(); ++ui) {
        v.push_back(ListEntry(s, ui));
    }
    return v;
}

// Four pilots, the third active; both files of the second's slot gone, of another size,
// damaged, or a free profile while the program is off. A start lists every pilot, the
// second's slot as the free slot it is (damaged, it still names him until it is read);
// the third and the fourth can be chosen, a new pilot takes the free slot, and the next
// start lists them all. Nothing is made beyond the list.
TEST_F(UserProfiles, AFreeOrMissingSlotBeforeAPilotEndsNothing) {
    StoreFourPilots();
    const Tree stored = ReadTree("internal");
    const std::vector<std::string> vFree = {"Anna|Berg", "|EMPTY", "Eva|Fink", "Gus|Hahn", "|EMPTY"};
    for (const char* pcHow : {"gone", "another size", "damaged", "free"}) {
        SCOPED_TRACE(pcHow);
        WriteTree("internal", stored);
        DamageSlot(1, pcHow);
        const bool bDamaged = std::string(pcHow) == "damaged";
        {
            set::Settings s;
            ASSERT_TRUE(s.ReadSystem(true));
            EXPECT_TRUE(s.ReadUser(2, false, nullptr, true));
            std::vector<std::string> vListed = vFree;
            if (bDamaged) {
                vListed[1] = "Carl|Dorn";
            }
            EXPECT_EQ(ListedPilots(s), vListed);
            for (unsigned ui : {2u, 3u}) {
                EXPECT_TRUE(ReadTree("internal").at(UserFile(ui)) == stored.at(UserFile(ui)));
            }
            EXPECT_EQ(FindSuffix("internal/USERS", ".user").size(), 5u);
            EXPECT_EQ(FindSuffix("internal/USERS", ".userb").size(), 5u);

            // The start dialog's choices.
            ASSERT_TRUE(s.LoadUser(3));
            EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Gus");
            ASSERT_TRUE(s.LoadUser(1));
            EXPECT_TRUE(s.IsCurrentUserEmpty());
            EXPECT_EQ(ListedPilots(s), vFree);
            ASSERT_TRUE(s.LoadUser(2));
            EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Eva");

            // A new pilot in the free slot.
            ASSERT_TRUE(s.LoadUser(1));
            s.GetUser().GetPilot().SetName("Nina");
            s.GetUser().GetPilot().SetSurname("Roth");
            ASSERT_TRUE(s.SaveSettings(true, false));
        }
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 1);
        EXPECT_TRUE(s.ReadUser(1, false, nullptr, true));
        EXPECT_EQ(ListedPilots(s),
                  std::vector<std::string>({"Anna|Berg", "Nina|Roth", "Eva|Fink", "Gus|Hahn", "|EMPTY"}));
        EXPECT_EQ(FindSuffix("internal/USERS", ".user").size(), 5u);
    }
}

// Missing slots before the last pilot are listed and made free, the first after him ends
// the list, and nothing beyond it is made; a profile beyond the list that cannot be read
// fails the rebuild, which then leaves the list as it was.
TEST_F(UserProfiles, TheListReachesTheLastPilotAndNoFurther) {
    MakeProfile(0, "Anna", "Berg");
    MakeProfile(3, "Gus", "Hahn");
    MakeProfile(6, "EMPTY", "EMPTY");
    set::Settings s;
    EXPECT_FALSE(s.RefreshUserList());
    EXPECT_EQ(ListedPilots(s), std::vector<std::string>({"Anna|Berg", "|EMPTY", "|EMPTY", "Gus|Hahn", "|EMPTY"}));
    for (unsigned ui : {1u, 2u, 4u}) {
        EXPECT_EQ(ReadBytes(UserFile(ui)), ProfileImage("EMPTY", "EMPTY")) << ui;
    }
    EXPECT_FALSE(Exists(UserFile(5)));
    EXPECT_TRUE(s.RefreshUserList());  // nothing left to make
    const Bytes list = ReadBytes(c_sUserList);

    for (const char* pcBeyond : {"150.user", "150.userb", "6.USER"}) {
        SCOPED_TRACE(pcBeyond);
        const std::string sPath = std::string("internal/USERS/") + pcBeyond;
        std::filesystem::remove(UserFile(6));
        ASSERT_EQ(::mkfifo(sPath.c_str(), 0666), 0);
        EXPECT_FALSE(s.RefreshUserList());
        EXPECT_EQ(ReadBytes(c_sUserList), list);
        std::filesystem::remove(sPath);
    }
    // A pilot's profile, beyond the list as it was, under a name of other case.
    WriteBytes("internal/USERS/7.USER", ProfileImage("Ida", "Jung"));
    EXPECT_FALSE(s.RefreshUserList());
    EXPECT_EQ(s.GetUsersCount(), 9);
    EXPECT_EQ(ListEntry(s, 7), "Ida|Jung");
    EXPECT_EQ(ListEntry(s, 8), "|EMPTY");
    EXPECT_FALSE(Exists(UserFile(9)));
}

// A deletion of pilots around a free slot between them: the later slots move down, the
// free one with them, and the list still reaches the last pilot.
TEST_F(UserProfiles, ADeletionMovesAFreeSlotBetweenPilotsDown) {
    StoreFourPilots();
    DamageSlot(1, "gone");
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(3, false, nullptr, true));
    ASSERT_EQ(s.GetUsersCount(), 5);
    EXPECT_TRUE(s.DeleteUser(0));
    EXPECT_EQ(ListedPilots(s), std::vector<std::string>({"|EMPTY", "Eva|Fink", "Gus|Hahn", "|EMPTY"}));
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 2);
    EXPECT_TRUE(s.DeleteUser(0));
    EXPECT_EQ(ListedPilots(s), std::vector<std::string>({"Eva|Fink", "Gus|Hahn", "|EMPTY"}));
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 1);
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Gus");
    EXPECT_FALSE(Exists(UserFile(3)));
}

// A full list: a profile in every slot, listed.
void StoreFullList() {
    for (unsigned ui = 0; ui < 200; ++ui) {
        MakeProfile(ui, ("N" + std::to_string(ui)).c_str(), "S");
    }
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.RefreshUserList());
    ASSERT_EQ(s.GetUsersCount(), 200);
}

// A deletion whose write or rename fails at any step is told and leaves every
// file as it was; one told as done left them as an undisturbed one. On a full
// list the rebuild gives the emptied last slot the defaults. (Its failing
// opens, reads and looks are swept with the other stores.)
TEST_F(UserProfiles, ADeletionThatFailsAtAnyStepMovesEveryPilotBack) {
    const struct {
        const char* pcCase;
        void (*pfnStore)();
        uint8_t uiUser;
    } aCases[] = {{"four pilots", StoreFourPilots, 1}, {"full list", StoreFullList, 190}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        std::filesystem::remove_all("internal");
        c.pfnStore();
        const Tree old = ReadTree("internal");
        const auto act = [&c] {
            set::Settings s;
            return s.ReadSystem(true) && s.DeleteUser(c.uiUser);
        };
        fat::fault::Arm(0);
        ASSERT_TRUE(act());
        const uint32_t uiOperations = fat::fault::GetCount();
        const Tree now = ReadTree("internal");
        ASSERT_TRUE(now != old);
        for (uint32_t k = 1; k <= uiOperations; ++k) {
            SCOPED_TRACE("operation " + std::to_string(k) + " fails");
            WriteTree("internal", old);
            fat::fault::Arm(k);
            const bool bDeleted = act();
            fat::fault::Disarm();
            ASSERT_TRUE(ReadTree("internal") == (bDeleted ? now : old));
        }
    }
}

// The list entry for a menu: the placeholder names where no list stands, a
// free entry beyond the list, and null for a list that cannot be read.
TEST_F(UserProfiles, AListEntryTellsAListThatCannotBeReadFromNoList) {
    set::Settings s;
    EXPECT_EQ(ListEntry(s, 0), "xxx|yyy");
    ReadWithThreePilots(s, 0);
    EXPECT_EQ(ListEntry(s, 1), "Carl|Dorn");
    EXPECT_EQ(ListEntry(s, 4), "|EMPTY");
    for (const bool bOpen : {true, false}) {
        SCOPED_TRACE(bOpen ? "open" : "read");
        fat::fault::ArmOpen(bOpen ? 1 : 0);
        fat::fault::ArmRead(bOpen ? 0 : 1);
        EXPECT_EQ(s.GetMorlaUser(1), nullptr);
        fat::fault::Disarm();
    }
    EXPECT_EQ(ListEntry(s, 1), "Carl|Dorn");
}

// A list that cannot be looked at, opened or read is told apart from no list
// and from an empty one; once it reads again it is the list.
TEST_F(UserProfiles, AListThatCannotBeReadIsToldApartFromNoPilots) {
    set::Settings s;
    EXPECT_FALSE(s.IsUserListUnreadable());  // nothing at the name
    WriteBytes(c_sUserList, Bytes());
    EXPECT_FALSE(s.IsUserListUnreadable());  // an empty list
    std::filesystem::remove(c_sUserList);
    ReadWithThreePilots(s, 0);
    const Bytes list = ReadBytes(c_sUserList);
    const struct {
        const char* pcCase;
        void (*pfnMake)();
    } aCases[] = {
        {"folder", [] { std::filesystem::create_directory(c_sUserList); }},
        {"FIFO", [] { ASSERT_EQ(::mkfifo(c_sUserList.c_str(), 0666), 0); }},
        {"open fails", [] { fat::fault::ArmOpen(1); }},
        {"read fails", [] { fat::fault::ArmRead(1); }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        const bool bObject = std::string(c.pcCase) == "folder" || std::string(c.pcCase) == "FIFO";
        if (bObject) {
            std::filesystem::remove(c_sUserList);
        }
        c.pfnMake();
        EXPECT_TRUE(s.IsUserListUnreadable());
        fat::fault::Disarm();
        if (bObject) {
            EXPECT_EQ(s.GetUsersCount(), 0);
            EXPECT_EQ(s.GetMorlaUser(1), nullptr);
            std::filesystem::remove(c_sUserList);
            WriteBytes(c_sUserList, list);
        }
        EXPECT_FALSE(s.IsUserListUnreadable());
        EXPECT_EQ(s.GetUsersCount(), 4);
        EXPECT_EQ(ListEntry(s, 1), "Carl|Dorn");
    }
}

TEST_F(UserProfiles, DeleteUserWorksAboveSlot127) {
    for (unsigned ui = 0; ui < 131; ++ui) {
        MakeProfile(ui, ("N" + std::to_string(ui)).c_str(), "S");
    }
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    s.RefreshUserList();
    ASSERT_EQ(s.GetUsersCount(), 132);
    s.DeleteUser(129);
    EXPECT_EQ(s.GetUsersCount(), 131);
    EXPECT_EQ(ListEntry(s, 128), "N128|S");
    EXPECT_EQ(ListEntry(s, 129), "N130|S");
    EXPECT_EQ(ListEntry(s, 130), "|EMPTY");
}

TEST_F(UserProfiles, ClubModeCombinesTheAdministratorProfileWithThePilot) {
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        s.GetSystem().SetClubPassword(7);
        ASSERT_TRUE(s.WriteSystem(false, false));
        ASSERT_TRUE(s.WriteSystem(false, true));
    }
    set::User own;
    own.Initialize();
    own.GetPilot().SetName("Pia");
    own.GetPilot().SetSurname("Own");
    own.SetReserve(111.0f);
    Bytes image(set::User::c_uiSize);
    own.EncodeWithCrc(image.data());
    WriteBytes(UserFile(0), image);
    set::User admin = own;
    admin.GetPilot().SetName("Boss");
    admin.SetReserve(999.0f);
    admin.EncodeWithCrc(image.data());
    WriteBytes("internal/USERS/admin.user", image);

    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(false));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, false));
    EXPECT_FLOAT_EQ(s.GetUser().GetReserve(), 999.0f);
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Pia");
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    EXPECT_FLOAT_EQ(s.GetUser().GetReserve(), 111.0f);
}

struct ExportCase {
    const char* pcName;
    const char* pcSurname;
    const char* pcFile;
};

TEST_F(UserProfiles, ExportNamesAreSafeFileNames) {
    const ExportCase aCases[] = {
        {"", "Smith", "1:/Smith_.morla"},
        {"", "", "1:/user.morla"},
        {"Alexander", "Montgomery", "1:/Montgomery_Alexan.morla"},
        {"Jo", "", "1:/Jo.morla"},
        {"a/b", "..<x", "1:/___x_a_b.morla"},
        {"\xF6l", "C:\\", "1:/C____l.morla"},
    };
    for (const ExportCase& c : aCases) {
        set::Settings s;
        s.GetUser().GetPilot().SetName(c.pcName);
        s.GetUser().GetPilot().SetSurname(c.pcSurname);
        char acFile[set::Settings::c_uiPathSize];
        s.GetExportUserFilename(acFile);
        EXPECT_STREQ(acFile, c.pcFile) << c.pcName << " " << c.pcSurname;
    }
}

TEST_F(UserProfiles, AProfileExportsAndImportsBackInsideTheExternalVolume) {
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    s.GetUser().GetPilot().SetName("../..");
    s.GetUser().GetPilot().SetSurname("/etc<");
    s.GetUser().SetReserve(250.0f);
    ASSERT_TRUE(s.ExportUser());
    const Bytes exported = UserImage(s.GetUser());

    EXPECT_EQ(ListDir("external"), std::vector<std::string>{"_etc_______.morla"});
    std::vector<std::string> root = ListDir(".");
    std::sort(root.begin(), root.end());
    EXPECT_EQ(root, (std::vector<std::string>{"external", "internal"}));
    // An export has no backup.
    EXPECT_FALSE(Exists("external/_etc_______.morlab"));

    s.GetUser().SetReserve(1.0f);
    s.GetUser().GetPilot().SetName("Other");
    ASSERT_TRUE(s.ImportUser("_etc_______"));
    EXPECT_EQ(UserImage(s.GetUser()), exported);
    EXPECT_EQ(ListEntry(s, 0), "../..|/etc<");
}

// Pilots whose names clean to one export name keep their own exports: the
// later one takes the next free name, and each pilot replaces only his own.
TEST_F(UserProfiles, PilotsWhoseNamesCleanAlikeKeepTheirOwnExports) {
    struct Pilot {
        const char* pcName;
        const char* pcSurname;
        const char* pcFile;
    };
    const Pilot aPilots[] = {
        {"Jo", "M\xC3\xBCller", "M__ller_Jo"},
        {"Jo", "M\xC3\xB6ller", "M__ller_Jo-2"},
        {"Jo", "M\xC3\xA4ller", "M__ller_Jo-3"},
        {"Alexander", "Montgomery", "Montgomery_Alexan"},
        {"Alexandra", "Montgomery", "Montgomery_Alex-2"},
    };
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    // Twice: the second round replaces each pilot's own export.
    for (float fReserve : {100.0f, 200.0f}) {
        for (const Pilot& p : aPilots) {
            SCOPED_TRACE(p.pcFile);
            s.GetUser().GetPilot().SetName(p.pcName);
            s.GetUser().GetPilot().SetSurname(p.pcSurname);
            s.GetUser().SetReserve(fReserve);
            char acFile[set::Settings::c_uiPathSize];
            EXPECT_TRUE(s.GetExportUserFilename(acFile));
            EXPECT_EQ(std::string(acFile), std::string("1:/") + p.pcFile + ".morla");
            ASSERT_TRUE(s.ExportUser());
        }
    }
    EXPECT_EQ(ListDir("external").size(), std::size(aPilots));
    for (const Pilot& p : aPilots) {
        SCOPED_TRACE(p.pcFile);
        s.GetUser().GetPilot().SetName("Other");
        ASSERT_TRUE(s.ImportUser(p.pcFile));
        EXPECT_STREQ(s.GetUser().GetPilot().GetSurname(), p.pcSurname);
        EXPECT_STREQ(s.GetUser().GetPilot().GetName(), p.pcName);
        EXPECT_FLOAT_EQ(s.GetUser().GetReserve(), 200.0f);
    }
}

// An export whose look at its name fails is refused: the name may hold
// another pilot's export, which stays.
TEST_F(UserProfiles, AnExportThatCannotLookAtItsNameIsRefused) {
    set::Settings s;
    StartJo(s, "M\xC3\xBCller");
    ASSERT_TRUE(s.ExportUser());
    const Bytes first = ReadBytes("external/M__ller_Jo.morla");
    s.GetUser().GetPilot().SetSurname("M\xC3\xB6ller");
    for (const int iError : {EIO, EACCES}) {
        fat::fault::ArmLook(1, iError);
        EXPECT_FALSE(s.ExportUser());
        fat::fault::Disarm();
        EXPECT_EQ(ListDir("external"), std::vector<std::string>{"M__ller_Jo.morla"});
        EXPECT_EQ(ReadBytes("external/M__ller_Jo.morla"), first);
    }
    EXPECT_TRUE(s.ExportUser());
    EXPECT_EQ(ReadBytes("external/M__ller_Jo.morla"), first);
    EXPECT_TRUE(Exists("external/M__ller_Jo-2.morla"));
}

// A pilot's own export beside another pilot's export whose name differs only
// in case, the other first in byte order: whichever look of the name mapping
// fails, or two of them in a row (the exact name's twice), the export
// replaces its own file, takes the next name or is refused; the other
// pilot's export stays.
TEST_F(UserProfiles, AnExportBesideAnotherPilotsOfOtherCaseNeverReplacesIt) {
    set::Settings s;
    StartJo(s, "Smith");
    ASSERT_TRUE(s.ExportUser());
    const Bytes other = ProfileImage("JO", "SMITH");
    WriteBytes("external/SMITH_JO.MORLA", other);
    const Bytes own = ReadBytes("external/Smith_Jo.morla");
    s.GetUser().SetReserve(123.0f);
    fat::fault::ArmMapLook(0);
    ASSERT_TRUE(s.ExportUser());
    const Bytes exported = ReadBytes("external/Smith_Jo.morla");
    ASSERT_NE(exported, own);
    const uint32_t uiLooks = fat::fault::GetMapLookCount();
    for (uint32_t uiFirst = 1; uiFirst <= uiLooks; ++uiFirst) {
        for (uint32_t uiAgain : {0u, uiFirst + 1}) {
            SCOPED_TRACE("look " + std::to_string(uiFirst) + (uiAgain != 0 ? " and the next" : "") + " of " +
                         std::to_string(uiLooks) + " fail");
            WriteBytes("external/Smith_Jo.morla", own);
            std::filesystem::remove("external/Smith_Jo-2.morla");
            fat::fault::ArmMapLook(uiFirst, uiAgain);
            const bool bOk = s.ExportUser();
            fat::fault::Disarm();
            EXPECT_EQ(ReadBytes("external/SMITH_JO.MORLA"), other);
            if (bOk) {
                EXPECT_TRUE(ReadBytes("external/Smith_Jo.morla") == exported ||
                            ReadBytes("external/Smith_Jo-2.morla") == exported);
            }
            if (HasFailure()) {
                return;  // one broken step tells enough
            }
        }
    }
}

// A file under an export name that is no profile is not replaced either;
// with every name taken the export is refused.
TEST_F(UserProfiles, AnExportWithEveryNameTakenIsRefused) {
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    s.GetUser().GetPilot().SetName("Jo");
    s.GetUser().GetPilot().SetSurname("Smith");
    WriteText("external/Smith_Jo.morla", "notes");
    std::filesystem::create_directories("external/Smith_Jo-2.morla");
    char acFile[set::Settings::c_uiPathSize];
    EXPECT_TRUE(s.GetExportUserFilename(acFile));
    EXPECT_STREQ(acFile, "1:/Smith_Jo-3.morla");

    for (int i = 3; i < 100; ++i) {
        WriteBytes("external/Smith_Jo-" + std::to_string(i) + ".morla", ProfileImage("Jo", "Smyth"));
    }
    EXPECT_FALSE(s.GetExportUserFilename(acFile));
    EXPECT_FALSE(s.ExportUser());
    EXPECT_EQ(ReadBytes("external/Smith_Jo.morla"), Bytes({'n', 'o', 't', 'e', 's'}));
    EXPECT_EQ(ReadBytes("external/Smith_Jo-99.morla"), ProfileImage("Jo", "Smyth"));
    EXPECT_EQ(ListDir("external").size(), 99u);
}

// An export cut short by a crash leaves its temporary file on the card; the
// next start removes it and leaves every other file there.
TEST_F(UserProfiles, TheStartRemovesWhatAnExportCutShortLeft) {
    const char* const apcLeft[] = {"external/Smith_.morla.tmp", "external/user.morla.tmp",
                                   "external/M__ller_Jo-2.morla.tmp", "external/Montgomery_Alexan.morla.tmp"};
    const char* const apcOthers[] = {"external/holiday.igc.tmp",          "external/notes.IGC.tmp",
                                     "external/my notes.morla.tmp",       "external/.morla.tmp",
                                     "external/Montgomery_Alexand.morla.tmp", "external/Smith_.MORLA.tmp",
                                     "external/Smith_.morla",             "external/TP/Smith_.morla.tmp"};
    for (const char* pc : apcLeft) {
        WriteBytes(pc, Bytes(1000, 1));
    }
    for (const char* pc : apcOthers) {
        WriteBytes(pc, Bytes(10, 2));
    }
    WriteBytes("external/big.morla.tmp", Bytes(set::User::c_uiSize + 1, 3));
    std::filesystem::create_directories("external/folder.morla.tmp");

    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    for (const char* pc : apcLeft) {
        EXPECT_FALSE(Exists(pc)) << pc;
    }
    for (const char* pc : apcOthers) {
        EXPECT_EQ(ReadBytes(pc), Bytes(10, 2)) << pc;
    }
    EXPECT_EQ(ReadBytes("external/big.morla.tmp").size(), set::User::c_uiSize + 1);
    EXPECT_TRUE(std::filesystem::is_directory("external/folder.morla.tmp"));
}

// A user list far longer than 200 entries (sparse, so cheap): a save keeps
// the 200 entries a list can have.
TEST_F(UserProfiles, AHugeUserListIsStoredWithItsEntriesOnly) {
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    std::filesystem::resize_file("internal/USERS/users.list", uintmax_t(200) << 20);
    s.GetUser().GetPilot().SetName("Jo");
    ASSERT_TRUE(s.WriteUser(0, false, false));
    EXPECT_EQ(std::filesystem::file_size("internal/USERS/users.list"), 200u * 24u);
    EXPECT_EQ(ListEntry(s, 0), "Jo|EMPTY");
}


// A user list far longer than any (sparse, so cheap): no entry beyond the
// last slot is counted, and a deletion moves no slot beyond it.
TEST_F(UserProfiles, AHugeUserListHasNoSlotBeyondTheLast) {
    set::Settings s;
    ReadWithThreePilots(s, 0);
    std::filesystem::resize_file(c_sUserList, (uintmax_t(1) << 32) + 4u * 24u);
    EXPECT_EQ(s.GetUsersCount(), 200);
    std::filesystem::resize_file(c_sUserList, uintmax_t(1) << 20);
    fat::fault::Arm(0);
    s.DeleteUser(1);
    EXPECT_LT(fat::fault::GetCount(), 1000u);
    EXPECT_EQ(s.GetUsersCount(), 3);
    EXPECT_EQ(ListEntry(s, 1), "Eva|Fink");
}

TEST_F(UserProfiles, AFailedImportChangesNothing) {
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    s.GetUser().GetPilot().SetName("Keep");
    const Bytes before = UserImage(s.GetUser());

    Bytes bad = ProfileImage("Bad", "Trailer");
    bad[2099] ^= 1;
    WriteBytes("external/bad.morla", bad);
    Bytes good = ProfileImage("Good", "One");
    WriteBytes("external/short.morla", Bytes(good.begin(), good.end() - 1));
    WriteBytes("internal/USERS/inside.morla", good);
    const char* apcNames[] = {"missing", "bad", "short", "../internal/USERS/inside", "/etc/passwd", nullptr};
    for (const char* pcName : apcNames) {
        EXPECT_FALSE(s.ReadUser(0, true, pcName, false)) << (pcName ? pcName : "null");
        EXPECT_EQ(UserImage(s.GetUser()), before);
    }
}

TEST_F(UserProfiles, AnImportedProfileIsRepairedLikeARead) {
    set::User blank;
    blank.ZeroFill();
    blank.GetPilot().SetSurname("Zero");
    blank.SetCrc(0);  // accepted without a checksum
    Bytes image(set::User::c_uiSize);
    blank.Encode(image.data());
    WriteBytes("external/zero.morla", image);

    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));  // the active pilot known
    ASSERT_TRUE(s.ImportUser("zero"));
    EXPECT_STREQ(s.GetUser().GetPilot().GetSurname(), "Zero");
    EXPECT_NE(s.GetUser().GetVarioSc().GetPositiveVarioFrequency(), 0);
    EXPECT_EQ(s.GetUser().GetPages().GetMappedPageIndex(0), 100);
    // The imported profile may be stored in its slot.
    EXPECT_TRUE(s.WriteUser(0, false, false));
}

// --- Glider list -----------------------------------------------------------------

const std::string c_sGliderList = "internal/GLIDERS/glider.lis";

set::GliderExtended Entry(int32_t iPolar, const char* pcReg) {
    set::GliderExtended g;
    g.Initialize();
    g.GetGlider().SetPolarIndex(iPolar);
    g.GetGlider().SetUserEmpty(250.0f + iPolar);
    g.SetRegNo(pcReg);
    g.SetCompId("C");
    g.SetClass("Std");
    return g;
}

class GliderList : public ::testing::Test {
protected:
    testsupport::TempWorkDir m_dir;
};

TEST_F(GliderList, AMissingListIsCreatedWithTheDefaultGlider) {
    set::Settings s;
    EXPECT_EQ(s.GetSelectableGliderCount(), 0);
    set::GliderExtended g;
    EXPECT_FALSE(s.GetSelectableGlider(12, &g));
    ASSERT_TRUE(s.GetSelectableGlider(0, &g));
    EXPECT_EQ(s.GetSelectableGliderCount(), 1);
    EXPECT_EQ(ReadBytes(c_sGliderList).size(), 144u);
    EXPECT_STREQ(g.GetGlider().GetName(), "USER");
    // An index beyond the list leaves the target as it was.
    set::GliderExtended other = Entry(9, "X");
    ASSERT_TRUE(s.GetSelectableGlider(5, &other));
    EXPECT_STREQ(other.GetRegNo(), "X");
}

TEST_F(GliderList, TheListHoldsAtMostTwelveEntries) {
    set::Settings s;
    for (int i = 0; i < 12; ++i) {
        set::GliderExtended g = Entry(i, ("R" + std::to_string(i)).c_str());
        EXPECT_EQ(s.AddNewSelectableGlider(&g), i);
    }
    set::GliderExtended extra = Entry(1, "Extra");
    EXPECT_EQ(s.AddNewSelectableGlider(&extra), 12);
    EXPECT_EQ(ReadBytes(c_sGliderList).size(), 12u * 144u);
    set::GliderExtended g;
    ASSERT_TRUE(s.GetSelectableGlider(11, &g));
    EXPECT_STREQ(g.GetRegNo(), "R11");
    // An entry rewritten in place.
    set::GliderExtended changed = Entry(3, "New");
    EXPECT_TRUE(s.SaveSelectableGlider(4, &changed, false));
    EXPECT_FALSE(s.SaveSelectableGlider(12, &changed, false));
    ASSERT_TRUE(s.GetSelectableGlider(4, &g));
    EXPECT_STREQ(g.GetRegNo(), "New");
    EXPECT_EQ(s.GetSelectableGliderCount(), 12);
}

// A list file far longer than twelve entries (sparse, so cheap): only the
// twelve count, and a save stores them alone.
TEST_F(GliderList, EntriesBeyondTheTwelfthAreNoPartOfTheList) {
    set::Settings s;
    for (int i = 0; i < 12; ++i) {
        set::GliderExtended g = Entry(i, ("R" + std::to_string(i)).c_str());
        ASSERT_EQ(s.AddNewSelectableGlider(&g), i);
    }
    // A size whose entry count does not fit 16 bits.
    std::filesystem::resize_file(c_sGliderList, uintmax_t(65536 + 3) * 144u);
    EXPECT_EQ(s.GetSelectableGliderCount(), 12);
    set::GliderExtended extra = Entry(1, "Extra");
    EXPECT_EQ(s.AddNewSelectableGlider(&extra), 12);
    set::GliderExtended changed = Entry(3, "New");
    EXPECT_TRUE(s.SaveSelectableGlider(4, &changed, false));
    EXPECT_EQ(std::filesystem::file_size(c_sGliderList), 12u * 144u);
    set::GliderExtended g;
    for (uint8_t ui = 0; ui < 12; ++ui) {
        ASSERT_TRUE(s.GetSelectableGlider(ui, &g));
        EXPECT_STREQ(g.GetRegNo(), ui == 4 ? "New" : ("R" + std::to_string(ui)).c_str());
    }
}

TEST_F(GliderList, DeletingShortensTheListAndKeepsTheActiveEntry) {
    set::Settings s;
    for (int i = 0; i < 4; ++i) {
        set::GliderExtended g = Entry(10 + i, ("R" + std::to_string(i)).c_str());
        s.AddNewSelectableGlider(&g);
    }
    s.GetSystem().SetActiveGliderIndex(2);
    EXPECT_TRUE(s.DeleteSelectableGlider(0));
    EXPECT_EQ(ReadBytes(c_sGliderList).size(), 3u * 144u);
    EXPECT_EQ(s.GetSystem().GetActiveGliderIndex(), 1);
    set::GliderExtended g;
    ASSERT_TRUE(s.GetSelectableGlider(1, &g));
    EXPECT_STREQ(g.GetRegNo(), "R2");

    // Deleting the active entry makes entry 0 active and copies it.
    s.DeleteSelectableGlider(1);
    EXPECT_EQ(s.GetSelectableGliderCount(), 2);
    EXPECT_EQ(s.GetSystem().GetActiveGliderIndex(), 0);
    EXPECT_EQ(s.GetGlider().GetPolarIndex(), 11);
    EXPECT_STREQ(s.GetSystem().GetRegNr(), "R1");
    EXPECT_FLOAT_EQ(s.GetPolar().GetEmptyMass(), 261.0f);
    const glider::GliderSimpleDataCon table;
    EXPECT_STREQ(s.GetPolar().GetName(), table.GetData(11)->GetAsGliderSimple().GetName());

    // An index beyond the list deletes nothing.
    EXPECT_FALSE(s.DeleteSelectableGlider(5));
    EXPECT_EQ(s.GetSelectableGliderCount(), 2);
}

// A list of two gliders whose open or read fails: adding fails, with nothing
// written, and reading an entry fails, leaving the target; neither is an
// empty list.
TEST_F(GliderList, AListThatCannotBeReadIsNeitherAddedToNorReadAsEmpty) {
    set::Settings s;
    for (int i = 0; i < 2; ++i) {
        set::GliderExtended g = Entry(i, ("R" + std::to_string(i)).c_str());
        ASSERT_EQ(s.AddNewSelectableGlider(&g), i);
    }
    const Bytes list = ReadBytes(c_sGliderList);
    for (const bool bOpen : {true, false}) {
        SCOPED_TRACE(bOpen ? "open" : "read");
        set::GliderExtended added = Entry(7, "New");
        fat::fault::ArmOpen(bOpen ? 1 : 0);
        fat::fault::ArmRead(bOpen ? 0 : 1);
        EXPECT_EQ(s.AddNewSelectableGlider(&added), set::Settings::c_uiMaxGliders);
        fat::fault::Disarm();
        EXPECT_EQ(ReadBytes(c_sGliderList), list);

        set::GliderExtended target = Entry(9, "Target");
        fat::fault::ArmOpen(bOpen ? 1 : 0);
        fat::fault::ArmRead(bOpen ? 0 : 1);
        EXPECT_FALSE(s.GetSelectableGlider(1, &target));
        fat::fault::Disarm();
        EXPECT_STREQ(target.GetRegNo(), "Target");
        EXPECT_EQ(ReadBytes(c_sGliderList), list);
    }
    set::GliderExtended g;
    ASSERT_TRUE(s.GetSelectableGlider(1, &g));
    EXPECT_STREQ(g.GetRegNo(), "R1");
}

// The saves that update a list: of the profile in slot 1, of glider entry 1.
// The profile's save tells whether the profile was stored, whatever its list
// entry came to.
struct ListSave {
    std::string sList;
    bool (*pfnSave)(set::Settings&, set::GliderExtended&);
    bool bTellsList;
};
const ListSave c_aListSaves[] = {
    {c_sUserList, [](set::Settings& r, set::GliderExtended&) { return r.WriteUser(1, false, false); }, false},
    {c_sGliderList, [](set::Settings& r, set::GliderExtended& rEntry) { return r.SaveSelectableGlider(1, &rEntry, false); },
     true},
};

// A save whose opens fail one at a time: a list holds its entries as before
// or with the new one, never the new one alone, and a save told as done
// holds the new one.
TEST_F(GliderList, AFailedOpenNeverCutsAList) {
    set::Settings s;
    ReadWithThreePilots(s, 1);
    for (uint8_t ui = 0; ui < 3; ++ui) {
        set::GliderExtended g = Entry(ui, "OLD");
        ASSERT_TRUE(s.SaveSelectableGlider(ui, &g, false));
    }
    s.GetUser().GetPilot().SetName("Zoe");
    set::GliderExtended changed = Entry(9, "NEW");
    struct Disarm {
        ~Disarm() { fat::fault::Disarm(); }
    } disarm;
    for (const ListSave& l : c_aListSaves) {
        const Bytes before = ReadBytes(l.sList);
        ASSERT_TRUE(l.pfnSave(s, changed));
        const Bytes after = ReadBytes(l.sList);
        ASSERT_EQ(after.size(), before.size());
        ASSERT_NE(after, before);
        for (uint32_t uiFailAt = 1;; ++uiFailAt) {
            SCOPED_TRACE(l.sList + ", open " + std::to_string(uiFailAt) + " fails");
            ASSERT_LT(uiFailAt, 100u);
            WriteBytes(l.sList, before);
            fat::fault::ArmOpen(uiFailAt);
            const bool bSaved = l.pfnSave(s, changed);
            const uint32_t uiOpens = fat::fault::GetOpenCount();
            fat::fault::Disarm();
            const Bytes list = ReadBytes(l.sList);
            EXPECT_TRUE(list == before || list == after);
            if (bSaved && l.bTellsList) {
                EXPECT_EQ(list, after);
            }
            if (uiOpens < uiFailAt) {
                EXPECT_TRUE(bSaved);
                break;
            }
        }
    }
    EXPECT_EQ(ListEntry(s, 1), "Zoe|Dorn");
}

// Only a name where nothing stands means "no list": anything else at a
// list's name stays as it was, and fails the save of a glider entry; the
// profile is stored all the same.
TEST_F(GliderList, AListThatIsNoFileFailsTheSaveAndStays) {
    const Bytes outside(30, 0x11);
    WriteBytes("outside/outside.list", outside);
    const struct {
        const char* pcName;
        void (*pfnMake)(const std::string&);
    } aObjects[] = {
        {"folder", [](const std::string& sPath) { std::filesystem::create_directory(sPath); }},
        {"FIFO", [](const std::string& sPath) { ASSERT_EQ(::mkfifo(sPath.c_str(), 0666), 0); }},
        {"dangling link", [](const std::string& sPath) { std::filesystem::create_symlink("missing.list", sPath); }},
        {"link leading out",
         [](const std::string& sPath) { std::filesystem::create_symlink(std::filesystem::absolute("outside/outside.list"), sPath); }},
    };
    set::Settings s;
    ReadWithThreePilots(s, 1);
    set::GliderExtended g = Entry(3, "D-1");
    for (const ListSave& l : c_aListSaves) {
        for (const auto& o : aObjects) {
            SCOPED_TRACE(l.sList + " as a " + o.pcName);
            std::filesystem::create_directories(std::filesystem::path(l.sList).parent_path());
            std::filesystem::remove_all(l.sList);
            o.pfnMake(l.sList);
            const std::filesystem::file_status before = std::filesystem::symlink_status(l.sList);
            const std::string sTarget = std::filesystem::is_symlink(before) ? std::filesystem::read_symlink(l.sList).string() : "";
            EXPECT_EQ(l.pfnSave(s, g), !l.bTellsList);
            const std::filesystem::file_status now = std::filesystem::symlink_status(l.sList);
            EXPECT_EQ(now.type(), before.type());
            if (std::filesystem::is_symlink(now)) {
                EXPECT_EQ(std::filesystem::read_symlink(l.sList).string(), sTarget);
            }
        }
        // Nothing at the name: a user list is not made, a glider list is.
        std::filesystem::remove_all(l.sList);
        EXPECT_TRUE(l.pfnSave(s, g));
    }
    EXPECT_FALSE(Exists(c_sUserList));
    EXPECT_EQ(ReadBytes(c_sGliderList).size(), 2u * 144u);
    EXPECT_EQ(ReadBytes("outside/outside.list"), outside);
}

TEST_F(GliderList, ListEntriesCannotSetAnUnusablePolar) {
    set::Settings s;
    const glider::GliderSimpleDataCon table;
    for (int32_t iIndex : {table.GetCount(), 500, -5}) {
        set::GliderExtended g = Entry(iIndex, "Bad");
        s.CopySelectedGliderData(&g);
        EXPECT_EQ(s.GetGlider().GetPolarIndex(), 0) << iIndex;
        EXPECT_STREQ(s.GetPolar().GetName(), table.GetData(0)->GetAsGliderSimple().GetName());
    }
    set::GliderExtended user = Entry(-1, "Own");
    user.GetGlider().SetName("MyPolar");
    s.CopySelectedGliderData(&user);
    EXPECT_STREQ(s.GetPolar().GetName(), "MyPolar");
    EXPECT_STREQ(s.GetSystem().GetRegNr(), "Own");

    // A user polar that cannot fly keeps the active polar.
    set::GliderExtended broken = Entry(-1, "Broken");
    broken.GetGlider().SetName("Broken");
    broken.GetGlider().SetUserA(0.0f);
    s.CopySelectedGliderData(&broken);
    EXPECT_STREQ(s.GetPolar().GetName(), "MyPolar");
    broken.GetGlider().SetUserA(1.5f);
    broken.GetGlider().SetUserWing(0.0f);
    s.CopySelectedGliderData(&broken);
    EXPECT_STREQ(s.GetPolar().GetName(), "MyPolar");
}

}  // namespace
