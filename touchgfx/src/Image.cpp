#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/Image.hpp>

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
    // Offset from display to bitmap coordinates.
    const int dx = local.x - abs.x;
    const int dy = local.y - abs.y;
    for (int y = clipped.y; y < clipped.y + clipped.height; ++y)
    {
        uint16_t* dst = DisplayBuffer::pixelAt(clipped.x, y);
        const int by = y + dy;
        const uint8_t* src = bmp->data + 2 * (static_cast<int32_t>(by) * bmp->width + clipped.x + dx);
        const uint8_t* a = bmp->alphaData ? bmp->alphaData + static_cast<int32_t>(by) * bmp->width + clipped.x + dx : nullptr;
        for (int i = 0; i < clipped.width; ++i)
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
}
} // namespace touchgfx
