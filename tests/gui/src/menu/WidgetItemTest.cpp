/*
 * Tests the menu row widget. They check which of its parts (title, icons, values, colour circle) a
 * row shows for each item kind, and how it formats and cuts numbers, times, texts and select-box
 * entries to the field. They also check how icon size, layout and value colour follow the row's
 * distance from the centre and its active or editing state, and how rows cope with missing or
 * out-of-range data. WidgetItemTest checks the state of a lone row. RenderedRowsTest lays out five
 * rows as a menu shows them on a headless display and counts pixel colours to check what is
 * actually drawn. The shared settings and hub are reset around each test, so unit and language
 * changes do not leak between tests.
 */
#include "gui/src/menu/WidgetItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Color.hpp>
#include <touchgfx/Texts.hpp>
#include <touchgfx/widgets/Box.hpp>

#include "Common/Gui/menu/AirspaceItem.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/FlightItem.h"
#include "Common/Gui/menu/TextParameterItem.h"
#include "Common/Gui/menu/support/MenuTestSupport.h"
#include "Common/Gui/widget/support/WidgetTestSupport.h"
#include "gui/support/TextInk.h"
#include "simulator/SimpleLogger.h"
#include "support/Pixels.h"

namespace {

using touchgfx::Unicode;
using widgettest::Rgb;

// ciLast - 1 sets every bit below ciLast. The test that shows all parts expects exactly this mask
// back from ShownParts, so the mask covers every part bit of the row.
const uint32_t c_uiAllParts = menu::ciLast - 1;

using testsupport::Narrow;

// Visible parts of the row as a ContainerItem mask.
uint32_t ShownParts(const menu::WidgetItem& row) {
    // Bit i is set when the part for flag 1u << i is visible. The result can therefore be compared
    // directly with combinations of the ci flags, such as ciText | ciIcon1.
    uint32_t uiMask = 0;
    for (int i = 0; i < menu::WidgetItem::c_iParts; ++i) {
        if (row.GetPart(1u << i)->isVisible()) {
            uiMask |= 1u << i;
        }
    }
    return uiMask;
}

class WidgetItemTest : public testing::Test {
protected:
    // Hub() creates the shared objects, Reset() clears what earlier tests changed, and the row
    // gets the 80-pixel single height that the height test starts from.
    void SetUp() override {
        widgettest::Hub();
        widgettest::Reset();
        widgettest::RegisterResources();
        m_row.SetSize(290, 80);
    }
    void TearDown() override {
        // The flight test points the hub at a local logbook array that dies with that test, so the
        // pointer is cleared here.
        widgettest::Hub().SetSimpleLogbookItem(nullptr);
        widgettest::Reset();
    }

    std::string Value() const { return Narrow(m_row.GetValueAch()); }
    std::string Title() const { return Narrow(m_row.GetTitleAch()); }

    menu::WidgetItem m_row;
};

TEST_F(WidgetItemTest, NewRowAndEmptyRowsShowNothing) {
    EXPECT_EQ(0u, ShownParts(m_row));
    EXPECT_FALSE(m_row.IsTitle());
    EXPECT_FALSE(m_row.IsActive());

    menu::EditIntItem item;
    m_row.SetItem(&item);
    // EditIntItem serves as a kind that shows something, so the checks that follow prove that each
    // later call hides the parts again.
    ASSERT_NE(0u, ShownParts(m_row));
    m_row.SetItem(nullptr);
    EXPECT_EQ(0u, ShownParts(m_row));
    menu::EmptyItem empty;
    m_row.SetItem(&item);
    m_row.SetItem(&empty);
    EXPECT_EQ(0u, ShownParts(m_row));

    // Kinds that show nothing here hide what the previous item showed.
    menu::AirspaceItem airspace;
    m_row.SetItem(&item);
    m_row.SetItem(&airspace);
    EXPECT_EQ(0u, ShownParts(m_row));
    // Show makes parts visible without an item change. SetEmptyItem must hide them again.
    m_row.Show(c_uiAllParts);
    EXPECT_EQ(c_uiAllParts, ShownParts(m_row));
    m_row.SetEmptyItem();
    EXPECT_EQ(0u, ShownParts(m_row));
}

TEST_F(WidgetItemTest, DoubleSizeItemsMakeTheRowTwoRowsHigh) {
    menu::EditIntItem dbl;
    menu::TextItem single;
    m_row.SetItem(&single);
    EXPECT_EQ(80, m_row.getHeight());
    m_row.SetItem(&dbl);
    // The item kind alone changes the height: 80 from SetUp becomes 160.
    EXPECT_EQ(160, m_row.getHeight());
}

TEST_F(WidgetItemTest, WholeNumbersArePaddedSignedAndFollowedByTheirUnit) {
    struct Case {
        int32_t iVal;
        int iDigits;
        model::UnitCategory eUC;
        bool bPlus;
        bool bDefaultUnit;
        const char* pchOut;
    };
    // Fields per case are value, minimum digits, unit, plus flag, default-unit flag and expected
    // text. With 3 digits, 7 becomes "007", or "+007" with the plus flag. Zero gets no plus sign,
    // and -5 becomes "-05". With a unit the plus sign is dropped. The 40-digit case ends at 20
    // characters.
    const Case aCases[] = {
        {7, 3, model::ucNoUnit, false, false, "007"},
        {7, 3, model::ucNoUnit, true, false, "+007"},
        {0, 3, model::ucNoUnit, true, false, "000"},
        {-5, 3, model::ucNoUnit, true, false, "-05"},
        {7, 3, model::ucAltitude, false, false, "007m"},
        {7, 3, model::ucAltitude, true, false, "007m"},  // no plus sign with a unit
        {1500, 0, model::ucAltitude, false, false, "1500m"},
        {12, 0, model::ucVario, false, true, "12m/s"},
        {123456, 40, model::ucNoUnit, false, false, "00000000000000123456"},  // cut to the value
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pchOut);
        Unicode::UnicodeChar ach[menu::WidgetItem::c_iTextLen + 1];
        menu::WidgetItem::PrepareInt(ach, menu::WidgetItem::c_iTextLen, c.iVal, c.iDigits, c.eUC, -1, c.bPlus, c.bDefaultUnit);
        EXPECT_EQ(c.pchOut, Narrow(ach));
    }

