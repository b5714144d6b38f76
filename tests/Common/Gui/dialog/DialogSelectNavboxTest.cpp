/*
 * Checks the menu that picks a navbox kind. Row 0 is a title, and each row k+1 names data kind k.
 * Rows 1, 47 and 48 are empty, as are requests outside the 49 rows. The menu has no exit row, so a
 * long move down stops on the last named kind and scrolls just far enough to keep it visible.
 */
#include "Common/Gui/dialog/DialogSelectNavbox.h"

#include <gtest/gtest.h>

#include "Common/Application/IndVarSCBox.h"

namespace {

// Returns a user-text row's text, or null for a missing row or a row of another type, so
// EXPECT_STREQ fails cleanly instead of the cast reading a wrong item.
const char* Name(dialog::DialogSelectNavbox& rMenu, int16_t iRow) {
    menu::AbstractItem* pItem = rMenu.GetItem(iRow);
    if (pItem == nullptr || pItem->GetType() != menu::mitUserText) {
        return nullptr;
    }
    return static_cast<menu::UserTextItem*>(pItem)->GetTextAsChar();
}

TEST(DialogSelectNavboxTest, RowKPlusOneShowsKindK) {
    dialog::DialogSelectNavbox menu;
    EXPECT_EQ(49, menu.GetCount());
    EXPECT_TRUE(menu.GetItem(0)->IsTitle());
    // Rows 1, 47 and 48 are empty inside the menu. Row 49, one past the 49 rows, and row -1 also
    // return an item typed mitEmpty, so these calls get something to dereference.
    for (int16_t iRow : {1, 47, 48, 49, -1}) {
        EXPECT_EQ(menu::mitEmpty, menu.GetItem(iRow)->GetType()) << iRow;
    }
    EXPECT_STREQ("UTC time", Name(menu, data::indTimeUTC + 1));
    EXPECT_STREQ("Altitude", Name(menu, data::indAltitude + 1));
    EXPECT_STREQ("Vario avg", Name(menu, data::indIntegrator + 1));
    EXPECT_STREQ("F. ID", Name(menu, data::indFlarmId + 1));
    EXPECT_STREQ("Nrst req. L/D", Name(menu, data::indE_Nrst + 1));
    // The row constant follows the same kind + 1 rule as the lookups above.
    EXPECT_EQ(dialog::DialogSelectNavbox::itE_Nrst, data::indE_Nrst + 1);

    // No exit row: the highlight stops on the last kind.
    menu.Reset();
    EXPECT_EQ(2, menu.GetCurrentIndex());
    // A move of 60 from row 2 clamps at row 46, the last named kind, and the top index 44 keeps it
    // on screen.
    menu.MoveCurrentItem(60);
    EXPECT_EQ(46, menu.GetCurrentIndex());
    EXPECT_EQ(44, menu.GetTopIndex());
}

}  // namespace
