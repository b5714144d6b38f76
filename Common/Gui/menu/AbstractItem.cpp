/*
 * Implements the menu items. Each item packs its kind, text id and enabled flag into one 32-bit
 * word through masked setters, and each subclass sets its kind in its constructor. TextItem adds
 * the multi-level edit stepping that OK presses drive. The title, check box and select box items
 * set their icons, their size and the chosen row.
 */
#include "Common/Gui/menu/AbstractItem.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/TypedText.hpp>

namespace menu {

namespace {

// Layout of m_uiWord: the text id takes 16 bits from bit 8, so only the low 16 bits of an id are
// kept.
const uint32_t c_uiTypeMask = 0x000000FFu;
const uint32_t c_uiTextShift = 8;
const uint32_t c_uiTextMask = 0x00FFFF00u;
const uint32_t c_uiEnabledBit = 0x01000000u;

}  // namespace

// ---------------------------------------------------------------------------
// AbstractItem

AbstractItem::AbstractItem() : m_uiWord(0), m_iIndentLevel(0), m_pMenu(nullptr) {
    // The defaults are an invalid kind, the setup value text and the enabled flag set.
    SetType(mitInvalid);
    SetText(T_D_SETUP_VALUE);
    SetEnabled(true);
}

AbstractItem::~AbstractItem() = default;

bool AbstractItem::IsDoubleSize() const {
    return false;
}

bool AbstractItem::HasLineEditor() const {
    return false;
}

bool AbstractItem::HasNumberEditor() const {
    return false;
}

bool AbstractItem::HasColorPicker() const {
    return false;
}

void AbstractItem::SetMenu(AbstractMenu* pMenu) {
    m_pMenu = pMenu;
}

MenuItemType AbstractItem::GetType() const {
    return static_cast<MenuItemType>(m_uiWord & c_uiTypeMask);
}

void AbstractItem::SetType(MenuItemType eType) {
    // Only the kind bits change, and a kind above 255 keeps only its low 8 bits.
    m_uiWord = (m_uiWord & ~c_uiTypeMask) | (static_cast<uint32_t>(eType) & c_uiTypeMask);
}

touchgfx::TypedTextId AbstractItem::GetTextID() const {
    return static_cast<touchgfx::TypedTextId>((m_uiWord & c_uiTextMask) >> c_uiTextShift);
}

void AbstractItem::SetText(touchgfx::TypedTextId uiID) {
    m_uiWord = (m_uiWord & ~c_uiTextMask) | ((static_cast<uint32_t>(uiID) << c_uiTextShift) & c_uiTextMask);
}

bool AbstractItem::IsEnabled() const {
    return (m_uiWord & c_uiEnabledBit) != 0;
}

void AbstractItem::SetEnabled(bool bEnabled) {
    m_uiWord = bEnabled ? (m_uiWord | c_uiEnabledBit) : (m_uiWord & ~c_uiEnabledBit);
}

void AbstractItem::GetText(touchgfx::Unicode::UnicodeChar* pach, int iLen) const {
    if (pach == nullptr || iLen < 0) {
        return;
    }
    // The size counts the terminator and is capped to the uint16_t range, so iLen 40 gives 41.
    const int iSize = iLen + 1 > 0xFFFF ? 0xFFFF : iLen + 1;
    // The catalogue text is copied as it stands, never used as a format.
    touchgfx::Unicode::snprintf(pach, static_cast<uint16_t>(iSize), "%s", touchgfx::TypedText(GetTextID()).getText());
}

// ---------------------------------------------------------------------------
// TextItem

TextItem::TextItem() : AbstractItem(), m_iIconID(-1), m_bIsEditActive(false), m_uiLevels(1), m_uiCurrentLevel(0) {
    // This replaces the invalid kind set by the base constructor.
    SetType(mitText);
    SetDelimiters('.');
}

TextItem::~TextItem() = default;

void TextItem::Set(touchgfx::TypedTextId uiID, int16_t iIconID) {
    SetText(uiID);
    m_iIconID = iIconID;
}

// With 3 levels, the first press starts at level 0, the next two move to levels 1 and 2, and the
// fourth press ends the edit and returns false.
bool TextItem::SetEditActive() {
    if (!m_bIsEditActive) {
        m_bIsEditActive = true;
        m_uiCurrentLevel = 0;
        return true;
    }
    // With 0 or 1 levels, the second press always ends the edit.
    if (m_uiLevels > 1 && m_uiCurrentLevel < m_uiLevels - 1) {
        ++m_uiCurrentLevel;
        return true;
    }
    ResetEditActive();
    return false;
}

void TextItem::ResetEditActive() {
    m_bIsEditActive = false;
    m_uiCurrentLevel = 0;
}

void TextItem::SetDelimiters(char ch) {
    for (char& c : m_chDelimiter) {
        c = ch;
    }
}

void TextItem::SetDelimiter(int8_t i, char ch) {
    if (i >= 0 && i < c_iDelimiters) {
        m_chDelimiter[i] = ch;
    }
}

char TextItem::GetDelimiter(int8_t i) const {
    return (i >= 0 && i < c_iDelimiters) ? m_chDelimiter[i] : '.';
}

// ---------------------------------------------------------------------------
// Title, empty, exit, check box, select box, user text

TitleItem::TitleItem() : TextItem(), m_bIsDynamic(false), m_iLen(35), m_achText() {
    SetType(mitTitle);
    // Titles default to the cancel icon until Set gives them another.
    m_iIconID = BITMAP_D_ICON_CANCEL_26_ID;
}

TitleItem::~TitleItem() = default;

void TitleItem::Set(touchgfx::TypedTextId uiID, int16_t iIconID) {
    TextItem::Set(uiID, iIconID);
    // Set always clears the dynamic flag, so the title shows the catalogue text.
    m_bIsDynamic = false;
}

EmptyItem::EmptyItem() : TextItem() {
    SetType(mitEmpty);
}

EmptyItem::~EmptyItem() = default;

ExitItem::ExitItem() : TextItem() {
    SetType(mitExit);
}

ExitItem::~ExitItem() = default;

CheckBoxItem::CheckBoxItem() : TextItem(), m_bChecked(false) {
    SetType(mitCheckBox);
}

CheckBoxItem::~CheckBoxItem() = default;

void CheckBoxItem::SetChecked(bool bChecked) {
    m_bChecked = bChecked;
    m_iIconID = bChecked ? BITMAP_D_ICON_OK_32_ID : BITMAP_D_ICON_CANCEL_32_ID;
}

// Row 1 lies before list entry 0, so GetCurrentItem reports -1 until an entry is chosen.
SelectBoxItem::SelectBoxItem() : TextItem(), m_iSel(1) {
    SetType(mitSelectBox);
}

SelectBoxItem::~SelectBoxItem() = default;

bool SelectBoxItem::IsDoubleSize() const {
    return true;
}

UserTextItem::UserTextItem() : AbstractItem(), m_pchText(nullptr) {
    SetType(mitUserText);
    // With no text id, HasTextById stays false until Set gives the item one.
    SetText(c_uiNoTextId);
}

UserTextItem::~UserTextItem() = default;

}  // namespace menu
