/*
 * Caches the coverage of outlines. find looks first among the kept entries, then among the
 * candidates, and otherwise records the outline as a candidate, so an outline is rasterised into
 * the cache only when asked for a second time. Slots of both kinds are reused by smallest lastUse,
 * stamped from one clock that every hit, promotion or insertion advances; a lastUse of 0 marks a
 * free slot. After a promotion, keepWithinBound releases other kept coverage, oldest first, until
 * memory fits the bound.
 */
#include "CoverageCache.hpp"

#include <string.h>

#include "Rasterizer.hpp"

namespace touchgfx
{
namespace
{
bool sameFloat(float a, float b)
{
    // Compares bit patterns, so 0.0 and -0.0 differ and a NaN matches an identical NaN.
    return memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

CoverageCache& CoverageCache::shared()
{
    static CoverageCache cache;
    return cache;
}

bool CoverageCache::Key::matches(const Outline& outline, float x, float y, const Rect& f) const
{
    // A free slot (lastUse 0) never matches, so cleared keys cannot be mistaken for an outline.
    return lastUse != 0 && frame == f && sameFloat(offsetX, x) && sameFloat(offsetY, y) && points.size() == outline.points.size() &&
           contourStarts == outline.contourStarts &&
           (points.empty() || memcmp(points.data(), outline.points.data(), points.size() * sizeof(Outline::Point)) == 0);
}

void CoverageCache::Key::set(const Outline& outline, float x, float y, const Rect& f)
{
    points = outline.points;
    contourStarts = outline.contourStarts;
    offsetX = x;
    offsetY = y;
    frame = f;
}

CoverageRuns* CoverageCache::find(const Outline& outline, float offsetX, float offsetY, const Rect& frame,
                                        Rasterizer& rasterizer)
{
    for (Entry& e : kept)
    {
        if (e.matches(outline, offsetX, offsetY, frame))
        {
            e.lastUse = ++clock;
            // An entry marked too large still matches, so its outline is drawn directly without
            // being rasterised again.
            return e.tooLarge ? nullptr : &e.runs;
        }
    }
    for (Key& c : candidates)
    {
        if (!c.matches(outline, offsetX, offsetY, frame))
        {
            continue;
        }
        // Seen a second time: kept from now on, unless every kept outline is in use (giving
        // one up for another would rasterise whole frames over and over).
        Entry& e = leastRecentlyUsed(kept, KEPT);
        // An in-use example: with clock 100, the oldest kept slot last used at 50 is 50 finds old,
        // which is under IN_USE (64). The outline therefore stays a candidate.
        if (e.lastUse != 0 && clock - e.lastUse < IN_USE)
        {
            c.lastUse = ++clock;
            return nullptr;
        }
        // Frees the candidate slot, since the outline now lives among the kept entries.
        c.lastUse = 0;
        e.set(outline, offsetX, offsetY, frame);
        e.lastUse = ++clock;
        rasterizer.fillAll(outline, offsetX, offsetY, frame, e.runs);
        e.runs.fit();
        // Coverage alone above the bound is released but stays marked, so later finds return null
        // at once.
        e.tooLarge = e.runs.bytes() > maxBytes;
        if (e.tooLarge)
        {
            e.runs.release();
            return nullptr;
        }
        // The new entry is passed so that its own coverage is never released.
        keepWithinBound(e);
        return &e.runs;
    }
    // Nothing matched: replaces the least recently used candidate, taking free slots (0) first.
    Key& c = leastRecentlyUsed(candidates, CANDIDATES);
    c.set(outline, offsetX, offsetY, frame);
    c.lastUse = ++clock;
    return nullptr;
}

template <typename T>
T& CoverageCache::leastRecentlyUsed(T* slots, int count)
{
    // On equal lastUse, the earliest slot is chosen.
    T* oldest = &slots[0];
    for (int i = 1; i < count; ++i)
    {
        if (slots[i].lastUse < oldest->lastUse)
        {
            oldest = &slots[i];
        }
    }
    return *oldest;
}

void CoverageCache::keepWithinBound(const Entry& keep)
{
    while (bytes() > maxBytes)
    {
        Entry* oldest = nullptr;
        for (Entry& e : kept)
        {
            // Entries already empty are passed over, since releasing them frees nothing.
            if (&e != &keep && !e.runs.empty() && (!oldest || e.lastUse < oldest->lastUse))
            {
                oldest = &e;
            }
        }
        if (!oldest)
        {
            // Only keep is left holding coverage; it fits, because larger coverage was marked too
            // large.
            return;
        }
        // Frees the slot as well, so the outline must become a candidate again.
        oldest->lastUse = 0;
        oldest->runs.release();
    }
}

void CoverageCache::clear()
{
    for (Key& c : candidates)
    {
        c = Key();
    }
    for (Entry& e : kept)
    {
        e = Entry();
    }
    clock = 0;
}

size_t CoverageCache::bytes() const
{
    size_t sum = 0;
    for (const Entry& e : kept)
    {
        sum += e.runs.bytes();
    }
    return sum;
}
} // namespace touchgfx
