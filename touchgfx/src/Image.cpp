#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/Image.hpp>

#include <assert.h>
#include <string.h>

#include <algorithm>

#include "BitmapRuns.hpp"

namespace touchgfx
{
namespace
{
/** The two bytes of bitmap pixel (x, y). */
const uint8_t* pixelBytes(const Bitmap::BitmapData& bmp, int x, int y)
{
    return bmp.data + 2 * (static_cast<int32_t>(y) * bmp.width + x);
}

/** The alpha byte of bitmap pixel (x, y) (the bitmap has an alpha plane). */
const uint8_t* alphaBytes(const Bitmap::BitmapData& bmp, int x, int y)
{
    return bmp.alphaData + static_cast<int32_t>(y) * bmp.width + x;
}

/**
 * The part inside clipped (display) of each run of [begin, end) (runs of the bitmap rows of
 * clipped, bitmap = display + (dx, dy)): draw(run, display pixel, bitmap column, count).
 */
template <typename Draw>
void forClippedRuns(const Rect& clipped, int dx, int dy, const BitmapRuns::Run* begin, const BitmapRuns::Run* end, Draw draw)
{
    // One pass over the runs of every row, without a loop per row: fewer mispredicted exits.
    const int bx0 = clipped.x + dx;
    const int bx1 = clipped.right() + dx;
    for (const BitmapRuns::Run* r = begin; r != end; ++r)
    {
        const int from = std::max<int>(r->x, bx0);
        const int to = std::min<int>(r->x + r->length, bx1);
        if (from < to)
        {
            draw(*r, DisplayBuffer::pixelAt(from - dx, r->y - dy), from, to - from);
        }
    }
}
} // namespace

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
    const std::shared_ptr<const BitmapRuns> runs = BitmapRuns::of(bitmap.getId());
    assert(runs);
    // Offset from display to bitmap coordinates.
    const int dx = local.x - abs.x;
    const int dy = local.y - abs.y;
    drawRuns(*bmp, *runs, clipped, dx, dy);
}

Rect Image::getSolidRect() const
{
    const Bitmap::BitmapData* bmp = bitmap.getData();
    if (!bmp || !bmp->data || alpha != 255)
    {
        return Rect();
    }
    // A bitmap without an alpha plane is opaque throughout; one with it, in its solid rectangle.
    const Rect solid = bmp->alphaData ? Rect(static_cast<int16_t>(bmp->solidRect_x), static_cast<int16_t>(bmp->solidRect_y),
                                             static_cast<int16_t>(bmp->solidRect_width), static_cast<int16_t>(bmp->solidRect_height))
                                      : Rect(0, 0, static_cast<int16_t>(bmp->width), static_cast<int16_t>(bmp->height));
    return solid & Rect(0, 0, getWidth(), getHeight());
}

void Image::drawRuns(const Bitmap::BitmapData& bmp, const BitmapRuns& runs, const Rect& clipped, int dx, int dy) const
{
    const int by0 = clipped.y + dy;
    const int by1 = clipped.bottom() + dy;
    if (alpha == 255)
    {
        forClippedRuns(clipped, dx, dy, runs.longBegin(by0), runs.longEnd(by1 - 1),
                       [&](const BitmapRuns::Run& r, uint16_t* dst, int bx, int count) {
                           if (r.opaque)
                           {
                               copyPixels(dst, pixelBytes(bmp, bx, r.y), count);
                           }
                           else
                           {
                               DisplayBuffer::blendRun(dst, pixelBytes(bmp, bx, r.y), alphaBytes(bmp, bx, r.y), count);
                           }
                       });
        runs.blends().draw(by0, by1, clipped.x + dx, clipped.right() + dx, dx, dy);
        return;
    }
    forClippedRuns(clipped, dx, dy, runs.rowBegin(by0), runs.rowEnd(by1 - 1),
                   [&](const BitmapRuns::Run& r, uint16_t* dst, int bx, int count) {
                       if (bmp.alphaData)
                       {
                           DisplayBuffer::blendRunScaled(dst, pixelBytes(bmp, bx, r.y), alphaBytes(bmp, bx, r.y), alpha, count);
                       }
                       else
                       {
                           DisplayBuffer::blendRunConstant(dst, pixelBytes(bmp, bx, r.y), alpha, count);
                       }
                   });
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
