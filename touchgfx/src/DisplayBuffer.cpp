#include <touchgfx/lcd/DisplayBuffer.hpp>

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
    for (int y = r.y; y < r.y + r.height; ++y)
    {
        uint16_t* p = pixelAt(r.x, y);
        if (alpha == 255)
        {
            for (int i = 0; i < r.width; ++i)
            {
                p[i] = c;
            }
        }
        else
        {
            // The colour's share is the same for every pixel.
            const unsigned ia = 255u - alpha;
            const unsigned cr = color.red() * alpha;
            const unsigned cg = color.green() * alpha;
            const unsigned cb = color.blue() * alpha;
            for (int i = 0; i < r.width; ++i)
            {
                const uint16_t d = p[i];
                p[i] = toRGB565(static_cast<uint8_t>(div255(cr + red8(d) * ia)), static_cast<uint8_t>(div255(cg + green8(d) * ia)),
                                static_cast<uint8_t>(div255(cb + blue8(d) * ia)));
            }
        }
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
