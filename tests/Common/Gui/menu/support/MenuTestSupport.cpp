/*
 * Row source for the menu tests. ListMenu maps row indices as follows: title, empty, the given
 * items, exit, then two empty rows, with null outside these. It also records the lowest and
 * highest index it was asked for. ListSelectBox shows its entries through one reused text item.
 */
#include "Common/Gui/menu/support/MenuTestSupport.h"

namespace menutest {

ListMenu::ListMenu(std::vector<menu::AbstractItem*> vItems) : m_vItems(std::move(vItems)) {
    // Reset runs after the items are stored, so the starting current row is chosen from them.
    Reset();
}

menu::AbstractItem* ListMenu::GetItem(int16_t iIndex) {
    if (iIndex < m_iLowestAsked) {
        m_iLowestAsked = iIndex;
    }
    if (iIndex > m_iHighestAsked) {
        m_iHighestAsked = iIndex;
    }
    const int n = static_cast<int>(m_vItems.size());
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    // A null entry in the list is returned as null, which is how tests model a row without an
    // item.
    if (iIndex >= 2 && iIndex < n + 2) {
        return m_vItems[static_cast<size_t>(iIndex - 2)];
    }
    if (iIndex == n + 2) {
        return &m_itemExit;
    }
    // With n items, rows 1, n + 3 and n + 4 all share one empty item.
    if (iIndex == 1 || iIndex == n + 3 || iIndex == n + 4) {
        return &m_itemEmpty;
    }
    return nullptr;
}

ListSelectBox::ListSelectBox(std::vector<std::string> vEntries, bool bShortList)
    : m_vEntries(std::move(vEntries)), m_bShortList(bShortList) {
    Reset();
}

int16_t ListSelectBox::GetCount() const {
    return static_cast<int16_t>(m_vEntries.size() + (m_bShortList ? 4 : 5));
}

menu::AbstractItem* ListSelectBox::GetItem(int16_t iIndex) {
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    if (iIndex < 0 || iIndex >= GetCount()) {
        return nullptr;
    }
    if (iIndex >= 2 && iIndex < static_cast<int>(m_vEntries.size()) + 2) {
        // Every entry row returns the same m_itemEntry, so a pointer from an earlier call shows
        // the text of the latest row asked for.
        m_itemEntry.SetCharText(GetItemText(iIndex));
        return &m_itemEntry;
    }
    return &m_itemEmpty;
}

const char* ListSelectBox::GetItemText(int16_t iIndex) {
    if (iIndex >= 2 && iIndex < static_cast<int>(m_vEntries.size()) + 2) {
        return m_vEntries[static_cast<size_t>(iIndex - 2)].c_str();
    }
    // Outside the entry rows the text is "", or null when m_bNullForMissing is set.
    return m_bNullForMissing ? nullptr : "";
}

}  // namespace menutest
