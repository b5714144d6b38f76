/*
 * Holds the bitmap table as one array built from the generated entry list, and hands out its first
 * entry and its entry count.
 */
#include <images/BitmapDatabase.hpp>

#include "BitmapPixels.hpp"
#include "BitmapTable.inc"

namespace
{
const touchgfx::Bitmap::BitmapData bitmapDatabase[] = {BITMAP_TABLE_ENTRIES};
} // namespace

namespace BitmapDatabase
{
const touchgfx::Bitmap::BitmapData* getInstance()
{
    return bitmapDatabase;
}

uint16_t getInstanceSize()
{
    return static_cast<uint16_t>(sizeof(bitmapDatabase) / sizeof(bitmapDatabase[0]));
}
} // namespace BitmapDatabase
