// The turnpoint navigation page: a track-up compass rose with range rings around the own
// glider, a yellow dot at the active turnpoint with a line from the centre to it, the
// turnpoint's name at the top and the final-glide height over it at the bottom. OK switches
// the range number into edit mode, the knob changes it, OK again stores it.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/Line.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

#include "gui/src/page/AbstractMiniPage.h"

namespace page {

class MiniPageTpNavigation : public AbstractMiniPage {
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
    // Takes a range (a value below 1000 counts whole units), shows its number and rings.
    virtual void SetZoom(uint16_t uiZoom);

    // The range a stored value stands for: below 1000 it counts whole units; cut to whole
    // units; anything outside 1000..30000 gives the factory range.
    static uint16_t ValidZoom(uint32_t uiStored);

    uint16_t GetZoom() const { return m_uiZoom; }
    bool IsZoomSet() const { return m_bZoomSet; }

protected:
    // Places the dot and the line toward the active turnpoint (i is not used).
    void DrawSelectedLine(uint8_t i);
    // The user's stored range.
    uint32_t GetStoredZoom() const;

    uint16_t m_uiZoom;
    uint16_t m_uiZoomStep;
    int16_t m_iMaxCircR;
    int16_t m_iCompasLettersOffset;
    int m_iCenterX;
    int m_iCenterY;
    touchgfx::Image m_imgGlider;
    touchgfx::Image m_imgBottomMask;
    touchgfx::TextAreaWithOneWildcard m_txtFG;
    touchgfx::Unicode::UnicodeChar m_acFG[16];
    touchgfx::Image m_imgHeaderMask;
    touchgfx::TextAreaWithOneWildcard m_txtHeader;
    touchgfx::Unicode::UnicodeChar m_acHeader[16];
    touchgfx::Box m_boxZoom;
    touchgfx::TextAreaWithOneWildcard m_txtZoom;
    touchgfx::Unicode::UnicodeChar m_acZoom[4];
    touchgfx::PainterRGB565 m_painterCircles;
    touchgfx::Circle m_aCircles[4];
    touchgfx::TextArea m_aTxtDir[4];
    touchgfx::Circle m_tpSymbol;
    touchgfx::PainterRGB565 m_tpSymbolPainter;
    touchgfx::Line m_lineSel;
    touchgfx::PainterRGB565 m_painterSel;
    touchgfx::Line m_aLineNoGps[2];
    touchgfx::PainterRGB565 m_painterNoGps;
    bool m_bZoomSet;
};

}  // namespace page
