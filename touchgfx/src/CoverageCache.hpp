#ifndef TOUCHGFX_SRC_COVERAGECACHE_HPP
#define TOUCHGFX_SRC_COVERAGECACHE_HPP

#include <touchgfx/hal/Types.hpp>
#include <touchgfx/widgets/canvas/Outline.hpp>

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "CoverageRuns.hpp"

namespace touchgfx
{
class Rasterizer;

/**
 * The coverage of the outlines drawn again and again (rings, dials, arcs that stay where
 * they are). Coverage depends only on the outline's points and contours, its offset and the
 * frame it is clipped to, so an outline is recognised by comparing all of them, bit for bit.
 * An outline seen for the first time is only remembered among the candidates (a moving shape
 * costs no more than a compare and a copy); seen again, its whole frame is rasterised and
 * kept, in place of the least recently used kept one that is no longer in use (with more
 * outlines in use than places, the rest are rasterised directly). Candidates are given up
 * least recently used first, and the kept coverage stays within a bound of memory.
 */
class CoverageCache
{
public:
    static constexpr int CANDIDATES = 64;
    static constexpr int KEPT = 32;
    /** Kept coverage asked for within this many finds is in use. */
    static constexpr uint64_t IN_USE = 2 * KEPT;
    static constexpr size_t MAX_BYTES = 1024 * 1024;

    explicit CoverageCache(size_t boundBytes = MAX_BYTES) : maxBytes(boundBytes) {}

    /** The cache every canvas widget draws through. */
    static CoverageCache& shared();

    /**
     * The whole coverage of outline at offset (offsetX, offsetY) inside frame, or null when
     * it is not kept: then it is to be rasterised directly.
     */
    CoverageRuns* find(const Outline& outline, float offsetX, float offsetY, const Rect& frame, Rasterizer& rasterizer);

    /** Forgets everything. */
    void clear();

    /** Memory held by the kept coverage: at most the bound given. */
    size_t bytes() const;

private:
    /** What the coverage of an outline is made from. */
    struct Key
    {
        std::vector<Outline::Point> points;
        std::vector<size_t> contourStarts;
        float offsetX = 0;
        float offsetY = 0;
        Rect frame;
        // When last asked for; 0: free.
        uint64_t lastUse = 0;

        bool matches(const Outline& outline, float x, float y, const Rect& f) const;
        void set(const Outline& outline, float x, float y, const Rect& f);
    };

    struct Entry : Key
    {
        // More than the bound alone: drawn directly, not kept.
        bool tooLarge = false;
        CoverageRuns runs;
    };

    template <typename T>
    static T& leastRecentlyUsed(T* slots, int count);
    /** Gives up the least recently used kept coverage, except keep's, until within the bound. */
    void keepWithinBound(const Entry& keep);

    size_t maxBytes;
    Key candidates[CANDIDATES];
    Entry kept[KEPT];
    uint64_t clock = 0;
};
} // namespace touchgfx

#endif
