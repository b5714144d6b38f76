#ifndef TOUCHGFX_WIDGETS_IMAGE_HPP
#define TOUCHGFX_WIDGETS_IMAGE_HPP

#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Drawable.hpp>

namespace touchgfx
{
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

private:
    /** Opaque pixels of one bitmap row, copied as they are. */
    static void copyPixels(uint16_t* dst, const uint8_t* src, int count);
    /** Pixels of one bitmap row blended with their alpha (a null: opaque) and the image's alpha. */
    void blendPixels(uint16_t* dst, const uint8_t* src, const uint8_t* a, int count) const;

    Bitmap bitmap;
    uint8_t alpha;
};
} // namespace touchgfx

#endif
