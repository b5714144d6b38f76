/*
 * Drives the menu dialog frame end to end through a harness that feeds key presses and renders
 * into a pixel buffer: browsing rows, stepping whole numbers, decimals and times with an underline
 * under the current digit group, typing text with the shared line editor and character wheel,
 * select boxes, sub-menus, exits and the marks of edited rows. Assertions check model state
 * (current and top index, item values, hook counters) together with rendered pixels counted by
 * colour in the centre row's value area. Tests that change the shared unit settings restore them
 * before they end.
 */
#include "Common/Gui/dialog/AbstractDialog.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Font.hpp>

#include "Common/Gui/dialog/support/DialogTestSupport.h"
#include "Common/Gui/editor/EditorContainer.h"
#include "gui/src/menu/WidgetItem.h"
#include "support/Pixels.h"

namespace {

using dialogtest::Rgb;
using dialogtest::TestMenu;

// White is the value shown while browsing, yellow a value being edited and the underline, green
// the centre row's title.
const uint16_t c_white = Rgb(255, 255, 255);
const uint16_t c_yellow = Rgb(255, 245, 7);
const uint16_t c_green = Rgb(0, 233, 60);

// The centre row's value area on the display (row at x 30, y 125; value at 0, 27, 240, 40).
const int c_iValueX = 30;
// Row y 125 plus the value area's offset of 27.
const int c_iValueY = 152;
const int c_iValueW = 240;
const int c_iValueH = 40;

using testsupport::Narrow;

// Counts the select-handler calls and keeps the last arguments.
class SelectRecorder {
public:
    // The callback keeps this recorder's address, so it is only usable while the recorder lives.
    SelectRecorder() : m_callback(this, &SelectRecorder::OnSelect) {}
    touchgfx::GenericCallback<menu::AbstractMenu*, int>* Callback() { return &m_callback; }
    int m_iCalls = 0;
    menu::AbstractMenu* m_pMenu = nullptr;
    // Stays -1 until the first call.
    int m_iIndex = -1;

private:
    void OnSelect(menu::AbstractMenu* pMenu, int iIndex) {
        ++m_iCalls;
        m_pMenu = pMenu;
        m_iIndex = iIndex;
    }
    touchgfx::Callback<SelectRecorder, menu::AbstractMenu*, int> m_callback;
};

// A time of day in hours and minutes, stepped by hours, then minutes.
class TimeMenu : public menu::AbstractMenu {
public:
    // Two levels stepped by 3600 and 60 seconds: the value 5400 is one hour thirty and reads
    // 01:30.
    TimeMenu() {
        m_itemTime.Set(T_S_LOC_TIMEZONE, -1);
        m_itemTime.SetDelimiters(':');
        m_itemTime.SetLevels(2);
        m_itemTime.SetStep(0, 3600);
        m_itemTime.SetStep(1, 60);
        m_itemTime.SetValue(5400);
        Reset();
    }
    // Six rows, with rows 1, 4 and 5 left empty, so the time item at row 2 opens on the centre
    // row.
    int16_t GetCount() const override { return 6; }
    menu::AbstractItem* GetItem(int16_t iIndex) override {
        switch (iIndex) {
        case 0:
            return &m_itemTitle;
        case 2:
            return &m_itemTime;
        case 3:
            return &m_itemExit;
        default:
            return &m_itemEmpty;
        }
    }
    // Counts every edit notification; the time test expects 12, one hour step plus eleven minute
    // steps.
    void UpdateOnEdited() override { ++m_iEdited; }

    menu::EditTimeItem m_itemTime;
    int m_iEdited = 0;
};

class AbstractDialogTest : public ::testing::Test {
protected:
    dialog::Dialog& Frame() { return m_harness.Frame(); }
    // Row 2 of the five visible rows is the centre row, where the highlight sits while the list
    // can scroll.
    menu::WidgetItem& CentreRow() { return Frame().GetRow(2); }
    std::string CentreValue() { return Narrow(CentreRow().GetValueAch()); }
    // Pixels of colour c where the centre row's value text stands (right of its bullet).
    int ValuePixels(uint16_t c) { return m_harness.Count(c, c_iValueX + 40, c_iValueY, c_iValueW - 40, c_iValueH); }
    // Opens the test menu and moves the highlight to the row.
    void OpenAt(int16_t iRow) {
        Frame().SetDialog(&m_menu);
        // Steps down with clockwise keys from wherever the menu opened; the assertion stops the
        // helper if the row cannot be reached.
        for (int16_t i = m_menu.GetCurrentIndex(); i < iRow; ++i) {
            m_harness.Key(dialogtest::KEY_CW);
        }
        ASSERT_EQ(iRow, m_menu.GetCurrentIndex());
    }

