#ifndef TOUCHGFX_WIDGETS_CANVAS_ABSTRACTPAINTER_HPP
#define TOUCHGFX_WIDGETS_CANVAS_ABSTRACTPAINTER_HPP

#include <stdint.h>

namespace touchgfx
{
/** Colours the pixels a canvas widget covers. */
class AbstractPainter
{
public:
    virtual ~AbstractPainter() {}

    /**
     * Paints count pixels of display row y starting at column x; coverage holds one value
     * (0..255) per pixel, widgetAlpha is the canvas widget's alpha.
     */
    virtual void paint(int x, int y, int count, const uint8_t* coverage, uint8_t widgetAlpha) const = 0;
};
} // namespace touchgfx

#endif