    // Unit texts are Latin-1: the degree sign is widened, not sign-extended.
    Unicode::UnicodeChar ach[menu::WidgetItem::c_iTextLen + 1];
    menu::WidgetItem::PrepareInt(ach, menu::WidgetItem::c_iTextLen, 21, 0, model::ucTemperature, -1, false, false);
    EXPECT_EQ('2', ach[0]);
    // "21" fills ach[0] and ach[1], so the unit text starts at ach[2]. A value of 0x00B0 there,
    // not a sign-extended negative one, shows that the byte was widened as unsigned.
    EXPECT_EQ(0x00B0, ach[2]);
    EXPECT_EQ('C', ach[3]);

    // A user unit: feet.
    widgettest::Settings().GetSystem().GetUnits().SetAltitude(1);
    menu::WidgetItem::PrepareInt(ach, menu::WidgetItem::c_iTextLen, 300, 0, model::ucAltitude, -1, false, false);
    EXPECT_EQ("300ft", Narrow(ach));
    menu::WidgetItem::PrepareInt(ach, menu::WidgetItem::c_iTextLen, 300, 0, model::ucAltitude, -1, false, true);
    EXPECT_EQ("300m", Narrow(ach));
}

TEST_F(WidgetItemTest, NumberRowsShowOffOrTheirValue) {
    menu::EditIntItem integer;
    integer.SetRange(10, 100);
    integer.AllowOffVal();
    integer.SetDigits(3);
    m_row.SetItem(&integer);
    // The item is handed to the row again after each change, because SetItem is what refreshes the
    // row's texts.
    EXPECT_EQ("off", Value());
    integer.SetValue(7, true);
    m_row.SetItem(&integer);
    EXPECT_EQ("007", Value());
    // Number rows show the title, the second icon and the first value.
    EXPECT_EQ(static_cast<uint32_t>(menu::ciText | menu::ciIcon2 | menu::ciValue1), ShownParts(m_row));

    menu::EditFloatItem decimal;
    decimal.SetRange(0.0f, 5.0f);
    decimal.SetDecimals(1);
    decimal.SetUnitCategory(model::ucVario);
    decimal.SetValue(2.5f);
    m_row.SetItem(&decimal);
    EXPECT_EQ("2.5m/s", Value());
    decimal.AllowOffVal();
    decimal.SetValue(0.0f);
    m_row.SetItem(&decimal);
    // Once off is allowed, a float value of 0.0 shows as "off" instead of "0.0m/s".
    EXPECT_EQ("off", Value());

    menu::EditTimeItem time;
    time.SetValue(3723);
    m_row.SetItem(&time);
    // 3723 s is 1 h 2 min 3 s. The default format shows hours and minutes, and SetFormat(true)
    // adds the seconds.
    EXPECT_EQ("01:02", Value());
    time.SetFormat(true);
    m_row.SetItem(&time);
    EXPECT_EQ("01:02:03", Value());
}

