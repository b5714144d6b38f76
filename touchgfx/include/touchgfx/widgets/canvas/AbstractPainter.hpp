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

    /** Paints count pixels of display row y from column x, all with the same coverage. */
    virtual void paintSpan(int x, int y, int count, uint8_t coverage, uint8_t widgetAlpha) const
    {
        uint8_t run[64];
        for (int i = 0; i < 64; ++i)
        {
            run[i] = coverage;
        }
        for (int done = 0; done < count; done += 64)
        {
            paint(x + done, y, count - done < 64 ? count - done : 64, run, widgetAlpha);
        }
    }
};
} // namespace touchgfx

#endif
