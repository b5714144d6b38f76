// The store's calls in each state of what was read: a call that fails or is refused
// leaves memory, the read state and every file as they were; one that succeeds does
// what it is for.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/Application/Settings.h"
#include "Common/Application/ServiceSettings.h"
#include "Common/Application/StoreTestFiles.h"
#include "Common/Fat/FaultHook.h"
#include "support/TempWorkDir.h"

using namespace storetest;

namespace {

const std::string c_sSystem = "internal/SYSTEM/system.set";

const StoredPilot c_aPilots[] = {
    {"Anna", "Berg", 60.0f, 0.0f}, {"Ben", "Dorn", 75.0f, 10.0f}, {"Cara", "Fink", 97.0f, 50.0f}, {"Max", "Kern", 80.0f, 0.0f}};
const uint8_t c_uiCara = 2;

// A folder at the temporary a write of sTarget goes through: the write fails, nothing is written.
void BlockWrite(const std::string& sTarget) {
    std::filesystem::create_directories(sTarget + ".tmp");
}

template <class R>
Bytes Image(const R& r) {
    Bytes b(R::c_uiSize);
    r.Encode(b.data());
    return b;
}

// What a call may change: memory's records, the read state and the files.
struct Look {
    std::vector<Bytes> vMemory;
    std::vector<int> vState;
    std::map<std::string, std::string> files;  // every name below the volumes: its bytes, or what it is

    bool operator==(const Look& o) const { return vMemory == o.vMemory && vState == o.vState && files == o.files; }
};

Look LookAt(const ServiceSettings& s) {
    Look look;
    look.vMemory = {Image(s.GetSystem()), Image(s.GetGlider()), Image(s.GetNavigation()), Image(s.GetUser())};
    const set::RecordState& r = s.Records();
    const uint8_t byActive = s.GetSystem().GetActiveUserIndex();
    look.vState = {r.IsSystemRead(), r.IsUserRead(), r.HasUserSlot(), r.IsReadTried(), s.IsRead(), byActive};
    for (uint8_t ui = 0; ui < 5; ++ui) {
        look.vState.push_back(r.MayReadUser(ui));
        look.vState.push_back(r.MarksWaitFor(ui, byActive));
    }
    for (const char* pcVolume : {"internal", "external"}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(pcVolume, ec)) {
            const std::string sPath = entry.path().string();
            if (entry.is_regular_file()) {
                const Bytes b = ReadBytes(sPath);
                look.files[sPath] = std::string(b.begin(), b.end());
            } else {
                look.files[sPath] = entry.is_directory() ? "<folder>" : "<other>";
            }
        }
    }
    return look;
}

enum State { sRead, sSystemUnread, sProfileUnread, sAfterFailedReset, sCount };
const char* const c_apcStates[sCount] = {"read", "system record unread", "profile unread",
                                         "after a reset that failed half-way"};

class StoreCalls : public ::testing::Test {
protected:
    // Four pilots, Cara active; a profile to import on the card.
    void SetUp() override {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        for (uint8_t ui = 0; ui < 4; ++ui) {
            TakePilot(s, ui, c_aPilots[ui]);
            ASSERT_TRUE(s.WriteUser(ui, false, false));
        }
        s.RefreshUserList();  // with the free slot 4
        ASSERT_EQ(s.GetUsersCount(), 5);
        s.GetSystem().SetActiveUserIndex(c_uiCara);
        s.GetSystem().SetQnh(1008.0f);
        s.GetGlider().SetPolarIndex(5);
        ASSERT_TRUE(s.WriteSystem(false, false));

        set::User guest;
        guest.Initialize();
        guest.GetPilot().SetName("Gus");
        guest.GetPilot().SetSurname("Hahn");
        m_guest.resize(set::User::c_uiSize);
        guest.EncodeWithCrc(m_guest.data());
        m_stored = ReadTree("internal");
        g_uiNow = 5000;
    }

    // The stored files, and a store in state e.
    void Start(State e, ServiceSettings& s) {
        WriteTree("internal", m_stored);
        std::filesystem::remove_all("external");
        WriteBytes("external/guest.morla", m_guest);
        switch (e) {
            case sRead:
                s.Pass();
                ASSERT_TRUE(s.IsRead());
                break;
            case sSystemUnread:
                MakeFifo(c_sSystem);
                s.Pass();
                ASSERT_FALSE(s.Records().IsSystemRead());
                break;
            case sProfileUnread:
                MakeFifo(UserFile(c_uiCara));
                s.Pass();
                ASSERT_TRUE(s.Records().IsSystemRead());
                ASSERT_FALSE(s.Records().IsUserRead());
                break;
            case sAfterFailedReset:
                s.Pass();
                // Pilot 0's profile written, its backup not.
                BlockWrite(UserFile(0) + "b");
                ASSERT_FALSE(s.InitToFactory());
                std::filesystem::remove_all(UserFile(0) + "b.tmp");
                break;
            case sCount:
                FAIL();
        }
    }

    testsupport::TempWorkDir m_dir;
    Tree m_stored;
    Bytes m_guest;
};

