/*
 * Builds the menus that the dialog tests drive: a choice box, a list menu of unit and language
 * rows, a sub-menu, and a test menu with one item of each kind the dialog edits. Every GetItem
 * maps a row index onto the same layout: title at 0, a blank at 1, the content rows from 2, the
 * exit row after them and two closing blanks, which is why the counts are content plus five. The
 * hook overrides only count calls, so tests can check which callbacks the dialog fired. TestMenu
 * keeps its altitude in SI metres: Init converts it for display, and each edit converts the shown
 * value back.
 */
#include "Common/Gui/dialog/support/DialogTestSupport.h"

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/MathEx.h"

namespace dialogtest {

void ResetUnits() {
    // Assigning a default-constructed Units replaces the whole unit record in the shared settings,
    // so a unit changed by one test does not reach the next.
    Settings().GetSystem().GetUnits() = settings::Units();
}

// Entries past c_iMaxEntries (8) are dropped without notice. Each kept entry is stored only as a
// pointer and also set as its item's text, so the strings must outlive the box.
ChoiceBox::ChoiceBox(std::initializer_list<const char*> entries) : menu::AbstractSelectBox(), m_hooks(), m_iEntries(0), m_apchEntries(), m_aItems() {
    for (const char* pch : entries) {
        if (m_iEntries < c_iMaxEntries) {
            m_apchEntries[m_iEntries] = pch;
            m_aItems[m_iEntries].SetCharText(pch);
            ++m_iEntries;
        }
    }
    Reset();
}

// With three entries, rows 2..4 are the entries, 5 is exit, 6 and 7 are blanks (GetCount 8), and
// any other index gives null.
menu::AbstractItem* ChoiceBox::GetItem(int16_t iIndex) {
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    if (iIndex == 1) {
        return &m_itemEmpty;
    }
    if (iIndex >= 2 && iIndex < m_iEntries + 2) {
        return &m_aItems[iIndex - 2];
    }
    if (iIndex == m_iEntries + 2) {
        return &m_itemExit;
    }
    if (iIndex == m_iEntries + 3 || iIndex == m_iEntries + 4) {
        return &m_itemEmpty;
    }
    return nullptr;
}

// Only entry rows have text; the title, blanks, exit and out-of-range rows give an empty string.
const char* ChoiceBox::GetItemText(int16_t iIndex) {
    if (iIndex >= 2 && iIndex < m_iEntries + 2) {
        return m_apchEntries[iIndex - 2];
    }
    return "";
}

// The count is capped at 10. All ten items are labelled whatever the count, so a menu of n rows
// shows the first n of altitude, climb rate, speed, wind speed, distance, pressure, temperature,
// mass, area and language.
ListMenu::ListMenu(int iItems) : menu::AbstractMenu(), m_hooks(), m_iItems(iItems < c_iMaxItems ? iItems : c_iMaxItems), m_aItems() {
    static const touchgfx::TypedTextId s_aTexts[c_iMaxItems] = {T_S_UNITS_ALTITUDE, T_S_UNITS_CLIMB_RATE, T_S_UNITS_SPEED,
                                                                 T_S_UNITS_WIND_SPEED, T_S_UNITS_DISTANCE, T_S_UNITS_PRESSURE,
                                                                 T_S_UNITS_TEMPERATURE, T_S_UNITS_MASS, T_S_UNITS_AREA, T_S_LOC_LANG};
    for (int i = 0; i < c_iMaxItems; ++i) {
        m_aItems[i].Set(s_aTexts[i], -1);
    }
    Reset();
}

menu::AbstractItem* ListMenu::GetItem(int16_t iIndex) {
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    if (iIndex == 1) {
        return &m_itemEmpty;
    }
    if (iIndex >= 2 && iIndex < m_iItems + 2) {
        return &m_aItems[iIndex - 2];
    }
    if (iIndex == m_iItems + 2) {
        return &m_itemExit;
    }
    if (iIndex == m_iItems + 3 || iIndex == m_iItems + 4) {
        return &m_itemEmpty;
    }
    return nullptr;
}

// Unselectable rows are kept as a 32-bit mask by row index, and rows outside 0..31 always answer
// selectable. Example: SetSelectable(3, false) sets bit value 8, so row 3 then answers false.
bool ListMenu::IsItemSelectable(int16_t iIndex) {
    return iIndex < 0 || iIndex >= 32 || (m_uiUnselectable & (1u << iIndex)) == 0;
}

// Indexes outside 0..31 are ignored, which keeps the shift within the 32-bit mask.
void ListMenu::SetSelectable(int16_t iIndex, bool bSelectable) {
    if (iIndex >= 0 && iIndex < 32) {
        if (bSelectable) {
            m_uiUnselectable &= ~(1u << iIndex);
        } else {
            m_uiUnselectable |= 1u << iIndex;
        }
    }
}

// The type value is exactly 21 characters, the same as its maximum length, so it fills the field.
// Rows: type 2, plain 3, exit 4, blanks at 1, 5 and 6.
SubMenu::SubMenu() : menu::AbstractMenu(), m_itemType(), m_itemPlain(), m_hooks() {
    m_itemTitle.Set(T_D_SETUP_GLIDER, -1);
    m_itemType.Set(T_D_FLARM_TYPE, -1);
    m_itemType.SetMaxLen(21);
    m_itemType.SetValue("TWO SEAT TRAINER NO 7");
    m_itemPlain.Set(T_D_FLARM_ID, -1);
    Reset();
}

menu::AbstractItem* SubMenu::GetItem(int16_t iIndex) {
    switch (iIndex) {
    case 0:
        return &m_itemTitle;
    case 1:
    case 5:
    case 6:
        return &m_itemEmpty;
    case rType:
        return &m_itemType;
    case rPlain:
        return &m_itemPlain;
    case rExit:
        return &m_itemExit;
    default:
        return nullptr;
    }
}

TestMenu::TestMenu()
    : menu::AbstractMenu(),
      m_itemNumber(),
      m_itemText(),
      m_itemSelect(),
      m_itemCheck(),
      m_itemSub(),
      m_itemAltitude(),
      m_itemMc(),
      m_choice({"ONE", "TWO", "THREE"}),
      m_sub(),
      m_hooks() {
    m_itemNumber.Set(T_D_SETUP_PILOT, -1);
    // The number starts at 120 within 0..500 and steps by 10.
    m_itemNumber.SetRange(0, 500);
    m_itemNumber.SetStep(10);
    m_itemNumber.SetValue(120, false);

    m_itemText.Set(T_D_FLARM_CALLSIGN, -1);
    m_itemText.SetMaxLen(10);
    m_itemText.SetValue("ABC");

    m_itemSelect.Set(T_D_SETUP_UNITS, -1);
    m_itemSelect.SetMenu(&m_choice);
    m_itemSelect.SetCurrentItem(1);
    m_choice.SetParent(this);

    m_itemCheck.Set(T_D_SETUP_VOICE, -1);
    m_itemCheck.SetChecked(false);

    m_itemSub.Set(T_D_SETUP_GLIDER, -1);
    m_itemSub.SetMenu(&m_sub);
    m_sub.SetParent(this);

    m_itemAltitude.Set(T_S_UNITS_ALTITUDE, -1);
    m_itemAltitude.SetRange(0, 30000);
    m_itemAltitude.SetDigits(5);
    m_itemAltitude.SetUnitCategory(static_cast<uint8_t>(model::ucAltitude));
    m_itemAltitude.SetMode(true);

    m_itemMc.Set(T_D_POPUP_MACCREADY, -1);
    m_itemMc.SetRange(0.0f, 5.0f);
    m_itemMc.SetDecimals(1);
    m_itemMc.SetUnitCategory(static_cast<uint8_t>(model::ucVario));
    m_itemMc.SetValue(2.5f);
    Reset();
}

// rNumber is 2 up to rMc at 8, so rExit is 9 and the blanks are 1, 10 and 11, matching GetCount
// 12.
menu::AbstractItem* TestMenu::GetItem(int16_t iIndex) {
    switch (iIndex) {
    case 0:
        return &m_itemTitle;
    case 1:
    case rExit + 1:
    case rExit + 2:
        return &m_itemEmpty;
    case rNumber:
        return &m_itemNumber;
    case rText:
        return &m_itemText;
    case rSelect:
        return &m_itemSelect;
    case rCheck:
        return &m_itemCheck;
    case rSub:
        return &m_itemSub;
    case rAltitude:
        return &m_itemAltitude;
    case rMc:
        return &m_itemMc;
    case rExit:
        return &m_itemExit;
    default:
        return nullptr;
    }
}

void TestMenu::Init() {
    // Converts the stored metres to the user's altitude unit and rounds to a whole number for the
    // integer item. With metric units the default 1000 m shows as 1000.
    m_itemAltitude.SetValue(common::Round(Hub().Convert(m_fAltitudeSi, model::ucAltitude, true)), false);
}

void TestMenu::UpdateOnEdited() {
    ++m_hooks.iEdited;
    // Every edit, on any row, re-reads the altitude item and stores it back in SI, so the whole
    // number shown in Init becomes the stored value.
    m_fAltitudeSi = Hub().Convert(static_cast<float>(m_itemAltitude.GetValue()), model::ucAltitude, false);
}

}  // namespace dialogtest
