/*
 * Packs 8-bit red, green and blue into a colortype as 0xRRGGBB, so (0x12, 0x34, 0x56) becomes
 * 0x123456; the getters read the channels back through colortype.
 */
#ifndef TOUCHGFX_COLOR_HPP
#define TOUCHGFX_COLOR_HPP

#include <touchgfx/hal/Types.hpp>

namespace touchgfx
{
class Color
{
public:
    static constexpr colortype getColorFrom24BitRGB(uint8_t red, uint8_t green, uint8_t blue)
    {
        return colortype((static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue);
    }
    static constexpr uint8_t getRedColor(colortype c) { return c.red(); }
    static constexpr uint8_t getGreenColor(colortype c) { return c.green(); }
    static constexpr uint8_t getBlueColor(colortype c) { return c.blue(); }
};
} // namespace touchgfx

#endif
