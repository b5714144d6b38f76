/*
 * Exercises the shared behaviour of menu items through their public getters and setters. The tests
 * check that text id, enabled state and kind can each change without altering the others, and the
 * kind and editor flags each item class reports. They also check text copying into a bounded
 * buffer, stepping through edit levels, the five delimiter slots, check-box icons and the
 * select-box index offset. Items are built standalone, so none of them starts attached to a menu.
 */
#include "Common/Gui/menu/AbstractItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Gui/menu/AirspaceItem.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/FlightItem.h"
#include "Common/Gui/menu/TextParameterItem.h"
#include "Common/Gui/menu/support/MenuTestSupport.h"
#include "Common/Gui/widget/support/WidgetTestSupport.h"

namespace {

using menu::AbstractItem;

// The extreme ids 0xFFFF and 0, each paired with a different enabled state, would expose any bit
// of one value spilling into the text id, the enabled flag or the kind.
TEST(AbstractItemTest, KindTextAndEnabledShareOneWordWithoutDisturbingEachOther) {
    menu::TextItem item;
    EXPECT_EQ(menu::mitText, item.GetType());
    EXPECT_EQ(T_D_SETUP_VALUE, item.GetTextID());
    EXPECT_TRUE(item.IsEnabled());
    EXPECT_EQ(nullptr, item.GetMenu());

    item.SetText(0xFFFF);
    item.SetEnabled(false);
    EXPECT_EQ(menu::mitText, item.GetType());
    EXPECT_EQ(0xFFFF, item.GetTextID());
    EXPECT_FALSE(item.IsEnabled());

    item.SetText(0);
    item.SetEnabled(true);
    EXPECT_EQ(menu::mitText, item.GetType());
    EXPECT_EQ(0, item.GetTextID());
    EXPECT_TRUE(item.IsEnabled());
}

TEST(AbstractItemTest, EveryItemClassHasItsKindAndEditorFlags) {
    menu::TitleItem title;
    menu::EmptyItem empty;
    menu::ExitItem exitItem;
    menu::CheckBoxItem check;
    menu::SelectBoxItem select;
    menu::EditIntItem editInt;
    menu::EditFloatItem editFloat;
    menu::EditTimeItem editTime;
    menu::EditTextItem editText;
    menu::TextParameterItem parameter;
    menu::UserTextItem userText;
    menu::FlightItem flight;
    menu::AirspaceItem airspace;

    // Each row gives the kind and the three editor flags one item class is expected to report on
    // construction.
    struct Case {
        const AbstractItem* pItem;
        menu::MenuItemType eType;
        bool bDouble;
        bool bLineEditor;
        bool bNumberEditor;
    };
    const Case aCases[] = {
        {&title, menu::mitTitle, false, false, false},
        {&empty, menu::mitEmpty, false, false, false},
        {&exitItem, menu::mitExit, false, false, false},
        {&check, menu::mitCheckBox, false, false, false},
        {&select, menu::mitSelectBox, true, false, false},
        {&editInt, menu::mitEditInt, true, false, true},
        {&editFloat, menu::mitEditFloat, true, false, true},
        {&editTime, menu::mitEditTime, true, false, true},
        {&editText, menu::mitEditText, true, true, false},
        {&parameter, menu::mitEditText, true, false, false},
        {&userText, menu::mitUserText, false, false, false},
        {&flight, menu::mitFlight, true, false, false},
        {&airspace, menu::mitAirspace, true, false, false},
    };
    for (const Case& c : aCases) {
        // The trace shows only the kind, and the edit-text and text-parameter rows share
        // mitEditText, so a failure in either of those rows needs the flags to tell them apart.
        SCOPED_TRACE(static_cast<int>(c.eType));
        EXPECT_EQ(c.eType, c.pItem->GetType());
        EXPECT_EQ(c.bDouble, c.pItem->IsDoubleSize());
        EXPECT_EQ(c.bLineEditor, c.pItem->HasLineEditor());
        EXPECT_EQ(c.bNumberEditor, c.pItem->HasNumberEditor());
        // No item class reports a colour picker, and every one starts enabled.
        EXPECT_FALSE(c.pItem->HasColorPicker());
        EXPECT_TRUE(c.pItem->IsEnabled());
    }
    EXPECT_TRUE(title.IsTitle());
    EXPECT_TRUE(exitItem.IsExit());
    EXPECT_TRUE(check.IsCheckBox());
    EXPECT_TRUE(select.HasSelectBox());
    EXPECT_FALSE(editInt.HasSelectBox() || editInt.IsTitle() || editInt.IsExit() || editInt.IsCheckBox() || editInt.IsFilterSort());

    // Mode switches of the number items.
    editInt.SetMode(true);
    // SetMode(true) swaps the integer item's number editor for a line editor.
    EXPECT_TRUE(editInt.HasLineEditor());
    EXPECT_FALSE(editInt.HasNumberEditor());
    // A float item that is not editable drops both its double height and its number editor.
    editFloat.SetEditable(false);
    EXPECT_FALSE(editFloat.IsDoubleSize());
    EXPECT_FALSE(editFloat.HasNumberEditor());
    parameter.SetDoubleSize(false);
    EXPECT_FALSE(parameter.IsDoubleSize());

    // Texts and icons the items start with.
    EXPECT_EQ(T_D_SETUP_ITEM_LEVEL_1, editText.GetTextID());
    // A flight item starts with text id 0 and flight index -1.
    EXPECT_EQ(0, flight.GetTextID());
    EXPECT_EQ(-1, flight.GetFlightIndex());
    // A user-text item starts with neither a text id nor a character text, and it only reports a
    // text id once Set gives it one.
    EXPECT_EQ(AbstractItem::c_uiNoTextId, userText.GetTextID());
    EXPECT_FALSE(userText.HasTextById());
    EXPECT_EQ(nullptr, userText.GetTextAsChar());
    userText.Set(T_D_SETUP_EXIT);
    EXPECT_TRUE(userText.HasTextById());
    EXPECT_EQ(BITMAP_D_ICON_CANCEL_26_ID, title.GetIconID());
    // Passing -1 as the icon replaces the title's default icon with none.
    title.Set(T_D_SETUP_TITLE, -1);
    EXPECT_EQ(-1, title.GetIconID());
    EXPECT_FALSE(title.IsDynamic());
    EXPECT_EQ(-1, editInt.GetIconID());
}

TEST(AbstractItemTest, GetTextStaysWithinItsBuffer) {
    widgettest::RegisterResources();
    menu::TextItem item;
    item.Set(T_D_SETUP_EXIT, -1);

    touchgfx::Unicode::UnicodeChar ach[8];
    // The 0x7777 sentinel shows which units GetText actually wrote.
    std::fill(std::begin(ach), std::end(ach), 0x7777);
    // A length of 2 lets two characters and the terminator through, so ach[3] must keep the
    // sentinel.
    item.GetText(ach, 2);  // buffer of three units
    EXPECT_EQ('E', ach[0]);
    EXPECT_EQ('x', ach[1]);
    EXPECT_EQ(0, ach[2]);
    EXPECT_EQ(0x7777, ach[3]);

    item.GetText(ach, 7);
    EXPECT_EQ(4, touchgfx::Unicode::strlen(ach));

    // A user-text item without a text id gives an empty text.
    menu::UserTextItem user;
    user.GetText(ach, 7);
    EXPECT_EQ(0, ach[0]);
    // A null buffer must be tolerated without writing anything.
    item.GetText(nullptr, 7);
}

// Each SetEditActive call moves to the next level and returns true while one is left. With three
// levels, calls one to three give levels 0, 1 and 2, and the fourth returns false, ends editing
// and resets the level to 0.
TEST(AbstractItemTest, SetEditActiveWalksTheLevelsThenStops) {
    menu::EditTimeItem item;  // three levels
    ASSERT_EQ(3, item.GetLevels());
    EXPECT_TRUE(item.SetEditActive());
    EXPECT_EQ(0, item.GetCurrentLevel());
    EXPECT_TRUE(item.SetEditActive());
    EXPECT_EQ(1, item.GetCurrentLevel());
    EXPECT_TRUE(item.SetEditActive());
    EXPECT_EQ(2, item.GetCurrentLevel());
    EXPECT_FALSE(item.SetEditActive());
    EXPECT_FALSE(item.IsEditActive());
    EXPECT_EQ(0, item.GetCurrentLevel());

    // With one level, the first call starts editing and the second ends it.
    menu::EditIntItem single;  // one level: on, off
    EXPECT_TRUE(single.SetEditActive());
    EXPECT_FALSE(single.SetEditActive());

    // An edit ended from outside starts again at level 0.
    EXPECT_TRUE(item.SetEditActive());
    EXPECT_TRUE(item.SetEditActive());
    // ResetEditActive, called at level 1 here, ends editing and resets the level, so the next
    // SetEditActive starts again at level 0.
    item.ResetEditActive();
    EXPECT_FALSE(item.IsEditActive());
    EXPECT_EQ(0, item.GetCurrentLevel());
    EXPECT_TRUE(item.SetEditActive());
    EXPECT_EQ(0, item.GetCurrentLevel());
}

// All five delimiter slots start as '.', and SetDelimiters overwrites every one of them.
// SetDelimiter ignores slots 5 and -1, and reading those slots still gives '.'. The value 2 is
// stored exactly as given.
TEST(AbstractItemTest, DelimitersAreBoundedToTheirFiveGroups) {
    menu::TextItem item;
    for (int8_t i = 0; i < 5; ++i) {
        EXPECT_EQ('.', item.GetDelimiter(i));
    }
    item.SetDelimiters(':');
    item.SetDelimiter(1, 2);
    item.SetDelimiter(5, 'x');
    item.SetDelimiter(-1, 'x');
    EXPECT_EQ(':', item.GetDelimiter(0));
    EXPECT_EQ(2, item.GetDelimiter(1));
    EXPECT_EQ(':', item.GetDelimiter(4));
    EXPECT_EQ('.', item.GetDelimiter(5));
    EXPECT_EQ('.', item.GetDelimiter(-1));
}

TEST(AbstractItemTest, CheckBoxShowsCheckOrCross) {
    menu::CheckBoxItem item;
    EXPECT_FALSE(item.IsChecked());
    item.SetChecked(true);
    // The icon follows the checked state: the OK icon when checked, the cancel icon after Toggle
    // clears it.
    EXPECT_EQ(BITMAP_D_ICON_OK_32_ID, item.GetIconID());
    item.Toggle();
    EXPECT_FALSE(item.IsChecked());
    EXPECT_EQ(BITMAP_D_ICON_CANCEL_32_ID, item.GetIconID());
}

TEST(AbstractItemTest, SelectBoxItemCountsListEntriesFromRowTwo) {
    menu::SelectBoxItem item;
    // The selected row is the current entry plus 2. SetCurrentItem(0) gives row 2, and
    // SetSelectedIndex(7) gives entry 5.
    EXPECT_EQ(1, item.GetSelectedIndex());  // the empty row
    item.SetCurrentItem(0);
    EXPECT_EQ(2, item.GetSelectedIndex());
    EXPECT_EQ(0, item.GetCurrentItem());
    item.SetSelectedIndex(7);
    EXPECT_EQ(5, item.GetCurrentItem());

    // SetMenu only records the menu, and GetMenu returns that same pointer.
    menutest::ListSelectBox box({"a"});
    item.SetMenu(&box);
    EXPECT_EQ(&box, item.GetMenu());
}

}  // namespace
