#ifndef TOUCHGFX_LCD_DISPLAYBUFFER_HPP
#define TOUCHGFX_LCD_DISPLAYBUFFER_HPP

#include <touchgfx/hal/Types.hpp>

namespace touchgfx
{
/**
 * The RGB565 pixels being drawn (row-major, one uint16_t per pixel) and the blending rules
 * every widget uses. Channels are widened to 8 bits by bit replication, blended as
 * (src * a + dst * (255 - a) + 127) / 255 and packed again; alpha 255 writes the colour.
 */
class DisplayBuffer
{
public:
    static void set(uint16_t* pixels, int16_t width, int16_t height)
    {
        buffer = pixels;
        bufferWidth = width;
        bufferHeight = height;
    }
    static uint16_t* pixels() { return buffer; }
    static int16_t width() { return bufferWidth; }
    static int16_t height() { return bufferHeight; }
    static Rect rect() { return Rect(0, 0, bufferWidth, bufferHeight); }

    static uint16_t* pixelAt(int x, int y) { return buffer + static_cast<int32_t>(y) * bufferWidth + x; }

    static constexpr uint16_t toRGB565(uint8_t r, uint8_t g, uint8_t b)
    {
        return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }
    static constexpr uint16_t toRGB565(colortype c) { return toRGB565(c.red(), c.green(), c.blue()); }

    static uint8_t red8(uint16_t p)
    {
        const unsigned r = (p >> 11) & 0x1F;
        return static_cast<uint8_t>((r << 3) | (r >> 2));
    }
    static uint8_t green8(uint16_t p)
    {
        const unsigned g = (p >> 5) & 0x3F;
        return static_cast<uint8_t>((g << 2) | (g >> 4));
    }
    static uint8_t blue8(uint16_t p)
    {
        const unsigned b = p & 0x1F;
        return static_cast<uint8_t>((b << 3) | (b >> 2));
    }

    /** Product of two alpha values, each on 0..255. */
    static uint8_t mulAlpha(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

    /** Blends an 8-bit colour into one pixel with alpha a. */
    static void blend(uint16_t& dst, unsigned r, unsigned g, unsigned b, unsigned a)
    {
        if (a == 0)
        {
            return;
        }
        if (a >= 255)
        {
            dst = toRGB565(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
            return;
        }
        const unsigned ia = 255 - a;
        const unsigned outR = (r * a + red8(dst) * ia + 127) / 255;
        const unsigned outG = (g * a + green8(dst) * ia + 127) / 255;
        const unsigned outB = (b * a + blue8(dst) * ia + 127) / 255;
        dst = toRGB565(static_cast<uint8_t>(outR), static_cast<uint8_t>(outG), static_cast<uint8_t>(outB));
    }

    /** Blends an RGB565 source pixel into dst with alpha a. */
    static void blend565(uint16_t& dst, uint16_t src, unsigned a)
    {
        if (a >= 255)
        {
            dst = src;
            return;
        }
        blend(dst, red8(src), green8(src), blue8(src), a);
    }

    /** Fills a rectangle (display coordinates, clipped to the buffer) with a colour at alpha. */
    static void fillRect(const Rect& area, colortype color, uint8_t alpha);

    /** Blends a run of coverage values (0..255) scaled by alpha in one colour, starting at (x, y). */
    static void blendCoverage(int x, int y, int count, const uint8_t* coverage, colortype color, uint8_t alpha);

private:
    static uint16_t* buffer;
    static int16_t bufferWidth;
    static int16_t bufferHeight;
};
} // namespace touchgfx

#endif
