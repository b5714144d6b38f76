/*
 * Keeps the registered bitmap table in file-local state and answers size queries from it. An id
 * outside the table gives no data and a width and height of 0. Registering a table also forgets
 * the run tables built from the previous one.
 */
#include <touchgfx/Bitmap.hpp>

#include "BitmapRuns.hpp"

namespace touchgfx
{
namespace
{
const Bitmap::BitmapData* bitmaps = nullptr;
uint16_t numberOfBitmaps = 0;
} // namespace

void Bitmap::registerBitmapDatabase(const BitmapData* data, uint16_t count, uint16_t* /*cachep*/, uint32_t /*csize*/,
                                    uint32_t /*numberOfDynamicBitmaps*/)
{
    bitmaps = data;
    // A null table gets count 0, so every lookup afterwards finds nothing.
    numberOfBitmaps = data ? count : 0;
    BitmapRuns::clear();
}

bool Bitmap::cache(BitmapId /*id*/)
{
    // Caching is not supported: always reports failure.
    return false;
}

const Bitmap::BitmapData* Bitmap::getData() const
{
    if (bitmapId == BITMAP_INVALID || bitmapId >= numberOfBitmaps)
    {
        return nullptr;
    }
    return &bitmaps[bitmapId];
}

uint16_t Bitmap::getWidth() const
{
    const BitmapData* d = getData();
    return d ? d->width : 0;
}

uint16_t Bitmap::getHeight() const
{
    const BitmapData* d = getData();
    return d ? d->height : 0;
}
} // namespace touchgfx
