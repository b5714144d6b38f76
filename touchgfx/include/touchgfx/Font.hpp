#ifndef TOUCHGFX_FONT_HPP
#define TOUCHGFX_FONT_HPP

#include <touchgfx/Unicode.hpp>
#include <touchgfx/hal/Types.hpp>

namespace touchgfx
{
class GlyphRuns;

/**
 * Metrics and pixel location of one glyph. Pixels are coverage values of bitsPerPixel bits
 * (4: two pixels per byte, low nibble first, each row padded to whole bytes).
 */
struct GlyphNode
{
    uint32_t dataOffset;       ///< Offset of the glyph's first pixel byte in the font's data.
    Unicode::UnicodeChar unicode;
    uint16_t width;            ///< Pixel columns.
    uint16_t height;           ///< Pixel rows.
    int16_t top;               ///< Rows above the baseline (the first row lies at baseline - top).
    int16_t left;              ///< Offset of the first column from the pen position; may be negative.
    uint16_t advance;          ///< Pen movement after the glyph.
    uint16_t kerningTablePos;  ///< First kerning entry of this glyph.
    uint8_t kerningTableSize;  ///< Number of kerning entries.
    uint8_t flags;

    Unicode::UnicodeChar getUnicode() const { return unicode; }
};

/** Kerning against a preceding character. */
struct KerningNode
{
    Unicode::UnicodeChar unicodePrevChar;
    int8_t distance;
};

/** A font: glyph lookup and the metrics of the line box. */
class Font
{
public:
    virtual ~Font() {}

    /** The glyph of a character; the fallback character's glyph when the font lacks it (null if both are missing). */
    virtual const GlyphNode* getGlyph(Unicode::UnicodeChar unicode) const = 0;

    /** The coverage data of a glyph (bitsPerPixel bits per pixel, rows padded to bytes). */
    virtual const uint8_t* getPixelData(const GlyphNode* glyph) const = 0;

    /** Kerning between two characters; 0 for fonts without kerning. */
    virtual int8_t getKerning(Unicode::UnicodeChar prevChar, const GlyphNode* glyph) const = 0;

    /**
     * The coverage of a 4-bit glyph of this font cut into runs, kept from its first use;
     * null for a glyph of another font or another depth, or a font without pixel data.
     */
    virtual const GlyphRuns* getGlyphRuns(const GlyphNode* glyph) const = 0;

    /** Advance of the glyph actually drawn for the character (the fallback's for a missing one). */
    uint16_t getCharWidth(Unicode::UnicodeChar c) const
    {
        const GlyphNode* g = getGlyph(c);
        return g ? g->advance : 0;
    }

    uint16_t getFontHeight() const { return fontHeight; }
    uint16_t getMinimumTextHeight() const { return fontHeight; }
    uint8_t getPixelsBelowBaseline() const { return pixelsBelowBaseline; }
    uint16_t getBaseline() const { return static_cast<uint16_t>(fontHeight - pixelsBelowBaseline); }
    uint8_t getBitsPerPixel() const { return bitsPerPixel; }
    uint8_t getMaxPixelsLeft() const { return maxPixelsLeft; }
    uint8_t getMaxPixelsRight() const { return maxPixelsRight; }
    Unicode::UnicodeChar getFallbackChar() const { return fallbackChar; }
    uint16_t getNumberOfGlyphs() const { return numberOfGlyphs; }

protected:
    Font(uint16_t height, uint8_t pixBelowBase, uint8_t bpp, uint8_t maxLeft, uint8_t maxRight, uint16_t glyphCount,
         Unicode::UnicodeChar fallback)
        : fontHeight(height), pixelsBelowBaseline(pixBelowBase), bitsPerPixel(bpp), maxPixelsLeft(maxLeft),
          maxPixelsRight(maxRight), numberOfGlyphs(glyphCount), fallbackChar(fallback)
    {
    }

    uint16_t fontHeight;
    uint8_t pixelsBelowBaseline;
    uint8_t bitsPerPixel;
    uint8_t maxPixelsLeft;
    uint8_t maxPixelsRight;
    uint16_t numberOfGlyphs;
    Unicode::UnicodeChar fallbackChar;

private:
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
};
} // namespace touchgfx

#endif
