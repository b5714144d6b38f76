#include "gui/src/page/MiniPageInit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Settings.h"
#include "Common/MathEx.h"
#include "gui/src/dialog/QuickDialogInit.h"
#include "gui/support/FrontEndTest.h"
#include "gui/support/LateRead.h"
#include "support/Keys.h"

namespace {

using dialog::QuickDialogInit;
using frontendtest::Device;
using frontendtest::FrontEndHarness;
using frontendtest::FrontEndTest;
using frontendtest::ObjectsRun;

using testsupport::KEY_CCW;
using testsupport::KEY_CW;
using testsupport::KEY_OK;

using testsupport::IsGreen;
using testsupport::IsLight;

class MiniPageInitFrontEndTest : public FrontEndTest {
protected:
    static page::MiniPageInit& StartPage(FrontEndHarness& h) {
        return static_cast<MiniPageInitView&>(h.View()).GetHostedPage();
    }
    // Frames until the start-up page has had its n-th update; false if it never came.
    static bool RunUntilUpdate(FrontEndHarness& h, int n) {
        for (int i = 0; i < 400; ++i) {
            if (h.Shows<MiniPageInitView>() && StartPage(h).GetCounter() >= n) {
                return true;
            }
            h.Step(1);
        }
        return false;
    }
};

TEST_F(MiniPageInitFrontEndTest, StartUpDialogThenHandOverToMainOnTheNextTick) {
    FrontEndHarness h;
    h.Step(1);
    ASSERT_TRUE(h.Shows<MiniPageInitView>());

    // First updates: emblem, wordmark and firmware; no dial, no wind.
    ASSERT_TRUE(RunUntilUpdate(h, 2));
    EXPECT_FALSE(h.View().GetVario().isVisible());
    EXPECT_FALSE(h.View().IsWindVisible());
    EXPECT_FALSE(StartPage(h).GetDialogInit().isVisible());
    h.Step(1);
    h.Save("startup-logo");
    EXPECT_GT(h.CountIf(59, 137, 202, 47, IsLight), 300);  // the wordmark
    EXPECT_GT(h.CountIf(40, 185, 240, 20, IsLight), 40);   // "Fly with Quenmark"
    EXPECT_GT(h.CountIf(100, 285, 120, 20, IsLight), 10);  // the firmware

    // The fourth update on the ground: the dial returns and the pilot step opens.
    ASSERT_TRUE(RunUntilUpdate(h, 4));
    h.Step(1);
    page::MiniPageInit& rPage = StartPage(h);
    QuickDialogInit& rDlg = rPage.GetDialogInit();
    EXPECT_TRUE(h.View().GetVario().isVisible());
    EXPECT_FALSE(h.View().IsWindVisible());
    ASSERT_TRUE(rDlg.isVisible());
    EXPECT_EQ(QuickDialogInit::omPilot, rDlg.GetMode());
    EXPECT_TRUE(Device().IsMenuMode());
    h.Save("startup-pilot");
    EXPECT_GT(h.CountIf(80, 95, 160, 30, IsGreen), 100);  // "Select Pilot"
    EXPECT_GT(h.CountIf(43, 143, 32, 32, IsLight), 20);    // the pilot icon

    // The knob stays on the page: it turns the pilot list.
    const int iUsers = Device().GetSettings()->GetUsersCount();
    h.Press(KEY_CW);
    EXPECT_TRUE(h.Shows<MiniPageInitView>());
    EXPECT_EQ(iUsers > 0 ? iUsers - 1 : 0, rDlg.GetPilotId());

    const char* const apcSteps[] = {"startup-elevation", "startup-qnh", "startup-info"};
    for (const char* pcStep : apcSteps) {
        h.Press(KEY_OK);
        h.Save(pcStep);
        EXPECT_GT(h.CountIf(80, 95, 160, 30, IsGreen), 40) << pcStep;
    }
    EXPECT_EQ(QuickDialogInit::omInfo, rDlg.GetMode());
    EXPECT_EQ(-1, h.App().GetViewIndex());

    // The last OK: the dialog reports done in the key's frame, and that frame's tick hands
    // over without a clock step; the next frame builds the main page.
    const int32_t iMs = h.App().GetTimeMS();
    const int iUpdates = Device().GetUpdateCount();
    h.Queue(KEY_OK);
    h.Step(1);
    EXPECT_TRUE(Device().IsInitialSetupFinished());
    EXPECT_FALSE(Device().IsMenuMode());
    EXPECT_EQ(0, h.App().GetViewIndex());
    EXPECT_EQ(iMs, h.App().GetTimeMS());
    EXPECT_EQ(iUpdates, Device().GetUpdateCount());
    EXPECT_TRUE(h.Shows<MiniPageInitView>());
    EXPECT_EQ(iUsers > 0 ? iUsers - 1 : 0, Device().GetSettings()->GetSystem().GetActiveUserIndex());
    h.Step(1);
    EXPECT_TRUE(h.Shows<MiniPageMainView>());
    h.Step(40);
    h.Save("startup-main");
}

TEST_F(MiniPageInitFrontEndTest, FlyingRestartHandsOverOneFrameAfterTheFourthUpdate) {
    FrontEndHarness h;
    h.Step(1);
    // Fast enough to be taken for flying before the fourth update.
    for (int i = 0; i < 10; ++i) {
        h.Press('+');
    }
    ASSERT_TRUE(RunUntilUpdate(h, 3));
    ASSERT_TRUE(Device().IsFlying());
    int iFrames = 0;
    while (StartPage(h).GetCounter() < 4 && iFrames < 100) {
        h.Step(1);
        ++iFrames;
    }
    ASSERT_EQ(4, StartPage(h).GetCounter());
    EXPECT_FALSE(StartPage(h).GetDialogInit().isVisible());
    EXPECT_TRUE(StartPage(h).IsFinished());
    EXPECT_EQ(-1, h.App().GetViewIndex());
    h.Step(1);
    EXPECT_EQ(0, h.App().GetViewIndex());
    h.Step(1);
    EXPECT_TRUE(h.Shows<MiniPageMainView>());
}

// The seconds of the display's clock while alive.
struct HeadlessClock {
    HeadlessClock() {
        common::SetSecondsSource([]() -> int64_t { return touchgfx::HALHeadless::currentTimeSeconds(); });
    }
    ~HeadlessClock() { common::SetSecondsSource(nullptr); }
};

// The user list of the device's volume: four pilots.
const char* const c_pcUserList = "internal/USERS/users.list";

std::string FourPilots() {
    std::string sList;
    const char* const apcNames[][2] = {{"Anna", "Berg"}, {"Carl", "Dorn"}, {"Eva", "Fink"}, {"Max", "Kern"}};
    for (const auto& rName : apcNames) {
        set::MorlaUserName entry;
        entry.SetName(rName[0]);
        entry.SetSurname(rName[1]);
        uint8_t aby[set::MorlaUserName::c_uiSize];
        entry.Encode(aby);
        sList.append(reinterpret_cast<const char*>(aby), sizeof aby);
    }
    return sList;
}

void PutList(const std::string& sList) {
    std::filesystem::remove_all(c_pcUserList);
    std::ofstream(c_pcUserList, std::ios::binary) << sList;
}

// A folder where the list stands: it cannot be opened.
void BlockList() {
    std::filesystem::remove_all(c_pcUserList);
    std::filesystem::create_directories(c_pcUserList);
}

// The pilot step says that a list it cannot read cannot be read, offers nobody on a turn of
// the knob, and shows the names again once the list reads; the sequence left while it cannot
// be read keeps the active pilot.
TEST_F(MiniPageInitFrontEndTest, APilotListThatCannotBeReadIsToldAndChoosesNobody) {
    // The dialog refreshes by the application's clock: here the display's.
    const HeadlessClock clock;
    Device().GetSettings()->GetSystem().SetActiveUserIndex(2);
    const std::string sList = FourPilots();
    BlockList();
    FrontEndHarness h;
    ASSERT_TRUE(RunUntilUpdate(h, 4));
    h.Step(1);
    QuickDialogInit& rDlg = StartPage(h).GetDialogInit();
    ASSERT_EQ(QuickDialogInit::omPilot, rDlg.GetMode());
    EXPECT_TRUE(rDlg.IsListUnreadable());
    const auto textInk = [&h] { return h.CountIf(48, 125, 224, 30, IsLight); };  // the surname line
    h.Save("startup-pilot-list-unreadable");
    EXPECT_GT(textInk(), 150);
    for (uint8_t uiKey : {KEY_CW, KEY_CCW, KEY_CCW}) {
        h.Press(uiKey);
        EXPECT_EQ(0, rDlg.GetPilotId());
        EXPECT_TRUE(rDlg.IsListUnreadable());
    }

    // Readable again: the names come back at the next refresh, and the knob chooses.
    PutList(sList);
    for (int i = 0; i < 200 && rDlg.IsListUnreadable(); ++i) {
        h.Step(1);
    }
    EXPECT_FALSE(rDlg.IsListUnreadable());
    h.Step(1);
    h.Save("startup-pilot-list-read-again");
    EXPECT_GT(textInk(), 20);  // "Berg"
    h.Press(KEY_CW);
    EXPECT_EQ(3, rDlg.GetPilotId());

    // Unreadable once more when the step is left: nobody was chosen.
    BlockList();
    h.Press(KEY_CCW);
    EXPECT_TRUE(rDlg.IsListUnreadable());
    ASSERT_TRUE(h.RunUntilMain());
    EXPECT_EQ(2, Device().GetSettings()->GetSystem().GetActiveUserIndex());
}

// Four pilots stored, the third active, and both files of the second's slot gone while the
// program was off; the device's settings read as at its start.
void StartWithTheSecondSlotGone() {
    frontendtest::LeaveSettingsUnread();
    set::AbstractSettings& rDevice = *Device().GetSettings();  // its working folder
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        const char* const apcNames[][2] = {{"Anna", "Berg"}, {"Carl", "Dorn"}, {"Eva", "Fink"}, {"Max", "Kern"}};
        for (uint8_t ui = 0; ui < 4; ++ui) {
            ASSERT_TRUE(s.ReadUser(ui, false, nullptr, true));
            s.GetUser().GetPilot().SetName(apcNames[ui][0]);
            s.GetUser().GetPilot().SetSurname(apcNames[ui][1]);
            ASSERT_TRUE(s.SaveSettings(true, false));
        }
        ASSERT_TRUE(s.ReadUser(2, false, nullptr, true));
        ASSERT_TRUE(s.SaveSettings(true, false));
    }
    std::filesystem::remove("internal/USERS/1.user");
    std::filesystem::remove("internal/USERS/1.userb");
    ASSERT_TRUE(rDevice.ReadSystem(true));
    ASSERT_TRUE(rDevice.ReadUser(rDevice.GetSystem().GetActiveUserIndex(), false, nullptr, true));
}

