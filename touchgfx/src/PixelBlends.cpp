/*
 * Stores the blend-ready pixels of a bitmap and blends them into the display. add records each
 * pixel with its premultiplied channels. draw walks the pixels of the requested rows in chunks: it
 * turns each position into a display index through cached places, reads the pixels below into a
 * buffer, blends the buffer in one call and writes it back.
 */
#include "PixelBlends.hpp"

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <assert.h>

#include <algorithm>

namespace touchgfx
{
void PixelBlends::add(int x, int y, uint16_t color, uint8_t alpha)
{
    // Pixels with alpha 0 must be left out by the caller. An 8-bit channel times alpha plus 128 is
    // at most 255*255+128 = 65153, so it fits a uint16_t.
    assert(alpha > 0);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    // Positions are stored as uint16_t, so they must lie in 0..65535.
    xs.push_back(static_cast<uint16_t>(x));
    ys.push_back(static_cast<uint16_t>(y));
    red.push_back(static_cast<uint16_t>(DisplayBuffer::expand5(static_cast<uint16_t>(color >> 11)) * alpha + 128));
    green.push_back(static_cast<uint16_t>(DisplayBuffer::expand6(static_cast<uint16_t>((color >> 5) & 0x3F)) * alpha + 128));
    blue.push_back(static_cast<uint16_t>(DisplayBuffer::expand5(static_cast<uint16_t>(color & 0x1F)) * alpha + 128));
    inverse.push_back(static_cast<uint16_t>(255 - alpha));
}

void PixelBlends::draw(int y0, int y1, int x0, int x1, int dx, int dy) const
{
    // Rows [y0, y1) hold pixels rowStart[y0] up to rowStart[y1], so y1 must index an existing
    // entry.
    assert(y0 >= 0 && y1 < static_cast<int>(rowStart.size()));
    // A bitmap place y*stride + x plus the offset -(dy*stride + dx) gives the display index (y -
    // dy)*stride + (x - dx); places are rebuilt only when the stride differs from the last draw.
    const int32_t stride = DisplayBuffer::width();
    placeFor(stride);
    // Display index of a bitmap pixel: its place + offset.
    const int32_t offset = -(static_cast<int32_t>(dy) * stride + dx);
    const uint32_t end = rowStart[y1];
    // When every stored column lies inside [x0, x1), the per-pixel column test is skipped; for
    // example, pixels in columns 3..40 drawn with x0 0 and x1 64 take the unclipped path.
    const bool allColumns = x0 <= minX && maxX < x1;
    for (uint32_t i = rowStart[y0]; i < end; i += CHUNK)
    {
        // The last chunk may hold fewer than CHUNK pixels.
        const int count = static_cast<int>(std::min<uint32_t>(CHUNK, end - i));
        if (allColumns)
        {
            drawChunk(i, count, offset);
        }
        else
        {
            drawChunkClipped(i, count, x0, x1, offset);
        }
    }
}

void PixelBlends::placeFor(int32_t stride) const
{
    // places depends only on the stride, so repeated draws on one display reuse it; placesStride
    // starts at 0, which forces the first fill.
    if (stride == placesStride)
    {
        return;
    }
    places.resize(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
    {
        places[i] = ys[i] * stride + xs[i];
    }
    placesStride = stride;
}

void PixelBlends::drawChunk(uint32_t from, int count, int32_t offset) const
{
    uint16_t* const display = DisplayBuffer::pixels();
    const int32_t* place = &places[from];
    uint16_t below[CHUNK];
    for (int i = 0; i < count; ++i)
    {
        below[i] = display[place[i] + offset];
    }
    DisplayBuffer::blendPremultiplied(below, &red[from], &green[from], &blue[from], &inverse[from], count);
    for (int i = 0; i < count; ++i)
    {
        display[place[i] + offset] = below[i];
    }
}

void PixelBlends::drawChunkClipped(uint32_t from, int count, int x0, int x1, int32_t offset) const
{
    uint16_t* const display = DisplayBuffer::pixels();
    // Treated as unsigned, x - x0 < columns tests x0 <= x < x1 in one compare, because an x below
    // x0 wraps to a huge value.
    const unsigned columns = static_cast<unsigned>(x1 - x0);
    // Display index of each pixel, -1 outside the columns; the pixels below, blended in place.
    int32_t at[CHUNK];
    uint16_t below[CHUNK];
    for (int i = 0; i < count; ++i)
    {
        const int x = xs[from + i];
        at[i] = static_cast<unsigned>(x - x0) < columns ? places[from + i] + offset : -1;
        // Pixels outside still go through the batch blend with 0 below and their results are
        // discarded, so each chunk needs only one blend call.
        below[i] = at[i] >= 0 ? display[at[i]] : 0;
    }
    DisplayBuffer::blendPremultiplied(below, &red[from], &green[from], &blue[from], &inverse[from], count);
    for (int i = 0; i < count; ++i)
    {
        if (at[i] >= 0)
        {
            display[at[i]] = below[i];
        }
    }
}
} // namespace touchgfx
