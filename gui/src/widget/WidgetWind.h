// The small wind display beside the dial: an arrow turned by the wind relative to the
// track, the wind direction and speed with its unit, and the GPS, link and FLARM icons.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>
#include <touchgfx/widgets/canvas/Shape.hpp>

#include "Common/Gui/widget/AbstractWidget.h"

namespace widget {

class WidgetWind : public AbstractWidget {
public:
    WidgetWind();
    ~WidgetWind() override;

    void InitUI() override;
    void UpdateUI() override;

    // Caches the bitmaps and lays out the children.
    void InitImages();
    // Adds the children once, in drawing order.
    void AddWidgets();

    static touchgfx::colortype GetTextColor();

private:
    // Formats the three value texts; returns true for each that changed (and rewrites it).
    bool UpdateDirectionText(float fDirection);
    bool UpdateSpeedText(float fSpeed);
    bool UpdateUnitText(const char* pcUnit);
    void PlaceDegreeSign(int iOffset);

    touchgfx::Image m_imgMask;
    touchgfx::Image m_imgGps;
    touchgfx::Image m_imgBt;
    touchgfx::Image m_imgFlarm;
    touchgfx::Shape<7> m_shapeArrow;
    touchgfx::PainterRGB565 m_painterArrow;
    touchgfx::TextAreaWithOneWildcard m_txtDirUnit;
    touchgfx::Unicode::UnicodeChar m_acDirUnits[2];
    touchgfx::TextAreaWithOneWildcard m_txtDirection;
    touchgfx::Unicode::UnicodeChar m_acDirection[5];
    touchgfx::TextAreaWithOneWildcard m_txtValue;
    touchgfx::Unicode::UnicodeChar m_acValue[4];
    touchgfx::TextAreaWithOneWildcard m_txtSpeedUnits;
    touchgfx::Unicode::UnicodeChar m_acUnits[5];
    bool m_bGPS;
    bool m_bBT;
    bool m_bFlarm;
    int16_t m_iLastWind;  // relative direction shown last, whole degrees
};

}  // namespace widget
