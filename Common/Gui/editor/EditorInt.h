// The line editor for whole numbers: digits only, shown with leading zeros while typed.
#pragma once

#include "Common/Gui/editor/AbstractLineEditor.h"

namespace edit {

class EditorInt : public AbstractLineEditor {
public:
    EditorInt();
    ~EditorInt() override;

    using AbstractLineEditor::SetValue;
    virtual void SetValue(int iValue);
    // The number in the text ("%d"); 0 for a text without one.
    virtual int GetInt() const;
    // Clamps the value into the range and shows it, with leading zeros to the full length
    // when bZeros is set.
    virtual void Format(bool bZeros);

    // The maximum length becomes the digit count of |iMax| (unchanged for 0).
    void SetRange(int32_t iMin, int32_t iMax, bool bAllowOffVal);
    int32_t GetMin() const { return m_iMin; }
    int32_t GetMax() const { return m_iMax; }
    bool IsAllowedOffVal() const { return m_bAllowOffVal; }
    int32_t GetStoredValue() const { return m_iValue; }

    int8_t GetMaxLen() const override { return 6; }
    const char* GetValidChars() const override { return "0123456789"; }
    void Activate() override;
    void Deactivate() override;

private:
    touchgfx::UnicodeChar m_acUnicodeValue[7];
    char m_achValue[7];
    int32_t m_iValue;
    int32_t m_iMin;
    int32_t m_iMax;
    bool m_bAllowOffVal;
};

}  // namespace edit
