/*
 * add appends spans in row-major order. Spans of MIN_SPAN or more pixels become their own run with
 * one coverage, while short spans that touch on a row merge into one run whose per-pixel values go
 * into values. paint binary-searches the first run of the clip's top row and hands each clipped
 * run to the painter.
 */
#include "CoverageRuns.hpp"

#include <assert.h>

#include <algorithm>

namespace touchgfx
{
void CoverageRuns::add(int x, int y, int count, uint8_t coverage)
{
    assert(count > 0 && coverage > 0);
    // This order is what the binary search in paint relies on.
    assert(runs.empty() || y > runs.back().y || (y == runs.back().y && x >= runs.back().x + runs.back().count));
    // A span of 12 pixels gets its own run; a span of 5 is stored pixel by pixel.
    if (count >= MIN_SPAN)
    {
        runs.push_back(Run{static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<int16_t>(count), coverage, 0});
        return;
    }
    // Coverage 0 marks a per-pixel run, which is unambiguous only because add asserts coverage >
    // 0. For example, spans at x 3 (2 pixels) and x 5 (3 pixels) on one row become a single run at
    // x 3 of 5 pixels.
    const bool extends = !runs.empty() && runs.back().coverage == 0 && runs.back().y == y && runs.back().x + runs.back().count == x;
    if (extends)
    {
        runs.back().count = static_cast<int16_t>(runs.back().count + count);
    }
    else
    {
        runs.push_back(Run{static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<int16_t>(count), 0, static_cast<uint32_t>(values.size())});
    }
    for (int i = 0; i < count; ++i)
    {
        values.push_back(coverage);
    }
}

void CoverageRuns::paint(const Rect& clip, const AbstractPainter& painter, uint8_t widgetAlpha) const
{
    if (clip.isEmpty())
    {
        return;
    }
    const int clipRight = clip.right();
    auto run = std::lower_bound(runs.begin(), runs.end(), clip.y, [](const Run& r, int y) { return r.y < y; });
    for (; run != runs.end() && run->y < clip.bottom(); ++run)
    {
        const int from = std::max<int>(run->x, clip.x);
        const int to = std::min<int>(run->x + run->count, clipRight);
        if (from >= to)
        {
            continue;
        }
        if (run->coverage)
        {
            painter.paintSpan(from, run->y, to - from, run->coverage, widgetAlpha);
        }
        else
        {
            // Skips the values left of the clip: a run at x 3 with clip.x 5 starts at
            // values[offset + 2].
            painter.paint(from, run->y, to - from, &values[run->offset + (from - run->x)], widgetAlpha);
        }
    }
}
} // namespace touchgfx
