// Text items: a text typed with the line editor, and a read-only text parameter.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractItem.h"

namespace menu {

class EditTextItem : public TextItem {
public:
    // Characters the item holds.
    static constexpr int c_iTextLen = 35;

    EditTextItem();
    ~EditTextItem() override;

    bool IsDoubleSize() const override;
    bool HasLineEditor() const override;

    // Copies at most 35 characters and always terminates; null gives an empty text.
    void SetValue(const char* pchValue);
    const char* GetValue() const { return m_achText; }
    // Maximum length offered to the line editor (kept within 0..35).
    void SetMaxLen(int8_t iLen);
    int8_t GetMaxLen() const { return m_iLen; }

private:
    int8_t m_iLen;
    char m_achText[c_iTextLen + 1];
};

// A text shown with a title, not editable.
class TextParameterItem : public EditTextItem {
public:
    TextParameterItem();
    ~TextParameterItem() override;

    bool IsDoubleSize() const override;
    bool HasLineEditor() const override;

    void SetDoubleSize(bool bDoubleSize) { m_bIsDoubleSize = bDoubleSize; }

private:
    bool m_bIsDoubleSize;
};

}  // namespace menu
