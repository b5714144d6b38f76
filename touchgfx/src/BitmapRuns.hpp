#ifndef TOUCHGFX_SRC_BITMAPRUNS_HPP
#define TOUCHGFX_SRC_BITMAPRUNS_HPP

#include <touchgfx/Bitmap.hpp>

#include <memory>
#include <vector>

#include "PixelBlends.hpp"

namespace touchgfx
{
/**
 * The rows of a bitmap cut into runs of visible pixels: opaque runs (alpha 255) and blended
 * runs (alpha 1..254); fully transparent pixels belong to no run. Built once per bitmap of
 * the registered database, on first use.
 * For drawing at full alpha the visible pixels are kept a second way: runs long enough to
 * be drawn on their own (opaque ones copied, blended ones blended in one pass), and every
 * other visible pixel in a PixelBlends.
 */
class BitmapRuns
{
public:
    struct Run
    {
        uint16_t x;
        uint16_t y;
        uint16_t length;
        bool opaque;
    };

    explicit BitmapRuns(const Bitmap::BitmapData& bmp);

    /** The runs of row y, left to right: [begin, end). */
    const Run* rowBegin(int y) const { return runs.data() + rowStart[y]; }
    const Run* rowEnd(int y) const { return runs.data() + rowStart[y + 1]; }

    /** The runs of row y drawn on their own at full alpha, left to right: [begin, end). */
    const Run* longBegin(int y) const { return longRuns.data() + longStart[y]; }
    const Run* longEnd(int y) const { return longRuns.data() + longStart[y + 1]; }
    /** The visible pixels of no long run, blended one by one at full alpha. */
    const PixelBlends& blends() const { return pixelBlends; }

    /**
     * The runs of a registered bitmap (null for an invalid id or a bitmap without pixels),
     * shared with the caller: valid as long as it is held, even past clear().
     */
    static std::shared_ptr<const BitmapRuns> of(BitmapId id);

    /** Forgets every run table (the database changed). */
    static void clear();

    /** Shorter runs are blended pixel by pixel: opaque ones and blended ones. */
    static const int MIN_COPY = 4;
    static const int MIN_BLEND_RUN = 16;

private:
    /** Adds a run of row y to the runs drawn at full alpha. */
    void addForFullAlpha(const Bitmap::BitmapData& bmp, int y, const Run& run);

    std::vector<Run> runs;
    std::vector<uint32_t> rowStart;
    std::vector<Run> longRuns;
    std::vector<uint32_t> longStart;
    PixelBlends pixelBlends;
};
} // namespace touchgfx

#endif
