/*
 * Checks the ARGB component accessors and packing to RGB565, which keeps the top 5, 6 and 5 bits
 * of red, green and blue.
 */
#include "Common/Gui/Color.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(ColorTest, Components) {
    const ARGB c = 0x80123456u;
    EXPECT_EQ(GetAlpha(c), 0x80);
    EXPECT_EQ(GetRed(c), 0x12);
    EXPECT_EQ(GetGreen(c), 0x34);
    EXPECT_EQ(GetBlue(c), 0x56);
    EXPECT_EQ(ConvertColor(c), c);
}

TEST(ColorTest, Rgb565) {
    EXPECT_EQ(GetRGB565(0xFFFFFFFFu), 0xFFFF);
    EXPECT_EQ(GetRGB565(0x00FFFFFFu), 0xFFFF);  // alpha ignored
    EXPECT_EQ(GetRGB565(0xFFFF0000u), 0xF800);
    EXPECT_EQ(GetRGB565(0xFF00FF00u), 0x07E0);
    EXPECT_EQ(GetRGB565(0xFF0000FFu), 0x001F);
    EXPECT_EQ(GetRGB565(0xFF1F333Eu), ((0x1F >> 3) << 11) | ((0x33 >> 2) << 5) | (0x3E >> 3));
}

TEST(ColorTest, ScaledRgb565ScalesEveryComponent) {
    EXPECT_EQ(GetRGB565(255, 255, 255, 1.0f), 0xFFFF);
    EXPECT_EQ(GetRGB565(31, 51, 62, 1.0f), GetRGB565(0xFF1F333Eu));
    // Halving 200, 100 and 40 gives 0x64, 0x32 and 0x14; in the next line -5 and 300 are clamped
    // to 0 and 255.
    EXPECT_EQ(GetRGB565(200, 100, 40, 0.5f), GetRGB565(0xFF643214u));
    // Out-of-range results are limited to 0..255.
    EXPECT_EQ(GetRGB565(200, 200, 200, 2.0f), 0xFFFF);
    EXPECT_EQ(GetRGB565(-5, 300, 10, 1.0f), GetRGB565(0xFF00FF0Au));
}

}  // namespace
}  // namespace gui
