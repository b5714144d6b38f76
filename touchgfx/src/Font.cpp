/*
 * Measures a string's width in pixels as the sum of glyph advances plus the kerning between each
 * glyph and the one before it. A character without a glyph adds nothing and resets the kerning
 * pair.
 */
#include <touchgfx/Font.hpp>

namespace touchgfx
{
uint16_t Font::getStringWidth(const Unicode::UnicodeChar* text) const
{
    int32_t width = 0;
    Unicode::UnicodeChar previous = 0;
    for (; text && *text; ++text)
    {
        const GlyphNode* glyph = getGlyph(*text);
        if (!glyph)
        {
            previous = 0;
            continue;
        }
        width += getKerning(previous, glyph) + glyph->advance;
        previous = glyph->unicode;
    }
    // Kerning can be negative, so the sum is clamped to 0..65535.
    return static_cast<uint16_t>(width > 0xFFFF ? 0xFFFF : (width < 0 ? 0 : width));
}
} // namespace touchgfx