TEST_F(WidgetItemTest, TextsLongerThanTheirFieldsAreCut) {
    menu::EditTextItem text;
    text.Set(T_D_SETUP_EXIT, -1);
    text.SetValue("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    m_row.SetItem(&text);
    // The 36 characters are cut to the first 20.
    EXPECT_EQ("ABCDEFGHIJKLMNOPQRST", Value());
    EXPECT_EQ("Exit", Title());

    // Characters of the item are never read as a format.
    text.SetValue("%s%n%d%%");
    m_row.SetItem(&text);
    EXPECT_EQ("%s%n%d%%", Value());

    menu::UserTextItem user;
    const std::string sLong(30, 'u');
    user.SetCharText(sLong.c_str());
    m_row.SetItem(&user);
    // A user text row keeps 19 characters, one fewer than the 20 of an edit text row.
    EXPECT_EQ(std::string(19, 'u'), Value());
    // A value that needs the whole line hides the bullet it would run into.
    EXPECT_EQ(static_cast<uint32_t>(menu::ciValue1), ShownParts(m_row));

    // No characters at all: an empty value.
    user.SetCharText(nullptr);
    m_row.SetItem(&user);
    EXPECT_EQ("", Value());

    user.Set(T_D_SETUP_EXIT);
    m_row.SetItem(&user);
    // Once a text id is set, the user row shows that translated text as its value.
    EXPECT_EQ("Exit", Value());
}

TEST_F(WidgetItemTest, SelectBoxRowsShowTheChosenEntryOrABlank) {
    // The third entry has 30 characters, which the row cuts to 20 like any other value.
    menutest::ListSelectBox box({"English", "Deutsch", std::string(30, 'L')});
    menu::SelectBoxItem item;
    item.SetMenu(&box);

    item.SetCurrentItem(1);
    m_row.SetItem(&item);
    EXPECT_EQ("Deutsch", Value());
    item.SetCurrentItem(2);
    m_row.SetItem(&item);
    EXPECT_EQ(std::string(20, 'L'), Value());

    // Stored choices outside the list, the empty row of a new item, and an entry text
    // that is missing altogether: a blank value, and the choice stays.
    for (int16_t iSel : {int16_t(1), int16_t(-7), int16_t(5), int16_t(300)}) {
        SCOPED_TRACE(iSel);
        item.SetSelectedIndex(iSel);
        m_row.SetItem(&item);
        EXPECT_EQ("", Value());
        EXPECT_EQ(iSel, item.GetSelectedIndex());
        // The same index is checked again with the box returning no text at all for the entry. The
        // row must still show a blank value.
        box.m_bNullForMissing = true;
        m_row.SetItem(&item);
        EXPECT_EQ("", Value());
        box.m_bNullForMissing = false;
    }

    // A list without entries.
    menutest::ListSelectBox none;
    item.SetMenu(&none);
    item.SetCurrentItem(0);
    m_row.SetItem(&item);
    EXPECT_EQ("", Value());
}

TEST_F(WidgetItemTest, IconsShrinkWithTheDistanceFromTheCentreRow) {
    menu::TextItem item;
    item.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_OK_32_ID);
    struct Case {
        int8_t iLevel;
        touchgfx::BitmapId uiId;
        int16_t iSize;
    };
    // Level 0 uses the 32-pixel bitmap and levels ±1 the 26-pixel one. Levels ±2 use the bitmap
    // named 21, whose image is 20 pixels wide.
    const Case aCases[] = {
        {0, BITMAP_D_ICON_OK_32_ID, 32}, {-1, BITMAP_D_ICON_OK_26_ID, 26}, {1, BITMAP_D_ICON_OK_26_ID, 26},
        {-2, BITMAP_D_ICON_OK_21_ID, 20}, {2, BITMAP_D_ICON_OK_21_ID, 20},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(static_cast<int>(c.iLevel));
        item.SetIndentLevel(c.iLevel);
        m_row.SetItem(&item);
        m_row.SetActive(false, false);
        EXPECT_EQ(c.uiId, m_row.GetIcon(0).getBitmapId());
        EXPECT_EQ(c.iSize, m_row.GetIcon(0).getWidth());
        // A plain text row with an icon shows only the title and the first icon.
        EXPECT_EQ(static_cast<uint32_t>(menu::ciText | menu::ciIcon1), ShownParts(m_row));
    }

    // No icon: the title alone.
    item.Set(T_D_SETUP_EXIT, -1);
    item.SetIndentLevel(0);
    m_row.SetItem(&item);
    EXPECT_EQ(static_cast<uint32_t>(menu::ciText), ShownParts(m_row));

    // Check boxes take the same sizes of the check or cross.
    menu::CheckBoxItem check;
    check.SetChecked(true);
    check.SetIndentLevel(-2);
    m_row.SetItem(&check);
    // The check mark at level -2 uses the same bitmap as the OK icon at that level. A check row
    // also shows the second icon.
    EXPECT_EQ(BITMAP_D_ICON_OK_21_ID, m_row.GetIcon(0).getBitmapId());
    EXPECT_EQ(static_cast<uint32_t>(menu::ciIcon1 | menu::ciText | menu::ciIcon2), ShownParts(m_row));
}

