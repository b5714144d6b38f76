/*
 * Shows one navigation value as three text areas (title, value and unit), filled from the shared
 * NavBoxManager singleton. SetGeometry takes one row of c_aGeometry to size the widget, place the
 * three areas and pick their fonts. InitUI binds each area to its character buffer, font and
 * colour. UpdateUI refills the buffers for the current kind and invalidates only the areas whose
 * text changed. Fonts survive InitUI because the setters store their IDs, but colours do not:
 * InitUI resets the title to a fixed green and the value and unit to m_colorText, so SetTextColor
 * only lasts when it is called after InitUI.
 */
#include "Common/Gui/widget/WidgetNavBox.h"

#include <cstring>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Gui/common/NavBoxManager.h"

namespace widget {

namespace {

// Rectangle in pixels relative to the widget, handed straight to setPosition; y may be negative
// (the tiny value box starts at -3).
struct Box {
    int16_t x;
    int16_t y;
    int16_t w;
    int16_t h;
};

// One row per NavboxSize: the widget size, a rectangle for each text area and the TypedText IDs
// used as their fonts.
struct Geometry {
    int16_t iWidth;
    int16_t iHeight;
    Box title;
    Box value;
    Box unit;
    int16_t iTitleFont;
    int16_t iValueFont;
    int16_t iUnitFont;
};

// Indexed by NavboxSize.
const Geometry c_aGeometry[] = {
    {52, 37, {0, 20, 52, 13}, {0, -3, 52, 26}, {0, 20, 52, 13}, T_NAVBOX_NAV_TITLE, T_NAVBOX_TINY_VALUE, T_NAVBOX_NAV_UNITS},
    {190, 50, {50, 15, 126, 13}, {0, 0, 186, 50}, {50, 26, 126, 13}, T_NAVBOX_SMALL_TITLE, T_NAVBOX_SMALL_VALUE,
     T_NAVBOX_SMALL_UNITS},
    {190, 80, {65, -2, 121, 20}, {0, 4, 186, 65}, {60, 58, 126, 20}, T_NAVBOX_NORMAL_TITLE, T_NAVBOX_NORMAL_VALUE,
     T_NAVBOX_NORMAL_UNITS},
    {190, 100, {60, 0, 126, 25}, {0, 10, 186, 65}, {60, 75, 126, 25}, T_NAVBOX_BIG_TITLE, T_NAVBOX_BIG_VALUE,
     T_NAVBOX_BIG_UNITS},
    {190, 150, {0, 0, 186, 32}, {0, 17, 186, 100}, {0, 120, 186, 32}, T_NAVBOX_HUGE_TITLE, T_NAVBOX_HUGE_VALUE,
     T_NAVBOX_HUGE_UNITS},
    {40, 35, {0, 20, 40, 13}, {0, 2, 40, 20}, {0, 20, 40, 13}, T_NAVBOX_NAV_TITLE, T_NAVBOX_NAV_VALUE, T_NAVBOX_NAV_UNITS},
    {30, 35, {5, 18, 30, 13}, {0, 0, 25, 20}, {0, 0, 30, 13}, T_NAVBOX_NAV_TITLE, T_NAVBOX_NAV_VALUE, T_NAVBOX_NAV_UNITS},
    {60, 70, {0, 0, 60, 20}, {0, 10, 60, 30}, {0, 33, 60, 20}, T_NAVBOX_CENTER_TITLE, T_NAVBOX_CENTER_VALUE,
     T_NAVBOX_CENTER_UNITS},
};

void Place(touchgfx::Drawable& rD, const Box& box) {
    rD.setPosition(box.x, box.y, box.w, box.h);
}

// The direction kinds, whose unit the track/bearing geometry shows.
bool IsDirection(data::eIndVarSCBox eType) {
    // Inclusive range, so both indTRK and indBRGNrst count as directions; this relies on the
    // direction kinds being adjacent in the enum.
    return eType >= data::indTRK && eType <= data::indBRGNrst;
}

}  // namespace

// The font fields start at the nbsBig fonts, but no area is positioned and the widget is not sized
// until SetGeometry runs.
WidgetNavBox::WidgetNavBox()
    : m_iTitleFont(T_NAVBOX_BIG_TITLE),
      m_iValueFont(T_NAVBOX_BIG_VALUE),
      m_iUnitFont(T_NAVBOX_BIG_UNITS),
      m_iVertOffset(4),
      m_eType(data::indAltitude),
      m_pManager(&core::NavBoxManager::GetInstance()),
      m_acValue(),
      m_txtValue(),
      m_acTitle(),
      m_txtTitle(),
      m_acUnit(),
      m_txtUnit(),
      m_colorText(GetColor(255, 255, 255)),
      m_navboxSize(nbsBig) {
    // The unit shows "m" until the first UpdateUI overwrites the buffer; strncpy is bounded by the
    // 5-character unit buffer.
    touchgfx::Unicode::strncpy(m_acUnit, "m", c_uiUnitSize);
    // A navbox has no background.
    remove(m_background);
    SetRefreshInterval(500);
    add(m_txtValue);
    add(m_txtUnit);
    add(m_txtTitle);
}

WidgetNavBox::~WidgetNavBox() = default;

void WidgetNavBox::SetGeometry(NavboxSize eSize) {
    m_navboxSize = eSize;
    // eSize is unsigned, so only the upper bound needs checking; a larger value uses the nbsNormal
    // row, yet m_navboxSize keeps the raw value and GetGeometry returns it.
    const Geometry& g = c_aGeometry[eSize <= nbsCenter ? eSize : nbsNormal];
    SetSize(g.iWidth, g.iHeight);
    Place(m_txtTitle, g.title);
    Place(m_txtValue, g.value);
    Place(m_txtUnit, g.unit);
    // The setters are used instead of writing the fields directly so that the stored IDs match,
    // and a later InitUI reapplies the same fonts.
    SetTitleFontID(g.iTitleFont);
    SetValueFontID(g.iValueFont);
    SetUnitFontID(g.iUnitFont);
}

void WidgetNavBox::SetTextColor(uint32_t uiTitle, uint32_t uiValue) {
    m_txtTitle.setColor(touchgfx::colortype(uiTitle));
    m_txtValue.setColor(touchgfx::colortype(uiValue));
    // The unit always takes the value colour; there is no separate unit colour.
    m_txtUnit.setColor(touchgfx::colortype(uiValue));
}

void WidgetNavBox::SetAlpha(uint8_t uiAlpha) {
    m_txtTitle.setAlpha(uiAlpha);
    m_txtValue.setAlpha(uiAlpha);
    m_txtUnit.setAlpha(uiAlpha);
}

void WidgetNavBox::SetTitleFontID(int iId) {
    m_iTitleFont = static_cast<int16_t>(iId);
    m_txtTitle.setTypedText(touchgfx::TypedText(static_cast<touchgfx::TypedTextId>(iId)));
}

void WidgetNavBox::SetValueFontID(int iId) {
    m_iValueFont = static_cast<int16_t>(iId);
    m_txtValue.setTypedText(touchgfx::TypedText(static_cast<touchgfx::TypedTextId>(iId)));
}

void WidgetNavBox::SetUnitFontID(int iId) {
    m_iUnitFont = static_cast<int16_t>(iId);
    m_txtUnit.setTypedText(touchgfx::TypedText(static_cast<touchgfx::TypedTextId>(iId)));
}

// The font IDs are read through virtual getters, so a subclass can supply its own fonts here.
void WidgetNavBox::InitUI() {
    m_txtTitle.setColor(GetColor(0, 233, 60));
    m_txtTitle.setWildcard(m_acTitle);
    m_txtTitle.setTypedText(touchgfx::TypedText(static_cast<touchgfx::TypedTextId>(GetTitleFontID())));
    m_txtValue.setColor(GetTextColor());
    m_txtValue.setWildcard(m_acValue);
    m_txtValue.setTypedText(touchgfx::TypedText(static_cast<touchgfx::TypedTextId>(GetValueFontID())));
    m_txtUnit.setColor(GetTextColor());
    m_txtUnit.setWildcard(m_acUnit);
    m_txtUnit.setTypedText(touchgfx::TypedText(static_cast<touchgfx::TypedTextId>(GetUnitFontID())));
}

void WidgetNavBox::UpdateUI() {
    // Snapshots of the three buffers, so that after the manager rewrites them only the areas that
    // changed are redrawn.
    touchgfx::Unicode::UnicodeChar acOldValue[c_uiValueSize];
    touchgfx::Unicode::UnicodeChar acOldTitle[c_uiTitleSize];
    touchgfx::Unicode::UnicodeChar acOldUnit[c_uiUnitSize];
    std::memcpy(acOldValue, m_acValue, sizeof(m_acValue));
    std::memcpy(acOldTitle, m_acTitle, sizeof(m_acTitle));
    std::memcpy(acOldUnit, m_acUnit, sizeof(m_acUnit));

    m_pManager->GetTitle(m_eType, m_acTitle);
    m_pManager->GetData(m_eType, m_acValue, m_acUnit);

    // Compares whole arrays, including bytes after the terminator, so a change there also forces a
    // redraw.
    if (std::memcmp(acOldTitle, m_acTitle, sizeof(m_acTitle)) != 0) {
        m_txtTitle.invalidate();
    }
    if (std::memcmp(acOldValue, m_acValue, sizeof(m_acValue)) != 0) {
        m_txtValue.invalidate();
    }
    if (std::memcmp(acOldUnit, m_acUnit, sizeof(m_acUnit)) != 0) {
        m_txtUnit.invalidate();
    }

    // Only the nsbNavTrkBrg geometry hides the unit, and only for kinds outside the direction
    // range; every other geometry always shows it.
    m_txtUnit.setVisible(m_navboxSize != nsbNavTrkBrg || IsDirection(m_eType));
}

}  // namespace widget
