/*
 * Keeps a copy of the characters the bound line editor accepts at its cursor, and an index into
 * that copy. Activate and each OK reload the copy from the editor. Each knob detent asks the
 * editor to take the next character before the index moves.
 */
#include "Common/Gui/widget/WidgetKeyboard.h"

#include <cstring>

#include "Common/Gui/editor/AbstractLineEditor.h"

namespace widget {

WidgetKeyboard::WidgetKeyboard()
    : m_acChars(), m_iCount(0), m_bActive(false), m_iCurrent(0), m_pEditor(nullptr), m_iVisible(0), m_oldRightSideDisplay() {}

void WidgetKeyboard::Activate(edit::AbstractLineEditor* pEditor) {
    m_pEditor = pEditor;
    if (m_pEditor != nullptr) {
        // The editor is activated before its valid characters and value are read.
        m_pEditor->Activate();
        SetChars(m_pEditor->GetValidChars());
        // An empty value offers character 0, which no ring holds: the first stays chosen.
        const char* pchValue = m_pEditor->GetValue();
        SelectChar((pchValue == nullptr || pchValue[0] == '\0') ? '\0' : m_pEditor->GetChar());
    }
    setVisible(true);
}

void WidgetKeyboard::Deactivate() {
    if (m_pEditor != nullptr) {
        m_pEditor->Deactivate();
    }
    setVisible(false);
}

void WidgetKeyboard::SetChars(const char* pch) {
    m_iCount = 0;
    if (pch != nullptr) {
        // Characters beyond 50 are dropped; the array keeps one more slot for the terminator.
        while (m_iCount < MAX_CHARS && pch[m_iCount] != '\0') {
            m_acChars[m_iCount] = pch[m_iCount];
            ++m_iCount;
        }
    }
    m_acChars[m_iCount] = '\0';
    m_iCurrent = 0;
}

void WidgetKeyboard::SelectChar(char ch) {
    for (int i = 0; i < m_iCount; ++i) {
        if (m_acChars[i] == ch) {
            m_iCurrent = i;
            return;
        }
    }
}

void WidgetKeyboard::SetVisibleChars(int iVisible) {
    if (iVisible >= 1 && iVisible <= 23) {
        m_iVisible = iVisible;
    }
}

bool WidgetKeyboard::HandleKnob1(bool bCW) {
    if (m_pEditor == nullptr || m_iCount <= 0) {
        return false;
    }
    // Adding m_iCount keeps the sum non-negative: with 10 characters, one step back from 0 gives
    // (0 + 10 - 1) % 10 = 9.
    const int iNew = (m_iCurrent + m_iCount + (bCW ? 1 : -1)) % m_iCount;
    // When the editor refuses the character, the index stays where it was.
    if (!m_pEditor->SetChar(m_acChars[iNew])) {
        return false;
    }
    m_iCurrent = iNew;
    m_pEditor->invalidate();
    return true;
}

bool WidgetKeyboard::HandleOk() {
    if (m_pEditor == nullptr) {
        return false;
    }
    // Moving on may end the input; the stop callback then detaches the editor from its row,
    // and what follows only touches the idle editor.
    m_pEditor->Move();
    // SetChars resets the index to 0; SelectChar then moves it to the character now under the
    // cursor, if the new ring holds it.
    SetChars(m_pEditor->GetValidChars());
    SelectChar(m_pEditor->GetChar());
    m_pEditor->invalidate();
    return true;
}

}  // namespace widget