TEST_F(WidgetItemTest, OnlyTheCurrentRowColoursItsValue) {
    const touchgfx::colortype white = touchgfx::Color::getColorFrom24BitRGB(255, 255, 255);
    const touchgfx::colortype yellow = touchgfx::Color::getColorFrom24BitRGB(255, 245, 7);
    const touchgfx::colortype disabled = touchgfx::Color::getColorFrom24BitRGB(33, 157, 255);
    // These are the two colours a value can take below: GetColor(true) gives white and
    // GetColor(false) gives yellow.
    EXPECT_EQ(white, m_row.GetColor(true));
    EXPECT_EQ(yellow, m_row.GetColor(false));
    EXPECT_EQ(disabled, m_row.GetDisabledColor());

    menu::EditIntItem item;
    m_row.SetItem(&item);
    // Current and being edited gives yellow. Current and not edited, at the next step, gives
    // white.
    m_row.SetActive(true, true);
    EXPECT_EQ(yellow, m_row.GetValueArea().getColor());
    m_row.SetItem(&item);
    m_row.SetActive(true, false);
    EXPECT_EQ(white, m_row.GetValueArea().getColor());

    item.SetEnabled(false);
    m_row.SetItem(&item);
    // A disabled item stays white while its row is not current, and turns blue only when the row
    // becomes current.
    m_row.SetActive(false, false);
    EXPECT_EQ(white, m_row.GetValueArea().getColor());
    m_row.SetActive(true, true);
    EXPECT_EQ(disabled, m_row.GetValueArea().getColor());

    // RepaintNumberEditor switches the value colour between yellow and white directly, without
    // another SetActive.
    m_row.RepaintNumberEditor(true);
    EXPECT_EQ(yellow, m_row.GetValueArea().getColor());
    m_row.RepaintNumberEditor(false);
    EXPECT_EQ(white, m_row.GetValueArea().getColor());
}

TEST_F(WidgetItemTest, ALineEditorKeepsTheValueHidden) {
    menu::EditTextItem item;
    item.SetValue("ABC");
    m_row.SetItem(&item);
    ASSERT_TRUE(m_row.GetValueArea().isVisible());
    // While the editor is active, the value area stays hidden even when Show or SetItem would
    // reveal it. After ActivateEditor(false) it shows again, and a SetItem after Show(0) makes it
    // visible.
    m_row.ActivateEditor(true);
    EXPECT_FALSE(m_row.GetValueArea().isVisible());
    m_row.Show(c_uiAllParts);
    EXPECT_FALSE(m_row.GetValueArea().isVisible());
    m_row.SetItem(&item);
    EXPECT_FALSE(m_row.GetValueArea().isVisible());
    m_row.ActivateEditor(false);
    EXPECT_TRUE(m_row.GetValueArea().isVisible());
    m_row.Show(0);
    m_row.SetItem(&item);
    EXPECT_TRUE(m_row.GetValueArea().isVisible());
}

TEST_F(WidgetItemTest, ValueAreaFollowsTheLevel) {
    menu::EditIntItem item;
    struct Case {
        int8_t iLevel;
        touchgfx::Rect value;
        int16_t iTitleY;
    };
    // Level 0 gets a 240 x 40 value box at y 27, with the title at y 1. Levels ±1 get 150 x 20
    // boxes indented by 40 pixels, at y 17 above the centre and y 24 below it. Levels ±2 are
    // indented by 75 pixels at y 15.
    const Case aCases[] = {
        {0, touchgfx::Rect(0, 27, 240, 40), 1},   {-1, touchgfx::Rect(40, 17, 150, 20), 0},
        {1, touchgfx::Rect(40, 24, 150, 20), 7},  {-2, touchgfx::Rect(75, 15, 150, 20), 4},
        {2, touchgfx::Rect(75, 15, 150, 20), 4},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(static_cast<int>(c.iLevel));
        item.SetIndentLevel(c.iLevel);
        m_row.SetItem(&item);
        const touchgfx::Rect& r = m_row.GetValueArea().getRect();
        EXPECT_EQ(c.value.x, r.x);
        EXPECT_EQ(c.value.y, r.y);
        EXPECT_EQ(c.value.width, r.width);
        EXPECT_EQ(c.value.height, r.height);
        EXPECT_EQ(c.iTitleY, m_row.GetTitleArea().getY());
    }
}

