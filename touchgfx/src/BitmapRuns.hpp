#ifndef TOUCHGFX_SRC_BITMAPRUNS_HPP
#define TOUCHGFX_SRC_BITMAPRUNS_HPP

#include <touchgfx/Bitmap.hpp>

#include <vector>

namespace touchgfx
{
/**
 * The rows of a bitmap cut into runs of visible pixels: opaque runs (alpha 255) and blended
 * runs (alpha 1..254); fully transparent pixels belong to no run. Built once per bitmap of
 * the registered database, on first use.
 */
class BitmapRuns
{
public:
    struct Run
    {
        uint16_t x;
        uint16_t length;
        bool opaque;
    };

    explicit BitmapRuns(const Bitmap::BitmapData& bmp);

    /** The runs of row y, left to right: [begin, end). */
    const Run* rowBegin(int y) const { return runs.data() + rowStart[y]; }
    const Run* rowEnd(int y) const { return runs.data() + rowStart[y + 1]; }

    /** Number of blended pixels in the whole bitmap. */
    int blendedPixels() const { return blended; }
    /** Number of pixels in runs (opaque and blended) in the whole bitmap. */
    int visiblePixels() const { return visible; }

    /** The runs of a registered bitmap (null for an invalid id or a bitmap without pixels). */
    static const BitmapRuns* of(BitmapId id);

    /** Forgets every run table (the database changed). */
    static void clear();

private:
    std::vector<Run> runs;
    std::vector<uint32_t> rowStart;
    int blended = 0;
    int visible = 0;
};
} // namespace touchgfx

#endif
