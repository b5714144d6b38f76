// The line editor for texts of up to 30 characters.
#pragma once

#include "Common/Gui/editor/AbstractLineEditor.h"

namespace edit {

class EditorText : public AbstractLineEditor {
public:
    EditorText();
    ~EditorText() override;

    using AbstractLineEditor::SetActive;
    // A value beginning with "EMPTY" is shown as "A".
    void SetActive(bool bActive) override;
    int8_t GetMaxLen() const override { return 30; }

private:
    touchgfx::UnicodeChar m_acUnicodeValue[31];
    char m_achValue[31];
};

}  // namespace edit
