/*
 * Fills the invalidated part of a box with its colour and alpha, and reports the whole box as
 * solid only when its alpha is 255.
 */
#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/Box.hpp>

namespace touchgfx
{
void Box::draw(const Rect& invalidatedArea) const
{
    Rect area = invalidatedArea;
    translateRectToAbsolute(area);
    DisplayBuffer::fillRect(area, color, alpha);
}

Rect Box::getSolidRect() const
{
    return alpha == 255 ? Rect(0, 0, getWidth(), getHeight()) : Rect();
}
} // namespace touchgfx
