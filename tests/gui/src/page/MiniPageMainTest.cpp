#include "gui/src/page/MiniPageMain.h"

#include <vector>

#include <gtest/gtest.h>

#include "Common/Application/IndVarSCBox.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/page/MiniPageViews.h"
#include "gui/src/page/support/PageMainTestSupport.h"

namespace pagemaintest {
namespace {

using data::eIndVarSCBox;

// The highlight and the normal colours of the navboxes.
const uint8_t c_aYellow[3] = {255, 245, 7};
const uint8_t c_aGreen[3] = {0, 233, 60};

class MiniPageMainTest : public MainPageTest {
protected:
    int Yellow(int x, int y, int w, int h) const { return CountNear(x, y, w, h, c_aYellow[0], c_aYellow[1], c_aYellow[2]); }
    int Green(int x, int y, int w, int h) const { return CountNear(x, y, w, h, c_aGreen[0], c_aGreen[1], c_aGreen[2]); }
    int White(int x, int y, int w, int h) const { return CountNear(x, y, w, h, 255, 255, 255, 16); }

    // Long OK, knob to "Set navbox", OK: the highlight on box 0.
    void StartEditing() {
        Keys("VSC");
        ASSERT_TRUE(frontendtest::Device().IsNavBoxEdit());
        ASSERT_FALSE(Frame().isVisible());
    }
    int8_t Selected() const { return frontendtest::Device().GetSelectedNavbox(); }
};

TEST_F(MiniPageMainTest, InFlightShowsNavboxesArcWindAndDial) {
    frontendtest::TestDeviceModel& rDevice = frontendtest::Device();
    for (int i = 0; i < 20; ++i) {
        rDevice.HandleSimulatorSpeed(true);
    }
    for (int i = 0; i < 5; ++i) {
        rDevice.HandleSimulatorPitch(true);
    }
    // A few simulated seconds: take-off detected, climbing.
    H().Step(4 * 66);
    EXPECT_TRUE(rDevice.IsFlying());
    Refresh();
    Save("main-in-flight");

    const page::MiniPageMain& rPage = Page();
    EXPECT_EQ(data::indIntegrator, rPage.GetNavBox(0).GetType());
    EXPECT_EQ(data::indAltitude, rPage.GetNavBox(1).GetType());
    // Two big boxes: green titles and white values.
    EXPECT_GT(Green(110, 50, 126, 25), 20);
    EXPECT_GT(Green(110, 150, 126, 25), 20);
    EXPECT_GT(White(50, 60, 186, 65), 40);
    EXPECT_GT(White(50, 160, 186, 65), 40);
    // The speed command arc along the upper half of the dial, right of the navboxes' titles.
    EXPECT_GT(Green(240, 40, 60, 40), 10);
    // Wind panel left of the boxes, page name on the dial.
    EXPECT_TRUE(View().IsWindVisible());
    EXPECT_GT(White(29, 105, 64, 111), 20);
    EXPECT_GT(White(248, 140, 60, 15), 5);
}

TEST_F(MiniPageMainTest, NavboxEditingKeyByKey) {
    frontendtest::TestDeviceModel& rDevice = frontendtest::Device();
    const std::vector<uint8_t> fileBefore = ReadUserFile();

    // Long OK: the options menu, the selection on box 0, the wind hidden.
    rDevice.SetSelectedNavbox(3);
    Press(KEY_LONG_OK);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(&Page().GetOptionsMenu(), Frame().GetDialog());
    EXPECT_EQ(0, Selected());
    EXPECT_TRUE(rDevice.IsMenuMode());
    EXPECT_FALSE(View().IsWindVisible());
    Save("edit-1-options");

    // Knob to "Set navbox", OK: editing with the highlight on box 0; the frame holds the kind
    // list, hidden.
    Press(KEY_CW);
    EXPECT_EQ(3, Frame().GetDialog()->GetCurrentIndex());
    Press(KEY_OK);
    EXPECT_TRUE(rDevice.IsNavBoxEdit());
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(&Page().GetKindMenu(), Frame().GetDialog());
    EXPECT_TRUE(rDevice.IsMenuMode());
    EXPECT_TRUE(View().IsWindVisible());
    H().Step(1);
    Save("edit-2-highlight");
    EXPECT_GT(Yellow(110, 50, 126, 25), 20);
    EXPECT_GT(Yellow(50, 60, 186, 65), 40);
    // Box 1 is dimmed: its title is no longer the full green.
    EXPECT_EQ(0, Green(110, 150, 126, 25));

    // The knob moves the highlight over the two boxes and wraps.
    Press(KEY_CW);
    EXPECT_EQ(1, Selected());
    EXPECT_GT(Yellow(110, 150, 126, 25), 20);
    EXPECT_EQ(0, Yellow(110, 50, 126, 25));
    Press(KEY_CW);
    EXPECT_EQ(0, Selected());
    Press(KEY_CCW);
    EXPECT_EQ(1, Selected());
    EXPECT_EQ(0, H().App().GetViewIndex());

    // OK opens the kind list at the kind of box 1 (altitude, kind 7 on row 8).
    Press(KEY_OK);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(View().IsWindVisible());
    EXPECT_EQ(data::indAltitude + 1, Frame().GetDialog()->GetCurrentIndex());
    Save("edit-3-kind-list");

    // Two steps on: flight level; OK puts it into box 1 and returns to the highlight.
    Keys("SS");
    Press(KEY_OK);
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(rDevice.IsNavBoxEdit());
    EXPECT_FALSE(rDevice.IsMenuMode());
    EXPECT_TRUE(View().IsWindVisible());
    EXPECT_EQ(data::indFlightLevel, NavBoxes().GetNavBox(settings::ptMain, 1, false));
    EXPECT_EQ(data::indAltitude, NavBoxes().GetNavBox(settings::ptMain, 1, true));
    EXPECT_EQ(data::indFlightLevel, Page().GetNavBox(1).GetType());
    EXPECT_EQ(1, Selected());
    // Chosen, not yet saved.
    EXPECT_EQ(fileBefore, ReadUserFile());

    // At once the next box: OK opens the list again at box 0's kind.
    Press(KEY_CCW);
    EXPECT_EQ(0, Selected());
    Press(KEY_OK);
    EXPECT_EQ(data::indIntegrator + 1, Frame().GetDialog()->GetCurrentIndex());
    Press(KEY_CCW);
    Press(KEY_OK);
    EXPECT_EQ(data::indVario, NavBoxes().GetNavBox(settings::ptMain, 0, false));

    // Long OK leaves editing and saves.
    Press(KEY_LONG_OK);
    EXPECT_FALSE(rDevice.IsNavBoxEdit());
    EXPECT_FALSE(Frame().isVisible());
    set::User saved;
    ASSERT_TRUE(ReadUserFile(saved));
    EXPECT_EQ(data::indVario, saved.GetNavboxes().GetNavBox(settings::ptMain, 0, false));
    EXPECT_EQ(data::indFlightLevel, saved.GetNavboxes().GetNavBox(settings::ptMain, 1, false));
    H().Step(1);
    Save("edit-4-done");
    EXPECT_EQ(0, Yellow(50, 50, 190, 200));
    EXPECT_GT(Green(110, 150, 126, 25), 20);

    // The knob turns pages again.
    Press(KEY_CW);
    EXPECT_EQ(1, H().App().GetViewIndex());
}

TEST_F(MiniPageMainTest, CancelEndsEditingWithoutSaving) {
    StartEditing();
    const std::vector<uint8_t> fileBefore = ReadUserFile();
    Keys("CSC");
    EXPECT_EQ(data::indIntegrator + 1, NavBoxes().GetNavBox(settings::ptMain, 0, false));

    Press(KEY_OK);  // the list again
    EXPECT_TRUE(Page().HandleCancel());
    EXPECT_FALSE(frontendtest::Device().IsNavBoxEdit());
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(fileBefore, ReadUserFile());
    // The choice stays in memory.
    EXPECT_EQ(data::indIntegrator + 1, NavBoxes().GetNavBox(settings::ptMain, 0, false));
    // Not editing any more: Cancel is not the page's.
    EXPECT_FALSE(Page().HandleCancel());
}

// Layout and highlight movement by the stored count: 1, 2 and 4 as they are, everything else
// three boxes; the highlight never rests on a hidden box.
TEST_F(MiniPageMainTest, LayoutAndHighlightFollowTheStoredCount) {
    struct Case {
        uint8_t uiStored;
        int iBoxes;
        widget::NavboxSize eSize;
        int16_t aiY[4];
        int8_t aiClockwise[4];  // selections after 1..4 clockwise steps from box 0
        int8_t iAnticlockwise;  // selection after one anticlockwise step from box 0
    };
    const Case cases[] = {
        {1, 1, widget::nbsHuge, {80, 0, 0, 0}, {0, 0, 0, 0}, 0},
        {2, 2, widget::nbsBig, {50, 150, 0, 0}, {1, 0, 1, 0}, 1},
        {3, 3, widget::nbsNormal, {54, 123, 192, 0}, {1, 2, 0, 1}, 2},
        {0, 3, widget::nbsNormal, {54, 123, 192, 0}, {1, 2, 0, 1}, 2},
        {7, 3, widget::nbsNormal, {54, 123, 192, 0}, {1, 2, 0, 1}, 2},
        {200, 3, widget::nbsNormal, {54, 123, 192, 0}, {1, 2, 0, 1}, 2},
        {4, 4, widget::nbsSmall, {59, 109, 159, 209}, {1, 2, 3, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored count " << int(c.uiStored));
        Indicators0().SetNumberOfNavBox(c.uiStored, false);
        Refresh();
        const page::MiniPageMain& rPage = Page();
        for (int i = 0; i < page::MiniPageMain::c_iNavBoxes; ++i) {
            EXPECT_EQ(i < c.iBoxes, rPage.GetNavBox(i).isVisible()) << "box " << i;
            if (i < c.iBoxes) {
                EXPECT_EQ(50, rPage.GetNavBox(i).getX());
                EXPECT_EQ(c.aiY[i], rPage.GetNavBox(i).getY());
                EXPECT_EQ(c.eSize, rPage.GetNavBox(i).GetGeometry());
            }
        }

        StartEditing();
        for (int k = 0; k < 4; ++k) {
            Press(KEY_CW);
            EXPECT_EQ(c.aiClockwise[k], Selected()) << "after " << k + 1 << " clockwise";
        }
        frontendtest::Device().SetSelectedNavbox(0);
        Press(KEY_CCW);
        EXPECT_EQ(c.iAnticlockwise, Selected());
        // Whatever the count, OK opens the list for a box that is shown.
        Press(KEY_OK);
        EXPECT_TRUE(Frame().isVisible());
        Press(KEY_LONG_OK);
        EXPECT_FALSE(frontendtest::Device().IsNavBoxEdit());
        H().Step(1);
        Save("layout-" + std::to_string(int(c.uiStored)));
    }
}

TEST_F(MiniPageMainTest, SpeedCommandModeHasItsOwnBoxes) {
    Indicators0().SetNumberOfNavBox(4, true);
    NavBoxes().SetNavBoxItem(settings::ptMain, data::indSpeedToFly, 0, true);
    NavBoxes().SetNavBoxItem(settings::ptMain, data::indTAS, 3, true);
    Refresh();
    EXPECT_FALSE(Page().GetNavBox(2).isVisible());

    frontendtest::Device().SetSCMode(true);
    Refresh();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Page().GetNavBox(i).isVisible()) << i;
        EXPECT_EQ(widget::nbsSmall, Page().GetNavBox(i).GetGeometry()) << i;
    }
    EXPECT_EQ(data::indSpeedToFly, Page().GetNavBox(0).GetType());
    EXPECT_EQ(data::indTAS, Page().GetNavBox(3).GetType());
    H().Step(1);
    Save("sc-mode-four-boxes");

    // A kind chosen in SC mode goes to the SC boxes only.
    StartEditing();
    Keys("WWC");  // box 2, list
    Keys("SC");
    EXPECT_EQ(NavBoxes().GetNavBox(settings::ptMain, 2, false), data::indIAS);
    EXPECT_NE(NavBoxes().GetNavBox(settings::ptMain, 2, true), data::indIAS);
    Press(KEY_LONG_OK);

    frontendtest::Device().SetSCMode(false);
    Refresh();
    EXPECT_FALSE(Page().GetNavBox(2).isVisible());
    EXPECT_EQ(widget::nbsBig, Page().GetNavBox(0).GetGeometry());
    EXPECT_EQ(data::indIntegrator, Page().GetNavBox(0).GetType());
}

TEST_F(MiniPageMainTest, QuickSettingsKeepOkFromTheNavboxes) {
    Press(KEY_OK);
    const dialog::QuickDialogVolume& rPopUp = Page().GetQuickDialog();
    EXPECT_TRUE(rPopUp.isVisible());
    EXPECT_EQ(dialog::QuickDialogVolume::qmVolume, rPopUp.GetMode());
    EXPECT_FALSE(Page().IsScArcVisible());
    H().Step(1);
    Save("quick-settings");

    // OK steps through the pop-up; the knob changes its value, not the page.
    Press(KEY_OK);
    EXPECT_EQ(dialog::QuickDialogVolume::qmMC, rPopUp.GetMode());
    Press(KEY_CW);
    EXPECT_EQ(0, H().App().GetViewIndex());
    EXPECT_FALSE(frontendtest::Device().IsNavBoxEdit());
    EXPECT_FALSE(Frame().isVisible());

    // Long OK closes the pop-up and opens the options menu.
    Press(KEY_LONG_OK);
    EXPECT_FALSE(rPopUp.isVisible());
    EXPECT_EQ(dialog::QuickDialogVolume::qmIdle, rPopUp.GetMode());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(&Page().GetOptionsMenu(), Frame().GetDialog());
    EXPECT_TRUE(Page().IsScArcVisible());
}

// A screen rebuilt while the pilot edits the navboxes (or has a menu open) starts in none of
// it: the editing and the menu went with the page that held them, and OK on the new page opens
// the quick settings, not a frame without a menu.
TEST_F(MiniPageMainTest, RebuiltScreenLeavesEditingAndMenus) {
    struct Case {
        const char* pcName;
        const char* pcKeys;
    };
    const Case aCases[] = {{"navbox editing", "VSC"}, {"kind list", "VSCC"}, {"options menu", "V"}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        Keys(c.pcKeys);
        ASSERT_TRUE(frontendtest::Device().IsMenuMode());
        H().App().showPage();
        H().Step(2);
        ASSERT_TRUE(H().Shows<MiniPageMainView>());
        EXPECT_FALSE(frontendtest::Device().IsNavBoxEdit());
        EXPECT_FALSE(frontendtest::Device().IsMenuMode());
        EXPECT_FALSE(Frame().isVisible());
        Press(KEY_OK);
        EXPECT_FALSE(Frame().isVisible());
        EXPECT_TRUE(Page().GetQuickDialog().isVisible());
        H().App().showPage();
        H().Step(2);
    }
}

TEST_F(MiniPageMainTest, LeavingTheOptionsMenuSaves) {
    const std::vector<uint8_t> fileBefore = ReadUserFile();
    // Count edited to 1 (knob anticlockwise in the number), then Exit.
    Keys("VCWC");
    EXPECT_EQ(1, Indicators0().GetNumberOfNavBox(false));
    EXPECT_EQ(fileBefore, ReadUserFile());
    Keys("SSC");
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_FALSE(frontendtest::Device().IsMenuMode());
    EXPECT_TRUE(View().IsWindVisible());
    set::User saved;
    ASSERT_TRUE(ReadUserFile(saved));
    EXPECT_EQ(1, saved.GetIndicators(0).GetNumberOfNavBox(false));
    Refresh();
    EXPECT_TRUE(Page().GetNavBox(0).isVisible());
    EXPECT_FALSE(Page().GetNavBox(1).isVisible());
    EXPECT_EQ(widget::nbsHuge, Page().GetNavBox(0).GetGeometry());
}

TEST_F(MiniPageMainTest, StoredKindOutOfRangeShowsAnEmptyBox) {
    NavBoxes().SetNavBoxItem(settings::ptMain, 200, 0, false);
    NavBoxes().SetNavBoxItem(settings::ptMain, data::indE_Nrst + 1, 1, false);
    Refresh();
    EXPECT_EQ(data::indEmpty, Page().GetNavBox(0).GetType());
    EXPECT_EQ(data::indEmpty, Page().GetNavBox(1).GetType());
    Page().UpdateNavbox(0);
    H().Step(1);
    Save("kinds-out-of-range");
    // The empty kind: a title, no value.
    EXPECT_EQ(0, White(50, 80, 186, 40));
    EXPECT_EQ(0, White(50, 180, 186, 40));

    // The list opens on its first kind.
    StartEditing();
    Press(KEY_OK);
    EXPECT_EQ(2, Frame().GetDialog()->GetCurrentIndex());
    Press(KEY_OK);
    EXPECT_EQ(data::indTimeUTC, NavBoxes().GetNavBox(settings::ptMain, 0, false));
}

}  // namespace
}  // namespace pagemaintest

