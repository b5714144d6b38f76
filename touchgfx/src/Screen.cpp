/*
 * Sizes the root container to the display, using 320 for any dimension that is not positive, and
 * draws only the part of a requested area that lies inside the container, and only while it is
 * visible.
 */
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HAL.hpp>

namespace touchgfx
{
Screen::Screen()
{
    const int16_t w = HAL::DISPLAY_WIDTH > 0 ? HAL::DISPLAY_WIDTH : 320;
    const int16_t h = HAL::DISPLAY_HEIGHT > 0 ? HAL::DISPLAY_HEIGHT : 320;
    container.setPosition(0, 0, w, h);
}

void Screen::draw(const Rect& rect) const
{
    const Rect area = rect & container.getRect();
    if (!area.isEmpty() && container.isVisible())
    {
        container.draw(area);
    }
}
} // namespace touchgfx
