/*
 * Holds the text of a typed or shown text row in a fixed buffer of 35 characters plus terminator.
 */
#include "Common/Gui/menu/TextParameterItem.h"

#include <texts/TextKeysAndLanguages.hpp>

namespace menu {

EditTextItem::EditTextItem() : TextItem(), m_iLen(c_iTextLen), m_achText() {
    SetType(mitEditText);
    SetText(T_D_SETUP_ITEM_LEVEL_1);
}

EditTextItem::~EditTextItem() = default;

bool EditTextItem::IsDoubleSize() const {
    return true;
}

bool EditTextItem::HasLineEditor() const {
    return true;
}

void EditTextItem::SetValue(const char* pchValue) {
    int i = 0;
    if (pchValue != nullptr) {
        // A 40-character input keeps its first 35; i then stops at 35, the last slot, where the
        // terminator goes.
        for (; i < c_iTextLen && pchValue[i] != '\0'; ++i) {
            m_achText[i] = pchValue[i];
        }
    }
    m_achText[i] = '\0';
}

void EditTextItem::SetMaxLen(int8_t iLen) {
    // For example, -3 becomes 0 and 50 becomes 35.
    m_iLen = iLen < 0 ? 0 : (iLen > c_iTextLen ? static_cast<int8_t>(c_iTextLen) : iLen);
}

TextParameterItem::TextParameterItem() : EditTextItem(), m_bIsDoubleSize(true) {}

TextParameterItem::~TextParameterItem() = default;

bool TextParameterItem::IsDoubleSize() const {
    return m_bIsDoubleSize;
}

bool TextParameterItem::HasLineEditor() const {
    // Overriding this turns the inherited editable text into a read-only one.
    return false;
}

}  // namespace menu
