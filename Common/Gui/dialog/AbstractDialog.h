// Shows one menu at a time in five rows and turns the knobs and buttons into menu actions:
// moving the highlight, opening sub-menus and select boxes, toggling check boxes, stepping
// numbers digit group by digit group, and typing texts with a line editor and the
// character wheel. What the values mean is left to the menus and their hooks.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Gui/widget/AbstractWidget.h"

namespace menu {
class AbstractItem;
class AbstractMenu;
class EditTextItem;
class EditIntItem;
class EditFloatItem;
class WidgetItem;
}  // namespace menu

namespace edit {
class AbstractLineEditor;
}

namespace dialog {

class AbstractDialog : public widget::AbstractWidget {
public:
    AbstractDialog();
    ~AbstractDialog() override;

    // Geometry of the rows, given by the concrete frame.
    virtual int16_t GetStartY() const = 0;
    virtual int16_t GetStartX() const = 0;
    virtual int16_t GetEndXOffset() const;
    virtual int8_t GetCount() const;
    virtual int8_t GetItemHeight() const = 0;
    // Leaves the current menu without a choice (to its parent, or through the exit handler).
    virtual void HandleExit();
    // The line editor has finished: its value goes back into the item.
    virtual void HandleEditStop();
    virtual void HandleEditNext();

    bool HandleKnob1(bool bCW) override;
    bool HandleKnob2(bool bCW) override;
    bool HandleOk() override;
    bool HandleCancel() override;
    void InitUI() override;
    void UpdateUI() override;

    // Shows the menu: Reset, Init and FixTop, then a redraw once the dialog has a size.
    // Any edit still open is ended first.
    void SetDialog(menu::AbstractMenu* pModel);
    menu::AbstractMenu* GetDialog() const { return m_pMenu; }
    // Drops the menu, ending an open edit first while the menu still exists; the frame then
    // ignores Update until the next SetDialog. The screen host calls it before the page that
    // owns the menu is destroyed.
    void ClearDialog() {
        EndEdit();
        m_pMenu = nullptr;
    }
    // Nothing to draw while no menu is set.
    void Update(uint32_t uiTime) override {
        if (m_pMenu != nullptr) {
            widget::AbstractWidget::Update(uiTime);
        }
    }
    void SetExitHandler(touchgfx::GenericCallback<void, void>* pfExit) { m_pfExit = pfExit; }
    void SetSelectHandler(touchgfx::GenericCallback<menu::AbstractMenu*, int>* pfSelect) { m_pfSelect = pfSelect; }
    bool IsNumberEditActive() const { return m_bNumberEditActive; }

    // The line editor open in a row, or null.
    edit::AbstractLineEditor* GetLineEditor() const { return m_pLineEditor; }
    const touchgfx::Box& GetUnderline() const { return m_boxUnderline; }
    const touchgfx::Image& GetMarker() const { return m_imgCurrentItem; }
    // Row r of the GetCount() rows.
    menu::WidgetItem& GetRow(int r);

protected:
    // The concrete frame hands over its GetCount() rows.
    void SetItems(menu::WidgetItem* paItems) { m_paItems = paItems; }
    // Takes an open line editor out of its row without touching menu, item or wheel
    // (for the frame's destruction).
    void DetachEditor();

    void UpdateMenuStyle();
    void InitEditor(menu::AbstractItem* pItem);
    void SetEditor(menu::EditTextItem* pItem);
    void SetEditor(menu::EditIntItem* pItem);
    void SetEditor(menu::EditFloatItem* pItem);
    // Underlines the digit group being stepped (bActive), or hides the underline.
    void UpdateNumberEditor(bool bActive, menu::AbstractItem* pItem, int16_t iRow, bool bShow);
    // Ends an open line edit or number edit without writing its value.
    void EndEdit();

    bool m_bNumberEditActive;
    // The menu shown (the widget base's m_pModel is the hub).
    menu::AbstractMenu* m_pMenu;
    edit::AbstractLineEditor* m_pLineEditor;
    touchgfx::Box m_boxUnderline;
    menu::WidgetItem* m_paItems;
    touchgfx::Image m_imgCurrentItem;
    touchgfx::GenericCallback<void, void>* m_pfExit;
    touchgfx::GenericCallback<menu::AbstractMenu*, int>* m_pfSelect;
    touchgfx::Callback<AbstractDialog, void, void> m_callbackEditStop;
    touchgfx::Callback<AbstractDialog, void, void> m_callbackEditNext;
    model::GuiRightSideDispalys m_oldRightSideGui;
    model::GuiRightSideDispalys m_oldRightSideGui2;
    bool m_bRightSideGuiSet;
    bool m_bRightSideGuiSet2;

private:
    // Leaves the current menu; bChoice: an entry of a list was confirmed, which sets the
    // parent's current row, else the parent hears of a return.
    void Leave(bool bChoice);
    // The pilot set the value of the current row: marked, and the menu told.
    void NoteEdited();
    // Visible row of the menu's current index (current - top).
    int16_t CurrentRow() const;
    bool IsRowValid(int iRow) const;
    void ActivateKeyboard(edit::AbstractLineEditor* pEditor);
    void DeactivateKeyboard();

    // The row the line editor was added to.
    menu::WidgetItem* m_pEditorRow;
};

}  // namespace dialog
