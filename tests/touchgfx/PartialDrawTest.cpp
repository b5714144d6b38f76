// A part of the screen drawn alone comes out as the same part of a whole redraw, for every
// kind of drawable (boxes, images with alpha, texts, canvas shapes, the turned bitmap), and
// the quick blend arithmetic agrees with the blending rule.
#include <gtest/gtest.h>

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include "touchgfx/support/DemoScreen.h"

#include <random>
#include <vector>

using namespace touchgfx;

namespace
{
TEST(PartialDrawTest, AnyPartDrawnAloneMatchesTheWholeRedraw)
{
    testsupport::DemoHarness demo;
    demo.hal.redraw();
    const std::vector<uint16_t> whole(demo.hal.framebuffer(), demo.hal.framebuffer() + 320 * 320);

    // Rectangles of every size, edges on and off the drawables, a few thin strips among them.
    std::mt19937 random(19);
    std::uniform_int_distribution<int> pos(-20, 330);
    std::uniform_int_distribution<int> size(1, 200);
    std::vector<Rect> parts = {Rect(0, 0, 320, 320), Rect(0, 0, 1, 320), Rect(0, 159, 320, 1), Rect(100, 100, 1, 1)};
    for (int i = 0; i < 300; ++i)
    {
        parts.push_back(Rect(static_cast<int16_t>(pos(random)), static_cast<int16_t>(pos(random)),
                             static_cast<int16_t>(size(random)), static_cast<int16_t>(i % 5 == 0 ? 1 + i % 3 : size(random))));
    }
    for (const Rect& part : parts)
    {
        // Scribble over the part first: every pixel of it must be drawn again.
        const Rect inside = part & Rect(0, 0, 320, 320);
        DisplayBuffer::fillRect(inside, 0xFF00FF, 255);
        demo.hal.redraw(part);
        int differing = 0;
        for (int p = 0; p < 320 * 320; ++p)
        {
            differing += demo.hal.framebuffer()[p] != whole[p] ? 1 : 0;
        }
        ASSERT_EQ(0, differing) << "part " << part.x << ", " << part.y << ", " << part.width << " x " << part.height;
    }
}

TEST(PartialDrawTest, QuickBlendEqualsTheBlendingRule)
{
    for (unsigned x = 0; x <= 255u * 255u; ++x)
    {
        ASSERT_EQ((x + 127) / 255, DisplayBuffer::div255(x)) << x;
    }
    // Every alpha over a spread of source and destination colours, for the pixel blend, the
    // run blend of a bitmap row, the premultiplied blend and the translucent fill.
    const uint16_t colours[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410, 0x1234, 0xA5C3, 0x7BEF};
    for (unsigned a = 0; a <= 255; ++a)
    {
        for (uint16_t s : colours)
        {
            for (uint16_t d : colours)
            {
                const unsigned sr = DisplayBuffer::red8(s);
                const unsigned sg = DisplayBuffer::green8(s);
                const unsigned sb = DisplayBuffer::blue8(s);
                const unsigned ia = 255 - a;
                const uint16_t expected = DisplayBuffer::toRGB565(
                    static_cast<uint8_t>((sr * a + DisplayBuffer::red8(d) * ia + 127) / 255),
                    static_cast<uint8_t>((sg * a + DisplayBuffer::green8(d) * ia + 127) / 255),
                    static_cast<uint8_t>((sb * a + DisplayBuffer::blue8(d) * ia + 127) / 255));
                uint16_t pixel = d;
                DisplayBuffer::blend(pixel, sr, sg, sb, a);
                EXPECT_EQ(expected, pixel) << "alpha " << a;

                uint16_t run = d;
                const uint8_t bytes[2] = {static_cast<uint8_t>(s & 0xFF), static_cast<uint8_t>(s >> 8)};
                const uint8_t alpha = static_cast<uint8_t>(a);
                DisplayBuffer::blendRun(&run, bytes, &alpha, 1);
                EXPECT_EQ(expected, run) << "alpha " << a;

                if (a > 0)
                {
                    uint16_t premultiplied = d;
                    const uint16_t r = static_cast<uint16_t>(sr * a + 128);
                    const uint16_t g = static_cast<uint16_t>(sg * a + 128);
                    const uint16_t b = static_cast<uint16_t>(sb * a + 128);
                    const uint16_t inverse = static_cast<uint16_t>(ia);
                    DisplayBuffer::blendPremultiplied(&premultiplied, &r, &g, &b, &inverse, 1);
                    EXPECT_EQ(expected, premultiplied) << "alpha " << a;
                }

                uint16_t fill = d;
                DisplayBuffer::set(&fill, 1, 1);
                DisplayBuffer::fillRect(Rect(0, 0, 1, 1), colortype((sr << 16) | (sg << 8) | sb), static_cast<uint8_t>(a));
                DisplayBuffer::set(nullptr, 0, 0);
                EXPECT_EQ(expected, fill) << "alpha " << a;
            }
        }
    }
}
} // namespace
