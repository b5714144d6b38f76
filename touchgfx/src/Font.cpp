#include <touchgfx/Font.hpp>

namespace touchgfx
{
uint16_t Font::getStringWidth(const Unicode::UnicodeChar* text) const
{
    uint32_t width = 0;
    if (text)
    {
        for (; *text; ++text)
        {
            width += getCharWidth(*text);
        }
    }
    return static_cast<uint16_t>(width > 0xFFFF ? 0xFFFF : width);
}
} // namespace touchgfx
