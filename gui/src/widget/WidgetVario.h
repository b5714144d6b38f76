// The full-screen vario dial under every page: mask, scale, needle, rim markers for
// MacCready, thermal average and vario average, battery icon, page and scale names and a
// column of four navboxes.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/Line.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>
#include <touchgfx/widgets/canvas/Shape.hpp>

#include "Common/Gui/widget/AbstractWidget.h"
#include "Common/Gui/widget/WidgetNavBox.h"

namespace widget {

class WidgetVario : public AbstractWidget {
public:
    static const int c_iNavBoxes = 4;

    WidgetVario();
    ~WidgetVario() override;

    void InitUI() override;
    void UpdateUI() override;
    void UpdateCritical() override;

    // Sets up the needle and adds the children; once, after SetSize.
    void AddWidgets();
    // Chooses and shows the scale bitmap for a range (m/s).
    void SetScaleImage(float fScale);
    // Short page name, at most 6 characters.
    void SetPageName(const char* pStr);
    // Shows or hides the navbox column; byPageType 1 gives the turnpoint values, any
    // other the FLARM values.
    void ShowNavbox(bool m_bShow, uint8_t byPageType);
    // Hides the navbox column while something lies over it; it comes back as ShowNavbox left it.
    void SetNavboxCovered(bool bCovered);
    void UpdateNavbox(uint32_t uiTime);
    // The panel under the navbox column, shown with it.
    const touchgfx::Image& GetNavboxPanel() const { return m_imgNavBoxMask; }

    // Needle and markers; true when they moved.
    bool UpdateVario();
    bool UpdateMacCready();
    bool UpdateThermalAvg();
    bool UpdateAvg();
    void UpdateBattery();
    void UpdateScaleName();

protected:
    void SetAngleRange(int16_t iMin, int16_t iMax);
    void InitImages();
    void InitMacCready();
    void InitThermalAvg();
    void InitAvg();
    void InitMarker(touchgfx::Image& rImg, touchgfx::Line& rLine, touchgfx::BitmapId id);
    // Places a marker at fValue (user unit) of full scale fMax; bExact keeps the angle
    // unrounded and past the ends of the scale.
    void PlaceMarker(touchgfx::Image& rImg, touchgfx::Line& rLine, float fValue, float fMax, bool bExact);
    // The user's scale range (m/s); a range that is not positive counts as 5.
    float GetRange() const;
    // The navbox column and its panel visible when shown and not covered; a column that comes
    // into view, or shows new kinds (bNewKinds), is filled at once.
    void ApplyNavboxVisibility(bool bNewKinds);

    static const uint16_t c_uiPageNameSize = 7;
    static const uint16_t c_uiScaleNameSize = 8;
    static const uint16_t c_uiScaleUnitSize = 5;

    touchgfx::Image m_imgMask;
    touchgfx::Image m_imgScale;
    touchgfx::Shape<4> m_shapeNeedle;
    touchgfx::PainterRGB565 m_painterNeedle;
    touchgfx::Image m_imgScaleType;
    touchgfx::Image m_imgMc;
    touchgfx::Line m_lineMc;
    touchgfx::Image m_imgAvg;
    touchgfx::Line m_lineAvg;
    touchgfx::Image m_imgThermal;
    touchgfx::Line m_lineThermal;
    touchgfx::PainterRGB565 m_painterLine;
    touchgfx::Image m_imgBattery;
    touchgfx::TextAreaWithOneWildcard m_txtPageName;
    touchgfx::Unicode::UnicodeChar m_acPageName[c_uiPageNameSize];
    touchgfx::TextAreaWithOneWildcard m_txtScaleName;
    touchgfx::Unicode::UnicodeChar m_acScaleName[c_uiScaleNameSize];
    touchgfx::TextAreaWithOneWildcard m_txtScaleUnit;
    touchgfx::Unicode::UnicodeChar m_acScaleUnit[c_uiScaleUnitSize];
    touchgfx::Image m_imgNavBoxMask;
    WidgetNavBox m_aNavBox[c_iNavBoxes];
    int m_iX;
    int m_iY;
    int m_iRadius;
    int16_t m_iMinAngle;
    int16_t m_iMaxAngle;
    float m_fVarioFrac;
    float m_fOldMc;
    float m_fOldTA;
    float m_fOldAvg;
    float m_fOldNeedleValue;
    bool m_bSC;
    int16_t m_iOldBatteryLevel;
    uint8_t m_OldScale;
    bool m_bNavboxShown;
    bool m_bNavboxCovered;
};

}  // namespace widget
