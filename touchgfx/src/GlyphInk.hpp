#ifndef TOUCHGFX_SRC_GLYPHINK_HPP
#define TOUCHGFX_SRC_GLYPHINK_HPP

#include <touchgfx/hal/Types.hpp>

#include "GlyphRuns.hpp"

#include <algorithm>
#include <memory>

namespace touchgfx
{
/**
 * A text colour at a text alpha, ready to put glyph pixels of any coverage level (0..15)
 * onto RGB565 pixels: for each level and each value of a display channel, the channel after
 * the blend. The result is the blending rule of DisplayBuffer with the colour's 8-bit
 * channels and alpha = level * 17 scaled by the text alpha.
 */
class GlyphInk
{
public:
    GlyphInk(colortype color, uint8_t alpha);

    /**
     * The ink of a colour and alpha, shared with the caller: it stays valid as long as the
     * caller holds it, whatever is asked for meanwhile. The last few inks asked for are also
     * kept here, so that a page's texts do not build their tables at every draw.
     */
    static std::shared_ptr<const GlyphInk> of(colortype color, uint8_t alpha);

    /**
     * Puts the part of a glyph inside area (display coordinates, inside the glyph's box and
     * the display) onto the display; the glyph's first pixel lies at (x, y).
     */
    void draw(const GlyphRuns& runs, int x, int y, const Rect& area) const;

    /** Puts count glyph pixels of the given levels onto dst. */
    void put(uint16_t* dst, const uint8_t* levels, int count) const
    {
        for (int i = 0; i < count; ++i)
        {
            dst[i] = mix(table[levels[i]], dst[i]);
        }
    }

    /** Puts count glyph pixels of level 15 onto dst. */
    void putFull(uint16_t* dst, int count) const
    {
        if (alpha == 255)
        {
            std::fill_n(dst, count, solid);
            return;
        }
        for (int i = 0; i < count; ++i)
        {
            dst[i] = mix(table[15], dst[i]);
        }
    }

private:
    /** Puts count pixels of a run onto dst, from its pixel skip on. */
    void putRun(uint16_t* dst, const GlyphRuns& runs, const GlyphRuns::Run& r, int skip, int count) const
    {
        if (r.first == GlyphRuns::FULL)
        {
            putFull(dst, count);
        }
        else
        {
            put(dst, runs.levels(r) + skip, count);
        }
    }

    static uint16_t mix(const uint16_t* t, unsigned d)
    {
        return static_cast<uint16_t>(t[d >> 11] | t[GREEN + ((d >> 5) & 0x3F)] | t[BLUE + (d & 0x1F)]);
    }

    /** Where the green and blue channels start in a level's row of the table. */
    static constexpr int GREEN = 32;
    static constexpr int BLUE = 96;

    uint32_t rgb;
    uint8_t alpha;
    uint16_t solid; ///< The colour in RGB565.
    /** table[level][v]: the channel of value v blended, shifted into place. */
    uint16_t table[16][128];
};
} // namespace touchgfx

#endif
