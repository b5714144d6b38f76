/*
 * Declares a single-colour painter that the canvas rasterizer calls for each covered row. Coverage
 * arrives either as one value per pixel or as one value for a whole span. The painter scales it by
 * its own alpha and the widget's, then blends its colour into the 16-bit display.
 */
#ifndef TOUCHGFX_WIDGETS_CANVAS_PAINTERRGB565_HPP
#define TOUCHGFX_WIDGETS_CANVAS_PAINTERRGB565_HPP

#include <touchgfx/hal/Types.hpp>
#include <touchgfx/widgets/canvas/AbstractPainter.hpp>

namespace touchgfx
{
/** Paints in one colour; pixel alpha = coverage x painter alpha x widget alpha. */
class PainterRGB565 : public AbstractPainter
{
public:
    PainterRGB565(colortype c = 0, uint8_t a = 255) : color(c), alpha(a) {}

    void setColor(colortype c) { color = c; }
    colortype getColor() const { return color; }
    void setAlpha(uint8_t a) { alpha = a; }
    uint8_t getAlpha() const { return alpha; }

    void paint(int x, int y, int count, const uint8_t* coverage, uint8_t widgetAlpha) const override;
    // One coverage for all count pixels, so a uniformly covered run becomes a single fill.
    void paintSpan(int x, int y, int count, uint8_t coverage, uint8_t widgetAlpha) const override;

private:
    colortype color;
    uint8_t alpha;
};
} // namespace touchgfx

#endif