namespace pagemaintest {
namespace {

// The whole front end from its first frame: the start-up page hands over to the main page,
// the pilot edits a navbox, turns to the next page and back, and the new main page shows the
// choice.
TEST(MiniPageMainEndToEnd, ChoiceSurvivesThePageChange) {
    frontendtest::TestDeviceModel& rDevice = frontendtest::Device();
    rDevice.ResetFlight();
    rDevice.SetSCMode(false);
    Indicators0().SetNumberOfNavBox(2, false);
    NavBoxes().Initialize();

    frontendtest::FrontEndHarness h;
    ASSERT_TRUE(h.RunUntilMain());
    // Options, "Set navbox", box 1, its list one step on (altitude in feet), chosen, saved.
    for (uint8_t uiKey : {KEY_LONG_OK, KEY_CW, KEY_OK, KEY_CW, KEY_OK, KEY_CW, KEY_OK, KEY_LONG_OK}) {
        h.Press(uiKey);
    }
    EXPECT_FALSE(rDevice.IsNavBoxEdit());
    EXPECT_EQ(data::indAltQNHft, NavBoxes().GetNavBox(settings::ptMain, 1, false));

    h.Press(KEY_CW);
    EXPECT_FALSE(h.Shows<MiniPageMainView>());
    h.Press(KEY_CCW);
    ASSERT_TRUE(h.Shows<MiniPageMainView>());
    h.Step(2);
    h.Save("end-to-end-main-again");
    const page::MiniPageMain* pPage = dynamic_cast<page::MiniPageMain*>(h.Page());
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(data::indAltQNHft, pPage->GetNavBox(1).GetType());
    EXPECT_TRUE(pPage->GetNavBox(1).isVisible());
    EXPECT_FALSE(pPage->GetNavBox(2).isVisible());
}

}  // namespace
}  // namespace pagemaintest
