/*
 * Edits a short text one character at a time in a char buffer owned by the subclass, with a cursor
 * box under the current position. The buffer may hold a marker character: END_CHAR where editing
 * may stop, DELETE_CHAR to remove a place, CLEAR_CHAR to empty the text. SetChar writes at the
 * cursor and Move acts on what stands there. Leaving the last place ends the edit through
 * FinishEditing and the stop callback. Each change goes to the base's Unicode buffer through
 * ShowValue.
 */
#include "Common/Gui/editor/AbstractLineEditor.h"

#include <cstring>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Font.hpp>

namespace edit {

namespace {

const char* const LINE_EDITOR_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -$<&";

}  // namespace

AbstractLineEditor::AbstractLineEditor()
    : AbstractEditor(), m_txtSuffix(), m_acUnicodeSuffix(), m_iPos(0), m_bIsClear(false), m_pchValue(nullptr), m_iMaxLen(1), m_boxCursor() {
    // Line editors have no background: they sit on a menu row.
    remove(m_txtValue);
    // The value is removed here and added again after the cursor, so it is drawn above the cursor
    // box.
    remove(m_background);

    m_boxCursor.setColor(GetColor(255, 245, 7));
    m_boxCursor.setVisible(false);
    add(m_boxCursor);
    add(m_txtValue);
    m_txtSuffix.setTypedText(touchgfx::TypedText(T_D_SETUP_VALUE));
    m_txtSuffix.setWildcard(m_acUnicodeSuffix);
    m_txtSuffix.setVisible(false);
    add(m_txtSuffix);

    // Redrawn only through Update(0).
    SetRefreshInterval(100000);
}

AbstractLineEditor::~AbstractLineEditor() = default;

int AbstractLineEditor::ValueLength() const {
    // A missing buffer counts as an empty text.
    return m_pchValue != nullptr ? static_cast<int>(std::strlen(m_pchValue)) : 0;
}

void AbstractLineEditor::ShowValue() {
    AbstractEditor::SetValue(m_pchValue);
}

void AbstractLineEditor::SetMaxLength(int iLen) {
    // Never beyond the editor's own buffer.
    const int iCapacity = GetMaxLen() < MAX_LENGTH ? GetMaxLen() : MAX_LENGTH;
    // A length below 1 or above the capacity is ignored, and the previous maximum stays.
    if (iLen >= 1 && iLen <= iCapacity) {
        m_iMaxLen = iLen;
    }
}

void AbstractLineEditor::SetSuffix(const touchgfx::UnicodeChar* puch) {
    touchgfx::Unicode::snprintf(m_acUnicodeSuffix, 5, "%s", puch);
}

void AbstractLineEditor::SetValue(const char* pachVal) {
    if (m_pchValue == nullptr) {
        return;
    }
    // When the argument is the buffer itself, nothing is copied and the value is only shown again.
    // A null argument becomes empty.
    if (pachVal != m_pchValue) {
        if (pachVal == nullptr) {
            pachVal = "";
        }
        std::strncpy(m_pchValue, pachVal, static_cast<size_t>(m_iMaxLen));
        m_pchValue[m_iMaxLen] = '\0';
    }
    ShowValue();
}

void AbstractLineEditor::SetActive(bool bActive, bool bIsCentered) {
    m_boxCursor.setVisible(bActive);
    m_iPos = 0;
    // A clear chosen in an edit that was left half-way must not empty the next value.
    m_bIsClear = false;
    SetTextAlign(bIsCentered);
    // An empty value gets END_CHAR as its only character, so the cursor has a marker to stand on
    // and confirming at once ends with an empty text.
    if (bActive && m_pchValue != nullptr && m_pchValue[0] == '\0') {
        m_pchValue[0] = END_CHAR;
        m_pchValue[1] = '\0';
        ShowValue();
    }
    AbstractEditor::SetActive(bActive);
    Update(0);
}

void AbstractLineEditor::GetValue(char* acValue) const {
    if (acValue == nullptr) {
        return;
    }
    if (m_pchValue == nullptr) {
        acValue[0] = '\0';
        return;
    }
    std::strncpy(acValue, m_pchValue, static_cast<size_t>(m_iMaxLen));
    acValue[m_iMaxLen] = '\0';
    // An END_CHAR standing at the cursor is cut off, so the caller gets the text without the
    // marker.
    if (m_iPos >= 0 && m_iPos < m_iMaxLen && acValue[m_iPos] == END_CHAR) {
        acValue[m_iPos] = '\0';
    }
}

char AbstractLineEditor::GetChar() const {
    if (m_iPos >= 0 && m_iPos < ValueLength()) {
        return m_pchValue[m_iPos];
    }
    // Past the end of the text, and with no buffer, the cursor reads as a space.
    return ' ';
}

bool AbstractLineEditor::IsValid(char) const {
    return true;
}

const char* AbstractLineEditor::GetValidChars() const {
    return LINE_EDITOR_CHARS;
}

bool AbstractLineEditor::SetChar(char ch) {
    if (!IsValid(ch) || m_pchValue == nullptr) {
        return false;
    }
    if (ch == CLEAR_CHAR) {
        // The text disappears from the display; the next OK empties the buffer.
        m_bIsClear = true;
        Update(0);
        return true;
    }
    if (m_iPos >= m_iMaxLen) {
        return false;
    }
    m_bIsClear = false;
    const int iLen = ValueLength();
    // A cursor beyond the text is pulled back to its end, so no gap opens.
    if (m_iPos > iLen) {
        m_iPos = iLen;
    }
    m_pchValue[m_iPos] = ch;
    // Writing at the end overwrote the terminator, so a new one goes after the character.
    if (m_iPos == iLen) {
        m_pchValue[iLen + 1] = '\0';
    }
    ShowValue();
    return true;
}

bool AbstractLineEditor::Move() {
    if (m_pchValue == nullptr) {
        return false;
    }
    if (m_bIsClear) {
        // A clear chosen earlier empties all m_iMaxLen + 1 places, and editing restarts at the
        // first one.
        std::memset(m_pchValue, 0, static_cast<size_t>(m_iMaxLen) + 1);
        m_iPos = 0;
        ShowValue();
        return true;
    }
    const int iLen = ValueLength();
    const char ch = (m_iPos >= 0 && m_iPos < iLen) ? m_pchValue[m_iPos] : '\0';
    // Confirming on the end marker cuts the text there and ends the edit; false tells the caller
    // editing is over.
    if (ch == END_CHAR) {
        m_pchValue[m_iPos] = '\0';
        FinishEditing();
        return false;
    }
    if (ch == DELETE_CHAR) {
        // The rest of the text with its terminator moves one place left.
        std::memmove(m_pchValue + m_iPos, m_pchValue + m_iPos + 1, static_cast<size_t>(iLen - m_iPos));
        if (m_iPos > 0) {
            // The cursor steps back one place, except at the start, where it stays at 0.
            --m_iPos;
        }
        ShowValue();
        return true;
    }
    ++m_iPos;
    // Stepping past the last allowed place ends the edit.
    if (m_iPos >= m_iMaxLen) {
        FinishEditing();
        return false;
    }
    if (m_iPos < iLen) {
        Update(0);
    } else {
        // Moving past the end appends a new END_CHAR. For example, "AB" with the cursor at 1
        // becomes "AB" plus the marker, with the cursor at 2.
        m_iPos = iLen;
        m_pchValue[m_iPos] = END_CHAR;
        m_pchValue[m_iPos + 1] = '\0';
        ShowValue();
    }
    if (m_pcallbackNextEdit != nullptr && m_pcallbackNextEdit->isValid()) {
        m_pcallbackNextEdit->execute();
    }
    return true;
}

void AbstractLineEditor::FinishEditing() {
    if (m_pchValue != nullptr) {
        int iLen = ValueLength();
        // Any run of end markers at the tail is stripped before the value is shown and the stop
        // callback runs.
        while (iLen > 0 && m_pchValue[iLen - 1] == END_CHAR) {
            m_pchValue[--iLen] = '\0';
        }
    }
    ShowValue();
    if (m_pcallbackStopEdit != nullptr && m_pcallbackStopEdit->isValid()) {
        m_pcallbackStopEdit->execute();
    }
}

// A suffix, when set, sits at the right and is centred vertically, and the value takes the width
// left of it. The height is reduced by 2, leaving room for the cursor bar.
void AbstractLineEditor::InitUI() {
    const int16_t iW = getWidth();
    const int16_t iH = getHeight();
    int16_t iValueW = iW;
    if (m_acUnicodeSuffix[0] != 0) {
        const int16_t iSW = m_txtSuffix.getTextWidth();
        const int16_t iSH = m_txtSuffix.getTextHeight();
        m_txtSuffix.setPosition(static_cast<int16_t>(iW - iSW), static_cast<int16_t>((iH - iSH) >> 1), iSW, iSH);
        m_txtSuffix.setVisible(true);
        iValueW = static_cast<int16_t>(iW - iSW);
    } else {
        m_txtSuffix.setVisible(false);
    }
    m_txtValue.setPosition(0, 0, iValueW, static_cast<int16_t>(iH - 2));
}

void AbstractLineEditor::UpdateUI() {
    if (m_bIsClear && m_pcUnicodeValue != nullptr) {
        // A pending clear blanks the shown text only; the char buffer keeps its content until
        // Move.
        m_pcUnicodeValue[0] = 0;
    }
    // The old place of value, suffix and cursor.
    invalidate();

    const touchgfx::Font* pFont = m_txtValue.getTypedText().getFont();
    const int16_t iW = getWidth();
    const int16_t iH = getHeight();
    const int16_t iTextW = m_txtValue.getTextWidth();
    const int16_t iSuffixW = m_txtSuffix.isVisible() ? m_txtSuffix.getTextWidth() : 0;
    const int16_t iTotal = static_cast<int16_t>(iTextW + iSuffixW);
    // Value and suffix are placed as one block. With a width of 100, text 30 and suffix 20, the
    // block starts at x 50 right-aligned, or at 25 centred.
    const int16_t iX = static_cast<int16_t>(m_bIsCentered ? ((iW - iTotal) >> 1) : (iW - iTotal));
    // The value ends where the suffix begins.
    m_txtValue.setPosition(iX, 0, iTextW, static_cast<int16_t>(iH - 2));
    if (m_txtSuffix.isVisible()) {
        m_txtSuffix.setX(static_cast<int16_t>(iX + iTextW));
    }

    // The cursor's colour is used unless the row is selected but not being edited.
    const touchgfx::colortype col = (!m_bSelected || m_bActive) ? GetColor(255, 245, 7) : GetColor(0, 0, 255);
    m_txtValue.setColor(col);
    m_txtSuffix.setColor(col);

    m_boxCursor.setVisible(m_bActive);
    if (m_bActive && m_iPos < m_iMaxLen) {
        const int iShown = m_pcUnicodeValue != nullptr ? touchgfx::Unicode::strlen(m_pcUnicodeValue) : 0;
        // Where the glyph stands, kerning against the one before included.
        const int iBefore = m_txtValue.getCharPosition(m_iPos);
        const touchgfx::UnicodeChar chAt = m_iPos < iShown ? m_pcUnicodeValue[m_iPos] : touchgfx::UnicodeChar(' ');
        // The bar is as wide as the glyph under the cursor, or as a space past the end of the
        // text. It stands 2 pixels high, 5 pixels above the bottom.
        const int16_t iCharW = pFont != nullptr ? static_cast<int16_t>(pFont->getCharWidth(chAt)) : 0;
        m_boxCursor.setPosition(static_cast<int16_t>(iX + iBefore), static_cast<int16_t>(iH - 5), iCharW, 2);
    }
    // This second invalidate covers the new places after the moves.
    invalidate();
}

}  // namespace edit