TEST_F(WidgetItemTest, FlightRowsShowDateTimesAndDuration) {
    SimpleLogbookItem aLog[model::SimpleLogger::c_uiItems] = {};
    // Take-off at 23:00 on 15 July 2024 with a 2 h 30 min flight. The landing shows as 01:30, past
    // midnight, and the duration as 02:30 in the third value.
    aLog[1].iTakeoffDate = static_cast<int32_t>(common::JulianDay::Create(2024, 7, 15));
    aLog[1].uiTakeoffTime = 23 * 3600;
    aLog[1].uiDuration = 2 * 3600 + 30 * 60;
    widgettest::Hub().SetSimpleLogbookItem(aLog);

    menu::FlightItem item;
    item.SetFlightIndex(1);
    m_row.SetItem(&item);
    EXPECT_EQ("15.07.2024", Title());
    EXPECT_EQ("23:00 - 01:30", Value());
    EXPECT_EQ("02:30", Narrow(m_row.GetValue3Ach()));
    EXPECT_EQ(static_cast<uint32_t>(menu::ciText | menu::ciIcon2 | menu::ciValue1 | menu::ciValue2 | menu::ciValue3),
              ShownParts(m_row));

    item.SetIndentLevel(1);
    m_row.SetItem(&item);
    EXPECT_EQ(static_cast<uint32_t>(menu::ciText | menu::ciIcon2), ShownParts(m_row));
    // At level 1 only the title and the second icon remain, with the title at y 4 + 3 + 8 = 15.
    EXPECT_EQ(4 + 3 + 8, m_row.GetTitleArea().getY());

    // No such flight, or no logbook: nothing.
    for (int16_t iIndex : {int16_t(-1), int16_t(50), int16_t(3000)}) {
        item.SetFlightIndex(iIndex);
        m_row.SetItem(&item);
        EXPECT_EQ(0u, ShownParts(m_row));
    }
    // Without any logbook pointer, even a valid index shows nothing.
    widgettest::Hub().SetSimpleLogbookItem(nullptr);
    item.SetFlightIndex(1);
    m_row.SetItem(&item);
    EXPECT_EQ(0u, ShownParts(m_row));
}

// An item of a kind that no item class of the system has.
class KindItem : public menu::AbstractItem {
public:
    explicit KindItem(menu::MenuItemType eType) { SetType(eType); }
};

TEST_F(WidgetItemTest, ColourRowsShowTheSampleOnlyInTheCentre) {
    KindItem item(menu::mitColorSelect);
    m_row.SetItem(&item);
    // A colour row in the centre adds the colour circle to its title, icon and value, and its
    // value text is empty.
    EXPECT_EQ(static_cast<uint32_t>(menu::ciText | menu::ciIcon2 | menu::ciValue1 | menu::ciCircle1), ShownParts(m_row));
    EXPECT_EQ("", Value());
    item.SetIndentLevel(-1);
    m_row.SetItem(&item);
    // Away from the centre the colour circle is not shown.
    EXPECT_EQ(static_cast<uint32_t>(menu::ciText | menu::ciIcon2 | menu::ciValue1), ShownParts(m_row));
}

#ifndef NDEBUG
// Built only in debug builds. The row stops the program on types it has no renderer for, and "1 ==
// 0" is the text of the failed assertion.
TEST(WidgetItemDeathTest, KindsWithoutARendererStopTheProgram) {
    // In the threadsafe style each death statement runs in a freshly started copy of the test
    // program instead of a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    widgettest::RegisterResources();
    for (menu::MenuItemType e : {menu::mitInvalid, menu::mitWaypoint, menu::mitFileSelect}) {
        KindItem item(e);
        menu::WidgetItem row;
        EXPECT_DEATH(row.SetItem(&item), "1 == 0");
    }
}
#endif

// --------------------------------------------------------------------------------------
// Rows on the display: five rows of 80, 45, 70, 45 and 80 pixels from the top, 30 px in,
// the title pinned in the first row and the current row in the middle.

class RenderedRowsTest : public WidgetItemTest {
protected:
    static constexpr int c_iX = 30;
    static constexpr int c_aiHeight[5] = {80, 45, 70, 45, 80};
    // 125 pixels: the centre row starts below the 80- and 45-pixel rows.
    static constexpr int c_iCentreY = 80 + 45;

    // The background has the colour that Drawn() treats as empty. The rows go on top of it, 30
    // pixels in from the left.
    void SetUp() override {
        WidgetItemTest::SetUp();
        m_background.setPosition(0, 0, 320, 320);
        m_background.setColor(touchgfx::Color::getColorFrom24BitRGB(31, 51, 62));
        m_display.Add(m_background);
        for (menu::WidgetItem& row : m_aRows) {
            row.SetSize(320 - c_iX, 80);
            m_display.Add(row);
        }
    }

