#include "Common/Gui/dialog/DialogTAOptionsModel.h"

#include <gtest/gtest.h>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "gui/src/page/support/PageMainTestSupport.h"

namespace pagemaintest {
namespace {

class DialogTAOptionsModelTest : public MainPageTest {
protected:
    settings::ThermalAssistant& TA() { return Settings().GetUser().GetThermalAssistant(); }
    void SetTA(bool bAuto, bool bMc, uint8_t uiOffset) {
        TA().SetAutoTA(bAuto ? 1 : 0);
        TA().SetMCColor(bMc ? 1 : 0);
        TA().SetBeepOffset(uiOffset);
        TA().SetTABeep(uiOffset != 0 ? 1 : 0);
    }

    dialog::DialogTAOptionsModel m_menu;
};

TEST_F(DialogTAOptionsModelTest, LoadsTheOptions) {
    SetTA(true, false, 20);
    OpenInFrame(m_menu);
    Save("ta-options");
    EXPECT_EQ(8, m_menu.GetCount());
    EXPECT_TRUE(m_menu.GetItem(0)->IsTitle());
    EXPECT_TRUE(m_menu.GetItem(5)->IsExit());
    EXPECT_TRUE(static_cast<menu::CheckBoxItem*>(m_menu.GetItem(2))->IsChecked());
    EXPECT_FALSE(static_cast<menu::CheckBoxItem*>(m_menu.GetItem(3))->IsChecked());
    // A stored offset beyond the row's range shows its maximum.
    EXPECT_EQ(15, static_cast<menu::EditIntItem*>(m_menu.GetItem(4))->GetValue());
    EXPECT_EQ(2, m_menu.GetCurrentIndex());
}

TEST_F(DialogTAOptionsModelTest, StoredOnlyWhenLeftAndBeepFollowsTheOffset) {
    SetTA(false, false, 1);
    OpenInFrame(m_menu);
    // Auto switch on, MacCready colours on, offset 1 -> "off".
    Keys("CSCSCWC");
    EXPECT_FALSE(TA().IsAutoTA());
    EXPECT_FALSE(TA().IsMCColor());
    EXPECT_EQ(1, TA().GetBeepOffset());
    Keys("SC");  // Exit
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(TA().IsAutoTA());
    EXPECT_TRUE(TA().IsMCColor());
    EXPECT_EQ(0, TA().GetBeepOffset());
    EXPECT_FALSE(TA().IsTABeep());
    // The next opening starts on the first row again.
    EXPECT_EQ(2, m_menu.GetCurrentIndex());

    // From "off" the first step gives the minimum, then on up.
    OpenInFrame(m_menu);
    Keys("SSCSSC");
    Keys("SC");
    EXPECT_EQ(2, TA().GetBeepOffset());
    EXPECT_TRUE(TA().IsTABeep());
}

// Memory changed while the menu is open (a late read of the profile): leaving writes the
// option the pilot switched, flag by flag, and nothing it only showed.
TEST_F(DialogTAOptionsModelTest, OnlyTheOptionSwitchedIsStored) {
    SetTA(false, false, 1);
    OpenInFrame(m_menu);
    SetTA(false, true, 7);  // the late read
    Keys("C");              // auto switch on
    Keys("SSSC");           // Exit
    EXPECT_TRUE(TA().IsAutoTA());
    EXPECT_TRUE(TA().IsMCColor());
    EXPECT_EQ(7, TA().GetBeepOffset());
    EXPECT_TRUE(TA().IsTABeep());
}

}  // namespace
}  // namespace pagemaintest
