#include "GlyphInk.hpp"

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <algorithm>
#include <memory>

namespace touchgfx
{
namespace
{
/** A channel of 8-bit value d blended with the colour's share (colour * a) at alpha a. */
unsigned blended(unsigned share, unsigned d, unsigned a)
{
    // Rounding division by 255 of the colour's share plus the display channel weighted by 255 - a.
    return DisplayBuffer::div255(share + d * (255 - a));
}

/** Inks kept: enough for every colour and alpha of a page's texts. */
const int KEPT = 16;
} // namespace

GlyphInk::GlyphInk(colortype color, uint8_t textAlpha)
    : rgb(color & 0xFFFFFF), alpha(textAlpha), solid(DisplayBuffer::toRGB565(color))
{
    for (unsigned n = 0; n < 16; ++n)
    {
        // n * 17 spreads levels 0..15 over 0..255 (15 * 17 = 255); a text alpha below 255 scales
        // that further.
        const unsigned a = alpha == 255 ? n * 17 : DisplayBuffer::mulAlpha(n * 17, alpha);
        uint16_t* t = table[n];
        for (unsigned v = 0; v < 32; ++v)
        {
            const unsigned d = DisplayBuffer::expand5(static_cast<uint16_t>(v));
            // Red is indexed by its 5-bit display value and stored already shifted to bits 11..15,
            // so mix only needs to OR the three lookups.
            t[v] = static_cast<uint16_t>((blended(color.red() * a, d, a) >> 3) << 11);
            t[BLUE + v] = static_cast<uint16_t>(blended(color.blue() * a, d, a) >> 3);
        }
        for (unsigned v = 0; v < 64; ++v)
        {
            const unsigned d = DisplayBuffer::expand6(static_cast<uint16_t>(v));
            t[GREEN + v] = static_cast<uint16_t>((blended(color.green() * a, d, a) >> 2) << 5);
        }
    }
}

void GlyphInk::draw(const GlyphRuns& runs, int x, int y, const Rect& area) const
{
    const int left = area.x;
    const int right = area.right();
    // The area spans the glyph's full width, so runs are put whole, without clipping each one.
    if (left == x && right == x + runs.width())
    {
        for (int row = area.y; row < area.bottom(); ++row)
        {
            uint16_t* dst = DisplayBuffer::pixelAt(0, row) + x;
            const GlyphRuns::Run* end = runs.rowEnd(row - y);
            for (const GlyphRuns::Run* r = runs.rowBegin(row - y); r != end; ++r)
            {
                putRun(dst + r->x, runs, *r, 0, r->length);
            }
        }
        return;
    }
    for (int row = area.y; row < area.bottom(); ++row)
    {
        uint16_t* dst = DisplayBuffer::pixelAt(0, row);
        const GlyphRuns::Run* end = runs.rowEnd(row - y);
        for (const GlyphRuns::Run* r = runs.rowBegin(row - y); r != end; ++r)
        {
            const int from = std::max(x + r->x, left);
            const int to = std::min(x + r->x + r->length, right);
            if (from < to)
            {
                // skip is the number of run pixels left of the area. For example, x 10, r->x 2 and
                // left 15 give from 15 and skip 3.
                putRun(dst + from, runs, *r, from - x - r->x, to - from);
            }
        }
    }
}

std::shared_ptr<const GlyphInk> GlyphInk::of(colortype color, uint8_t alpha)
{
    static std::shared_ptr<const GlyphInk> kept[KEPT];
    static int next = 0;
    const uint32_t rgb = color & 0xFFFFFF;
    for (const std::shared_ptr<const GlyphInk>& ink : kept)
    {
        // Colours are matched on their low 24 bits, as the constructor stores them.
        if (ink && ink->rgb == rgb && ink->alpha == alpha)
        {
            return ink;
        }
    }
    // Slots are replaced round-robin in insertion order, not by last use; the shared_ptr keeps a
    // replaced ink alive for callers still holding it.
    std::shared_ptr<const GlyphInk>& slot = kept[next];
    next = (next + 1) % KEPT;
    slot = std::make_shared<const GlyphInk>(color, alpha);
    return slot;
}
} // namespace touchgfx