    // Lays the menu's rows out and draws them.
    void Render(menu::AbstractMenu& rMenu, bool bEditing = false) {
        // Row r shows item top + r, except that row 0 shows item 0 when the menu has a title. The
        // indent level r - 2 runs from -2 to 2, so row 2 is the centre. A row without an item is
        // not repositioned and adds no height, so the rows after it move up.
        int y = 0;
        int16_t iIndex = rMenu.GetTopIndex();
        for (int r = 0; r < 5; ++r, ++iIndex) {
            menu::AbstractItem* pItem = (r == 0 && rMenu.HasTitle()) ? rMenu.GetItem(0) : rMenu.GetItem(iIndex);
            if (pItem != nullptr) {
                pItem->SetIndentLevel(static_cast<int8_t>(r - 2));
            }
            m_aRows[r].SetItem(pItem);
            if (pItem != nullptr) {
                m_aRows[r].setPosition(c_iX, static_cast<int16_t>(y), 320 - c_iX, static_cast<int16_t>(c_aiHeight[r]));
                // Only the row holding the current index is active, and only that row can be in
                // the editing state.
                m_aRows[r].SetActive(iIndex == rMenu.GetCurrentIndex(), bEditing && iIndex == rMenu.GetCurrentIndex());
                y += c_aiHeight[r];
            }
        }
        m_display.Redraw();
    }

    // Five wing-area rows of one value with two decimals, the third one current, drawn.
    void RenderWingAreaRows(float fValue) {
        // The items are fixture members, so they outlive each Render while the rows still point at
        // them.
        std::vector<menu::AbstractItem*> vp;
        for (menu::EditFloatItem& rItem : m_aWingArea) {
            rItem.Set(T_S_POLAR_WING_AREA, -1);
            rItem.SetDecimals(2);
            rItem.SetRange(0.0f, 30.0f);
            rItem.SetValue(fValue);
            vp.push_back(&rItem);
        }
        menutest::ListMenu m(vp);
        // Two steps down make the third item current.
        m.MoveCurrentItem(+1);
        m.MoveCurrentItem(+1);
        Render(m);
    }

    // Pixels in the box (display coordinates) that differ from the background.
    int Drawn(int x, int y, int w, int h) const {
        // Counts the pixels that differ from the background. For example, a 10 x 10 box with 70
        // background pixels gives 30.
        return w * h - m_display.Count(Rgb(31, 51, 62), x, y, w, h);
    }

    widgettest::Display m_display;
    touchgfx::Box m_background;
    menu::WidgetItem m_aRows[5];
    menu::EditFloatItem m_aWingArea[5];
};

constexpr int RenderedRowsTest::c_aiHeight[5];

TEST_F(RenderedRowsTest, CurrentValueIsWhiteYellowWhileSteppedAndBlueWhenDisabled) {
    menu::EditIntItem a, b, c;
    for (menu::EditIntItem* p : {&a, &b, &c}) {
        p->Set(T_S_PILOT_WEIGHT, -1);
        p->SetUnitCategory(model::ucMass);
    }
    a.SetValue(75, false);
    b.SetValue(82, false);
    c.SetValue(1234, false);
    b.SetEnabled(false);
    menutest::ListMenu m({&a, &b, &c});
    m.Title().Set(T_D_SETUP_PILOT, BITMAP_D_ICON_PILOT_21_ID);

    // The centre row's value area on the display, right of the white bullet.
    const int vx = c_iX + 20;
    const int vy = c_iCentreY + 27;
    const int vw = 320 - c_iX - 65 - 20;

    Render(m);
    m_display.Save("rows_current_int");
    EXPECT_GT(m_display.Count(Rgb(255, 255, 255), vx, vy, vw, 40), 30);
    // While the disabled item is not current, no blue appears anywhere on the display.
    EXPECT_EQ(0, m_display.Count(Rgb(33, 157, 255), 0, 0, 320, 320));
    // The title row's mask and the centre title in green.
    EXPECT_GT(Drawn(c_iX + 129 - 89, 28, 178, 54), 500);
    EXPECT_GT(m_display.Count(Rgb(0, 233, 60), c_iX + 25, c_iCentreY + 1, 200, 30), 10);

    Render(m, true);
    m_display.Save("rows_current_int_editing");
    EXPECT_GT(m_display.Count(Rgb(255, 245, 7), vx, vy, vw, 40), 30);
    EXPECT_EQ(0, m_display.Count(Rgb(255, 255, 255), vx, vy, vw, 40));

    // The disabled item in the current row: its value in blue; as a neighbour row, white.
    m.MoveCurrentItem(+1);
    Render(m);
    m_display.Save("rows_current_disabled");
    EXPECT_GT(m_display.Count(Rgb(33, 157, 255), vx, vy, vw, 40), 30);
    EXPECT_EQ(0, m_display.Count(Rgb(255, 255, 255), vx, vy, vw, 40));
    // With the third item current, the disabled item is only a neighbour and no blue is left on
    // the display.
    m.MoveCurrentItem(+1);
    Render(m);
    EXPECT_EQ(0, m_display.Count(Rgb(33, 157, 255), 0, 0, 320, 320));
}

