/*
 * Shows a menu::AbstractMenu in a column of WidgetItem rows and drives it from two knobs and the
 * OK and Cancel keys. SetDialog makes a menu current and UpdateMenuStyle maps its items, from the
 * top index, onto the rows. HandleOk opens submenus and select boxes, starts edits or confirms a
 * choice, while Leave climbs back to the parent menu or calls the exit callback at the top. Values
 * are edited either in a shared line editor placed into the current row, whose stop callback
 * writes them back, or in place by knob steps with an underline under the digit group. m_pMenu
 * must be set before any key handler runs.
 */
#include "Common/Gui/dialog/AbstractDialog.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include <images/BitmapDatabase.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Font.hpp>
#include <touchgfx/containers/Container.hpp>

#include "Common/Gui/editor/EditorContainer.h"
#include "Common/Gui/editor/KeyboardHost.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/TextParameterItem.h"
#include "gui/src/menu/WidgetItem.h"

namespace dialog {

namespace {

// Row heights by distance from the centre row: 80 + 45 + 70 + 45 + 80 = 320.
int16_t RowHeight(int iRow) {
    // Rows past the fifth are also 80 high, their distance being 3 or more.
    const int d = iRow > 2 ? iRow - 2 : 2 - iRow;
    return d == 0 ? 70 : (d == 1 ? 45 : 80);
}

menu::TextItem* AsNumberItem(menu::AbstractItem* pItem) {
    // Null unless the item says it has a number editor and is a TextItem underneath.
    return (pItem != nullptr && pItem->HasNumberEditor()) ? dynamic_cast<menu::TextItem*>(pItem) : nullptr;
}

bool IsNumberEditing(menu::AbstractItem* pItem) {
    const menu::TextItem* pText = AsNumberItem(pItem);
    return pText != nullptr && pText->IsEditActive();
}

}  // namespace

AbstractDialog::AbstractDialog()
    : m_bNumberEditActive(false),
      m_pMenu(nullptr),
      m_pLineEditor(nullptr),
      m_boxUnderline(),
      m_paItems(nullptr),
      m_imgCurrentItem(),
      m_pfExit(nullptr),
      m_pfSelect(nullptr),
      m_callbackEditStop(this, &AbstractDialog::HandleEditStop),
      m_callbackEditNext(this, &AbstractDialog::HandleEditNext),
      m_oldRightSideGui(),
      m_oldRightSideGui2(),
      m_bRightSideGuiSet(false),
      m_bRightSideGuiSet2(false),
      m_pEditorRow(nullptr) {
    touchgfx::Bitmap::cache(BITMAP_C_ACTIVE_LINE_ID);
    m_imgCurrentItem.setBitmap(touchgfx::Bitmap(BITMAP_C_ACTIVE_LINE_ID));
    // Centred on y = 160, the middle of the 320 pixels the five rows add up to.
    m_imgCurrentItem.setXY(0, static_cast<int16_t>(160 - m_imgCurrentItem.getHeight() / 2));
    add(m_imgCurrentItem);
    // Hidden until a stepped number shows it, and added after the image so it is drawn above it.
    m_boxUnderline.setVisible(false);
    add(m_boxUnderline);
    SetRefreshInterval(1000);
}

AbstractDialog::~AbstractDialog() = default;

int16_t AbstractDialog::GetEndXOffset() const {
    return 0;
}

int8_t AbstractDialog::GetCount() const {
    return menu::AbstractMenu::c_iVisibleCount;
}

menu::WidgetItem& AbstractDialog::GetRow(int r) {
    assert(m_paItems != nullptr && IsRowValid(r));
    return m_paItems[r];
}

int16_t AbstractDialog::CurrentRow() const {
    // -1 without a menu; otherwise the current index minus the top index, which callers check with
    // IsRowValid before using it as a row.
    return m_pMenu != nullptr ? static_cast<int16_t>(m_pMenu->GetCurrentIndex() - m_pMenu->GetTopIndex()) : -1;
}

bool AbstractDialog::IsRowValid(int iRow) const {
    return m_paItems != nullptr && iRow >= 0 && iRow < GetCount();
}

void AbstractDialog::ActivateKeyboard(edit::AbstractLineEditor* pEditor) {
    edit::KeyboardHost* pHost = edit::KeyboardHost::Get();
    // Does nothing when KeyboardHost::Get gives null.
    if (pHost != nullptr) {
        pHost->ActivateKeyboard(pEditor);
    }
}

void AbstractDialog::DeactivateKeyboard() {
    edit::KeyboardHost* pHost = edit::KeyboardHost::Get();
    if (pHost != nullptr) {
        pHost->DeactivateKeyboard();
    }
}

void AbstractDialog::SetDialog(menu::AbstractMenu* pModel) {
    assert(pModel != 0);
    // Closes any edit first, while m_pMenu still names the menu it belongs to, since EndEdit reads
    // the current item of m_pMenu.
    EndEdit();
    m_pMenu = pModel;
    m_pMenu->ClearEdited();
    m_pMenu->Reset();
    m_pMenu->Init();
    m_pMenu->FixTop();
    // Skipped while the dialog has no size yet.
    if (getWidth() > 0 && getHeight() > 0) {
        Update(0);
    }
}

void AbstractDialog::InitUI() {
    if (m_paItems == nullptr) {
        return;
    }
    for (int r = 0; r < GetCount(); ++r) {
        // Each row spans the width left between GetStartX and GetEndXOffset; UpdateMenuStyle later
        // sets its height by position.
        m_paItems[r].SetSize(static_cast<int16_t>(getWidth() - GetStartX() - GetEndXOffset()), GetItemHeight());
    }
}

void AbstractDialog::UpdateUI() {
    assert(m_paItems != 0);
    assert(m_pMenu != 0);
    UpdateMenuStyle();
}

void AbstractDialog::UpdateMenuStyle() {
    assert(m_pMenu != 0);
    int16_t iY = GetStartY();
    const int16_t iX = GetStartX();
    // iIndex follows the rows from the top index; with a title, row 0 shows item 0 but still uses
    // up the top index.
    int16_t iIndex = m_pMenu->GetTopIndex();
    for (int r = 0; r < GetCount(); ++r, ++iIndex) {
        // The title stays in the first row however far the menu has scrolled.
        menu::AbstractItem* pItem = (r == 0 && m_pMenu->HasTitle()) ? m_pMenu->GetItem(0) : m_pMenu->GetItem(iIndex);
        const int16_t iH = RowHeight(r);
        menu::WidgetItem& row = m_paItems[r];
        if (pItem != nullptr) {
            // Indent runs from -2 in the first row to 2 in the fifth, 0 in the centre.
            pItem->SetIndentLevel(static_cast<int8_t>(r - 2));
        }
        row.SetItem(pItem);
        if (pItem != nullptr) {
            // Only rows that hold an item are placed and advance iY; an empty row takes no height.
            row.setPosition(iX, iY, static_cast<int16_t>(getWidth() - iX - GetEndXOffset()), iH);
            const bool bEditing = IsNumberEditing(pItem);
            if (iIndex == m_pMenu->GetCurrentIndex()) {
                // The highlight is toggled only when it disagrees: shown for a current item,
                // hidden when that item is a title.
                if (m_imgCurrentItem.isVisible() == pItem->IsTitle()) {
                    m_imgCurrentItem.setVisible(!pItem->IsTitle());
                    m_imgCurrentItem.invalidate();
                }
                row.SetActive(true, bEditing);
            } else {
                row.SetActive(false, bEditing);
            }
            iY = static_cast<int16_t>(iY + iH);
        }
        row.invalidate();
    }
}

bool AbstractDialog::HandleKnob1(bool bCW) {
    assert(m_pMenu != 0);
    menu::AbstractItem* pItem = m_pMenu->GetCurrentItem();
    const int16_t iRow = CurrentRow();
    // While a number is stepped, the knob changes the value instead of moving through the menu;
    // this branch returns true even when the cast fails.
    if (IsNumberEditing(pItem)) {
        const int iSign = bCW ? 1 : -1;
        switch (pItem->GetType()) {
        case menu::mitEditInt:
        case menu::mitColorSelect: {
            menu::EditIntItem* pInt = dynamic_cast<menu::EditIntItem*>(pItem);
            if (pInt == nullptr) {
                break;
            }
            // Clockwise from the off value 0 jumps straight to the minimum when that is at least
            // 1, instead of to 0 + step.
            if (pInt->IsAllowedOffVal() && bCW && pInt->GetValue() == 0 && pInt->GetMin() >= 1) {
                pInt->SetValue(pInt->GetMin(), false);
            } else {
                // Summed in 64 bits and clamped: INT32_MAX - 1 plus a step of 5 stays at
                // INT32_MAX.
                int64_t iNew = static_cast<int64_t>(pInt->GetValue()) + iSign * static_cast<int64_t>(pInt->GetStep());
                iNew = iNew > INT32_MAX ? INT32_MAX : (iNew < INT32_MIN ? INT32_MIN : iNew);
                pInt->SetValue(static_cast<int32_t>(iNew), false);
            }
            NoteEdited();
            Update(0);
            UpdateNumberEditor(true, pItem, iRow, false);
            break;
        }
        case menu::mitEditFloat: {
            menu::EditFloatItem* pFloat = dynamic_cast<menu::EditFloatItem*>(pItem);
            if (pFloat == nullptr) {
                break;
            }
            const uint8_t uiLevel = pFloat->GetCurrentLevel();
            // The same jump from 0 for floats whose minimum is more than 0.1 from zero; the
            // underline shows only when the off value is not allowed.
            if (pFloat->IsAllowedOffVal() && bCW && pFloat->GetValue() == 0.0f && std::fabs(pFloat->GetMin()) > 0.1f) {
                pFloat->SetValue(pFloat->GetMin());
            } else {
                pFloat->SetValue(pFloat->GetValue() + static_cast<float>(iSign) * pFloat->GetStep(uiLevel));
            }
            NoteEdited();
            Update(0);
            UpdateNumberEditor(true, pItem, iRow, !pFloat->IsAllowedOffVal());
            break;
        }
        case menu::mitEditTime: {
            menu::EditTimeItem* pTime = dynamic_cast<menu::EditTimeItem*>(pItem);
            if (pTime == nullptr) {
                break;
            }
            // Steps by the amount of the current level, clamped like the integer case; the
            // underline always shows.
            int64_t iNew = static_cast<int64_t>(pTime->GetValue()) + iSign * static_cast<int64_t>(pTime->GetStep(pTime->GetCurrentLevel()));
            iNew = iNew > INT32_MAX ? INT32_MAX : (iNew < INT32_MIN ? INT32_MIN : iNew);
            pTime->SetValue(static_cast<int32_t>(iNew));
            NoteEdited();
            Update(0);
            UpdateNumberEditor(true, pItem, iRow, true);
            break;
        }
        default:
            break;
        }
        return true;
    }
    // Not editing: the knob moves the current item by one place.
    m_pMenu->MoveCurrentItem(static_cast<int16_t>(bCW ? 1 : -1));
    Update(0);
    invalidate();
    return true;
}

bool AbstractDialog::HandleKnob2(bool bCW) {
    assert(m_pMenu != 0);
    menu::AbstractItem* pItem = m_pMenu->GetCurrentItem();
    // Ten steps at once for integers and times only, so a step of 5 becomes 50; other items return
    // false.
    if (IsNumberEditing(pItem) && (pItem->GetType() == menu::mitEditInt || pItem->GetType() == menu::mitEditTime)) {
        for (int i = 0; i < 10; ++i) {
            HandleKnob1(bCW);
        }
        return true;
    }
    return false;
}

bool AbstractDialog::HandleOk() {
    assert(m_pMenu != 0);
    menu::AbstractItem* pItem = m_pMenu->GetCurrentItem();
    // A row without an item (a select box opened on a row it does not fill) does nothing.
    if (pItem == nullptr || !pItem->IsEnabled()) {
        invalidate();
        return true;
    }
    const int16_t iRow = CurrentRow();
    // Order matters: a select-box item also returns its list from GetMenu, so it must be caught
    // before the submenu branch.
    if (pItem->IsExit() || pItem->IsTitle()) {
        HandleExit();
    } else if (pItem->HasSelectBox()) {
        menu::AbstractMenu* pSelectBox = pItem->GetMenu();
        assert(pSelectBox != nullptr && "1 == 0");
        const int16_t iSel = static_cast<menu::SelectBoxItem*>(pItem)->GetSelectedIndex();
        SetDialog(pSelectBox);
        // A stored choice outside the list opens on the nearest row that has an entry.
        int16_t iCurrent = iSel;
        // Kept between 2 and count - 3, with the lower bound last: with ten entries a choice of 9
        // opens at 7 and 0 at 2, and a list of fewer than five opens at 2.
        const int16_t iLast = static_cast<int16_t>(pSelectBox->GetCount() - 3);
        if (iCurrent > iLast) {
            iCurrent = iLast;
        }
        if (iCurrent < 2) {
            iCurrent = 2;
        }
        pSelectBox->SetCurrentIndex(iCurrent);
        Update(0);
    } else if (pItem->GetMenu() != nullptr) {
        const menu::MenuItemType eType = pItem->GetType();
        // For these two kinds the current menu is told of the selection before the submenu takes
        // over.
        if (eType == menu::mitFlarm || eType == menu::mitUserText) {
            m_pMenu->UpdateOnSelected();
        }
        menu::AbstractMenu* pSubMenu = pItem->GetMenu();
        SetDialog(pSubMenu);
        // HandleEnter runs after SetDialog has reset and initialised the submenu.
        pSubMenu->HandleEnter();
        Update(0);
    } else if (pItem->HasLineEditor()) {
        InitEditor(pItem);
    } else if (pItem->HasNumberEditor()) {
        menu::TextItem* pText = AsNumberItem(pItem);
        if (pText != nullptr) {
            // Times always show the underline and floats only when the off value is not allowed;
            // other kinds start with it hidden.
            const bool bActive = pText->SetEditActive();
            bool bShow = false;
            if (pItem->GetType() == menu::mitEditFloat) {
                const menu::EditFloatItem* pFloat = dynamic_cast<const menu::EditFloatItem*>(pItem);
                bShow = pFloat != nullptr && !pFloat->IsAllowedOffVal();
            } else if (pItem->GetType() == menu::mitEditTime) {
                bShow = true;
            }
            UpdateNumberEditor(bActive, pItem, iRow, bShow);
        }
    } else if (pItem->IsCheckBox()) {
        menu::CheckBoxItem* pCheck = static_cast<menu::CheckBoxItem*>(pItem);
        pCheck->Toggle();
        // The row is refreshed at once when the current row is on screen, then the change is
        // recorded.
        if (IsRowValid(iRow)) {
            m_paItems[iRow].SetItem(pItem);
            m_paItems[iRow].SetActive(true, false);
        }
        NoteEdited();
        Update(0);
    } else if (m_pMenu->IsMenuMode()) {
        m_pMenu->UpdateOnSelected();
        // The select callback gets the menu and its current index, and is skipped when unset or
        // invalid.
        if (m_pfSelect != nullptr && m_pfSelect->isValid()) {
            m_pfSelect->execute(m_pMenu, m_pMenu->GetCurrentIndex());
        }
        if (m_pMenu->NeedsExit()) {
            HandleExit();
        }
        Update(0);
    } else {
        // An entry of a select box confirmed, the one shown included: the choice of the
        // parent's select-box item.
        menu::AbstractMenu* pParent = m_pMenu->GetParent();
        // bChoice holds only when the parent's current item is a select box; otherwise the entry
        // just leaves.
        menu::AbstractItem* pParentItem = pParent != nullptr ? pParent->GetCurrentItem() : nullptr;
        const bool bChoice = pParentItem != nullptr && pParentItem->HasSelectBox();
        if (bChoice) {
            static_cast<menu::SelectBoxItem*>(pParentItem)->SetSelectedIndex(m_pMenu->GetCurrentIndex());
        }
        Leave(bChoice);
    }
    invalidate();
    return true;
}

bool AbstractDialog::HandleCancel() {
    assert(m_pMenu != 0);
    menu::AbstractItem* pItem = m_pMenu->GetCurrentItem();
    if (IsNumberEditing(pItem)) {
        // While stepping, Cancel on an integer or time goes through HandleOk; on other kinds it
        // does nothing.
        if (pItem->GetType() == menu::mitEditInt || pItem->GetType() == menu::mitEditTime) {
            return HandleOk();
        }
        return true;
    }
    Leave(false);
    return true;
}

void AbstractDialog::HandleExit() {
    Leave(false);
}

void AbstractDialog::Leave(bool bChoice) {
    assert(m_pMenu != 0);
    // The edit ends while m_pMenu is still the menu being left.
    EndEdit();
    m_pMenu->UpdateOnExit();
    menu::AbstractMenu* pParent = m_pMenu->GetParent();
    if (pParent == nullptr) {
        // At the top there is no parent; the exit callback, when set and valid, takes over.
        if (m_pfExit != nullptr && m_pfExit->isValid()) {
            m_pfExit->execute();
        }
    } else {
        m_pMenu = pParent;
        // m_pMenu is already the parent, so NoteEdited marks the parent's current item, the select
        // box whose choice changed; otherwise the parent only hears that a child closed.
        if (bChoice) {
            NoteEdited();
        } else {
            pParent->UpdateOnExitFromChild();
        }
        Update(0);
        // A parent that wants to close is left as well, which can climb several levels.
        if (pParent->NeedsExit()) {
            HandleExit();
        }
    }
    invalidate();
}

void AbstractDialog::NoteEdited() {
    // Marks the current item of the current menu, then lets the menu react.
    m_pMenu->MarkEdited(m_pMenu->GetCurrentIndex());
    m_pMenu->UpdateOnEdited();
}

void AbstractDialog::InitEditor(menu::AbstractItem* pItem) {
    assert(m_pMenu != 0);
    const int16_t iRow = CurrentRow();
    // The editor is laid over the current row's value area, so nothing happens while that row is
    // off the screen.
    if (pItem == nullptr || !IsRowValid(iRow)) {
        return;
    }
    // EndEdit also clears m_pLineEditor, so if no case below sets a new editor the function
    // returns after the switch.
    EndEdit();
    switch (pItem->GetType()) {
    case menu::mitEditText: {
        menu::EditTextItem* pText = dynamic_cast<menu::EditTextItem*>(pItem);
        if (pText != nullptr) {
            SetEditor(pText);
        }
        break;
    }
    case menu::mitEditInt: {
        menu::EditIntItem* pInt = dynamic_cast<menu::EditIntItem*>(pItem);
        if (pInt != nullptr) {
            SetEditor(pInt);
        }
        break;
    }
    case menu::mitEditFloat: {
        menu::EditFloatItem* pFloat = dynamic_cast<menu::EditFloatItem*>(pItem);
        if (pFloat != nullptr) {
            SetEditor(pFloat);
        }
        break;
    }
    default:
        assert(1 == 0);
        break;
    }
    if (m_pLineEditor == nullptr) {
        return;
    }

    menu::WidgetItem& row = m_paItems[iRow];
    const touchgfx::TextAreaWithOneWildcard& area = row.GetValueArea();
    // Coordinates relative to the row, as the editor is added to the row as a child.
    m_pLineEditor->SetSize(area.getWidth(), area.getHeight());
    m_pLineEditor->setXY(area.getX(), area.getY());
    m_pLineEditor->invalidate();
    // Confirming in the editor calls HandleEditStop through this callback.
    m_pLineEditor->SetStopEdit(&m_callbackEditStop);
    m_pLineEditor->SetActive(true, false);
    row.ActivateEditor(true);
    // A drawable has one parent.
    touchgfx::Container* pOldParent = dynamic_cast<touchgfx::Container*>(m_pLineEditor->getParent());
    if (pOldParent != nullptr) {
        pOldParent->remove(*m_pLineEditor);
    }
    row.add(*m_pLineEditor);
    // Remembered so the editor can be taken out of this row when the edit ends.
    m_pEditorRow = &row;
    m_pLineEditor->invalidate();
    ActivateKeyboard(m_pLineEditor);
}

void AbstractDialog::SetEditor(menu::EditTextItem* pItem) {
    edit::EditorText* pEditor = edit::EditorContainer::GetInstance().GetEditorText();
    m_pLineEditor = pEditor;
    // Placeholders open as "A"; the item keeps its text until the edit is confirmed.
    const char* pchValue = pItem->GetValue();
    // Prefix matches: any value starting with EMPTY or N/A opens as A.
    if (std::strncmp(pchValue, "EMPTY", 5) == 0 || std::strncmp(pchValue, "N/A", 3) == 0) {
        pchValue = "A";
    }
    // The maximum first: the copy is cut at the maximum in force.
    const int iMax = pItem->GetMaxLen() < edit::AbstractLineEditor::MAX_LENGTH ? pItem->GetMaxLen() : edit::AbstractLineEditor::MAX_LENGTH;
    pEditor->SetMaxLength(iMax);
    pEditor->SetValue(pchValue);
}

void AbstractDialog::SetEditor(menu::EditIntItem* pItem) {
    edit::EditorInt* pEditor = edit::EditorContainer::GetInstance().GetEditorInt();
    m_pLineEditor = pEditor;
    // "Off" opens at the minimum; the item keeps its value until the edit is confirmed.
    const int32_t iValue = (pItem->GetValue() == 0 && pItem->IsAllowedOffVal()) ? pItem->GetMin() : pItem->GetValue();
    pEditor->SetRange(pItem->GetMin(), pItem->GetMax(), pItem->IsAllowedOffVal());
    pEditor->SetMaxLength(pItem->GetDigits());
    pEditor->SetValue(static_cast<int>(iValue));
    // Without a model the editor gets no suffix.
    pEditor->SetSuffix(m_pModel != nullptr ? m_pModel->GetUnit(static_cast<model::UnitCategory>(pItem->GetUnitCategory())) : nullptr);
}

void AbstractDialog::SetEditor(menu::EditFloatItem* pItem) {
    edit::EditorFloat* pEditor = edit::EditorContainer::GetInstance().GetEditorFloat();
    m_pLineEditor = pEditor;
    const float fValue = (pItem->GetValue() == 0.0f && pItem->IsAllowedOffVal()) ? pItem->GetMin() : pItem->GetValue();
    // A negative range holds magnitudes (the minimum nearer zero); the editor takes it in order.
    const float fLow = pItem->GetMin() < pItem->GetMax() ? pItem->GetMin() : pItem->GetMax();
    const float fHigh = pItem->GetMin() < pItem->GetMax() ? pItem->GetMax() : pItem->GetMin();
    pEditor->SetRange(fLow, fHigh, pItem->GetDecimals(), pItem->IsAllowedOffVal(), false);
    pEditor->SetValue(fValue);
    pEditor->SetSuffix(m_pModel != nullptr ? m_pModel->GetUnit(static_cast<model::UnitCategory>(pItem->GetUnitCategory())) : nullptr);
}

void AbstractDialog::HandleEditStop() {
    assert(m_pMenu != 0);
    assert(m_pLineEditor != nullptr && "1 == 0");
    // Takes the editor out of its row and off the keyboard before reading its value, then writes
    // that value into the current item by type.
    edit::AbstractLineEditor* pEditor = m_pLineEditor;
    menu::WidgetItem* pRow = m_pEditorRow;
    if (pRow != nullptr) {
        pRow->remove(*pEditor);
        pRow->ActivateEditor(false);
    }
    pEditor->SetActive(false, false);
    DeactivateKeyboard();
    pEditor->SetStopEdit(nullptr);

    menu::AbstractItem* pItem = m_pMenu->GetCurrentItem();
    if (pItem != nullptr) {
        switch (pItem->GetType()) {
        case menu::mitEditInt: {
            // A failed cast on either side leaves the item unchanged, though the edit is still
            // recorded below.
            menu::EditIntItem* pInt = dynamic_cast<menu::EditIntItem*>(pItem);
            edit::EditorInt* pIntEditor = dynamic_cast<edit::EditorInt*>(pEditor);
            if (pInt != nullptr && pIntEditor != nullptr) {
                pInt->SetValue(pIntEditor->GetInt(), false);
            }
            break;
        }
        case menu::mitEditText: {
            menu::EditTextItem* pText = dynamic_cast<menu::EditTextItem*>(pItem);
            if (pText != nullptr) {
                pText->SetValue(pEditor->GetValue());
            }
            break;
        }
        case menu::mitEditFloat: {
            menu::EditFloatItem* pFloat = dynamic_cast<menu::EditFloatItem*>(pItem);
            edit::EditorFloat* pFloatEditor = dynamic_cast<edit::EditorFloat*>(pEditor);
            if (pFloat != nullptr && pFloatEditor != nullptr) {
                pFloat->SetValue(pFloatEditor->GetFloat());
            }
            break;
        }
        default:
            break;
        }
    }
    // Cleared so a later EndEdit, as from HandleExit below, finds no editor to tear down again.
    m_pLineEditor = nullptr;
    m_pEditorRow = nullptr;
    if (pRow != nullptr) {
        pRow->SetItem(pItem);
        pRow->invalidate();
    }
    NoteEdited();
    Update(0);
    // The menu may ask to close once an edit is confirmed.
    if (m_pMenu->NeedsExit()) {
        HandleExit();
    }
}

void AbstractDialog::HandleEditNext() {
    assert(m_pMenu != 0);
    // Only lets the menu react; unlike NoteEdited it marks nothing.
    m_pMenu->UpdateOnEdited();
}

void AbstractDialog::DetachEditor() {
    // The editor may be gone already (the shared editors are destroyed at program exit); it
    // is touched only while it still sits in its row, which it leaves when destroyed.
    if (m_pLineEditor != nullptr && m_pEditorRow != nullptr && m_pEditorRow->contains(*m_pLineEditor)) {
        m_pEditorRow->remove(*m_pLineEditor);
        m_pLineEditor->SetStopEdit(nullptr);
        m_pLineEditor->SetActive(false, false);
    }
    m_pLineEditor = nullptr;
    m_pEditorRow = nullptr;
}

void AbstractDialog::EndEdit() {
    // Unlike HandleEditStop this never copies the editor's value into the item, so text typed so
    // far is dropped.
    if (m_pLineEditor != nullptr) {
        edit::AbstractLineEditor* pEditor = m_pLineEditor;
        menu::WidgetItem* pRow = m_pEditorRow;
        if (pRow != nullptr) {
            pRow->remove(*pEditor);
            pRow->ActivateEditor(false);
            pRow->invalidate();
        }
        pEditor->SetStopEdit(nullptr);
        pEditor->SetActive(false, false);
        m_pLineEditor = nullptr;
        m_pEditorRow = nullptr;
        DeactivateKeyboard();
    }
    // The menu is touched only while a number is stepped: a menu left behind may be gone
    // (pages and their menus are rebuilt with every screen).
    if (!m_bNumberEditActive || m_pMenu == nullptr) {
        return;
    }
    menu::AbstractItem* pItem = m_pMenu->GetCurrentItem();
    menu::TextItem* pText = AsNumberItem(pItem);
    if (pText != nullptr && pText->IsEditActive()) {
        pText->ResetEditActive();
    }
    // Hides the underline and repaints the row, when on screen, as not being edited.
    UpdateNumberEditor(false, pItem, CurrentRow(), false);
}

void AbstractDialog::UpdateNumberEditor(bool bActive, menu::AbstractItem* pItem, int16_t iRow, bool bShow) {
    // Set on every call, so EndEdit knows whether an in-place edit needs undoing.
    m_bNumberEditActive = bActive;
    if (!bActive) {
        m_boxUnderline.invalidate();
        m_boxUnderline.setVisible(false);
        if (IsRowValid(iRow)) {
            m_paItems[iRow].RepaintNumberEditor(false);
        }
        return;
    }
    const menu::TextItem* pText = AsNumberItem(pItem);
    if (pText == nullptr || !IsRowValid(iRow)) {
        return;
    }
    menu::WidgetItem& row = m_paItems[iRow];
    const touchgfx::UnicodeChar* ach = row.GetValueAch();
    const int n = touchgfx::Unicode::strlen(ach);
    const touchgfx::TextAreaWithOneWildcard& area = row.GetValueArea();
    const touchgfx::Font* pFont = area.getTypedText().getFont();
    // Widths are 0 when the area has no font.
    auto width = [pFont](touchgfx::UnicodeChar ch) -> int { return pFont != nullptr ? pFont->getCharWidth(ch) : 0; };

    // The text is taken to end at the area's right edge, so its left edge lies at that edge minus
    // this total.
    int iTotal = 0;
    for (int i = 0; i < n; ++i) {
        iTotal += width(ach[i]);
    }

    // Walk the digit groups up to the one of the current level.
    const int iLevel = pText->GetCurrentLevel();
    int g = 0;
    int s = 0;
    int w = 0;
    int o = 0;
    bool bFound = false;
    for (int i = 0; i < n; ++i) {
        // A delimiter below 32 is a character count: with a count of 2 the first group takes
        // characters 0 to 2 and later ones two more each, since s becomes the index that closed
        // the group. Otherwise the delimiter character ends the group without adding to its width.
        const char dl = pText->GetDelimiter(static_cast<int8_t>(g));
        bool bEnded = false;
        bool bAtDelimiter = false;
        if (static_cast<unsigned char>(dl) < 32) {
            w += width(ach[i]);
            bEnded = (i - s) >= dl;
        } else if (ach[i] == static_cast<unsigned char>(dl)) {
            bEnded = true;
            bAtDelimiter = true;
        } else {
            w += width(ach[i]);
        }
        if (bEnded) {
            if (g == iLevel) {
                bFound = true;
                break;
            }
            // A closed group, and a delimiter's own width, move the underline start o: for 12:34
            // with a colon delimiter at level 1, o is the width of 12 plus that of the colon.
            o += w + (bAtDelimiter ? width(ach[i]) : 0);
            s = i;
            w = 0;
            ++g;
        }
    }

    // The last group runs to the end of the text: its unit characters are not underlined.
    int u = 0;
    // Not found means the walk reached the end inside the last group, whose width w still includes
    // the unit text, measured here from the model's unit length.
    if (!bFound && m_pModel != nullptr) {
        model::UnitCategory eUC = model::ucNoUnit;
        if (pItem->GetType() == menu::mitEditInt) {
            eUC = static_cast<model::UnitCategory>(static_cast<const menu::EditIntItem*>(pText)->GetUnitCategory());
        } else if (pItem->GetType() == menu::mitEditFloat) {
            eUC = static_cast<model::UnitCategory>(static_cast<const menu::EditFloatItem*>(pText)->GetUnitCategory());
        }
        if (eUC != model::ucNoUnit) {
            const int iUnitLen = m_pModel->GetUnitLen(eUC);
            for (int i = n - iUnitLen; i < n; ++i) {
                // Skips indexes below 0 when the text is shorter than the unit.
                if (i >= 0) {
                    u += width(ach[i]);
                }
            }
        }
    }

    // Two pixels shorter than the group, and never negative.
    int iWidth = w - u - 2;
    if (iWidth < 0) {
        iWidth = 0;
    }
    // Invalidated before the move and again after it, so both the old and the new place are
    // redrawn.
    m_boxUnderline.invalidate();
    // One pixel right of the group's start and five above the bottom of the value area, two pixels
    // high.
    m_boxUnderline.setPosition(static_cast<int16_t>(row.getX() + area.getX() + area.getWidth() - iTotal + o + 1),
                               static_cast<int16_t>(row.getY() + area.getY() + area.getHeight() - 5), static_cast<int16_t>(iWidth), 2);
    m_boxUnderline.setColor(GetColor(255, 245, 7));
    m_boxUnderline.setVisible(bShow);
    m_boxUnderline.invalidate();
    row.RepaintNumberEditor(true);
}

}  // namespace dialog
