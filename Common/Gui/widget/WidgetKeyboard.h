// The character wheel: the ring of characters a line editor accepts at its cursor. The knob
// turns through the ring and writes the chosen character straight into the editor; OK moves
// the editor's cursor on. It draws nothing itself: the editor shows the choice.
#pragma once

#include "Common/Application/AbstractModel.h"

namespace edit {
class AbstractLineEditor;
}

namespace widget {

class WidgetKeyboard {
public:
    static const int MAX_CHARS = 50;

    WidgetKeyboard();

    // Binds the editor, loads its characters and chooses the one under its cursor; shows the wheel.
    void Activate(edit::AbstractLineEditor* pEditor);
    // Ends the editor's input and hides the wheel; the editor stays bound.
    void Deactivate();
    // Loads a ring of at most 50 characters; the first is chosen.
    void SetChars(const char* pch);
    // Chooses the first occurrence of ch; nothing changes when the ring lacks it.
    void SelectChar(char ch);
    // Stores 1..23; other counts are ignored.
    void SetVisibleChars(int iVisible);
    int GetVisibleChars() const { return m_iVisible; }

    // One detent: the next or previous character, wrapping both ways. False without an
    // editor or when the editor refuses the character.
    bool HandleKnob1(bool bCW);
    // Moves the editor's cursor on and loads the characters for the new place.
    bool HandleOk();

    void setVisible(bool bVisible) { m_bActive = bVisible; }
    bool isVisible() const { return m_bActive; }

    const char* GetChars() const { return m_acChars; }
    int GetCount() const { return m_iCount; }
    int GetCurrent() const { return m_iCurrent; }
    char GetCurrentChar() const { return m_iCount > 0 ? m_acChars[m_iCurrent] : '\0'; }
    edit::AbstractLineEditor* GetEditor() const { return m_pEditor; }

private:
    char m_acChars[MAX_CHARS + 1];
    int m_iCount;
    bool m_bActive;
    int m_iCurrent;
    edit::AbstractLineEditor* m_pEditor;
    int m_iVisible;
    model::GuiRightSideDispalys m_oldRightSideDisplay;
};

}  // namespace widget
