#ifndef TOUCHGFX_BITMAP_HPP
#define TOUCHGFX_BITMAP_HPP

#include <touchgfx/hal/Types.hpp>

namespace touchgfx
{
/**
 * A bitmap of the registered bitmap database, referred to by its id.
 */
class Bitmap
{
public:
    enum BitmapFormat
    {
        RGB565 = 0
    };

    /**
     * One entry of a bitmap database.
     * data: width * height pixels, row-major without padding, each RGB565 pixel as two bytes,
     * low byte first (byte-aligned, so string literals can hold it).
     * alphaData: width * height bytes of straight alpha (0 transparent .. 255 opaque), or null
     * for a fully opaque bitmap.
     * The solid rectangle: a part where every alpha is 255 (0 x 0 when there is none); what
     * it hides beneath is not drawn.
     */
    struct BitmapData
    {
        const uint8_t* data;
        const uint8_t* alphaData;
        uint16_t width;
        uint16_t height;
        uint16_t solidRect_x;
        uint16_t solidRect_y;
        uint16_t solidRect_width;
        uint16_t solidRect_height : 13;
        uint16_t format : 3;
    };

    Bitmap(BitmapId id = BITMAP_INVALID) : bitmapId(id) {}

    BitmapId getId() const { return bitmapId; }

    /** Size of the bitmap; 0 x 0 for an invalid or unknown id. */
    uint16_t getWidth() const;
    uint16_t getHeight() const;
    Rect getRect() const { return Rect(0, 0, static_cast<int16_t>(getWidth()), static_cast<int16_t>(getHeight())); }

    /** The database entry of this bitmap, or null for an invalid or unknown id. */
    const BitmapData* getData() const;

    /** The pixel of row y, column x as RGB565 (the caller checks the bounds). */
    static uint16_t pixel(const BitmapData& bmp, int x, int y)
    {
        const uint8_t* p = bmp.data + 2 * (static_cast<int32_t>(y) * bmp.width + x);
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }

    /** The alpha of row y, column x (255 when the bitmap has no alpha plane). */
    static uint8_t alpha(const BitmapData& bmp, int x, int y)
    {
        return bmp.alphaData ? bmp.alphaData[static_cast<int32_t>(y) * bmp.width + x] : 255;
    }

    /**
     * Registers the bitmap table (entries in id order). The cache arguments are accepted;
     * this kit keeps every bitmap in the table and has no cache.
     */
    static void registerBitmapDatabase(const BitmapData* data, uint16_t count, uint16_t* cachep = 0, uint32_t csize = 0,
                                       uint32_t numberOfDynamicBitmaps = 0);

    /** Caching is not supported; returns false and changes nothing. */
    static bool cache(BitmapId id);

    bool operator==(const Bitmap& other) const { return bitmapId == other.bitmapId; }
    bool operator!=(const Bitmap& other) const { return bitmapId != other.bitmapId; }

private:
    BitmapId bitmapId;
};
} // namespace touchgfx

#endif
