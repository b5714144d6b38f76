// One navbox: the title, value and unit texts of one navbox kind in one of eight geometries.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

#include "Common/Application/IndVarSCBox.h"
#include "Common/Gui/widget/AbstractWidget.h"

namespace core {
class NavBoxManager;
}

namespace widget {

enum NavboxSize : uint32_t {
    nbsTiny = 0,
    nbsSmall = 1,
    nbsNormal = 2,
    nbsBig = 3,
    nbsHuge = 4,
    nbsNavDistFg = 5,
    nsbNavTrkBrg = 6,
    nbsCenter = 7
};

class WidgetNavBox : public AbstractWidget {
public:
    WidgetNavBox();
    ~WidgetNavBox() override;

    virtual int16_t GetTitleFontID() const { return m_iTitleFont; }
    virtual int16_t GetValueFontID() const { return m_iValueFont; }
    virtual int16_t GetUnitFontID() const { return m_iUnitFont; }
    virtual int GetVerticalTextOffset() const { return m_iVertOffset; }
    virtual touchgfx::colortype GetTextColor() const { return m_colorText; }

    // Sizes the navbox (attaching the model) and lays out its texts; a value outside the
    // eight geometries is laid out as nbsNormal.
    void SetGeometry(NavboxSize eSize);
    NavboxSize GetGeometry() const { return m_navboxSize; }
    // The kind shown from the next UpdateUI on.
    void SetType(data::eIndVarSCBox eType) { m_eType = eType; }
    data::eIndVarSCBox GetType() const { return m_eType; }
    void SetTextColor(uint32_t uiTitle, uint32_t uiValue);
    void SetAlpha(uint8_t uiAlpha);
    void SetTitleFontID(int iId);
    void SetValueFontID(int iId);
    void SetUnitFontID(int iId);

    void InitUI() override;
    void UpdateUI() override;

protected:
    static const uint16_t c_uiValueSize = 8;
    static const uint16_t c_uiTitleSize = 8;
    static const uint16_t c_uiUnitSize = 5;

    int16_t m_iTitleFont;
    int16_t m_iValueFont;
    int16_t m_iUnitFont;
    int16_t m_iVertOffset;
    data::eIndVarSCBox m_eType;
    core::NavBoxManager* m_pManager;
    touchgfx::Unicode::UnicodeChar m_acValue[c_uiValueSize];
    touchgfx::TextAreaWithOneWildcard m_txtValue;
    touchgfx::Unicode::UnicodeChar m_acTitle[c_uiTitleSize];
    touchgfx::TextAreaWithOneWildcard m_txtTitle;
    touchgfx::Unicode::UnicodeChar m_acUnit[c_uiUnitSize];
    touchgfx::TextAreaWithOneWildcard m_txtUnit;
    touchgfx::colortype m_colorText;
    NavboxSize m_navboxSize;
};

}  // namespace widget
