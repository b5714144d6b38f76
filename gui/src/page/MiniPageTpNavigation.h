// The turnpoint navigation page: a track-up compass rose with range rings around the own
// glider, a yellow dot at the active turnpoint with a line from the centre to it, the
// turnpoint's name at the top and the final-glide height over it at the bottom. OK switches
// the range number into edit mode, the knob changes it, OK again stores it.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

#include "gui/src/page/AbstractRadarPage.h"

namespace page {

class MiniPageTpNavigation : public AbstractRadarPage {
public:
    // Range limits in thousandths of the user's distance unit.
    static constexpr uint32_t c_uiZoomMin = 1000;
    static constexpr uint32_t c_uiZoomMax = 30000;
    static constexpr uint32_t c_uiZoomFactory = 20000;

    MiniPageTpNavigation();
    ~MiniPageTpNavigation() override;

    // Clockwise narrows, counter-clockwise widens the range, only in zoom edit mode.
    bool HandleKnob1(bool bCW) override;
    // Enters zoom edit mode, or leaves it storing and saving the range.
    bool HandleOk() override;
    bool HandleLongPressOk() override;
    void InitUI() override;
    void UpdateUI() override;
    void Activate() override;
    void MakeLayout() override;

    // The range a stored value stands for: below 1000 it counts whole units; cut to whole
    // units; anything outside 1000..30000 gives the factory range.
    static uint16_t ValidZoom(uint32_t uiStored);

protected:
    // Places the dot and the line toward the active turnpoint (i is not used).
    void DrawSelectedLine(uint8_t i);
    // The user's stored range.
    uint32_t GetStoredZoom() const;

    touchgfx::Image m_imgBottomMask;
    touchgfx::TextAreaWithOneWildcard m_txtFG;
    touchgfx::Unicode::UnicodeChar m_acFG[16];
    touchgfx::Circle m_tpSymbol;
    touchgfx::PainterRGB565 m_tpSymbolPainter;
};

}  // namespace page
