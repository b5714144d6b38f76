// The line editor for decimal numbers: a sign place when the range needs one, integer
// digits, the decimal point (skipped by the cursor) and the decimals.
#pragma once

#include "Common/Gui/editor/AbstractLineEditor.h"

namespace edit {

class EditorFloat : public AbstractLineEditor {
public:
    EditorFloat();
    ~EditorFloat() override;

    using AbstractLineEditor::SetValue;

    // The range with iDec decimals; the whole text (sign place, digits, point, decimals)
    // must fit the editor's ten characters.
    void SetRange(float fMin, float fMax, int iDec, bool bSign, bool bAllowOffVal);
    void SetValue(float fValue);
    float GetFloat() const;
    // Clamps the value into the range and shows it, with leading zeros to the full length
    // when bZeros is set.
    void Format(bool bZeros);

    float GetMin() const { return m_fMin; }
    float GetMax() const { return m_fMax; }
    int GetIntDigits() const { return m_iInt; }
    int GetDecimals() const { return m_iDec; }
    float GetStoredValue() const { return m_fValue; }

    bool Move() override;
    const char* GetValidChars() const override;
    int8_t GetMaxLen() const override { return 10; }
    void Activate() override;
    void Deactivate() override;

private:
    // A sign character leads the text.
    bool HasSignPlace() const { return m_fMin < 0.0f || m_bSign; }

    touchgfx::UnicodeChar m_acUnicodeValue[11];
    char m_achValue[11];
    float m_fMin;
    float m_fMax;
    int m_iInt;
    int m_iDec;
    float m_fValue;
    bool m_bSign;
    bool m_bAllowOffVal;
};

}  // namespace edit
