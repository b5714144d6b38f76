/*
 * Builds four RGB565 test bitmaps in memory once and registers them as the kit's bitmap database.
 * Make fills a static Storage whose vectors own the bytes that each BitmapData points into, so the
 * data outlives every registration.
 */
#include "touchgfx/support/TestBitmaps.h"

#include <math.h>

#include <vector>

namespace testsupport
{
namespace
{
struct Storage
{
    std::vector<uint8_t> pixels[BMP_COUNT];
    std::vector<uint8_t> alpha[BMP_COUNT];
    touchgfx::Bitmap::BitmapData data[BMP_COUNT];
};

// Packs 8-bit channels into 5/6/5 bits, low byte first. Yellow (255, 255, 0) gives 0xFFE0, stored
// as 0xE0 then 0xFF.
void Put(std::vector<uint8_t>& px, int i, uint8_t r, uint8_t g, uint8_t b)
{
    const uint16_t v = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    px[2 * i] = static_cast<uint8_t>(v & 0xFF);
    px[2 * i + 1] = static_cast<uint8_t>(v >> 8);
}

Storage& Make()
{
    static Storage s;
    const int sizes[BMP_COUNT][2] = {{40, 30}, {32, 32}, {42, 98}, {40, 30}};
    for (int id = 0; id < BMP_COUNT; ++id)
    {
        const int w = sizes[id][0];
        const int h = sizes[id][1];
        s.pixels[id].assign(static_cast<size_t>(w) * h * 2, 0);
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const int i = y * w + x;
                if (id == BMP_GRADIENT)
                {
                    // The channels stay below 256 without wrapping: 6 x 39 = 234 and 8 x 29 = 232.
                    Put(s.pixels[id], i, static_cast<uint8_t>(6 * x), static_cast<uint8_t>(8 * y), 128);
                }
                else if (id == BMP_RAMP)
                {
                    Put(s.pixels[id], i, 255, 255, 0);
                }
                else if (id == BMP_FRAMED)
                {
                    Put(s.pixels[id], i, 0, 0, 255);
                }
                else
                {
                    Put(s.pixels[id], i, 255, 0, 0);
                }
            }
        }
        if (id == BMP_RAMP)
        {
            s.alpha[id].resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y)
            {
                for (int x = 0; x < w; ++x)
                {
                    // Alpha rises by 8 per column, from 0 at x 0 to 248 at x 31.
                    s.alpha[id][static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(8 * x);
                }
            }
        }
        else if (id == BMP_BEAM)
        {
            s.alpha[id].assign(static_cast<size_t>(w) * h, 0);
            const float apexX = 19.5f;
            const float apexY = 98.0f;
            const float halfAngle = 12.0f * 3.14159265f / 180.0f;
            for (int y = 0; y < h; ++y)
            {
                for (int x = 0; x < w; ++x)
                {
                    // Each pixel centre is measured from the apex, with dy upwards, and atan2f(dx,
                    // dy) is its angle from the vertical; within 12 degrees it gets alpha 200. On
                    // the top row (dy 97.5) that allows |dx| up to about 20.7, so x 0 to 39 are
                    // in.
                    const float dx = x + 0.5f - apexX;
                    const float dy = apexY - (y + 0.5f);
                    if (dy > 0 && fabsf(atan2f(dx, dy)) <= halfAngle)
                    {
                        s.alpha[id][static_cast<size_t>(y) * w + x] = 200;
                    }
                }
            }
        }
        else if (id == BMP_FRAMED)
        {
            s.alpha[id].assign(static_cast<size_t>(w) * h, 0);
            // Only pixels 2 or more from every edge get alpha 255; the 2-pixel border keeps the 0
            // from assign.
            for (int y = 2; y < h - 2; ++y)
            {
                for (int x = 2; x < w - 2; ++x)
                {
                    s.alpha[id][static_cast<size_t>(y) * w + x] = 255;
                }
            }
        }
        touchgfx::Bitmap::BitmapData& d = s.data[id];
        d.data = s.pixels[id].data();
        d.alphaData = s.alpha[id].empty() ? nullptr : s.alpha[id].data();
        d.width = static_cast<uint16_t>(w);
        d.height = static_cast<uint16_t>(h);
        const bool framed = id == BMP_FRAMED;
        // The framed bitmap's solid rectangle (2, 2, 36, 26) is exactly its alpha-255 area; the
        // others declare an empty one.
        d.solidRect_x = framed ? 2 : 0;
        d.solidRect_y = framed ? 2 : 0;
        d.solidRect_width = static_cast<uint16_t>(framed ? w - 4 : 0);
        d.solidRect_height = static_cast<uint16_t>(framed ? h - 4 : 0);
        d.format = touchgfx::Bitmap::RGB565;
    }
    return s;
}
} // namespace

void RegisterTestBitmaps()
{
    // The static reference makes Make run once; later calls register the same arrays again.
    static Storage& s = Make();
    touchgfx::Bitmap::registerBitmapDatabase(s.data, BMP_COUNT);
}
} // namespace testsupport
