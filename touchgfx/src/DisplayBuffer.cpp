#include <touchgfx/lcd/DisplayBuffer.hpp>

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
        std::fill_n(pixelAt(0, r.y), static_cast<size_t>(r.width) * r.height, c);
        return;
    }
    for (int y = r.y; y < r.y + r.height; ++y)
    {
        fillRow(pixelAt(r.x, y), r.width, color, alpha);
    }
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
        std::fill_n(p, count, toRGB565(color));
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
        const uint16_t d = p[i];
        const uint16_t xr = static_cast<uint16_t>(cr + expand5(static_cast<uint16_t>(d >> 11)) * ia);
        const uint16_t xg = static_cast<uint16_t>(cg + expand6(static_cast<uint16_t>((d >> 5) & 0x3F)) * ia);
        const uint16_t xb = static_cast<uint16_t>(cb + expand5(static_cast<uint16_t>(d & 0x1F)) * ia);
        const uint16_t vr = static_cast<uint16_t>((xr + (xr >> 8)) >> 8);
        const uint16_t vg = static_cast<uint16_t>((xg + (xg >> 8)) >> 8);
        const uint16_t vb = static_cast<uint16_t>((xb + (xb >> 8)) >> 8);
        p[i] = static_cast<uint16_t>(((vr >> 3) << 11) | ((vg >> 2) << 5) | (vb >> 3));
    }
}

void DisplayBuffer::blendCoverage(int x, int y, int count, const uint8_t* coverage, colortype color, uint8_t alpha)
{
    if (!buffer || alpha == 0 || y < 0 || y >= bufferHeight)
    {
        return;
    }
    uint16_t* p = pixelAt(0, y);
    const unsigned r = color.red();
    const unsigned g = color.green();
    const unsigned b = color.blue();
    for (int i = 0; i < count; ++i)
    {
        const int px = x + i;
        const unsigned cov = coverage[i];
        if (cov == 0 || px < 0 || px >= bufferWidth)
        {
            continue;
        }
        blend(p[px], r, g, b, alpha == 255 ? cov : mulAlpha(cov, alpha));
    }
}
} // namespace touchgfx
