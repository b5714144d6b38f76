/*
 * Provides the base navigation for menus over the rows given by GetCount and GetItem. The current
 * row starts at 2, and MoveCurrentItem never lets it fall below that. MoveCurrentItem steps past
 * rows that are unselectable or null and clamps the current and top rows. FixTop keeps the current
 * row visible, scrolling it in menu mode and centring it in select boxes. A 32-bit mask records
 * enabled item ids, and helpers map between the position among enabled items and the id.
 */
#include "Common/Gui/menu/AbstractMenu.h"

#include <texts/TextKeysAndLanguages.hpp>

namespace menu {

AbstractMenu::AbstractMenu()
    : m_iTop(0),
      m_iCurrent(2),
      m_itemTitle(),
      m_itemEmpty(),
      m_itemExit(),
      m_pModelParent(nullptr),
      m_uiItemsEnabled(0),
      m_rowsEdited() {
    m_itemTitle.Set(T_D_SETUP_TITLE, -1);
    m_itemEmpty.Set(T_D_SETUP_EMPTY, -1);
    m_itemExit.Set(T_D_SETUP_EXIT, -1);
    // Runs this class's own operations: a derived menu is not built yet.
    AbstractMenu::Reset();
}

AbstractMenu::~AbstractMenu() = default;

void AbstractMenu::Init() {}

bool AbstractMenu::HasTitle() const {
    return true;
}

void AbstractMenu::HandleEnter() {}

void AbstractMenu::Reset() {
    m_iTop = 0;
    m_iCurrent = 2;
    const int16_t iCount = GetCount();
    // The search starts at row 2 and skips rows that are unselectable or null; when none is found,
    // the current row falls back to 2.
    while (m_iCurrent < iCount && (!IsItemSelectable(m_iCurrent) || GetItem(m_iCurrent) == nullptr)) {
        ++m_iCurrent;
    }
    if (m_iCurrent >= iCount) {
        m_iCurrent = 2;
    }
}

int16_t AbstractMenu::GetCurrentIndex() const {
    return m_iCurrent;
}

void AbstractMenu::SetCurrentIndex(int16_t i) {
    m_iCurrent = i;
    FixTop();
}

int16_t AbstractMenu::GetCount() const {
    return 0;
}

void AbstractMenu::UpdateOnEdited() {}

void AbstractMenu::UpdateOnSelected() {}

void AbstractMenu::UpdateOnExit() {}

void AbstractMenu::UpdateOnExitFromChild() {}

bool AbstractMenu::NeedsExit() const {
    return false;
}

// For example, with 10 rows, current 5, a step of +1 and row 6 unselectable, the current row lands
// on 7 and the top moves by one.
void AbstractMenu::MoveCurrentItem(int16_t iM) {
    const int16_t iCount = GetCount();
    int iCurrent = m_iCurrent + iM;
    while (iCurrent >= 0 && iCurrent < iCount &&
           (!IsItemSelectable(static_cast<int16_t>(iCurrent)) || GetItem(static_cast<int16_t>(iCurrent)) == nullptr)) {
        iCurrent += iM;
    }
    // The top row follows once, however many rows were skipped.
    int iTop = m_iTop + iM;
    // The current row is never past count - 3. With 10 rows, current 8 is clamped to 7 with top 5.
    if (iCurrent >= iCount - 3) {
        iCurrent = iCount - 3;
        iTop = iCount - 5;
    }
    // The lower bound last: a list shorter than five rows still keeps row 2 and top 0.
    if (iCurrent <= 1) {
        iCurrent = 2;
        iTop = 0;
    }
    if (iTop < 0) {
        iTop = 0;
    }
    m_iCurrent = static_cast<int16_t>(iCurrent);
    m_iTop = static_cast<int16_t>(iTop);
}

void AbstractMenu::FixTop() {
    if (IsMenuMode()) {
        FixTopMenu();
    } else {
        FixTopSelectBox();
    }
}

bool AbstractMenu::IsMenuMode() const {
    return true;
}

int16_t AbstractMenu::GetBottom() {
    const int16_t iCount = GetCount();
    int iRows = 0;
    // Rows above row 0 do not exist and take no room.
    for (int16_t i = m_iTop < 0 ? 0 : m_iTop; i < iCount; ++i) {
        const AbstractItem* pItem = GetItem(i);
        if (pItem != nullptr) {
            // A double-size row counts as two. The row whose rows exceed the visible count is
            // returned, so the bottom is the first row that does not fit.
            iRows += pItem->IsDoubleSize() ? 2 : 1;
        }
        if (iRows > GetVisibleCount()) {
            return i;
        }
    }
    return iCount;
}

bool AbstractMenu::IsItemSelectable(int16_t) {
    return true;
}

void AbstractMenu::FixTopMenu() {
    if (m_iCurrent < m_iTop) {
        m_iTop = m_iCurrent;
    }
    int16_t iBottom = GetBottom();
    // When fewer than two rows fit, the current row snaps to the top.
    if (iBottom - m_iTop < 2) {
        m_iCurrent = m_iTop;
        return;
    }
    // GetBottom tops out at the count: stop there too.
    const int16_t iCount = GetCount();
    // The view scrolls one row at a time until the current row lies above the bottom.
    while (iBottom <= m_iCurrent && m_iTop < iCount) {
        ++m_iTop;
        iBottom = GetBottom();
    }
}

void AbstractMenu::FixTopSelectBox() {
    // This centres the current row: with 5 visible rows, current 7 gives top 5. The top can go
    // negative, which GetBottom allows for.
    m_iTop = static_cast<int16_t>(m_iCurrent - GetVisibleCount() / 2);
}

void AbstractMenu::EnableAllItems(bool bEnable) {
    m_uiItemsEnabled = bEnable ? 0xFFFFFFFFu : 0u;
}

bool AbstractMenu::IsItemEnabled(int iId) const {
    // Ids wrap modulo 32, so id 33 shares its bit with id 1.
    return (m_uiItemsEnabled & (1u << (iId & 31))) != 0;
}

int16_t AbstractMenu::CountEnabledItems(int iLast) const {
    int16_t iCount = 0;
    for (int i = 0; i < iLast; ++i) {
        iCount = static_cast<int16_t>(iCount + (IsItemEnabled(i) ? 1 : 0));
    }
    return iCount;
}

int AbstractMenu::EnabledItemId(int16_t iIndex, int iLast) const {
    int iRow = 0;
    for (int iId = 0; iId < iLast; ++iId) {
        // Thanks to short-circuit evaluation, only enabled ids advance iRow. With ids 0, 3 and 4
        // enabled, index 1 returns 3, and an index past the enabled count returns -1.
        if (IsItemEnabled(iId) && iRow++ == iIndex) {
            return iId;
        }
    }
    return -1;
}

void AbstractMenu::EnableItem(int iId, bool bEnable) {
    const uint32_t uiBit = 1u << (iId & 31);
    m_uiItemsEnabled = bEnable ? (m_uiItemsEnabled | uiBit) : (m_uiItemsEnabled & ~uiBit);
}

int16_t AbstractMenu::RowOf(const AbstractItem& rItem) {
    for (int16_t iRow = 0; iRow < GetCount(); ++iRow) {
        // Items are matched by address; -1 is returned when the item is not in this menu.
        if (GetItem(iRow) == &rItem) {
            return iRow;
        }
    }
    return -1;
}

AbstractSelectBox::AbstractSelectBox() : AbstractMenu() {}

AbstractSelectBox::~AbstractSelectBox() = default;

bool AbstractSelectBox::IsMenuMode() const {
    // This makes select boxes take the centring FixTopSelectBox path.
    return false;
}

}  // namespace menu
