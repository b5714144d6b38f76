// The thermal assistant page: a ring of dots around the circle the glider flies, one dot per
// 10-degree heading sector, its size the climb measured there and its colour the climb
// class; the wind arrow and wind texts in the middle, the thermal gain above and the altitude
// below. The ring is laid out for the circling direction so that the glider symbol sits on
// the side of the circle where it flies. OK opens the options menu.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>
#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/Line.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>
#include <touchgfx/widgets/canvas/Shape.hpp>

#include "Common/Gui/dialog/DialogTAOptionsModel.h"
#include "gui/src/page/AbstractMiniPage.h"

namespace page {

class MiniPageThermalAssistant : public AbstractMiniPage {
public:
    typedef uint32_t (*ClockFn)();

    static const int c_iDots = 37;

    MiniPageThermalAssistant();
    ~MiniPageThermalAssistant() override;

    bool HandleKnob1(bool bCW) override;
    bool HandleKnob2(bool bCW) override;
    bool HandleOk() override;
    bool HandleCancel() override;
    void InitUI() override;
    // Checks every 100 ms, redraws at most every 500 ms of its own clock.
    void UpdateUI() override;
    void MakeLayout() override;

    // Radius of the ring of dots.
    int GetRadius() const { return 80; }
    // Glider left of the centre, dots counter-clockwise from below it (right-hand circling).
    void ArrangeRight();
    // Glider right of the centre, dots clockwise from below it (left-hand circling).
    void ArrangeLeft();
    // Size and colour of dot uiCircleNo from sector i of the thermal assistant; uiR gets the
    // radius given.
    void SetParameters(uint8_t i, uint8_t& uiR, uint8_t uiCircleNo);
    void InvalidateDot(uint8_t uiId, bool bVisibility);

    // The options menu's exit handler: applies the options.
    void HandleExit();

    int8_t GetCircDir() const { return m_iCircDir; }

protected:
    // Replaces the clock that paces the redraws (common::GetTime unless replaced).
    void SetClock(ClockFn pfnClock) { m_pfnClock = pfnClock; }

    int16_t m_iCenterX;
    int16_t m_iCenterY;
    uint32_t m_uiLastUpdateTime;
    int8_t m_iLastCircling;
    int16_t m_iLastStartA;
    touchgfx::TextAreaWithOneWildcard m_txtWindSpeedValue;
    touchgfx::Unicode::UnicodeChar m_acWindSpeedValue[4];
    touchgfx::TextAreaWithOneWildcard m_txtWindDirValue;
    touchgfx::Unicode::UnicodeChar m_acWindDirValue[5];
    touchgfx::TextAreaWithOneWildcard m_txtWindSpeedUnits;
    touchgfx::Unicode::UnicodeChar m_acWindSpeedUnits[5];
    touchgfx::TextAreaWithOneWildcard m_txtWindDirUnit;
    touchgfx::Unicode::UnicodeChar m_acWindDirUnits[2];
    touchgfx::Shape<7> m_shapeArrow;
    touchgfx::PainterRGB565 m_painterArrow;
    touchgfx::TextAreaWithOneWildcard m_txtGainValue;
    touchgfx::Unicode::UnicodeChar m_acGainValue[6];
    touchgfx::TextAreaWithOneWildcard m_txtGainTitle;
    touchgfx::Unicode::UnicodeChar m_acGainTitle[8];
    touchgfx::TextAreaWithOneWildcard m_txtGainUnit;
    touchgfx::Unicode::UnicodeChar m_acGainUnit[5];
    touchgfx::TextAreaWithOneWildcard m_txtAltValue;
    touchgfx::Unicode::UnicodeChar m_acAltValue[6];
    touchgfx::TextAreaWithOneWildcard m_txtAltTitle;
    touchgfx::Unicode::UnicodeChar m_acAltTitle[8];
    touchgfx::TextAreaWithOneWildcard m_txtAltUnit;
    touchgfx::Unicode::UnicodeChar m_acAltUnit[5];
    touchgfx::Circle m_acirc[c_iDots];
    touchgfx::PainterRGB565 m_aPainterPositive;
    touchgfx::PainterRGB565 m_aPainterNegative;
    touchgfx::PainterRGB565 m_aPainterMax;
    touchgfx::PainterRGB565 m_aPainterMC;
    touchgfx::Image m_imgAirplane;
    touchgfx::Image m_imgBG;
    int8_t m_iCircDir;
    dialog::DialogTAOptionsModel m_options;
    touchgfx::Line m_aLineNoGps[2];
    touchgfx::PainterRGB565 m_painterNoGps;
    touchgfx::Callback<MiniPageThermalAssistant, void, void> m_callbackExit;

private:
    ClockFn m_pfnClock;
};

}  // namespace page
