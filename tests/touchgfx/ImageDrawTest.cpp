// An image drawn through any invalidated area, at any alpha and partly off the display, gives
// for each pixel exactly the blending rule applied to that pixel alone.
#include <gtest/gtest.h>

#include <touchgfx/Bitmap.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/Image.hpp>

#include <random>
#include <vector>

using namespace touchgfx;

namespace
{
const int DISPLAY_H = 32;

// Rows cut into random stretches of transparent, opaque and translucent pixels (stretches of
// 1 to 20, so opaque runs both short and long), with translucent pixels on every edge.
struct TestImages
{
    static constexpr int W = 150;
    static constexpr int H = 14;
    static constexpr int OPAQUE_W = 23;
    static constexpr int OPAQUE_H = 9;

    std::vector<uint8_t> pixels;
    std::vector<uint8_t> alpha;
    std::vector<uint8_t> opaquePixels;
    Bitmap::BitmapData data[2];

    TestImages() : pixels(2 * W * H), alpha(W * H), opaquePixels(2 * OPAQUE_W * OPAQUE_H)
    {
        std::mt19937 random(7);
        for (uint8_t& b : pixels)
        {
            b = static_cast<uint8_t>(random());
        }
        for (uint8_t& b : opaquePixels)
        {
            b = static_cast<uint8_t>(random());
        }
        for (int y = 0; y < H; ++y)
        {
            int x = 0;
            while (x < W)
            {
                const int kind = static_cast<int>(random() % 3);
                const int length = 1 + static_cast<int>(random() % 20);
                for (int end = std::min(W, x + length); x < end; ++x)
                {
                    alpha[y * W + x] = kind == 0 ? 0 : (kind == 1 ? 255 : static_cast<uint8_t>(1 + random() % 254));
                }
            }
            alpha[y * W] = static_cast<uint8_t>(1 + random() % 254);
            alpha[y * W + W - 1] = static_cast<uint8_t>(1 + random() % 254);
        }
        for (int x = 0; x < W; x += 2)
        {
            alpha[x] = 77;
            alpha[(H - 1) * W + x] = 200;
        }
        data[0] = Bitmap::BitmapData{pixels.data(), alpha.data(), W, H, 0, 0, 0, 0, Bitmap::RGB565};
        data[1] = Bitmap::BitmapData{opaquePixels.data(), nullptr, OPAQUE_W, OPAQUE_H, 0, 0, 0, 0, Bitmap::RGB565};
    }
};

unsigned Expand(unsigned v, int bits)
{
    return bits == 5 ? (v << 3) | (v >> 2) : (v << 2) | (v >> 4);
}

// The blending rule on one pixel: 8-bit channels, (s * a + d * (255 - a) + 127) / 255.
uint16_t Blend(uint16_t below, uint16_t colour, unsigned a)
{
    const int shift[3] = {11, 5, 0};
    const int bits[3] = {5, 6, 5};
    uint16_t out = 0;
    for (int c = 0; c < 3; ++c)
    {
        const unsigned mask = (1u << bits[c]) - 1;
        const unsigned s = Expand((colour >> shift[c]) & mask, bits[c]);
        const unsigned d = Expand((below >> shift[c]) & mask, bits[c]);
        const unsigned v = (s * a + d * (255 - a) + 127) / 255;
        out = static_cast<uint16_t>(out | ((v >> (8 - bits[c])) << shift[c]));
    }
    return out;
}

// What drawing img through local area must leave on background.
std::vector<uint16_t> Expected(const std::vector<uint16_t>& background, int displayWidth, const Image& img, const Rect& area)
{
    std::vector<uint16_t> want = background;
    const Bitmap::BitmapData& bmp = *img.getBitmap().getData();
    const Rect local = area & Rect(0, 0, static_cast<int16_t>(bmp.width), static_cast<int16_t>(bmp.height));
    for (int y = local.y; y < local.bottom(); ++y)
    {
        for (int x = local.x; x < local.right(); ++x)
        {
            const int dx = x + img.getX();
            const int dy = y + img.getY();
            if (dx < 0 || dy < 0 || dx >= displayWidth || dy >= DISPLAY_H)
            {
                continue;
            }
            const unsigned own = Bitmap::alpha(bmp, x, y);
            const unsigned a = (own * img.getAlpha() + 127) / 255;
            uint16_t& p = want[dy * displayWidth + dx];
            p = Blend(p, Bitmap::pixel(bmp, x, y), a);
        }
    }
    return want;
}

// Whole columns and rows, every first and last column and row, single columns and rows, and
// random areas reaching past the bitmap (local coordinates).
std::vector<Rect> Areas(int w, int h)
{
    std::vector<Rect> areas = {Rect(0, 0, static_cast<int16_t>(w), static_cast<int16_t>(h)), Rect(-5, -5, 400, 100)};
    for (int x = 0; x <= w; ++x)
    {
        const int16_t x16 = static_cast<int16_t>(x);
        areas.push_back(Rect(0, 0, x16, static_cast<int16_t>(h)));
        areas.push_back(Rect(x16, 0, static_cast<int16_t>(w - x), static_cast<int16_t>(h)));
        areas.push_back(Rect(x16, 0, 1, static_cast<int16_t>(h)));
    }
    for (int y = 0; y <= h; ++y)
    {
        const int16_t y16 = static_cast<int16_t>(y);
        areas.push_back(Rect(0, 0, static_cast<int16_t>(w), y16));
        areas.push_back(Rect(0, y16, static_cast<int16_t>(w), static_cast<int16_t>(h - y)));
        areas.push_back(Rect(0, y16, static_cast<int16_t>(w), 1));
    }
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pos(-10, w + 5);
    std::uniform_int_distribution<int> size(1, w + 10);
    for (int i = 0; i < 120; ++i)
    {
        areas.push_back(Rect(static_cast<int16_t>(pos(random)), static_cast<int16_t>(pos(random) % (h + 4)),
                             static_cast<int16_t>(size(random)), static_cast<int16_t>(1 + size(random) % (h + 2))));
    }
    return areas;
}

// Draws both bitmaps at every alpha, place and area on a display of the given width.
void CheckEveryDrawing(int width)
{
    std::vector<uint16_t> background(width * DISPLAY_H);
    std::mt19937 random(3);
    for (uint16_t& p : background)
    {
        p = static_cast<uint16_t>(random());
    }
    std::vector<uint16_t> display;
    // Inside the display, against its top-left corner, and hanging over each edge.
    const int places[][2] = {{20, 9}, {0, 0}, {-7, -3}, {width - 140, DISPLAY_H - 10}};
    for (BitmapId id = 0; id < 2; ++id)
    {
        Image img{Bitmap(id)};
        const std::vector<Rect> areas = Areas(img.getWidth(), img.getHeight());
        for (const uint8_t alpha : {255, 128, 1})
        {
            img.setAlpha(alpha);
            for (const auto& place : places)
            {
                img.setXY(static_cast<int16_t>(place[0]), static_cast<int16_t>(place[1]));
                for (const Rect& area : areas)
                {
                    display = background;
                    DisplayBuffer::set(display.data(), static_cast<int16_t>(width), DISPLAY_H);
                    img.draw(area);
                    ASSERT_EQ(Expected(background, width, img, area), display)
                        << "display width " << width << " bitmap " << id << " alpha " << int(alpha) << " at " << place[0]
                        << ", " << place[1] << " area " << area.x << ", " << area.y << ", " << area.width << " x "
                        << area.height;
                }
            }
        }
    }
}

TEST(ImageDrawTest, AnyAreaAnyAlphaAnyPlaceGivesThePerPixelBlend)
{
    static TestImages images;
    Bitmap::registerBitmapDatabase(images.data, 2);
    // Two display widths, so that the same bitmaps land on rows of different lengths.
    CheckEveryDrawing(200);
    CheckEveryDrawing(171);
    DisplayBuffer::set(nullptr, 0, 0);
    Bitmap::registerBitmapDatabase(nullptr, 0);
}
} // namespace
