/*
 * Opens the pages dialog from the setup menu. A switch changed in the menu reaches memory and
 * storage only when the menu is left, and a visit without changes stores the same switches. The
 * last test looks the rows up by index.
 */
#include "Common/Gui/dialog/DialogPages.h"

#include <gtest/gtest.h>

#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogPages;
using setuptest::Frame;
using setuptest::Store;

class DialogPagesTest : public setuptest::SetupTest {
protected:
    settings::Pages& Pages() { return Store().GetUser().GetPages(); }
    dialog::DialogSetup m_setup;
};

TEST_F(DialogPagesTest, SwitchesAreStoredOnlyWhenLeft) {
    Pages().SetTA(1);
    Pages().SetGpsInfo(1);
    WriteAndReload();
    OpenFromSetup(m_setup, dialog::DialogSetup::itPages);
    EXPECT_EQ(13, Frame().GetDialog()->GetCount());
    Keys("C");  // thermal assistant off
    GoTo(DialogPages::itGPSInfo);
    Keys("C");
    Save("pages");
    // The switch is still on in memory while the menu is open.
    EXPECT_TRUE(Pages().IsTA());
    LeaveToSetupAndExit(m_setup);
    setuptest::StoredSettings stored;
    EXPECT_FALSE(stored->GetUser().GetPages().IsTA());
    EXPECT_FALSE(stored->GetUser().GetPages().IsGpsInfo());
}

TEST_F(DialogPagesTest, LeavingUntouchedWritesTheSameSwitches) {
    Pages().SetTA(1);
    Pages().SetFlarm(0);
    Pages().SetNRST(0);
    Pages().SetTP(1);
    Pages().SetAPT(0);
    Pages().SetTSK(1);
    Pages().SetAirspace(1);
    Pages().SetGpsInfo(0);
    WriteAndReload();
    // The switches are packed in word 0, which is compared after an untouched visit.
    const uint32_t uiWord = Pages().GetWord(0);
    OpenFromSetup(m_setup, dialog::DialogSetup::itPages);
    LeaveToSetupAndExit(m_setup);
    setuptest::StoredSettings stored;
    EXPECT_EQ(uiWord, stored->GetUser().GetPages().GetWord(0));
}

TEST(DialogPagesRows, EnabledRowsAndTypes) {
    // Not a fixture, so Hub() is called before the menu is built.
    setuptest::Hub();
    DialogPages pages;
    EXPECT_EQ(DialogPages::itGPSInfo, pages.GetItemType(9));
    EXPECT_EQ(DialogPages::itEmpty, pages.GetItemType(20));
    // The menu has 13 rows, 0..12, so row 13 gives no item.
    EXPECT_EQ(nullptr, pages.GetItem(13));
    EXPECT_TRUE(pages.GetItem(10)->IsExit());
}

}  // namespace
