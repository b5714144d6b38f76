#include "CoverageRuns.hpp"

#include <assert.h>

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <algorithm>

namespace touchgfx
{
void CoverageRuns::add(int x, int y, int count, uint8_t coverage)
{
    assert(count > 0 && coverage > 0);
    assert(runs.empty() || y > runs.back().y || (y == runs.back().y && x >= runs.back().x + runs.back().count));
    if (count >= MIN_SPAN)
    {
        runs.push_back(Run{static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<int16_t>(count), coverage, false, 0});
        return;
    }
    const bool extends = !runs.empty() && runs.back().coverage == 0 && runs.back().y == y && runs.back().x + runs.back().count == x;
    if (extends)
    {
        runs.back().count = static_cast<int16_t>(runs.back().count + count);
    }
    else
    {
        runs.push_back(Run{static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<int16_t>(count), 0, false,
                           static_cast<uint32_t>(values.size())});
    }
    for (int i = 0; i < count; ++i)
    {
        values.push_back(coverage);
    }
}

void CoverageRuns::paint(const Rect& clip, const AbstractPainter& painter, uint8_t widgetAlpha, bool keepBlends)
{
    if (clip.isEmpty())
    {
        return;
    }
    const bool store = keepBlends && storable(painter, widgetAlpha);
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
        else if (store && to - from == run->count)
        {
            paintStored(*run, painter, widgetAlpha);
        }
        else
        {
            painter.paint(from, run->y, to - from, &values[run->offset + (from - run->x)], widgetAlpha);
        }
    }
}

bool CoverageRuns::storable(const AbstractPainter& painter, uint8_t widgetAlpha)
{
    uint32_t color = 0;
    uint8_t alpha = 0;
    if (!DisplayBuffer::pixels() || !painter.getBlend(color, alpha))
    {
        return false;
    }
    alpha = widgetAlpha == 255 ? alpha : DisplayBuffer::mulAlpha(alpha, widgetAlpha);
    if (!blendKnown || color != blendColor || alpha != blendAlpha)
    {
        for (Run& r : runs)
        {
            r.stored = false;
        }
        before.resize(values.size());
        after.resize(values.size());
        blendKnown = true;
        blendColor = color;
        blendAlpha = alpha;
    }
    return true;
}

void CoverageRuns::paintStored(Run& run, const AbstractPainter& painter, uint8_t widgetAlpha)
{
    const Rect row(run.x, run.y, run.count, 1);
    assert((DisplayBuffer::rect() & row) == row);
    (void)row;
    uint16_t* p = DisplayBuffer::pixelAt(run.x, run.y);
    uint16_t* was = &before[run.offset];
    uint16_t* result = &after[run.offset];
    if (run.stored && std::equal(p, p + run.count, was))
    {
        std::copy(result, result + run.count, p);
        return;
    }
    std::copy(p, p + run.count, was);
    painter.paint(run.x, run.y, run.count, &values[run.offset], widgetAlpha);
    std::copy(p, p + run.count, result);
    run.stored = true;
}
} // namespace touchgfx
