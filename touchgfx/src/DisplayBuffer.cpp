#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>

namespace touchgfx
{
uint16_t* DisplayBuffer::buffer = nullptr;
int16_t DisplayBuffer::bufferWidth = 0;
int16_t DisplayBuffer::bufferHeight = 0;

void DisplayBuffer::fillRect(const Rect& area, colortype color, uint8_t alpha)
{
    const Rect r = area & rect();
    if (r.isEmpty() || alpha == 0 || !buffer)
    {
        return;
    }
    const uint16_t c = toRGB565(color);
    if (alpha == 255 && r.x == 0 && r.width == bufferWidth)
    {
        // Whole rows: one block.
        fillPixels(pixelAt(0, r.y), static_cast<size_t>(r.width) * r.height, c);
        return;
    }
    for (int y = r.y; y < r.y + r.height; ++y)
    {
        fillRow(pixelAt(r.x, y), r.width, color, alpha);
    }
}

void DisplayBuffer::fillPixels(uint16_t* p, size_t count, uint16_t c)
{
    // The library's fills are the quickest: bytes when both bytes of the colour are equal
    // (black, white), otherwise pairs of pixels as wide characters where those are 32 bits.
    if ((c & 0xFF) == (c >> 8))
    {
        memset(p, c & 0xFF, count * 2);
        return;
    }
#if WCHAR_MAX == 0x7FFFFFFF
    if (count >= 64)
    {
        if (reinterpret_cast<uintptr_t>(p) & 2)
        {
            *p++ = c;
            --count;
        }
        wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(c | (static_cast<uint32_t>(c) << 16)), count / 2);
        p[count - 1] = c;
        return;
    }
#endif
    std::fill_n(p, count, c);
}

void DisplayBuffer::fillSpan(int x, int y, int count, colortype color, uint8_t alpha)
{
    const int from = std::max(x, 0);
    const int to = std::min(x + count, static_cast<int>(bufferWidth));
    if (!buffer || alpha == 0 || y < 0 || y >= bufferHeight || from >= to)
    {
        return;
    }
    fillRow(pixelAt(from, y), to - from, color, alpha);
}

void DisplayBuffer::fillRow(uint16_t* p, int count, colortype color, uint8_t alpha)
{
    if (alpha == 255)
    {
        fillPixels(p, static_cast<size_t>(count), toRGB565(color));
        return;
    }
    if (count < 8)
    {
        for (int i = 0; i < count; ++i)
        {
            p[i] = mix(p[i], color.red(), color.green(), color.blue(), alpha);
        }
        return;
    }
    // The colour's share is the same for every pixel; 16-bit arithmetic (every sum fits),
    // so that it vectorises.
    const uint16_t ia = static_cast<uint16_t>(255u - alpha);
    const uint16_t cr = static_cast<uint16_t>(color.red() * alpha + 128);
    const uint16_t cg = static_cast<uint16_t>(color.green() * alpha + 128);
    const uint16_t cb = static_cast<uint16_t>(color.blue() * alpha + 128);
    for (int i = 0; i < count; ++i)
    {
        p[i] = mixPremultiplied(p[i], cr, cg, cb, ia);
    }
}

void DisplayBuffer::blendPremultiplied(uint16_t* __restrict dst, const uint16_t* __restrict red, const uint16_t* __restrict green,
                                       const uint16_t* __restrict blue, const uint16_t* __restrict inverse, int count)
{
    // 16-bit arithmetic (every sum fits), so that it vectorises; the colours never overlap
    // dst, so without checks for that.
    for (int i = 0; i < count; ++i)
    {
        dst[i] = mixPremultiplied(dst[i], red[i], green[i], blue[i], inverse[i]);
    }
}
} // namespace touchgfx
