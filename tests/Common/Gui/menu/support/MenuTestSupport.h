// Menus for the menu tests: a list menu over given items that follows the row convention
// (title, empty, items, exit, two empty rows), and a select box over given entries.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Common/Gui/menu/AbstractMenu.h"

namespace menutest {

class ListMenu : public menu::AbstractMenu {
public:
    // A null entry stands for a row without an item.
    explicit ListMenu(std::vector<menu::AbstractItem*> vItems = {});

    void SetItems(std::vector<menu::AbstractItem*> vItems) { m_vItems = std::move(vItems); }
    void SetUnselectable(int16_t iRow) { m_setUnselectable.insert(iRow); }

    int16_t GetCount() const override { return static_cast<int16_t>(m_vItems.size() + 5); }
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    bool IsItemSelectable(int16_t iItemIndex) override { return m_setUnselectable.count(iItemIndex) == 0; }

    // Rows asked for through GetItem, for checking that no row outside 0..count-1 is read.
    int16_t m_iLowestAsked = 0x7FFF;
    int16_t m_iHighestAsked = -0x7FFF;
    menu::TitleItem& Title() { return m_itemTitle; }
    menu::ExitItem& Exit() { return m_itemExit; }
    menu::EmptyItem& Empty() { return m_itemEmpty; }

private:
    std::vector<menu::AbstractItem*> m_vItems;
    std::set<int16_t> m_setUnselectable;
};

// Entries in rows 2..n+1. With bShortList the list ends after one empty row (n + 4 rows,
// as the pilots list does), else after two (n + 5). Rows without an entry answer "", or
// null when m_bNullForMissing is set (a select box that breaks the rule).
class ListSelectBox : public menu::AbstractSelectBox {
public:
    explicit ListSelectBox(std::vector<std::string> vEntries = {}, bool bShortList = false);

    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    const char* GetItemText(int16_t iIndex) override;

    bool m_bNullForMissing = false;

private:
    std::vector<std::string> m_vEntries;
    bool m_bShortList;
    menu::UserTextItem m_itemEntry;
};

}  // namespace menutest
