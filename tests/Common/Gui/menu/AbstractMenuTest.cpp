#include "Common/Gui/menu/AbstractMenu.h"

#include <gtest/gtest.h>

#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/support/MenuTestSupport.h"

namespace {

using menutest::ListMenu;
using menutest::ListSelectBox;

struct Pos {
    int16_t iCurrent;
    int16_t iTop;
};

Pos Move(menu::AbstractMenu& rMenu, int16_t iM) {
    rMenu.MoveCurrentItem(iM);
    return Pos{rMenu.GetCurrentIndex(), rMenu.GetTopIndex()};
}

#define EXPECT_POS(cur, top, pos)      \
    do {                               \
        const Pos p_ = (pos);          \
        EXPECT_EQ((cur), p_.iCurrent); \
        EXPECT_EQ((top), p_.iTop);     \
    } while (false)

TEST(AbstractMenuTest, NewMenuHasItsBuiltInRowsAndStartsAtRowTwo) {
    menu::TextItem a;
    ListMenu m({&a});
    EXPECT_EQ(0, m.GetTopIndex());
    EXPECT_EQ(2, m.GetCurrentIndex());
    EXPECT_EQ(&a, m.GetCurrentItem());
    EXPECT_EQ(5, m.GetVisibleCount());
    EXPECT_EQ(nullptr, m.GetParent());
    EXPECT_TRUE(m.HasTitle());
    EXPECT_TRUE(m.IsMenuMode());
    EXPECT_FALSE(m.NeedsExit());
    EXPECT_EQ(T_D_SETUP_TITLE, m.Title().GetTextID());
    EXPECT_EQ(-1, m.Title().GetIconID());
    EXPECT_EQ(T_D_SETUP_EMPTY, m.Empty().GetTextID());
    EXPECT_EQ(T_D_SETUP_EXIT, m.Exit().GetTextID());

    ListMenu parent;
    m.SetParent(&parent);
    EXPECT_EQ(&parent, m.GetParent());

    ListSelectBox box({"x"});
    EXPECT_FALSE(box.IsMenuMode());
}

TEST(AbstractMenuTest, ResetSkipsRowsThatCannotBeSelected) {
    menu::TextItem a;
    menu::TextItem b;
    ListMenu m({&a, nullptr, &b});
    m.SetUnselectable(2);
    m.Reset();
    EXPECT_EQ(4, m.GetCurrentIndex());  // row 3 has no item

    // Nothing selectable at all: row 2.
    ListMenu none({nullptr, nullptr});
    for (int16_t i = 0; i < none.GetCount(); ++i) {
        none.SetUnselectable(i);
    }
    none.Reset();
    EXPECT_EQ(2, none.GetCurrentIndex());
    EXPECT_EQ(0, none.GetTopIndex());
}

TEST(AbstractMenuTest, KnobStepsStayBetweenRowTwoAndTheExitRowWithoutWrapping) {
    menu::TextItem a, b, c;
    ListMenu m({&a, &b, &c});  // count 8, exit in row 5
    ASSERT_EQ(8, m.GetCount());
    EXPECT_POS(2, 0, Move(m, -1));
    EXPECT_POS(3, 1, Move(m, +1));
    EXPECT_POS(4, 2, Move(m, +1));
    EXPECT_POS(5, 3, Move(m, +1));
    EXPECT_TRUE(m.GetCurrentItem()->IsExit());
    EXPECT_POS(5, 3, Move(m, +1));
    EXPECT_POS(5, 3, Move(m, +1));
    EXPECT_POS(4, 2, Move(m, -1));
}

TEST(AbstractMenuTest, SkippedRowsMoveTheTopOnlyOnce) {
    menu::TextItem a, b, c, d;
    ListMenu m({&a, &b, &c, &d});
    m.SetUnselectable(3);
    EXPECT_POS(4, 1, Move(m, +1));
    EXPECT_POS(2, 0, Move(m, -1));

    // A row without an item is skipped the same way.
    ListMenu gaps({&a, nullptr, &c, &d});
    EXPECT_POS(4, 1, Move(gaps, +1));
}

TEST(AbstractMenuTest, ShortListsKeepRowTwoAndTopZero) {
    // The pilots list without pilots: four rows.
    ListSelectBox noEntries({}, true);
    ASSERT_EQ(4, noEntries.GetCount());
    for (int i = 0; i < 3; ++i) {
        EXPECT_POS(2, 0, Move(noEntries, +1));
        EXPECT_POS(2, 0, Move(noEntries, -1));
    }
    // A menu without items: the exit row is row 2.
    ListMenu empty;
    ASSERT_EQ(5, empty.GetCount());
    EXPECT_POS(2, 0, Move(empty, +1));
    EXPECT_POS(2, 0, Move(empty, -1));
    EXPECT_TRUE(empty.GetCurrentItem()->IsExit());
    // One pilot in a four-row list more: still never below row 2.
    ListSelectBox one({"A"}, true);
    EXPECT_POS(2, 0, Move(one, -1));
    EXPECT_POS(2, 0, Move(one, +1));
}

TEST(AbstractMenuTest, TopNeverGoesAboveTheFirstRow) {
    menu::TextItem a, b, c, d;
    ListMenu m({&a, &b, &c, &d});
    m.SetCurrentIndex(3);  // all rows fit: the top stays 0
    ASSERT_EQ(0, m.GetTopIndex());
    EXPECT_POS(2, 0, Move(m, -1));
    EXPECT_GE(m.m_iLowestAsked, 0);
}

TEST(AbstractMenuTest, GetBottomCountsDoubleSizeItemsTwice) {
    menu::TextItem single;
    menu::EditIntItem dbl1, dbl2;
    // Rows: title (1), empty (1), two double-size items (2, 2): sums 1, 2, 4, 6.
    ListMenu m({&dbl1, &dbl2, &single});
    EXPECT_EQ(3, m.GetBottom());

    // Rows without an item take no space: rows 0..6 hold five single rows.
    ListMenu gaps({nullptr, nullptr, &single});
    EXPECT_EQ(7, gaps.GetBottom());
}

TEST(AbstractMenuTest, FixTopScrollsUntilTheCurrentRowFits) {
    menu::EditIntItem a, b, c, d;
    ListMenu m({&a, &b, &c, &d});  // count 9, exit in row 6
    m.SetCurrentIndex(4);
    // From top 0 the rows 0..3 fill 1+1+2+2; row 4 would be the seventh: scroll to 3.
    EXPECT_EQ(4, m.GetCurrentIndex());
    EXPECT_GT(m.GetBottom(), 4);
    EXPECT_LE(m.GetTopIndex(), 4);
    EXPECT_EQ(3, m.GetTopIndex());

    // A current row above the top pulls the top up to it.
    m.SetCurrentIndex(2);
    EXPECT_EQ(2, m.GetTopIndex());
}

TEST(AbstractMenuTest, FixTopEndsForACurrentRowBeyondTheList) {
    menu::TextItem a, b, c;
    ListMenu m({&a, &b, &c});
    m.SetCurrentIndex(40);
    EXPECT_LE(m.GetTopIndex(), m.GetCount());
    EXPECT_GE(m.GetTopIndex(), 0);

    // Fewer than two rows left below the top: the current row becomes the top.
    ListMenu small({&a});  // count 6
    small.SetCurrentIndex(40);
    EXPECT_EQ(6, small.GetTopIndex());
    small.SetCurrentIndex(7);
    EXPECT_EQ(6, small.GetTopIndex());
    EXPECT_EQ(6, small.GetCurrentIndex());
}

TEST(AbstractMenuTest, SelectBoxCentresTheChosenEntry) {
    ListSelectBox box({"a", "b", "c", "d", "e", "f"});
    box.SetCurrentIndex(2);
    EXPECT_EQ(0, box.GetTopIndex());
    box.SetCurrentIndex(7);
    EXPECT_EQ(5, box.GetTopIndex());
    box.FixTopSelectBox();
    EXPECT_EQ(5, box.GetTopIndex());
}

// The rows the pilot set are told by row and by item; a row past the last one the set
// holds is a fault of the menu, not a row left unmarked.
TEST(AbstractMenuTest, EditedRowsAreToldByRowAndByItemAndEndAtTheSetsLastRow) {
    std::vector<menu::TextItem> vItems(70);
    std::vector<menu::AbstractItem*> vRows;
    for (menu::TextItem& item : vItems) {
        vRows.push_back(&item);
    }
    ListMenu m(vRows);
    menu::TextItem other;
    m.MarkEdited(3);
    EXPECT_TRUE(m.IsEdited(3));
    EXPECT_EQ(3, m.RowOf(vItems[1]));
    EXPECT_TRUE(m.IsItemEdited(vItems[1]));
    EXPECT_FALSE(m.IsItemEdited(vItems[2]));
    EXPECT_EQ(-1, m.RowOf(other));
    EXPECT_FALSE(m.IsItemEdited(other));
    m.MarkEdited(menu::EditedRows::c_iRows - 1);
    EXPECT_TRUE(m.IsEdited(menu::EditedRows::c_iRows - 1));
    EXPECT_DEATH(m.MarkEdited(menu::EditedRows::c_iRows), "c_iRows");
    EXPECT_DEATH(m.IsEdited(menu::EditedRows::c_iRows), "c_iRows");
}

TEST(AbstractMenuTest, ItemEnableBitsUseTheLowFiveBitsOfTheId) {
    ListMenu m;
    EXPECT_FALSE(m.IsItemEnabled(0));
    m.EnableAllItems(true);
    for (int i = 0; i < 32; ++i) {
        EXPECT_TRUE(m.IsItemEnabled(i));
    }
    m.EnableItem(3, false);
    EXPECT_FALSE(m.IsItemEnabled(3));
    EXPECT_FALSE(m.IsItemEnabled(35));
    EXPECT_TRUE(m.IsItemEnabled(4));
    m.EnableItem(35, true);
    EXPECT_TRUE(m.IsItemEnabled(3));
}

}  // namespace
