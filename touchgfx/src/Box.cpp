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
} // namespace touchgfx
