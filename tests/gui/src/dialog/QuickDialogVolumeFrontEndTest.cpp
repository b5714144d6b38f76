/*
 * Drives the quick pop-up over the running main page with the OK and knob keys. The first test
 * checks four things: opening hides the wind and the speed-command arc and enters menu mode; each
 * knob step is written at once; OK walks through every step; closing gives menu mode back and
 * restores the wind and the arc. The second test puts a pop-up of its own on the current page
 * under each combination of wind and arc, then closes it by cancel, and checks that both come back
 * as they were when it opened.
 */
#include "gui/src/dialog/QuickDialogVolume.h"

#include <gtest/gtest.h>

#include "gui/src/page/MiniPageInit.h"
#include "gui/src/page/MiniPageMain.h"
#include "gui/support/FrontEndTest.h"
#include "support/Keys.h"

namespace {

using dialog::QuickDialogVolume;
using frontendtest::Device;
using frontendtest::FrontEndHarness;
using frontendtest::FrontEndTest;

using testsupport::KEY_CW;
using testsupport::KEY_OK;

using testsupport::IsGreen;

class QuickDialogVolumeFrontEndTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // Fixed starting values: without speed-command mode the first step shows the vario volume,
        // and the 55 and 0.3 checked below are counted from 50 and 0.
        Device().SetSCMode(false);
        Device().GetSettings()->SetVarioVolume(50);
        Device().GetSettings()->GetSystem().SetMc(0.0f);
    }
};

TEST_F(QuickDialogVolumeFrontEndTest, MainPageQuickSettingsWriteAtOnceAndGiveTheScreenBack) {
    FrontEndHarness h;
    ASSERT_TRUE(h.RunUntilMain());
    h.Step(60);
    page::MiniPageMain& rMain = static_cast<MiniPageMainView&>(h.View()).GetHostedPage();
    const dialog::QuickDialogVolume& rDlg = rMain.GetQuickDialog();
    ASSERT_TRUE(h.View().IsWindVisible());
    // The arc is read before opening because closing must restore this state, not simply show the
    // arc.
    const bool bArc = rMain.IsScArcVisible();

    h.Press(KEY_OK);
    ASSERT_TRUE(rDlg.isVisible());
    EXPECT_EQ(QuickDialogVolume::qmVolume, rDlg.GetMode());
    EXPECT_FALSE(h.View().IsWindVisible());
    EXPECT_FALSE(rMain.IsScArcVisible());
    EXPECT_TRUE(Device().IsMenuMode());
    // One clockwise step moves the volume by 5, from 50 to 55.
    h.Press(KEY_CW);
    EXPECT_EQ(55, Device().GetVarioVolume());
    h.Save("quick-volume-over-main");
    EXPECT_GT(h.CountIf(80, 95, 160, 30, IsGreen), 60);  // "Volume Vario"

    h.Press(KEY_OK);
    EXPECT_EQ(QuickDialogVolume::qmMC, rDlg.GetMode());
    for (int i = 0; i < 3; ++i) {
        h.Press(KEY_CW);
    }
    EXPECT_NEAR(0.3f, Device().GetMacCready(false), 1e-4f);
    h.Save("quick-maccready-over-main");

    // Through the remaining steps: closed, the wind and the arc come back.
    for (int i = 0; i < 5; ++i) {
        // Opened at the volume, the pop-up is now on its second step of six, so four OKs reach
        // brightness and the fifth closes it.
        h.Press(KEY_OK);
    }
    EXPECT_FALSE(rDlg.isVisible());
    EXPECT_EQ(QuickDialogVolume::qmIdle, rDlg.GetMode());
    EXPECT_FALSE(Device().IsMenuMode());
    EXPECT_TRUE(h.View().IsWindVisible());
    EXPECT_EQ(bArc, rMain.IsScArcVisible());
    EXPECT_NEAR(0.3f, Device().GetMacCready(false), 1e-4f);
    h.Step(60);
    h.Save("quick-closed-main");
}

TEST_F(QuickDialogVolumeFrontEndTest, ClosingRestoresWindAndArcAsTheyWereWhenOpened) {
    FrontEndHarness h;
    ASSERT_TRUE(h.RunUntilMain());
    h.Step(60);
    page::AbstractMiniPage* pPage = h.Page();
    ASSERT_NE(nullptr, pPage);
    struct Case {
        bool bWind;
        bool bArc;
    };
    // All four combinations, so a close that always shows or always hides either element fails at
    // least one case.
    const Case aCases[] = {{false, true}, {true, false}, {false, false}, {true, true}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(::testing::Message() << "wind " << c.bWind << " arc " << c.bArc);
        // No frame runs in between: the page would show its wind again on its own.
        QuickDialogVolume dlg;
        // The pop-up lives for one pass of the loop and is taken off the page again before that
        // pass ends.
        pPage->add(dlg);
        h.View().ShowWind(c.bWind);
        pPage->ShowScArc(c.bArc);
        dlg.Show(true);
        EXPECT_FALSE(h.View().IsWindVisible());
        EXPECT_FALSE(pPage->IsScArcVisible());
        EXPECT_TRUE(dlg.HandleCancel());
        EXPECT_EQ(c.bWind, h.View().IsWindVisible());
        EXPECT_EQ(c.bArc, pPage->IsScArcVisible());
        // Closing a closed pop-up leaves the page alone.
        h.View().ShowWind(!c.bWind);
        dlg.Hide();
        EXPECT_EQ(!c.bWind, h.View().IsWindVisible());
        pPage->remove(dlg);
    }
}

}  // namespace