// Each call in each state: what fails or is refused changes nothing.
TEST_F(StoreCalls, ACallThatFailsOrIsRefusedChangesNothing) {
    enum Outcome { oUnchanged, oDone, oDoneFalse };
    typedef std::function<void(ServiceSettings&)> Prepare;
    typedef std::function<bool(ServiceSettings&)> Call;
    const Prepare none = [](ServiceSettings&) {};
    const Prepare benUnreadable = [](ServiceSettings&) {
        MakeFifo(UserFile(1));
        MakeFifo(UserFile(1) + "b");
    };
    const struct {
        const char* pcCall;
        Prepare fnPrepare;
        Call fnCall;
        Outcome aeOutcome[sCount];  // by state
    } aCalls[] = {
        {"LoadUser of a profile that cannot be read", benUnreadable, [](ServiceSettings& s) { return s.LoadUser(1); },
         {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        {"LoadUser beyond the last slot", none, [](ServiceSettings& s) { return s.LoadUser(200); },
         {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        // Cara's profile unreadable fails the list: the profile is taken all the same.
        {"LoadUser", none, [](ServiceSettings& s) { return s.LoadUser(1); }, {oDone, oDone, oDoneFalse, oDone}},
        {"importing LoadUser of a file not there", none,
         [](ServiceSettings& s) { return s.LoadUser(1, false, false, true, "NO_SUCH_FILE"); },
         {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        {"importing LoadUser", none, [](ServiceSettings& s) { return s.LoadUser(1, false, false, true, "guest"); },
         {oDone, oUnchanged, oDone, oDone}},
        {"ImportUser of a file not there", none, [](ServiceSettings& s) { return s.ImportUser("NO_SUCH_FILE"); },
         {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        {"ImportUser of a damaged file", [](ServiceSettings&) { WriteBytes("external/bad.morla", Bytes(2100, 7)); },
         [](ServiceSettings& s) { return s.ImportUser("bad"); }, {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        {"ImportUser", none, [](ServiceSettings& s) { return s.ImportUser("guest"); }, {oDone, oUnchanged, oDone, oDone}},
        {"ExportUser the card refuses",
         [](ServiceSettings&) {
             BlockWrite("external/Fink_Cara.morla");
             BlockWrite("external/EMPTY_EMPTY.morla");
         },
         [](ServiceSettings& s) { return s.ExportUser(); }, {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        {"ExportUser", none, [](ServiceSettings& s) { return s.ExportUser(); }, {oDone, oUnchanged, oUnchanged, oDone}},
        {"DeleteUser beyond the list", none, [](ServiceSettings& s) { return s.DeleteUser(9); },
         {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        {"DeleteUser whose first move fails", [](ServiceSettings&) { fat::fault::Arm(1); },
         [](ServiceSettings& s) { return s.DeleteUser(1); }, {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        // Unread: refused, or the moved profile that cannot be read fails the list and all is moved back;
        // after the reset the list ends at pilot 0.
        {"DeleteUser", none, [](ServiceSettings& s) { return s.DeleteUser(1); },
         {oDone, oUnchanged, oUnchanged, oUnchanged}},
        // After the reset pilot 0's profile holds the defaults already: nothing to write there.
        {"InitToFactory that cannot write pilot 0's profile", [](ServiceSettings&) { BlockWrite(UserFile(0)); },
         [](ServiceSettings& s) { return s.InitToFactory(); }, {oUnchanged, oUnchanged, oUnchanged, oDone}},
        // The system file that cannot be read is not replaced: the reset fails past pilot 0.
        {"InitToFactory", none, [](ServiceSettings& s) { return s.InitToFactory(); }, {oDone, oDoneFalse, oDone, oDone}},
        {"SaveSettings whose profile write fails",
         [](ServiceSettings& s) {
             s.SetBallast(65.0f);
             BlockWrite(UserFile(c_uiCara));
             BlockWrite(UserFile(0));
         },
         [](ServiceSettings& s) { return s.SaveSettings(false, false); }, {oUnchanged, oUnchanged, oUnchanged, oUnchanged}},
        {"SaveSettings", [](ServiceSettings& s) { s.SetBallast(65.0f); },
         [](ServiceSettings& s) { return s.SaveSettings(false, false); }, {oDone, oUnchanged, oUnchanged, oDone}},
    };
    for (const auto& c : aCalls) {
        for (int e = 0; e < sCount; ++e) {
            SCOPED_TRACE(std::string(c.pcCall) + ", " + c_apcStates[e]);
            ServiceSettings s;
            Start(static_cast<State>(e), s);
            if (HasFatalFailure()) {
                return;
            }
            c.fnPrepare(s);
            const Look before = LookAt(s);
            const bool bResult = c.fnCall(s);
            fat::fault::Disarm();
            const Look after = LookAt(s);
            const Outcome eOutcome = c.aeOutcome[e];
            EXPECT_EQ(bResult, eOutcome == oDone);
            if (eOutcome == oUnchanged) {
                EXPECT_TRUE(before.vMemory == after.vMemory) << "memory changed";
                EXPECT_EQ(before.vState, after.vState) << "the read state changed";
                EXPECT_TRUE(before.files == after.files) << "the files changed";
            } else {
                EXPECT_FALSE(before == after) << "a call done changed nothing";
            }
        }
    }
}

// A reset that cannot write pilot 0's profile, then the start's switch to the active pilot
// and a save: his profile and the list stay as they were stored, never the defaults.
TEST_F(StoreCalls, AResetThatFailsNeverLetsASwitchWriteTheDefaultsOverAPilot) {
    ServiceSettings s;
    Start(sRead, s);
    BlockWrite(UserFile(0));
    EXPECT_FALSE(s.InitToFactory());
    std::filesystem::remove_all(UserFile(0) + ".tmp");
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Cara");
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), c_uiCara);

    EXPECT_TRUE(s.LoadUser(c_uiCara));
    EXPECT_TRUE(s.SaveSettings(false, false));
    const Tree after = ReadTree("internal");
    for (const auto& file : m_stored) {
        EXPECT_TRUE(after.count(file.first) == 1 && after.at(file.first) == file.second) << file.first;
    }
}

}  // namespace
