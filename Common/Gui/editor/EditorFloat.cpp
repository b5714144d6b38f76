/*
 * Edits decimal numbers. SetRange works out the integer digit count and the text length from the
 * range. Format clamps the stored float, writes it through common::Format and pads it with zeros
 * when asked, then passes the text to the base editor's 8-bit buffer. Activate shows the padded
 * form for typing, Move steps the cursor over the decimal point, and Deactivate parses the typed
 * text back into the float and shows it again without padding.
 */
#include "Common/Gui/editor/EditorFloat.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "Common/Format.h"

namespace edit {

EditorFloat::EditorFloat()
    : AbstractLineEditor(),
      m_acUnicodeValue(),
      m_achValue(),
      m_fMin(0.0f),
      m_fMax(1000.0f),
      m_iInt(4),
      m_iDec(2),
      m_fValue(0.0f),
      m_bSign(false),
      m_bAllowOffVal(false) {
    // Both buffers belong to this object and are handed to the bases before any value is set; 11
    // units hold ten characters and a terminator.
    SetUnicodeBuffer(m_acUnicodeValue, static_cast<uint16_t>(sizeof(m_acUnicodeValue) / sizeof(m_acUnicodeValue[0])));
    SetCharBuffer(m_achValue);
    // Matches GetMaxLen until SetRange narrows it to the real text length.
    m_iMaxLen = 10;
}

EditorFloat::~EditorFloat() = default;

void EditorFloat::SetRange(float fMin, float fMax, int iDec, bool bSign, bool bAllowOffVal) {
    assert(fMin <= fMax);
    m_bSign = bSign;
    m_bAllowOffVal = bAllowOffVal;
    m_iDec = iDec;
    // The integer digits come from the larger magnitude. For -250..99.5 that is 250, which is
    // divided twice (25, then 2.5), so m_iInt ends at 3.
    const float fLarger = std::fabs(fMin) > std::fabs(fMax) ? std::fabs(fMin) : std::fabs(fMax);
    float f = fLarger;
    m_iInt = 1;
    while (f >= 10.0f && m_iInt <= GetMaxLen()) {
        f /= 10.0f;
        ++m_iInt;
    }
    m_fMin = fMin;
    m_fMax = fMax;
    // For example, 3 integer digits and 2 decimals give 3 + 1 + 2 = 6, and a sign place makes it
    // 7.
    int iLen = m_iDec < 1 ? m_iInt : m_iInt + 1 + m_iDec;
    if (HasSignPlace()) {
        ++iLen;
    }
    // No decimal item of the system needs more; a longer text would not fit the buffer.
    assert(iLen <= GetMaxLen() && "decimal range too long for the editor");
    // The value is clamped to 1..10 even when the assert is compiled out.
    m_iMaxLen = iLen < 1 ? 1 : (iLen > GetMaxLen() ? GetMaxLen() : iLen);
}

void EditorFloat::SetValue(float fValue) {
    m_fValue = fValue;
    Format(false);
}

float EditorFloat::GetFloat() const {
    return common::StrToFloat(m_achValue);
}

void EditorFloat::Format(bool bZeros) {
    if (m_fValue < m_fMin) {
        // When an off value is allowed, a value below the minimum becomes 0 rather than the
        // minimum.
        m_fValue = m_bAllowOffVal ? 0.0f : m_fMin;
    } else if (m_fValue > m_fMax) {
        m_fValue = m_fMax;
    }
    int iTotal = m_iDec < 1 ? m_iInt : m_iInt + m_iDec + 1;
    if (HasSignPlace()) {
        ++iTotal;
    }
    char acText[31];
    if (iTotal > static_cast<int>(sizeof(acText)) - 1) {
        iTotal = static_cast<int>(sizeof(acText)) - 1;
    }
    std::strncpy(acText, common::Format(m_fValue, m_iDec), sizeof(acText) - 1);
    // strncpy leaves the text unterminated when the source fills the buffer, so the terminator is
    // set here.
    acText[sizeof(acText) - 1] = '\0';
    const int iLen = static_cast<int>(std::strlen(acText));
    // For example, 5.25 with a total of 6 becomes "005.25", and -5.25 with a total of 7 becomes
    // "-005.25".
    if (bZeros && iLen < iTotal) {
        // The zeros go between a sign and the digits, so the text still reads as the number.
        const int iMissing = iTotal - iLen;
        const int iStart = (acText[0] == '-' || acText[0] == '+') ? 1 : 0;
        std::memmove(acText + iStart + iMissing, acText + iStart, static_cast<size_t>(iLen - iStart) + 1);
        std::memset(acText + iStart, '0', static_cast<size_t>(iMissing));
    }
    AbstractLineEditor::SetValue(acText);
}

bool EditorFloat::Move() {
    if (!AbstractLineEditor::Move()) {
        return false;
    }
    // With a sign place and 3 integer digits, the point sits at index 4. Landing on it takes one
    // more base Move, so the point is never typed over.
    const int iPoint = m_iInt + (HasSignPlace() ? 1 : 0);
    if (m_iDec >= 1 && m_iPos == iPoint) {
        return AbstractLineEditor::Move();
    }
    return true;
}

const char* EditorFloat::GetValidChars() const {
    // Only the first position of a signed text offers the sign characters.
    if (m_iPos == 0 && HasSignPlace()) {
        return "+-";
    }
    return "0123456789";
}

void EditorFloat::Activate() {
    Format(true);
    if (m_fMax < 0.0f && m_iPos == 0) {
        // Every value is negative: the cursor starts past the sign.
        ++m_iPos;
        Update(0);
    }
}

void EditorFloat::Deactivate() {
    // The typed text becomes the stored value, which Format then clamps.
    m_fValue = GetFloat();
    Format(false);
}

}  // namespace edit
