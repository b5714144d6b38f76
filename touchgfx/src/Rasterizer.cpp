/*
 * Scan-converts a polygon outline into anti-aliased coverage spans and hands them to a painter.
 * scan finds the outline's pixel box within frame and clears the rows the clip needs. It then
 * turns every contour edge into signed area contributions kept in per-row cell lists. fill has
 * emitRow sort each row's cells by column and sum them into a running winding total, cuts each
 * constant-coverage span to the clip's columns, and has clipped paint them. scan sets left, top,
 * width, height and the row range that the later steps read, and rows, mergeBuffer and clipped are
 * reused from one fill to the next.
 */
#include "Rasterizer.hpp"

#include <math.h>

#include <algorithm>

namespace touchgfx
{
void Rasterizer::fill(const Outline& outline, float offsetX, float offsetY, const Rect& frame, const Rect& clip,
                      const AbstractPainter& painter, uint8_t widgetAlpha)
{
    // Nothing is painted for an empty clip, or when scan finds the outline outside the frame or
    // outside the clip's rows.
    if (clip.isEmpty() || !scan(outline, offsetX, offsetY, frame, clip.y, clip.bottom()))
    {
        return;
    }
    // Spans inside the clip's columns, painted in runs.
    const int spanLow = std::max<int>(left, clip.x);
    // The scanned box spans columns left..left + width; for example, a box of 10..50 with a clip
    // of 20..40 keeps only the parts of spans within 20..40.
    const int spanHigh = std::min<int>(left + width, clip.right());
    clipped.clear();
    for (int y = rowLow; y < rowHigh; ++y)
    {
        // Row indices are relative to top.
        const int displayY = top + y;
        emitRow(rows[y], [&](int x, int length, uint8_t coverage) {
            const int from = std::max(x, spanLow);
            const int to = std::min(x + length, spanHigh);
            if (from < to)
            {
                clipped.add(from, displayY, to - from, coverage);
            }
        });
    }
    clipped.paint(clip, painter, widgetAlpha);
}

bool Rasterizer::scan(const Outline& outline, float offsetX, float offsetY, const Rect& frame, int clipTop, int clipBottom)
{
    if (outline.empty())
    {
        return false;
    }
    float minX = outline.points[0].x;
    float maxX = minX;
    float minY = outline.points[0].y;
    float maxY = minY;
    for (const Outline::Point& p : outline.points)
    {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The bounds are floored and ceiled to whole pixels and cut to frame; for example, points
    // spanning x 2.3..7.6 with offset 0 give columns 2..8.
    const int bx0 = std::max<int>(frame.x, static_cast<int>(floorf(minX + offsetX)));
    const int by0 = std::max<int>(frame.y, static_cast<int>(floorf(minY + offsetY)));
    const int bx1 = std::min<int>(frame.right(), static_cast<int>(ceilf(maxX + offsetX)));
    const int by1 = std::min<int>(frame.bottom(), static_cast<int>(ceilf(maxY + offsetY)));
    if (bx1 <= bx0 || by1 <= by0)
    {
        return false;
    }
    left = bx0;
    top = by0;
    width = bx1 - bx0;
    height = by1 - by0;
    // Only rows inside the clip are cleared and filled; other rows may hold stale cells, so fill
    // reads only rowLow..rowHigh.
    rowLow = std::max(0, clipTop - by0);
    rowHigh = std::min(height, clipBottom - by0);
    if (rowHigh <= rowLow)
    {
        return false;
    }
    // rows only grows, so the capacity of the cell vectors is kept across fills.
    if (rows.size() < static_cast<size_t>(height))
    {
        rows.resize(height);
    }
    for (int y = rowLow; y < rowHigh; ++y)
    {
        rows[y].clear();
    }

    // Raster coordinates: origin at the top-left of the area being filled.
    const float ox = offsetX - bx0;
    const float oy = offsetY - by0;
    const size_t nContours = outline.contourStarts.size();
    for (size_t c = 0; c < nContours; ++c)
    {
        const size_t first = outline.contourStarts[c];
        const size_t end = c + 1 < nContours ? outline.contourStarts[c + 1] : outline.points.size();
        // A contour with fewer than 2 points has no edge.
        if (end - first < 2)
        {
            continue;
        }
        for (size_t i = first; i < end; ++i)
        {
            const Outline::Point& a = outline.points[i];
            // The last point links back to the first, so every contour is closed without a
            // repeated point.
            const Outline::Point& b = outline.points[i + 1 < end ? i + 1 : first];
            addEdge(a.x + ox, a.y + oy, b.x + ox, b.y + oy);
        }
    }
    return true;
}

void Rasterizer::sortCells(std::vector<Cell>& cells)
{
    // Column order; contributions to one cell keep the order they were added in (stable).
    // Every edge adds its cells of a row left to right, so a row is a few ordered stretches:
    // short stretches sorted by insertion, then merged pairwise through a kept buffer.
    const size_t n = cells.size();
    // Insertion sort keeps equal columns in order because it moves a cell only past strictly
    // greater ones.
    const size_t stretch = 16;
    for (size_t low = 0; low < n; low += stretch)
    {
        insertionSort(cells.data() + low, std::min(stretch, n - low));
    }
    if (n <= stretch)
    {
        return;
    }
    if (mergeBuffer.size() < n)
    {
        mergeBuffer.resize(n);
    }
    Cell* from = cells.data();
    Cell* to = mergeBuffer.data();
    const auto byColumn = [](const Cell& a, const Cell& b) { return a.x < b.x; };
    for (size_t width = stretch; width < n; width *= 2)
    {
        for (size_t low = 0; low < n; low += 2 * width)
        {
            const size_t mid = std::min(low + width, n);
            const size_t high = std::min(low + 2 * width, n);
            // A pair already in order (the left half's last cell is at or before the right half's
            // first) is copied instead of merged, and a lone trailing stretch is copied as well.
            if (mid == high || from[mid - 1].x <= from[mid].x)
            {
                std::copy(from + low, from + high, to + low);
            }
            else
            {
                std::merge(from + low, from + mid, from + mid, from + high, to + low, byColumn);
            }
        }
        // The buffers swap roles on each pass. For example, 40 cells take passes of width 16 and
        // 32 and end back in cells, so no final copy is needed.
        std::swap(from, to);
    }
    if (from != cells.data())
    {
        std::copy(from, from + n, cells.data());
    }
}

void Rasterizer::insertionSort(Cell* cells, size_t n)
{
    for (size_t i = 1; i < n; ++i)
    {
        const Cell c = cells[i];
        size_t j = i;
        while (j > 0 && cells[j - 1].x > c.x)
        {
            cells[j] = cells[j - 1];
            --j;
        }
        cells[j] = c;
    }
}

template <typename Emit>
void Rasterizer::emitRow(std::vector<Cell>& cells, Emit emit)
{
    sortCells(cells);
    // The running sum is constant between touched cells: one coverage per span.
    float acc = 0.0f;
    size_t i = 0;
    // Cells at or beyond width add nothing visible; an edge pressed onto the right border puts its
    // winding there, and those cells are skipped.
    while (i < cells.size() && cells[i].x < width)
    {
        const int x = cells[i].x;
        float cell = 0.0f;
        for (; i < cells.size() && cells[i].x == x; ++i)
        {
            cell += cells[i].area;
        }
        acc += cell;
        // A span runs to the next touched column, or to width after the last one.
        const int next = i < cells.size() && cells[i].x < width ? cells[i].x : width;
        // Coverage is the absolute winding area capped at 1, so two overlapping contours of the
        // same direction (sum 2) and one of opposite direction (-1) both give 255.
        float cov = fabsf(acc);
        if (cov > 1.0f)
        {
            cov = 1.0f;
        }
        // Rounding to 0..255 gives 0 for coverage below half a step, and such spans are skipped.
        const uint8_t v = static_cast<uint8_t>(cov * 255.0f + 0.5f);
        if (v)
        {
            emit(left + x, next - x, v);
        }
    }
}

void Rasterizer::addEdge(float x0, float y0, float x1, float y1)
{
    // A horizontal edge adds no winding.
    if (y0 == y1)
    {
        return;
    }
    // Split at the left and right borders; parts outside are pressed onto the border, where
    // they still contribute their winding to the cells inside.
    const float w = static_cast<float>(width);
    float xs[4] = {x0, 0, 0, x1};
    float ys[4] = {y0, 0, 0, y1};
    int n = 1;
    const float borders[2] = {0.0f, w};
    float tHits[2];
    int hits = 0;
    for (float border : borders)
    {
        // Only strict crossings split the edge; t is the fraction along the edge at which it meets
        // the border.
        if ((x0 < border && x1 > border) || (x0 > border && x1 < border))
        {
            tHits[hits++] = (border - x0) / (x1 - x0);
        }
    }
    // An edge crossing both borders from right to left meets w first, so sorting t keeps the
    // pieces in order along the edge.
    if (hits == 2 && tHits[0] > tHits[1])
    {
        std::swap(tHits[0], tHits[1]);
    }
    for (int h = 0; h < hits; ++h)
    {
        xs[n] = x0 + (x1 - x0) * tHits[h];
        ys[n] = y0 + (y1 - y0) * tHits[h];
        ++n;
    }
    xs[n] = x1;
    ys[n] = y1;
    for (int i = 0; i < n; ++i)
    {
        // Pieces outside are clamped to x 0 or w as vertical segments. At 0 their whole winding
        // lands in column 0 and so shades every span to the right; at w it lands in column width,
        // which emitRow skips.
        const float ax = std::min(std::max(xs[i], 0.0f), w);
        const float bx = std::min(std::max(xs[i + 1], 0.0f), w);
        accumulate(ax, ys[i], bx, ys[i + 1]);
    }
}

void Rasterizer::accumulate(float px0, float py0, float px1, float py1)
{
    if (py0 == py1)
    {
        return;
    }
    // Each edge is processed running downward; dir keeps the original sign, +1 for downward edges
    // and -1 for upward ones.
    float dir = 1.0f;
    if (py0 > py1)
    {
        std::swap(px0, px1);
        std::swap(py0, py1);
        dir = -1.0f;
    }
    const float dxdy = (px1 - px0) / (py1 - py0);
    float x = px0;
    int yStart = static_cast<int>(floorf(py0));
    const float maxX = static_cast<float>(width);
    // The part above row 0 is skipped, and x is moved to where the edge meets y = 0.
    if (py0 < 0.0f)
    {
        x = std::min(std::max(x - py0 * dxdy, 0.0f), maxX);
        yStart = 0;
    }
    const int yEnd = std::min(height, static_cast<int>(ceilf(py1)));
    for (int y = yStart; y < yEnd; ++y)
    {
        // Rows from rowHigh on are never shown, so the edge stops there.
        if (y >= rowHigh)
        {
            break;
        }
        const bool shown = y >= rowLow;
        // dy is the edge's vertical extent within this row; for example, py0 2.25 in row 2 gives
        // 0.75.
        const float dy = std::min(static_cast<float>(y + 1), py1) - std::max(static_cast<float>(y), py0);
        const float xnext = std::min(std::max(x + dxdy * dy, 0.0f), maxX);
        // Rows above rowLow only advance x.
        if (!shown)
        {
            x = xnext;
            continue;
        }
        std::vector<Cell>& line = rows[y];
        const float d = dy * dir;
        float x0 = x;
        float x1 = xnext;
        if (x0 > x1)
        {
            std::swap(x0, x1);
        }
        const float x0floor = floorf(x0);
        const int x0i = static_cast<int>(x0floor);
        const float x1ceil = ceilf(x1);
        const int x1i = static_cast<int>(x1ceil);
        // Inside one column the area splits on the fraction xmf of the segment's midpoint. For
        // example, d 1 with its midpoint at 3.25 gives 0.75 to column 3 and 0.25 to column 4, so
        // the running sum reaches d from column 4 on.
        if (x1i <= x0i + 1)
        {
            const float xmf = 0.5f * (x + xnext) - x0floor;
            add(line, x0i, d - d * xmf);
            add(line, x0i + 1, d * xmf);
        }
        else
        {
            // Across several columns the covered area grows as a ramp. a0 and am are the triangle
            // pieces in the first and last column, each full column in between gets s, and the
            // parts add up to d, so the running sum past the edge is d.
            const float s = 1.0f / (x1 - x0);
            const float x0f = x0 - x0floor;
            const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
            const float x1f = x1 - x1ceil + 1.0f;
            const float am = 0.5f * s * x1f * x1f;
            add(line, x0i, d * a0);
            if (x1i == x0i + 2)
            {
                add(line, x0i + 1, d * (1.0f - a0 - am));
            }
            else
            {
                const float a1 = s * (1.5f - x0f);
                add(line, x0i + 1, d * (a1 - a0));
                for (int xi = x0i + 2; xi < x1i - 1; ++xi)
                {
                    add(line, xi, d * s);
                }
                const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                add(line, x1i - 1, d * (1.0f - a2 - am));
            }
            add(line, x1i, d * am);
        }
        x = xnext;
    }
}
} // namespace touchgfx
