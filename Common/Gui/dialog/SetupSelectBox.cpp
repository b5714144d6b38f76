/*
 * Lays a fixed list of texts out as select-box rows. For n entries there are n + 4 rows, so 3
 * entries give 7 rows with the entries on rows 2..4.
 */
#include "Common/Gui/dialog/SetupSelectBox.h"

namespace dialog {

SetupSelectBox::SetupSelectBox() : m_item() {}

SetupSelectBox::~SetupSelectBox() = default;

void SetupSelectBox::SetTitle(touchgfx::TypedTextId uiText, int16_t iIconID) {
    m_itemTitle.Set(uiText, iIconID);
}

int16_t SetupSelectBox::GetCount() const {
    // The title and the empty row sit before the entries, and two trailing rows after them.
    return static_cast<int16_t>(GetEntryCount() + 4);
}

menu::AbstractItem* SetupSelectBox::GetItem(int16_t iIndex) {
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    if (iIndex == 1) {
        return &m_itemEmpty;
    }
    // With 3 entries, rows 2..4 are entries and rows 5 and 6 fall through to nullptr.
    if (iIndex >= 2 && iIndex < GetEntryCount() + 2) {
        m_item.SetCharText(GetEntryText(static_cast<int16_t>(iIndex - 2)));
        return &m_item;
    }
    return nullptr;
}

const char* SetupSelectBox::GetItemText(int16_t iIndex) {
    if (iIndex >= 2 && iIndex < GetEntryCount() + 2) {
        return GetEntryText(static_cast<int16_t>(iIndex - 2));
    }
    return "";
}

}  // namespace dialog
