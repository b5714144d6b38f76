/*
 * Edits free text in a 31-unit buffer. Activation swaps a placeholder value for a first letter
 * before the base starts editing.
 */
#include "Common/Gui/editor/EditorText.h"

#include <cstring>

namespace edit {

EditorText::EditorText() : AbstractLineEditor(), m_acUnicodeValue(), m_achValue() {
    SetUnicodeBuffer(m_acUnicodeValue, static_cast<uint16_t>(sizeof(m_acUnicodeValue) / sizeof(m_acUnicodeValue[0])));
    SetCharBuffer(m_achValue);
    SetMaxLength(30);
}

EditorText::~EditorText() = default;

void EditorText::SetActive(bool bActive) {
    if (std::strncmp(m_achValue, "EMPTY", 5) == 0) {
        SetValue("A");
    }
    // Text is always edited uncentred.
    AbstractLineEditor::SetActive(bActive, false);
}

}  // namespace edit
