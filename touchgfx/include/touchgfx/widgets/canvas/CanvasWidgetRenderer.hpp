#ifndef TOUCHGFX_WIDGETS_CANVAS_CANVASWIDGETRENDERER_HPP
#define TOUCHGFX_WIDGETS_CANVAS_CANVASWIDGETRENDERER_HPP

#include <stdint.h>

namespace touchgfx
{
/**
 * Set-up of the anti-aliased renderer. The scratch buffer is accepted for compatibility; the
 * renderer manages its own memory, so drawing never fails or comes out partial whatever the
 * buffer's size.
 */
class CanvasWidgetRenderer
{
public:
    static void setupBuffer(uint8_t* buffer, unsigned bufferSize);
    static void resetBuffer();
    static bool hasBuffer();
    static unsigned getBufferSize();

private:
    static uint8_t* memoryBuffer;
    static unsigned memoryBufferSize;
};
} // namespace touchgfx

#endif
