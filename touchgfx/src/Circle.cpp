/*
 * Draws Circle widgets. A whole ring skips the outline rasterizer: drawRing walks the rows the
 * ring reaches and keeps the columns inside the outer edge but not inside the inner one.
 * paintRingPart then turns each pixel's distance from the centre into coverage and hands chunks to
 * the painter. Every other form goes through CanvasWidget::draw, using contours from addContours.
 * Those contours are cached in built and rebuilt only when one of the seven compared parameters
 * changes.
 */
#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>

#include <math.h>
#include <string.h>

#include <algorithm>

namespace touchgfx
{
namespace
{
const float kDegToRad = 3.14159265358979f / 180.0f;
const float kPi = 3.14159265358979f;

/** Pixels of a ring row worked out at a time. */
const int kRowChunk = 128;

// Rounds down for negatives too: -1.5 gives -2 and 2.7 gives 2.
int floorToInt(float v)
{
    const int i = static_cast<int>(v);
    return static_cast<float>(i) > v ? i - 1 : i;
}

// Rounds up: 2.3 gives 3 and -1.5 gives -1.
int ceilToInt(float v)
{
    const int i = static_cast<int>(v);
    return static_cast<float>(i) < v ? i + 1 : i;
}

} // namespace

bool Circle::isWholeRing() const
{
    // The span is taken in either direction, so 90 to -270 is whole. A disc of width 0 is never a
    // whole ring.
    return lineWidth > 0.0f && radius > 0.0f && fabsf(arcEnd - arcStart) >= 360.0f;
}

void Circle::draw(const Rect& invalidatedArea) const
{
    // Discs, arcs and dots are filled from their outline.
    if (!isWholeRing())
    {
        CanvasWidget::draw(invalidatedArea);
        return;
    }
    if (!getPainter() || getAlpha() == 0 || !DisplayBuffer::pixels())
    {
        return;
    }
    Rect abs = invalidatedArea;
    translateRectToAbsolute(abs);
    // Also clipped to the widget's visible area, because drawRing writes directly within clip.
    const Rect clip = abs & getClippedAbsoluteRect() & DisplayBuffer::rect();
    if (clip.isEmpty())
    {
        return;
    }
    // The ring's centre in display coordinates: the widget's origin plus cx, cy.
    drawRing(clip, static_cast<float>(abs.x - invalidatedArea.x) + cx, static_cast<float>(abs.y - invalidatedArea.y) + cy);
}

void Circle::drawRing(const Rect& clip, float centreX, float centreY) const
{
    // A pixel is covered when its centre lies less than half a pixel outside the outer edge
    // and more than half a pixel outside the inner edge.
    const float half = lineWidth / 2.0f;
    // For radius 20 and width 4, half is 2, outer is 22.5 and inner is 17.5.
    const float outer = radius + half + 0.5f;
    const float inner = radius - half - 0.5f;
    // Only rows the outer edge can reach: with centreY 50 that is rows 27 to 72.
    const int top = std::max<int>(clip.y, floorToInt(centreY - outer));
    const int bottom = std::min<int>(clip.bottom(), ceilToInt(centreY + outer));
    for (int y = top; y < bottom; ++y)
    {
        const float dy = static_cast<float>(y) + 0.5f - centreY;
        const float dy2 = dy * dy;
        const float outside = outer * outer - dy2;
        // This row lies beyond the outer edge.
        if (outside <= 0.0f)
        {
            continue;
        }
        // Columns whose centres lie within the outer edge: [from, to).
        const float reach = sqrtf(outside);
        // With centreX 50 and reach 22.5 this gives columns [28, 72). Column 27's centre is
        // exactly 22.5 away and is left out.
        const int from = std::max<int>(clip.x, floorToInt(centreX - reach - 0.5f) + 1);
        const int to = std::min<int>(clip.right(), ceilToInt(centreX + reach - 0.5f));
        // Columns whose centres lie within the inner edge: [holeFrom, holeTo), not covered.
        const float hole = inner > 0.0f ? inner * inner - dy2 : 0.0f;
        if (hole > 0.0f)
        {
            const float holeReach = sqrtf(hole);
            // The row splits into a left part ending where the hole begins and a right part
            // starting after it. Through the centre of the example ring these are [28, 33) and
            // [67, 72).
            paintRingPart(y, from, std::min(to, ceilToInt(centreX - holeReach - 0.5f)), centreX, dy2);
            paintRingPart(y, std::max(from, floorToInt(centreX + holeReach - 0.5f) + 1), to, centreX, dy2);
        }
        else
        {
            paintRingPart(y, from, to, centreX, dy2);
        }
    }
}

void Circle::paintRingPart(int y, int from, int to, float centreX, float dy2) const
{
    const float half = lineWidth / 2.0f;
    const float outerEdge = radius + half + 0.5f;
    // Without a hole the inner edge lies where no pixel is.
    const float innerEdge = radius - half > 0.0f ? radius - half + 0.5f : -1.0f;
    uint8_t coverage[kRowChunk];
    // A fixed 128-value buffer: a 300-column part is worked as 128, 128 and 44.
    for (int x0 = from; x0 < to; x0 += kRowChunk)
    {
        const int n = std::min(kRowChunk, to - x0);
        // Coverage of the disc within the outer edge less that of the disc within the inner
        // one, clamped as integers so that the loop takes several pixels at a time.
        for (int i = 0; i < n; ++i)
        {
            const float dx = static_cast<float>(x0 + i) + 0.5f - centreX;
            const float d = sqrtf(dx * dx + dy2);
            // In the example ring, a pixel 22.0 from the centre gets 128, one 20.0 away gets 255,
            // and one 18.0 away gets 255 - 128 = 127.
            const int outside = std::min(std::max(static_cast<int>((outerEdge - d) * 255.0f + 0.5f), 0), 255);
            const int inside = std::min(std::max(static_cast<int>((innerEdge - d) * 255.0f + 0.5f), 0), 255);
            coverage[i] = static_cast<uint8_t>(outside - inside);
        }
        // The uncovered ends are left out.
        int first = 0;
        int last = n - 1;
        // Only the zero ends are trimmed; zeros inside the chunk are still passed on.
        while (first <= last && coverage[first] == 0)
        {
            ++first;
        }
        while (last >= first && coverage[last] == 0)
        {
            --last;
        }
        if (first <= last)
        {
            getPainter()->paint(x0 + first, y, last - first + 1, coverage + first, getAlpha());
        }
    }
}

void Circle::parameters(float (&p)[PARAMETERS]) const
{
    p[0] = cx;
    p[1] = cy;
    p[2] = radius;
    p[3] = lineWidth;
    p[4] = arcStart;
    p[5] = arcEnd;
    // Only whether caps are on changes the outline, so going from precision 3 to 5 does not
    // rebuild.
    p[6] = capPrecision > 0 ? 1.0f : 0.0f;
}

void Circle::buildOutline(Outline& outline) const
{
    float now[PARAMETERS];
    parameters(now);
    // Compares bit patterns and rebuilds when any parameter differs, or when nothing has been
    // built yet.
    if (!builtValid || memcmp(now, builtFrom, sizeof now) != 0)
    {
        built.clear();
        addContours(built);
        memcpy(builtFrom, now, sizeof now);
        builtValid = true;
    }
    outline.append(built);
}

void Circle::addContours(Outline& outline) const
{
    float start = arcStart;
    float end = arcEnd;
    // Ordered so that 270 to 90 draws the same as 90 to 270.
    if (start > end)
    {
        std::swap(start, end);
    }
    const bool full = end - start >= 360.0f;
    const bool caps = capPrecision > 0;

    if (lineWidth <= 0.0f)
    {
        if (radius <= 0.0f)
        {
            return;
        }
        if (full)
        {
            outline.circle(cx, cy, radius, true);
        }
        else if (end > start)
        {
            // A sector.
            outline.moveTo(cx, cy);
            outline.arcTo(cx, cy, radius, start * kDegToRad, end * kDegToRad);
        }
        return;
    }

    const float half = lineWidth / 2.0f;
    const float rOut = radius + half;
    // A width above twice the radius leaves no hole; the shape then reaches the centre.
    const float rIn = std::max(0.0f, radius - half);
    if (full)
    {
        outline.circle(cx, cy, rOut, true);
        if (rIn > 0.0f)
        {
            // Wound opposite to the outer circle, so the inner disc stays empty under either
            // nonzero or even-odd filling.
            outline.circle(cx, cy, rIn, false);
        }
        return;
    }

    const float a0 = start * kDegToRad;
    const float a1 = end * kDegToRad;
    if (end == start)
    {
        if (caps)
        {
            // Angle 0 is 12 o'clock: x uses sin and y uses minus cos. At 90 degrees the dot sits
            // at (cx + radius, cy).
            outline.circle(cx + radius * sinf(a0), cy - radius * cosf(a0), half, true);
        }
        return;
    }

    // The contour runs along the outer arc forward, around the end cap, back along the inner arc,
    // then around the start cap.
    outline.moveTo(cx + rOut * sinf(a0), cy - rOut * cosf(a0));
    outline.arcTo(cx, cy, rOut, a0, a1);
    if (caps)
    {
        // Half disc about the end point, bulging forward (clockwise).
        const float ex = cx + radius * sinf(a1);
        const float ey = cy - radius * cosf(a1);
        // u points outward along the radius and t points clockwise. At angle 0, u is up and t is
        // right.
        const float ux = sinf(a1);
        const float uy = -cosf(a1);
        const float tx = cosf(a1);
        const float ty = sinf(a1);
        const int n = Outline::segmentsFor(kPi, half);
        // phi 0 is the outer point, pi/2 the forward tip and pi the inner point. The loop leaves
        // out both ends because the arcs supply them.
        for (int i = 1; i < n; ++i)
        {
            const float phi = kPi * static_cast<float>(i) / static_cast<float>(n);
            outline.lineTo(ex + half * (cosf(phi) * ux + sinf(phi) * tx), ey + half * (cosf(phi) * uy + sinf(phi) * ty));
        }
    }
    if (rIn > 0.0f)
    {
        outline.arcTo(cx, cy, rIn, a1, a0);
    }
    else
    {
        // With no inner radius the contour closes through the centre.
        outline.lineTo(cx, cy);
    }
    if (caps)
    {
        // Half disc about the start point, bulging backward.
        const float sx = cx + radius * sinf(a0);
        const float sy = cy - radius * cosf(a0);
        const float ux = sinf(a0);
        const float uy = -cosf(a0);
        const float tx = cosf(a0);
        const float ty = sinf(a0);
        const int n = Outline::segmentsFor(kPi, half);
        for (int i = 1; i < n; ++i)
        {
            // phi runs from pi to 2pi: from the inner point, through the backward tip, toward the
            // outer point where the contour began.
            const float phi = kPi + kPi * static_cast<float>(i) / static_cast<float>(n);
            outline.lineTo(sx + half * (cosf(phi) * ux + sinf(phi) * tx), sy + half * (cosf(phi) * uy + sinf(phi) * ty));
        }
    }
}
} // namespace touchgfx
