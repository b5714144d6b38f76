#ifndef TOUCHGFX_HAL_GENERICINIT_HPP
#define TOUCHGFX_HAL_GENERICINIT_HPP

#include <touchgfx/Application.hpp>
#include <touchgfx/hal/HAL.hpp>

namespace touchgfx
{
/**
 * Supplied by the application: registers bitmaps, texts and fonts and builds the front end
 * (so that Application::getInstance() exists afterwards).
 */
void touchgfx_init();

/**
 * Initialises a driver the caller built, calls touchgfx_init() and makes the application the
 * driver's event listener. The caller may open the driver's window before, so that nothing of
 * the front end is built when no window can stand.
 */
template <class HALType>
HALType& touchgfx_generic_init(HALType& hal)
{
    hal.initialize();
    touchgfx_init();
    hal.setListener(Application::getInstance());
    return hal;
}

/**
 * The same for a driver it creates (function-static) for a width x height display. The bitmap
 * cache arguments are accepted; this kit has no bitmap cache.
 */
template <class HALType>
HALType& touchgfx_generic_init(NoDMA& dma, LCD16bpp& display, SDL2TouchController& tc, int16_t width, int16_t height,
                               uint16_t* /*bitmapCache*/, uint32_t /*bitmapCacheSize*/, uint32_t /*numberOfDynamicBitmaps*/ = 0)
{
    static HALType hal(dma, display, tc, width, height);
    return touchgfx_generic_init(hal);
}
} // namespace touchgfx

#endif
