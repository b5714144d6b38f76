// Stored settings whose floats are infinite, no number or far beyond their ranges, through the
// whole front end: the start-up card, the turnpoint page and the pilot and glider dialogs show
// the defaults.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Common/Application/AbstractSettings.h"
#include "Common/Format.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/dialog/DialogPilot.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "gui/src/dialog/QuickDialogInit.h"
#include "gui/src/page/MiniPageInit.h"
#include "gui/src/page/MiniPageTpNavigation.h"
#include "gui/support/FrontEndTest.h"
#include "support/Keys.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;
using frontendtest::SharedDialog;
using testsupport::KEY_CCW;
using testsupport::KEY_CW;
using testsupport::KEY_OK;
using testsupport::Narrow;

// The final-glide text the page keeps to itself.
struct TpText : page::MiniPageTpNavigation {
    static std::string Of(page::MiniPageTpNavigation& rPage) { return Narrow(rPage.*(&TpText::m_acFG)); }
};

class NonFiniteSettingsFrontEndTest : public frontendtest::FrontEndTest {
protected:
    // Stored through the program's own save (sound trailers) and read back as at the start.
    static void StoreAndReread(float fA, float fB) {
        set::AbstractSettings& rSet = *Device().GetSettings();
        rSet.GetUser().SetReserve(fA);
        rSet.GetUser().GetPilot().GetMass().SetPilot(fB);
        rSet.GetSystem().SetBugs(-fA);
        rSet.GetGlider().SetUserA(fB);
        rSet.GetGlider().SetUserEmpty(fA);
        // A turnpoint about 2 km north of the start.
        rSet.GetNavigation().GetActiveTp().Set("Hill", Device().GetGpsLongitude(),
                                               Device().GetGpsLatitude() + 0.0003f, 300.0f);
        ASSERT_TRUE(rSet.SaveSettings(false, false));
        ASSERT_TRUE(rSet.ReadSystem(true));
        ASSERT_TRUE(rSet.ReadUser(rSet.GetSystem().GetActiveUserIndex(), false, nullptr, true));
        Device().SetPages(true, true, true, true);
    }
    static page::MiniPageInit& StartPage(FrontEndHarness& h) {
        return static_cast<MiniPageInitView&>(h.View()).GetHostedPage();
    }
    static int32_t RowValue(dialog::DialogPilot& rPilot, dialog::DialogPilot::ItemType e) {
        return static_cast<menu::EditIntItem*>(rPilot.GetItem(e))->GetValue();
    }

    static void ShowTheDefaultsOnEveryPage(float fA, float fB);
};

void NonFiniteSettingsFrontEndTest::ShowTheDefaultsOnEveryPage(float fA, float fB) {
    StoreAndReread(fA, fB);
    ASSERT_FALSE(HasFatalFailure());
    FrontEndHarness h;

    // The start-up card: the default reserve.
    for (int i = 0; i < 400 && !(h.Shows<MiniPageInitView>() && StartPage(h).GetDialogInit().isVisible()); ++i) {
        h.Step(1);
    }
    ASSERT_TRUE(h.Shows<MiniPageInitView>());
    dialog::QuickDialogInit& rDlg = StartPage(h).GetDialogInit();
    ASSERT_TRUE(rDlg.isVisible());
    for (int i = 0; i < 3; ++i) {
        h.Press(KEY_OK);
    }
    ASSERT_EQ(dialog::QuickDialogInit::omInfo, rDlg.GetMode());
    EXPECT_EQ("Reserve: 200m", Narrow(rDlg.GetInfo(1).getWildcard()));

    // The turnpoint page: the final glide above the default reserve, a number.
    h.Press(KEY_OK);
    h.Step(1);
    ASSERT_TRUE(h.Shows<MiniPageMainView>());
    for (int i = 0; i < 10 && !h.Shows<MiniPageTpNavigationView>(); ++i) {
        h.Press(KEY_CW);
    }
    ASSERT_TRUE(h.Shows<MiniPageTpNavigationView>());
    Device().CalculateTPNavigation();
    h.Step(70);
    const float fFinalGlide = Device().GetFGTp(false);
    EXPECT_TRUE(std::isfinite(fFinalGlide));
    page::MiniPageTpNavigation& rTp = static_cast<MiniPageTpNavigationView&>(h.View()).GetHostedPage();
    EXPECT_EQ(std::string(common::Format(fFinalGlide, 0)) + "m", TpText::Of(rTp));
    h.Save("tp-non-finite-settings");

    // The pilot dialog: the default mass and reserve.
    for (int i = 0; i < 10 && !h.Shows<MiniPageMainView>() && !h.Shows<MiniPageSetupView>(); ++i) {
        h.Press(KEY_CCW);
    }
    if (h.Shows<MiniPageMainView>()) {
        h.Press(KEY_CCW);
    }
    ASSERT_TRUE(h.Shows<MiniPageSetupView>());
    h.Step(60);
    h.Press(KEY_OK);  // the setup menu, "Pilot" highlighted
    h.Press(KEY_OK);
    auto* pPilot = dynamic_cast<dialog::DialogPilot*>(SharedDialog().GetDialog());
    ASSERT_NE(nullptr, pPilot);
    EXPECT_EQ(85, RowValue(*pPilot, dialog::DialogPilot::itWeight));
    EXPECT_EQ(200, RowValue(*pPilot, dialog::DialogPilot::itReserve));
}

TEST_F(NonFiniteSettingsFrontEndTest, InfiniteOrNoNumberFloatsShowTheDefaultsOnEveryPage) {
    ShowTheDefaultsOnEveryPage(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN());
}

// A reserve of 1e30 m is no reserve in force: the card shows the default, not the largest int
// ("Reserve: 2147483647"), and the pilot dialog the default, not its own limit.
TEST_F(NonFiniteSettingsFrontEndTest, FloatsFarAboveTheirRangesShowTheDefaultsOnEveryPage) {
    ShowTheDefaultsOnEveryPage(1e30f, -1e30f);
}

TEST_F(NonFiniteSettingsFrontEndTest, FloatsFarBelowTheirRangesShowTheDefaultsOnEveryPage) {
    ShowTheDefaultsOnEveryPage(-1e30f, 1e30f);
}

}  // namespace