// The pilot step offers every pilot after a slot whose files are gone, that slot as a free
// one; the third and the fourth pilot can be chosen in turn.
TEST_F(MiniPageInitFrontEndTest, ThePilotsAfterASlotWhoseFilesAreGoneCanBeChosen) {
    StartWithTheSecondSlotGone();
    ASSERT_FALSE(HasFatalFailure());
    set::AbstractSettings& rSet = *Device().GetSettings();
    ASSERT_EQ(2, rSet.GetSystem().GetActiveUserIndex());
    const char* const apcListed[] = {"Berg", "EMPTY", "Fink", "Kern", "EMPTY"};
    ObjectsRun run;
    for (const int iChoose : {2, 3}) {
        SCOPED_TRACE(iChoose);
        FrontEndHarness h;
        ASSERT_TRUE(RunUntilUpdate(h, 4));
        h.Step(1);
        QuickDialogInit& rDlg = StartPage(h).GetDialogInit();
        ASSERT_EQ(QuickDialogInit::omPilot, rDlg.GetMode());
        // Once through the whole list, back to the first.
        ASSERT_EQ(5, rSet.GetUsersCount());
        for (int i = 1; i <= 5; ++i) {
            h.Press(KEY_CCW);
            EXPECT_EQ(i % 5, rDlg.GetPilotId());
            EXPECT_STREQ(apcListed[i % 5], rSet.GetMorlaUser(static_cast<uint8_t>(i % 5))->GetSurname());
        }
        for (int i = 0; i < iChoose; ++i) {
            h.Press(KEY_CCW);
        }
        ASSERT_TRUE(h.RunUntilMain());
        EXPECT_EQ(iChoose, rSet.GetSystem().GetActiveUserIndex());
        EXPECT_STREQ(apcListed[iChoose], rSet.GetUser().GetPilot().GetSurname());
    }
    set::Settings stored;
    ASSERT_TRUE(stored.ReadSystem(true));
    EXPECT_EQ(3, stored.GetSystem().GetActiveUserIndex());
    ASSERT_TRUE(stored.ReadUser(3, false, nullptr, true));
    EXPECT_STREQ("Kern", stored.GetUser().GetPilot().GetSurname());
    EXPECT_EQ(5, stored.GetUsersCount());
}

