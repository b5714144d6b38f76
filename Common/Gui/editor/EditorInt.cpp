/*
 * Edits whole numbers. SetRange sets the maximum length from the digit count of the maximum.
 * Format clamps the stored value and prints it with snprintf, zero-padded to that length while
 * editing. Deactivate parses the typed digits back through GetInt and reformats them.
 */
#include "Common/Gui/editor/EditorInt.h"

#include <cstdint>
#include <cstdio>

namespace edit {

EditorInt::EditorInt()
    : AbstractLineEditor(),
      m_acUnicodeValue{'0', '0', '0', '0', '0', 0, 0},
      m_achValue{'0', '0', '0', '0', '0', 0, 0},
      m_iValue(0),
      m_iMin(0),
      m_iMax(0),
      m_bAllowOffVal(false) {
    SetUnicodeBuffer(m_acUnicodeValue, static_cast<uint16_t>(sizeof(m_acUnicodeValue) / sizeof(m_acUnicodeValue[0])));
    SetCharBuffer(m_achValue);
    // The range 0..1000 gives a maximum length of 4.
    SetRange(0, 1000, false);
}

EditorInt::~EditorInt() = default;

void EditorInt::SetRange(int32_t iMin, int32_t iMax, bool bAllowOffVal) {
    m_iMin = iMin;
    m_iMax = iMax;
    m_bAllowOffVal = bAllowOffVal;
    // The value is widened to 64 bits so that negating INT32_MIN cannot overflow. A maximum of
    // 1000 gives 4 digits; 0 gives 0 digits.
    int64_t iAbs = iMax < 0 ? -static_cast<int64_t>(iMax) : static_cast<int64_t>(iMax);
    int iDigits = 0;
    while (iAbs > 0) {
        ++iDigits;
        iAbs /= 10;
    }
    SetMaxLength(iDigits);
}

void EditorInt::SetValue(int iValue) {
    m_iValue = iValue;
    Format(false);
}

int EditorInt::GetInt() const {
    // "%d" by hand: no locale, no overflow.
    const char* p = m_achValue;
    while (*p == ' ') {
        ++p;
    }
    bool bNeg = false;
    if (*p == '-' || *p == '+') {
        bNeg = *p == '-';
        ++p;
    }
    int64_t iValue = 0;
    while (*p >= '0' && *p <= '9') {
        // Digits after the value passes INT32_MAX are skipped, so the 64-bit accumulator cannot
        // overflow; the clamps below then pin the result.
        if (iValue <= INT32_MAX) {
            iValue = iValue * 10 + (*p - '0');
        }
        ++p;
    }
    if (bNeg) {
        iValue = -iValue;
    }
    if (iValue > INT32_MAX) {
        return INT32_MAX;
    }
    if (iValue < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int>(iValue);
}

void EditorInt::Format(bool bZeros) {
    if (m_iValue < m_iMin) {
        m_iValue = m_bAllowOffVal ? 0 : m_iMin;
    } else if (m_iValue > m_iMax) {
        m_iValue = m_iMax;
    }
    char acText[16];
    if (bZeros) {
        // The "%0*d" format pads to m_iMaxLen, so 42 with a length of 4 prints "0042".
        std::snprintf(acText, sizeof(acText), "%0*d", m_iMaxLen, static_cast<int>(m_iValue));
    } else {
        std::snprintf(acText, sizeof(acText), "%d", static_cast<int>(m_iValue));
    }
    AbstractLineEditor::SetValue(acText);
}

void EditorInt::Activate() {
    Format(true);
}

void EditorInt::Deactivate() {
    m_iValue = GetInt();
    Format(false);
}

}  // namespace edit
