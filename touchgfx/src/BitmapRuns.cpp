/*
 * Builds run tables for bitmaps and hands them out by id. Each row is cut into runs of pixels with
 * the same alpha kind, and each visible run is then sorted for drawing at full alpha. Tables are
 * built on the first of() call for an id and held as shared pointers in a function-local vector.
 * clear() empties that vector, while callers keep the tables they already hold.
 */
#include "BitmapRuns.hpp"

#include <memory>

namespace touchgfx
{
namespace
{
std::vector<std::shared_ptr<const BitmapRuns>>& tables()
{
    static std::vector<std::shared_ptr<const BitmapRuns>> t;
    return t;
}

// 0 transparent, 1 blended, 2 opaque.
int kindOf(uint8_t a)
{
    return a == 0 ? 0 : (a == 255 ? 2 : 1);
}
} // namespace

BitmapRuns::BitmapRuns(const Bitmap::BitmapData& bmp)
{
    // One entry per row plus a closing one, so that rowEnd(y) for the last row reads index height.
    rowStart.reserve(static_cast<size_t>(bmp.height) + 1);
    longStart.reserve(static_cast<size_t>(bmp.height) + 1);
    for (int y = 0; y < bmp.height; ++y)
    {
        rowStart.push_back(static_cast<uint32_t>(runs.size()));
        longStart.push_back(static_cast<uint32_t>(longRuns.size()));
        // Without alpha data every pixel counts as opaque (kind 2).
        const uint8_t* a = bmp.alphaData ? bmp.alphaData + static_cast<size_t>(y) * bmp.width : nullptr;
        int x = 0;
        while (x < bmp.width)
        {
            const int kind = a ? kindOf(a[x]) : 2;
            int end = x + 1;
            // Extends the run while the kind stays the same. For alphas 255, 255, 128, 0 this
            // gives an opaque run of 2 at x 0, a blended run of 1 at x 2, and skips x 3.
            while (end < bmp.width && (a ? kindOf(a[end]) : 2) == kind)
            {
                ++end;
            }
            if (kind != 0)
            {
                runs.push_back(Run{static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(end - x), kind == 2});
                addForFullAlpha(bmp, y, runs.back());
            }
            x = end;
        }
        pixelBlends.endRow();
    }
    // Closing entries that end the last row's ranges.
    rowStart.push_back(static_cast<uint32_t>(runs.size()));
    longStart.push_back(static_cast<uint32_t>(longRuns.size()));
}

void BitmapRuns::addForFullAlpha(const Bitmap::BitmapData& bmp, int y, const Run& run)
{
    // An opaque run of 4 or more pixels, or a blended run of 16 or more, is drawn on its own. A
    // 3-pixel opaque run is instead blended pixel by pixel.
    if (run.length >= (run.opaque ? MIN_COPY : MIN_BLEND_RUN))
    {
        longRuns.push_back(run);
        return;
    }
    for (int x = run.x; x < run.x + run.length; ++x)
    {
        pixelBlends.add(x, y, Bitmap::pixel(bmp, x, y), Bitmap::alpha(bmp, x, y));
    }
}

std::shared_ptr<const BitmapRuns> BitmapRuns::of(BitmapId id)
{
    const Bitmap::BitmapData* bmp = Bitmap(id).getData();
    if (!bmp || !bmp->data)
    {
        return nullptr;
    }
    std::vector<std::shared_ptr<const BitmapRuns>>& t = tables();
    if (t.size() <= id)
    {
        // New slots start null and are filled when first asked for.
        t.resize(static_cast<size_t>(id) + 1);
    }
    if (!t[id])
    {
        t[id] = std::make_shared<const BitmapRuns>(*bmp);
    }
    return t[id];
}

void BitmapRuns::clear()
{
    tables().clear();
}
} // namespace touchgfx