// The profile of the pilot chosen at the start cannot be read (both his files FIFOs): that
// is told, the pilot before stays active with his own values, a value set then is his, and
// once the files come back nothing of his lands in the chosen pilot's profile.
TEST_F(MiniPageInitFrontEndTest, APilotChosenWhoseProfileCannotBeReadIsToldAndChangesNothing) {
    const HeadlessClock clock;  // the service passes too
    frontendtest::LeaveSettingsUnread();
    ASSERT_FALSE(Device().GetSettings()->IsRead());  // in the working folder of the run
    {
        // Anna, Ben, Cara (active), Max.
        const struct {
            const char* pcName;
            float fMass;
            float fBallast;
        } aPilots[] = {{"Anna", 60.0f, 0.0f}, {"Ben", 75.0f, 10.0f}, {"Cara", 97.0f, 50.0f}, {"Max", 80.0f, 0.0f}};
        set::Settings stored;
        ASSERT_TRUE(stored.ReadSystem(true));
        for (uint8_t ui = 0; ui < 4; ++ui) {
            stored.ReadUser(ui, false, nullptr, true);
            stored.GetUser().GetPilot().SetName(aPilots[ui].pcName);
            stored.GetUser().GetPilot().SetSurname("Pilot");
            stored.GetUser().GetPilot().GetMass().SetPilot(aPilots[ui].fMass);
            stored.GetUser().GetPilot().GetMass().SetBallast(aPilots[ui].fBallast);
            ASSERT_TRUE(stored.WriteUser(ui, false, false));
        }
        stored.RefreshUserList();
        stored.GetSystem().SetActiveUserIndex(2);
        ASSERT_TRUE(stored.WriteSystem(false, false));
    }
    const auto fileOf = [](const char* pcPath) {
        std::ifstream in(pcPath, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const char* const pcBen = "internal/USERS/1.user";
    const char* const pcBenBackup = "internal/USERS/1.userb";
    const std::string sCara = fileOf("internal/USERS/2.user");
    const std::string sBen = frontendtest::MakeUnreadable(pcBen);
    const std::string sBenBackup = frontendtest::MakeUnreadable(pcBenBackup);
    {
        FrontEndHarness h;
        ASSERT_TRUE(RunUntilUpdate(h, 4));
        h.Step(1);
        set::AbstractSettings& rSet = *Device().GetSettings();
        ASSERT_TRUE(rSet.IsRead());
        QuickDialogInit& rDlg = StartPage(h).GetDialogInit();
        ASSERT_EQ(QuickDialogInit::omPilot, rDlg.GetMode());
        h.Press(KEY_CCW);
        ASSERT_EQ(1, rDlg.GetPilotId());  // Ben
        ASSERT_TRUE(h.RunUntilMain());
        h.Step(1);
        ASSERT_TRUE(h.View().IsWarningVisible());
        ASSERT_EQ(1, h.View().GetNoticeCount());
        EXPECT_EQ(T_W_NOT_SAVED, h.View().GetNotice(0));
        EXPECT_EQ(2, rSet.GetSystem().GetActiveUserIndex());
        EXPECT_STREQ("Cara", rSet.GetUser().GetPilot().GetName());
        EXPECT_EQ(97.0f, rSet.GetUser().GetPilot().GetMass().GetPilot());
        EXPECT_EQ(50.0f, rSet.GetBallast());

        // A ballast step from Cara's is hers, also after Ben's files come back.
        rSet.SetBallast(65.0f);
        frontendtest::PutBack(pcBen, sBen);
        frontendtest::PutBack(pcBenBackup, sBenBackup);
        h.Step(200);
        EXPECT_EQ(2, rSet.GetSystem().GetActiveUserIndex());
        EXPECT_STREQ("Cara", rSet.GetUser().GetPilot().GetName());
        EXPECT_EQ(65.0f, rSet.GetBallast());
        EXPECT_TRUE(rSet.SaveSettings(false, false));
    }
    EXPECT_TRUE(sBen == fileOf(pcBen));
    EXPECT_TRUE(sBenBackup == fileOf(pcBenBackup));
    set::Settings stored;
    ASSERT_TRUE(stored.ReadSystem(true));
    EXPECT_EQ(2, stored.GetSystem().GetActiveUserIndex());
    stored.ReadUser(2, false, nullptr, true);
    EXPECT_STREQ("Cara", stored.GetUser().GetPilot().GetName());
    EXPECT_EQ(65.0f, stored.GetBallast());
    EXPECT_FALSE(sCara == fileOf("internal/USERS/2.user"));
}

}  // namespace
