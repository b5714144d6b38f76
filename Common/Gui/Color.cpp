/*
 * Converts colours to RGB565 by keeping the top 5, 6 and 5 bits of red, green and blue.
 */
#include "Common/Gui/Color.h"

namespace gui {

namespace {

uint16_t Pack565(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// NaN or non-positive products give 0; e.g. 200 * 1.5 = 300 gives 255. Others are truncated.
uint32_t ScaleComponent(int i, float f) {
    const float v = static_cast<float>(i) * f;
    if (!(v > 0.0f)) {
        return 0;
    }
    if (v >= 255.0f) {
        return 255;
    }
    return static_cast<uint32_t>(v);
}

}  // namespace

uint16_t GetRGB565(ARGB c) {
    return Pack565(GetRed(c), GetGreen(c), GetBlue(c));
}

uint16_t GetRGB565(int r, int g, int b, float f) {
    return Pack565(ScaleComponent(r, f), ScaleComponent(g, f), ScaleComponent(b, f));
}

ARGB ConvertColor(ARGB c) {
    return c;
}

}  // namespace gui
