#ifndef TOUCHGFX_WIDGETS_IMAGE_HPP
#define TOUCHGFX_WIDGETS_IMAGE_HPP

#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Drawable.hpp>

namespace touchgfx
{
class BitmapRuns;

/** A bitmap drawn unscaled at the top-left of the image's box and clipped to the box. */
class Image : public Drawable
{
public:
    Image() : bitmap(), alpha(255) {}
    explicit Image(const Bitmap& bmp, uint8_t a = 255) : bitmap(), alpha(a) { setBitmap(bmp); }

    /** Sets the bitmap and resizes the image to it. */
    virtual void setBitmap(const Bitmap& bmp);
    Bitmap getBitmap() const { return bitmap; }
    BitmapId getBitmapId() const { return bitmap.getId(); }

    void setAlpha(uint8_t a) { alpha = a; }
    uint8_t getAlpha() const { return alpha; }

    void draw(const Rect& invalidatedArea) const override;
    Rect getSolidRect() const override;

private:
    /** The bitmap's runs inside clipped (display) at offset dx, dy to bitmap coordinates. */
    void drawRuns(const Bitmap::BitmapData& bmp, const BitmapRuns& runs, const Rect& clipped, int dx, int dy) const;
    /** Opaque pixels of one bitmap row, copied as they are. */
    static void copyPixels(uint16_t* dst, const uint8_t* src, int count);

    Bitmap bitmap;
    uint8_t alpha;
};
} // namespace touchgfx

#endif
