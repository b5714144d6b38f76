#ifndef TOUCHGFX_HAL_TAGS_HPP
#define TOUCHGFX_HAL_TAGS_HPP

namespace touchgfx
{
/** No DMA engine: the kit copies pixels itself. */
class NoDMA
{
};

/** 16 bits per pixel (RGB565) drawing. */
class LCD16bpp
{
};

/** Mouse as touch input; accepted, the drivers ignore the mouse. */
class SDL2TouchController
{
};
} // namespace touchgfx

#endif
