#include "gui/src/page/MiniPageSetup.h"

#include <gtest/gtest.h>

#include "Common/Application/Settings.h"
#include "Common/Fat/Fat.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Fat/File.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/page/MiniPageInit.h"
#include "gui/support/FrontEndTest.h"
#include "support/Keys.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;
using frontendtest::FrontEndTest;
using frontendtest::SharedDialog;

using testsupport::KEY_CCW;
using testsupport::KEY_CW;
using testsupport::KEY_LONG_OK;
using testsupport::KEY_OK;

const char* const c_pcSystemFile = "0:/SYSTEM/system.set";

using testsupport::IsGreen;
using testsupport::IsWhitish;
using testsupport::IsYellow;

// The reserve altitude of the active profile as stored.
float StoredReserve() {
    set::Settings stored;
    EXPECT_TRUE(stored.ReadSystem(true));
    EXPECT_TRUE(stored.ReadUser(stored.GetSystem().GetActiveUserIndex(), false, nullptr, true));
    return stored.GetUser().GetReserve();
}

bool SystemFileExists() {
    fat::File file;
    const bool bOpen = file.Open(c_pcSystemFile, file::aRead);
    if (bOpen) {
        file.Close();
    }
    return bOpen;
}

class MiniPageSetupFrontEndTest : public FrontEndTest {
protected:
    static page::MiniPageSetup& SetupPage(FrontEndHarness& h) {
        return static_cast<MiniPageSetupView&>(h.View()).GetHostedPage();
    }
    // From the start through the main page one step back to the setup title card.
    static void ToSetup(FrontEndHarness& h) {
        ASSERT_TRUE(h.RunUntilMain());
        h.Press(KEY_CCW);
        ASSERT_TRUE(h.Shows<MiniPageSetupView>());
        h.Step(60);
    }
};

TEST_F(MiniPageSetupFrontEndTest, OneStepBackFromMainShowsSetupAndLeavingTheMenuSaves) {
    FrontEndHarness h;
    ToSetup(h);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(h.View().IsWindVisible());
    EXPECT_FALSE(SetupPage(h).IsMenuMode());
    h.Save("setup-title");
    EXPECT_GT(h.CountIf(63, 128, 200, 60, IsGreen), 200);  // the big "Setup"

    h.Press(KEY_OK);
    EXPECT_TRUE(SetupPage(h).IsMenuMode());
    EXPECT_TRUE(Device().IsMenuMode());
    EXPECT_EQ(&SetupPage(h).GetSetupMenu(), SharedDialog().GetDialog());
    h.Step(2);
    h.Save("setup-menu");
    EXPECT_GT(h.CountIf(60, 125, 200, 70, IsGreen), 100);  // "Pilot" on the highlight band

    // In the menu the knob moves the highlight instead of the page.
    h.Press(KEY_CW);
    EXPECT_TRUE(h.Shows<MiniPageSetupView>());
    h.Press(KEY_CCW);

    // A long press inside the pilot menu returns to the title card and saves.
    h.Press(KEY_OK);
    EXPECT_NE(&SetupPage(h).GetSetupMenu(), SharedDialog().GetDialog());
    ASSERT_EQ(0, fat::Delete(c_pcSystemFile));
    ASSERT_FALSE(SystemFileExists());
    h.Press(KEY_LONG_OK);
    EXPECT_FALSE(SetupPage(h).IsMenuMode());
    EXPECT_FALSE(Device().IsMenuMode());
    EXPECT_TRUE(SystemFileExists());

    // Cancel is not on the keyboard; on the title card the knob leaves for the main page.
    h.Press(KEY_CW);
    EXPECT_TRUE(h.Shows<MiniPageMainView>());
    EXPECT_EQ(0, h.App().GetViewIndex());
}

// Leaving the setup menu saves; a failed save shows "Not saved" over the page for three
// seconds or until the knob or OK, and leaving the menu again saves the value.
TEST_F(MiniPageSetupFrontEndTest, AFailedSaveIsToldAndTheNextSaveStoresTheValue) {
    FrontEndHarness h;
    ToSetup(h);
    ASSERT_FALSE(HasFatalFailure());
    h.Press(KEY_OK);
    ASSERT_TRUE(SetupPage(h).IsMenuMode());

    // A value a setup dialog changed; the card fails the first write of the save.
    const float fStored = StoredReserve();
    const float fReserve = fStored + 100.0f;
    Device().GetSettings()->GetUser().SetReserve(fReserve);
    fat::fault::Arm(1);
    h.Press(KEY_LONG_OK);
    fat::fault::Disarm();
    EXPECT_FALSE(SetupPage(h).IsMenuMode());
    EXPECT_TRUE(h.App().IsWarningVisible());
    EXPECT_TRUE(h.View().IsWarningVisible());
    h.Save("setup-not-saved");
    EXPECT_GT(h.CountIf(40, 140, 240, 40, IsWhitish), 100);  // the text
    EXPECT_GT(h.CountIf(38, 138, 244, 2, IsYellow), 200);    // the rim
    EXPECT_FLOAT_EQ(StoredReserve(), fStored);

    // The message hides the page for three seconds, or until the knob or OK, which then acts
    // on the page: OK opens the menu again.
    h.Step(FrontendApplication::c_iNoticeMs / FrontendApplication::c_iMsPerTick / 2);
    EXPECT_TRUE(h.View().IsWarningVisible());
    h.Press(KEY_OK);
    EXPECT_TRUE(SetupPage(h).IsMenuMode());
    EXPECT_FALSE(h.View().IsWarningVisible());
    EXPECT_EQ(h.CountIf(38, 138, 244, 2, IsYellow), 0);

    // The next save stores the value and tells nothing.
    h.Press(KEY_LONG_OK);
    EXPECT_FALSE(SetupPage(h).IsMenuMode());
    h.Step(2);
    EXPECT_FALSE(h.View().IsWarningVisible());
    EXPECT_FLOAT_EQ(StoredReserve(), fReserve);
    Device().GetSettings()->GetUser().SetReserve(fStored);
}

}  // namespace
