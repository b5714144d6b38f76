/*
 * Looks up glyphs in a font held as a glyph array sorted by code point, with shared pixel data and
 * per-glyph kerning slices. The constructor fills a direct index for code points below INDEXED.
 * find answers those with one array read and uses binary search above it. getGlyph substitutes the
 * fallback character's glyph when find returns null. getPixelData and getKerning follow a glyph's
 * offsets into the shared tables, and getGlyphRuns builds run data for a glyph on its first
 * request and keeps it for later calls.
 */
#include <touchgfx/InternalFlashFont.hpp>

#include "GlyphRuns.hpp"

#include <algorithm>
#include <cstdint>

namespace touchgfx
{
InternalFlashFont::InternalFlashFont(const GlyphNode* list, uint16_t size, uint16_t height, uint8_t pixBelowBase,
                                     uint8_t bitsPerPixel, uint8_t maxLeft, uint8_t maxRight, const uint8_t* glyphDataPointer,
                                     const KerningNode* kerningList, Unicode::UnicodeChar fallbackChar)
    : Font(height, pixBelowBase, bitsPerPixel, maxLeft, maxRight, size, fallbackChar), glyphList(list),
      glyphData(glyphDataPointer), kerningData(kerningList)
{
    // Every slot starts ABSENT, and only the first glyph listed for a code point is stored, so
    // with duplicates the earlier index wins.
    std::fill_n(indexed, INDEXED, ABSENT);
    for (uint16_t i = 0; i < size; ++i)
    {
        if (list[i].unicode < INDEXED && indexed[list[i].unicode] == ABSENT)
        {
            indexed[list[i].unicode] = i;
        }
    }
    // This runs after indexed is filled because find reads it; if the fallback character has no
    // glyph this is null, and getGlyph then returns null for unknown characters.
    fallbackGlyph = find(fallbackChar);
}

InternalFlashFont::~InternalFlashFont() = default;

const GlyphNode* InternalFlashFont::find(Unicode::UnicodeChar unicode) const
{
    // Below INDEXED the index is complete, so ABSENT there means no glyph and no search is needed.
    if (unicode < INDEXED)
    {
        return indexed[unicode] == ABSENT ? nullptr : &glyphList[indexed[unicode]];
    }
    return search(unicode);
}

const GlyphNode* InternalFlashFont::search(Unicode::UnicodeChar unicode) const
{
    // Binary search over glyphList, which must be in ascending unicode order; for an empty list hi
    // is -1, the loop is skipped and null is returned.
    int lo = 0;
    int hi = static_cast<int>(numberOfGlyphs) - 1;
    while (lo <= hi)
    {
        const int mid = (lo + hi) / 2;
        const Unicode::UnicodeChar c = glyphList[mid].unicode;
        if (c == unicode)
        {
            return &glyphList[mid];
        }
        if (c < unicode)
        {
            lo = mid + 1;
        }
        else
        {
            hi = mid - 1;
        }
    }
    return nullptr;
}

const GlyphNode* InternalFlashFont::getGlyph(Unicode::UnicodeChar unicode) const
{
    const GlyphNode* g = find(unicode);
    return g ? g : fallbackGlyph;
}

const uint8_t* InternalFlashFont::getPixelData(const GlyphNode* glyph) const
{
    return glyph ? glyphData + glyph->dataOffset : nullptr;
}

int8_t InternalFlashFont::getKerning(Unicode::UnicodeChar prevChar, const GlyphNode* glyph) const
{
    // There is no kerning without a glyph, without a kerning table, or when prevChar is 0.
    if (!glyph || !kerningData || prevChar == 0)
    {
        return 0;
    }
    // A glyph's pairs are kerningTableSize entries starting at kerningTablePos; the scan is linear
    // and the first matching previous character wins.
    const KerningNode* k = kerningData + glyph->kerningTablePos;
    for (uint8_t i = 0; i < glyph->kerningTableSize; ++i)
    {
        if (k[i].unicodePrevChar == prevChar)
        {
            return k[i].distance;
        }
    }
    return 0;
}

const GlyphRuns* InternalFlashFont::getGlyphRuns(const GlyphNode* glyph) const
{
    // Runs are built only for 4-bit glyphs that are elements of this font's own glyphList. The
    // address must lie inside the array and on an element boundary, so a pointer that fails either
    // test yields null rather than a bad index.
    const uintptr_t first = reinterpret_cast<uintptr_t>(glyphList);
    const uintptr_t at = reinterpret_cast<uintptr_t>(glyph);
    if (bitsPerPixel != 4 || !glyph || !glyphData || at < first || at >= first + numberOfGlyphs * sizeof(GlyphNode) ||
        (at - first) % sizeof(GlyphNode) != 0)
    {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(glyph - glyphList);
    // The cache is sized on first use with one slot per glyph, and each slot is built once and
    // then reused.
    if (glyphRuns.empty())
    {
        glyphRuns.resize(numberOfGlyphs);
    }
    if (!glyphRuns[index])
    {
        glyphRuns[index].reset(new GlyphRuns(getPixelData(glyph), glyph->width, glyph->height));
    }
    return glyphRuns[index].get();
}
} // namespace touchgfx
