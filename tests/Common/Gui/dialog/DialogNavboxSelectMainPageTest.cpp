/*
 * Checks the navbox-count dialog in two ways: as a menu on its own, for its rows and the rows the
 * highlight may reach, and in the main page through keys. The count is kept separately for vario
 * and SC mode in Indicators0. An edit stores it at once and leaves the needles and the other
 * mode's count as they were. A stored count outside the row's range is shown bounded and kept
 * until it is edited.
 */
#include "Common/Gui/dialog/DialogNavboxSelectMainPage.h"

#include <gtest/gtest.h>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "gui/src/page/support/PageMainTestSupport.h"

namespace pagemaintest {
namespace {

class DialogNavboxSelectMainPageTest : public MainPageTest {
protected:
    int32_t ShownCount() {
        menu::AbstractMenu* pMenu = Frame().GetDialog();
        // A row of another type fails the test and gives -1.
        auto* pItem = dynamic_cast<menu::EditIntItem*>(pMenu->GetItem(dialog::DialogNavboxSelectMainPage::itNumberOfNavboxes));
        EXPECT_NE(nullptr, pItem);
        return pItem != nullptr ? pItem->GetValue() : -1;
    }
};

TEST_F(DialogNavboxSelectMainPageTest, RowsAndTheirOrder) {
    dialog::DialogNavboxSelectMainPage menu;
    EXPECT_EQ(7, menu.GetCount());
    EXPECT_TRUE(menu.GetItem(0)->IsTitle());
    EXPECT_EQ(menu::mitEmpty, menu.GetItem(1)->GetType());
    EXPECT_EQ(menu::mitEditInt, menu.GetItem(2)->GetType());
    ASSERT_EQ(menu::mitUserText, menu.GetItem(3)->GetType());
    EXPECT_STREQ("Set navbox", static_cast<menu::UserTextItem*>(menu.GetItem(3))->GetTextAsChar());
    EXPECT_TRUE(menu.GetItem(4)->IsExit());
    EXPECT_EQ(menu::mitEmpty, menu.GetItem(5)->GetType());
    EXPECT_EQ(menu::mitEmpty, menu.GetItem(6)->GetType());
    // The highlight cannot leave rows 2..4.
    menu.Reset();
    // Five steps from the reset highlight stop on the exit row.
    for (int i = 0; i < 5; ++i) {
        menu.MoveCurrentItem(1);
    }
    EXPECT_EQ(4, menu.GetCurrentIndex());
}

TEST_F(DialogNavboxSelectMainPageTest, CountIsKeptPerModeAndStoredAtOnce) {
    // The needles differ per mode, so the checks below show that count edits leave them alone.
    Indicators0().SetNeedle(2, false);
    Indicators0().SetNeedle(1, true);
    // Vario mode: 2 -> 3.
    Keys("VCSC");
    EXPECT_EQ(3, Indicators0().GetNumberOfNavBox(false));
    EXPECT_EQ(2, Indicators0().GetNumberOfNavBox(true));
    EXPECT_EQ(2, Indicators0().GetNeedle(false));
    Keys("SSC");  // Exit

    // SC mode: the menu shows the SC count; 2 -> 1 leaves vario at 3.
    frontendtest::Device().SetSCMode(true);
    Press(KEY_LONG_OK);
    // In SC mode the row shows the SC count 2, not the vario count 3.
    EXPECT_EQ(2, ShownCount());
    Keys("CWWC");
    EXPECT_EQ(1, Indicators0().GetNumberOfNavBox(true));
    EXPECT_EQ(3, Indicators0().GetNumberOfNavBox(false));
    EXPECT_EQ(1, Indicators0().GetNeedle(true));
    EXPECT_EQ(2, Indicators0().GetNeedle(false));
    Save("options-menu-sc");
}

TEST_F(DialogNavboxSelectMainPageTest, StoredCountOutsideTheRowIsShownBoundedAndKeptUntilEdited) {
    struct Case {
        uint8_t uiStored;
        int32_t iShown;
    };
    // The row's range is 1..3: 4 and 9 show as 3, and 0 shows as 1.
    const Case cases[] = {{4, 3}, {0, 1}, {9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.uiStored));
        Indicators0().SetNumberOfNavBox(c.uiStored, false);
        Press(KEY_LONG_OK);
        EXPECT_EQ(c.iShown, ShownCount());
        Keys("SSC");  // Exit without an edit
        // Leaving without an edit keeps the out-of-range value.
        EXPECT_EQ(c.uiStored, Indicators0().GetNumberOfNavBox(false));
    }
    // An edit stores the row's bounded value.
    Indicators0().SetNumberOfNavBox(4, false);
    Keys("VCSC");
    // With 4 stored, the row shows 3, and the edit stores the bounded 3.
    EXPECT_EQ(3, Indicators0().GetNumberOfNavBox(false));
}

}  // namespace
}  // namespace pagemaintest
