#ifndef TOUCHGFX_WIDGETS_CANVAS_PAINTERRGB888_HPP
#define TOUCHGFX_WIDGETS_CANVAS_PAINTERRGB888_HPP

#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

namespace touchgfx
{
/** Same interface as PainterRGB565; on this 16-bit display it paints the same way. */
class PainterRGB888 : public PainterRGB565
{
public:
    PainterRGB888(colortype c = 0, uint8_t a = 255) : PainterRGB565(c, a) {}
};
} // namespace touchgfx

#endif