TEST_F(RenderedRowsTest, IconsOfThreeSizesByDistanceFromTheCentre) {
    std::vector<menu::TextItem> vItems(5);
    const touchgfx::TypedTextId aText[5] = {T_D_SETUP_PILOT, T_D_SETUP_VARIO_SC, T_D_SETUP_VOICE, T_D_SETUP_PAGES, T_D_SETUP_UNITS};
    const int aIcon[5] = {BITMAP_D_ICON_PILOT_32_ID, BITMAP_D_ICON_VARIOSC_32_ID, BITMAP_D_ICON_VOICE_32_ID, BITMAP_D_ICON_PAGES_32_ID,
                          BITMAP_D_ICON_UNITS_32_ID};
    std::vector<menu::AbstractItem*> vp;
    for (int i = 0; i < 5; ++i) {
        vItems[static_cast<size_t>(i)].Set(aText[i], static_cast<int16_t>(aIcon[i]));
        vp.push_back(&vItems[static_cast<size_t>(i)]);
    }
    menutest::ListMenu m(vp);
    m.Title().Set(T_D_SETUP_TITLE, BITMAP_D_ICON_SETUP_21_ID);
    m.MoveCurrentItem(+1);
    m.MoveCurrentItem(+1);  // current row 4 (the third item), top 2
    Render(m);
    m_display.Save("rows_icons");

    // Row r shows row index top + r; its icon is the family's size for |r - 2|.
    const int aiY[5] = {0, 80, 125, 195, 240};
    for (int r = 1; r < 5; ++r) {
        SCOPED_TRACE(r);
        const menu::WidgetItem& row = m_aRows[r];
        const int iIndex = m.GetTopIndex() + r;
        const int d = std::abs(r - 2);
        ASSERT_GE(iIndex - 2, 0);
        // Item i sits at menu index i + 2 here. The expected id is the 32-pixel id minus the
        // distance, so each step away from the centre is one id lower.
        EXPECT_EQ(aIcon[iIndex - 2] - d, row.GetIcon(0).getBitmapId());
        const touchgfx::Image& icon = row.GetIcon(0);
        const int ix = c_iX + icon.getX();
        const int iy = aiY[r] + icon.getY();
        // Something of the icon is drawn inside its box and nothing just left of it.
        EXPECT_GT(Drawn(ix, iy, icon.getWidth(), icon.getHeight()), 20);
        EXPECT_EQ(0, Drawn(ix - 6, iy, 5, icon.getHeight()));
    }
    EXPECT_EQ(32, m_aRows[2].GetIcon(0).getWidth());
    EXPECT_EQ(26, m_aRows[1].GetIcon(0).getWidth());
    EXPECT_EQ(26, m_aRows[3].GetIcon(0).getWidth());
    EXPECT_EQ(20, m_aRows[4].GetIcon(0).getWidth());
}

