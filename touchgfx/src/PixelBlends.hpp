#ifndef TOUCHGFX_SRC_PIXELBLENDS_HPP
#define TOUCHGFX_SRC_PIXELBLENDS_HPP

#include <stdint.h>

#include <vector>

namespace touchgfx
{
/**
 * Scattered pixels of a bitmap kept ready for blending at full alpha: for each its position
 * and its channels widened to 8 bits, premultiplied (channel * alpha + 128), with 255 - alpha.
 * Blending one is then a multiply-add per channel of the pixel below; the result is exactly
 * that of the blending rule. Pixels are added row by row, left to right.
 */
class PixelBlends
{
public:
    /** Adds the RGB565 pixel color at (x, y) with alpha (1..255) to the present row. */
    void add(int x, int y, uint16_t color, uint8_t alpha);
    /** Ends the present row (every row of the bitmap is ended, empty or not). */
    void endRow() { rowStart.push_back(static_cast<uint32_t>(xs.size())); }

    int size() const { return static_cast<int>(xs.size()); }

    /**
     * Blends the pixels of rows [y0, y1) with columns [x0, x1) into the display; bitmap
     * pixel (x, y) lands on display pixel (x - dx, y - dy), which must lie in the display.
     */
    void draw(int y0, int y1, int x0, int x1, int dx, int dy) const;

private:
    /** Pixels blended together through one buffer of pixels below. */
    static const int CHUNK = 128;

    /** Blends pixels [from, from + count), all inside the columns drawn. */
    void drawChunk(uint32_t from, int count, int32_t offset) const;
    /** Makes places hold the pixels' places in a display of stride pixels a row. */
    void placeFor(int32_t stride) const;
    /** Blends those of pixels [from, from + count) inside columns [x0, x1). */
    void drawChunkClipped(uint32_t from, int count, int x0, int x1, int32_t offset) const;

    /** Least and greatest column of any pixel. */
    int minX = 0xFFFF;
    int maxX = -1;
    std::vector<uint16_t> xs;
    std::vector<uint16_t> ys;
    std::vector<uint16_t> red;
    std::vector<uint16_t> green;
    std::vector<uint16_t> blue;
    std::vector<uint16_t> inverse;
    /** y * placesStride + x of each pixel, for the display's stride of the last draw. */
    mutable std::vector<int32_t> places;
    mutable int32_t placesStride = 0;
    /** Index of the first pixel of each row; the row count + 1 entries once every row ended. */
    std::vector<uint32_t> rowStart{0};
};
} // namespace touchgfx

#endif
