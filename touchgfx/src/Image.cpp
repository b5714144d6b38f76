#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/Image.hpp>

#include <assert.h>
#include <string.h>

#include <algorithm>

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
    const int bx0 = clipped.x + dx;
    const int bx1 = clipped.right() + dx;
    for (int y = clipped.y; y < clipped.bottom(); ++y)
    {
        const int by = y + dy;
        // Display pixels of the clipped row, indexed from bitmap column bx0.
        uint16_t* dstRow = DisplayBuffer::pixelAt(clipped.x, y);
        const uint8_t* srcRow = bmp.data + 2 * static_cast<int32_t>(by) * bmp.width;
        const uint8_t* alphaRow = bmp.alphaData ? bmp.alphaData + static_cast<int32_t>(by) * bmp.width : nullptr;
        for (const BitmapRuns::Run* r = runs.rowBegin(by); r != runs.rowEnd(by); ++r)
        {
            const int from = std::max<int>(r->x, bx0);
            const int to = std::min<int>(r->x + r->length, bx1);
            if (from >= to)
            {
                continue;
            }
            uint16_t* dst = dstRow + (from - bx0);
            const uint8_t* src = srcRow + 2 * from;
            if (r->opaque && alpha == 255)
            {
                copyPixels(dst, src, to - from);
            }
            else if (!alphaRow)
            {
                DisplayBuffer::blendRunConstant(dst, src, alpha, to - from);
            }
            else if (alpha == 255)
            {
                DisplayBuffer::blendRun(dst, src, alphaRow + from, to - from);
            }
            else
            {
                DisplayBuffer::blendRunScaled(dst, src, alphaRow + from, alpha, to - from);
            }
        }
    }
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
