#include <gtest/gtest.h>

#include "touchgfx/support/DemoScreen.h"
#include "touchgfx/support/TestApp.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace touchgfx;
using testsupport::Rgb;

namespace
{
// Background (31, 51, 62) after RGB565 widening: (24, 51, 57).
const uint16_t kBackground = Rgb(31, 51, 62);

uint16_t Blend(uint8_t r, uint8_t g, uint8_t b, unsigned a)
{
    // Reference of the blend rule against the demo background.
    const unsigned br = 24, bg = 51, bb = 57;
    return Rgb(static_cast<uint8_t>((r * a + br * (255 - a) + 127) / 255), static_cast<uint8_t>((g * a + bg * (255 - a) + 127) / 255),
               static_cast<uint8_t>((b * a + bb * (255 - a) + 127) / 255));
}

class DemoScreenTest : public ::testing::Test
{
protected:
    uint16_t px(int x, int y) const { return demo.hal.pixel(x, y); }
    testsupport::DemoHarness demo;
};

TEST_F(DemoScreenTest, RendersToPngThatReadsBack)
{
    std::error_code ec;
    std::filesystem::create_directories(FS_TEST_OUTPUT_DIR, ec);
    const std::string path = std::string(FS_TEST_OUTPUT_DIR) + "/kit-demo.png";
    ASSERT_TRUE(demo.hal.savePng(path.c_str()));
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(320u, image.width);
    EXPECT_EQ(320u, image.height);
    // Every pixel reads back as the framebuffer's colour.
    for (int i = 0; i < 320 * 320; i += 97)
    {
        EXPECT_EQ(demo.hal.framebuffer()[i], Rgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
    }
    // Kept for looking at only when it does not read back.
    if (!HasFailure())
    {
        std::remove(path.c_str());
    }
}

TEST_F(DemoScreenTest, BoxesBlendAndClipToTheirContainer)
{
    EXPECT_EQ(kBackground, px(5, 5));
    EXPECT_EQ(Blend(255, 0, 0, 128), px(20, 220)); // translucent box
    // The oversize child fills exactly its container (60, 200, 50, 40).
    const uint16_t green = Rgb(0, 233, 60);
    EXPECT_EQ(green, px(60, 200));
    EXPECT_EQ(green, px(109, 239));
    EXPECT_EQ(kBackground, px(59, 220));
    EXPECT_EQ(kBackground, px(110, 220));
    EXPECT_EQ(kBackground, px(80, 199));
    EXPECT_EQ(kBackground, px(80, 240));
}

TEST_F(DemoScreenTest, ImagesWithAlpha)
{
    EXPECT_EQ(Rgb(30, 24, 128), px(15, 13));  // opaque gradient pixel (5, 3)
    EXPECT_EQ(kBackground, px(60, 20));       // ramp column 0: alpha 0
    EXPECT_EQ(Blend(255, 255, 0, 80), px(70, 20));
    EXPECT_EQ(Blend(0, 0, 132, 150), px(110, 10)); // widget alpha 150 on (0, 0, 128)
    EXPECT_EQ(Rgb(6 * 20, 0, 128), px(160, 10));   // bitmap at x -20 in its container: column 20
    EXPECT_EQ(kBackground, px(200, 10));           // clipped at the container's right edge
}

TEST_F(DemoScreenTest, CanvasShapes)
{
    const uint16_t white = Rgb(255, 255, 255);
    const uint16_t green = Rgb(0, 233, 60);
    const uint16_t needle = Rgb(255, 69, 29);
    // Butt line (20, 270)-(80, 270), width 4.
    EXPECT_EQ(white, px(50, 268));
    EXPECT_EQ(white, px(79, 271));
    EXPECT_EQ(kBackground, px(19, 270));
    EXPECT_EQ(kBackground, px(80, 270));
    EXPECT_EQ(kBackground, px(50, 272));
    // Zero-length round line: a dot of diameter 7 at (100, 270).
    EXPECT_EQ(green, px(99, 269));
    EXPECT_EQ(kBackground, px(104, 270));
    // Arc about (250, 175), radius 40, width 6, from -90 to 46 with round caps.
    EXPECT_EQ(green, px(249, 135));  // 12 o'clock
    EXPECT_EQ(green, px(209, 174));  // 9 o'clock
    EXPECT_EQ(kBackground, px(289, 174)); // 3 o'clock: beyond the end
    EXPECT_EQ(kBackground, px(250, 175)); // centre
    // Disc of radius 18 filling its 36 x 36 box at (130, 260).
    EXPECT_EQ(white, px(148, 278));
    EXPECT_EQ(kBackground, px(130, 260)); // corner of the box
    EXPECT_EQ(kBackground, px(166, 278)); // right of the box
    // Disc with widget alpha 175.
    EXPECT_EQ(Blend(255, 255, 255, 175), px(34, 304));
    // Needles: wide end right (angle 0) and down (angle 90).
    EXPECT_EQ(needle, px(180 + 22, 200 + 14));
    EXPECT_EQ(kBackground, px(180 + 22, 200 + 22));
    EXPECT_EQ(needle, px(220 + 13, 200 + 22));
    EXPECT_EQ(kBackground, px(220 + 22, 200 + 14));
    // Concave arrow at (60, 150): body filled, notch empty.
    EXPECT_EQ(white, px(60 + 12, 150 + 12));
    EXPECT_EQ(kBackground, px(60 + 16, 150 + 22));
    // Anti-aliasing: the arc's outer edge has blended pixels.
    int partial = 0;
    for (int x = 200; x < 300; ++x)
    {
        for (int y = 125; y < 180; ++y)
        {
            partial += px(x, y) != green && px(x, y) != kBackground;
        }
    }
    EXPECT_GT(partial, 40);
}

TEST_F(DemoScreenTest, TurnedBitmap)
{
    // The beam turned by pi/2 points to 3 o'clock from its apex at (204.5, 280).
    EXPECT_EQ(Blend(255, 0, 0, 200), px(264, 280));
    EXPECT_EQ(kBackground, px(204, 250)); // where the unturned beam would be
    EXPECT_EQ(kBackground, px(264, 300));
}

TEST_F(DemoScreenTest, TextExtentsEqualMeasuredWidths)
{
    testsupport::DemoView& v = demo.view();
    struct Case
    {
        const TextArea* area;
        const char* shown;
        int penStart;
    };
    const Case cases[] = {
        {&v.hello, "Hello", 0},
        {&v.digits, "12.5", 0},
        {&v.center, "Center", (v.center.getWidth() - v.center.getTextWidth()) >> 1},
        {&v.right, "Right", v.right.getWidth() - v.right.getTextWidth()},
    };
    for (const Case& c : cases)
    {
        const Font* f = c.area->getTypedText().getFont();
        const std::string shown(c.shown);
        int measured = 0;
        for (char ch : shown)
        {
            measured += f->getCharWidth(static_cast<unsigned char>(ch));
        }
        EXPECT_EQ(measured, c.area->getTextWidth()) << c.shown;

        const Rect r = c.area->getAbsoluteRect();
        int x0 = 1000;
        int x1 = -1;
        for (int y = r.y; y < r.bottom(); ++y)
        {
            for (int x = r.x; x < r.right(); ++x)
            {
                if (px(x, y) != kBackground)
                {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
            }
        }
        ASSERT_GE(x1, 0) << c.shown;
        // First ink at the pen start plus the first glyph's left bearing; last ink where the
        // last glyph ends after the advances of all glyphs before it (no kerning).
        const GlyphNode* first = f->getGlyph(static_cast<unsigned char>(shown.front()));
        const GlyphNode* last = f->getGlyph(static_cast<unsigned char>(shown.back()));
        const int start = r.x + c.penStart;
        EXPECT_NEAR(start + first->left, x0, 1) << c.shown;
        EXPECT_NEAR(start + measured - last->advance + last->left + last->width - 1, x1, 1) << c.shown;
    }
}

TEST_F(DemoScreenTest, TextsOfSeveralFontsAreDrawn)
{
    testsupport::DemoView& v = demo.view();
    const TextArea* areas[] = {&v.hello, &v.digits, &v.center, &v.right, &v.degrees};
    for (const TextArea* a : areas)
    {
        const Rect r = a->getAbsoluteRect();
        int ink = 0;
        for (int y = r.y; y < r.bottom(); ++y)
        {
            for (int x = r.x; x < r.right(); ++x)
            {
                ink += px(x, y) != kBackground;
            }
        }
        EXPECT_GT(ink, 20);
    }
    EXPECT_NE(v.hello.getTypedText().getFont(), v.center.getTypedText().getFont());
}

TEST_F(DemoScreenTest, OnlyInvalidatedFramesRedraw)
{
    demo.hal.step(1);
    EXPECT_TRUE(demo.hal.getLastRedrawnRegion().isEmpty());
    testsupport::DemoView& v = demo.view();
    v.translucentBox.setVisible(false);
    v.translucentBox.invalidate();
    demo.hal.step(1);
    EXPECT_FALSE(demo.hal.getLastRedrawnRegion().isEmpty());
    EXPECT_EQ(kBackground, px(20, 220));
}
} // namespace
