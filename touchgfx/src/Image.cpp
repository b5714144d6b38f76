#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/Image.hpp>

#include <assert.h>
#include <string.h>

#include <algorithm>
#include <utility>

#include "BitmapRuns.hpp"
#include "BlendCache.hpp"

namespace touchgfx
{
void Image::setBitmap(const Bitmap& bmp)
{
    bitmap = bmp;
    setWidth(static_cast<int16_t>(bitmap.getWidth()));
    setHeight(static_cast<int16_t>(bitmap.getHeight()));
}

void Image::draw(const Rect& invalidatedArea) const
{
    const Bitmap::BitmapData* bmp = bitmap.getData();
    if (!bmp || !bmp->data || alpha == 0 || !DisplayBuffer::pixels())
    {
        return;
    }
    const Rect local = invalidatedArea & Rect(0, 0, static_cast<int16_t>(bmp->width), static_cast<int16_t>(bmp->height));
    if (local.isEmpty())
    {
        return;
    }
    Rect abs = local;
    translateRectToAbsolute(abs);
    const Rect clipped = abs & DisplayBuffer::rect();
    if (clipped.isEmpty())
    {
        return;
    }
    const BitmapRuns* runs = BitmapRuns::of(bitmap.getId());
    assert(runs);
    // Offset from display to bitmap coordinates.
    const int dx = local.x - abs.x;
    const int dy = local.y - abs.y;
    // Pixels blended when the whole bitmap is drawn.
    const int blended = alpha == 255 ? runs->blendedPixels() : runs->visiblePixels();
    if (blended >= BlendCache::MIN_PIXELS && clipped.width * clipped.height >= BlendCache::MIN_PIXELS)
    {
        BlendCache::draw(BlendCache::Key{bmp->data, clipped, dx, dy, alpha}, [&]() { drawRuns(*bmp, *runs, clipped, dx, dy); });
    }
    else
    {
        drawRuns(*bmp, *runs, clipped, dx, dy);
    }
}

void Image::drawRuns(const Bitmap::BitmapData& bmp, const BitmapRuns& runs, const Rect& clipped, int dx, int dy) const
{
    if (alpha == 255)
    {
        forClippedRuns(clipped, dx, dy, [&](int by) { return std::make_pair(runs.longBegin(by), runs.longEnd(by)); },
                       [&](const BitmapRuns::Run& r, uint16_t* dst, int bx, int by, int count) {
                           if (r.opaque)
                           {
                               copyPixels(dst, pixelBytes(bmp, bx, by), count);
                           }
                           else
                           {
                               DisplayBuffer::blendRun(dst, pixelBytes(bmp, bx, by), alphaBytes(bmp, bx, by), count);
                           }
                       });
        runs.blends().draw(clipped.y + dy, clipped.bottom() + dy, clipped.x + dx, clipped.right() + dx, dx, dy);
        return;
    }
    forClippedRuns(clipped, dx, dy, [&](int by) { return std::make_pair(runs.rowBegin(by), runs.rowEnd(by)); },
                   [&](const BitmapRuns::Run&, uint16_t* dst, int bx, int by, int count) {
                       if (bmp.alphaData)
                       {
                           DisplayBuffer::blendRunScaled(dst, pixelBytes(bmp, bx, by), alphaBytes(bmp, bx, by), alpha, count);
                       }
                       else
                       {
                           DisplayBuffer::blendRunConstant(dst, pixelBytes(bmp, bx, by), alpha, count);
                       }
                   });
}

template <typename RowRuns, typename Draw>
void Image::forClippedRuns(const Rect& clipped, int dx, int dy, RowRuns rowRuns, Draw draw)
{
    const int bx0 = clipped.x + dx;
    const int bx1 = clipped.right() + dx;
    for (int y = clipped.y; y < clipped.bottom(); ++y)
    {
        const int by = y + dy;
        // Display pixels of the clipped row, indexed from bitmap column bx0.
        uint16_t* dstRow = DisplayBuffer::pixelAt(clipped.x, y);
        const auto row = rowRuns(by);
        for (const BitmapRuns::Run* r = row.first; r != row.second; ++r)
        {
            const int from = std::max<int>(r->x, bx0);
            const int to = std::min<int>(r->x + r->length, bx1);
            if (from < to)
            {
                draw(*r, dstRow + (from - bx0), from, by, to - from);
            }
        }
    }
}

const uint8_t* Image::pixelBytes(const Bitmap::BitmapData& bmp, int x, int y)
{
    return bmp.data + 2 * (static_cast<int32_t>(y) * bmp.width + x);
}

const uint8_t* Image::alphaBytes(const Bitmap::BitmapData& bmp, int x, int y)
{
    return bmp.alphaData + static_cast<int32_t>(y) * bmp.width + x;
}

void Image::copyPixels(uint16_t* dst, const uint8_t* src, int count)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    memcpy(dst, src, static_cast<size_t>(count) * 2);
#else
    for (int i = 0; i < count; ++i)
    {
        dst[i] = static_cast<uint16_t>(src[2 * i] | (src[2 * i + 1] << 8));
    }
#endif
}
} // namespace touchgfx
