#ifndef TOUCHGFX_SRC_BLENDCACHE_HPP
#define TOUCHGFX_SRC_BLENDCACHE_HPP

#include <touchgfx/hal/Types.hpp>

#include <stdint.h>

#include <vector>

namespace touchgfx
{
/**
 * The last results of large blends into the display: what an area held before a bitmap was
 * blended onto it and what it held after. A blend depends only on the pixels below and on
 * the bitmap, its position in the area and its alpha, so when the same bitmap is drawn again
 * at the same place over the same pixels, the stored result is put back as it is.
 */
class BlendCache
{
public:
    /** What a blend is drawn from, besides the pixels below. */
    struct Key
    {
        const uint8_t* pixels;
        Rect area;
        int offsetX;
        int offsetY;
        uint8_t alpha;

        bool operator==(const Key& o) const
        {
            return pixels == o.pixels && area == o.area && offsetX == o.offsetX && offsetY == o.offsetY && alpha == o.alpha;
        }
    };

    /** Blends worth keeping: at least this many pixels. */
    static const int MIN_PIXELS = 4096;

    /**
     * Puts the result of blending key onto its area of the display: the stored one when the
     * area holds what it held before that blend, otherwise blend() draws it and it is stored.
     */
    template <typename F>
    static void draw(const Key& key, F blend)
    {
        Entry* e = find(key);
        if (e && e->holdsBefore())
        {
            e->putAfter();
            return;
        }
        e = claim(key);
        blend();
        e->keepAfter();
    }

    /** Forgets every stored blend (the bitmaps changed). */
    static void clear();

private:
    struct Entry
    {
        Key key{};
        bool used = false;
        std::vector<uint16_t> before;
        std::vector<uint16_t> after;

        bool holdsBefore() const;
        void putAfter() const;
        void keepAfter();
        void copyFromDisplay(std::vector<uint16_t>& to) const;
    };

    static Entry* entries();
    static Entry* find(const Key& key);
    /** An entry for key holding the area's present pixels as its before. */
    static Entry* claim(const Key& key);
};
} // namespace touchgfx

#endif
