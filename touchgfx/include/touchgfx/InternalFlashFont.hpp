#ifndef TOUCHGFX_INTERNALFLASHFONT_HPP
#define TOUCHGFX_INTERNALFLASHFONT_HPP

#include <touchgfx/Font.hpp>

#include <memory>
#include <vector>

namespace touchgfx
{
/**
 * A font whose glyph table, pixel data and kerning table are constant data compiled into
 * the program. The glyph table is sorted by code point.
 */
class InternalFlashFont : public Font
{
public:
    InternalFlashFont(const GlyphNode* list, uint16_t size, uint16_t height, uint8_t pixBelowBase, uint8_t bitsPerPixel,
                      uint8_t maxLeft, uint8_t maxRight, const uint8_t* glyphDataPointer, const KerningNode* kerningList,
                      Unicode::UnicodeChar fallbackChar);
    ~InternalFlashFont() override;

    const GlyphNode* getGlyph(Unicode::UnicodeChar unicode) const override;
    const uint8_t* getPixelData(const GlyphNode* glyph) const override;
    int8_t getKerning(Unicode::UnicodeChar prevChar, const GlyphNode* glyph) const override;
    const GlyphRuns* getGlyphRuns(const GlyphNode* glyph) const override;

    /** The glyph of exactly this character, or null when the font lacks it. */
    const GlyphNode* find(Unicode::UnicodeChar unicode) const;

private:
    /** Characters below this are looked up by index, the rest by bisection. */
    static constexpr Unicode::UnicodeChar INDEXED = 128;
    static constexpr uint16_t ABSENT = 0xFFFF;

    const GlyphNode* search(Unicode::UnicodeChar unicode) const;

    const GlyphNode* glyphList;
    const uint8_t* glyphData;
    const KerningNode* kerningData;
    /** Position in the glyph table of each indexed character (ABSENT when the font lacks it). */
    uint16_t indexed[INDEXED];
    const GlyphNode* fallbackGlyph;
    /** Runs of the glyphs drawn so far, by index in the glyph table. */
    mutable std::vector<std::unique_ptr<GlyphRuns>> glyphRuns;
};
} // namespace touchgfx

#endif