TEST_F(RenderedRowsTest, BadInputStaysInsideItsRows) {
    // A select box whose stored choice is outside its list, an empty menu, and a text
    // longer than its field.
    menutest::ListSelectBox box({"One"});
    menu::SelectBoxItem select;
    select.Set(T_D_SETUP_LOCALISATION, -1);
    select.SetMenu(&box);
    select.SetSelectedIndex(42);
    menu::EditTextItem text;
    text.Set(T_D_SETUP_PILOT, -1);
    text.SetValue("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    menutest::ListMenu m({&select, &text});

    Render(m);
    m_display.Save("rows_bad_select");
    // The stored choice 42 lies outside a one-entry list. It gives an empty value and no white
    // pixels in the value box.
    EXPECT_EQ("", Narrow(m_aRows[2].GetValueAch()));
    EXPECT_EQ(0, m_display.Count(Rgb(255, 255, 255), c_iX + 20, c_iCentreY + 27, 320 - c_iX - 65 - 20, 40));

    m.MoveCurrentItem(+1);
    Render(m);
    m_display.Save("rows_long_text");
    // The 35 W's are cut to 20 characters.
    EXPECT_EQ(20u, Narrow(m_aRows[2].GetValueAch()).size());
    // The value is right-aligned in its area (which ends 50 px before the row's right edge)
    // and cut by it: nothing right of the area.
    EXPECT_GT(m_display.Count(Rgb(255, 255, 255), c_iX, c_iCentreY + 27, 320 - c_iX - 65, 40), 30);
    EXPECT_EQ(0, m_display.Count(Rgb(255, 255, 255), 320 - 50, c_iCentreY + 27, 50, 40));

    // A menu without items still shows a centre row titled "Exit".
    menutest::ListMenu empty;
    Render(empty);
    m_display.Save("rows_empty_menu");
    EXPECT_TRUE(m_aRows[2].GetTitleArea().isVisible());
    EXPECT_EQ("Exit", Narrow(m_aRows[2].GetTitleAch()));
}

TEST_F(RenderedRowsTest, TitleIconNeverTouchesTheTitle) {
    // Tall letters and i-dots ("Pilot", "Lokalisierung") under the menus' title icons (the
    // 21-pixel family members) and a larger one.
    struct Case {
        touchgfx::TypedTextId text;
        int iIcon;
    };
    const Case aCases[] = {{T_D_SETUP_PILOT, BITMAP_D_ICON_PILOT_21_ID},
                           {T_D_SETUP_LOCALISATION, BITMAP_D_ICON_LOC_21_ID},
                           {T_D_SETUP_LOCALISATION, BITMAP_D_ICON_LOC_26_ID},
                           {T_D_SETUP_TITLE, BITMAP_D_ICON_SETUP_21_ID},
                           {T_D_SETUP_TITLE, -1}};
    menu::TextItem item;
    item.Set(T_D_SETUP_PILOT, -1);
    for (touchgfx::LanguageId lang : {ENG, DE}) {
        touchgfx::Texts::setLanguage(lang);
        for (const Case& c : aCases) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", text " << c.text << ", icon " << c.iIcon);
            menutest::ListMenu m({&item});
            m.Title().Set(c.text, static_cast<int16_t>(c.iIcon));
            Render(m);
            const menu::WidgetItem& row = m_aRows[0];
            const touchgfx::TextArea& title = row.GetTitleArea();
            ASSERT_TRUE(title.isVisible());
            const touchgfx::Rect ink = testsupport::AbsoluteInkBox(title);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_EQ("", testsupport::InkCut(title));
            const touchgfx::Image& icon = row.GetIcon(1);
            if (c.iIcon >= 0) {
                // The drawn rows of the icon: the bitmap, cut to the image's area.
                touchgfx::Rect drawn = icon.getBitmap().getRect() & touchgfx::Rect(0, 0, icon.getWidth(), icon.getHeight());
                icon.translateRectToAbsolute(drawn);
                EXPECT_FALSE(drawn.intersect(ink));
                // The icon must also really be drawn, with more than 20 pixels that differ from
                // the background.
                EXPECT_GT(Drawn(drawn.x, drawn.y, drawn.width, drawn.height), 20);
            }
            // The title stays on the title row's mask.
            EXPECT_LE(ink.bottom(), 28 + 54);
        }
    }
    touchgfx::Texts::setLanguage(ENG);
    m_display.Save("rows_title_icon");
}

TEST_F(RenderedRowsTest, GermanWingAreaLabelIsWholeInEveryRow) {
    touchgfx::Texts::setLanguage(DE);
    RenderWingAreaRows(10.53f);
    m_display.Save("rows_wing_area_de");
    for (int r = 1; r < 5; ++r) {
        SCOPED_TRACE(r);
        const touchgfx::TextArea& title = m_aRows[r].GetTitleArea();
        ASSERT_TRUE(title.isVisible());
        // Each preview row must show the full German label, and its ink must not overlap the ink
        // of the value.
        EXPECT_EQ(u"Fl\u00fcgelfl\u00e4che", testsupport::ShownText(title));
        EXPECT_EQ("", testsupport::InkCut(title));
        const touchgfx::Rect value = testsupport::AbsoluteInkBox(m_aRows[r].GetValueArea());
        EXPECT_FALSE(testsupport::AbsoluteInkBox(title).intersect(value));
    }
    touchgfx::Texts::setLanguage(ENG);
}

TEST_F(RenderedRowsTest, DecimalPointShowsInThePreviewRows) {
    // "1.43" in the smallest rows: the point is as bright as the digits' strokes.
    RenderWingAreaRows(1.43f);
    m_display.Save("rows_preview_decimal_point");
    for (int r : {1, 3, 4}) {
        SCOPED_TRACE(r);
        const touchgfx::TextArea& value = m_aRows[r].GetValueArea();
        ASSERT_EQ("1.43", Narrow(m_aRows[r].GetValueAch()));
        const std::vector<touchgfx::Rect> boxes = testsupport::GlyphBoxes(value);
        // There are four glyph boxes: '1', '.', '4' and '3'.
        ASSERT_EQ(4u, boxes.size());
        auto brightest = [&](touchgfx::Rect box) {
            value.translateRectToAbsolute(box);
            int iMax = 0;
            for (int y = box.y; y < box.bottom(); ++y) {
                for (int x = box.x; x < box.right(); ++x) {
                    // Bits 5 to 10 of the pixel serve as its brightness, from 0 to 63.
                    iMax = std::max(iMax, (m_display.Pixel(x, y) >> 5) & 63);
                }
            }
            return iMax;
        };
        const int iDigit = brightest(boxes[0]);
        // The point (box 1) must reach at least 90% of the first digit's peak. For example, a
        // digit peak of 60 needs the point to reach 54.
        EXPECT_GE(brightest(boxes[1]) * 10, iDigit * 9) << brightest(boxes[1]) << " " << iDigit;
    }
}

}  // namespace
