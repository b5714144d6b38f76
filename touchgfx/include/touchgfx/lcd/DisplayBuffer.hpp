#ifndef TOUCHGFX_LCD_DISPLAYBUFFER_HPP
#define TOUCHGFX_LCD_DISPLAYBUFFER_HPP

#include <touchgfx/hal/Types.hpp>

#include <stddef.h>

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

    /** (x + 127) / 255 for x on 0..255 * 255, without a division. */
    static unsigned div255(unsigned x)
    {
        x += 128;
        return (x + (x >> 8)) >> 8;
    }

    /**
     * div255 of x - 128 for x on 128..255 * 255 + 128, every step in 16 bits (the sum stays
     * below 65408), so that loops of it vectorise on 16-bit lanes.
     */
    static uint16_t div255Rounded16(uint16_t x) { return static_cast<uint16_t>(static_cast<uint16_t>(x + (x >> 8)) >> 8); }

    static uint16_t expand5(uint16_t v) { return static_cast<uint16_t>((v << 3) | (v >> 2)); }
    static uint16_t expand6(uint16_t v) { return static_cast<uint16_t>((v << 2) | (v >> 4)); }
    /** One channel of a blend: (s * a + d * ia + 127) / 255, in 16 bits. */
    static uint16_t mixChannel(uint16_t s, uint16_t d, uint16_t a, uint16_t ia)
    {
        return div255Rounded16(static_cast<uint16_t>(s * a + d * ia + 128));
    }

    /**
     * d with a premultiplied colour blended in: its 8-bit channels as channel * a + 128
     * (r, g, b) and ia = 255 - a; the result of mix565, in 16-bit arithmetic.
     */
    static uint16_t mixPremultiplied(uint16_t d, uint16_t r, uint16_t g, uint16_t b, uint16_t ia)
    {
        const uint16_t xr = static_cast<uint16_t>(r + expand5(static_cast<uint16_t>(d >> 11)) * ia);
        const uint16_t xg = static_cast<uint16_t>(g + expand6(static_cast<uint16_t>((d >> 5) & 0x3F)) * ia);
        const uint16_t xb = static_cast<uint16_t>(b + expand5(static_cast<uint16_t>(d & 0x1F)) * ia);
        const uint16_t vr = div255Rounded16(xr);
        const uint16_t vg = div255Rounded16(xg);
        const uint16_t vb = div255Rounded16(xb);
        return static_cast<uint16_t>(((vr >> 3) << 11) | ((vg >> 2) << 5) | (vb >> 3));
    }

    /** dst with an 8-bit colour blended in at alpha a (0..255); exact for 0 and 255 too. */
    static uint16_t mix(uint16_t dst, unsigned r, unsigned g, unsigned b, unsigned a)
    {
        const unsigned ia = 255 - a;
        return toRGB565(static_cast<uint8_t>(div255(r * a + red8(dst) * ia)),
                        static_cast<uint8_t>(div255(g * a + green8(dst) * ia)),
                        static_cast<uint8_t>(div255(b * a + blue8(dst) * ia)));
    }

    /** Blends an 8-bit colour into one pixel with alpha a. */
    static void blend(uint16_t& dst, unsigned r, unsigned g, unsigned b, unsigned a)
    {
        dst = mix(dst, r, g, b, a < 255 ? a : 255);
    }

    /** An RGB565 pixel blended over d at alpha a (0..255), in 16-bit arithmetic. */
    static uint16_t mix565(uint16_t px, uint16_t d, uint16_t a)
    {
        const uint16_t ia = static_cast<uint16_t>(255 - a);
        const uint16_t r = mixChannel(expand5(static_cast<uint16_t>(px >> 11)), expand5(static_cast<uint16_t>(d >> 11)), a, ia);
        const uint16_t g = mixChannel(expand6(static_cast<uint16_t>((px >> 5) & 0x3F)),
                                      expand6(static_cast<uint16_t>((d >> 5) & 0x3F)), a, ia);
        const uint16_t b = mixChannel(expand5(static_cast<uint16_t>(px & 0x1F)), expand5(static_cast<uint16_t>(d & 0x1F)), a, ia);
        return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }

    /** mulAlpha in 16 bits: exact for every pair on 0..255. */
    static uint16_t mulAlpha16(uint16_t a, uint16_t b)
    {
        return div255Rounded16(static_cast<uint16_t>(a * b + 128));
    }

    static uint16_t load565(const uint8_t* src) { return static_cast<uint16_t>(src[0] | (src[1] << 8)); }

    /**
     * Blends count RGB565 pixels (two bytes each, low byte first) with their own alpha
     * into dst.
     */
    static void blendRun(uint16_t* dst, const uint8_t* src, const uint8_t* alpha, int count)
    {
        // 16-bit arithmetic throughout (every product and sum fits), so that it vectorises.
        for (int i = 0; i < count; ++i)
        {
            dst[i] = mix565(load565(src + 2 * i), dst[i], alpha[i]);
        }
    }

    /** blendRun with every pixel's alpha scaled by scale (0..255). */
    static void blendRunScaled(uint16_t* dst, const uint8_t* src, const uint8_t* alpha, uint8_t scale, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            dst[i] = mix565(load565(src + 2 * i), dst[i], mulAlpha16(alpha[i], scale));
        }
    }

    /** Blends count RGB565 pixels into dst, all at alpha a. */
    static void blendRunConstant(uint16_t* dst, const uint8_t* src, uint8_t a, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            dst[i] = mix565(load565(src + 2 * i), dst[i], a);
        }
    }

    /**
     * Blends count premultiplied colours (as for mixPremultiplied, a on 1..255) into dst.
     */
    static void blendPremultiplied(uint16_t* dst, const uint16_t* red, const uint16_t* green, const uint16_t* blue,
                                   const uint16_t* inverse, int count);

    /** Fills a rectangle (display coordinates, clipped to the buffer) with a colour at alpha. */
    static void fillRect(const Rect& area, colortype color, uint8_t alpha);

    /** Fills count pixels of row y from x (clipped to the buffer) with a colour at alpha. */
    static void fillSpan(int x, int y, int count, colortype color, uint8_t alpha);

private:
    static void fillRow(uint16_t* p, int count, colortype color, uint8_t alpha);
    /** Sets count pixels from p to c. */
    static void fillPixels(uint16_t* p, size_t count, uint16_t c);

    static uint16_t* buffer;
    static int16_t bufferWidth;
    static int16_t bufferHeight;
};
} // namespace touchgfx

#endif
