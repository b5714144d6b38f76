/*
 * Draws one menu row from an item. SetItem picks a renderer by the item's type; the renderer fills
 * the title and value buffers and places the parts, and Show turns parts on or off by a bit mask.
 * Thirteen parts sit in m_apItem, with bit i selecting part i, and they are added to the container
 * in that order. Most value rows share SetCommonPositions, which places bullet, title, value and
 * icon by indent level. SetActive recolours the value of the current row and restores each icon's
 * stored bitmap. ActivateEditor hides the value while an editor is open, and Show keeps it hidden
 * until the editor closes.
 */
#include "gui/src/menu/WidgetItem.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Color.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Format.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/AirspaceItem.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/FlightItem.h"
#include "Common/Gui/menu/TextParameterItem.h"
#include "gui/src/common/ApplicationObjects.h"
#include "simulator/SimpleLogger.h"

namespace menu {

namespace {

using touchgfx::TypedText;
using touchgfx::Unicode;

// Units of the value buffers, terminator included.
const uint16_t c_uiValueSize = WidgetItem::c_iTextLen + 1;
const uint16_t c_uiShortSize = WidgetItem::c_iShortTextLen + 1;

// Can be null; every caller in this file checks the result before using it.
const model::AbstractModel* Model() {
    return core::ApplicationObjects::GetInstance().GetModel();
}

// Appends pchAdd to the character buffer pchDest of iSize bytes, always terminated.
void Append(char* pchDest, int iSize, const char* pchAdd) {
    // A null addition leaves the destination untouched.
    if (pchAdd == nullptr) {
        return;
    }
    int i = 0;
    // Finds the end of the current text, stopping at the last byte if no terminator comes first.
    // Example: iSize 8, dest "abc" and add "defgh" give "abcdefg", with the terminator at index 7.
    while (i < iSize - 1 && pchDest[i] != '\0') {
        ++i;
    }
    for (; i < iSize - 1 && *pchAdd != '\0'; ++i, ++pchAdd) {
        pchDest[i] = *pchAdd;
    }
    pchDest[i] = '\0';
}

// Centre row: the value ends this far from the row's right edge, left of the page-name
// sector, and keeps this gap to the bullet it shares its line with.
const int c_iValueRightGap = 50;
const int c_iBulletGap = 2;

// Title row: the icon's top and its square until SetActive gives it the bitmap's size.
const int c_iTitleIconY = 34;
const int16_t c_iTitleIconSize = 25;

// Clamps the indent depth to 0..2: level -1 gives 1 and level -3 gives 2.
int AbsLevel(int16_t iLevel) {
    const int a = std::abs(static_cast<int>(iLevel));
    return a > 2 ? 2 : a;
}

}  // namespace

WidgetItem::WidgetItem()
    : touchgfx::Container(),
      m_bActive(false),
      m_bIgnoreRepaintText(false),
      m_bValuesEnabled(true),
      m_bHideText2(false),
      m_iW(0),
      m_iH(0),
      m_bEnabled(true),
      m_apItem(),
      m_txtTitle(),
      m_achTitle(),
      m_aimgIcon(),
      m_abmIcon(),
      m_txt2(),
      m_ach2(),
      m_txt3(),
      m_ach3(),
      m_txt7(),
      m_ach7(),
      m_circle1(),
      m_painterCircle(GetColor(0, 0, 0), 255),
      m_txt4(),
      m_txt5(),
      m_txt6(),
      m_txt10(),
      m_txt11(),
      m_dummyZone() {
    // Each text area points at its own buffer, so renderers only rewrite the buffers.
    m_txtTitle.setWildcard(m_achTitle);
    m_txt2.setWildcard(m_ach2);
    m_txt3.setWildcard(m_ach3);
    m_txt7.setWildcard(m_ach7);
    m_circle1.setPainter(m_painterCircle);

    // Parts by bit, added in bit order.
    m_apItem[0] = &m_aimgIcon[0];
    m_apItem[1] = &m_txtTitle;
    m_apItem[2] = &m_aimgIcon[1];
    m_apItem[3] = &m_aimgIcon[2];
    m_apItem[4] = &m_txt10;
    m_apItem[5] = &m_txt2;
    m_apItem[6] = &m_txt3;
    m_apItem[7] = &m_circle1;
    m_apItem[8] = &m_dummyZone;
    m_apItem[9] = &m_txt4;
    m_apItem[10] = &m_txt5;
    m_apItem[11] = &m_txt6;
    m_apItem[12] = &m_txt7;
    // The container draws its children in the order they were added, so a part with a higher bit
    // lies over those with lower bits.
    for (touchgfx::Drawable* pPart : m_apItem) {
        add(*pPart);
    }
    // Every part starts hidden until an item is set.
    Show(0);
}

WidgetItem::~WidgetItem() {
    // Detaches the parts before the member widgets they refer to are destroyed.
    removeAll();
}

void WidgetItem::SetSize(int16_t w, int16_t h) {
    // m_iW and m_iH keep the base row size. Renderers lay out from them, and SetItem doubles the
    // height from m_iH rather than from the current height.
    m_iW = w;
    m_iH = h;
    setWidth(w);
    setHeight(h);
}

const touchgfx::Drawable* WidgetItem::GetPart(uint32_t uiBit) const {
    // uiBit must be exactly one bit below c_iParts. For example, 1u << 5 gives m_txt2, while 0, a
    // combination of bits or a higher bit gives null.
    for (int i = 0; i < c_iParts; ++i) {
        if (uiBit == (1u << i)) {
            return m_apItem[i];
        }
    }
    return nullptr;
}

touchgfx::colortype WidgetItem::GetColor(uint8_t uiR, uint8_t uiG, uint8_t uiB) {
    return touchgfx::Color::getColorFrom24BitRGB(uiR, uiG, uiB);
}

touchgfx::colortype WidgetItem::GetColor(bool bActive) const {
    // White when active and a yellow otherwise. SetActive uses the yellow while editing, and
    // RepaintNumberEditor uses it while the number editor is active.
    return bActive ? GetColor(255, 255, 255) : GetColor(255, 245, 7);
}

touchgfx::colortype WidgetItem::GetDisabledColor() {
    return GetColor(33, 157, 255);
}

void WidgetItem::SetItem(const AbstractItem* pItem) {
    // A null item leaves the row blank.
    if (pItem == nullptr) {
        SetEmptyItem();
        return;
    }
    m_bEnabled = pItem->IsEnabled();
    m_bValuesEnabled = true;
    // Double-size rows take twice the stored base height.
    if (pItem->IsDoubleSize()) {
        setHeight(static_cast<int16_t>(2 * m_iH));
    }
    switch (pItem->GetType()) {
        case mitTitle:
            SetTitleItem(static_cast<const TitleItem*>(pItem));
            break;
        case mitExit:
            SetExitItem(static_cast<const ExitItem*>(pItem));
            break;
        case mitText:
            SetTextItem(static_cast<const TextItem*>(pItem), true);
            break;
        case mitEmpty:
            // A blank row: nothing of it shows.
            SetEmptyItem();
            break;
        case mitUserText:
            SetUserTextItem(static_cast<const UserTextItem*>(pItem));
            break;
        case mitEditText:
            SetEditTextItem(static_cast<const EditTextItem*>(pItem));
            break;
        case mitEditInt:
            SetEditIntItem(static_cast<const EditIntItem*>(pItem));
            break;
        case mitEditFloat:
            SetEditFloatItem(static_cast<const EditFloatItem*>(pItem));
            break;
        case mitEditTime:
            SetEditTimeItem(static_cast<const EditTimeItem*>(pItem));
            break;
        case mitSelectBox:
            SetSelectBoxItem(static_cast<const SelectBoxItem*>(pItem));
            break;
        case mitCheckBox:
            SetCheckBoxItem(static_cast<const CheckBoxItem*>(pItem));
            break;
        case mitFlight:
            SetFlightItem(static_cast<const FlightItem*>(pItem));
            break;
        case mitColorSelect:
            SetColorItem(pItem);
            break;
        case mitAirspace:
            SetAirspaceItem(static_cast<const AirspaceItem*>(pItem));
            break;
        default:
            // No item of the other kinds exists.
            assert(1 == 0);
            SetEmptyItem();
            break;
    }
}

void WidgetItem::SetActive(bool bActive, bool bEditing) {
    m_bActive = bActive;
    // Only an active row is recoloured, and not while m_bIgnoreRepaintText is set. Disabled values
    // take the disabled colour, an edited value the yellow, and any other value white.
    if (!m_bIgnoreRepaintText && bActive) {
        if (!m_bValuesEnabled || !m_bEnabled) {
            m_txt2.setColor(GetDisabledColor());
        } else {
            m_txt2.setColor(bEditing ? GetColor(false) : GetColor(true));
        }
    }
    // Setting the stored bitmaps again also resizes each image to its bitmap, which the title
    // row's layout depends on.
    for (int i = 0; i < 3; ++i) {
        m_aimgIcon[i].setBitmap(m_abmIcon[i]);
    }
}

bool WidgetItem::ValueReachesBullet() const {
    // Only the level-0 value text shares its line with the bullet, so only it can reach the
    // bullet.
    if (m_txt2.getTypedText().getId() != T_D_SETUP_TEXT_VALUE) {
        return false;
    }
    const touchgfx::Image& rBullet = m_aimgIcon[1];
    // The left end is taken as the box's right edge minus the text width. Example: a box at x 0
    // that is 190 wide holding text 180 wide ends left at 10, which is below 8 + 5 + 2 = 15, so
    // the value reaches the bullet.
    const int iLeft = m_txt2.getX() + m_txt2.getWidth() - m_txt2.getTextWidth();
    return iLeft < rBullet.getX() + rBullet.getWidth() + c_iBulletGap;
}

void WidgetItem::Show(uint32_t uiMask) {
    // A centre-row value that needs the whole line hides the bullet instead of touching it.
    if ((uiMask & ciValue1) != 0 && ValueReachesBullet()) {
        uiMask &= ~static_cast<uint32_t>(ciIcon2);
    }
    // Visibility is changed only on parts whose state differs from the mask.
    for (int i = 0; i < c_iParts; ++i) {
        const bool bVisible = (uiMask & (1u << i)) != 0;
        if (m_apItem[i]->isVisible() != bVisible) {
            m_apItem[i]->setVisible(bVisible);
        }
    }
    // An open editor keeps the value hidden whatever the mask says.
    if (m_bHideText2 && m_txt2.isVisible()) {
        m_txt2.setVisible(false);
    }
}

void WidgetItem::ActivateEditor(bool bVal) {
    // The flag outlives this call: later Show calls keep the value hidden until
    // ActivateEditor(false).
    m_bHideText2 = bVal;
    m_txt2.setVisible(!bVal);
    m_txt2.invalidate();
}

void WidgetItem::RepaintNumberEditor(bool bActive) {
    // An active editor gives the yellow of GetColor(false); an inactive one gives white.
    m_txt2.setColor(GetColor(!bActive));
    m_txt2.invalidate();
}

void WidgetItem::SetIcon(int i, int iBitmapId) {
    // A negative id gives the invalid bitmap. The bitmap is also kept in m_abmIcon so that
    // SetActive can restore it.
    const touchgfx::Bitmap bmp(iBitmapId < 0 ? touchgfx::BITMAP_INVALID : static_cast<touchgfx::BitmapId>(iBitmapId));
    m_abmIcon[i] = bmp;
    m_aimgIcon[i].setBitmap(bmp);
}

void WidgetItem::SetTitleText(const AbstractItem* pItem) {
    pItem->GetText(m_achTitle, c_iTextLen);
}

void WidgetItem::SetCommonPositions(int16_t iLevel) {
    const int a = AbsLevel(iLevel);
    int o = 0;
    // Vertical offset by signed level: -1 gives -3 and 1 gives 4. A level -1 row therefore has its
    // bullet at y 17 and its title at y 0, and a level 1 row has them at y 24 and 7.
    switch (iLevel) {
        case -2:
            o = 20;
            break;
        case 2:
            o = -35;
            break;
        case -1:
            o = -3;
            break;
        case 1:
            o = 4;
            break;
        default:
            break;
    }
    touchgfx::Image& rBullet = m_aimgIcon[1];
    touchgfx::Image& rIcon = m_aimgIcon[0];
    // Every row laid out here gets the bullet as its second icon.
    SetIcon(1, BITMAP_D_ICON_BULLET_POINT_ID);
    if (a == 0) {
        rBullet.setPosition(8, 32, 5, 5);
        rBullet.setAlpha(255);
        m_txtTitle.setTypedText(TypedText(T_D_SETUP_ITEM_LEVEL_1));
        m_txtTitle.setColor(GetColor(0, 233, 60));
        m_txtTitle.setAlpha(255);
        m_txtTitle.setPosition(25, 1, 200, 30);
        m_txt2.setTypedText(TypedText(T_D_SETUP_TEXT_VALUE));
        m_txt2.setAlpha(255);
        // The level-0 value box runs from x 0 to c_iValueRightGap short of the row's right edge;
        // ValueReachesBullet measures a long value against the bullet within this box.
        m_txt2.setPosition(0, 27, static_cast<int16_t>(m_iW - c_iValueRightGap), 40);
        m_txt3.setTypedText(TypedText(T_D_SETUP_TEXT_VALUE));
        m_txt3.setAlpha(255);
        m_txt3.setPosition(25, 27, 50, 40);
        rIcon.setPosition(195, 33, 32, 32);
        rIcon.setAlpha(255);
    } else if (a == 1) {
        rBullet.setPosition(25, static_cast<int16_t>(o + 20), 5, 5);
        rBullet.setAlpha(200);
        m_txtTitle.setTypedText(TypedText(T_D_SETUP_ITEM_LEVEL_3));
        m_txtTitle.setColor(GetColor(255, 255, 255));
        m_txtTitle.setAlpha(200);
        m_txtTitle.setPosition(40, static_cast<int16_t>(o + 3), 200, 30);
        m_txt2.setTypedText(TypedText(T_D_SETUP_ITEM_LEVEL_3));
        m_txt2.setAlpha(200);
        m_txt2.setPosition(40, static_cast<int16_t>(o + 20), 150, 20);
        rIcon.setPosition(40, static_cast<int16_t>(o + 18), 26, 26);
        rIcon.setAlpha(200);
    } else {
        // Level 2 rows take fixed positions on either side.
        rBullet.setPosition(60, 15, 5, 5);
        rBullet.setAlpha(150);
        m_txtTitle.setTypedText(TypedText(T_D_SETUP_ITEM_LEVEL_4));
        m_txtTitle.setColor(GetColor(255, 255, 255));
        m_txtTitle.setAlpha(150);
        m_txtTitle.setPosition(75, 4, 200, 30);
        m_txt2.setTypedText(TypedText(T_D_SETUP_ITEM_LEVEL_4));
        m_txt2.setAlpha(150);
        m_txt2.setPosition(75, 15, 150, 20);
        rIcon.setPosition(75, 12, 21, 21);
        rIcon.setAlpha(150);
    }
}

// ---------------------------------------------------------------------------
// Value texts

void WidgetItem::PrepareInt(touchgfx::Unicode::UnicodeChar* out, int iLen, int32_t iVal, int iDigits, model::UnitCategory eUC,
                            int iUnitIndex, bool bForcedPlus, bool bIsDefaultUnit) {
    (void)iUnitIndex;
    // Writes a whole number, zero-padded to iDigits, followed by the unit of eUC unless eUC is
    // ucNoUnit. The out buffer needs iLen + 1 units, and a negative iLen writes nothing.
    if (out == nullptr || iLen < 0) {
        return;
    }
    const uint16_t uiSize = static_cast<uint16_t>(iLen + 1);
    // Zero padding never wider than the value text.
    const int iPad = iDigits < 0 ? 0 : (iDigits > iLen ? iLen : iDigits);
    if (eUC == model::ucNoUnit) {
        // Only values of 1 or more get the forced plus: with 3 digits, 7 gives "+007" and 0 gives
        // "000".
        if (bForcedPlus && iVal >= 1) {
            Unicode::snprintf(out, uiSize, "+%0*d", iPad, iVal);
        } else {
            Unicode::snprintf(out, uiSize, "%0*d", iPad, iVal);
        }
        return;
    }
    const model::AbstractModel* pModel = Model();
    const char* pchUnit = nullptr;
    if (pModel != nullptr) {
        // Takes the default unit string or the user's chosen one, depending on bIsDefaultUnit;
        // with no model or no string, the unit is empty.
        pchUnit = bIsDefaultUnit ? pModel->GetUnitDefault(eUC) : pModel->GetUnitString(eUC);
    }
    if (pchUnit == nullptr) {
        pchUnit = "";
    }
    char ach[c_iTextLen + 1];
    if (iPad == 0) {
        std::snprintf(ach, sizeof(ach), "%d%s", static_cast<int>(iVal), pchUnit);
    } else {
        std::snprintf(ach, sizeof(ach), "%0*d%s", iPad, static_cast<int>(iVal), pchUnit);
    }
    // At most 19 characters; unit bytes are Latin-1.
    Unicode::strncpy(out, ach, static_cast<uint16_t>(uiSize < c_iTextLen ? uiSize : c_iTextLen));
}

void WidgetItem::PrepareIntOff(touchgfx::Unicode::UnicodeChar* out, int iLen) {
    if (out == nullptr || iLen < 0) {
        return;
    }
    // Copies "off", limited to iLen + 1 units.
    Unicode::strncpy(out, "off", static_cast<uint16_t>(iLen + 1));
}

void WidgetItem::PrepareFloat(touchgfx::Unicode::UnicodeChar* out, float fVal, int iDec, model::UnitCategory eUC) {
    if (out == nullptr) {
        return;
    }
    char ach[30];
    // Formats to iDec decimals in a 30-byte buffer, then appends the user's unit for eUC. The out
    // buffer must hold c_uiValueSize units.
    common::CopyString(ach, common::Format(fVal, iDec), static_cast<int>(sizeof(ach)));
    if (eUC != model::ucNoUnit) {
        const model::AbstractModel* pModel = Model();
        if (pModel != nullptr) {
            Append(ach, static_cast<int>(sizeof(ach)), pModel->GetUnitString(eUC));
        }
    }
    Unicode::strncpy(out, ach, c_uiValueSize);
}

void WidgetItem::Prepare(touchgfx::Unicode::UnicodeChar* out, const char* pchText, model::UnitCategory eUC) {
    if (out == nullptr) {
        return;
    }
    // Plain characters: the text is never used as a format.
    if (eUC == model::ucNoUnit) {
        Unicode::strncpy(out, pchText, c_uiValueSize);
        return;
    }
    // The unit is appended after the text, and a null text leaves only the unit.
    char ach[31] = "";
    Append(ach, static_cast<int>(sizeof(ach)), pchText);
    const model::AbstractModel* pModel = Model();
    if (pModel != nullptr) {
        Append(ach, static_cast<int>(sizeof(ach)), pModel->GetUnitString(eUC));
    }
    Unicode::strncpy(out, ach, c_uiValueSize);
}

// ---------------------------------------------------------------------------
// Row renderers

void WidgetItem::SetTitleItem(const TitleItem* pItem) {
    SetIcon(0, BITMAP_W_TOP_MASK_ID);
    // Centres the mask on x 129, so a mask 200 pixels wide starts at x 29.
    m_aimgIcon[0].setXY(static_cast<int16_t>(129 - m_aimgIcon[0].getWidth() / 2), 28);
    m_aimgIcon[0].setAlpha(255);

    SetIcon(1, pItem->GetIconID());
    m_aimgIcon[1].setPosition(120, c_iTitleIconY, c_iTitleIconSize, c_iTitleIconSize);
    m_aimgIcon[1].setAlpha(200);

    // The title's line box starts below the icon (which SetActive gives its bitmap's full
    // size): a tall letter or an i-dot never reaches into it.
    const int16_t iTitleY = static_cast<int16_t>(std::max(51, c_iTitleIconY + m_abmIcon[1].getHeight() + 1));
    SetTitleText(pItem);
    m_txtTitle.setTypedText(TypedText(T_D_TITLE));
    m_txtTitle.setColor(GetColor(255, 255, 255));
    m_txtTitle.setAlpha(210);
    m_txtTitle.setPosition(80, iTitleY, 100, 30);
    // Shows the mask, the icon and the title, with no value.
    Show(ciIcon1 | ciText | ciIcon2);
}

void WidgetItem::SetFileSelectItem(const AbstractItem*) {
    // Rows of this kind show no part.
    Show(0);
}

void WidgetItem::SetExitItem(const ExitItem* pItem) {
    SetTextItem(pItem, true);
}

void WidgetItem::SetTextItem(const TextItem* pItem, bool bShow) {
    const int16_t h = m_iH;
    // The title box is the row width less one row height and 6 pixels, leaving room for the square
    // icon of row height.
    const int16_t w = static_cast<int16_t>(m_iW - h - 6);
    const int16_t iLevel = pItem->GetIndentLevel();
    const int a = AbsLevel(iLevel);
    const int iIcon = pItem->GetIconID();
    // The 32-, 26- and 21-pixel sizes of an icon family have consecutive ids.
    const bool bIcon = iIcon >= 0 && iIcon - a >= 0;
    SetTitleText(pItem);
    SetIcon(0, bIcon ? iIcon - a : -1);
    touchgfx::Image& rIcon = m_aimgIcon[0];
    if (a == 0) {
        m_txtTitle.setTypedText(TypedText(pItem->GetTextID()));
        m_txtTitle.setColor(GetColor(0, 233, 60));
        m_txtTitle.setAlpha(255);
        m_txtTitle.setPosition(55, 13, w, h);
        rIcon.setPosition(15, 18, h, h);
        rIcon.setAlpha(220);
    } else if (a == 1) {
        m_txtTitle.setTypedText(TypedText(T_D_SETUP_ITEM_LEVEL_1));
        m_txtTitle.setColor(GetColor(255, 255, 255));
        m_txtTitle.setAlpha(200);
        m_txtTitle.setPosition(65, 6, w, h);
        rIcon.setXY(32, 9);
        rIcon.setAlpha(150);
    } else {
        // At level 2, a negative level puts the title at y 55 and the icon at y 57; a positive one
        // puts them at y 0 and 2.
        const int o = iLevel < 0 ? 20 : -35;
        m_txtTitle.setTypedText(TypedText(T_D_SETUP_ITEM_LEVEL_2));
        m_txtTitle.setColor(GetColor(255, 255, 255));
        m_txtTitle.setAlpha(150);
        m_txtTitle.setPosition(87, static_cast<int16_t>(o + 35), w, h);
        rIcon.setXY(60, static_cast<int16_t>(o + 37));
        rIcon.setAlpha(100);
    }
    // With bShow false, the caller chooses the mask afterwards.
    if (bShow) {
        Show(bIcon ? (ciText | ciIcon1) : ciText);
    }
}

void WidgetItem::SetUserTextItem(const UserTextItem* pItem) {
    m_txt2.setColor(GetColor(true));
    if (pItem->HasTextById()) {
        pItem->GetText(m_ach2, c_iTextLen);
    } else {
        // Caller-owned characters (null: an empty value), at most 19.
        Unicode::strncpy(m_ach2, pItem->GetTextAsChar(), c_iTextLen);
    }
    const int16_t iLevel = pItem->GetIndentLevel();
    SetCommonPositions(iLevel);
    // Raises the value, which has no title above it, by 13, 8 or 5 pixels at levels 0, 1 and 2; a
    // level-0 value moves from y 27 to 14.
    static const int16_t c_aiRaise[3] = {13, 8, 5};
    m_txt2.setY(static_cast<int16_t>(m_txt2.getY() - c_aiRaise[AbsLevel(iLevel)]));
    // Only the bullet and the value show; the title stays hidden.
    Show(ciIcon2 | ciValue1);
}

void WidgetItem::SetEditTextItem(const EditTextItem* pItem) {
    m_txt2.setColor(GetColor(true));
    SetTitleText(pItem);
    SetCommonPositions(pItem->GetIndentLevel());
    Prepare(m_ach2, pItem->GetValue(), model::ucNoUnit);
    Show(ciText | ciIcon2 | ciValue1);
}

void WidgetItem::SetEditIntItem(const EditIntItem* pItem) {
    m_txt2.setColor(GetColor(true));
    SetTitleText(pItem);
    SetCommonPositions(pItem->GetIndentLevel());
    // A zero value on an item that allows off shows "off" instead of a number.
    if (pItem->IsAllowedOffVal() && pItem->GetValue() == 0) {
        PrepareIntOff(m_ach2, c_iTextLen);
    } else {
        PrepareInt(m_ach2, c_iTextLen, pItem->GetValue(), pItem->GetDigits(), static_cast<model::UnitCategory>(pItem->GetUnitCategory()),
                   pItem->GetUnitIndex(), pItem->GetForcedPlus(), pItem->IsDefaultUnit());
    }
    Show(ciText | ciIcon2 | ciValue1);
}

void WidgetItem::SetEditTimeItem(const EditTimeItem* pItem) {
    m_txt2.setColor(GetColor(true));
    SetTitleText(pItem);
    SetCommonPositions(pItem->GetIndentLevel());
    // The value is taken as seconds and formatted in the item's time format.
    Unicode::strncpy(m_ach2, common::FormatSecs(static_cast<uint32_t>(pItem->GetValue()), pItem->GetFormat(), true), c_uiValueSize);
    Show(ciText | ciIcon2 | ciValue1);
}

void WidgetItem::SetEditFloatItem(const EditFloatItem* pItem) {
    m_txt2.setColor(GetColor(true));
    SetTitleText(pItem);
    SetCommonPositions(pItem->GetIndentLevel());
    // Only an exact zero counts as off.
    if (pItem->IsAllowedOffVal() && pItem->GetValue() == 0.0f) {
        PrepareIntOff(m_ach2, c_iTextLen);
    } else {
        PrepareFloat(m_ach2, pItem->GetValue(), pItem->GetDecimals(), static_cast<model::UnitCategory>(pItem->GetUnitCategory()));
    }
    Show(ciText | ciIcon2 | ciValue1);
}

void WidgetItem::SetSelectBoxItem(const SelectBoxItem* pItem) {
    m_txt2.setColor(GetColor(true));
    SetTitleText(pItem);
    SetCommonPositions(pItem->GetIndentLevel());
    AbstractMenu* pMenu = pItem->GetMenu();
    assert(pMenu != 0);
    // A stored choice outside the list, or an entry without text, shows a blank value;
    // the choice itself stays as it is.
    AbstractSelectBox* pSelectBox = dynamic_cast<AbstractSelectBox*>(pMenu);
    // A menu that is not a select box also gives a blank value.
    const char* pch = pSelectBox != nullptr ? pSelectBox->GetItemText(pItem->GetSelectedIndex()) : nullptr;
    Prepare(m_ach2, pch != nullptr ? pch : "", model::ucNoUnit);
    Show(ciText | ciIcon2 | ciValue1);
}

void WidgetItem::SetCheckBoxItem(const CheckBoxItem* pItem) {
    SetTitleText(pItem);
    const int16_t iLevel = pItem->GetIndentLevel();
    SetCommonPositions(iLevel);
    const int iIcon = pItem->GetIconID();
    const int a = AbsLevel(iLevel);
    // Replaces the first icon with the level-sized icon, chosen as in SetTextItem. The icon keeps
    // the place SetCommonPositions gave it.
    SetIcon(0, (iIcon >= 0 && iIcon - a >= 0) ? iIcon - a : -1);
    Show(ciIcon1 | ciText | ciIcon2);
}

void WidgetItem::SetWaypointItem(const AbstractItem*) {
    Show(0);
}

void WidgetItem::SetWaypointFilterSortItem(const AbstractItem*) {
    Show(0);
}

void WidgetItem::SetFlightItem(const FlightItem* pItem) {
    const model::AbstractModel* pModel = Model();
    const SimpleLogbookItem* pLogbook = pModel != nullptr ? pModel->GetSimpleLogbookItem() : nullptr;
    const int iIndex = pItem->GetFlightIndex();
    // The index must lie within the logbook's c_uiItems entries.
    if (pLogbook == nullptr || iIndex < 0 || iIndex >= static_cast<int>(model::SimpleLogger::c_uiItems)) {
        // No such flight: nothing to show.
        SetEmptyItem();
        return;
    }
    const SimpleLogbookItem& rFlight = pLogbook[iIndex];
    const int16_t iLevel = pItem->GetIndentLevel();
    const int a = AbsLevel(iLevel);
    SetCommonPositions(iLevel);
    // The title shows the take-off date as day, month and year.
    Unicode::strncpy(m_achTitle, common::FormatDate(common::JulianDay(static_cast<uint32_t>(rFlight.iTakeoffDate)), common::dfDDMMYYYY),
                     c_uiValueSize);
    m_txt2.setColor(GetColor(true));
    m_txt3.setColor(GetColor(true));
    m_txt7.setColor(GetColor(true));
    // Indented flight rows show only the date, moved down by 8 pixels at level 1 and 5 at level 2.
    if (a != 0) {
        m_txtTitle.setY(static_cast<int16_t>(m_txtTitle.getY() + (a == 2 ? 5 : 8)));
        Show(ciText | ciIcon2);
        return;
    }
    char achTakeoff[c_iTextLen + 1];
    common::CopyString(achTakeoff, common::FormatSecs(rFlight.uiTakeoffTime, false, true), static_cast<int>(sizeof(achTakeoff)));
    // The landing time of day wraps past midnight: take-off at 82800 s plus 7200 s gives 90000,
    // stored as 3600. The sum is taken in 64 bits, so a large duration cannot overflow it.
    const uint32_t uiLanding = static_cast<uint32_t>((static_cast<uint64_t>(rFlight.uiTakeoffTime) + rFlight.uiDuration) % 86400u);
    Unicode::snprintf(m_ach2, c_uiValueSize, "%s - %s", achTakeoff, common::FormatSecs(uiLanding, false, true));
    m_txt2.setTypedText(TypedText(T_D_SETUP_ITEM_LEVEL_2));
    m_txt2.setPosition(25, 39, m_iW, 40);
    // The duration text is limited to the short buffer's size.
    Unicode::strncpy(m_ach7, common::FormatSecs(rFlight.uiDuration, false, true), c_uiShortSize);
    m_txt7.setTypedText(TypedText(T_D_SETUP_TEXT_VALUE));
    m_txt7.setPosition(0, 29, static_cast<int16_t>(m_iW - 60), 40);
    Show(ciText | ciIcon2 | ciValue1 | ciValue2 | ciValue3);
}

void WidgetItem::SetColorItem(const AbstractItem* pItem) {
    // Laid out like a whole-number row; no item carries a colour, so the sample keeps
    // the painter's colour.
    const EditIntItem* pInt = dynamic_cast<const EditIntItem*>(pItem);
    // An EditIntItem fills the title and number as usual; any other item gets an empty value.
    if (pInt != nullptr) {
        SetEditIntItem(pInt);
    } else {
        m_txt2.setColor(GetColor(true));
        SetTitleText(pItem);
        SetCommonPositions(pItem->GetIndentLevel());
        m_ach2[0] = 0;
    }
    // The sample circle has radius 14 and centre (15, 15) in a box at (25, 35). It shows only on
    // rows of indent level exactly 0, not -0 mapped levels such as -1.
    m_circle1.setPosition(25, 35, 120, 30);
    m_circle1.setCircle(15, 15, 14);
    const uint32_t uiMask = ciText | ciIcon2 | ciValue1;
    Show(pItem->GetIndentLevel() == 0 ? (uiMask | ciCircle1) : uiMask);
}

void WidgetItem::SetTaskInfoItem(const AbstractItem*) {
    Show(0);
}

void WidgetItem::SetAirspaceItem(const AirspaceItem*) {
    Show(0);
}

void WidgetItem::SetEmptyItem() {
    // Hides every part. Null items and flights that do not exist come here as well.
    Show(0);
}

}  // namespace menu
