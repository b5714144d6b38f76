// Base of every menu and select box. A menu hands out its rows by index:
//
//   0            the title
//   1            an empty row
//   2 .. n+1     the n items
//   n+2          the exit row
//   n+3, n+4     two empty rows            GetCount() = n + 5
//
// The current row stays within 2 .. GetCount() - 3 and is normally shown in the middle
// of the five visible rows, so the exit row can reach the centre. A row a menu does not
// fill gives its empty item or null; null counts as an empty row everywhere.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractItem.h"
#include "Common/Gui/menu/EditedRows.h"

namespace menu {

class AbstractMenu {
public:
    static constexpr int16_t c_iVisibleCount = 5;

    AbstractMenu();
    virtual ~AbstractMenu();

    AbstractMenu(const AbstractMenu&) = delete;
    AbstractMenu& operator=(const AbstractMenu&) = delete;

    // Loads the values (from the settings) when the menu is opened.
    virtual void Init();
    // true: row 0 is the title and stays in the first visible row.
    virtual bool HasTitle() const;
    // The menu was opened from an item of its parent.
    virtual void HandleEnter();
    // Top row 0, current row the first selectable item (else row 2).
    virtual void Reset();
    virtual int16_t GetCurrentIndex() const;
    // Sets the current row and brings it into view (FixTop).
    virtual void SetCurrentIndex(int16_t i);
    virtual int16_t GetCount() const;
    // The item of a row, or null.
    virtual AbstractItem* GetItem(int16_t iIndex) = 0;
    // Hooks: after the pilot set the current row's value (see IsEdited), on OK on a plain
    // item, when the menu is left, and when a sub-menu or a list returns to this menu
    // without a choice.
    virtual void UpdateOnEdited();
    virtual void UpdateOnSelected();
    virtual void UpdateOnExit();
    virtual void UpdateOnExitFromChild();
    // true asks the dialog to leave this menu after the action.
    virtual bool NeedsExit() const;
    // One knob step (iM = +1 or -1) over the rows that can be selected; the top row
    // follows by one. No wrap-around.
    virtual void MoveCurrentItem(int16_t iM);
    virtual void FixTop();
    // false for select boxes.
    virtual bool IsMenuMode() const;
    // First row below the five visible rows counted from the top row (double-size items
    // take two), or GetCount().
    virtual int16_t GetBottom();
    virtual bool IsItemSelectable(int16_t iItemIndex);

    int16_t GetTopIndex() const { return m_iTop; }
    int16_t GetVisibleCount() const { return c_iVisibleCount; }
    AbstractItem* GetCurrentItem() { return GetItem(m_iCurrent); }
    // Menu to which Cancel and Exit return; null for a top-level menu (not owned).
    void SetParent(AbstractMenu* pParent) { m_pModelParent = pParent; }
    AbstractMenu* GetParent() const { return m_pModelParent; }
    void FixTopMenu();
    void FixTopSelectBox();

    // One enable bit per item id 0..31 (id & 31).
    void EnableAllItems(bool bEnable);
    bool IsItemEnabled(int iId) const;
    // Enabled items among the ids 0 .. iLast - 1, and the id of the iIndex-th of them (-1 for
    // none): for menus whose rows are their enabled items in id order.
    int16_t CountEnabledItems(int iLast) const;
    int EnabledItemId(int16_t iIndex, int iLast) const;
    void EnableItem(int iId, bool bEnable);

    // The rows whose value the pilot set since the dialog opened this menu: a number stepped,
    // a text or number typed, a box switched, an entry of a list confirmed with OK (the one
    // shown included). Leaving a list by its exit row, its title or Escape sets nothing. The
    // dialog controller marks the row before UpdateOnEdited. A menu that marks rows has
    // fewer than EditedRows::c_iRows; no row (-1) is never edited.
    bool IsEdited(int16_t iRow) const { return m_rowsEdited.IsMarked(iRow); }
    bool IsAnyEdited() const { return m_rowsEdited.IsAnyMarked(); }
    void MarkEdited(int16_t iRow) { m_rowsEdited.Mark(iRow); }
    // The row showing rItem, or -1; and whether the pilot set it.
    int16_t RowOf(const AbstractItem& rItem);
    bool IsItemEdited(const AbstractItem& rItem) { return IsEdited(RowOf(rItem)); }
    void ClearEdited() { m_rowsEdited.Clear(); }

protected:
    int16_t m_iTop;
    int16_t m_iCurrent;
    TitleItem m_itemTitle;
    EmptyItem m_itemEmpty;
    ExitItem m_itemExit;
    AbstractMenu* m_pModelParent;
    uint32_t m_uiItemsEnabled;

private:
    EditedRows m_rowsEdited;
};

// A menu whose rows are the entries of a choice list; the value of a SelectBoxItem.
class AbstractSelectBox : public AbstractMenu {
public:
    AbstractSelectBox();
    ~AbstractSelectBox() override;

    bool IsMenuMode() const override;
    // The text of the entry in menu row iIndex (row 2 is list entry 0). A row without an
    // entry answers an empty text, never null.
    virtual const char* GetItemText(int16_t iIndex) = 0;
};

}  // namespace menu
