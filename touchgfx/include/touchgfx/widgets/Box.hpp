/*
 * A single-colour rectangle widget holding a colour and an alpha; the sized constructor writes
 * width and height into the inherited rect.
 */
#ifndef TOUCHGFX_WIDGETS_BOX_HPP
#define TOUCHGFX_WIDGETS_BOX_HPP

#include <touchgfx/Drawable.hpp>

namespace touchgfx
{
/** A rectangle filled with one colour (default black, opaque). */
class Box : public Drawable
{
public:
    Box() : color(0), alpha(255) {}
    Box(int16_t width, int16_t height, colortype c = 0, uint8_t a = 255) : color(c), alpha(a)
    {
        // Only the size is set; the position keeps whatever the base class gave it.
        rect.width = width;
        rect.height = height;
    }

    void setColor(colortype c) { color = c; }
    colortype getColor() const { return color; }
    void setAlpha(uint8_t a) { alpha = a; }
    uint8_t getAlpha() const { return alpha; }

    void draw(const Rect& invalidatedArea) const override;
    Rect getSolidRect() const override;

private:
    colortype color;
    uint8_t alpha;
};
} // namespace touchgfx

#endif
