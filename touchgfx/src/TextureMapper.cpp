#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/TextureMapper.hpp>

#include <assert.h>
#include <math.h>

#include <algorithm>

namespace touchgfx
{
void TextureMapper::setBitmap(const Bitmap& bmp)
{
    bitmap = bmp;
    setWidth(static_cast<int16_t>(bitmap.getWidth()));
    setHeight(static_cast<int16_t>(bitmap.getHeight()));
}

namespace
{
/** Alpha of a texel; outside the bitmap is transparent. */
inline unsigned texelAlpha(const Bitmap::BitmapData& bmp, int x, int y)
{
    if (x < 0 || y < 0 || x >= bmp.width || y >= bmp.height)
    {
        return 0;
    }
    return Bitmap::alpha(bmp, x, y);
}

/** floorf of a texture coordinate (far inside the range of int), as an int. */
inline int floorToInt(float f)
{
    const int i = static_cast<int>(f);
    return static_cast<float>(i) > f ? i - 1 : i;
}

/** Alphas of the texels (x, y), (x + 1, y), (x, y + 1) and (x + 1, y + 1); outside is transparent. */
inline void quadAlpha(const Bitmap::BitmapData& bmp, int x, int y, unsigned (&a)[4])
{
    if (x >= 0 && y >= 0 && x + 1 < bmp.width && y + 1 < bmp.height)
    {
        if (!bmp.alphaData)
        {
            a[0] = a[1] = a[2] = a[3] = 255;
            return;
        }
        const uint8_t* row = bmp.alphaData + static_cast<int32_t>(y) * bmp.width + x;
        a[0] = row[0];
        a[1] = row[1];
        a[2] = row[bmp.width];
        a[3] = row[bmp.width + 1];
        return;
    }
    a[0] = texelAlpha(bmp, x, y);
    a[1] = texelAlpha(bmp, x + 1, y);
    a[2] = texelAlpha(bmp, x, y + 1);
    a[3] = texelAlpha(bmp, x + 1, y + 1);
}

/**
 * Narrows [from, to) to the pixels x whose value start + (x - origin) * step can lie in
 * [lo, hi], with two pixels to spare against the rounding of the stepped value.
 */
void limitSpan(float start, float step, float lo, float hi, int origin, int& from, int& to)
{
    if (fabsf(step) < 1e-6f)
    {
        if (start < lo - 1 || start > hi + 1)
        {
            to = from;
        }
        return;
    }
    double t1 = (lo - start) / static_cast<double>(step);
    double t2 = (hi - start) / static_cast<double>(step);
    if (t1 > t2)
    {
        std::swap(t1, t2);
    }
    const double first = std::max<double>(from, floor(origin + t1) - 2);
    const double last = std::min<double>(to, ceil(origin + t2) + 3);
    from = static_cast<int>(first);
    to = std::max(from, static_cast<int>(last));
}
} // namespace

void TextureMapper::draw(const Rect& invalidatedArea) const
{
    const Bitmap::BitmapData* bmp = bitmap.getData();
    if (!bmp || !bmp->data || alpha == 0 || !DisplayBuffer::pixels())
    {
        return;
    }
    // Only a flat turn about the z axis is supported.
    assert(xAngle == 0.0f && yAngle == 0.0f && "TextureMapper: only z rotation is supported");
    assert(origoZ == cameraDistance && "TextureMapper: origo z must equal the camera distance");

    Rect abs = invalidatedArea;
    translateRectToAbsolute(abs);
    Rect clip = abs & DisplayBuffer::rect();
    if (clip.isEmpty())
    {
        return;
    }
    const float widgetX = static_cast<float>(abs.x - invalidatedArea.x);
    const float widgetY = static_cast<float>(abs.y - invalidatedArea.y);
    const float c = cosf(zAngle);
    const float s = sinf(zAngle);
    // Bounding box of the turned bitmap, display coordinates.
    const float cornersX[4] = {bitmapX, bitmapX + bmp->width, bitmapX + bmp->width, bitmapX};
    const float cornersY[4] = {bitmapY, bitmapY, bitmapY + bmp->height, bitmapY + bmp->height};
    float minX = 1e9f;
    float minY = 1e9f;
    float maxX = -1e9f;
    float maxY = -1e9f;
    for (int i = 0; i < 4; ++i)
    {
        const float dx = cornersX[i] - origoX;
        const float dy = cornersY[i] - origoY;
        const float x = widgetX + origoX + dx * c - dy * s;
        const float y = widgetY + origoY + dx * s + dy * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const Rect box(static_cast<int16_t>(floorf(minX) - 1), static_cast<int16_t>(floorf(minY) - 1),
                   static_cast<int16_t>(ceilf(maxX) - floorf(minX) + 2), static_cast<int16_t>(ceilf(maxY) - floorf(minY) + 2));
    clip &= box;
    if (clip.isEmpty())
    {
        return;
    }
    // Rows are stepped from the left end they have in a whole-screen redraw, so that a part
    // drawn alone gets the same texels.
    const int rowStart = std::min<int>(clip.x, (getClippedAbsoluteRect() & DisplayBuffer::rect() & box).x);
    const bool bilinear = algorithm == BILINEAR_INTERPOLATION;
    for (int y = clip.y; y < clip.bottom(); ++y)
    {
        uint16_t* dst = DisplayBuffer::pixelAt(0, y);
        // Pixel centre back to bitmap coordinates (turn by -z about origo), stepped along the row.
        const float dx0 = rowStart + 0.5f - widgetX - origoX;
        const float dy = y + 0.5f - widgetY - origoY;
        float u = origoX + dx0 * c + dy * s - bitmapX;
        float v = origoY - dx0 * s + dy * c - bitmapY;
        // Only pixels whose samples can touch the bitmap are worked out; the others are stepped.
        int from = clip.x;
        int to = clip.right();
        const float margin = bilinear ? 0.5f : 0.0f;
        limitSpan(u, c, -margin, bmp->width + margin, rowStart, from, to);
        limitSpan(v, -s, -margin, bmp->height + margin, rowStart, from, to);
        for (int x = rowStart; x < from; ++x)
        {
            u += c;
            v -= s;
        }
        for (int x = from; x < to; ++x, u += c, v -= s)
        {
            unsigned a;
            unsigned r;
            unsigned g;
            unsigned b;
            if (bilinear)
            {
                const float fx = u - 0.5f;
                const float fy = v - 0.5f;
                const int x0 = floorToInt(fx);
                const int y0 = floorToInt(fy);
                if (x0 < -1 || y0 < -1 || x0 >= bmp->width || y0 >= bmp->height)
                {
                    continue;
                }
                unsigned aq[4];
                quadAlpha(*bmp, x0, y0, aq);
                if ((aq[0] | aq[1] | aq[2] | aq[3]) == 0)
                {
                    continue;
                }
                const float tx = fx - x0;
                const float ty = fy - y0;
                // Weights times alpha: premultiplied interpolation.
                const float w[4] = {(1 - tx) * (1 - ty) * aq[0], tx * (1 - ty) * aq[1], (1 - tx) * ty * aq[2], tx * ty * aq[3]};
                const int sx[4] = {x0, x0 + 1, x0, x0 + 1};
                const int sy[4] = {y0, y0, y0 + 1, y0 + 1};
                float sa = 0;
                float sr = 0;
                float sg = 0;
                float sb = 0;
                for (int k = 0; k < 4; ++k)
                {
                    if (w[k] <= 0.0f)
                    {
                        continue;
                    }
                    const uint16_t p = Bitmap::pixel(*bmp, sx[k], sy[k]);
                    sa += w[k];
                    sr += w[k] * DisplayBuffer::red8(p);
                    sg += w[k] * DisplayBuffer::green8(p);
                    sb += w[k] * DisplayBuffer::blue8(p);
                }
                a = static_cast<unsigned>(sa + 0.5f);
                if (a == 0)
                {
                    continue;
                }
                const float inv = 1.0f / sa;
                r = static_cast<unsigned>(std::min(255.0f, sr * inv + 0.5f));
                g = static_cast<unsigned>(std::min(255.0f, sg * inv + 0.5f));
                b = static_cast<unsigned>(std::min(255.0f, sb * inv + 0.5f));
            }
            else
            {
                const int tx = static_cast<int>(floorf(u));
                const int ty = static_cast<int>(floorf(v));
                a = texelAlpha(*bmp, tx, ty);
                if (a == 0)
                {
                    continue;
                }
                const uint16_t p = Bitmap::pixel(*bmp, tx, ty);
                r = DisplayBuffer::red8(p);
                g = DisplayBuffer::green8(p);
                b = DisplayBuffer::blue8(p);
            }
            if (alpha != 255)
            {
                a = DisplayBuffer::mulAlpha(a, alpha);
            }
            DisplayBuffer::blend(dst[x], r, g, b, a);
        }
    }
}
} // namespace touchgfx
