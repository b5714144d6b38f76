// 32-bit colours 0xAARRGGBB and their conversion to the display's RGB565.
#pragma once

#include <cstdint>

namespace gui {

typedef uint32_t ARGB;

inline uint8_t GetAlpha(ARGB c) {
    return static_cast<uint8_t>(c >> 24);
}
inline uint8_t GetRed(ARGB c) {
    return static_cast<uint8_t>((c >> 16) & 255);
}
inline uint8_t GetGreen(ARGB c) {
    return static_cast<uint8_t>((c >> 8) & 255);
}
inline uint8_t GetBlue(ARGB c) {
    return static_cast<uint8_t>(c & 255);
}

// Packs red, green and blue into 5-6-5 bits; alpha is ignored.
uint16_t GetRGB565(ARGB c);
// Each component is scaled by f and limited to 0..255 before packing.
uint16_t GetRGB565(int r, int g, int b, float f);

// A stored colour as the display takes it (unchanged).
ARGB ConvertColor(ARGB c);

}  // namespace gui
