#ifndef TESTS_TOUCHGFX_SUPPORT_TESTBITMAPS_H
#define TESTS_TOUCHGFX_SUPPORT_TESTBITMAPS_H

#include <touchgfx/Bitmap.hpp>

// Bitmaps made at run time for kit tests, registered as the bitmap database.
namespace testsupport
{
enum TestBitmapId : touchgfx::BitmapId
{
    BMP_GRADIENT = 0, ///< 40 x 30 opaque: pixel (x, y) = RGB (6x, 8y, 128)
    BMP_RAMP = 1,     ///< 32 x 32 yellow, alpha = 8x (column ramp)
    BMP_BEAM = 2,     ///< 42 x 98 red wedge, alpha 200, apex at the bottom edge at x 19, opening upward
    BMP_FRAMED = 3,   ///< 40 x 30 blue, a transparent 2-pixel border, solid rectangle (2, 2, 36, 26)
    BMP_COUNT = 4
};

void RegisterTestBitmaps();
} // namespace testsupport

#endif
