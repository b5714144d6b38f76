// Base of the radar pages: a track-up compass rose with range rings around the own glider on
// its square background, the range number in its box at the bottom right, a header at the top,
// a yellow line from the centre to the marked object and a red cross without a fix. In zoom
// edit mode the knob changes the range.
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

class AbstractRadarPage : public AbstractMiniPage {
public:
    // Range limits and the factory range, in thousandths of the user's distance unit.
    struct ZoomRange {
        uint32_t uiMin;
        uint32_t uiMax;
        uint32_t uiFactory;

        // The range of a stored value: below 1000 it counts whole units, it is cut to whole
        // units, and what lies outside the limits gives the factory range.
        uint16_t Valid(uint32_t uiStored) const;
    };

    ~AbstractRadarPage() override;

    // Rose, range box, header, letters and cross in their places.
    void MakeLayout() override;
    // Takes a range (validated as a stored value), shows its number and rings.
    virtual void SetZoom(uint16_t uiZoom);

    uint16_t GetZoom() const { return m_uiZoom; }
    bool IsZoomSet() const { return m_bZoomSet; }

protected:
    // Adds the background square, the range rings and the range box, in that order.
    explicit AbstractRadarPage(const ZoomRange& range);

    // Adds the compass letters, the line to the marked object and the own glider, in that order.
    void AddRoseMarks();
    // One range step: clockwise narrows, counter-clockwise widens, within the limits.
    void StepZoom(bool bCW);
    // The range number in red while it is edited.
    void ShowZoomEdit(bool bEdit);
    // Texts and colours of the range number, the compass letters and the header.
    void StyleRoseTexts();

    const ZoomRange m_zoomRange;
    uint16_t m_uiZoom;
    int16_t m_iMaxCircR;
    int16_t m_iCompasLettersOffset;
    int m_iCenterX;
    int m_iCenterY;
    touchgfx::Image m_imgGlider;
    touchgfx::Image m_imgHeaderMask;
    touchgfx::TextAreaWithOneWildcard m_txtHeader;
    touchgfx::Unicode::UnicodeChar m_acHeader[16];
    touchgfx::PainterRGB565 m_painterCircles;
    touchgfx::Circle m_aCircles[4];
    touchgfx::Box m_boxZoom;
    touchgfx::TextAreaWithOneWildcard m_txtZoom;
    touchgfx::Unicode::UnicodeChar m_acZoom[4];
    touchgfx::TextArea m_aTxtDir[4];
    touchgfx::Line m_lineSel;
    touchgfx::PainterRGB565 m_painterSel;
    touchgfx::Line m_aLineNoFix[2];
    touchgfx::PainterRGB565 m_painterNoFix;
    bool m_bZoomSet;
};

}  // namespace page
