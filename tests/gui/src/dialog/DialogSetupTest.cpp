/*
 * Tests dialog::DialogSetup: which row it opens on, the title pinned in row 0, that each row opens
 * its own submenu and returns there, icon sizes by distance from the centre row, and saving on
 * long OK. Keys drives the dialog frame, and a count before a key repeats it, as in "10S".
 */
#include "gui/src/dialog/DialogSetup.h"

#include <gtest/gtest.h>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using setuptest::Frame;
using setuptest::SetupTest;

class DialogSetupTest : public SetupTest {};

// The pinned title of whatever dialog the frame shows, used to tell which submenu is open.
touchgfx::TypedTextId ShownTitle() {
    return Frame().GetDialog()->GetItem(0)->GetTextID();
}

TEST_F(DialogSetupTest, OpensOnPilotWithTheTitlePinnedAndStopsAtExit) {
    dialog::DialogSetup setup;
    // Fifteen items; it opens at index 2, and item 0 is the title.
    EXPECT_EQ(15, setup.GetCount());
    Open(setup);
    EXPECT_EQ(2, setup.GetCurrentIndex());
    EXPECT_EQ(T_D_SETUP_PILOT, setup.GetCurrentItem()->GetTextID());
    Save("setup_menu_top");

    // Ten steps from index 2 reach index 12, the exit row; a further step stays there, so the list
    // does not wrap.
    Keys("10S");
    EXPECT_EQ(12, setup.GetCurrentIndex());
    EXPECT_TRUE(setup.GetCurrentItem()->IsExit());
    Keys("S");
    EXPECT_EQ(12, setup.GetCurrentIndex());
    // The title stays in the first row however far the menu has scrolled.
    EXPECT_EQ(&setup, Frame().GetDialog());
    EXPECT_TRUE(setup.GetItem(0)->IsTitle());
    Save("setup_menu_exit");

    // OK on the exit row leaves the menu, which counts as one exit.
    Keys("C");
    EXPECT_EQ(1, ExitCount());
}

TEST_F(DialogSetupTest, EveryRowOpensItsOwnMenu) {
    dialog::DialogSetup setup;
    const touchgfx::TypedTextId auiTitle[] = {T_D_SETUP_PILOT,       T_D_SETUP_GLIDER,    T_D_SETUP_VARIO_SC,
                                              T_D_SETUP_VOICE,       T_D_SETUP_PAGES,     T_D_SETUP_USER_PORT,
                                              T_D_SETUP_UNITS,       T_S_LOC_TITLE,       T_D_SETUP_INFO,
                                              T_D_SETUP_PASSWORD};
    // Row i is reached with i steps from index 2, so its index is i + 2; after X the setup menu
    // keeps that index.
    for (int i = 0; i < 10; ++i) {
        Open(setup);
        for (int k = 0; k < i; ++k) {
            Keys("S");
        }
        // Rows drawn after the current one relabel the shared item; OK still opens this row's.
        Keys("C");
        ASSERT_NE(&setup, Frame().GetDialog()) << "row " << i + 2;
        EXPECT_EQ(auiTitle[i], ShownTitle()) << "row " << i + 2;
        EXPECT_EQ(&setup, Frame().GetDialog()->GetParent());
        Keys("X");
        EXPECT_EQ(&setup, Frame().GetDialog());
        EXPECT_EQ(i + 2, setup.GetCurrentIndex());
    }
    // X in a submenu only returns to the setup menu, so no exit is counted.
    EXPECT_EQ(0, ExitCount());
}

TEST_F(DialogSetupTest, CancelInUnitsReturnsToTheUnitsRow) {
    dialog::DialogSetup setup;
    Open(setup);
    // Six steps from index 2 reach index 8, the units row.
    Keys("6SC");
    EXPECT_EQ(T_D_SETUP_UNITS, ShownTitle());
    Save("setup_units");
    Keys("X");
    EXPECT_EQ(&setup, Frame().GetDialog());
    EXPECT_EQ(T_D_SETUP_UNITS, setup.GetCurrentItem()->GetTextID());
}

TEST_F(DialogSetupTest, RowsShowTheIconSizesByDistanceFromTheCentre) {
    dialog::DialogSetup setup;
    Open(setup);
    // Index 4 is the centre row. Rows one away use the bitmap id one below the 32-pixel id, and
    // rows two away use the id two below it.
    Keys("2S");  // Vario/SC in the centre, Pilot and Glider above, Voice and Pages below
    EXPECT_EQ(BITMAP_D_ICON_VARIOSC_32_ID, Frame().GetRow(2).GetIcon(0).getBitmap().getId());
    EXPECT_EQ(BITMAP_D_ICON_POLAR_32_ID - 1, Frame().GetRow(1).GetIcon(0).getBitmap().getId());
    EXPECT_EQ(BITMAP_D_ICON_VOICE_32_ID - 1, Frame().GetRow(3).GetIcon(0).getBitmap().getId());
    EXPECT_EQ(BITMAP_D_ICON_PAGES_32_ID - 2, Frame().GetRow(4).GetIcon(0).getBitmap().getId());
    Save("setup_menu_icons");
}

TEST_F(DialogSetupTest, LongOkInASubMenuLeavesTheTreeAndSaves) {
    dialog::DialogSetup setup;
    Open(setup);
    // Four steps reach the pages row. C toggles its first item, and V (long OK) leaves the whole
    // tree.
    Keys("4SC");
    EXPECT_EQ(T_D_SETUP_PAGES, ShownTitle());
    // Thermal assistant off, then three levels up at once.
    Keys("CV");
    // At least one exit, since leaving several levels at once may be counted more than once.
    EXPECT_GE(ExitCount(), 1);
    // Reads back the stored settings to show the change was saved, not only held in memory.
    setuptest::StoredSettings stored;
    EXPECT_FALSE(stored->GetUser().GetPages().IsTA());
}

}  // namespace
