// A one-line text editor fed character by character by the character wheel: a cursor under
// the character being chosen, special characters to end ('&'), delete ('<') and clear ('$'),
// and an optional unit suffix after the value.
#pragma once

#include <touchgfx/widgets/Box.hpp>

#include "Common/Gui/editor/AbstractEditor.h"

namespace edit {

class AbstractLineEditor : public AbstractEditor {
public:
    static constexpr char END_CHAR = '&';
    static constexpr char DELETE_CHAR = '<';
    static constexpr char CLEAR_CHAR = '$';
    // Largest maximum length SetMaxLength accepts.
    static constexpr int MAX_LENGTH = 30;

    AbstractLineEditor();
    ~AbstractLineEditor() override;

    using AbstractEditor::GetValue;
    using AbstractEditor::SetActive;

    // Starts (cursor at 0, an empty value becomes the end character) or stops editing.
    virtual void SetActive(bool bActive, bool bIsCentered);
    // The value without an end character at the cursor; acValue holds GetMaxLength() + 1.
    virtual void GetValue(char* acValue) const;
    // Writes a character at the cursor; the clear character only marks the text for clearing.
    virtual bool SetChar(char ch);
    // OK while typing: false when editing has ended.
    virtual bool Move();
    virtual bool IsValid(char ch) const;
    // The characters the wheel offers at the cursor.
    virtual const char* GetValidChars() const;
    // Drops trailing end characters, shows the value and runs the stop-edit callback.
    virtual void FinishEditing();

    EditorType GetEditorType() const override { return etLine; }
    const char* GetValue() const override { return m_pchValue; }
    void SetValue(const char* pachVal) override;
    bool NeedsKeyboard() const override { return true; }
    void InitUI() override;
    void UpdateUI() override;

    // Accepted for 1 .. the editor's buffer capacity (at most 30); other values are ignored.
    void SetMaxLength(int iLen);
    int GetMaxLength() const { return m_iMaxLen; }
    void SetSuffix(const touchgfx::UnicodeChar* puch);
    const touchgfx::UnicodeChar* GetSuffix() const { return m_acUnicodeSuffix; }
    int GetPosition() const { return m_iPos; }
    // The character at the cursor, a blank at or past the end.
    char GetChar() const;
    bool IsClear() const { return m_bIsClear; }

    const touchgfx::Box& GetCursor() const { return m_boxCursor; }
    const touchgfx::TextAreaWithOneWildcard& GetSuffixText() const { return m_txtSuffix; }

protected:
    // The concrete editor hands over its 8-bit value buffer.
    void SetCharBuffer(char* pchValue) { m_pchValue = pchValue; }
    // Shows the 8-bit value again.
    void ShowValue();
    int ValueLength() const;

    touchgfx::TextAreaWithOneWildcard m_txtSuffix;
    touchgfx::UnicodeChar m_acUnicodeSuffix[6];
    int m_iPos;
    bool m_bIsClear;
    char* m_pchValue;
    int m_iMaxLen;
    touchgfx::Box m_boxCursor;
};

}  // namespace edit
