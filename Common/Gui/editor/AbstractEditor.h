// Base of the value editors: a widget with one value text, an active and a selected state,
// and the callbacks run when editing moves on or ends.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>
#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

#include "Common/Gui/widget/AbstractWidget.h"

namespace edit {

enum EditorType : int32_t {
    etNone = 0,
    etLine = 1,
    etSelect = 2,
    etCheckBox = 3,
    etColorPick = 4
};

class AbstractEditor : public widget::AbstractWidget {
public:
    AbstractEditor();
    ~AbstractEditor() override;

    virtual EditorType GetEditorType() const = 0;
    // Right-aligned value text, or centred.
    virtual void SetTextAlign(bool bIsCentered);
    virtual void SetSelected(bool bSel);
    virtual void SetActive(bool bActive);
    // Places the editor in the lower part of a parent of the given size.
    virtual void ResizeToParent(int iW, int iH);
    virtual const char* GetValue() const;
    // Shows the text (copied as plain characters) and redraws at once.
    virtual void SetValue(const char* pachVal);
    virtual void Activate();
    virtual void Deactivate();
    virtual bool NeedsKeyboard() const = 0;
    // Capacity of the editor's value buffer in characters.
    virtual int8_t GetMaxLen() const = 0;

    void SetStopEdit(touchgfx::GenericCallback<void, void>* pCallback) { m_pcallbackStopEdit = pCallback; }
    void SetNextEdit(touchgfx::GenericCallback<void, void>* pCallback) { m_pcallbackNextEdit = pCallback; }

    bool IsActive() const { return m_bActive; }
    bool IsSelected() const { return m_bSelected; }
    bool IsCentered() const { return m_bIsCentered; }
    const touchgfx::TextAreaWithOneWildcard& GetValueText() const { return m_txtValue; }
    const touchgfx::UnicodeChar* GetShownValue() const { return m_pcUnicodeValue; }

protected:
    // The concrete editor hands over its wide value buffer and the buffer's size in units.
    void SetUnicodeBuffer(touchgfx::UnicodeChar* pBuffer, uint16_t uiSize);

    bool m_bActive;
    bool m_bSelected;
    bool m_bIsCentered;
    touchgfx::GenericCallback<void, void>* m_pcallbackStopEdit;
    touchgfx::GenericCallback<void, void>* m_pcallbackNextEdit;
    touchgfx::TextAreaWithOneWildcard m_txtValue;
    touchgfx::UnicodeChar* m_pcUnicodeValue;
    uint16_t m_uiUnicodeSize;  // units of m_pcUnicodeValue, terminator included
};

}  // namespace edit
