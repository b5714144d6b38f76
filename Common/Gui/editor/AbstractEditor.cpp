/*
 * The base editor owns one wildcard text that shows a Unicode buffer lent by the concrete editor.
 * It also keeps the active, selected and centred flags that the subclasses read when they redraw.
 * The stop and next callbacks are stored here for the subclasses to run.
 */
#include "Common/Gui/editor/AbstractEditor.h"

#include <texts/TextKeysAndLanguages.hpp>

namespace edit {

AbstractEditor::AbstractEditor()
    : m_bActive(false),
      m_bSelected(false),
      m_bIsCentered(false),
      m_pcallbackStopEdit(nullptr),
      m_pcallbackNextEdit(nullptr),
      m_txtValue(),
      m_pcUnicodeValue(nullptr),
      m_uiUnicodeSize(0) {
    // Right-aligned until SetTextAlign(true) switches to the centred text.
    m_txtValue.setTypedText(touchgfx::TypedText(T_D_SETUP_TEXT_VALUE));
    add(m_txtValue);
}

AbstractEditor::~AbstractEditor() {
    // The shared editors live until program exit and may still sit in a menu row then.
    touchgfx::Container* pParent = static_cast<touchgfx::Container*>(getParent());
    if (pParent != nullptr) {
        pParent->remove(*this);
    }
}

// The wildcard points into the lent buffer, so the buffer must outlive its use by this editor.
void AbstractEditor::SetUnicodeBuffer(touchgfx::UnicodeChar* pBuffer, uint16_t uiSize) {
    m_pcUnicodeValue = pBuffer;
    m_uiUnicodeSize = uiSize;
    m_txtValue.setWildcard(pBuffer);
}

void AbstractEditor::SetTextAlign(bool bIsCentered) {
    m_bIsCentered = bIsCentered;
    m_txtValue.setTypedText(touchgfx::TypedText(bIsCentered ? T_D_SETUP_TEXT_CENTER_VALUE : T_D_SETUP_TEXT_VALUE));
}

void AbstractEditor::SetSelected(bool bSel) {
    m_bSelected = bSel;
    // Update(0) redraws now, so a change of selection is seen at once.
    Update(0);
}

void AbstractEditor::SetActive(bool bActive) {
    m_bActive = bActive;
}

void AbstractEditor::ResizeToParent(int iW, int iH) {
    // For a 240 by 40 parent this gives position 60,19 and size 180 by 19: the right three
    // quarters of the lower half.
    setXY(static_cast<int16_t>(iW >> 2), static_cast<int16_t>((iH >> 1) - 1));
    SetSize(static_cast<int16_t>(iW - (iW >> 2)), static_cast<int16_t>((iH >> 1) - 1));
}

const char* AbstractEditor::GetValue() const {
    // The base holds no narrow text; it gives an empty string.
    return "";
}

void AbstractEditor::SetValue(const char* pachVal) {
    // The whole buffer is available: a value of full length keeps its last character.
    if (m_pcUnicodeValue != nullptr && m_uiUnicodeSize > 0) {
        touchgfx::Unicode::strncpy(m_pcUnicodeValue, pachVal, m_uiUnicodeSize);
    }
    Update(0);
}

void AbstractEditor::Activate() {}

void AbstractEditor::Deactivate() {}

}  // namespace edit
