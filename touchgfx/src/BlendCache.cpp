/*
 * Stores blend results in four fixed slots. find matches a key among the used slots. claim reuses
 * that match or takes the next slot in turn, so a fifth new key overwrites the first one claimed.
 * claim records the area's present pixels as before, which BlendCache::draw needs to happen before
 * blend() runs. Areas are compared, copied and restored row by row, two bytes per pixel.
 */
#include "BlendCache.hpp"

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <string.h>

namespace touchgfx
{
namespace
{
const int SLOTS = 4;

int& nextSlot()
{
    static int next = 0;
    return next;
}
} // namespace

BlendCache::Entry* BlendCache::entries()
{
    static Entry slots[SLOTS];
    return slots;
}

BlendCache::Entry* BlendCache::find(const Key& key)
{
    Entry* slots = entries();
    for (int i = 0; i < SLOTS; ++i)
    {
        if (slots[i].used && slots[i].key == key)
        {
            return &slots[i];
        }
    }
    return nullptr;
}

BlendCache::Entry* BlendCache::claim(const Key& key)
{
    Entry* e = find(key);
    if (!e)
    {
        e = &entries()[nextSlot()];
        // Slots are taken 0, 1, 2, 3, 0 and so on, whether or not the slot was in use.
        nextSlot() = (nextSlot() + 1) % SLOTS;
    }
    e->key = key;
    e->used = true;
    // Must run before the blend draws, so that before holds the pixels underneath.
    e->copyFromDisplay(e->before);
    return e;
}

void BlendCache::clear()
{
    Entry* slots = entries();
    for (int i = 0; i < SLOTS; ++i)
    {
        slots[i].used = false;
        // Swapping with an empty vector releases the memory, which clear() would keep.
        std::vector<uint16_t>().swap(slots[i].before);
        std::vector<uint16_t>().swap(slots[i].after);
    }
}

void BlendCache::Entry::copyFromDisplay(std::vector<uint16_t>& to) const
{
    const Rect& a = key.area;
    // One 16-bit value per pixel: a 64 x 64 area needs 4096, exactly MIN_PIXELS.
    to.resize(static_cast<size_t>(a.width) * a.height);
    for (int y = 0; y < a.height; ++y)
    {
        memcpy(&to[static_cast<size_t>(y) * a.width], DisplayBuffer::pixelAt(a.x, a.y + y), static_cast<size_t>(a.width) * 2);
    }
}

bool BlendCache::Entry::holdsBefore() const
{
    const Rect& a = key.area;
    for (int y = 0; y < a.height; ++y)
    {
        if (memcmp(&before[static_cast<size_t>(y) * a.width], DisplayBuffer::pixelAt(a.x, a.y + y),
                   static_cast<size_t>(a.width) * 2) != 0)
        {
            // Stops at the first row that differs.
            return false;
        }
    }
    return true;
}

void BlendCache::Entry::putAfter() const
{
    const Rect& a = key.area;
    for (int y = 0; y < a.height; ++y)
    {
        memcpy(DisplayBuffer::pixelAt(a.x, a.y + y), &after[static_cast<size_t>(y) * a.width], static_cast<size_t>(a.width) * 2);
    }
}

void BlendCache::Entry::keepAfter()
{
    copyFromDisplay(after);
}
} // namespace touchgfx
