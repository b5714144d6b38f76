// Opaque fills set exactly the pixels of their area, whatever its start and length.
#include <gtest/gtest.h>

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <vector>

using namespace touchgfx;

namespace
{
TEST(DisplayBufferTest, OpaqueFillSetsExactlyItsArea)
{
    const int w = 150;
    const int h = 6;
    std::vector<uint16_t> pixels(w * h);
    // Colours with equal and with unequal bytes; areas starting on even and odd pixels, short
    // and long, of whole rows and of part rows.
    const colortype colours[] = {0x000000, 0xFFFFFF, 0x18306A, 0xF80408};
    const Rect areas[] = {Rect(0, 0, w, h),   Rect(0, 2, w, 3), Rect(1, 1, 64, 2), Rect(2, 1, 65, 2),
                          Rect(3, 0, 146, 6), Rect(5, 3, 7, 1), Rect(0, 0, 64, 1), Rect(1, 5, 149, 1)};
    for (const colortype colour : colours)
    {
        for (const Rect& area : areas)
        {
            for (size_t i = 0; i < pixels.size(); ++i)
            {
                pixels[i] = static_cast<uint16_t>(0x5A5A + i);
            }
            DisplayBuffer::set(pixels.data(), w, h);
            DisplayBuffer::fillRect(area, colour, 255);
            DisplayBuffer::set(nullptr, 0, 0);
            for (int y = 0; y < h; ++y)
            {
                for (int x = 0; x < w; ++x)
                {
                    const bool inside = area.intersect(static_cast<int16_t>(x), static_cast<int16_t>(y));
                    const uint16_t want = inside ? DisplayBuffer::toRGB565(colour) : static_cast<uint16_t>(0x5A5A + y * w + x);
                    ASSERT_EQ(want, pixels[y * w + x]) << "colour " << static_cast<uint32_t>(colour) << " area " << area.x << ", "
                                                       << area.y << ", " << area.width << " x " << area.height << " pixel " << x
                                                       << ", " << y;
                }
            }
        }
    }
}
} // namespace
