/*
 * Offers the four needle types as a select box of eight rows. Row 0 is the title, rows 2..5 are
 * the names, and the other rows are empty. Row i from 2 names needle value i - 2.
 */
#include "Common/Gui/dialog/SelectNeedleType.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

namespace dialog {

namespace {

const int16_t c_iRows = 8;
const char* const c_apcNames[SelectNeedleType::c_iEntries] = {"Vario", "SC", "Netto", "Relative"};

}  // namespace

SelectNeedleType::SelectNeedleType() : m_itemText() {
    m_itemTitle.Set(T_D_NB_NEEDLE_TYPE, BITMAP_D_ICON_OPTIONS_21_ID);
    Reset();
}

SelectNeedleType::~SelectNeedleType() = default;

int16_t SelectNeedleType::GetCount() const {
    return c_iRows;
}

// Every name row returns the same m_itemText, retexted on each call, so the item shows the name of
// the row asked for last.
menu::AbstractItem* SelectNeedleType::GetItem(int16_t iIndex) {
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    if (iIndex >= 2 && iIndex < 2 + c_iEntries) {
        m_itemText.SetCharText(c_apcNames[iIndex - 2]);
        return &m_itemText;
    }
    return &m_itemEmpty;
}

// Rows 2..5 map to names 0..3; any other row gives "".
const char* SelectNeedleType::GetItemText(int16_t iIndex) {
    if (iIndex >= 2 && iIndex < 2 + c_iEntries) {
        return c_apcNames[iIndex - 2];
    }
    return "";
}

}  // namespace dialog
