#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/Image.hpp>

#include <assert.h>
#include <string.h>

#include <algorithm>

#include "BitmapRuns.hpp"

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
    const int bx0 = clipped.x + dx;
    const int bx1 = clipped.right() + dx;
    for (int y = clipped.y; y < clipped.bottom(); ++y)
    {
        const int by = y + dy;
        // Display pixels of the clipped row, indexed from bitmap column bx0.
        uint16_t* dstRow = DisplayBuffer::pixelAt(clipped.x, y);
        const uint8_t* srcRow = bmp->data + 2 * static_cast<int32_t>(by) * bmp->width;
        const uint8_t* alphaRow = bmp->alphaData ? bmp->alphaData + static_cast<int32_t>(by) * bmp->width : nullptr;
        for (const BitmapRuns::Run* r = runs->rowBegin(by); r != runs->rowEnd(by); ++r)
        {
            const int from = std::max<int>(r->x, bx0);
            const int to = std::min<int>(r->x + r->length, bx1);
            if (from >= to)
            {
                continue;
            }
            if (r->opaque && alpha == 255)
            {
                copyPixels(dstRow + (from - bx0), srcRow + 2 * from, to - from);
            }
            else if (alpha == 255)
            {
                DisplayBuffer::blendRun(dstRow + (from - bx0), srcRow + 2 * from, alphaRow + from, to - from);
            }
            else
            {
                blendPixels(dstRow + (from - bx0), srcRow + 2 * from, alphaRow ? alphaRow + from : nullptr, to - from);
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

void Image::blendPixels(uint16_t* dst, const uint8_t* src, const uint8_t* a, int count) const
{
    for (int i = 0; i < count; ++i)
    {
        const uint16_t px = static_cast<uint16_t>(src[2 * i] | (src[2 * i + 1] << 8));
        unsigned pa = a ? a[i] : 255;
        if (alpha != 255)
        {
            pa = DisplayBuffer::mulAlpha(pa, alpha);
        }
        if (pa)
        {
            DisplayBuffer::blend565(dst[i], px, pa);
        }
    }
}
} // namespace touchgfx