    // Menus first: the harness (and with it any open edit) goes before them.
    TestMenu m_menu;
    dialogtest::Harness m_harness;
};

TEST_F(AbstractDialogTest, OpenAndMoveTheHighlight) {
    // The menu opens with the highlight on index 2 and the top at 0, so the title stays in row 0.
    Frame().SetDialog(&m_menu);
    m_harness.Redraw();
    m_harness.Save("menu_open");
    EXPECT_EQ(2, m_menu.GetCurrentIndex());
    EXPECT_EQ(0, m_menu.GetTopIndex());
    EXPECT_TRUE(Frame().GetMarker().isVisible());
    EXPECT_TRUE(CentreRow().IsActive());
    EXPECT_FALSE(Frame().GetRow(1).IsActive());
    EXPECT_EQ("120", CentreValue());
    EXPECT_GT(ValuePixels(c_white), 20);
    // The centre row's title is green, over the band of the current row.
    EXPECT_GT(m_harness.Count(c_green, 55, 126, 200, 30), 20);
    EXPECT_NE(Rgb(31, 51, 62), m_harness.Pixel(5, 160));

    // Down three rows: the top follows, the title stays in the first row.
    m_harness.Keys("SSS");
    // The + 0 hands EXPECT_EQ a plain value rather than a reference to the member.
    EXPECT_EQ(TestMenu::rCheck + 0, m_menu.GetCurrentIndex());
    // The top follows the highlight, 5 - 2 = 3, so the current item stays on the centre row.
    EXPECT_EQ(3, m_menu.GetTopIndex());
    EXPECT_TRUE(Frame().GetRow(0).GetPart(menu::ciText)->isVisible());
    EXPECT_EQ("Setup", Narrow(Frame().GetRow(0).GetTitleAch()));
    m_harness.Save("menu_moved");

    // The highlight stops at the exit row and at the first item: no wrap-around.
    for (int i = 0; i < 10; ++i) {
        m_harness.Key(dialogtest::KEY_CW);
    }
    EXPECT_EQ(TestMenu::rExit + 0, m_menu.GetCurrentIndex());
    // Scrolling stops once the last five items fill the rows.
    EXPECT_EQ(m_menu.GetCount() - 5, m_menu.GetTopIndex());
    EXPECT_EQ("Exit", Narrow(CentreRow().GetTitleAch()));
    m_harness.Save("menu_exit_row");
    for (int i = 0; i < 12; ++i) {
        m_harness.Key(dialogtest::KEY_CCW);
    }
    // Twelve counter-clockwise keys are more than enough, and the highlight stops where the menu
    // opened.
    EXPECT_EQ(2, m_menu.GetCurrentIndex());
    EXPECT_EQ(0, m_menu.GetTopIndex());
    // Keys pressed past either end are still taken by the dialog.
    EXPECT_EQ(0, m_harness.Unconsumed());
}

TEST_F(AbstractDialogTest, EditANumberWithTheKnob) {
    OpenAt(TestMenu::rNumber);
    // OK on a number starts a number edit: the value turns from white to yellow.
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_TRUE(Frame().IsNumberEditActive());
    EXPECT_TRUE(m_menu.m_itemNumber.IsEditActive());
    EXPECT_GT(ValuePixels(c_yellow), 20);
    EXPECT_EQ(0, ValuePixels(c_white));
    // Whole numbers have no underline.
    EXPECT_FALSE(Frame().GetUnderline().isVisible());

    // Two steps up and one down from 120 leave 130, so a step is 10 here; each step reports an
    // edit, hence 3.
    m_harness.Keys("SSW");
    EXPECT_EQ(130, m_menu.m_itemNumber.GetValue());
    EXPECT_EQ(3, m_menu.m_hooks.iEdited);
    EXPECT_EQ("130", CentreValue());
    EXPECT_GT(ValuePixels(c_yellow), 20);
    m_harness.Save("number_editing");

    // Knob 2: ten steps at once, each clamped.
    m_harness.Key(dialogtest::KEY_KNOB2_CW);
    // Ten steps of 10 from 130.
    EXPECT_EQ(230, m_menu.m_itemNumber.GetValue());
    m_menu.m_itemNumber.SetValue(480, false);
    m_harness.Key(dialogtest::KEY_KNOB2_CW);
    // Ten steps from 480 stop at 500, the top of the range.
    EXPECT_EQ(500, m_menu.m_itemNumber.GetValue());

    // A second OK ends the edit and the value turns white again.
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_FALSE(Frame().IsNumberEditActive());
    EXPECT_FALSE(m_menu.m_itemNumber.IsEditActive());
    EXPECT_EQ("500", CentreValue());
    EXPECT_GT(ValuePixels(c_white), 20);
    EXPECT_EQ(0, ValuePixels(c_yellow));
    m_harness.Save("number_confirmed");

    // Knob 2 while browsing is not the dialog's.
    m_harness.Key(dialogtest::KEY_KNOB2_CW);
    // Unconsumed counts the keys the dialog did not take.
    EXPECT_EQ(1, m_harness.Unconsumed());
}

TEST_F(AbstractDialogTest, OffAndTheMinimum) {
    // With off allowed under a minimum of 50, the value 0 is shown as off.
    m_menu.m_itemNumber.SetRange(50, 500);
    m_menu.m_itemNumber.AllowOffVal();
    m_menu.m_itemNumber.SetValue(0, false);
    OpenAt(TestMenu::rNumber);
    EXPECT_EQ("off", CentreValue());
    // One step up from off goes straight to the minimum, and one step down from 50 goes back to
    // off rather than to 40.
    m_harness.Keys("CS");
    EXPECT_EQ(50, m_menu.m_itemNumber.GetValue());
    EXPECT_EQ("50", CentreValue());
    m_harness.Key(dialogtest::KEY_CCW);
    EXPECT_EQ(0, m_menu.m_itemNumber.GetValue());
    EXPECT_EQ("off", CentreValue());
    // Cancel on a whole number being stepped acts as OK.
    m_harness.Key(dialogtest::KEY_CANCEL);
    EXPECT_FALSE(m_menu.m_itemNumber.IsEditActive());
    // The dialog itself stays open.
    EXPECT_EQ(0, m_harness.ExitCount());
}

TEST_F(AbstractDialogTest, DecimalDigitGroupsAreUnderlined) {
    OpenAt(TestMenu::rMc);
    ASSERT_EQ("2.5m/s", CentreValue());
    const touchgfx::Font* pFont = CentreRow().GetValueArea().getTypedText().getFont();
    ASSERT_NE(nullptr, pFont);
    // Sums the glyph widths of a string in the value font, so positions can be derived from the
    // right-aligned value text.
    auto width = [pFont](const char* pch) {
        int w = 0;
        for (; *pch != '\0'; ++pch) {
            w += pFont->getCharWidth(static_cast<touchgfx::UnicodeChar>(*pch));
        }
        return w;
    };

    m_harness.Key(dialogtest::KEY_OK);
    ASSERT_TRUE(Frame().GetUnderline().isVisible());
    touchgfx::Rect r = Frame().GetUnderline().getRect();
    // The text ends at the right of the value area, so it starts at c_iValueX + c_iValueW - width;
    // the underline starts one pixel in and is two pixels narrower than its group.
    EXPECT_EQ(c_iValueX + c_iValueW - width("2.5m/s") + 1, r.x);
    EXPECT_EQ(width("2") - 2, r.width);
    EXPECT_EQ(c_iValueY + c_iValueH - 5, r.y);
    // The underline is two pixels high and entirely yellow, five pixels above the bottom of the
    // value area.
    EXPECT_EQ(2 * r.width, m_harness.Count(c_yellow, r.x, r.y, r.width, 2));

    // Cancel does nothing on a decimal being stepped; Knob 2 is not taken.
    m_harness.Key(dialogtest::KEY_CANCEL);
    EXPECT_TRUE(m_menu.m_itemMc.IsEditActive());
    m_harness.Key(dialogtest::KEY_KNOB2_CW);
    EXPECT_EQ(1, m_harness.Unconsumed());

    m_harness.Key(dialogtest::KEY_CW);
    // At the first level the step is 1: 2.5 becomes 3.5.
    EXPECT_FLOAT_EQ(3.5f, m_menu.m_itemMc.GetValue());
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_EQ(1, m_menu.m_itemMc.GetCurrentLevel());
    // The second group runs to the end of the text; its unit is not underlined.
    r = Frame().GetUnderline().getRect();
    // The second group starts after the width of 3. in the text.
    EXPECT_EQ(c_iValueX + c_iValueW - width("3.5m/s") + width("3.") + 1, r.x);
    EXPECT_EQ(width("5") - 2, r.width);
    m_harness.Save("decimal_second_group");

    m_harness.Key(dialogtest::KEY_CW);
    // At the second level the step is 0.1; the tolerance absorbs float rounding.
    EXPECT_NEAR(3.6f, m_menu.m_itemMc.GetValue(), 1e-5f);
    // OK on the last level ends the edit and hides the underline.
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_FALSE(m_menu.m_itemMc.IsEditActive());
    EXPECT_FALSE(Frame().GetUnderline().isVisible());
    EXPECT_EQ("3.6m/s", CentreValue());
}

TEST_F(AbstractDialogTest, StepATimeByHoursAndMinutes) {
    TimeMenu times;
    Frame().SetDialog(&times);
    ASSERT_EQ("01:30", CentreValue());
    const touchgfx::Font* pFont = CentreRow().GetValueArea().getTypedText().getFont();
    ASSERT_NE(nullptr, pFont);
    auto width = [pFont](const char* pch) {
        int w = 0;
        for (; *pch != '\0'; ++pch) {
            w += pFont->getCharWidth(static_cast<touchgfx::UnicodeChar>(*pch));
        }
        return w;
    };

    m_harness.Key(dialogtest::KEY_OK);
    ASSERT_TRUE(Frame().GetUnderline().isVisible());
    touchgfx::Rect r = Frame().GetUnderline().getRect();
    EXPECT_EQ(c_iValueX + c_iValueW - width("01:30") + 1, r.x);
    EXPECT_EQ(width("01") - 2, r.width);
    // The hours level steps by 3600 seconds: 01:30 becomes 02:30.
    m_harness.Key(dialogtest::KEY_CW);
    EXPECT_EQ("02:30", CentreValue());

    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_EQ(1, times.m_itemTime.GetCurrentLevel());
    r = Frame().GetUnderline().getRect();
    EXPECT_EQ(c_iValueX + c_iValueW - width("02:30") + width("02:") + 1, r.x);
    EXPECT_EQ(width("30") - 2, r.width);
    m_harness.Key(dialogtest::KEY_CW);
    m_harness.Key(dialogtest::KEY_KNOB2_CW);
    // One minute step on the main knob and ten on Knob 2: 9000 + 660 = 9660, that is 02:41.
    EXPECT_EQ(9000 + 11 * 60, times.m_itemTime.GetValue());
    EXPECT_EQ("02:41", CentreValue());
    EXPECT_EQ(12, times.m_iEdited);
    m_harness.Save("time_minutes");

    // Cancel on a time being stepped acts as OK: here it ends the edit.
    m_harness.Key(dialogtest::KEY_CANCEL);
    EXPECT_FALSE(times.m_itemTime.IsEditActive());
    EXPECT_FALSE(Frame().GetUnderline().isVisible());
    EXPECT_EQ(0, m_harness.ExitCount());
    EXPECT_EQ(0, m_harness.Unconsumed());
}

TEST_F(AbstractDialogTest, UnderlineNeverNegative) {
    // Feet per minute: a one-character unit text, but three unit characters are counted.
    dialogtest::Settings().GetSystem().GetUnits().SetVario(2);
    OpenAt(TestMenu::rMc);
    ASSERT_EQ("2.5 ", CentreValue());
    m_harness.Keys("CC");
    ASSERT_EQ(1, m_menu.m_itemMc.GetCurrentLevel());
    // The computed width would fall below zero, and it is held at 0 while the height stays 2.
    EXPECT_EQ(0, Frame().GetUnderline().getRect().width);
    EXPECT_EQ(2, Frame().GetUnderline().getRect().height);
    m_harness.Keys("CC");
    // Units are shared settings, so later tests get the default back.
    dialogtest::ResetUnits();
}

TEST_F(AbstractDialogTest, TypeATextWithTheCharacterWheel) {
    OpenAt(TestMenu::rText);
    m_harness.Key(dialogtest::KEY_OK);
    edit::AbstractLineEditor* pEditor = Frame().GetLineEditor();
    // The text item uses the single text editor from EditorContainer, moved into the centre row
    // over the hidden value area, with the keyboard shown.
    ASSERT_EQ(edit::EditorContainer::GetInstance().GetEditorText(), pEditor);
    EXPECT_EQ(&CentreRow(), pEditor->getParent());
    EXPECT_TRUE(m_harness.Keyboard().isVisible());
    EXPECT_FALSE(CentreRow().GetValueArea().isVisible());
    EXPECT_EQ(CentreRow().GetValueArea().getRect(), pEditor->getRect());
    EXPECT_STREQ("ABC", pEditor->GetValue());
    EXPECT_EQ(10, pEditor->GetMaxLength());
    EXPECT_EQ(0, ValuePixels(c_white));
    EXPECT_GT(ValuePixels(c_yellow), 20);
    m_harness.Save("text_opened");

    m_harness.Key(dialogtest::KEY_CW);
    // The wheel changes the character under the cursor: A becomes B; OK then moves the cursor on.
    EXPECT_STREQ("BBC", pEditor->GetValue());
    m_harness.Key(dialogtest::KEY_OK);
    m_harness.Key(dialogtest::KEY_CCW);
    EXPECT_STREQ("BAC", pEditor->GetValue());
    m_harness.Keys("CC");
    // Two more OKs bring the cursor to position 3, where the end character stands.
    EXPECT_STREQ("BAC&", pEditor->GetValue());
    EXPECT_EQ(3, pEditor->GetPosition());
    // The cursor stands under the end character, right of the three letters.
    const touchgfx::Rect cursor = pEditor->GetCursor().getRect();
    const touchgfx::Font* pFont = pEditor->GetValueText().getTypedText().getFont();
    EXPECT_EQ(pFont->getCharWidth('&'), cursor.width);
    EXPECT_EQ(2 * cursor.width, m_harness.Count(c_yellow, c_iValueX + pEditor->getX() + cursor.x, c_iValueY + cursor.y, cursor.width, 2));
    // Nothing is reported while typing; the edit hook fires only on confirm.
    EXPECT_EQ(0, m_menu.m_hooks.iEdited);
    m_harness.Save("text_typing");

    // OK on the end character writes the text without it, detaches the editor and hides the
    // keyboard.
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_STREQ("BAC", m_menu.m_itemText.GetValue());
    EXPECT_EQ(nullptr, Frame().GetLineEditor());
    EXPECT_EQ(nullptr, pEditor->getParent());
    EXPECT_FALSE(pEditor->IsActive());
    EXPECT_FALSE(m_harness.Keyboard().isVisible());
    EXPECT_TRUE(CentreRow().GetValueArea().isVisible());
    EXPECT_EQ(1, m_menu.m_hooks.iEdited);
    EXPECT_EQ("BAC", CentreValue());
    EXPECT_GT(ValuePixels(c_white), 20);
    EXPECT_EQ(0, ValuePixels(c_yellow));
    m_harness.Save("text_confirmed");

    // The knob browses again.
    m_harness.Key(dialogtest::KEY_CW);
    EXPECT_EQ(TestMenu::rSelect + 0, m_menu.GetCurrentIndex());
    EXPECT_EQ(0, m_harness.Unconsumed());
}

TEST_F(AbstractDialogTest, PlaceholderOpensAsA) {
    m_menu.m_itemText.SetValue("N/A");
    OpenAt(TestMenu::rText);
    m_harness.Key(dialogtest::KEY_OK);
    ASSERT_NE(nullptr, Frame().GetLineEditor());
    // The stored N/A opens as A in the editor, while the item keeps N/A until the edit is
    // confirmed.
    EXPECT_STREQ("A", Frame().GetLineEditor()->GetValue());
    EXPECT_STREQ("N/A", m_menu.m_itemText.GetValue());
    m_harness.Keys("CC");
    EXPECT_EQ(nullptr, Frame().GetLineEditor());
    EXPECT_STREQ("A", m_menu.m_itemText.GetValue());
}

TEST_F(AbstractDialogTest, AnswerASelectBox) {
    OpenAt(TestMenu::rSelect);
    EXPECT_EQ("TWO", CentreValue());
    m_harness.Key(dialogtest::KEY_OK);
    // OK on the select item makes its choice list the frame's dialog, with the stored choice TWO
    // at index 3 on the centre row, so the top is 1.
    ASSERT_EQ(&m_menu.m_choice, Frame().GetDialog());
    EXPECT_EQ(3, m_menu.m_choice.GetCurrentIndex());
    EXPECT_EQ(1, m_menu.m_choice.GetTopIndex());
    m_harness.Save("select_open");

    m_harness.Key(dialogtest::KEY_CW);
    EXPECT_EQ(4, m_menu.m_choice.GetCurrentIndex());
    // OK on a choice returns to the parent, stores index 4 and marks the row edited.
    m_harness.Key(dialogtest::KEY_OK);
    ASSERT_EQ(&m_menu, Frame().GetDialog());
    EXPECT_EQ(4, m_menu.m_itemSelect.GetSelectedIndex());
    EXPECT_EQ(1, m_menu.m_hooks.iEdited);
    EXPECT_TRUE(m_menu.IsEdited(TestMenu::rSelect));
    EXPECT_EQ(1, m_menu.m_choice.m_hooks.iExit);
    EXPECT_EQ("THREE", CentreValue());
    EXPECT_GT(ValuePixels(c_white), 20);
    m_harness.Save("select_answered");

    // OK on the exit row keeps the choice and chooses nothing: the parent hears of a return.
    m_harness.Keys("CS");
    EXPECT_EQ(5, m_menu.m_choice.GetCurrentIndex());
    m_harness.Key(dialogtest::KEY_OK);
    ASSERT_EQ(&m_menu, Frame().GetDialog());
    EXPECT_EQ(4, m_menu.m_itemSelect.GetSelectedIndex());
    EXPECT_EQ(1, m_menu.m_hooks.iEdited);
    EXPECT_EQ(1, m_menu.m_hooks.iExitFromChild);
}

// The rows whose value the pilot set: a number stepped, a box switched, an entry of a list
// confirmed, the one shown included; a number opened and closed, a list left by Escape or by
// its exit row set nothing. Opening the menu again starts with none.
TEST_F(AbstractDialogTest, EveryValueSetMarksItsRowAndALeftListNone) {
    // Each case opens the row, presses the keys and says whether the row must end up marked.
    const struct {
        int16_t iRow;
        const char* pcKeys;
        bool bSet;
    } aCases[] = {
        {TestMenu::rNumber, "CSC", true},   {TestMenu::rNumber, "CC", false}, {TestMenu::rCheck, "C", true},
        {TestMenu::rSelect, "CC", true},    {TestMenu::rSelect, "CSWC", true}, {TestMenu::rSelect, "CSX", false},
        {TestMenu::rSelect, "CSSC", false},
    };
    for (const auto& c : aCases) {
        // Labels any failure with the row and key string of its case.
        SCOPED_TRACE(std::to_string(c.iRow) + " " + c.pcKeys);
        OpenAt(c.iRow);
        // Reopening the menu clears the marks left by the previous case.
        EXPECT_FALSE(m_menu.IsAnyEdited());
        // The hook count builds up over the cases, so only its growth in this case is compared.
        const int iEdited = m_menu.m_hooks.iEdited;
        m_harness.Keys(c.pcKeys);
        ASSERT_EQ(&m_menu, Frame().GetDialog());
        EXPECT_EQ(c.bSet, m_menu.IsEdited(c.iRow));
        EXPECT_EQ(c.bSet, m_menu.IsAnyEdited());
        EXPECT_EQ(c.bSet, m_menu.m_hooks.iEdited > iEdited);
    }
    OpenAt(TestMenu::rNumber);
    EXPECT_FALSE(m_menu.IsAnyEdited());
}

TEST_F(AbstractDialogTest, OpenASubMenuAndComeBack) {
    OpenAt(TestMenu::rSub);
    m_harness.Key(dialogtest::KEY_OK);
    ASSERT_EQ(&m_menu.m_sub, Frame().GetDialog());
    // Entering the sub-menu runs its enter hook once and shows its own title in row 0.
    EXPECT_EQ(1, m_menu.m_sub.m_hooks.iEnter);
    EXPECT_EQ(2, m_menu.m_sub.GetCurrentIndex());
    EXPECT_EQ("Glider", Narrow(Frame().GetRow(0).GetTitleAch()));
    m_harness.Save("submenu");

    // Down to the sub-menu's exit row and OK: the parent gets the frame back.
    m_harness.Keys("SSC");
    ASSERT_EQ(&m_menu, Frame().GetDialog());
    EXPECT_EQ(1, m_menu.m_sub.m_hooks.iExit);
    EXPECT_EQ(1, m_menu.m_hooks.iExitFromChild);
    EXPECT_EQ(TestMenu::rSub + 0, m_menu.GetCurrentIndex());
    // The parent keeps the highlight on the sub-menu row, centred.
    EXPECT_EQ(TestMenu::rSub - 2, m_menu.GetTopIndex());

    // Cancel also returns.
    m_harness.Keys("CX");
    EXPECT_EQ(&m_menu, Frame().GetDialog());
    EXPECT_EQ(2, m_menu.m_hooks.iExitFromChild);
    // Neither return raises the harness's exit count.
    EXPECT_EQ(0, m_harness.ExitCount());
}

TEST_F(AbstractDialogTest, LongFieldAfterShortFieldKeepsItsText) {
    // A three-character field first.
    m_menu.m_itemText.SetMaxLen(3);
    OpenAt(TestMenu::rText);
    m_harness.Keys("CCCC");
    ASSERT_EQ(nullptr, Frame().GetLineEditor());
    EXPECT_STREQ("ABC", m_menu.m_itemText.GetValue());

    // Three rows down from the text row reach the sub-menu row.
    m_harness.Keys("SSSC");
    ASSERT_EQ(&m_menu.m_sub, Frame().GetDialog());
    m_harness.Key(dialogtest::KEY_OK);
    ASSERT_NE(nullptr, Frame().GetLineEditor());
    EXPECT_STREQ("TWO SEAT TRAINER NO 7", Frame().GetLineEditor()->GetValue());
    // One OK per character walks through all 21 positions and confirms on the last.
    for (int i = 0; i < 21; ++i) {
        m_harness.Key(dialogtest::KEY_OK);
    }
    EXPECT_EQ(nullptr, Frame().GetLineEditor());
    EXPECT_STREQ("TWO SEAT TRAINER NO 7", m_menu.m_sub.m_itemType.GetValue());
    EXPECT_EQ(1, m_menu.m_sub.m_hooks.iEdited);
}

TEST_F(AbstractDialogTest, CancelATextEditHalfWay) {
    OpenAt(TestMenu::rText);
    // Open, change A to B and move on: the editor holds BBC.
    m_harness.Keys("CSC");
    edit::AbstractLineEditor* pEditor = Frame().GetLineEditor();
    ASSERT_NE(nullptr, pEditor);
    ASSERT_STREQ("BBC", pEditor->GetValue());

    // Cancel abandons the text: the item keeps ABC, nothing is reported and the editor is
    // detached.
    m_harness.Key(dialogtest::KEY_CANCEL);
    EXPECT_EQ(1, m_harness.ExitCount());
    EXPECT_STREQ("ABC", m_menu.m_itemText.GetValue());
    EXPECT_EQ(0, m_menu.m_hooks.iEdited);
    EXPECT_EQ(nullptr, Frame().GetLineEditor());
    EXPECT_EQ(nullptr, pEditor->getParent());
    EXPECT_FALSE(pEditor->IsActive());
    EXPECT_FALSE(m_harness.Keyboard().isVisible());
    EXPECT_TRUE(CentreRow().GetValueArea().isVisible());
    m_harness.Save("text_cancelled");

    // The knob and OK reach the dialog again, not the wheel.
    m_harness.Key(dialogtest::KEY_CW);
    EXPECT_EQ(TestMenu::rSelect + 0, m_menu.GetCurrentIndex());
    EXPECT_STREQ("ABC", m_menu.m_itemText.GetValue());
}

TEST_F(AbstractDialogTest, LongOkEndsEveryEdit) {
    // A line editor open in the sub-menu.
    OpenAt(TestMenu::rSub);
    m_harness.Keys("CC");
    ASSERT_NE(nullptr, Frame().GetLineEditor());
    edit::AbstractLineEditor* pEditor = Frame().GetLineEditor();
    // A long OK closes the editor without writing and leaves the sub-menu and the menu, raising
    // the exit count to two.
    m_harness.Key(dialogtest::KEY_LONG_OK);
    EXPECT_EQ(nullptr, Frame().GetLineEditor());
    EXPECT_EQ(nullptr, pEditor->getParent());
    EXPECT_FALSE(m_harness.Keyboard().isVisible());
    EXPECT_STREQ("TWO SEAT TRAINER NO 7", m_menu.m_sub.m_itemType.GetValue());
    EXPECT_EQ(&m_menu, Frame().GetDialog());
    EXPECT_EQ(2, m_harness.ExitCount());
    // The editor is left in none of the five rows.
    for (int r = 0; r < 5; ++r) {
        EXPECT_FALSE(Frame().GetRow(r).contains(*pEditor)) << r;
    }

    // A decimal being stepped.
    OpenAt(TestMenu::rMc);
    m_harness.Keys("CS");
    ASSERT_TRUE(Frame().GetUnderline().isVisible());
    // A long OK also ends a stepped decimal, resets its level to 0 and leaves no yellow anywhere
    // on the 320 by 320 screen.
    m_harness.Key(dialogtest::KEY_LONG_OK);
    EXPECT_FALSE(Frame().GetUnderline().isVisible());
    EXPECT_FALSE(Frame().IsNumberEditActive());
    EXPECT_FALSE(m_menu.m_itemMc.IsEditActive());
    EXPECT_EQ(0, m_menu.m_itemMc.GetCurrentLevel());
    m_harness.Save("long_ok_after_decimal");
    EXPECT_EQ(0, m_harness.Count(c_yellow, 0, 0, 320, 320));
}

TEST_F(AbstractDialogTest, UserUnitsStoredInSiWithoutDrift) {
    dialogtest::Settings().GetSystem().GetUnits().SetAltitude(1);  // feet
    m_menu.m_fAltitudeSi = 1000.0f;
    float fFirst = 0.0f;
    for (int iPass = 0; iPass < 4; ++iPass) {
        OpenAt(TestMenu::rAltitude);
        // 1000 metres shown in feet is 3281.
        EXPECT_EQ(3281, m_menu.m_itemAltitude.GetValue());
        m_harness.Key(dialogtest::KEY_OK);
        edit::AbstractLineEditor* pEditor = Frame().GetLineEditor();
        ASSERT_NE(nullptr, pEditor);
        EXPECT_STREQ("03281", pEditor->GetValue());
        EXPECT_EQ(0x2614, pEditor->GetSuffix()[0]);  // the feet glyph
        EXPECT_TRUE(pEditor->GetSuffixText().isVisible());
        if (iPass == 0) {
            m_harness.Save("altitude_feet_open");
        }
        // Confirmed unchanged: five OKs through the five digits.
        m_harness.Keys("CCCCC");
        ASSERT_EQ(nullptr, Frame().GetLineEditor());
        EXPECT_EQ(3281, m_menu.m_itemAltitude.GetValue());
        EXPECT_EQ("03281ft", CentreValue());
        if (iPass == 0) {
            fFirst = m_menu.m_fAltitudeSi;
            // The first pass may move the value by up to half a foot, 0.5 * 0.3048 = 0.1524 m.
            EXPECT_NEAR(1000.0f, fFirst, 0.1524f);
        } else {
            // Later passes must give exactly the same value, so repeated round trips do not drift.
            EXPECT_EQ(fFirst, m_menu.m_fAltitudeSi) << "pass " << iPass;
        }
        m_harness.Key(dialogtest::KEY_LONG_OK);
    }
    dialogtest::ResetUnits();
}

TEST_F(AbstractDialogTest, OkOnADisabledItemChangesNothing) {
    m_menu.m_itemCheck.SetEnabled(false);
    OpenAt(TestMenu::rCheck);
    // OK on a disabled check box neither toggles it nor reports an edit.
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_FALSE(m_menu.m_itemCheck.IsChecked());
    EXPECT_EQ(0, m_menu.m_hooks.iEdited);
    m_menu.m_itemCheck.SetEnabled(true);
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_TRUE(m_menu.m_itemCheck.IsChecked());
    EXPECT_EQ(1, m_menu.m_hooks.iEdited);
}

TEST_F(AbstractDialogTest, SelectHandlerThenExit) {
    dialogtest::ListMenu list(3);
    SelectRecorder recorder;
    list.m_bNeedsExit = true;
    Frame().SetSelectHandler(recorder.Callback());
    Frame().SetDialog(&list);
    // Down to index 3 and OK: the list's select hook runs, then the frame's handler with the list
    // and the index, then the exit.
    m_harness.Keys("SC");
    EXPECT_EQ(1, list.m_hooks.iSelected);
    EXPECT_EQ(1, recorder.m_iCalls);
    EXPECT_EQ(&list, recorder.m_pMenu);
    EXPECT_EQ(3, recorder.m_iIndex);
    EXPECT_EQ(1, list.m_hooks.iExit);
    EXPECT_EQ(1, m_harness.ExitCount());
    // The recorder is local, so the frame must not keep its callback after the test.
    Frame().SetSelectHandler(nullptr);
}

TEST_F(AbstractDialogTest, ChainOfMenusClosesAtOnce) {
    dialogtest::ListMenu a(2);
    dialogtest::ListMenu b(2);
    dialogtest::ListMenu c(2);
    a.Item(0).SetMenu(&b);
    b.Item(0).SetMenu(&c);
    b.SetParent(&a);
    c.SetParent(&b);
    a.m_bNeedsExit = true;
    b.m_bNeedsExit = true;
    Frame().SetDialog(&a);
    // OK twice follows item 0 from a into b and from b into c.
    m_harness.Keys("CC");
    ASSERT_EQ(&c, Frame().GetDialog());
    EXPECT_EQ(1, c.m_hooks.iEnter);
    // One Cancel in c returns through b to a, each parent hearing of its child's return once.
    m_harness.Key(dialogtest::KEY_CANCEL);
    EXPECT_EQ(1, b.m_hooks.iExitFromChild);
    EXPECT_EQ(1, a.m_hooks.iExitFromChild);
    EXPECT_EQ(1, m_harness.ExitCount());
    EXPECT_EQ(&a, Frame().GetDialog());
}

TEST_F(AbstractDialogTest, StoredChoiceOutsideTheListIsBounded) {
    // Stored indices that no choice matches, 0 included, as the empty value shows.
    for (int16_t iStored : {int16_t(9), int16_t(-3), int16_t(0)}) {
        m_menu.m_itemSelect.SetSelectedIndex(iStored);
        OpenAt(TestMenu::rSelect);
        EXPECT_EQ("", CentreValue()) << iStored;
        EXPECT_EQ(0, ValuePixels(c_white));
        m_harness.Key(dialogtest::KEY_OK);
        ASSERT_EQ(&m_menu.m_choice, Frame().GetDialog());
        const int16_t iCurrent = m_menu.m_choice.GetCurrentIndex();
        // The choice list opens with its highlight moved into the list, between index 2 and count
        // - 3.
        EXPECT_GE(iCurrent, 2);
        EXPECT_LE(iCurrent, m_menu.m_choice.GetCount() - 3);
        m_harness.Keys("SSWW");
        m_harness.Save("select_out_of_list");
        // Leaving with a long OK chooses nothing.
        m_harness.Key(dialogtest::KEY_LONG_OK);
        // Left without a choice: the stored value is kept.
        EXPECT_EQ(iStored, m_menu.m_itemSelect.GetSelectedIndex());
    }
}

TEST_F(AbstractDialogTest, SelectBoxUnderAPlainItemWritesNothing) {
    dialogtest::ListMenu parent(2);
    dialogtest::ChoiceBox box({"RED", "GREEN"});
    box.SetParent(&parent);
    Frame().SetDialog(&parent);
    Frame().SetDialog(&box);
    // OK on the box returns to a parent whose current item is plain text, which stays as it was.
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_EQ(&parent, Frame().GetDialog());
    EXPECT_EQ(1, parent.m_hooks.iExitFromChild);
    EXPECT_EQ(menu::mitText, parent.GetCurrentItem()->GetType());
}

TEST_F(AbstractDialogTest, EmptyMenusStayBounded) {
    dialogtest::ListMenu empty(0);
    Frame().SetDialog(&empty);
    // Keys on an empty list keep the highlight at 2 and the top at 0.
    m_harness.Keys("SSWWS");
    EXPECT_EQ(2, empty.GetCurrentIndex());
    EXPECT_EQ(0, empty.GetTopIndex());
    m_harness.Save("menu_empty");
    m_harness.Key(dialogtest::KEY_OK);
    EXPECT_EQ(1, m_harness.ExitCount());

    dialogtest::NullMenu none;
    Frame().SetDialog(&none);
    // A menu with no items takes every key, shows no part in any row and exits once.
    m_harness.Keys("SWCXK");
    EXPECT_EQ(2, none.GetCurrentIndex());
    for (int r = 0; r < 5; ++r) {
        // Each part is one bit, so shifting walks every part from ciIcon1 up to ciLast.
        for (uint32_t uiBit = menu::ciIcon1; uiBit < menu::ciLast; uiBit <<= 1) {
            EXPECT_FALSE(Frame().GetRow(r).GetPart(uiBit)->isVisible()) << r << " " << uiBit;
        }
    }
    EXPECT_EQ(2, m_harness.ExitCount());
}

TEST_F(AbstractDialogTest, OverLongTextIsCutToItsFields) {
    const char* pch40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ";
    m_menu.m_itemText.SetMaxLen(35);
    m_menu.m_itemText.SetValue(pch40);
    OpenAt(TestMenu::rText);
    // The row shows only 20 characters and the editor 30, though the item allows 35.
    EXPECT_EQ(20u, CentreValue().size());
    m_harness.Key(dialogtest::KEY_OK);
    ASSERT_NE(nullptr, Frame().GetLineEditor());
    EXPECT_EQ(30u, std::strlen(Frame().GetLineEditor()->GetValue()));
    m_harness.Save("text_over_long");
    // One OK per character confirms the 30 shown in the editor, and only those are stored.
    for (int i = 0; i < 30; ++i) {
        m_harness.Key(dialogtest::KEY_OK);
    }
    EXPECT_EQ(nullptr, Frame().GetLineEditor());
    EXPECT_EQ(std::string(pch40, 30), m_menu.m_itemText.GetValue());
}

}  // namespace
